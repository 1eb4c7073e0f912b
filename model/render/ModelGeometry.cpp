/*
 * Reads the model's transforms and converts matrices and points to floats. StepsOf walks the entry
 * types from last to first and has ReadStep fetch the values of each, so that callers can judge or
 * apply a transform entry by entry; MatrixOf fetches the whole as one matrix instead.
 */
#include "model/render/ModelGeometry.h"

#include <algorithm>
#include <cmath>

#include "host/scene/math/VUX3x3Matrix.h"

namespace vuxprt {
namespace {

// A skew's values are not fetched: its linear part stays the identity, so callers have to
// recognise it by type.
TransformStep ReadStep(const VUXPrtTransformAttributes& iTransform, unsigned int iIndex, VUXPrintTransformType iType) {
    TransformStep step{iType};
    switch (iType) {
        case VUXPrintTransformType::Matrix:
            iTransform.GetMatrix(iIndex, step.linear);
            break;
        case VUXPrintTransformType::Translation:
            iTransform.GetTranslation(iIndex, step.translation);
            break;
        case VUXPrintTransformType::Rotation: {
            float angle = 0.0f;
            iTransform.GetRotation(iIndex, angle);
            step.value = angle;
            step.linear = {std::cos(step.value), -std::sin(step.value), std::sin(step.value), std::cos(step.value)};
            break;
        }
        case VUXPrintTransformType::ScaleX:
            iTransform.GetScaleX(iIndex, step.value);
            step.linear = {step.value, 0, 0, 1};
            break;
        case VUXPrintTransformType::ScaleY:
            iTransform.GetScaleY(iIndex, step.value);
            step.linear = {1, 0, 0, step.value};
            break;
        case VUXPrintTransformType::SkewX:
        case VUXPrintTransformType::SkewY:
            break;
    }
    return step;
}

std::span<const VUXPrintTransformType> TypesOf(const VUXPrtTransformAttributes& iTransform) {
    unsigned int count = 0;
    const VUXPrintTransformType* types = nullptr;
    iTransform.GetTransformTab(count, types);
    // A null table counts as empty, whatever count says.
    return {types, types ? count : 0};
}

}  // namespace

bool HasEntries(const VUXPrtTransformAttributes& iTransform) { return !TypesOf(iTransform).empty(); }

VUXMath3x3Matrix MatrixOf(const VUXPrtTransformAttributes& iTransform) {
    VUXMath3x3Matrix matrix;
    iTransform.GetTransformationMatrix(matrix);
    return matrix;
}

VUX3x3Matrix ToFloat3x3Matrix(const VUXMath3x3Matrix& iMatrix) {
    const auto at = [&](int iRow, int iColumn) { return static_cast<float>(iMatrix(iRow, iColumn)); };
    // Each pair is a column: the images of the x and y axes, then the translation.
    return {{at(0, 0), at(1, 0)}, {at(0, 1), at(1, 1)}, {at(0, 2), at(1, 2)}};
}

// A mirror has a negative determinant, hence the absolute value: a diagonal of 2 and -8 gives
// sqrt(16) = 4.
double ScaleOf(const VUXMath2x2Matrix& iMatrix) { return std::sqrt(std::abs(iMatrix.Determinant())); }

int TransformPointArray(unsigned int iCount, float* ioPoints, const VUXMath3x3Matrix& iMatrix) {
    if (iCount == 0 || !ioPoints) return 0;
    for (; iCount > 0; --iCount, ioPoints += 2) {
        // Both coordinates are mapped before either is written, since the new y also depends on
        // the old x.
        const VUXMathPoint2Df mapped(iMatrix * VUXMathPoint2D(ioPoints[0], ioPoints[1]));
        ioPoints[0] = mapped.x;
        ioPoints[1] = mapped.y;
    }
    return 1;
}

std::vector<float> ToFloats(std::span<const VUXMathPoint2D> iPoints) {
    std::vector<float> values;
    values.reserve(2 * iPoints.size());
    for (const VUXMathPoint2D& point : iPoints) {
        values.push_back(static_cast<float>(point.x));
        values.push_back(static_cast<float>(point.y));
    }
    return values;
}

std::vector<float> ToFloats(const double* iValues, int iCount) {
    std::vector<float> values(iCount);
    std::transform(iValues, iValues + iCount, values.begin(), [](double iValue) { return static_cast<float>(iValue); });
    return values;
}

// The tolerance keeps rounding noise from counting as a change: a diagonal of 1.00005 passes for
// the identity, an off-diagonal 0.001 does not.
bool TransformStep::IsEffectiveMatrix() const {
    const auto isOne = [](double iValue) { return iValue >= 0.9999 && iValue <= 1.0001; };
    const auto isZero = [](double iValue) { return std::abs(iValue) <= 0.0001; };
    const auto [a11, a12, a21, a22] = linear.GetCoef();
    return type == VUXPrintTransformType::Matrix && !(isOne(a11) && isOne(a22) && isZero(a12) && isZero(a21));
}

std::vector<TransformStep> StepsOf(const VUXPrtTransformAttributes& iTransform) {
    const std::span<const VUXPrintTransformType> types = TypesOf(iTransform);
    std::vector<TransformStep> steps;
    // The unsigned index is tested before it is lowered, so three entries give 2, 1, 0 and an
    // empty transform gives no pass.
    for (auto i = static_cast<unsigned int>(types.size()); i-- > 0;) steps.push_back(ReadStep(iTransform, i, types[i]));
    return steps;
}

}  // namespace vuxprt
