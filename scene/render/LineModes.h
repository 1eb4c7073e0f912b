#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "host/math/VUXMath3D.h"
#include "host/scene/primitives/VUXSceneTypes.h"

namespace vuxprt {

static_assert(sizeof(VUXMathPointf) == 3 * sizeof(float));

/// Views iCount x, y, z triples as points; empty for a null array or a count below 1.
inline std::span<const VUXMathPointf> AsPoints3D(const float* iTriples, int iCount) {
    if (!iTriples || iCount < 1) return {};
    return {reinterpret_cast<const VUXMathPointf*>(iTriples), static_cast<std::size_t>(iCount)};
}

/// Views points as x, y, z triples.
inline const float* AsTriples(std::span<const VUXMathPointf> iPoints) {
    return reinterpret_cast<const float*>(iPoints.data());
}

/// Calls iDraw with each connected run of a line whose points are joined as the VUXLineMode says: every whole pair,
/// the strip itself, or the loop with its first point repeated. An unknown mode has no run.
template <class Point, class Draw>
void ForEachStrip(std::span<const Point> iPoints, int iMode, Draw iDraw) {
    if (iPoints.size() < 2) return;
    if (iMode == kLineSegments) {
        for (std::size_t first = 0; first + 1 < iPoints.size(); first += 2) iDraw(iPoints.subspan(first, 2));
    } else if (iMode == kLineStrip) {
        iDraw(iPoints);
    } else if (iMode == kLineLoop) {
        std::vector<Point> loop(iPoints.begin(), iPoints.end());
        loop.push_back(iPoints.front());
        iDraw(std::span<const Point>(loop));
    }
}

}  // namespace vuxprt
