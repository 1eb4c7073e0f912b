#include "host/math/VUXMath3D.h"

VUXMathPlane::VUXMathPlane(const VUXMathPoint& iOrigin, const VUXMathVector& iNormal) : _origin(iOrigin) {
    const VUXMathVector normal = iNormal.Normalized();
    // Any axis that is far from the normal will do.
    const VUXMathVector seed = std::abs(normal.x) < 0.9 ? VUXMathVector(1, 0, 0) : VUXMathVector(0, 1, 0);
    _first = (seed - normal * seed.Dot(normal)).Normalized();
    _second = normal.Cross(_first);
}
