#pragma once

#include "host/clipping/VUXPrt2DElements.h"
#include "host/clipping/VUXPrt2DPolyPolygon.h"

/// Cuts elements by a region. Keep one for as long as the region lasts: an element inside an upright rectangle then
/// costs no more than its bounding box.
class VUXPrt2DClippingTool {
public:
    explicit VUXPrt2DClippingTool(VUXPrt2DPolyPolygon iRegion) : _region(std::move(iRegion)) {}

    /// Appends to ioPieces what lies inside the region: the element itself for Inside, new elements for Cut, nothing
    /// otherwise.
    VUXPrt2DClipState ClipPrt2DElement(VUXPrt2DElement* iElement, VUXPrt2DElementList& ioPieces) const;

    /// True when anything within the box is sure to be kept whole, so that no element need be built to ask.
    bool KeepsWhole(const VUXPrt2DBox& iBox) const {
        return iBox.IsFinite() && _region.GetBoundingBox().IsFinite() &&
               _region.Locate(iBox) == VUXPrt2DPolyPolygon::Side::Inside;
    }

private:
    VUXPrt2DPolyPolygon _region;
};
