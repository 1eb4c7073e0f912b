#pragma once

#include <optional>
#include <vector>

#include "host/canvas/model/VUXPrtTransformAttributes.h"
#include "host/math/VUXMathConstants.h"

namespace vuxprt {

/// A circle, an ellipse or an arc of either. Angles are radians; start and end count from the turned x axis.
struct Conic {
    enum class Kind { Circle, Ellipse, CircularArc, EllipticalArc };

    Kind kind;
    VUXMathPoint2D center;
    double radiusX;
    double radiusY;
    double rotation = 0.0;
    double start = 0.0;
    double end = VUX2PI;
};

/// The conic under a transform; nothing when that would shear it. A mirror leaves an arc's end below its start.
std::optional<Conic> Transformed(Conic iConic, const VUXPrtTransformAttributes& iTransform);

/// The conic as x, y pairs, in its own direction. Empty when it would take more points than can be had.
std::vector<float> Discretised(const Conic& iConic);

/// Points of an arc from iStart to iEnd, either way round, as close together as iTolerance asks.
std::vector<float> BuildArcPointArray(const VUXMathPoint2D& iCenter, double iRadiusX, double iRadiusY, float iStart,
                                      float iEnd, float iRotation, double iTolerance);

/// The four corner arcs of a rectangle, clockwise from the right end of its top edge.
std::vector<float> BuildRoundedRectanglePointArray(const VUXMathPoint2D& iUpperLeft, const VUXMathPoint2D& iLowerRight,
                                                   double iRadiusX, double iRadiusY);

}  // namespace vuxprt
