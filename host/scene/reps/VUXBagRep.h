#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/scene/reps/VUXRep.h"
#include "host/scene/reps/VUXVisFilters.h"

/// Up to six clipping planes in the form that a render takes them: the count, an int stored in the place of the first
/// float, then six points and six normals of three floats each. A normal points into the half-space that is kept.
class VUXClippingPlaneBlock {
public:
    static constexpr int kCapacity = 6;
    static constexpr int kFirstPoint = 1;
    static constexpr int kFirstNormal = kFirstPoint + 3 * kCapacity;

    /// The count stored in a block.
    static int GetCount(const float* iBlock);

    /// False when the block is full.
    bool AddPlane(const std::array<float, 3>& iPoint, const std::array<float, 3>& iNormal);

    int GetCount() const { return GetCount(_values.data()); }
    float* GetValues() { return _values.data(); }

private:
    std::array<float, kFirstNormal + 3 * kCapacity> _values{};
};

namespace vuxhost {

/// What the 2D and 3D bags have in common: children, and the ways of clipping them.
template <class Base>
class BagRep : public Base {
public:
    /// Takes a reference on the child. Children are drawn in the order they were added.
    void AddChild(VUXRep& ioChild);
    void AddChild(VUXRep* ioChild);
    /// Drops the reference that `AddChild` took.
    void RemoveChild(VUXRep* ioChild);
    void RemoveAllChildren() { _children.clear(); }
    std::span<const VUXRef<VUXRep>> GetChildren() const override { return _children; }

    // All clipping is given in the coordinates of the children. The bag holds a reference on each filter.
    // A print does not nest clippings of one kind: the end of an inner one also ends the outer one.
    void SetClippingPlanes(const VUXClippingPlaneBlock& iPlanes) { _planes = iPlanes; }
    void SetClippingVolumes(l_VUXVisClippingVolumesFilter* iFilter);
    void SetCurveClipping(l_VUXVisCurveClippingFilter* iFilter);

protected:
    /// Draws the children within the bag's clipping.
    virtual void DrawChildren(VUXRepRender& ioRender);

private:
    std::vector<VUXRef<VUXRep>> _children;
    VUXClippingPlaneBlock _planes;
    VUXRef<l_VUXVisClippingVolumesFilter> _volumes;
    VUXRef<l_VUXVisCurveClippingFilter> _curves;
};

}  // namespace vuxhost
