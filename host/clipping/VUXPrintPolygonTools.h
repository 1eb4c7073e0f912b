#pragma once

#include "host/clipping/VUXPrint2DfPointsBuffer.h"

/// Questions about one polygon, which may or may not repeat its first point. The points are read at each question.
class VUXPrintPolygonTools {
public:
    explicit VUXPrintPolygonTools(const VUXPrint2DfPointsBuffer& iPoints) : _points(iPoints) {}

    bool IsClockwise() const;
    bool HasNullArea() const;
    /// oOrientation, when given, receives 1 for counter-clockwise, -1 for clockwise and 0 for a null area, whether the
    /// polygon is convex or not.
    bool IsPolygonConvex(int* oOrientation) const;
    /// Whether it has four right angles and no other corner, at any tilt.
    bool IsPolygonRectangular() const;
    /// The mean of the points, which therefore need not be in order.
    VUXMathPoint2Df GetCentroid() const;

private:
    VUXPrint2DfPointsBuffer _points;
};
