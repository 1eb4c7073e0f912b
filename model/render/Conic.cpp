/*
 * Carries circles, ellipses and their arcs through a transform and samples them as polylines.
 * Transformed replays the entries in acting order, gathering neighbouring scales for Scale and
 * giving each other entry to Move; a shear, or an uneven scale across turned axes, yields nothing.
 * For sampling, AngleStep derives an angle from radii and tolerance, StepCount bounds the number
 * of steps, and AppendPoint computes each point. Rounded rectangles are four such arcs joined
 * together.
 */
#include "model/render/Conic.h"

#include <algorithm>
#include <cmath>

#include "host/kernel/VUXChecks.h"
#include "host/kernel/VUXNumbers.h"
#include "model/render/ModelGeometry.h"

namespace vuxprt {
namespace {

using Type = VUXPrintTransformType;

// In model units.
constexpr double kConicTolerance = 0.25;
constexpr double kCornerTolerance = 0.1;

// Below this limit a float holds each whole number exactly, so an index cast to float for an angle
// stays exact, and 2 * (count + 1) fits an int.
constexpr int kMaxArcPoints = 1 << 24;
constexpr float kHalfTurn = static_cast<float>(VUXPI);
constexpr float kQuarterTurn = kHalfTurn / 2;

bool Shears(const TransformStep& iStep) {
    return iStep.type == Type::SkewX || iStep.type == Type::SkewY ||
           (iStep.IsEffectiveMatrix() && !iStep.linear.IsIsometry());
}

/// iAboutY mirrors the x coordinates.
void Mirror(Conic& ioConic, bool iAboutY) {
    // Mirroring x turns a direction a into pi - a, mirroring y turns it into -a: an ellipse at 30
    // degrees goes to 150 or to -30.
    const double axis = iAboutY ? VUXPI : 0.0;
    switch (ioConic.kind) {
        case Conic::Kind::Circle:
            // Its rotation means nothing until a scale has made an ellipse of it.
            if (ioConic.radiusX != ioConic.radiusY) ioConic.rotation = -ioConic.rotation;
            break;
        case Conic::Kind::Ellipse:
            ioConic.rotation = axis - ioConic.rotation;
            break;
        case Conic::Kind::CircularArc:
        case Conic::Kind::EllipticalArc:
            ioConic.start = axis - ioConic.start;
            ioConic.end = axis - ioConic.end;
            ioConic.rotation = -ioConic.rotation;
            break;
    }
}

/// Applies scale entries that follow one another. False when together they stretch across the conic's own axes.
bool Scale(Conic& ioConic, std::span<const TransformStep> iScales) {
    const double epsilon = VUXGetDefaultTolerance().EpsgForRelativeTest();
    const bool turned = std::abs(std::sin(ioConic.rotation)) > epsilon;
    double x = 1.0, y = 1.0;
    for (const TransformStep& scale : iScales) {
        (scale.type == Type::ScaleX ? x : y) *= std::abs(scale.value);
        ioConic.center = scale(ioConic.center);
        if (scale.value < 0) Mirror(ioConic, scale.type == Type::ScaleX);
    }
    ioConic.radiusX *= x;
    ioConic.radiusY *= y;
    // Equal factors suit any rotation, which is why neighbouring scales are judged together:
    // ScaleX 2 followed by ScaleY 2 passes for a turned ellipse, ScaleX 2 alone fails.
    return !turned || std::abs(x - y) <= epsilon * std::max(x, y);
}

void Move(Conic& ioConic, const TransformStep& iStep) {
    if (iStep.type == Type::Matrix && !iStep.IsEffectiveMatrix()) return;
    ioConic.center = iStep(ioConic.center);
    if (iStep.type == Type::Rotation) ioConic.rotation += iStep.value;
    if (iStep.type != Type::Matrix) return;
    // The matrix is read as a uniform scale and a rotation: coefficients 0, -2, 2, 0 have
    // determinant 4, so both radii double and the rotation grows by atan2(2, 0), a quarter turn.
    const auto [a11, a12, a21, a22] = iStep.linear.GetCoef();
    ioConic.radiusX *= ScaleOf(iStep.linear);
    ioConic.radiusY *= ScaleOf(iStep.linear);
    ioConic.rotation += std::atan2(a21, a11);
}

// The acos is half the angle whose chord strays from the circle by iTolerance, so one step strays
// by only about a quarter of that. Radius 10 and tolerance 0.25 give acos(0.975), about 0.224.
// Radii not above the tolerance take quarter turns.
float AngleStep(double iRadiusX, double iRadiusY, double iTolerance) {
    if (!(iTolerance < iRadiusX && iTolerance < iRadiusY)) return kQuarterTurn;
    const double radius = std::max(iRadiusX, iRadiusY);
    return static_cast<float>(std::acos((radius - iTolerance) / radius));
}

/// How many steps cover a sweep; nothing when there can be no array of that many points.
std::optional<int> StepCount(float iSweep, float iStep) {
    const float count = std::ceil(std::abs(iSweep) / iStep);
    // The range test comes first because casting an infinite or too large float to int is
    // undefined; a step rounded to zero ends here.
    if (!VUXFitsInt(count) || !VUX_CHECK_POINTER_NAMED(count < kMaxArcPoints, "opPointArray")) return std::nullopt;
    return static_cast<int>(count);
}

void AppendPoint(std::vector<float>& ioPoints, const Conic& iConic, double iAngle) {
    const double x = iConic.radiusX * std::cos(iAngle), y = iConic.radiusY * std::sin(iAngle);
    const double cosine = std::cos(iConic.rotation), sine = std::sin(iConic.rotation);
    ioPoints.push_back(static_cast<float>(iConic.center.x + x * cosine - y * sine));
    ioPoints.push_back(static_cast<float>(iConic.center.y + x * sine + y * cosine));
}

/// The ring closes on its first point, in place of the last step.
std::vector<float> DiscretisedEllipse(const Conic& iEllipse) {
    const float step = AngleStep(iEllipse.radiusX, iEllipse.radiusY, kConicTolerance);
    const int count = StepCount(2 * kHalfTurn, step).value_or(0);
    std::vector<float> points;
    // With radius 10, 29 steps give 28 points and then the closing one. The last gap is thus
    // longer than one step but at most two, where the chord error just reaches the tolerance.
    for (int i = 0; i < count - 1; ++i) AppendPoint(points, iEllipse, static_cast<float>(i) * step);
    if (count > 1) AppendPoint(points, iEllipse, 0);
    return points;
}

}  // namespace

std::optional<Conic> Transformed(Conic iConic, const VUXPrtTransformAttributes& iTransform) {
    const std::vector<TransformStep> steps = StepsOf(iTransform);
    if (steps.empty()) return iConic;
    if (std::ranges::any_of(steps, Shears)) return std::nullopt;
    // Each pass takes a run of scales, which may be empty, and then at most one other entry, so
    // neighbouring scales are never split.
    for (auto step = steps.begin(); step != steps.end();) {
        const auto afterScales = std::ranges::find_if_not(step, steps.end(), &TransformStep::IsScale);
        if (!Scale(iConic, {step, afterScales})) return std::nullopt;
        step = afterScales;
        if (step != steps.end()) Move(iConic, *step++);
    }
    iConic.radiusX = std::abs(iConic.radiusX);
    iConic.radiusY = std::abs(iConic.radiusY);
    return iConic;
}

std::vector<float> Discretised(const Conic& iConic) {
    if (iConic.kind == Conic::Kind::Ellipse) return DiscretisedEllipse(iConic);
    return BuildArcPointArray(iConic.center, iConic.radiusX, iConic.radiusY, static_cast<float>(iConic.start),
                              static_cast<float>(iConic.end), static_cast<float>(iConic.rotation), kConicTolerance);
}

std::vector<float> BuildArcPointArray(const VUXMathPoint2D& iCenter, double iRadiusX, double iRadiusY, float iStart,
                                      float iEnd, float iRotation, double iTolerance) {
    if (iRadiusX == 0 && iRadiusY == 0) return ToFloats({&iCenter, 1});
    const float step = AngleStep(iRadiusX, iRadiusY, iTolerance);
    const std::optional<int> count = StepCount(iEnd - iStart, step);
    if (!count) return {};

    const Conic ellipse{Conic::Kind::Ellipse, iCenter, iRadiusX, iRadiusY, iRotation};
    const float signedStep = iEnd >= iStart ? step : -step;
    std::vector<float> points;
    points.reserve(2 * (*count + 1));
    // Angles are computed from i, not summed, so rounding does not build up, and iEnd is added
    // exactly. Radius 10, tolerance 0.25 and a quarter turn give 8 steps, 9 points.
    for (int i = 0; i < *count; ++i) AppendPoint(points, ellipse, iStart + static_cast<float>(i) * signedStep);
    AppendPoint(points, ellipse, iEnd);
    return points;
}

std::vector<float> BuildRoundedRectanglePointArray(const VUXMathPoint2D& iUpperLeft, const VUXMathPoint2D& iLowerRight,
                                                   double iRadiusX, double iRadiusY) {
    struct Corner {
        VUXMathPoint2D center;
        float start, end;
    };
    const double left = iUpperLeft.x + iRadiusX, right = iLowerRight.x - iRadiusX;
    const double top = iUpperLeft.y - iRadiusY, bottom = iLowerRight.y + iRadiusY;
    // Falling angles run clockwise with y upwards, and the straight sides arise between one arc's
    // last point and the next one's first. Corners (0, 10) and (20, 0) with radii 2 give an
    // outline from (18, 10) round to (2, 10), its first point not repeated.
    const Corner corners[] = {{{right, top}, kQuarterTurn, 0},
                              {{right, bottom}, 0, -kQuarterTurn},
                              {{left, bottom}, -kQuarterTurn, -kHalfTurn},
                              {{left, top}, kHalfTurn, kQuarterTurn}};
    std::vector<float> outline;
    for (const auto& [center, start, end] : corners) {
        const std::vector<float> arc = BuildArcPointArray(center, iRadiusX, iRadiusY, start, end, 0, kCornerTolerance);
        outline.insert(outline.end(), arc.begin(), arc.end());
    }
    return outline;
}

}  // namespace vuxprt
