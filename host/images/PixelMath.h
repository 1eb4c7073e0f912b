#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXNumbers.h"

namespace vuxhost {

inline constexpr int kOpaque = 255;

/// A pixel as `VUXPixelImage::ReadRGBARow` lays it out.
struct Rgba {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    unsigned char alpha = 0;

    bool operator==(const Rgba&) const = default;
};
static_assert(sizeof(Rgba) == 4);

/// 0 to 1 as 0 to 255, to the nearest; anything outside gives the nearer end, and NaN gives 0.
inline unsigned char ToByte(double iFraction) {
    return static_cast<unsigned char>(std::clamp(VUXToInt(iFraction * 255 + 0.5), 0, 255));
}

/// The weights are those with which generators make colours grey, so that images match the lines beside them.
inline unsigned char Luminance(Rgba iPixel) {
    return (30 * iPixel.red + 59 * iPixel.green + 11 * iPixel.blue + 50) / 100;
}

/// iTop laid over iBottom.
inline Rgba Over(Rgba iTop, Rgba iBottom) {
    if (iTop.alpha == kOpaque) return iTop;
    if (iTop.alpha == 0) return iBottom;
    const int top = iTop.alpha * kOpaque;
    const int bottom = iBottom.alpha * (kOpaque - iTop.alpha);
    const int total = top + bottom;
    const auto mix = [&](int iA, int iB) {
        return static_cast<unsigned char>((iA * top + iB * bottom + total / 2) / total);
    };
    return {mix(iTop.red, iBottom.red), mix(iTop.green, iBottom.green), mix(iTop.blue, iBottom.blue),
            static_cast<unsigned char>((total + kOpaque / 2) / kOpaque)};
}

/// One row of an image of any format, to work on as RGBA.
class RgbaRow : public std::vector<Rgba> {
public:
    explicit RgbaRow(int iWidth) : std::vector<Rgba>(iWidth) {}

    void Read(const VUXPixelImage& iImage, int iRow) {
        iImage.ReadRGBARow(iRow, reinterpret_cast<unsigned char*>(data()));
    }
    /// Writes as many pixels as the image is wide, from iFirst on.
    void Write(VUXPixelImage& ioImage, int iRow, std::size_t iFirst = 0) const {
        ioImage.WriteRGBARow(iRow, reinterpret_cast<const unsigned char*>(data() + iFirst));
    }
};

/// Replaces every pixel by what iChange makes of it.
template <class Change>
void TransformPixels(VUXPixelImage& ioImage, Change iChange) {
    RgbaRow row(ioImage.GetWidth());
    for (int y = 0; y < ioImage.GetHeight(); ++y) {
        row.Read(ioImage, y);
        for (Rgba& pixel : row) pixel = iChange(pixel);
        row.Write(ioImage, y);
    }
}

inline bool IsEmpty(const VUXPixelImage* iImage) { return !iImage || iImage->GetWidth() == 0; }

/// The source pixel under the centre of pixel iIndex, when iSourceCount pixels are stretched over iCount.
inline int NearestIndex(int iIndex, int iCount, int iSourceCount) {
    return static_cast<int>((2LL * iIndex + 1) * iSourceCount / (2LL * iCount));
}

}  // namespace vuxhost
