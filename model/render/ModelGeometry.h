#pragma once

// The model's transforms and points as the render needs them. Points are x, y pairs of floats.

#include <span>
#include <vector>

#include "host/canvas/model/VUXPrtTransformAttributes.h"

class VUX3x3Matrix;

namespace vuxprt {

bool HasEntries(const VUXPrtTransformAttributes& iTransform);

/// The identity for a transform without entries.
VUXMath3x3Matrix MatrixOf(const VUXPrtTransformAttributes& iTransform);

VUX3x3Matrix ToFloat3x3Matrix(const VUXMath3x3Matrix& iMatrix);

/// The uniform scale that changes areas as the matrix does.
double ScaleOf(const VUXMath2x2Matrix& iMatrix);

/// Maps iCount points in place, in double precision. Answers 0 when there are none, else 1.
int TransformPointArray(unsigned int iCount, float* ioPoints, const VUXMath3x3Matrix& iMatrix);

std::vector<float> ToFloats(std::span<const VUXMathPoint2D> iPoints);
std::vector<float> ToFloats(const double* iValues, int iCount);

inline int PointCount(std::span<const float> iPoints) { return static_cast<int>(iPoints.size() / 2); }

/// One entry of a transform.
struct TransformStep {
    VUXPrintTransformType type;
    VUXMath2x2Matrix linear = {};  ///< The identity for a translation and for a skew.
    VUXMathVector2D translation = {};
    double value = 1.0;  ///< The angle of a rotation, the factor of a scale.

    VUXMathPoint2D operator()(const VUXMathPoint2D& iPoint) const { return linear * iPoint + translation; }
    bool IsScale() const { return type == VUXPrintTransformType::ScaleX || type == VUXPrintTransformType::ScaleY; }
    /// A matrix entry that is not the identity to four decimals.
    bool IsEffectiveMatrix() const;
};

/// The entries in the order in which they act on a point: the last first.
std::vector<TransformStep> StepsOf(const VUXPrtTransformAttributes& iTransform);

}  // namespace vuxprt
