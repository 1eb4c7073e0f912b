#pragma once

#include <array>

#include "host/images/VUXPixelImage.h"

namespace vuxtest {

/// Red, green, blue, alpha.
using Pixel = std::array<int, 4>;
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};

/// A pixel of an RGB or RGBA image, counted from its lower left corner.
inline Pixel PixelAt(const VUXPixelImage& iImage, int iX, int iY) {
    const int size = iImage.GetbytesPerPixel();
    const unsigned char* pixel =
        iImage.GetPixelsToRead() + size * (iImage.GetWidth() * (iImage.GetHeight() - 1 - iY) + iX);
    return {pixel[0], pixel[1], pixel[2], size == 4 ? pixel[3] : 255};
}

}  // namespace vuxtest
