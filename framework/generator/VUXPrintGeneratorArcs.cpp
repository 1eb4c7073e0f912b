/*
 * Arcs are placed on the page, clipped, and passed piece by piece from the Draw methods to the Drv
 * methods. The Drv versions here treat a circle as an ellipse with equal radii and break the curve
 * into chords, which are traced as a line or filled as an area. The Convert methods go the other
 * way: they fit an arc or conic to a polyline and draw it through the same Drv methods, with no
 * placing or clipping. Arc carries the geometry between these steps, with angles in radians and
 * the end brought after the start before pieces are clipped or segments counted.
 */
#include <algorithm>
#include <array>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/common/Units.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/geometry/ConicFitting.h"
#include "framework/geometry/CurveSampling.h"
#include "host/clipping/VUXPrt2DElements.h"
#include "host/math/VUXMathConstants.h"

using namespace vuxprt;
using single::kFullTurn;

namespace {

// Success is zero, so the result of the Convert methods must not be tested as a truth value.
constexpr int kConverted = 0;
constexpr int kNotConverted = 1;

// The unsigned remainder also handles turns below zero: -1 becomes 4294967295, whose remainder by
// 4 is 3, which gives minus a quarter turn.
float PageAngle(int iQuarterTurns) {
    constexpr std::array kAngles{0.0, VUXPIBY2, VUXPI, -VUXPIBY2};
    return static_cast<float>(kAngles[static_cast<unsigned>(iQuarterTurns) % kAngles.size()]);
}

/// An end that comes before the start lies in the following turn.
float EndAfter(float iStart, float iEnd) { return iStart > iEnd ? iEnd + kFullTurn : iEnd; }

/// How many millimetres a chord may stray from its arc on a plotter.
double DeviationDistance() {
    constexpr double kUnread = -1.0;
    constexpr double kDefault = 0.025;
    // The switch is looked up on the first call and kept for the life of the process, so a later
    // change to it has no effect.
    static double distance = kUnread;
    if (distance == kUnread) distance = SwitchValue<double>("VUXPRINT_DEVIATION_DISTANCE").value_or(kDefault);
    return distance;
}

/// The angle that one segment of an arc spans. Plotter formats get as few segments as keep them near the arc, the
/// others segments of one length.
double AngleStep(const VUXString& iLanguage, double iRadius) {
    // A chord spanning angle s strays r(1 - cos(s/2)) from its arc, and the step solves this for
    // s. With radius 10 and deviation 0.025, acos(0.9975) is about 0.0707, so the step is about
    // 0.141 and a full turn takes 45 segments.
    if (iLanguage == "HPGL" || iLanguage == "CGM") {
        const double deviation = DeviationDistance();
        // The second test keeps the argument of acos above -1. Tiny arcs and a deviation that is
        // not positive get quarter-turn steps instead.
        if (!(deviation > 0 && 2 * iRadius > deviation)) return VUXPIBY2;
        return std::min(2 * std::acos((iRadius - deviation) / iRadius), VUXPIBY2);
    }
    // The step shrinks as the radius grows, so that a segment stays about 1 / kSegmentsPerUnit
    // long.
    return std::min(2 * std::atan(1 / (2 * kSegmentsPerUnit * iRadius)), VUXPIBY2);
}

// The order of the fields matters: Of fills them by position and DrawArcEllipse unpacks them by
// position.
struct Arc {
    float x;
    float y;
    float radius1;
    float radius2;
    float start;
    float end;
    float tilt;

    static Arc Of(const VUXPrt2DElement& iPiece) {
        const VUXPrt2DArc arc = iPiece.GetData().arc.value();
        const auto narrow = [](auto... iValues) { return Arc{static_cast<float>(iValues)...}; };
        return narrow(arc.centre.x, arc.centre.y, arc.a, arc.b, arc.start, arc.end, arc.tilt);
    }

    VUXRef<VUXPrt2DEllipse> ToElement() const {
        return VUXMakeRef<VUXPrt2DEllipse>(VUXMathPoint2D(x, y), radius1, radius2, start, end, tilt);
    }

    /// Both ends and the points between them at every step, up to iSegments segments.
    std::vector<Point2f> Points(double iStep, int iSegments) const {
        const double cosTilt = std::cos(tilt);
        const double sinTilt = std::sin(tilt);
        // The sine and cosine have the precision of the angle: single at the ends, double between them.
        const auto at = [&](auto iAngle) {
            const double u = double{radius1} * std::cos(iAngle);
            const double v = double{radius2} * std::sin(iAngle);
            return Point2f{static_cast<float>(x + u * cosTilt - v * sinTilt),
                           static_cast<float>(y + u * sinTilt + v * cosTilt)};
        };
        std::vector<Point2f> points{at(start)};
        // Room for both ends, the points between them and the one that DrvDrawArcEllipse adds to
        // close a filled outline.
        points.reserve(std::max(iSegments, 1) + 2);
        for (int k = 1; k < iSegments; ++k) points.push_back(at(start + k * iStep));
        points.push_back(at(end));
        return points;
    }

    /// How many steps it takes to reach the end. The sweep, a rounded difference, can be one off.
    int StepsToEnd(double iStep, int iSegments) const {
        while (start + iSegments * iStep < end) ++iSegments;
        while (start + (iSegments - 1) * iStep >= end) --iSegments;
        // The last step before the end now falls strictly short of it, so Points repeats no end
        // point. From 0 to 1 in steps of 0.25, a count of 3 or 5 is corrected to 4. The step must
        // be positive, or the first loop would not finish.
        return iSegments;
    }
};

}  // namespace

void VUXPrintGenerator::DrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) {
    if (iRadius < 0) return;
    GetDeviceCoordinates(iX, iY);
    const float radius = iRadius * GetScale();
    const float turn = PageAngle(GetRotation());
    // Turning a circle only shifts its angles, whereas DrawArcEllipse adds the page angle to the
    // tilt and leaves start and end alone.
    const Arc circle{iX, iY, radius, radius, iStart + turn, EndAfter(iStart, iEnd) + turn, 0};

    Pieces pieces;
    Clipping2D(circle.ToElement().Get(), pieces);
    for (const auto& piece : pieces) {
        const Arc arc = Arc::Of(*piece);
        if (!IsEmulatingClosedFigure()) {
            DrvDrawArcCircle(arc.x, arc.y, arc.radius1, arc.start, arc.end, iFill);
            continue;
        }
        DrawCurrentPolyline();
        // The qualified name selects this class's own version even if a driver overrides it, so
        // the arc is not handed over as a whole while a closed figure is being emulated.
        VUXPrintGenerator::DrvDrawArcCircle(arc.x, arc.y, arc.radius1, arc.start, arc.end, iFill);
    }
}

void VUXPrintGenerator::DrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd,
                                       float iTilt, int iFill) {
    // One radius may be zero: radii 5 and 0 give a flat ellipse, which is still drawn.
    if (iRadius1 <= 0 && iRadius2 <= 0) return;
    GetDeviceCoordinates(iX, iY);
    const float scale = GetScale();
    const Arc ellipse{
        iX, iY, iRadius1 * scale, iRadius2 * scale, iStart, EndAfter(iStart, iEnd), iTilt + PageAngle(GetRotation())};

    Pieces pieces;
    Clipping2D(ellipse.ToElement().Get(), pieces);
    for (const auto& piece : pieces) {
        const auto [x, y, radius1, radius2, start, end, tilt] = Arc::Of(*piece);
        if (!IsEmulatingClosedFigure()) {
            DrvDrawArcEllipse(x, y, radius1, radius2, start, end, tilt, iFill);
            continue;
        }
        DrawCurrentPolyline();
        VUXPrintGenerator::DrvDrawArcEllipse(x, y, radius1, radius2, start, end, tilt, iFill);
    }
}

void VUXPrintGenerator::DrvDrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) {
    if (iRadius > 0) DrvDrawArcEllipse(iX, iY, iRadius, iRadius, iStart, EndAfter(iStart, iEnd), 0, iFill);
}

void VUXPrintGenerator::DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd,
                                          float iTilt, int iFill) {
    if (iRadius1 <= 0 && iRadius2 <= 0) return;
    const Arc arc{iX, iY, iRadius1, iRadius2, iStart, EndAfter(iStart, iEnd), iTilt};
    const float sweep = arc.end - arc.start;
    double step = AngleStep(GetLanguage(), std::max(iRadius1, iRadius2));
    // The step can round down to zero when the deviation is minute beside the radius, and it
    // divides the sweep below.
    if (step <= 0) return;
    const std::optional<int> segments = SegmentCount(std::ceil(sweep / step));
    if (!segments) return;
    // At the limit the step is stretched so that the segments share the whole sweep evenly. With
    // the finer step, a count cut to the limit would end in one long chord.
    if (*segments == kMaxCurveSegments) step = double{sweep} / kMaxCurveSegments;

    if (*segments < 2) {
        WithContinuousDashes([&] { TraceCurve(arc.Points(step, 1)); });
    } else if (IsEmulatingClosedFigure()) {
        // A closed figure takes the points whether or not iFill is set.
        TraceCurve(arc.Points(step, *segments));
    } else if (iFill && *segments > 2) {
        // The outline closes straight from the end of the arc to its start, not through the
        // centre. Arcs of two segments or fewer are traced even when iFill is set.
        std::vector<Point2f> outline = arc.Points(step, *segments);
        outline.push_back(outline.front());
        const int count = PointCount(outline);
        DrvFillArea(1, &count, AsFloats(outline));
    } else {
        WithContinuousDashes([&] { TraceCurve(arc.Points(step, arc.StepsToEnd(step, *segments))); });
    }
}

int VUXPrintGenerator::ConvertPolylineToArcCircle(int iCount, const float* iPoints, float iTolerance) {
    const std::span<const Point2f> points = AsPoints(iPoints, iCount);
    const std::optional<FittedArc> arc = FitArc(points, iTolerance);
    if (!arc) return kNotConverted;

    // The fit may cover all but the first or last segment, and those are drawn as separate
    // straight lines so that nothing of the polyline is lost.
    if (arc->leavesFirstSegment) DrvDrawPolyline(2, AsFloats(points.first(2)), 1);
    if (arc->leavesLastSegment) DrvDrawPolyline(2, AsFloats(points.last(2)), 1);
    const VUXMathPoint2Df centre(arc->centre);
    DrvDrawArcCircle(centre.x, centre.y, static_cast<float>(arc->radius), static_cast<float>(arc->start),
                     static_cast<float>(arc->end), 0);
    return kConverted;
}

int VUXPrintGenerator::ConvertPolylineToConic(int iCount, const float* iPoints, float iTolerance) {
    const std::optional<FittedConic> conic = FitConic(AsPoints(iPoints, iCount), iTolerance);
    if (!conic) return kNotConverted;

    const VUXMathPoint2Df centre(conic->centre);
    const float radius1 = static_cast<float>(conic->radius1);
    if (conic->isCircle) {
        // Only whole conics are produced here, hence the sweep from 0 to a full turn. For a circle
        // the second radius and the tilt are ignored.
        DrvDrawArcCircle(centre.x, centre.y, radius1, 0, kFullTurn, 0);
    } else {
        DrvDrawArcEllipse(centre.x, centre.y, radius1, static_cast<float>(conic->radius2), 0, kFullTurn,
                          static_cast<float>(conic->tilt), 0);
    }
    return kConverted;
}
