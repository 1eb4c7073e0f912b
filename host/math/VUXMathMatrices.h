#pragma once

#include <array>

#include "host/math/VUXMath2D.h"
#include "host/math/VUXMath3D.h"

// Double-precision matrices as in a textbook: coefficients are given row by row, vectors are columns, and `a * b`
// applies b first. (The scene's VUX3x3Matrix and VUX4x4Matrix multiply the other way round.)

/// A linear map of the plane; the identity by default.
class VUXMath2x2Matrix {
public:
    constexpr VUXMath2x2Matrix() = default;
    constexpr VUXMath2x2Matrix(double iA11, double iA12, double iA21, double iA22) : _a{iA11, iA12, iA21, iA22} {}

    void SetCoef(double iA11, double iA12, double iA21, double iA22) { _a = {iA11, iA12, iA21, iA22}; }
    void GetCoef(double& oA11, double& oA12, double& oA21, double& oA22) const;
    /// The coefficients row by row, for structured bindings.
    const std::array<double, 4>& GetCoef() const { return _a; }

    double Determinant() const { return _a[0] * _a[3] - _a[1] * _a[2]; }
    /// False, with oInverse left alone, for a singular matrix.
    bool Inverse(VUXMath2x2Matrix& oInverse) const;
    /// Whether shapes are kept: a rotation with any uniform scale, to four digits or better, but no reflection.
    bool IsIsometry() const;

    friend bool operator==(const VUXMath2x2Matrix&, const VUXMath2x2Matrix&) = default;
    VUXMathVector2D operator*(const VUXMathVector2D& iVector) const;
    VUXMathPoint2D operator*(const VUXMathPoint2D& iPoint) const;

private:
    std::array<double, 4> _a{1, 0, 0, 1};
};

/// A linear map of space, or an affine map of the plane with its translation in the third column; the identity by
/// default.
class VUXMath3x3Matrix {
public:
    constexpr VUXMath3x3Matrix() = default;
    constexpr VUXMath3x3Matrix(double iA11, double iA12, double iA13, double iA21, double iA22, double iA23,
                               double iA31, double iA32, double iA33)
        : _a{iA11, iA12, iA13, iA21, iA22, iA23, iA31, iA32, iA33} {}

    void SetCoef(double iA11, double iA12, double iA13, double iA21, double iA22, double iA23, double iA31, double iA32,
                 double iA33) {
        _a = {iA11, iA12, iA13, iA21, iA22, iA23, iA31, iA32, iA33};
    }
    void GetCoef(double& oA11, double& oA12, double& oA13, double& oA21, double& oA22, double& oA23, double& oA31,
                 double& oA32, double& oA33) const;
    /// The coefficients row by row, for structured bindings.
    const std::array<double, 9>& GetCoef() const { return _a; }
    /// One coefficient; rows and columns count from 0.
    double operator()(int iRow, int iColumn) const { return _a[3 * iRow + iColumn]; }

    double Determinant() const;
    /// False, with oInverse left alone, for a singular matrix.
    bool Inverse(VUXMath3x3Matrix& oInverse) const;
    bool IsIdentity() const { return *this == VUXMath3x3Matrix(); }

    friend bool operator==(const VUXMath3x3Matrix&, const VUXMath3x3Matrix&) = default;
    VUXMath3x3Matrix operator*(const VUXMath3x3Matrix& iRight) const;
    VUXMathVector operator*(const VUXMathVector& iVector) const;
    /// The affine image of a point of the plane; the third row is not read.
    VUXMathPoint2D operator*(const VUXMathPoint2D& iPoint) const {
        return {_a[0] * iPoint.x + _a[1] * iPoint.y + _a[2], _a[3] * iPoint.x + _a[4] * iPoint.y + _a[5]};
    }

private:
    VUXMathVector Row(int iRow) const { return VUXMathVector(&_a[3 * iRow]); }

    std::array<double, 9> _a{1, 0, 0, 0, 1, 0, 0, 0, 1};
};
