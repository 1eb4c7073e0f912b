/*
 * Turns shapes into polylines. FlattenShape rebuilds rectangles, circles and ellipses as paths of
 * arcs and sends them through FlattenPath, while lines and point lists become contours directly.
 * FlattenPath derives one tolerance from the whole path, then feeds the segments in order to a
 * Flattener, which grows a current contour and stores it when the next one starts. Finish has to
 * come last, since it stores the contour that is still pending.
 */
#include "host/canvas/model/PathFlattening.h"

#include "host/canvas/model/PlaneGeometry.h"
#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/math/VUXMathConstants.h"

namespace vuxhost {
namespace {

/// A path as large as an A4 sheet stays within 0.06 mm.
constexpr double kRelativeTolerance = 2e-4;
constexpr int kMaxPiecesPerCurve = 512;

// Sizes the path roughly, from targets, control points and arc middles, because the result only
// scales the tolerance. The longer side counts: 300 by 200 gives 0.06. If all points coincide, the
// tolerance is 0.
double Tolerance(const VUXPrtPathElt& iPath) {
    Bounds bounds;
    for (const auto& segment : iPath.GetPathSegments()) {
        switch (segment->GetType()) {
            case VUXPrtPathSegType::CurveToCubic:
                bounds.Add(segment->GetControlPoint2());
                [[fallthrough]];
            case VUXPrtPathSegType::CurveToQuad:
                bounds.Add(segment->GetControlPoint1());
                break;
            case VUXPrtPathSegType::Arc: {
                const VUXPrtPathArc& arc = segment->GetArc();
                bounds.Add(PointOnEllipse(arc, arc.startAngle + arc.sweepAngle / 2));
                break;
            }
            case VUXPrtPathSegType::Close:
                // Closing adds no new point, so its target must not enter the box.
                continue;
            default:
                break;
        }
        bounds.Add(segment->GetTarget());
    }
    return kRelativeTolerance * std::max(bounds.Width(), bounds.Height());
}

class Flattener {
public:
    explicit Flattener(double iTolerance) : _tolerance(iTolerance) {}

    void Add(const VUXPrtPathSeg& iSegment) {
        const VUXMathPoint2D& control = iSegment.GetControlPoint1();
        const VUXMathPoint2D& target = iSegment.GetTarget();
        switch (iSegment.GetType()) {
            case VUXPrtPathSegType::Close:
                Close();
                break;
            case VUXPrtPathSegType::MoveTo:
                StartAt(target);
                break;
            case VUXPrtPathSegType::LineTo:
                _current.points.push_back(target);
                break;
            case VUXPrtPathSegType::CurveToCubic:
                AddCubic(control, iSegment.GetControlPoint2(), target);
                break;
            case VUXPrtPathSegType::CurveToQuad:
                AddQuadratic(control, target);
                break;
            case VUXPrtPathSegType::Arc:
                AddArc(iSegment.GetArc());
                break;
        }
    }

    std::vector<Contour> Finish() {
        // The point passed here is a dummy; the call is made only to store the pending contour.
        StartAt({});
        return std::move(_contours);
    }

private:
    // Stores the current contour only if it has two points or more, so a move followed by another
    // move leaves nothing behind. The point comes by value because Close passes the front of the
    // very list that is moved away here.
    void StartAt(VUXMathPoint2D iPoint) {
        if (_current.points.size() > 1) _contours.push_back(std::move(_current));
        _current = {{iPoint}, false};
    }

    void Close() {
        if (_current.points.empty()) return;
        // Drops a last point that repeats the first: (0,0), (4,0), (4,3), (0,0) keeps three
        // points. Two equal points stay, as a contour needs two.
        if (_current.points.size() > 2 && _current.points.back() == _current.points.front()) _current.points.pop_back();
        _current.closed = true;
        // Segments that follow a close without a move continue from the closed contour's first
        // point.
        StartAt(_current.points.front());
    }

    /// A chord over a parameter step h strays by at most `iSecondDerivative` h² / 8.
    int PieceCount(double iSecondDerivative) const {
        // Solves the chord bound for the step 1 / count. A second derivative of 100 with tolerance
        // 0.01 gives the root of 1250, about 35.4, hence 36 pieces.
        const double count = std::ceil(std::sqrt(iSecondDerivative / (8 * _tolerance)));
        // When both the derivative and the tolerance are 0, the quotient is not a number; the
        // comparison is then false and one piece results. The cap is applied before the cast, so a
        // huge or infinite count never reaches int.
        return count > 1 ? static_cast<int>(std::min<double>(count, kMaxPiecesPerCurve)) : 1;
    }

    void AddQuadratic(const VUXMathPoint2D& iControl, const VUXMathPoint2D& iTarget) {
        const VUXMathPoint2D start = _current.points.empty() ? iControl : _current.points.back();
        // Raises the degree without changing the curve. From (0,0) over control (3,3) to (6,0),
        // the cubic's control points are (2,2) and (4,2).
        AddCubic(start + (iControl - start) * (2.0 / 3), iTarget + (iControl - iTarget) * (2.0 / 3), iTarget);
    }

    void AddCubic(const VUXMathPoint2D& iControl1, const VUXMathPoint2D& iControl2, const VUXMathPoint2D& iTarget) {
        // A curve with no point before it starts at its first control point.
        if (_current.points.empty()) _current.points.push_back(iControl1);
        // This has to be a copy, since the points pushed below may reallocate the list.
        const VUXMathPoint2D start = _current.points.back();
        const VUXMathVector2D first = iControl1 - start, second = iControl2 - iControl1, third = iTarget - iControl2;
        // The second derivative of a cubic changes linearly along it, so its largest length is at
        // one of the ends, where it is six times the difference of neighbouring legs.
        const int count = PieceCount(6 * std::max((second - first).Norm(), (third - second).Norm()));
        for (int i = 1; i < count; ++i) {
            const double t = static_cast<double>(i) / count, u = 1 - t;
            // The Bernstein form, regrouped by the three legs. Halfway, their weights are 0.875,
            // 0.5 and 0.125.
            _current.points.push_back(start + first * (1 - u * u * u) + second * (t * t * (3 - 2 * t)) +
                                      third * (t * t * t));
        }
        // The loop stops one short so that the curve ends exactly on its target, without rounding.
        _current.points.push_back(iTarget);
    }

    void AddArc(const VUXPrtPathArc& iArc) {
        const VUXMathPoint2D start = PointOnEllipse(iArc, iArc.startAngle);
        // An arc that starts away from the last point is joined to it by a straight line. Within
        // the tolerance the last point serves as the start, which avoids a tiny extra edge.
        if (_current.points.empty() || _current.points.back().DistanceTo(start) > _tolerance)
            _current.points.push_back(start);
        // The larger radius times the squared sweep bounds the second derivative over the whole
        // arc. A full circle of radius 100 with tolerance 0.04 gets 112 pieces.
        const int count = PieceCount(std::max(iArc.radiusX, iArc.radiusY) * iArc.sweepAngle * iArc.sweepAngle);
        for (int i = 1; i <= count; ++i)
            _current.points.push_back(PointOnEllipse(iArc, iArc.startAngle + iArc.sweepAngle * i / count));
    }

    double _tolerance;
    Contour _current;
    std::vector<Contour> _contours;
};

std::vector<Contour> EllipseOutline(const VUXMathPoint2D& iCenter, double iRadiusX, double iRadiusY) {
    return FlattenPath(
        VUXPrtPathElt({VUXPrtPathSeg::ArcTo({iCenter, iRadiusX, iRadiusY, 0, 0, VUX2PI}), VUXPrtPathSeg::Close()}));
}

std::vector<Contour> RectangleOutline(const VUXPrtRectangleElt& iRectangle) {
    VUXMathPoint2D upperLeft, lowerRight;
    double x = 0, y = 0;
    iRectangle.GetPoints(upperLeft, lowerRight);
    iRectangle.GetRadius(x, y);
    // These are the centres of the corner arcs, with y pointing up. For corners (0,10) and (20,0)
    // and radii of 2, they span 2 to 18 across and 2 to 8 upwards.
    const double left = upperLeft.x + x, right = lowerRight.x - x, top = upperLeft.y - y, bottom = lowerRight.y + y;
    const auto corner = [&](double iX, double iY, int iQuarter) {
        return VUXPrtPathSeg::ArcTo({{iX, iY}, x, y, 0, iQuarter * VUXPIBY2, VUXPIBY2});
    };
    // The corners run counterclockwise from the upper right, and AddArc supplies the straight
    // sides between them. With zero radii each arc shrinks to its corner point.
    return FlattenPath(VUXPrtPathElt({corner(right, top, 0), corner(left, top, 1), corner(left, bottom, 2),
                                      corner(right, bottom, 3), VUXPrtPathSeg::Close()}));
}

}  // namespace

// The angle is a parameter, not a direction: with radii 4 and 2, 45 degrees gives about (2.83,
// 1.41) from the centre. The ellipse's rotation is applied before the centre is added.
VUXMathPoint2D PointOnEllipse(const VUXPrtPathArc& iArc, double iAngle) {
    const VUXMathVector2D radius(iArc.radiusX * std::cos(iAngle), iArc.radiusY * std::sin(iAngle));
    return iArc.center + LinearPart(Rotation(iArc.rotation)) * radius;
}

std::vector<Contour> FlattenPath(const VUXPrtPathElt& iPath) {
    const auto& segments = iPath.GetPathSegments();
    const auto isUsable = [](const auto& iSegment) {
        return iSegment && iSegment->GetPathCoordMode() == m::AbsoluteCoords;
    };
    // This test must precede Tolerance and the Flattener, which dereference every segment. One
    // unusable segment rejects the whole path; a path without segments passes and yields no
    // contours.
    if (!std::ranges::all_of(segments, isUsable)) return {};
    Flattener flattener(Tolerance(iPath));
    for (const auto& segment : segments) flattener.Add(*segment);
    return flattener.Finish();
}

std::vector<Contour> FlattenShape(const VUXPrtShapeElt* iShape) {
    if (const auto* path = VUXDynamicCast<const VUXPrtPathElt>(iShape)) return FlattenPath(*path);
    if (const auto* rectangle = VUXDynamicCast<const VUXPrtRectangleElt>(iShape)) return RectangleOutline(*rectangle);
    if (const auto* circle = VUXDynamicCast<const VUXPrtCircleElt>(iShape))
        return EllipseOutline(circle->GetCenter(), circle->GetRadius(), circle->GetRadius());
    if (const auto* ellipse = VUXDynamicCast<const VUXPrtEllipseElt>(iShape))
        return EllipseOutline(ellipse->GetCenter(), ellipse->GetHorzRadius(), ellipse->GetVertRadius());
    if (const auto* line = VUXDynamicCast<const VUXPrtLineElt>(iShape))
        return {Contour{{line->GetStartPoint(), line->GetEndPoint()}}};
    // Polylines and polygons share this branch, and only the polygon class makes the contour
    // closed.
    if (const auto* polyline = VUXDynamicCast<const VUXPrtPointBasedElt>(iShape))
        return {Contour{polyline->GetPointArray(), iShape->IsAKindOf(VUXPrtPolygonElt::ClassName()) != 0}};
    return {};
}

}  // namespace vuxhost
