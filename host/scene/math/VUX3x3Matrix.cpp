/*
 * Maps a placement in the plane to and from the 4x4 matrix that stores it.
 */
#include "host/scene/math/VUX3x3Matrix.h"

#include "host/math/VUXMathMatrices.h"

// Rows are four floats apart, so the axes start at 0 and 4 and the origin at 12; whatever the
// source holds for z is dropped.
VUX3x3Matrix::VUX3x3Matrix(const float* iSixteenFloats)
    : VUX3x3Matrix({iSixteenFloats[0], iSixteenFloats[1]}, {iSixteenFloats[4], iSixteenFloats[5]},
                   {iSixteenFloats[12], iSixteenFloats[13]}) {}

VUX3x3Matrix::VUX3x3Matrix(const VUXMathVector2Df& iU, const VUXMathVector2Df& iV, const VUXMathPoint2Df& iOrigin) {
    SetComponents(iU, iV, iOrigin);
}

void VUX3x3Matrix::SetComponents(const VUXMathVector2Df& iU, const VUXMathVector2Df& iV,
                                 const VUXMathPoint2Df& iOrigin) {
    _matrix.SetComponents({iU.x, iU.y, 0}, {iV.x, iV.y, 0}, {0, 0, 1}, {iOrigin.x, iOrigin.y, 0});
}

void VUX3x3Matrix::GetComponents(VUXMathVector2Df& oU, VUXMathVector2Df& oV, VUXMathPoint2Df& oOrigin) const {
    const float* m = GetMatrix();
    oU = {m[0], m[1]};
    oV = {m[4], m[5]};
    oOrigin = {m[12], m[13]};
}

float VUX3x3Matrix::GetScaling() const {
    const float* m = GetMatrix();
    // The determinant is the factor on areas, and its root the factor on lengths: scales of 2 and
    // 8 give 4. The absolute value lets a mirroring matrix through.
    return static_cast<float>(std::sqrt(std::abs(VUXMath2x2Matrix(m[0], m[1], m[4], m[5]).Determinant())));
}
