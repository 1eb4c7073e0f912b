#pragma once

#include <span>
#include <vector>

#include "framework/geometry/Point2f.h"
#include "host/math/VUXMath2D.h"

// Single-precision points as the host's geometry takes them, in double precision.

namespace vuxprt {

inline VUXMathPoint2D Widened(Point2f iPoint) { return {iPoint.x, iPoint.y}; }

inline std::vector<VUXMathPoint2D> Widened(std::span<const Point2f> iPoints) {
    std::vector<VUXMathPoint2D> points;
    points.reserve(iPoints.size());
    for (const Point2f point : iPoints) points.push_back(Widened(point));
    return points;
}

}  // namespace vuxprt
