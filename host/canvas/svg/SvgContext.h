#pragma once

#include "host/canvas/model/PlaneGeometry.h"
#include "host/canvas/model/VUXPrtPathElt.h"
#include "host/canvas/svg/SvgDocument.h"

namespace vuxhost::svg {

enum class Axis { X, Y, Diagonal };

/// What an element is read in.
struct Context {
    Style style;
    VUXMath3x3Matrix toPage;   ///< From user units to the coordinates of the image.
    VUXMathVector2D viewport;  ///< What percentages are of.
    bool inClipPath = false;
    bool inPattern = false;

    double Resolve(const Length& iLength, Axis iAxis) const;
    std::optional<double> Find(Node iElement, const char* iAttribute, Axis iAxis) const;
    /// A missing attribute is 0.
    VUXMathPoint2D PointOf(Node iElement, const char* iX, const char* iY) const;
    /// From "x", "y", "width" and "height"; a missing side is that of `iDefaultSize`.
    Box BoxOf(Node iElement, const VUXMathVector2D& iDefaultSize = {}) const;
};

/// Splits the way from user units to the image in two. A flip and a uniform scale, with the translation when there is
/// nothing else, go into coordinates and lengths. What remains keeps areas and becomes the element's own transform.
/// Generators that leave widths unscaled under a transform so still get them right.
class Frame {
public:
    explicit Frame(const VUXMath3x3Matrix& iToPage);

    double Scale() const { return _scale; }
    VUXMathPoint2D Map(const VUXMathPoint2D& iPoint) const { return _baked * iPoint; }
    VUXPrtPathSeg Map(const VUXPrtPathSeg& iSegment) const;
    const VUXPrtTransformAttributes& Remainder() const { return _remainder; }

private:
    double _scale;
    VUXMath3x3Matrix _baked;
    VUXPrtTransformAttributes _remainder;
};

/// Whether a matrix neither turns nor shears.
bool KeepsAxes(const VUXMath3x3Matrix& iMatrix);

Box ToBox(const Bounds& iBounds);
Bounds MapBox(const VUXMath3x3Matrix& iMatrix, const Box& iBox);

}  // namespace vuxhost::svg
