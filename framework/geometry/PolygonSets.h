#pragma once

#include <span>
#include <vector>

#include "framework/geometry/Point2f.h"
#include "framework/geometry/VUXPrintListPolygons.h"

namespace vuxprt {

/// The points of a polygon (counted from 1); none when there is no such polygon.
std::span<const Point2f> PolygonPoints(const VUXPrint2DfPolyPolygons& iSet, int iIndex);

/// The number of points of each polygon, as drivers take them.
std::vector<int> PolygonCounts(const VUXPrint2DfPolyPolygons& iSet);

/// Gathers polygons to make a set of them in one go.
class PolygonSetBuilder {
public:
    /// Like AddPolygon, ignores a polygon of fewer than three points.
    void Add(std::span<const Point2f> iPolygon);

    bool IsEmpty() const { return _totals.empty(); }
    VUXPrint2DfPolyPolygons Build() const;

private:
    std::vector<int> _totals;
    std::vector<Point2f> _points;
};

}  // namespace vuxprt
