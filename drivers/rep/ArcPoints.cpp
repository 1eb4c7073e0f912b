/*
 * Turns an arc into points for a polyline: the accuracy gives a tolerance, the tolerance a number
 * of points, and these are spread evenly over the sweep.
 */
#include "drivers/rep/ArcPoints.h"

#include <algorithm>
#include <cmath>

#include "host/kernel/VUXNumbers.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/attributes/VUX2DAccuracy.h"

namespace vuxprt {
namespace {

constexpr int kMostPoints = 149;
constexpr double kSegmentsOfExactCircle = 400;
constexpr double kPercent = 0.01;

/// How far a chord may stray from the arc.
double Tolerance(double iRadius, double iSweep, double iFactor) {
    if (VUXGet2DAccuracyMode() == kAccuracyFixed) return VUXGet2DFixedAccuracy() * iFactor;
    // A short arc is as large as half its chord, not as its circle.
    const double size = iSweep < VUXPIBY2 ? iRadius / 2 * std::hypot(1 - std::cos(iSweep), std::sin(iSweep)) : iRadius;
    return VUXGet2DProportionnalAccuracy() * size * kPercent;
}

int PointCountOf(double iRadius, double iSweep, double iFactor) {
    const double tolerance = Tolerance(iRadius, iSweep, iFactor);
    // The negated test also turns away a radius that is not a number.
    if (!(iRadius > 0) || tolerance > VUX2PI * iRadius) return 0;
    // A chord over twice this angle strays from the arc by radius * (1 - cos(halfStep)), solved
    // here for the angle. Radius 100 and tolerance 1 give about 0.1415, hence 22 segments per
    // turn. The minimum keeps the argument of acos from falling below 0.
    const double halfStep = std::acos(1 - std::min(iRadius, tolerance) / iRadius);
    const double segmentsPerTurn = halfStep == 0 ? kSegmentsOfExactCircle : std::trunc(VUXPI / halfStep + 0.5);
    return std::min(VUXToInt(segmentsPerTurn * iSweep / VUX2PI + 2.5), kMostPoints);
}

}  // namespace

std::vector<Point2f> retrieveArcEllipsePoints(VUX2DArcEllipseGP::Data iArc, double iFactor) {
    // An end before the start is taken to lie in the next turn.
    if (iArc.start > iArc.end) iArc.end += VUX2PI;
    const double sweep = std::abs(iArc.end - iArc.start);
    const int count = PointCountOf(std::max(iArc.a, iArc.b), sweep, iFactor);
    // At least two points also keep the division below from being by zero.
    if (count < 2) return {};

    const double step = sweep / (count - 1);
    std::vector<Point2f> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto [x, y] = iArc.PointAt(iArc.start + i * step);
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return points;
}

}  // namespace vuxprt
