#pragma once

#include <array>

#include "host/math/VUXMath3D.h"

/// An affine placement in space, in single precision; the identity by default.
///
/// Its 16 floats are four rows: the three axes, then the origin. Points are rows too, so `a * b` applies a first and
/// b second: a child's placement in the world is `child * parent`.
class VUX4x4Matrix {
public:
    VUX4x4Matrix() = default;
    explicit VUX4x4Matrix(const float* iSixteenFloats);
    VUX4x4Matrix(const VUXMathVectorf& iU, const VUXMathVectorf& iV, const VUXMathVectorf& iW,
                 const VUXMathPointf& iOrigin);

    void SetComponents(const VUXMathVectorf& iU, const VUXMathVectorf& iV, const VUXMathVectorf& iW,
                       const VUXMathPointf& iOrigin);
    void GetComponents(VUXMathVectorf& oU, VUXMathVectorf& oV, VUXMathVectorf& oW, VUXMathPointf& oOrigin) const;
    /// Moves the origin, with weight 1, and keeps the axes.
    void SetTranslation(const VUXMathPointf& iOrigin);

    /// The 16 floats; the translation is at indices 12 to 14.
    const float* GetMatrix() const { return _m.data(); }
    float* GetMatrix() { return _m.data(); }

    bool IsIdentity() const { return *this == VUX4x4Matrix(); }
    /// The uniform scale that changes volumes as this matrix does.
    float GetScaling() const;
    /// The inverse; the identity for a singular matrix.
    VUX4x4Matrix GetInvertedMatrix() const;

    VUXMathPointf TransformPoint(const VUXMathPointf& iPoint) const { return Apply(iPoint); }
    VUXMathPoint TransformPoint(const VUXMathPoint& iPoint) const { return Apply(iPoint); }
    /// Carries a vector along, without the translation.
    VUXMathVectorf TransformVector(const VUXMathVectorf& iVector) const { return Apply(iVector); }

    friend bool operator==(const VUX4x4Matrix&, const VUX4x4Matrix&) = default;
    /// This placement, then iNext.
    VUX4x4Matrix operator*(const VUX4x4Matrix& iNext) const;

private:
    template <class T>
    vuxhost::Vector3<T> Apply(const vuxhost::Vector3<T>& iVector) const {
        return {iVector.x * _m[0] + iVector.y * _m[4] + iVector.z * _m[8],
                iVector.x * _m[1] + iVector.y * _m[5] + iVector.z * _m[9],
                iVector.x * _m[2] + iVector.y * _m[6] + iVector.z * _m[10]};
    }
    template <class T>
    vuxhost::Point3<T> Apply(const vuxhost::Point3<T>& iPoint) const {
        return vuxhost::Point3<T>(_m[12], _m[13], _m[14]) + Apply(iPoint.AsVector());
    }

    std::array<float, 16> _m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
