/*
 * Stores a primitive's scissor and hands out its scissor, group properties and colour. Both ways
 * of setting the scissor end in ShareSubdivision, which keeps the rule that an empty region is
 * stored as null.
 */
#include "scene/primitives/VUXPrintPrimitive.h"

#include <utility>

#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"

void VUXPrintPrimitive::SetSubdivision(const VUXPrt2DfPolygonsSpaceSubdivision* iSubdivision) {
    ShareSubdivision(iSubdivision ? std::make_shared<VUXPrt2DfPolygonsSpaceSubdivision>(*iSubdivision) : nullptr);
}

void VUXPrintPrimitive::GetSubdivision(VUXPrt2DfPolygonsSpaceSubdivision* oSubdivision) const {
    if (!oSubdivision) return;
    // Emptied first, so that a primitive without a scissor leaves no old region in the caller's
    // object.
    oSubdivision->Empty();
    if (_subdivision) *oSubdivision = *_subdivision;
}

void VUXPrintPrimitive::ShareSubdivision(vuxprt::SharedSubdivision iSubdivision) {
    _subdivision = iSubdivision && iSubdivision->GetNbPolygons() > 0 ? std::move(iSubdivision) : nullptr;
}

void VUXPrintPrimitive::GetProperties(VUXPrintGroupProperties** oProperties) const {
    if (oProperties) *oProperties = _properties.Get();
}

void VUXPrintPrimitive::GetColor(float oColor[3]) const {
    oColor[0] = _style.color.red;
    oColor[1] = _style.color.green;
    oColor[2] = _style.color.blue;
}
