#pragma once

#include "host/math/VUXMath2D.h"
#include "host/scene/math/VUX4x4Matrix.h"

/// An affine placement in the plane, in single precision; the identity by default.
///
/// It is held as the VUX4x4Matrix that leaves z alone and multiplies like it: `a * b` applies a first and b second.
class VUX3x3Matrix {
public:
    VUX3x3Matrix() = default;
    /// Takes the plane part of the 16 floats of a VUX4x4Matrix.
    explicit VUX3x3Matrix(const float* iSixteenFloats);
    VUX3x3Matrix(const VUXMathVector2Df& iU, const VUXMathVector2Df& iV, const VUXMathPoint2Df& iOrigin);

    void SetComponents(const VUXMathVector2Df& iU, const VUXMathVector2Df& iV, const VUXMathPoint2Df& iOrigin);
    void GetComponents(VUXMathVector2Df& oU, VUXMathVector2Df& oV, VUXMathPoint2Df& oOrigin) const;
    /// Moves the origin and keeps the axes.
    void SetTranslation(const VUXMathPoint2Df& iOrigin) { _matrix.SetTranslation({iOrigin.x, iOrigin.y, 0}); }

    /// The 16 floats; the translation is at indices 12 and 13.
    const float* GetMatrix() const { return _matrix.GetMatrix(); }
    float* GetMatrix() { return _matrix.GetMatrix(); }
    /// The same placement in space.
    const VUX4x4Matrix& To4x4() const { return _matrix; }

    bool IsIdentity() const { return _matrix.IsIdentity(); }
    /// The uniform scale that changes areas as this matrix does.
    float GetScaling() const;
    /// The inverse; the identity for a singular matrix.
    VUX3x3Matrix GetInvertedMatrix() const { return VUX3x3Matrix(_matrix.GetInvertedMatrix().GetMatrix()); }

    VUXMathPoint2Df TransformPoint(const VUXMathPoint2Df& iPoint) const {
        const VUXMathPointf image = _matrix.TransformPoint(VUXMathPointf(iPoint.x, iPoint.y, 0));
        return {image.x, image.y};
    }
    /// Carries a vector along, without the translation.
    VUXMathVector2Df TransformVector(const VUXMathVector2Df& iVector) const {
        const VUXMathVectorf image = _matrix.TransformVector({iVector.x, iVector.y, 0});
        return {image.x, image.y};
    }

    friend bool operator==(const VUX3x3Matrix&, const VUX3x3Matrix&) = default;
    /// This placement, then iNext.
    VUX3x3Matrix operator*(const VUX3x3Matrix& iNext) const {
        return VUX3x3Matrix((_matrix * iNext._matrix).GetMatrix());
    }

private:
    VUX4x4Matrix _matrix;
};
