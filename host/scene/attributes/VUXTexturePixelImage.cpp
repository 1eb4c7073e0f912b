/*
 * Builds a texture as a copy of another image or of raw pixels; the first constructor delegates to
 * the second for size, format and bytes, then adds the rest.
 */
#include "host/scene/attributes/VUXTexturePixelImage.h"

#include <algorithm>

VUXImplementClass(VUXTexturePixelImage, VUXPixelImage);

VUXTexturePixelImage::VUXTexturePixelImage(const VUXPixelImage& iImage)
    : VUXTexturePixelImage(iImage.GetWidth(), iImage.GetHeight(), iImage.GetFormat(), iImage.GetPixelsToRead()) {
    if (GetFormat() == kPixelBilevel) {
        for (int row = 0; row < GetHeight(); ++row) GetRowRuns(row) = iImage.GetRowRuns(row);
    }
    SetXPixelSize(iImage.GetXPixelSize());
    SetYPixelSize(iImage.GetYPixelSize());
}

VUXTexturePixelImage::VUXTexturePixelImage(int iWidth, int iHeight, VUXPixelImageFormat iFormat,
                                           const unsigned char* iPixels)
    : VUXPixelImage(iWidth, iHeight, iFormat) {
    if (!iPixels || !GetPixelsToModify()) return;
    // The source must hold width * height * bytes per pixel, with no padding between rows. Casting
    // first makes the product a std::size_t rather than an int.
    std::copy_n(iPixels, static_cast<std::size_t>(GetWidth()) * GetHeight() * GetbytesPerPixel(), GetPixelsToModify());
}
