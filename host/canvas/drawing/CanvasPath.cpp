/*
 * Builds outlines as a list of verbs beside a flat list of points, and maps them into pixels for
 * the rasteriser. Readers walk both lists together, each verb taking its own number of points.
 * InPixels transforms the points and, if one lies out of reach, has PathInReach rebuild the
 * outline: lines are led along the border, and curves are halved until each piece is within reach
 * or cannot show. Quadratics and arcs are stored as cubics, so only lines and cubics need this
 * treatment.
 */
#include "host/canvas/drawing/CanvasPath.h"

#include <algorithm>
#include <array>

#include "host/math/VUXMathConstants.h"

namespace vuxhost {
namespace {

using Point = VUXMathPoint2D;
using Cubic = std::array<Point, 4>;

/// Cairo's scan converter overflows on an edge of more than about 2^17 pixels, so paths are held within a square
/// of half that side around the largest canvas.
constexpr double kReachMin = -16384;
// The square measures 65536 pixels a side. Less the unseen border, what lies between -8192 and
// 40960 is taken as possibly visible.
constexpr double kReachMax = 49152;
/// Nothing that is drawn within this many pixels of that square's border can show.
constexpr double kUnseenBorder = 8192;
/// Further out a double no longer tells pixels apart.
constexpr double kFarthestPixel = 1e15;

Point Clamped(const Point& iPoint, double iMin, double iMax) {
    return {std::clamp(iPoint.x, iMin, iMax), std::clamp(iPoint.y, iMin, iMax)};
}

Point HeldInReach(const Point& iPoint) { return Clamped(iPoint, kReachMin, kReachMax); }

bool IsInReach(const Point& iPoint) { return HeldInReach(iPoint) == iPoint; }

// A Bézier curve stays within the hull of its control points, so four points beyond the same side
// prove it unseen. Points beyond different sides prove nothing, as the curve may cross the middle.
bool IsUnseen(const Cubic& iCurve) {
    const auto isAside = [&](auto iCoordinate) {
        const auto [least, greatest] = std::ranges::minmax(iCurve, {}, iCoordinate);
        return greatest.*iCoordinate < kReachMin + kUnseenBorder || least.*iCoordinate > kReachMax - kUnseenBorder;
    };
    return isAside(&Point::x) || isAside(&Point::y);
}

Point Between(const Point& iFrom, const Point& iTo, double iShare = 0.5) { return iFrom + (iTo - iFrom) * iShare; }

/// What lies out of reach runs along the border instead, which leaves the winding inside as it was.
void AddLineInReach(const Point& iFrom, const Point& iTo, CanvasPath& ioPath) {
    std::vector<double> crossings;
    for (const auto coordinate : {&Point::x, &Point::y}) {
        for (const double border : {kReachMin, kReachMax}) {
            const double from = iFrom.*coordinate - border;
            const double to = iTo.*coordinate - border;
            // Opposite signs mean a true crossing and rule out a zero divisor. An end that lies on
            // the border needs no extra point.
            if (from * to < 0) crossings.push_back(from / (from - to));
        }
    }
    // Crossings were found by axis and border, not in order along the line. From (0, 0) to
    // (100000, 50000) they are 0.49152 and 0.98304, giving (49152, 24576), then the corner (49152,
    // 49152), where the held end falls too.
    std::ranges::sort(crossings);
    for (const double share : crossings) ioPath.LineTo(HeldInReach(Between(iFrom, iTo, share)));
    ioPath.LineTo(HeldInReach(iTo));
}

void AddCurveInReach(const Cubic& iCurve, CanvasPath& ioPath) {
    const auto& [start, control1, control2, end] = iCurve;
    // With all control points in reach, the whole curve is, and it can stay a curve.
    if (std::ranges::all_of(iCurve, IsInReach)) return ioPath.CubicTo(control1, control2, end);
    if (IsUnseen(iCurve)) return AddLineInReach(start, end, ioPath);

    // De Casteljau's construction: repeated midpoints give the control points of both halves,
    // which together trace the same curve.
    const Point first = Between(start, control1);
    const Point inner = Between(control1, control2);
    const Point last = Between(control2, end);
    const Point before = Between(first, inner);
    const Point after = Between(inner, last);
    const Point middle = Between(before, after);
    // The recursion ends because the unseen zone overlaps the reach by 8192 pixels: a piece
    // smaller than that with a point out of reach lies wholly in the unseen zone.
    AddCurveInReach({start, first, before, middle}, ioPath);
    AddCurveInReach({middle, after, last, end}, ioPath);
}

CanvasPath PathInReach(const CanvasPath& iPath, CanvasPath::Use iUse) {
    CanvasPath held;
    const Point* next = iPath.Points().data();
    // Needs at least one point. InPixels returns an empty path before it gets here.
    Point start = *next;
    Point current = start;
    // The line that closes an area implicitly has to be led along the border like any other.
    const auto endSubPath = [&] {
        // A stroke gets no such line, since it would be drawn as an extra edge.
        if (iUse == CanvasPath::Use::Area && current != start) AddLineInReach(current, start, held);
    };
    for (const CanvasPath::Verb verb : iPath.Verbs()) {
        switch (verb) {
            case CanvasPath::Verb::Move:
                endSubPath();
                start = current = *next++;
                held.MoveTo(HeldInReach(start));
                break;
            case CanvasPath::Verb::Line:
                AddLineInReach(current, *next, held);
                current = *next++;
                break;
            case CanvasPath::Verb::Cubic:
                AddCurveInReach({current, next[0], next[1], next[2]}, held);
                current = next[2];
                next += 3;
                break;
            case CanvasPath::Verb::Close:
                AddLineInReach(current, start, held);
                held.Close();
                current = start;
                break;
        }
    }
    endSubPath();
    return held;
}

}  // namespace

PixelBox PixelBox::Intersection(const PixelBox& iOther) const {
    // Boxes that do not meet give a negative width or height, which IsEmpty recognises.
    return {std::max(x0, iOther.x0), std::max(y0, iOther.y0), std::min(x1, iOther.x1), std::min(y1, iOther.y1)};
}

PixelBox PixelBox::Union(const PixelBox& iOther) const {
    // An empty box has coordinates too, often all 0, and would otherwise stretch the result to
    // them. Bounds relies on this for its first point.
    if (IsEmpty()) return iOther;
    if (iOther.IsEmpty()) return *this;
    return {std::min(x0, iOther.x0), std::min(y0, iOther.y0), std::max(x1, iOther.x1), std::max(y1, iOther.y1)};
}

CanvasPath CanvasPath::Rectangle(double iX, double iY, double iWidth, double iHeight) {
    // From the upper left corner and clockwise, which is where a dash pattern is expected to start.
    CanvasPath path;
    // Here y points up, so the upper edge lies at iY + iHeight. Close adds the left side.
    path.MoveTo({iX, iY + iHeight});
    path.LineTo({iX + iWidth, iY + iHeight});
    path.LineTo({iX + iWidth, iY});
    path.LineTo({iX, iY});
    path.Close();
    return path;
}

void CanvasPath::MoveTo(const VUXMathPoint2D& iPoint) {
    _verbs.push_back(Verb::Move);
    _points.push_back(_start = _current = iPoint);
}

void CanvasPath::LineTo(const VUXMathPoint2D& iPoint) {
    if (_verbs.empty()) return MoveTo(iPoint);
    _verbs.push_back(Verb::Line);
    _points.push_back(_current = iPoint);
}

void CanvasPath::CubicTo(const VUXMathPoint2D& iControl1, const VUXMathPoint2D& iControl2, const VUXMathPoint2D& iEnd) {
    if (_verbs.empty()) MoveTo(iControl1);
    _verbs.push_back(Verb::Cubic);
    _points.insert(_points.end(), {iControl1, iControl2, iEnd});
    _current = iEnd;
}

void CanvasPath::QuadraticTo(const VUXMathPoint2D& iControl, const VUXMathPoint2D& iEnd) {
    if (_verbs.empty()) MoveTo(iControl);
    // Raises the degree without changing the shape: from 0 with control 3 and end 6, the cubic's
    // controls are 2 and 4.
    CubicTo(iControl + (_current - iControl) / 3, iControl + (iEnd - iControl) / 3, iEnd);
}

void CanvasPath::ArcTo(const VUXMathPoint2D& iCenter, double iRadiusX, double iRadiusY, double iTilt, double iStart,
                       double iSweep) {
    // A NaN would survive the clamp below, and converting it to int is undefined.
    if (std::isnan(iSweep)) return;
    const VUXMathVector2D u = iRadiusX * VUXMathVector2D(std::cos(iTilt), std::sin(iTilt));
    const VUXMathVector2D v = iRadiusY * VUXMathVector2D(-std::sin(iTilt), std::cos(iTilt));
    const auto point = [&](double iAngle) { return iCenter + u * std::cos(iAngle) + v * std::sin(iAngle); };
    // The derivative of point by the angle, which gives the cubics their direction at both ends.
    const auto tangent = [&](double iAngle) { return v * std::cos(iAngle) - u * std::sin(iAngle); };

    // A cubic follows an eighth of a turn to within 5 parts in a million of the radius.
    const double sweep = std::clamp(iSweep, -VUX2PI, VUX2PI);
    // A quarter turn takes two pieces, a full one eight. A zero sweep still takes one, which keeps
    // the division below valid.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (VUXPI / 4))));
    const double step = sweep / pieces;
    // The standard handle length for a circular arc, about 0.265 of the radius for an eighth of a
    // turn. It takes the sign of the step, so clockwise arcs work as well.
    const double handle = 4.0 / 3 * std::tan(step / 4);

    // A line of next to no length would still get a join, in a direction of its own.
    constexpr double kSamePoint = 1e-2;
    if (_verbs.empty() || _current.DistanceTo(point(iStart)) > kSamePoint) LineTo(point(iStart));
    for (int i = 0; i < pieces; ++i) {
        const double from = iStart + i * step;
        const double to = from + step;
        CubicTo(point(from) + handle * tangent(from), point(to) - handle * tangent(to), point(to));
    }
}

void CanvasPath::Close() {
    if (_verbs.empty()) return;
    _verbs.push_back(Verb::Close);
    // Drawing on after a close continues from the start of the sub-path, as it does in Cairo.
    _current = _start;
}

CanvasPath CanvasPath::InPixels(const VUXMath3x3Matrix& iTransform, Use iUse) const {
    CanvasPath path = *this;
    for (VUXMathPoint2D& point : path._points) {
        point = iTransform * point;
        // One NaN discards the whole path, for no clamp could place the point.
        if (std::isnan(point.x) || std::isnan(point.y)) return {};
        // Also makes infinite coordinates finite, so that the differences taken later do not
        // become NaN.
        point = Clamped(point, -kFarthestPixel, kFarthestPixel);
    }
    if (std::ranges::all_of(path._points, IsInReach)) return path;
    return PathInReach(path, iUse);
}

PixelBox CanvasPath::Bounds() const {
    PixelBox bounds;
    for (const VUXMathPoint2D& point : _points) {
        const int x = static_cast<int>(std::floor(point.x));
        const int y = static_cast<int>(std::floor(point.y));
        // Each point claims the whole pixel it falls in: (2.5, 3) gives 2 to 3 by 3 to 4. A
        // stroke's width is not included.
        bounds = bounds.Union({x, y, x + 1, y + 1});
    }
    return bounds;
}

double CanvasPath::Length() const {
    double length = 0;
    // An estimate: control polygons are at least as long as their curves, gaps between sub-paths
    // count, and closing lines do not.
    for (std::size_t i = 1; i < _points.size(); ++i) length += _points[i - 1].DistanceTo(_points[i]);
    return length;
}

}  // namespace vuxhost
