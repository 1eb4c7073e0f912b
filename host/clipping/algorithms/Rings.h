#pragma once

#include <span>
#include <vector>

#include "host/clipping/VUXPrt2DBox.h"

namespace vuxhost {

using Ring = std::vector<VUXMathPoint2D>;
using RingView = std::span<const VUXMathPoint2D>;

/// How far single precision may have moved a point. Shapes are stored as floats between one clipping and the next, so
/// what was cut at a border has to count as lying on it.
inline double RoundingAt(const VUXMathPoint2D& iPoint) {
    constexpr double kRelativeRounding = 3e-7;
    return kRelativeRounding * std::max({std::abs(iPoint.x), std::abs(iPoint.y), 1.0});
}

/// The largest rounding within a box.
inline double RoundingIn(const VUXPrt2DBox& iBox) {
    return std::max(RoundingAt({iBox.xMin, iBox.yMin}), RoundingAt({iBox.xMax, iBox.yMax}));
}

template <class T>
Ring PointsFromPairs(int iCount, const T* iPairs) {
    Ring points(iPairs ? std::max(iCount, 0) : 0);
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {iPairs[2 * i], iPairs[2 * i + 1]};
    return points;
}

void AppendAsFloats(RingView iPoints, std::vector<float>& ioPairs);

inline bool IsClosed(RingView iRing) { return iRing.size() > 1 && iRing.front() == iRing.back(); }

/// Positive for a counter-clockwise ring.
double SignedArea(RingView iRing);
double Perimeter(RingView iRing);

/// The ring without points that repeat their predecessor, the last being that of the first.
Ring WithoutRepeats(Ring iRing);

/// Shortens a segment to its part in the box; false when there is none.
bool CropSegment(const VUXPrt2DBox& iBox, VUXMathPoint2D& ioStart, VUXMathPoint2D& ioEnd);

/// A ring that winds round every point in the box as iRing does, and runs along the box where iRing leaves it.
Ring CropRing(const VUXPrt2DBox& iBox, RingView iRing);

}  // namespace vuxhost
