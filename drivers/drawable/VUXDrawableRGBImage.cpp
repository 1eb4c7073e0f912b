/*
 * Blends one ink colour into spans of a 24-bit image, a point being a span one column wide. The
 * colour and alpha set last hold for what is drawn afterwards, and pixels are written at once,
 * with nothing held back for a flush.
 */
#include "drivers/drawable/VUXDrawableRGBImage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned char kFull = 255;

unsigned char Blended(float iInk, float iPaper, float iAlpha) {
    // Ink 200 on paper 100 at alpha 100 gives 78.4 + 60.8, which is rounded up to 140.
    const float level = std::ceil(iInk * iAlpha / kFull + iPaper * (1 - iAlpha / kFull));
    // Rounding upwards can take white on white just past the top.
    return static_cast<unsigned char>(std::min<float>(level, kFull));
}

}  // namespace

VUXDrawableRGBImage::VUXDrawableRGBImage(int iWidth, int iHeight) : VUXDrawablePixelImage(iWidth, iHeight, kPixelRGB) {
    std::fill_n(GetPixelsToModify(), _color.size() * GetWidth() * GetHeight(), kFull);
}

void VUXDrawableRGBImage::SetColor(unsigned char iRed, unsigned char iGreen, unsigned char iBlue) {
    _color = {iRed, iGreen, iBlue};
}

void VUXDrawableRGBImage::SetTransparency(unsigned char iAlpha) { _alpha = iAlpha; }

void VUXDrawableRGBImage::DrawPoint(int iX, int iY) {
    if (Contains(iX, iY)) Blend(iY, {iX, iX + 1});
}

void VUXDrawableRGBImage::DrawHLine(int iY, int iX0, int iX1) { Blend(iY, VisibleSpan(iY, iX0, iX1)); }

void VUXDrawableRGBImage::Blend(int iY, Span iSpan) {
    // An empty span can come with a row outside the image, so it must leave before the pointer is
    // worked out.
    if (iSpan.first == iSpan.end || GetFormat() != kPixelRGB) return;
    unsigned char* level =
        GetPixelsToModify() + _color.size() * (static_cast<std::size_t>(iY) * GetWidth() + iSpan.first);
    for (int x = iSpan.first; x < iSpan.end; ++x) {
        for (const unsigned char ink : _color) {
            *level = _alpha == kFull ? ink : Blended(ink, *level, _alpha);
            ++level;
        }
    }
}
