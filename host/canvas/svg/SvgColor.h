#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vuxhost::svg {

struct Color {
    std::uint32_t rgb = 0;  ///< 0xRRGGBB
    double alpha = 1.0;

    static Color FromFractions(double iRed, double iGreen, double iBlue, double iAlpha);

    unsigned char Red() const { return rgb >> 16 & 0xFF; }
    unsigned char Green() const { return rgb >> 8 & 0xFF; }
    unsigned char Blue() const { return rgb & 0xFF; }
};

/// A colour by name, in hexadecimal, or as rgb(), rgba(), hsl() or hsla().
std::optional<Color> ParseColor(std::string_view iText);

}  // namespace vuxhost::svg
