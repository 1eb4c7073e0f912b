#pragma once

#include "host/math/VUXMath3D.h"

namespace vuxhost {

/// An affine map in double precision, so that deep nests of matrices lose nothing.
struct Placement {
    VUXMathVector u{1, 0, 0};
    VUXMathVector v{0, 1, 0};
    VUXMathVector w{0, 0, 1};
    VUXMathPoint origin;

    /// From and to the sixteen floats of a scene matrix: three axes and the translation, row after row.
    static Placement FromMatrix(const float* iMatrix);
    void ToMatrix(float* oMatrix) const;

    constexpr VUXMathVector MapVector(const VUXMathVector& iVector) const {
        return u * iVector.x + v * iVector.y + w * iVector.z;
    }
    constexpr VUXMathPoint MapPoint(const VUXMathPoint& iPoint) const { return origin + MapVector(iPoint.AsVector()); }

    /// This map followed by another.
    constexpr Placement Then(const Placement& iNext) const {
        return {iNext.MapVector(u), iNext.MapVector(v), iNext.MapVector(w), iNext.MapPoint(origin)};
    }

    /// The identity for a map that has no inverse.
    Placement Inverse() const;
};

}  // namespace vuxhost
