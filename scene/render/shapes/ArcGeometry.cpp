#include "scene/render/shapes/ArcGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/common/Units.h"
#include "host/kernel/VUXNumbers.h"
#include "host/math/VUXMathConstants.h"

namespace vuxprt {
namespace {

constexpr int kFilledArcVertices = 100;
/// An arc that would take more steps than this is not drawn: its points would not fit in memory.
constexpr double kMaxSteps = 1 << 26;

constexpr double kMaxStraightSweep = 0.1;
constexpr double kMinStraightRadius = 5000;
constexpr double kMaxSquareSagitta = 0.12;  ///< On the page.

/// A radius below this share of the other one makes an ellipse flat.
constexpr double kFlatness = 0.1 / 100;
/// An image thinner than this share of its length is that of an ellipse seen edge-on.
constexpr float kEdgeOnThickness = 1e-4f;
/// Radians by which rounding can carry a start of 0 below it, and so a full turn further.
constexpr double kAngleNoise = 1e-5;
/// Stands in for a semi-axis of 0 while dividing by it.
constexpr float kLeastSemiAxis = 1e-5f;
/// Ends that come this close on the page, in radians, are those of a full turn if the arc is a long one.
constexpr double kFullTurnGap = VUXPI / 100;

/// One end of an arc: its parameter in the model and its place on the page.
struct ArcEnd {
    double parameter;
    Point2f point;
};

/// A page point relative to the centre and the axes of the ellipse.
Point2f InFrameOf(const PageArc& iEllipse, Point2f iPoint) {
    const Point2f axis{std::cos(iEllipse.rotation), std::sin(iEllipse.rotation)};
    return {Dot(axis, iPoint - iEllipse.centre), Cross(axis, iPoint - iEllipse.centre)};
}

/// An end on the axis could be reached from either side; a point a little further along the arc tells which.
float AngleOnAxis(const VUXPrt2DArc& iArc, const PageArc& iEllipse, const ArcEnd& iEnd,
                  const PlaneProjection& iProject) {
    const float angle = InFrameOf(iEllipse, iEnd.point).x < 0 ? single::kPi : 0;
    VUXPrt2DArc turned = iArc;
    turned.tilt = iEllipse.rotation;
    const Point2f further = iProject(PointOnArc(turned, iEnd.parameter + (VUXPI - iEnd.parameter) / 2));
    return further.x > iEnd.point.x ? -angle : angle;
}

void FindAngles(const VUXPrt2DArc& iArc, const ArcEnd& iStart, const ArcEnd& iEnd, const PlaneProjection& iProject,
                PageArc& ioEllipse) {
    const Point2f start = InFrameOf(ioEllipse, iStart.point);
    const Point2f end = InFrameOf(ioEllipse, iEnd.point);
    if (start.y == 0 && end.y == 0) {
        ioEllipse.start = AngleOnAxis(iArc, ioEllipse, iStart, iProject);
        ioEllipse.end = AngleOnAxis(iArc, ioEllipse, iEnd, iProject);
    } else {
        ioEllipse.start = std::atan2(start.y / ioEllipse.radius2, start.x / ioEllipse.radius1);
        ioEllipse.end = std::atan2(end.y / ioEllipse.radius2, end.x / ioEllipse.radius1);
    }
}

/// Shrinks or grows the estimated ellipse so that it passes through the ends of the arc.
void FitToEnds(Point2f iStart, Point2f iEnd, PageArc& ioEllipse) {
    const auto excess = [&ioEllipse](float iAngle, Point2f iPoint) {
        const Point2f onEllipse{ioEllipse.radius1 * std::cos(iAngle), ioEllipse.radius2 * std::sin(iAngle)};
        return Length(onEllipse) - Distance(ioEllipse.centre, iPoint);
    };
    const float mean = (excess(ioEllipse.end, iEnd) + excess(ioEllipse.start, iStart)) / 2;
    if (ioEllipse.radius1 > mean) ioEllipse.radius1 -= mean;
    if (ioEllipse.radius2 > mean) ioEllipse.radius2 -= mean;
}

/// The angle of an end on an ellipse that is no more than its long axis.
float FlatAngle(const PageArc& iEllipse, const ArcEnd& iEnd) {
    if (iEllipse.radius1 == 0) return static_cast<float>(iEnd.parameter);
    const Point2f local = InFrameOf(iEllipse, iEnd.point);
    const float angle = std::acos(std::clamp(local.x / iEllipse.radius1, -1.0f, 1.0f));
    return local.y < 0 ? -angle : angle;
}

/// The stretch of a line that an arc covers when it is seen edge-on; nothing for any other view. The places of its ends
/// would not do: they leave open which way it runs between them, and whether it turns at a tip of the line.
std::optional<PageArc> EdgeOnImage(const VUXPrt2DArc& iArc, PageArc iEllipse, const PlaneProjection& iProject) {
    const Point2f first = InFrameOf(iEllipse, iProject(PointOnArc(iArc, 0)));
    const Point2f second = InFrameOf(iEllipse, iProject(PointOnArc(iArc, VUXPIBY2)));
    const float reach = std::hypot(first.x, second.x);
    const float thickness = std::hypot(first.y, second.y);
    if (reach <= kLeastSemiAxis || thickness > std::max(reach * kEdgeOnThickness, kLeastSemiAxis)) return std::nullopt;

    // The point of parameter t lies at reach * cos(t - tip) along the line.
    const double tip = std::atan2(second.x, first.x);
    double start = std::remainder(iArc.start - tip, VUX2PI);
    if (std::abs(start) < kAngleNoise) start = 0;
    iEllipse.radius1 = reach;
    iEllipse.radius2 = 0;
    iEllipse.start = static_cast<float>(start);
    iEllipse.end = static_cast<float>(start + (iArc.end - iArc.start));
    return iEllipse;
}

/// Makes the angles run counter-clockwise over the part of the ellipse that the arc covers.
void OrderAngles(const VUXPrt2DArc& iArc, bool iMirrored, float& ioStart, float& ioEnd) {
    const auto turned = [](float iAngle) { return static_cast<float>(iAngle + VUX2PI); };
    for (const float* angle : {&ioStart, &ioEnd}) {
        if (*angle >= 0) continue;
        ioStart = turned(ioStart);
        ioEnd = turned(ioEnd);
    }
    if (iMirrored) {
        std::swap(ioStart, ioEnd);
    } else if (iArc.end > iArc.start && ioStart > ioEnd) {
        ioEnd = turned(ioEnd);
    }
    if (std::abs(ioStart - ioEnd) < kFullTurnGap && iArc.end - iArc.start >= VUXPI) ioEnd = turned(ioStart);
}

}  // namespace

VUXMathPoint2D PointOnArc(const VUXPrt2DArc& iArc, double iParameter) {
    const double x = iArc.a * std::cos(iParameter);
    const double y = iArc.b * std::sin(iParameter);
    const double cosine = std::cos(iArc.tilt);
    const double sine = std::sin(iArc.tilt);
    return iArc.centre + VUXMathVector2D(x * cosine - y * sine, x * sine + y * cosine);
}

std::vector<VUXMathPoint2D> FilledArcOutline(const VUXPrt2DArc& iArc) {
    const double step = (iArc.end - iArc.start) / kFilledArcVertices;
    std::vector<VUXMathPoint2D> outline(kFilledArcVertices);
    for (int index = 0; index < kFilledArcVertices; ++index)
        outline[index] = PointOnArc(iArc, iArc.start + index * step);
    return outline;
}

std::vector<VUXMathPoint2D> ArcPointsByDegree(const VUXPrt2DArc& iArc) {
    const double sweep = iArc.end - iArc.start;
    const int count = VUXToInt(sweep * 360 * (1 / VUX2PI) + 2.5);
    if (count < 2 || count > kMaxSteps) return {};
    const double step = sweep / (count - 1);
    std::vector<VUXMathPoint2D> points(count + 1, PointOnArc(iArc, iArc.end));
    for (int index = 0; index < count; ++index) points[index] = PointOnArc(iArc, iArc.start + index * step);
    return points;
}

std::vector<Point2f> ArcChords(const VUXPrt2DArc& iArc, double iStep) {
    const int count = VUXToInt(std::ceil((iArc.end - iArc.start) / iStep));
    if (count < 1 || count > kMaxSteps) return {};
    std::vector<Point2f> ends(2 * static_cast<std::size_t>(count));
    for (std::size_t index = 0; index < ends.size(); ++index) {
        const VUXMathPoint2Df point(PointOnArc(iArc, iArc.start + static_cast<double>((index + 1) / 2) * iStep));
        ends[index] = {point.x, point.y};
    }
    return ends;
}

bool IsNearlyStraight(const VUXPrt2DArc& iArc, const PlaneProjection& iProject) {
    if (std::abs(iArc.end - iArc.start) >= kMaxStraightSweep || std::max(iArc.a, iArc.b) <= kMinStraightRadius) {
        return false;
    }
    const auto onPage = [&iProject](const VUXMathPoint2D& iPoint) {
        const Point2f page = iProject(iPoint);
        return VUXMathPoint2D(page.x, page.y);
    };
    const VUXMathPoint2D start = onPage(PointOnArc(iArc, iArc.start));
    const VUXMathPoint2D middle = onPage(PointOnArc(iArc, (iArc.start + iArc.end) / 2));
    const VUXMathVector2D chord = onPage(PointOnArc(iArc, iArc.end)) - start;
    const VUXMathVector2D radius = middle - onPage(iArc.centre);
    const double crossing = chord.Cross(radius);
    // The sagitta is measured along the radius through the middle of the arc.
    return crossing != 0 && (radius * (chord.Cross(middle - start) / crossing)).SquareNorm() < kMaxSquareSagitta;
}

PageArc ProjectArc(const VUXPrt2DArc& iArc, PageArc iEllipse, const PlaneProjection& iProject, bool iMirrored) {
    const ArcEnd start{iArc.start, iProject(PointOnArc(iArc, iArc.start))};
    const ArcEnd end{iArc.end, iProject(PointOnArc(iArc, iArc.end))};
    const bool isFlat = std::min(iArc.a, iArc.b) <= static_cast<float>(std::max(iArc.a, iArc.b) * kFlatness);

    if (isFlat || (iEllipse.radius1 == 0 && iEllipse.radius2 == 0)) {
        iEllipse.start = FlatAngle(iEllipse, start);
        iEllipse.end = FlatAngle(iEllipse, end);
    } else if (const std::optional<PageArc> line = EdgeOnImage(iArc, iEllipse, iProject)) {
        iEllipse = *line;
        iMirrored = false;  // A line has no sense of rotation.
    } else {
        if (iEllipse.radius1 == 0) iEllipse.radius1 = kLeastSemiAxis;
        if (iEllipse.radius2 == 0) iEllipse.radius2 = kLeastSemiAxis;
        FindAngles(iArc, start, end, iProject, iEllipse);
        FitToEnds(start.point, end.point, iEllipse);
        FindAngles(iArc, start, end, iProject, iEllipse);
    }
    if (iEllipse.radius1 <= kLeastSemiAxis) iEllipse.radius1 = 0;
    if (iEllipse.radius2 <= kLeastSemiAxis) iEllipse.radius2 = 0;
    OrderAngles(iArc, iMirrored, iEllipse.start, iEllipse.end);
    return iEllipse;
}

}  // namespace vuxprt
