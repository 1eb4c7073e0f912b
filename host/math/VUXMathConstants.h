#pragma once

#include <numbers>

inline constexpr double VUXPI = std::numbers::pi;
inline constexpr double VUX2PI = 2 * VUXPI;
inline constexpr double VUXPIBY2 = VUXPI / 2;
inline constexpr double VUXRadianToDegree = 180 / VUXPI;
inline constexpr double VUXDegreeToRadian = VUXPI / 180;

/// The thresholds under which the host takes two quantities for equal.
class VUXTolerance {
public:
    /// For quantities of the order of 1 that may have been through single precision: angles, cosines, scales.
    constexpr double EpsgForRelativeTest() const { return 1e-6; }

    /// A divisor, such as a determinant, that does not exceed this in magnitude counts as zero.
    constexpr double EpsilonForDivision() const { return 1e-30; }
};

inline const VUXTolerance& VUXGetDefaultTolerance() {
    static constexpr VUXTolerance kTolerance;
    return kTolerance;
}
