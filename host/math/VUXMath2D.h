#pragma once

#include <cmath>

// Points, vectors and lines of the plane. The names that end in "f" are in single precision, the others in double;
// one converts to the other explicitly.

namespace vuxhost {

template <class T>
struct Vector2 {
    T x = 0;
    T y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(T iX, T iY) : x(iX), y(iY) {}
    template <class U>
    constexpr explicit Vector2(const Vector2<U>& iOther) : x(static_cast<T>(iOther.x)), y(static_cast<T>(iOther.y)) {}

    constexpr T Dot(const Vector2& iOther) const { return x * iOther.x + y * iOther.y; }
    /// Positive when iOther lies counter-clockwise of this vector.
    constexpr T Cross(const Vector2& iOther) const { return x * iOther.y - y * iOther.x; }
    constexpr T SquareNorm() const { return Dot(*this); }
    T Norm() const { return std::sqrt(SquareNorm()); }

    /// The unit vector of the same direction; the null vector stays null.
    Vector2 Normalized() const {
        const T norm = Norm();
        return norm > 0 ? *this / norm : *this;
    }

    /// The unsigned angle in radians, from 0 to pi.
    T GetAngleTo(const Vector2& iOther) const { return std::atan2(std::abs(Cross(iOther)), Dot(iOther)); }

    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(const Vector2& iOther) const { return {x + iOther.x, y + iOther.y}; }
    constexpr Vector2 operator-(const Vector2& iOther) const { return {x - iOther.x, y - iOther.y}; }
    constexpr Vector2 operator*(T iFactor) const { return {x * iFactor, y * iFactor}; }
    constexpr Vector2 operator/(T iDivisor) const { return {x / iDivisor, y / iDivisor}; }
    friend constexpr Vector2 operator*(T iFactor, const Vector2& iVector) { return iVector * iFactor; }
};

template <class T>
struct Point2 {
    T x = 0;
    T y = 0;

    constexpr Point2() = default;
    constexpr Point2(T iX, T iY) : x(iX), y(iY) {}
    template <class U>
    constexpr explicit Point2(const Point2<U>& iOther) : x(static_cast<T>(iOther.x)), y(static_cast<T>(iOther.y)) {}

    constexpr T SquareDistanceTo(const Point2& iOther) const { return (iOther - *this).SquareNorm(); }
    T DistanceTo(const Point2& iOther) const { return (iOther - *this).Norm(); }

    friend constexpr bool operator==(const Point2&, const Point2&) = default;
    constexpr Vector2<T> operator-(const Point2& iOther) const { return {x - iOther.x, y - iOther.y}; }
    constexpr Point2 operator+(const Vector2<T>& iOffset) const { return {x + iOffset.x, y + iOffset.y}; }
    constexpr Point2 operator-(const Vector2<T>& iOffset) const { return {x - iOffset.x, y - iOffset.y}; }
};

}  // namespace vuxhost

using VUXMathPoint2D = vuxhost::Point2<double>;
using VUXMathPoint2Df = vuxhost::Point2<float>;
using VUXMathVector2D = vuxhost::Vector2<double>;
using VUXMathVector2Df = vuxhost::Vector2<float>;

/// An unbounded line; the x axis by default.
class VUXMathLine2D {
public:
    VUXMathLine2D() = default;
    VUXMathLine2D(const VUXMathPoint2D& iOrigin, const VUXMathPoint2D& iSecond)
        : _origin(iOrigin), _direction((iSecond - iOrigin).Normalized()) {}

    const VUXMathPoint2D& GetOrigin() const { return _origin; }
    /// A unit vector, or the null vector when the two points were the same.
    const VUXMathVector2D& GetDirection() const { return _direction; }
    double DistanceTo(const VUXMathPoint2D& iPoint) const { return std::abs(_direction.Cross(iPoint - _origin)); }

private:
    VUXMathPoint2D _origin;
    VUXMathVector2D _direction{1, 0};
};
