/*
 * Builds, applies and inverts plane placements; SetComponents stores the matrix and refreshes the
 * determinant and scale along with it.
 */
#include "scene/viewpoint/VUX3x3MatrixDouble.h"

#include <cmath>

#include "host/math/VUXMathConstants.h"

VUXImplementClass(VUX3x3MatrixDouble, VUXBaseUnknown);

void VUX3x3MatrixDouble::SetComponents(const VUXMathVector2D& iU, const VUXMathVector2D& iV,
                                       const VUXMathPoint2D& iOrigin) {
    // Nothing ever changes the third axis, so the determinant and the inverse are those of the plane part.
    _m = {iU.x, iU.y, 0, 0, iV.x, iV.y, 0, 0, 0, 0, 1, 0, iOrigin.x, iOrigin.y, 0, 1};
    _determinant = iU.Cross(iV);
    ComputeScale();
}

VUXMathPoint2D VUX3x3MatrixDouble::TransformPoint(const VUXMathPoint2D& iPoint) const {
    return {iPoint.x * _m[0] + iPoint.y * _m[4] + _m[12], iPoint.x * _m[1] + iPoint.y * _m[5] + _m[13]};
}

void VUX3x3MatrixDouble::GetInverse(VUX3x3MatrixDouble& oInverse) const {
    // Written as a negation so that a determinant that is not a number is refused too.
    if (!(std::abs(_determinant) > VUXGetDefaultTolerance().EpsilonForDivision())) return;
    const VUXMathVector2D u = VUXMathVector2D(_m[5], -_m[1]) / _determinant;
    const VUXMathVector2D v = VUXMathVector2D(-_m[4], _m[0]) / _determinant;
    // The new origin undoes the translation: with scale 2 and a shift of 6 it is -3, so 10 maps
    // back to 5 - 3 = 2.
    oInverse.SetComponents(u, v, VUXMathPoint2D() - (u * _m[12] + v * _m[13]));
}

void VUX3x3MatrixDouble::ComputeScale() {
    const double area = std::abs(_determinant);
    // A mirroring has determinant -1, hence the absolute value; a determinant of 4 gives a scale
    // of 2.
    _scale = std::abs(area - 1) <= VUXGetDefaultTolerance().EpsgForRelativeTest() ? 1 : std::sqrt(area);
}
