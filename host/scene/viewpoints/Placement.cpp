/*
 * Carries affine maps to and from the float rows of scene matrices, and inverts them for the
 * viewpoints.
 */
#include "host/scene/viewpoints/Placement.h"

#include <cmath>
#include <initializer_list>

#include "host/math/VUXMathConstants.h"

namespace vuxhost {

Placement Placement::FromMatrix(const float* iMatrix) {
    const auto row = [iMatrix](int iRow) { return VUXMathVector(VUXMathVectorf(iMatrix + 4 * iRow)); };
    return {row(0), row(1), row(2), VUXMathPoint() + row(3)};
}

void Placement::ToMatrix(float* oMatrix) const {
    float* cell = oMatrix;
    for (const VUXMathVector& row : {u, v, w, origin.AsVector()}) {
        for (const double value : {row.x, row.y, row.z, 0.0}) *cell++ = static_cast<float>(value);
    }
    // The loop wrote 0 here as the fourth cell of the translation row.
    oMatrix[15] = 1;
}

Placement Placement::Inverse() const {
    const double determinant = u.Dot(v.Cross(w));
    // Written as a negation so that a NaN determinant gives the identity too.
    if (!(std::abs(determinant) > VUXGetDefaultTolerance().EpsilonForDivision())) return {};
    const VUXMathVector a = v.Cross(w) / determinant;
    const VUXMathVector b = w.Cross(u) / determinant;
    const VUXMathVector c = u.Cross(v) / determinant;
    Placement inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // The inverse must undo the translation after the axes: with axes of length 2 and origin (4,
    // 0, 0) the new axes are 0.5 long and the origin is (-2, 0, 0).
    inverse.origin = inverse.origin - inverse.MapVector(origin.AsVector());
    return inverse;
}

}  // namespace vuxhost
