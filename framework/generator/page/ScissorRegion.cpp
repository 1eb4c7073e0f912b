/*
 * Reduces a scissor to what lies on the paper and clips elements and filled polygons against the
 * result. WithinPaper intersects the polygons and hands the common set to the constructor, which
 * groups it into areas, one clipping tool for each. Elements are then clipped area by area and
 * their states combined, while filled polygons go through a separate clipper that is built from
 * the same set on first need. A region without areas means either the whole plane or nothing at
 * all, and _hidesEverything tells the two apart.
 */
#include "framework/generator/page/ScissorRegion.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/geometry/PolygonSets.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/clipping/VUXPrintPolygonTools.h"

namespace vuxprt {
namespace {

/// Puts into oResult what one polygon has in common with the paper.
bool IntersectWithPaper(std::span<const Point2f> iPolygon, std::span<const Point2f> iPaperRing,
                        VUXPrint2DfPolyPolygons& oResult) {
    // The intersection does not read the last point.
    std::vector<Point2f> ring = ClosedRing(iPolygon);
    // The intersection gets the ring counterclockwise. Reversing a closed ring leaves it closed,
    // so this can follow the closing.
    if (VUXPrintPolygonTools(VUXPrint2DfPointsBufByPts(PointCount(ring), AsFloats(ring))).IsClockwise()) {
        std::ranges::reverse(ring);
    }
    return IntersectPolygons(AsFloats(iPaperRing), PointCount(iPaperRing), AsFloats(ring), PointCount(ring), oResult);
}

bool AnyPolygonMeetsPaper(const VUXPrint2DfPolyPolygons& iSet, std::span<const Point2f> iPaperRing) {
    VUXPrint2DfPolyPolygons common;
    for (int i = 1; i <= iSet.GetNbPolygons(); ++i) {
        if (IntersectWithPaper(PolygonPoints(iSet, i), iPaperRing, common)) return true;
    }
    return false;
}

}  // namespace

PolygonList PolygonList::Closed(std::span<const int> iCounts, const float* iPoints) {
    PolygonList list;
    ForEachPolygon(iCounts, iPoints, [&](std::span<const Point2f> iPolygon) {
        const bool isOpen = !iPolygon.empty() && iPolygon.front() != iPolygon.back();
        const int count = PointCount(iPolygon) + (isOpen ? 1 : 0);
        // The count includes the closing point: an open triangle counts as 4, while a single point
        // equals its own end, stays at 1 and is dropped.
        if (count < PolygonTable::kMinimumPoints) return;
        list.counts.push_back(count);
        list.points.insert(list.points.end(), iPolygon.begin(), iPolygon.end());
        if (isOpen) list.points.push_back(iPolygon.front());
    });
    return list;
}

std::vector<Point2f> ClosedRing(std::span<const Point2f> iPolygon) {
    std::vector<Point2f> ring(iPolygon.begin(), iPolygon.end());
    if (!ring.empty() && ring.front() != ring.back()) ring.push_back(iPolygon.front());
    return ring;
}

ScissorRegion::ScissorRegion(const VUXPrt2DfPolygonsSpaceSubdivision& iSet, Source iSource)
    : _set(iSet), _firstRing(ClosedRing(PolygonPoints(iSet, 1))), _source(iSource) {
    const int count = _set.GetNbPolygons();
    VUXPrt2DPolyPolygon area;
    // Where it is not known which polygons are holes, none is.
    const auto isHole = [&](int iIndex) { return _set.IsSubdivisionSpecified() && !_set.IsOutsidePolygon(iIndex); };
    for (int i = 1; i <= count; ++i) {
        const std::span<const Point2f> polygon = PolygonPoints(_set, i);
        area.AddFloatPolygon(PointCount(polygon), AsFloats(polygon), isHole(i));
        // The area is held back while holes follow, which relies on holes coming right after their
        // outside polygon: outside, hole, hole, outside gives two areas, one of polygons 1 to 3
        // and one of polygon 4.
        if (i < count && isHole(i + 1)) continue;
        if (area.GetNbPolygons() > 0) _areas.emplace_back(area);
        area.Empty();
    }
}

ScissorRegion ScissorRegion::WithinPaper(VUXPrt2DfPolygonsSpaceSubdivision iScissor, std::span<Point2f> iPaperRing) {
    VUXPrt2DfPolygonsSpaceSubdivision common;
    if (iScissor.GetNbPolygons() == 1) {
        IntersectWithPaper(PolygonPoints(iScissor, 1), iPaperRing, common);
    } else if (!iScissor.IntersectWithConvexPolygon(PointCount(iPaperRing), AsWritableFloats(iPaperRing), &common)) {
        // The same answer stands for nothing left and for a failure, after which the paper alone must do.
        common.Empty();
        if (AnyPolygonMeetsPaper(iScissor, iPaperRing)) {
            common.AddOutsidePolygon(PointCount(iPaperRing), AsFloats(iPaperRing));
        }
    }
    ScissorRegion region(common, Source::kScissor);
    // An empty set by itself reads as the whole plane, so a scissor that misses the paper needs
    // this flag to hide everything.
    region._hidesEverything = common.GetNbPolygons() == 0;
    return region;
}

bool ScissorRegion::SurelyContains(std::span<const Point2f> iPoints) const {
    // With several areas this gives false, even if one of them holds all the points.
    if (_areas.size() != 1) return IsWholePlane();
    VUXPrt2DBox box;
    for (Point2f point : iPoints) box.Add({point.x, point.y});
    return _areas.front().KeepsWhole(box);
}

Clipping_State ScissorRegion::Clip(VUXPrt2DElement& iElement, VUXPrt2DElementList& ioPieces) const {
    // Left unset rather than started at ClippingOutside, because Outside combined with Inside
    // gives Partial, and an element wholly inside a single area would then be reported as cut.
    std::optional<Clipping_State> state;
    bool isListedWhole = false;
    VUXPrt2DElementList pieces;
    for (const VUXPrt2DClippingTool& area : _areas) {
        const Clipping_State next = ToClippingState(area.ClipPrt2DElement(&iElement, pieces));
        state = state ? CombineClippingStates(*state, next) : next;
        // Overlapping areas each hand back the element itself.
        if (next == ClippingInside && std::exchange(isListedWhole, true)) pieces.pop_back();
    }
    // The pieces were gathered in a local list, so an invalid element leaves the caller's list
    // untouched.
    if (state == ClippingInvalid) return ClippingInvalid;
    ioPieces.insert(ioPieces.end(), pieces.begin(), pieces.end());
    // Without areas the loop does not run and the answer is ClippingOutside, for the whole plane
    // too; callers have to test IsWholePlane first.
    return state.value_or(ClippingOutside);
}

PolygonList ScissorRegion::Clip(PolygonList iPolygons) {
    if (_hidesEverything || iPolygons.IsEmpty()) return {};
    // This also catches the whole plane, so the clipper below is not built from a set without
    // polygons.
    if (SurelyContains(iPolygons.points)) return iPolygons;

    if (!_fillClipper) _fillClipper.emplace(_set);
    PolygonList visible;
    const PolygonClipper::Keep keep = [&](std::span<const Point2f> iPiece) {
        visible.counts.push_back(PointCount(iPiece));
        visible.points.insert(visible.points.end(), iPiece.begin(), iPiece.end());
    };
    ForEachPolygon(iPolygons.counts, AsFloats(iPolygons.points),
                   [&](std::span<const Point2f> iPolygon) { _fillClipper->Clip(iPolygon, keep); });
    return visible;
}

}  // namespace vuxprt
