/*
 * Recognises polylines that trace a circular arc, a full circle or an ellipse. Both fits widen the
 * points to double, derive a candidate from a few chosen points and then test it, giving nothing
 * as soon as a test fails. FitArc takes its centre from chords near the two ends and compares
 * radii at a few points, while FitConic wants a closed polyline and checks every point against the
 * result. The tolerance serves for lengths, angles and ratios alike.
 */
#include "framework/geometry/ConicFitting.h"

#include <algorithm>
#include <vector>

#include "framework/geometry/Widening.h"
#include "host/math/VUXMathConstants.h"

namespace vuxprt {
namespace {

using Point = VUXMathPoint2D;
using Vector = VUXMathVector2D;

/// How many chords in a row have to be equal at each end of an arc.
constexpr std::size_t kEqualChords = 5;
// Five chords take six points, and the check at the start skips the first point, which makes
// seven.
constexpr std::size_t kFewestArcPoints = kEqualChords + 2;
constexpr std::size_t kFewestConicPoints = 10;

Point Midpoint(const Point& iA, const Point& iB) { return {(iA.x + iB.x) / 2, (iA.y + iB.y) / 2}; }
Vector Perpendicular(const Vector& iVector) { return {-iVector.y, iVector.x}; }
Vector Direction(double iAngle) { return {std::cos(iAngle), std::sin(iAngle)}; }
double AngleOf(const Vector& iVector) { return std::atan2(iVector.y, iVector.x); }

bool HasEqualChords(std::span<const Point> iPoints, double iTolerance) {
    for (std::size_t i = 2; i < iPoints.size(); ++i) {
        const double change = iPoints[i].DistanceTo(iPoints[i - 1]) - iPoints[i - 1].DistanceTo(iPoints[i - 2]);
        // The comparison is negated so that a NaN length is refused as well. Each chord is
        // compared with its neighbour alone, so small changes may add up along the run.
        if (!(std::abs(change) <= iTolerance)) return false;
    }
    return true;
}

/// Where the perpendicular bisectors of two chords meet.
std::optional<Point> CentreOfChords(std::span<const Point> iFirst, std::span<const Point> iSecond, double iTolerance) {
    const Vector first = Perpendicular(iFirst[1] - iFirst[0]);
    const Vector second = Perpendicular(iSecond[1] - iSecond[0]);
    const bool areBothUpright = std::abs(first.x) <= iTolerance && std::abs(second.x) <= iTolerance;
    // Parallel bisectors, as on a straight line, do not meet, and the division below would be by
    // zero.
    if (areBothUpright || first.Cross(second) == 0) return std::nullopt;
    const Point origin = Midpoint(iFirst[0], iFirst[1]);
    // The chords (0,0)-(2,0) and (2,0)-(2,2) have the bisectors x = 1 and y = 1; the factor is 2 /
    // 4, which leads from (1,0) to the centre (1,1).
    return origin + first * ((Midpoint(iSecond[0], iSecond[1]) - origin).Cross(second) / first.Cross(second));
}

/// Of the two arcs between two points, gives ioArc the one whose middle is near iMiddle; false when neither is.
bool ChooseAngles(const Point& iFrom, const Point& iMiddle, const Point& iTo, FittedArc& ioArc) {
    const double from = AngleOf(iFrom - ioArc.centre);
    double to = AngleOf(iTo - ioArc.centre);
    // Keeps the end from falling below the start, so both candidates run counterclockwise,
    // whichever way the polyline goes.
    if (from > to) to += VUX2PI;
    for (const auto& [start, end] : {std::pair(from, to), std::pair(to, from + VUX2PI)}) {
        const Point halfway = ioArc.centre + Direction((start + end) / 2) * ioArc.radius;
        // A distance below the radius means less than 60 degrees apart. For ends at 0 and 90
        // degrees and a middle at 225, the short arc's halfway point at 45 fails, and the arc from
        // 90 to 360 fits.
        if (halfway.DistanceTo(iMiddle) >= ioArc.radius) continue;
        ioArc.start = start;
        ioArc.end = end;
        return true;
    }
    return false;
}

/// A point of the polyline, or the middle of the segment that follows it.
Point PointOrMidpoint(const std::vector<Point>& iPoints, std::size_t iIndex, bool iTakesPoint) {
    return iTakesPoint ? iPoints[iIndex] : Midpoint(iPoints[iIndex], iPoints[iIndex + 1]);
}

bool Follows(const std::vector<Point>& iPoints, const FittedConic& iConic, double iTolerance) {
    const Vector axis = Direction(iConic.tilt);
    return std::ranges::all_of(iPoints, [&](const Point& iPoint) {
        const Vector offset = iPoint - iConic.centre;
        // Seen along the conic's axes and divided by the radii, a point on the curve lies on the
        // unit circle. A radius of zero gives infinity or NaN, which fails the comparison.
        const Vector scaled(axis.Dot(offset) / iConic.radius1, axis.Cross(offset) / iConic.radius2);
        return std::abs(scaled.SquareNorm() - 1) <= iTolerance;
    });
}

}  // namespace

std::optional<FittedArc> FitArc(std::span<const Point2f> iPolyline, double iTolerance) {
    if (iPolyline.size() < kFewestArcPoints) return std::nullopt;
    const std::vector<Point> widened = Widened(iPolyline);
    const std::span<const Point> points(widened);
    if (!HasEqualChords(points.subspan(1, kEqualChords + 1), iTolerance)) return std::nullopt;
    if (!HasEqualChords(points.last(kEqualChords + 1), iTolerance)) return std::nullopt;
    const std::optional<Point> centre = CentreOfChords(points.subspan(1, 2), points.last(2), iTolerance);
    if (!centre) return std::nullopt;

    const std::size_t last = points.size() - 1;
    const std::size_t middle = points.size() / 2 - 1;
    const auto radiusAt = [&](std::size_t iIndex) { return centre->DistanceTo(points[iIndex]); };
    const auto agree = [&](std::size_t iA, std::size_t iB) {
        return std::abs(radiusAt(iA) - radiusAt(iB)) < iTolerance;
    };
    // The second and the last but one point have to lie on the circle; the outermost points may
    // stray, and the flags below record that.
    if (!agree(1, middle) || !agree(last - 1, middle)) return std::nullopt;

    FittedArc arc{.centre = *centre,
                  .radius = (radiusAt(last - 1) + radiusAt(1)) / 2,
                  .leavesFirstSegment = !agree(1, 0),
                  .leavesLastSegment = !agree(last - 1, last)};
    // An end segment that leaves the circle is not part of the arc, which then starts or ends one
    // point further in.
    const Point& from = points[arc.leavesFirstSegment ? 1 : 0];
    const Point& to = points[arc.leavesLastSegment ? last - 1 : last];
    if (!ChooseAngles(from, points[middle], to, arc) || std::abs(arc.end - arc.start) < iTolerance) return std::nullopt;
    return arc;
}

std::optional<FittedConic> FitConic(std::span<const Point2f> iPolyline, double iTolerance) {
    if (iPolyline.size() < kFewestConicPoints) return std::nullopt;
    const std::vector<Point> points = Widened(iPolyline);
    const Vector gap = points.back() - points.front();
    if (std::abs(gap.x) > iTolerance || std::abs(gap.y) > iTolerance) return std::nullopt;

    const std::size_t half = (points.size() - 1) / 2;
    const Point& start = points.front();
    // With 11 points there are 10 segments and point 5 lies opposite the start; with 10 points it
    // is the middle of the segment from point 4 to point 5.
    const Point opposite = PointOrMidpoint(points, half, points.size() % 2 == 1);
    const Point quarter = PointOrMidpoint(points, half / 2, points.size() % 4 == 0);
    const Point threeQuarters = PointOrMidpoint(points, half + half / 2, points.size() % 4 == 0);
    const Vector firstDiameter = opposite - start;
    const Vector secondDiameter = threeQuarters - quarter;
    // A quarter of the squared diameter is the squared radius.
    const double firstSquare = firstDiameter.SquareNorm() / 4;
    const double secondSquare = secondDiameter.SquareNorm() / 4;

    // The first axis runs through the start point, whose direction gives the tilt, so radius1 may
    // be the smaller of the two.
    FittedConic conic{.centre = Midpoint(Midpoint(start, opposite), Midpoint(quarter, threeQuarters)),
                      .radius1 = std::sqrt(firstSquare),
                      .radius2 = std::sqrt(secondSquare),
                      .tilt = AngleOf(firstDiameter),
                      .isCircle = std::abs(secondSquare - firstSquare) < firstSquare * iTolerance};
    if (conic.isCircle) {
        const bool isSquare = std::abs(firstDiameter.Dot(secondDiameter)) < std::abs(firstDiameter.x) * iTolerance;
        if (!isSquare) return std::nullopt;
        conic.radius1 = conic.radius2 = (conic.radius1 + conic.radius2) / 2;
    }
    // Comes after the averaging, so that a circle is checked with the radius it is returned with.
    if (!Follows(points, conic, iTolerance)) return std::nullopt;
    return conic;
}

}  // namespace vuxprt
