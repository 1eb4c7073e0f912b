#pragma once

#include <optional>
#include <span>

#include "framework/geometry/Point2f.h"
#include "host/math/VUXMath2D.h"

// Recognises curves that reach a driver already cut into segments, so that it can write them as curves again.

namespace vuxprt {

struct FittedArc {
    VUXMathPoint2D centre;
    double radius = 0;
    double start = 0;  ///< The arc runs counter-clockwise from this angle, whichever way the polyline ran.
    double end = 0;
    bool leavesFirstSegment = false;  ///< The polyline's first segment is not part of the arc.
    bool leavesLastSegment = false;
};

/// The circular arc that a polyline of equal chords follows, apart from perhaps one segment at each end.
std::optional<FittedArc> FitArc(std::span<const Point2f> iPolyline, double iTolerance);

struct FittedConic {
    VUXMathPoint2D centre;
    double radius1 = 0;
    double radius2 = 0;
    double tilt = 0;
    bool isCircle = false;
};

/// The whole circle or ellipse that a closed polyline follows, starting at the end of an axis. The tolerance is a
/// length for closing the polyline and relative otherwise.
std::optional<FittedConic> FitConic(std::span<const Point2f> iPolyline, double iTolerance);

}  // namespace vuxprt
