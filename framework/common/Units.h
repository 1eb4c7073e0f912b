#pragma once

#include <numbers>

namespace vuxprt {

inline constexpr double kMillimetresPerInch = 25.4;

/// For arithmetic that has to stay in single precision: a double operand would change how the result is rounded.
namespace single {

inline constexpr float kMillimetresPerInch = 25.4f;
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kFullTurn = 2 * kPi;

}  // namespace single
}  // namespace vuxprt
