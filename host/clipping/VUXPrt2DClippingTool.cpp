/*
 * Sorts an element by its bounding box first, and has it cut itself only when the box is neither
 * wholly inside nor wholly outside the region.
 */
#include "host/clipping/VUXPrt2DClippingTool.h"

VUXPrt2DClipState VUXPrt2DClippingTool::ClipPrt2DElement(VUXPrt2DElement* iElement,
                                                         VUXPrt2DElementList& ioPieces) const {
    if (!iElement) return VUXPrt2DClipState::Invalid;
    const VUXPrt2DBox box = iElement->GetBoundingBox();
    if (!box.IsFinite() || !_region.GetBoundingBox().IsFinite()) return VUXPrt2DClipState::Invalid;

    using Side = VUXPrt2DPolyPolygon::Side;
    const Side side = _region.Locate(box);
    if (side == Side::Outside) return VUXPrt2DClipState::Outside;
    const VUXPrt2DClipState state =
        side == Side::Inside ? VUXPrt2DClipState::Inside : iElement->CutBy(_region, ioPieces);
    // Serves both ways of being inside, by the box or by CutBy, which appends nothing then.
    if (state == VUXPrt2DClipState::Inside) ioPieces.push_back(VUXRetain(iElement));
    return state;
}
