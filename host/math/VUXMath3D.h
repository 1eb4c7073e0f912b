#pragma once

#include <cmath>

// Points, vectors and planes of space. The names that end in "f" are in single precision, the others in double; one
// converts to the other explicitly.

namespace vuxhost {

template <class T>
struct Vector3 {
    T x = 0;
    T y = 0;
    T z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(T iX, T iY, T iZ) : x(iX), y(iY), z(iZ) {}
    constexpr explicit Vector3(const T* iTriple) : x(iTriple[0]), y(iTriple[1]), z(iTriple[2]) {}
    template <class U>
    constexpr explicit Vector3(const Vector3<U>& iOther)
        : x(static_cast<T>(iOther.x)), y(static_cast<T>(iOther.y)), z(static_cast<T>(iOther.z)) {}

    constexpr T Dot(const Vector3& iOther) const { return x * iOther.x + y * iOther.y + z * iOther.z; }
    constexpr Vector3 Cross(const Vector3& iOther) const {
        return {y * iOther.z - z * iOther.y, z * iOther.x - x * iOther.z, x * iOther.y - y * iOther.x};
    }
    constexpr T SquareNorm() const { return Dot(*this); }
    T Norm() const { return std::sqrt(SquareNorm()); }

    /// The unit vector of the same direction; the null vector stays null.
    Vector3 Normalized() const {
        const T norm = Norm();
        return norm > 0 ? *this / norm : *this;
    }

    /// The unsigned angle in radians, from 0 to pi.
    T GetAngleTo(const Vector3& iOther) const { return std::atan2(Cross(iOther).Norm(), Dot(iOther)); }

    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(const Vector3& iOther) const { return {x + iOther.x, y + iOther.y, z + iOther.z}; }
    constexpr Vector3 operator-(const Vector3& iOther) const { return {x - iOther.x, y - iOther.y, z - iOther.z}; }
    constexpr Vector3 operator*(T iFactor) const { return {x * iFactor, y * iFactor, z * iFactor}; }
    constexpr Vector3 operator/(T iDivisor) const { return {x / iDivisor, y / iDivisor, z / iDivisor}; }
    friend constexpr Vector3 operator*(T iFactor, const Vector3& iVector) { return iVector * iFactor; }
};

template <class T>
struct Point3 {
    T x = 0;
    T y = 0;
    T z = 0;

    constexpr Point3() = default;
    constexpr Point3(T iX, T iY, T iZ) : x(iX), y(iY), z(iZ) {}
    constexpr explicit Point3(const T* iTriple) : x(iTriple[0]), y(iTriple[1]), z(iTriple[2]) {}
    template <class U>
    constexpr explicit Point3(const Point3<U>& iOther)
        : x(static_cast<T>(iOther.x)), y(static_cast<T>(iOther.y)), z(static_cast<T>(iOther.z)) {}

    /// The vector from the origin to this point.
    constexpr Vector3<T> AsVector() const { return {x, y, z}; }
    constexpr T SquareDistanceTo(const Point3& iOther) const { return (iOther - *this).SquareNorm(); }
    T DistanceTo(const Point3& iOther) const { return (iOther - *this).Norm(); }
    /// The sum of the absolute coordinate differences.
    T DistanceL1To(const Point3& iOther) const {
        return std::abs(x - iOther.x) + std::abs(y - iOther.y) + std::abs(z - iOther.z);
    }

    friend constexpr bool operator==(const Point3&, const Point3&) = default;
    constexpr Vector3<T> operator-(const Point3& iOther) const { return {x - iOther.x, y - iOther.y, z - iOther.z}; }
    constexpr Point3 operator+(const Vector3<T>& iOffset) const {
        return {x + iOffset.x, y + iOffset.y, z + iOffset.z};
    }
    constexpr Point3 operator-(const Vector3<T>& iOffset) const { return *this + -iOffset; }
};

}  // namespace vuxhost

using VUXMathPoint = vuxhost::Point3<double>;
using VUXMathPointf = vuxhost::Point3<float>;
using VUXMathVector = vuxhost::Vector3<double>;
using VUXMathVectorf = vuxhost::Vector3<float>;

/// A vector that is made a unit vector on construction; the x axis by default.
struct VUXMathDirectionf : VUXMathVectorf {
    constexpr VUXMathDirectionf() : VUXMathVectorf(1, 0, 0) {}
    VUXMathDirectionf(const VUXMathVectorf& iVector) : VUXMathVectorf(iVector.Normalized()) {}
    VUXMathDirectionf(float iX, float iY, float iZ) : VUXMathDirectionf(VUXMathVectorf(iX, iY, iZ)) {}
};

/// A plane with an orthonormal frame of its own choosing.
class VUXMathPlane {
public:
    VUXMathPlane(const VUXMathPoint& iOrigin, const VUXMathVector& iNormal);

    const VUXMathPoint& GetOrigin() const { return _origin; }
    /// The point iU along the first axis and iV along the second.
    VUXMathPoint EvalPoint(double iU, double iV) const { return _origin + iU * _first + iV * _second; }

private:
    VUXMathPoint _origin;
    VUXMathVector _first;
    VUXMathVector _second;
};
