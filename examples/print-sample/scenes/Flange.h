#pragma once

/// The part that the sample's scenes show: a square flange with a boss that seats a bearing. Millimetres; the axis is z
/// and the mounting face lies at z = 0.
namespace sample::flange {

inline constexpr float kSide = 84;
inline constexpr float kCornerRadius = 11;
inline constexpr float kPlateHeight = 12;
inline constexpr float kHolePitch = kSide - 2 * kCornerRadius;
inline constexpr float kHoleRadius = 4.5f;
inline constexpr float kHeight = 34;
inline constexpr float kBossRadius = 28;
inline constexpr float kChamfer = 2;
inline constexpr float kSeatRadius = 21;
inline constexpr float kSeatDepth = 13;
inline constexpr float kBoreRadius = 15;

}  // namespace sample::flange
