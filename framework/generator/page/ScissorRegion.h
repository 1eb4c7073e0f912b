#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/geometry/ClippingState.h"
#include "framework/geometry/Point2f.h"
#include "framework/geometry/PolygonClipper.h"
#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"
#include "host/clipping/VUXPrt2DClippingTool.h"

namespace vuxprt {

/// Polygons in the form that drivers take.
struct PolygonList {
    std::vector<int> counts;
    std::vector<Point2f> points;

    bool IsEmpty() const { return counts.empty(); }
    int Count() const { return static_cast<int>(counts.size()); }

    /// Each polygon closed on its first point; those that are then still under three points are left out.
    static PolygonList Closed(std::span<const int> iCounts, const float* iPoints);
};

/// Calls iVisit with the points of each polygon. A count below 1 takes no point.
template <class Visit>
void ForEachPolygon(std::span<const int> iCounts, const float* iPoints, Visit iVisit) {
    for (int count : iCounts) {
        const std::span<const Point2f> polygon = AsPoints(iPoints, count);
        iVisit(polygon);
        iPoints += 2 * polygon.size();
    }
}

/// A copy that ends on its first point.
std::vector<Point2f> ClosedRing(std::span<const Point2f> iPolygon);

/// The part of the page that a generator may draw on, with the clipping tools for it, which are built once.
class ScissorRegion {
public:
    enum class Source { kPaper, kScissor };

    /// The whole plane.
    ScissorRegion() = default;
    /// A set without polygons is the whole plane too.
    ScissorRegion(const VUXPrt2DfPolygonsSpaceSubdivision& iSet, Source iSource);
    /// What a scissor's polygons have in common with the closed ring around the paper; possibly nothing.
    static ScissorRegion WithinPaper(VUXPrt2DfPolygonsSpaceSubdivision iScissor, std::span<Point2f> iPaperRing);

    const VUXPrt2DfPolygonsSpaceSubdivision& Set() const { return _set; }
    std::span<const Point2f> FirstRing() const { return _firstRing; }
    bool IsScissor() const { return _source == Source::kScissor; }
    bool HidesEverything() const { return _hidesEverything; }
    bool IsWholePlane() const { return _areas.empty() && !_hidesEverything; }

    /// A quick test that may answer false for points that are inside.
    bool SurelyContains(std::span<const Point2f> iPoints) const;
    /// Appends the visible pieces.
    Clipping_State Clip(VUXPrt2DElement& iElement, VUXPrt2DElementList& ioPieces) const;
    PolygonList Clip(PolygonList iPolygons);

private:
    VUXPrt2DfPolygonsSpaceSubdivision _set;
    std::vector<Point2f> _firstRing;
    std::vector<VUXPrt2DClippingTool> _areas;    ///< One for each outside polygon with its holes.
    std::optional<PolygonClipper> _fillClipper;  ///< Made for the first filled area that may be cut.
    Source _source = Source::kPaper;
    bool _hidesEverything = false;
};

}  // namespace vuxprt
