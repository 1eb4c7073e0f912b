#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "framework/geometry/Point2f.h"

namespace vuxprt {

/// How many straight segments stand for one unit of a curve's length; on the page, for a millimetre.
inline constexpr float kSegmentsPerUnit = 4;

/// No curve is cut into more segments than this, which at the usual density is a kilometre of line.
inline constexpr int kMaxCurveSegments = 1 << 22;

/// The number of segments for a curve that asks for iWanted, a whole number. None when that is not finite or the
/// coordinates of so many points could not be counted in an int: such a curve is not drawn.
inline std::optional<int> SegmentCount(double iWanted) {
    constexpr int kCountable = std::numeric_limits<int>::max() / 2 - 2;
    if (!(std::abs(iWanted) <= kCountable)) return std::nullopt;
    return iWanted < kMaxCurveSegments ? static_cast<int>(iWanted) : kMaxCurveSegments;
}

/// The same for a curve whose size is iLength.
inline std::optional<int> SegmentCountForLength(float iLength) {
    return SegmentCount(std::ceil(kSegmentsPerUnit * iLength));
}

/// The points of one Bezier curve of 3 or 4 control points: its start, then one for each step of the parameter from 0
/// to 1, which makes the start twice. The number of steps follows the distance between the two ends. Empty for a curve
/// that is too large.
std::vector<Point2f> SampleBezier(std::span<const Point2f> iControlPoints);

/// A rational B-spline over the caller's arrays, to be drawn from the parameter start to end.
struct Nurbs {
    int order = 0;
    std::span<const Point2f> controlPoints;
    const float* knots = nullptr;
    int knotCount = 0;
    float start = 0;
    float end = 0;
    const float* weights = nullptr;  ///< All 1 when null.

    bool IsValid() const {
        return order >= 1 && !controlPoints.empty() && knots && knotCount >= order &&
               knotCount - order >= PointCount(controlPoints);
    }
};

/// Points along a valid curve at even steps of its parameter.
std::vector<Point2f> SampleNurbs(const Nurbs& iCurve);

}  // namespace vuxprt
