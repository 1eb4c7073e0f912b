/*
 * Resolves the lengths of an element to user units, and splits the matrix from user units to the
 * page into a part baked into coordinates and a part left as a transform. Attribute lookups share
 * one resolver, which picks what a percentage is of. The frame and the box helpers carry points,
 * path segments and boxes through matrices.
 */
#include "host/canvas/svg/SvgContext.h"

#include <numbers>

namespace vuxhost::svg {
namespace {

constexpr double kRelativeEpsilon = 1e-9;

}  // namespace

double Context::Resolve(const Length& iLength, Axis iAxis) const {
    // For a viewport of 300 by 400 the diagonal is 500 / 1.414, so 10% of it is about 35.4.
    const double whole = iAxis == Axis::X   ? viewport.x
                         : iAxis == Axis::Y ? viewport.y
                                            : viewport.Norm() / std::numbers::sqrt2;
    return iLength.Resolve(whole, style.fontSize);
}

std::optional<double> Context::Find(Node iElement, const char* iAttribute, Axis iAxis) const {
    const std::optional<Length> length = ParseLength(Attribute(iElement, iAttribute));
    if (!length) return std::nullopt;
    return Resolve(*length, iAxis);
}

VUXMathPoint2D Context::PointOf(Node iElement, const char* iX, const char* iY) const {
    return {Find(iElement, iX, Axis::X).value_or(0), Find(iElement, iY, Axis::Y).value_or(0)};
}

Box Context::BoxOf(Node iElement, const VUXMathVector2D& iDefaultSize) const {
    const VUXMathPoint2D corner = PointOf(iElement, "x", "y");
    return {corner.x, corner.y, Find(iElement, "width", Axis::X).value_or(iDefaultSize.x),
            Find(iElement, "height", Axis::Y).value_or(iDefaultSize.y)};
}

Frame::Frame(const VUXMath3x3Matrix& iToPage) : _scale(std::sqrt(std::abs(iToPage.Determinant()))), _baked(iToPage) {
    const auto isScale = [&](double iCoefficient) { return std::abs(iCoefficient / _scale - 1) < kRelativeEpsilon; };
    // With 2 and -2 on its diagonal a matrix is baked whole, translation included.
    if (KeepsAxes(iToPage) && isScale(iToPage(0, 0)) && isScale(-iToPage(1, 1))) return;
    // With 2 and -8 the scale is 4 and the remainder gets 0.5 and 2, whose product of 1 keeps
    // areas. Any translation goes there as well.
    _baked = Scaling(_scale, -_scale);
    _remainder.AddMatrix(iToPage * Scaling(1 / _scale, -1 / _scale));
}

VUXPrtPathSeg Frame::Map(const VUXPrtPathSeg& iSegment) const {
    const VUXMathPoint2D control = Map(iSegment.GetControlPoint1()), target = Map(iSegment.GetTarget());
    const VUXPrtPathArc& arc = iSegment.GetArc();
    switch (iSegment.GetType()) {
        case VUXPrtPathSegType::MoveTo:
            return VUXPrtPathSeg::MoveTo(target);
        case VUXPrtPathSegType::LineTo:
            return VUXPrtPathSeg::LineTo(target);
        case VUXPrtPathSegType::CurveToQuad:
            return VUXPrtPathSeg::CurveToQuad(control, target);
        case VUXPrtPathSegType::CurveToCubic:
            return VUXPrtPathSeg::CurveToCubic(control, Map(iSegment.GetControlPoint2()), target);
        case VUXPrtPathSegType::Arc:
            // The baked part is a uniform scale with a flip, so an arc stays an arc, but its
            // angles change sign.
            return VUXPrtPathSeg::ArcTo({Map(arc.center), arc.radiusX * _scale, arc.radiusY * _scale, -arc.rotation,
                                         -arc.startAngle, -arc.sweepAngle});
        case VUXPrtPathSegType::Close:
            break;
    }
    return iSegment;
}

bool KeepsAxes(const VUXMath3x3Matrix& iMatrix) {
    return std::abs(iMatrix(0, 1)) <= kRelativeEpsilon * std::abs(iMatrix(1, 1)) &&
           std::abs(iMatrix(1, 0)) <= kRelativeEpsilon * std::abs(iMatrix(0, 0));
}

Box ToBox(const Bounds& iBounds) {
    return iBounds.IsEmpty() ? Box() : Box{iBounds.xMin, iBounds.yMin, iBounds.Width(), iBounds.Height()};
}

Bounds MapBox(const VUXMath3x3Matrix& iMatrix, const Box& iBox) {
    Bounds bounds;
    // A turn can make any corner the outermost. A unit square turned by 45 degrees gets a box
    // about 1.414 wide.
    for (const double x : {iBox.x, iBox.x + iBox.width})
        for (const double y : {iBox.y, iBox.y + iBox.height}) bounds.Add(iMatrix * VUXMathPoint2D(x, y));
    return bounds;
}

}  // namespace vuxhost::svg
