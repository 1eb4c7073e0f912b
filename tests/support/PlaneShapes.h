#pragma once

#include <span>
#include <vector>

namespace vuxtest {

/// The corners of an upright rectangle as x, y pairs, counter-clockwise from (iX0, iY0).
inline std::vector<float> RectangleRing(float iX0, float iY0, float iX1, float iY1) {
    return {iX0, iY0, iX1, iY0, iX1, iY1, iX0, iY1};
}

inline std::vector<float> ClockwiseRectangleRing(float iX0, float iY0, float iX1, float iY1) {
    return {iX0, iY0, iX0, iY1, iX1, iY1, iX1, iY0};
}

/// A U of 30 by 30 whose notch, from x = 10 to 20, comes down to y = 10.
inline std::vector<float> NotchedRing() { return {0, 0, 30, 0, 30, 30, 20, 30, 20, 10, 10, 10, 10, 30, 0, 30}; }

/// The area of a ring of x, y pairs; negative when it runs clockwise.
inline double RingArea(std::span<const float> iRing) {
    double twice = 0;
    for (std::size_t i = 0; i < iRing.size(); i += 2) {
        const std::size_t next = (i + 2) % iRing.size();
        twice += double{iRing[i]} * iRing[next + 1] - double{iRing[next]} * iRing[i + 1];
    }
    return twice / 2;
}

}  // namespace vuxtest
