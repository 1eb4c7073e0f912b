/*
 * Turns arcs, Bezier chains and NURBS curves into polylines by evaluating them at evenly spaced
 * parameters. A Bezier chain is cut into cubic pieces that go through the NURBS sampler, so both
 * share one evaluator. Input that fails the checks gives an empty result.
 */
#include "host/scene/render/CurveSampling.h"

#include <algorithm>
#include <cmath>

#include "host/kernel/VUXNumbers.h"
#include "host/math/VUXMath3D.h"
#include "host/math/VUXMathConstants.h"

namespace vuxhost {
namespace {

constexpr int kMinArcSteps = 32;
constexpr int kStepsPerControlPoint = 16;

/// De Boor's scheme in homogeneous coordinates.
VUXMathVector EvaluateNurbs(const VUX2DNurbsGP::Data& iCurve, double iParameter) {
    const int order = iCurve.order;
    const auto& knots = iCurve.knots;
    // Finds the knot span that holds the parameter. The search stops at the last control point, so
    // the end of the curve is evaluated in the last span rather than past it.
    int span = order - 1;
    while (span + 1 < static_cast<int>(iCurve.points.size() / 2) && knots[span + 1] <= iParameter) ++span;
    const int first = span - order + 1;

    std::vector<VUXMathVector> points;
    for (int i = first; i <= span; ++i) {
        const double weight = iCurve.weights.empty() ? 1 : iCurve.weights[i];
        // Scaling (x, y, 1) by the weight leaves the weight in z, which the caller divides out.
        // Without weights, every point counts as 1.
        points.push_back(VUXMathVector(iCurve.points[2 * i], iCurve.points[2 * i + 1], 1) * weight);
    }
    for (int level = 1; level < order; ++level) {
        // Runs downwards because `points[j - 1]` must still hold the value of the previous level.
        for (int j = order - 1; j >= level; --j) {
            const double low = knots[first + j];
            const double width = knots[first + j + order - level] - low;
            // Repeated knots can make the width zero; the share is then 0 instead of a division by
            // zero.
            const double share = width > 0 ? (iParameter - low) / width : 0;
            points[j] = points[j - 1] * (1 - share) + points[j] * share;
        }
    }
    return points.back();
}

}  // namespace

std::vector<float> SampleArc(const VUX2DArcEllipseGP::Data& iArc) {
    std::vector<float> points;
    const double sweep = iArc.Sweep();
    // Written as a negated test so that a NaN is refused as well.
    if (!(sweep > 0 && iArc.a > 0 && iArc.b > 0)) return points;
    // About one step a degree, but at least 32: a sweep of 45.5 degrees takes 46 steps and yields
    // 47 points.
    const int steps = std::max(kMinArcSteps, VUXToInt(std::ceil(sweep * VUXRadianToDegree)));
    for (int i = 0; i <= steps; ++i) {
        for (const double value : iArc.PointAt(iArc.start + sweep * i / steps)) {
            points.push_back(static_cast<float>(value));
        }
    }
    return points;
}

std::vector<float> SamplePolyBezier(std::span<const float> iPoints) {
    constexpr int kCubic = 4;
    std::vector<float> points;
    // Neighbouring pieces share an end point, so each step advances by three points. Seven points
    // make two pieces; points that do not complete a piece are ignored.
    for (; iPoints.size() >= 2 * kCubic; iPoints = iPoints.subspan(2 * (kCubic - 1))) {
        const std::vector<float> piece =
            SampleNurbs({kCubic, {iPoints.begin(), iPoints.begin() + 2 * kCubic}, {0, 0, 0, 0, 1, 1, 1, 1}, 0, 1, {}});
        // Later pieces skip their first point, two floats, since it repeats the end of the piece
        // before.
        points.insert(points.end(), piece.begin() + (points.empty() ? 0 : 2), piece.end());
    }
    return points;
}

std::vector<float> SampleNurbs(const VUX2DNurbsGP::Data& iCurve) {
    std::vector<float> points;
    const int count = static_cast<int>(iCurve.points.size() / 2);
    // A curve needs at least `order` points and `count + order` knots: 4 points of order 4 need 8
    // knots.
    if (iCurve.order < 1 || count < iCurve.order || std::ssize(iCurve.knots) < count + iCurve.order) return points;
    const int steps = kStepsPerControlPoint * count;
    for (int i = 0; i <= steps; ++i) {
        const VUXMathVector point = EvaluateNurbs(iCurve, std::lerp(iCurve.first, iCurve.last, 1.0 * i / steps));
        points.insert(points.end(), {static_cast<float>(point.x / point.z), static_cast<float>(point.y / point.z)});
    }
    return points;
}

}  // namespace vuxhost
