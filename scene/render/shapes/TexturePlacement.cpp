/*
 * Fits texture mappings to the page: TextureTurn finds a needed quarter turn, TurnedMapping
 * applies one, and PageMapping restates the coefficients for page coordinates.
 */
#include "scene/render/shapes/TexturePlacement.h"

#include <cmath>
#include <utility>

#include "host/math/VUXMathConstants.h"

namespace vuxprt {
namespace {

constexpr int kQuarterTurn = 90;
constexpr int kThreeQuarterTurns = 270;

}  // namespace

int TextureTurn(const TextureMapping& iMapping, Point2f iPageXAxis) {
    const auto& [s, t] = iMapping;
    if (t[0] != 0 || s[1] != 0) return 0;
    const VUXMathVector2D direction(s[0] * iPageXAxis.x, t[1] * iPageXAxis.y);
    const VUXTolerance& tolerance = VUXGetDefaultTolerance();
    if (direction.Norm() < tolerance.EpsilonForDivision()) return 0;
    const double angle = std::atan2(direction.y, direction.x);
    // With s[0] and t[1] both 1, a page axis of (0, 1) gives 90 and (0, -1) gives 270.
    if (!(std::abs(std::abs(angle) - VUXPIBY2) < tolerance.EpsgForRelativeTest())) return 0;
    return angle > 0 ? kQuarterTurn : kThreeQuarterTurns;
}

TextureMapping TurnedMapping(TextureMapping iMapping, int iDegrees) {
    auto& [s, t] = iMapping;
    // Any value other than 90 is handled as 270, so a turn of 0 must not be passed.
    if (iDegrees == kQuarterTurn) return {{-t[1], t[0], s[2], t[3] + 1}, {-s[1], -s[0], t[2], s[3] + 1}};
    std::swap(s[0], t[1]);
    return iMapping;
}

TextureMapping PageMapping(const TextureMapping& iMapping, const VUXMathPoint2D& iOrigin, const VUXMathPoint2D& iUnit) {
    // A span of 0 is replaced by 1 to avoid dividing by it. With origin x 10, unit x 30 and a
    // coefficient of 1, dx is 20, the new coefficient 0.05 and the offset falls by 0.5, so page x
    // 10 still maps to 0.
    const double dx = iUnit.x != iOrigin.x ? iUnit.x - iOrigin.x : 1;
    const double dy = iUnit.y != iOrigin.y ? iUnit.y - iOrigin.y : 1;
    const auto onPage = [&](const TextureRow& iRow) {
        const double atOrigin = iRow[1] * iOrigin.y / dy + iRow[0] * iOrigin.x / dx;
        return TextureRow{static_cast<float>(iRow[0] / dx), static_cast<float>(iRow[1] / dy), iRow[2],
                          static_cast<float>(iRow[3] - atOrigin)};
    };
    return {onPage(iMapping.s), onPage(iMapping.t)};
}

}  // namespace vuxprt
