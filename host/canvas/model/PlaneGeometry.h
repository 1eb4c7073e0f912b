#pragma once

// The plane geometry that the model and its readers share.

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/math/VUXMathMatrices.h"

namespace vuxhost {

/// x' = a11 x + a12 y + a13, y' = a21 x + a22 y + a23
constexpr VUXMath3x3Matrix Affine(double iA11, double iA12, double iA13, double iA21, double iA22, double iA23) {
    return {iA11, iA12, iA13, iA21, iA22, iA23, 0, 0, 1};
}

constexpr VUXMath3x3Matrix Translation(double iX, double iY) { return Affine(1, 0, iX, 0, 1, iY); }

constexpr VUXMath3x3Matrix Scaling(double iX, double iY) { return Affine(iX, 0, 0, 0, iY, 0); }

inline VUXMath3x3Matrix Rotation(double iRadians) {
    return Affine(std::cos(iRadians), -std::sin(iRadians), 0, std::sin(iRadians), std::cos(iRadians), 0);
}

inline VUXMath2x2Matrix LinearPart(const VUXMath3x3Matrix& iMatrix) {
    return {iMatrix(0, 0), iMatrix(0, 1), iMatrix(1, 0), iMatrix(1, 1)};
}

/// The smallest upright box around the points added to it.
struct Bounds {
    double xMin = std::numeric_limits<double>::infinity();
    double yMin = std::numeric_limits<double>::infinity();
    double xMax = -std::numeric_limits<double>::infinity();
    double yMax = -std::numeric_limits<double>::infinity();

    void Add(const VUXMathPoint2D& iPoint) {
        xMin = std::min(xMin, iPoint.x);
        yMin = std::min(yMin, iPoint.y);
        xMax = std::max(xMax, iPoint.x);
        yMax = std::max(yMax, iPoint.y);
    }
    bool IsEmpty() const { return !(xMin <= xMax && yMin <= yMax); }
    double Width() const { return xMax - xMin; }
    double Height() const { return yMax - yMin; }
};

}  // namespace vuxhost
