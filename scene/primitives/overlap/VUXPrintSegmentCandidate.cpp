/*
 * Decides whether two dashed segments overlap on one line, cuts them by their scissors and builds
 * the polyline that covers both. SetEnds keeps the end points and the line through them in step,
 * so a cut changes the outcome of all later tests. The overlap test and the merge both order the
 * ends along the long axis of the other segment, and the merge relies on the test having passed.
 */
#include "scene/primitives/overlap/VUXPrintSegmentCandidate.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/geometry/PolygonSets.h"
#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"
#include "framework/geometry/Widening.h"
#include "host/clipping/VUXPrt2DClippingTool.h"

using vuxprt::Point2f;
using vuxprt::Widened;

namespace {

/// A closed triangle, the least that can be a scissor.
constexpr int kMinRegionPoints = 4;

bool AreClose(float iA, float iB) { return std::abs(double{iA} - iB) < VUXPrintSegmentCandidate::kDistanceTolerance; }

float On(VUXPrintSegmentCandidate::Axis iAxis, Point2f iPoint) {
    return iAxis == VUXPrintSegmentCandidate::Axis::X ? iPoint.x : iPoint.y;
}

/// Each outside polygon with the holes that follow it. A lone polygon is an outside one, marked so or not.
std::vector<VUXPrt2DPolyPolygon> AreasOf(const VUXPrt2DfPolygonsSpaceSubdivision& iRegion) {
    std::vector<VUXPrt2DPolyPolygon> areas;
    // Polygons count from 1. The sequence outside, hole, outside gives two areas, the first with a
    // hole; holes before the first outside polygon are dropped.
    for (int index = 1; index <= iRegion.GetNbPolygons(); ++index) {
        const bool outside = iRegion.GetNbPolygons() == 1 || iRegion.IsOutsidePolygon(index);
        if (outside) areas.emplace_back();
        if (areas.empty()) continue;
        const auto ring = vuxprt::PolygonPoints(iRegion, index);
        areas.back().AddFloatPolygon(vuxprt::PointCount(ring), vuxprt::AsFloats(ring), outside ? 0 : 1);
    }
    return areas;
}

}  // namespace

bool VUXPrintSegmentCandidate::Extent::HoldsAnEndOf(const Extent& iOther) const {
    // The bounds are strict: 0 to 10 holds no end of 10 to 20, which merely touches it. It holds
    // none of -5 to 15 either, so MergesWith has to ask both ways.
    return (low < iOther.low && iOther.low < high) || (low < iOther.high && iOther.high < high);
}

VUXPrintSegmentCandidate::VUXPrintSegmentCandidate(const VUXPrintPolylinePrimitive& iPrimitive)
    : _primitive(&iPrimitive), _pen{iPrimitive.GetLineType(), iPrimitive.GetLineWidth(), iPrimitive.GetColor()} {
    SetEnds(iPrimitive.GetPoints()[0], iPrimitive.GetPoints()[1]);
}

VUXPrintSegmentCandidate::Axis VUXPrintSegmentCandidate::GetLongAxis() const {
    return std::abs(GetDirection().y) > std::abs(GetDirection().x) ? Axis::Y : Axis::X;
}

VUXPrintSegmentCandidate::Extent VUXPrintSegmentCandidate::GetExtent(Axis iAxis) const {
    const auto [low, high] = OrderedEnds(iAxis);
    return {On(iAxis, low), On(iAxis, high)};
}

bool VUXPrintSegmentCandidate::IsFinite() const {
    return std::isfinite(_start.x) && std::isfinite(_start.y) && std::isfinite(_end.x) && std::isfinite(_end.y);
}

bool VUXPrintSegmentCandidate::MergesWith(const VUXPrintSegmentCandidate& iOther) const {
    const Axis axis = iOther.GetLongAxis();
    const Extent mine = GetExtent(axis);
    const Extent theirs = iOther.GetExtent(axis);
    if (_pen != iOther._pen || !(mine.HoldsAnEndOf(theirs) || theirs.HoldsAnEndOf(mine))) return false;
    const double angle = GetDirection().GetAngleTo(iOther.GetDirection());
    // Segments drawn in opposite directions are about pi apart, so the angle is folded to the
    // nearer of 0 and pi. Once they are parallel, the distance of one point tells whether they
    // share a line.
    const bool parallel = std::min(angle, VUXPI - angle) < kAngleTolerance;
    return parallel && iOther._line.DistanceTo(Widened(_start)) < kDistanceTolerance;
}

VUXPrintSegmentCandidate::Clipping VUXPrintSegmentCandidate::ClipByRegion() {
    if (!HasRegion()) return Clipping::Whole;
    const auto segment = VUXMakeRef<VUXPrt2DSegment>(Widened(_start), Widened(_end));
    VUXPrt2DElementList pieces;
    // Stays empty when the region yields no area; it then equals neither state below, and the
    // segment counts as unusable.
    std::optional<Clipping_State> state;
    for (VUXPrt2DPolyPolygon& area : AreasOf(*_primitive->GetScissor())) {
        const VUXPrt2DClippingTool tool(std::move(area));
        const Clipping_State next = vuxprt::ToClippingState(tool.ClipPrt2DElement(segment.Get(), pieces));
        state = state ? vuxprt::CombineClippingStates(*state, next) : next;
    }
    if (state == ClippingInside) return Clipping::Whole;
    // A candidate has room for two ends only, so a segment that a hole splits in two cannot be
    // used.
    if (state != ClippingPartial || pieces.size() != 1) return Clipping::Unusable;

    const std::vector<float> ends = pieces.front()->GetData().points;
    SetEnds({ends[0], ends[1]}, {ends[2], ends[3]});
    return Clipping::Shortened;
}

// Takes the lower of the low ends and the higher of the high ones: 0 to 10 and 6 to 15 give 0 to
// 15. On a steep line the low end may lie on the right, so (10, 0) to (0, 20) is turned round to
// start at (0, 20).
std::unique_ptr<VUXPrintPolylinePrimitive> VUXPrintSegmentCandidate::MergeWith(
    const VUXPrintSegmentCandidate& iOther) const {
    const Axis axis = iOther.GetLongAxis();
    const Ends mine = OrderedEnds(axis);
    const Ends theirs = iOther.OrderedEnds(axis);
    std::vector<Point2f> ends{On(axis, mine.low) < On(axis, theirs.low) ? mine.low : theirs.low,
                              On(axis, theirs.high) > On(axis, mine.high) ? theirs.high : mine.high};
    // The dashes start at the left end, or at the bottom of a vertical line.
    if (!IsVertical() && mine.low.x > mine.high.x) std::ranges::reverse(ends);

    auto merged =
        std::make_unique<VUXPrintPolylinePrimitive>(std::move(ends), _primitive->GetTessFlag(), _primitive->GetStyle());
    merged->SetProperties(_primitive->GetProperties());
    merged->SetIdentifier(_primitive->GetIdentifier());
    return merged;
}

void VUXPrintSegmentCandidate::SetEnds(Point2f iStart, Point2f iEnd) {
    _start = iStart;
    _end = iEnd;
    // IsVertical reads the stored ends, so they must be set first. Two coinciding points define no
    // direction; the line gets one from a second point moved by (1, 1), while the stored end stays
    // put.
    const bool isPoint = IsVertical() && AreClose(iStart.y, iEnd.y);
    _line = VUXMathLine2D(Widened(iStart), Widened(iEnd) + (isPoint ? VUXMathVector2D(1, 1) : VUXMathVector2D()));
}

bool VUXPrintSegmentCandidate::IsVertical() const { return AreClose(_start.x, _end.x); }

VUXPrintSegmentCandidate::Ends VUXPrintSegmentCandidate::OrderedEnds(Axis iAxis) const {
    return On(iAxis, _start) < On(iAxis, _end) ? Ends{_start, _end} : Ends{_end, _start};
}

bool VUXPrintSegmentCandidate::HasRegion() const {
    const VUXPrt2DfPolygonsSpaceSubdivision* region = _primitive->GetScissor();
    // Only the first polygon is counted. If it has too few points, the scissor is ignored and the
    // segment stays whole.
    return region && region->GetNumberPolygonPoints(1) >= kMinRegionPoints;
}
