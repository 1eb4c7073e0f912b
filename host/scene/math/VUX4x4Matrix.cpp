/*
 * Builds, combines and inverts affine placements held as four rows of four floats. The fourth
 * float of a row is its weight, 0 for an axis and 1 for the origin, and SetComponents writes it
 * so. Inversion goes through a 3x3 matrix of the axes alone and treats the origin separately.
 */
#include "host/scene/math/VUX4x4Matrix.h"

#include <algorithm>

#include "host/math/VUXMathMatrices.h"

namespace {

/// The three axes as the rows of a double-precision matrix.
VUXMath3x3Matrix Axes(const std::array<float, 16>& iM) {
    // Indices 3 and 7 are skipped because they are weights, not coordinates.
    return {iM[0], iM[1], iM[2], iM[4], iM[5], iM[6], iM[8], iM[9], iM[10]};
}

}  // namespace

VUX4x4Matrix::VUX4x4Matrix(const float* iSixteenFloats) { std::copy_n(iSixteenFloats, _m.size(), _m.begin()); }

VUX4x4Matrix::VUX4x4Matrix(const VUXMathVectorf& iU, const VUXMathVectorf& iV, const VUXMathVectorf& iW,
                           const VUXMathPointf& iOrigin) {
    SetComponents(iU, iV, iW, iOrigin);
}

void VUX4x4Matrix::SetComponents(const VUXMathVectorf& iU, const VUXMathVectorf& iV, const VUXMathVectorf& iW,
                                 const VUXMathPointf& iOrigin) {
    _m = {iU.x, iU.y, iU.z, 0, iV.x, iV.y, iV.z, 0, iW.x, iW.y, iW.z, 0, iOrigin.x, iOrigin.y, iOrigin.z, 1};
}

void VUX4x4Matrix::GetComponents(VUXMathVectorf& oU, VUXMathVectorf& oV, VUXMathVectorf& oW,
                                 VUXMathPointf& oOrigin) const {
    oU = VUXMathVectorf(&_m[0]);
    oV = VUXMathVectorf(&_m[4]);
    oW = VUXMathVectorf(&_m[8]);
    oOrigin = VUXMathPointf(&_m[12]);
}

void VUX4x4Matrix::SetTranslation(const VUXMathPointf& iOrigin) {
    std::ranges::copy(std::array{iOrigin.x, iOrigin.y, iOrigin.z, 1.0f}, &_m[12]);
}

// Volumes grow by the determinant, so its cube root is the scale for lengths: axes scaled by 1, 2
// and 4 give 8, hence 2.
float VUX4x4Matrix::GetScaling() const { return static_cast<float>(std::cbrt(std::abs(Axes(_m).Determinant()))); }

VUX4x4Matrix VUX4x4Matrix::GetInvertedMatrix() const {
    VUXMath3x3Matrix inverse;
    if (IsIdentity() || !Axes(_m).Inverse(inverse)) return {};
    const auto axis = [&](int iRow) { return VUXMathVector(&inverse.GetCoef()[3 * iRow]); };
    // The old origin must map back to zero, so the new one is the old one carried through the
    // inverse axes and negated. With a scale of 2 and an origin of (6, 0, 0), the inverse has a
    // scale of 0.5 and an origin of (-3, 0, 0).
    const VUXMathPoint origin = VUXMathPoint() - (axis(0) * _m[12] + axis(1) * _m[13] + axis(2) * _m[14]);
    return {VUXMathVectorf(axis(0)), VUXMathVectorf(axis(1)), VUXMathVectorf(axis(2)), VUXMathPointf(origin)};
}

VUX4x4Matrix VUX4x4Matrix::operator*(const VUX4x4Matrix& iNext) const {
    // Axes pass through iNext as vectors and the origin as a point, so that iNext's translation
    // moves the origin without bending the axes.
    const auto axis = [&](int iRow) { return iNext.TransformVector(VUXMathVectorf(&_m[4 * iRow])); };
    return {axis(0), axis(1), axis(2), iNext.TransformPoint(VUXMathPointf(&_m[12]))};
}
