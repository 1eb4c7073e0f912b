#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <type_traits>

namespace vuxprt {

/// A point or offset in single precision. An array of them is laid out as the x, y pairs of the public interfaces.
struct Point2f {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point2f, Point2f) = default;
    friend constexpr Point2f operator+(Point2f iA, Point2f iB) { return {iA.x + iB.x, iA.y + iB.y}; }
    friend constexpr Point2f operator-(Point2f iA, Point2f iB) { return {iA.x - iB.x, iA.y - iB.y}; }
    friend constexpr Point2f operator*(Point2f iPoint, float iFactor) {
        return {iPoint.x * iFactor, iPoint.y * iFactor};
    }
    friend constexpr Point2f operator*(float iFactor, Point2f iPoint) { return iPoint * iFactor; }
};
static_assert(sizeof(Point2f) == 2 * sizeof(float) && std::is_standard_layout_v<Point2f>);

constexpr float Dot(Point2f iA, Point2f iB) { return iA.x * iB.x + iA.y * iB.y; }

/// Positive when iB lies counter-clockwise of iA.
constexpr float Cross(Point2f iA, Point2f iB) { return iA.x * iB.y - iA.y * iB.x; }

inline float Length(Point2f iOffset) { return std::sqrt(Dot(iOffset, iOffset)); }
inline float Distance(Point2f iA, Point2f iB) { return Length(iB - iA); }

/// Views iCount x, y pairs as points; empty for a null array or a count below 1.
inline std::span<const Point2f> AsPoints(const float* iPairs, int iCount) {
    if (!iPairs || iCount < 1) return {};
    return {reinterpret_cast<const Point2f*>(iPairs), static_cast<std::size_t>(iCount)};
}

inline std::span<Point2f> AsWritablePoints(float* ioPairs, int iCount) {
    if (!ioPairs || iCount < 1) return {};
    return {reinterpret_cast<Point2f*>(ioPairs), static_cast<std::size_t>(iCount)};
}

/// Views points as x, y pairs.
inline const float* AsFloats(std::span<const Point2f> iPoints) {
    return reinterpret_cast<const float*>(iPoints.data());
}

inline float* AsWritableFloats(std::span<Point2f> ioPoints) { return reinterpret_cast<float*>(ioPoints.data()); }

/// The count that goes with AsFloats.
inline int PointCount(std::span<const Point2f> iPoints) { return static_cast<int>(iPoints.size()); }

}  // namespace vuxprt
