/*
 * Grows a box around points one at a time; BoundsOf does so for a whole span, and without points
 * the box stays inside out.
 */
#pragma once

#include <algorithm>
#include <span>

#include "framework/geometry/Point2f.h"

namespace vuxprt {

/// A bounding box that starts inside out at 2^30, far beyond any drawing.
struct Bounds2f {
    static constexpr float kFar = 1 << 30;

    Point2f min{kFar, kFar};
    Point2f max{-kFar, -kFar};

    // A NaN coordinate loses both comparisons and leaves the box as it was, whereas an infinite
    // one makes IsFinite false.
    void Add(Point2f iPoint) {
        min = {std::min(min.x, iPoint.x), std::min(min.y, iPoint.y)};
        max = {std::max(max.x, iPoint.x), std::max(max.y, iPoint.y)};
    }

    Point2f Size() const { return max - min; }
    bool IsFinite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y);
    }
};

inline Bounds2f BoundsOf(std::span<const Point2f> iPoints) {
    Bounds2f bounds;
    for (const Point2f point : iPoints) bounds.Add(point);
    return bounds;
}

}  // namespace vuxprt
