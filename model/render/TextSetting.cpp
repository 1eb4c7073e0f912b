#include "model/render/TextSetting.h"

#include <cmath>

#include "host/math/VUXMathConstants.h"
#include "model/render/ModelGeometry.h"

namespace vuxprt {
namespace {

constexpr float kHalfTurn = static_cast<float>(VUXPI);
constexpr float kQuarterTurn = kHalfTurn / 2;

/// Directions are followed through a transform on vectors of this length, in model units.
constexpr float kProbeLength = 100.0f;
constexpr float kNegligibleRun = 0.01f;
constexpr float kNegligibleSlant = 0.1f;

/// From a quarter turn below the x axis to three quarters above it.
float AngleOf(const VUXMathVector2Df& iVector) {
    if (std::abs(iVector.x) > kNegligibleRun)
        return std::atan(iVector.y / iVector.x) + (iVector.x < 0 ? kHalfTurn : 0.0f);
    return iVector.y > 0 ? kQuarterTurn : 3 * kQuarterTurn;
}

}  // namespace

TextSetting::TextSetting(const VUXMathPoint2D& iPosition, const VUXPrtTextAttributes& iAttributes)
    : position(iPosition),
      direction(iAttributes.GetDirection()),
      slant(iAttributes.GetSlant()),
      height(iAttributes.GetHeight()),
      expansion(iAttributes.GetExpansion()),
      extraSpacing(iAttributes.GetExtraSpacing()) {}

void TextSetting::ScaleSizes(const VUXPrtTransformAttributes& iTransform) {
    for (const TransformStep& step : StepsOf(iTransform)) {
        if (step.type == VUXPrintTransformType::ScaleX) {
            extraSpacing *= step.value;
            expansion *= step.value;
        } else if (step.type == VUXPrintTransformType::ScaleY) {
            height *= step.value;
            if (step.value != 0) expansion /= step.value;
        } else if (step.IsEffectiveMatrix() && step.linear.IsIsometry()) {
            // The expansion is a ratio, which a uniform scale leaves alone.
            extraSpacing *= ScaleOf(step.linear);
            height *= ScaleOf(step.linear);
        }
    }
}

void TextSetting::Transform(const VUXPrtTransformAttributes& iTransform) {
    if (!HasEntries(iTransform)) return;
    ScaleSizes(iTransform);

    const VUXMath3x3Matrix matrix = MatrixOf(iTransform);
    const auto map = [&](const VUXMathPoint2Df& iPoint) { return VUXMathPoint2Df(matrix * VUXMathPoint2D(iPoint)); };
    const auto mapAngle = [&](float iAngle) {
        return AngleOf(map(position + VUXMathVector2Df(std::cos(iAngle), std::sin(iAngle)) * kProbeLength) -
                       map(position));
    };
    const float upright = mapAngle(kQuarterTurn + direction - slant);
    direction = mapAngle(direction);
    position = map(position);
    slant = kQuarterTurn + direction - upright;
    if (slant >= 3 * kQuarterTurn) slant -= 2 * kHalfTurn;
    if (std::abs(slant) <= kNegligibleSlant) return;

    // A slanted text is as high as it measures across the mapped x axis.
    const double axis = AngleOf(VUXMathVector2Df(VUXMathVector2D(matrix(0, 0), matrix(1, 0)) * kProbeLength));
    height *= std::cos(axis) * matrix(1, 1) - std::sin(axis) * matrix(0, 1);
}

}  // namespace vuxprt
