#pragma once

#include <array>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/math/VUXMath2D.h"

/// An affine placement in the plane, in double precision; the identity by default. Points are rows.
class VUX3x3MatrixDouble : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    void SetComponents(const VUXMathVector2D& iU, const VUXMathVector2D& iV, const VUXMathPoint2D& iOrigin);
    VUXMathPoint2D TransformPoint(const VUXMathPoint2D& iPoint) const;

    /// Leaves `oInverse` as it is when the matrix is singular.
    void GetInverse(VUX3x3MatrixDouble& oInverse) const;

    /// Derives the scale from the determinant: exactly 1 for a rigid or mirroring motion.
    void ComputeScale();

    /// Four rows of four: the three axes, then the translation.
    const std::array<double, 16>& GetMatrix() const { return _m; }
    double GetDeterminant() const { return _determinant; }
    double GetScale() const { return _scale; }

private:
    std::array<double, 16> _m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double _determinant = 1;
    double _scale = 1;
};
