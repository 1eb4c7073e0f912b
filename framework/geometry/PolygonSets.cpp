/*
 * Reads single polygons out of a set and gathers new ones as one run of points with running
 * totals, which Build turns into a set.
 */
#include "framework/geometry/PolygonSets.h"

namespace vuxprt {

std::span<const Point2f> PolygonPoints(const VUXPrint2DfPolyPolygons& iSet, int iIndex) {
    int count = 0;
    const float* points = iSet.GetConstPolygon(iIndex, &count);
    return AsPoints(points, count);
}

std::vector<int> PolygonCounts(const VUXPrint2DfPolyPolygons& iSet) {
    std::vector<int> counts(iSet.GetNbPolygons());
    for (int i = 0; i < iSet.GetNbPolygons(); ++i) counts[i] = iSet.GetNumberPolygonPoints(i + 1);
    return counts;
}

void PolygonSetBuilder::Add(std::span<const Point2f> iPolygon) {
    if (PointCount(iPolygon) < PolygonTable::kMinimumPoints) return;
    _points.insert(_points.end(), iPolygon.begin(), iPolygon.end());
    _totals.push_back(PointCount(_points));
}

VUXPrint2DfPolyPolygons PolygonSetBuilder::Build() const {
    // Filling with the polygon count leaves it in front, the one entry the reversed copy does not
    // reach: polygons of 3 and 4 points have totals 3, 7 and give 2, 7, 3.
    std::vector<int> definitions(_totals.size() + 1, static_cast<int>(_totals.size()));
    std::copy(_totals.begin(), _totals.end(), definitions.rbegin());
    return {definitions.data(), AsFloats(_points)};
}

}  // namespace vuxprt
