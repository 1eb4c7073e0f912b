/*
 * Keeps the material of a rep and the primitives of custom reps, which are drawn in the order they
 * were added.
 */
#include "host/scene/reps/VUXRep.h"

#include "host/scene/render/VUXCullingRender.h"

VUXImplementClass(VUXRep, VUXBaseUnknown);

VUXGraphicMaterial* VUXRep::GetGraphicMaterial() const { return _material.Get(); }

void VUXRep::SetGraphicMaterial(VUXGraphicMaterial* iMaterial) { _material = VUXRetain(iMaterial); }

namespace vuxhost {

template <class Base>
void CustomRep<Base>::AddGP(VUXGraphicPrimitive* iPrimitive, const VUXGraphicAttributeSet& iAttributes) {
    if (iPrimitive) _entries.push_back({VUXAdopt(iPrimitive), iAttributes});
}

template <class Base>
VUXGraphicPrimitive* CustomRep<Base>::GetGP(int iIndex) const {
    // A bad index gives null here, whereas GetGA and SetGA throw.
    return iIndex >= 0 && iIndex < GetGPSize() ? _entries[iIndex].primitive.Get() : nullptr;
}

template <class Base>
void CustomRep<Base>::Draw(VUXRepRender& ioRender) {
    for (const Entry& entry : _entries) {
        ioRender.AddPrimitive(*entry.primitive, entry.attributes, this->GetGraphicMaterial());
    }
}

// The template bodies live in this file, so a CustomRep over another base needs its own line here.
template class CustomRep<VUX2DRep>;
template class CustomRep<VUX3DRep>;

}  // namespace vuxhost
