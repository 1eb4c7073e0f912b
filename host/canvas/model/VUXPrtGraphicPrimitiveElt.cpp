/*
 * Keeps the clip path, mask, fill pattern and filter of an element as references, set by moving
 * one in and read back as plain pointers. A setter replaces what was attached before, and an empty
 * reference detaches it. The child list adds checked access by index.
 */
#include "host/canvas/model/VUXPrtGraphicPrimitiveElt.h"

#include "host/canvas/model/VUXPrtFilterContainerElt.h"
#include "host/canvas/model/VUXPrtStructureElts.h"
#include "host/kernel/VUXChecks.h"

VUXImplementClass(VUXPrtGraphicPrimitiveElt, VUXBaseUnknown);
VUXImplementClass(VUXPrtNodeTreeElt, VUXPrtGraphicPrimitiveElt);
VUXImplementClass(VUXPrtShapeElt, VUXPrtNodeTreeElt);

// Defined here because the header only declares the attached classes, whose headers this file
// includes.
VUXPrtGraphicPrimitiveElt::VUXPrtGraphicPrimitiveElt() = default;
VUXPrtGraphicPrimitiveElt::~VUXPrtGraphicPrimitiveElt() = default;

VUXPrtClipPathElt* VUXPrtGraphicPrimitiveElt::GetClipPath() const { return _clipPath.Get(); }

void VUXPrtGraphicPrimitiveElt::SetClipPath(VUXRef<VUXPrtClipPathElt> iClipPath) { _clipPath = std::move(iClipPath); }

VUXPrtMaskElt* VUXPrtGraphicPrimitiveElt::GetMask() const { return _mask.Get(); }

void VUXPrtGraphicPrimitiveElt::SetMask(VUXRef<VUXPrtMaskElt> iMask) { _mask = std::move(iMask); }

VUXPrtPatternElt* VUXPrtGraphicPrimitiveElt::GetFillPattern() const { return _fillPattern.Get(); }

void VUXPrtGraphicPrimitiveElt::SetFillPattern(VUXRef<VUXPrtPatternElt> iPattern) {
    _fillPattern = std::move(iPattern);
}

VUXPrtFilterContainerElt* VUXPrtGraphicPrimitiveElt::GetFilter() const { return _filter.Get(); }

void VUXPrtGraphicPrimitiveElt::SetFilter(VUXRef<VUXPrtFilterContainerElt> iFilter) { _filter = std::move(iFilter); }

// Null has two sources, a rejected index and an empty entry, so the result needs a test even for a
// good index. With 3 children, -1 and 3 are rejected.
VUXPrtGraphicPrimitiveElt* VUXPrtEltArray::operator[](int iIndex) const {
    if (!VUX_CHECK_TRUE(iIndex >= 0 && iIndex < Size())) return nullptr;
    return _elements[iIndex].Get();
}
