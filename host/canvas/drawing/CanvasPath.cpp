#include "host/canvas/drawing/CanvasPath.h"

#include <algorithm>

#include "host/math/VUXMathConstants.h"

namespace vuxhost {
namespace {

/// Cairo counts in 24.8 fixed point; this leaves room for a stroke around the farthest point.
constexpr double kFarthestPixel = 1 << 21;

}  // namespace

PixelBox PixelBox::Intersection(const PixelBox& iOther) const {
    return {std::max(x0, iOther.x0), std::max(y0, iOther.y0), std::min(x1, iOther.x1), std::min(y1, iOther.y1)};
}

PixelBox PixelBox::Union(const PixelBox& iOther) const {
    if (IsEmpty()) return iOther;
    if (iOther.IsEmpty()) return *this;
    return {std::min(x0, iOther.x0), std::min(y0, iOther.y0), std::max(x1, iOther.x1), std::max(y1, iOther.y1)};
}

CanvasPath CanvasPath::Rectangle(double iX, double iY, double iWidth, double iHeight) {
    // From the upper left corner and clockwise, which is where a dash pattern is expected to start.
    CanvasPath path;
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
    CubicTo(iControl + (_current - iControl) / 3, iControl + (iEnd - iControl) / 3, iEnd);
}

void CanvasPath::ArcTo(const VUXMathPoint2D& iCenter, double iRadiusX, double iRadiusY, double iTilt, double iStart,
                       double iSweep) {
    if (std::isnan(iSweep)) return;
    const VUXMathVector2D u = iRadiusX * VUXMathVector2D(std::cos(iTilt), std::sin(iTilt));
    const VUXMathVector2D v = iRadiusY * VUXMathVector2D(-std::sin(iTilt), std::cos(iTilt));
    const auto point = [&](double iAngle) { return iCenter + u * std::cos(iAngle) + v * std::sin(iAngle); };
    const auto tangent = [&](double iAngle) { return v * std::cos(iAngle) - u * std::sin(iAngle); };

    // A cubic follows an eighth of a turn to within 5 parts in a million of the radius.
    const double sweep = std::clamp(iSweep, -VUX2PI, VUX2PI);
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (VUXPI / 4))));
    const double step = sweep / pieces;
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
    _current = _start;
}

CanvasPath CanvasPath::InPixels(const VUXMath3x3Matrix& iTransform) const {
    CanvasPath path = *this;
    for (VUXMathPoint2D& point : path._points) {
        point = iTransform * point;
        if (std::isnan(point.x) || std::isnan(point.y)) return {};
        point.x = std::clamp(point.x, -kFarthestPixel, kFarthestPixel);
        point.y = std::clamp(point.y, -kFarthestPixel, kFarthestPixel);
    }
    return path;
}

PixelBox CanvasPath::Bounds() const {
    PixelBox bounds;
    for (const VUXMathPoint2D& point : _points) {
        const int x = static_cast<int>(std::floor(point.x));
        const int y = static_cast<int>(std::floor(point.y));
        bounds = bounds.Union({x, y, x + 1, y + 1});
    }
    return bounds;
}

double CanvasPath::Length() const {
    double length = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) length += _points[i - 1].DistanceTo(_points[i]);
    return length;
}

}  // namespace vuxhost
