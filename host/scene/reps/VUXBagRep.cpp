/*
 * Stores clipping planes in one flat block and gives bags their child list and clipping. Drawing
 * opens a scope for each kind of clipping that is set, then passes the children to the render.
 */
#include "host/scene/reps/VUXBagRep.h"

#include <algorithm>
#include <cstring>

#include "host/scene/render/VUXCullingRender.h"

int VUXClippingPlaneBlock::GetCount(const float* iBlock) {
    std::int32_t count = 0;
    // The bytes are copied because the slot holds the bits of an int, not a float of that value.
    if (iBlock) std::memcpy(&count, iBlock, sizeof count);
    return count;
}

bool VUXClippingPlaneBlock::AddPlane(const std::array<float, 3>& iPoint, const std::array<float, 3>& iNormal) {
    const int index = GetCount();
    if (index < 0 || index >= kCapacity) return false;
    // The third plane has index 2, so its point starts at 1 + 6 = 7 and its normal at 19 + 6 = 25.
    std::ranges::copy(iPoint, _values.begin() + kFirstPoint + 3 * index);
    std::ranges::copy(iNormal, _values.begin() + kFirstNormal + 3 * index);
    const std::int32_t count = index + 1;
    std::memcpy(_values.data(), &count, sizeof count);
    return true;
}

namespace vuxhost {

template <class Base>
void BagRep<Base>::AddChild(VUXRep& ioChild) {
    AddChild(&ioChild);
}

template <class Base>
void BagRep<Base>::AddChild(VUXRep* ioChild) {
    if (ioChild && ioChild != this) _children.push_back(VUXRetain(ioChild));
}

template <class Base>
void BagRep<Base>::RemoveChild(VUXRep* ioChild) {
    // From the back, since bags also serve as stacks.
    const auto found = std::ranges::find(_children.rbegin(), _children.rend(), ioChild, &VUXRef<VUXRep>::Get);
    // The base of a reverse iterator lies one past its element, hence the step. From A, B, A only
    // the last A goes.
    if (found != _children.rend()) _children.erase(std::next(found).base());
}

template <class Base>
void BagRep<Base>::SetClippingVolumes(l_VUXVisClippingVolumesFilter* iFilter) {
    _volumes = VUXRetain(iFilter);
}

template <class Base>
void BagRep<Base>::SetCurveClipping(l_VUXVisCurveClippingFilter* iFilter) {
    _curves = VUXRetain(iFilter);
}

template <class Base>
void BagRep<Base>::DrawChildren(VUXRepRender& ioRender) {
    // The scopes are locals, so they end in reverse order after the last child.
    const VUXRepRender::Scope planes(ioRender, _planes.GetCount() > 0, &_planes);
    const VUXRepRender::Scope volumes(ioRender, _volumes != nullptr, _volumes.Get());
    const VUXRepRender::Scope curves(ioRender, _curves != nullptr, _curves.Get());
    for (const VUXRef<VUXRep>& child : _children) ioRender.DrawRepresentation(*child);
}

template class BagRep<VUX2DRep>;
template class BagRep<VUX3DRep>;

}  // namespace vuxhost
