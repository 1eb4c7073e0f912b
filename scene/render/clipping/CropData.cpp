/*
 * Compares crop points within a tolerance and collects segments without repeats, through an
 * ordered map of rough keys.
 */
#include "scene/render/clipping/CropData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vuxprt {

bool AreSameCropPoint(const VUXMathPoint& iA, const VUXMathPoint& iB) {
    const VUXMathVector gap = iB - iA;
    return std::abs(gap.x) < kCropTolerance && std::abs(gap.y) < kCropTolerance && std::abs(gap.z) < kCropTolerance;
}

bool ClippedLinePoints::Add(const ClippedLineData& iSegment) {
    // The odd weight keeps the points of a level, upright or diagonal line apart.
    const double key = iSegment.start.x + std::numbers::inv_pi * iSegment.start.y;
    // NaN would break the ordering of the map.
    if (!std::isfinite(key)) return false;
    const auto isSame = [&](const auto& iPosition) {
        const ClippedLineData& held = _segments[iPosition.second];
        return AreSameCropPoint(held.start, iSegment.start) && AreSameCropPoint(held.end, iSegment.end);
    };
    // Equal segments have keys less than 1.32 tolerances apart, since y counts for about 0.32, so
    // twice the tolerance finds them all.
    const double reach = 2 * kCropTolerance;
    if (std::any_of(_positions.lower_bound(key - reach), _positions.upper_bound(key + reach), isSame)) return false;
    _positions.emplace(key, _segments.size());
    _segments.push_back(iSegment);
    return true;
}

}  // namespace vuxprt
