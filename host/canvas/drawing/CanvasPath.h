#pragma once

#include <span>
#include <vector>

#include "host/math/VUXMathMatrices.h"

namespace vuxhost {

/// Whole pixels from (x0, y0) up to, but without, (x1, y1).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox Intersection(const PixelBox& iOther) const;
    PixelBox Union(const PixelBox& iOther) const;
    PixelBox Grown(int iMargin) const { return {x0 - iMargin, y0 - iMargin, x1 + iMargin, y1 + iMargin}; }
    bool operator==(const PixelBox&) const = default;
};

/// An outline of lines and cubic curves.
class CanvasPath {
public:
    enum class Verb : char { Move, Line, Cubic, Close };
    enum class Use { Area, Stroke };

    static CanvasPath Rectangle(double iX, double iY, double iWidth, double iHeight);

    void MoveTo(const VUXMathPoint2D& iPoint);
    /// Without a current point, this and the curves start a sub-path.
    void LineTo(const VUXMathPoint2D& iPoint);
    void CubicTo(const VUXMathPoint2D& iControl1, const VUXMathPoint2D& iControl2, const VUXMathPoint2D& iEnd);
    void QuadraticTo(const VUXMathPoint2D& iControl, const VUXMathPoint2D& iEnd);
    /// A line to the start of the arc, then at most one turn. Angles are radians, counter-clockwise.
    void ArcTo(const VUXMathPoint2D& iCenter, double iRadiusX, double iRadiusY, double iTilt, double iStart,
               double iSweep);
    void Close();

    /// The mapped path, with what lies far outside any canvas brought within the rasteriser's range. Empty when a
    /// point is NaN.
    CanvasPath InPixels(const VUXMath3x3Matrix& iTransform, Use iUse = Use::Area) const;
    /// These two are for a path in pixels, and go by the control points.
    PixelBox Bounds() const;
    double Length() const;

    std::span<const Verb> Verbs() const { return _verbs; }
    /// One for a move or a line, three for a curve.
    std::span<const VUXMathPoint2D> Points() const { return _points; }

private:
    std::vector<Verb> _verbs;
    std::vector<VUXMathPoint2D> _points;
    VUXMathPoint2D _start;
    VUXMathPoint2D _current;
};

}  // namespace vuxhost
