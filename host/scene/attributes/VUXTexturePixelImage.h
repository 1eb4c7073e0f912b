#pragma once

#include "host/images/VUXPixelImage.h"

/// A pixel image that serves as a texture: s runs from its left edge and t from its bottom, each from 0 to 1.
class VUXTexturePixelImage : public VUXPixelImage {
    VUXDeclareClass;

public:
    /// Copies the pixels and the pixel sizes.
    explicit VUXTexturePixelImage(const VUXPixelImage& iImage);
    VUXTexturePixelImage(const VUXTexturePixelImage& iOther)
        : VUXTexturePixelImage(static_cast<const VUXPixelImage&>(iOther)) {}
    /// Copies the pixels, which may be null.
    VUXTexturePixelImage(int iWidth, int iHeight, VUXPixelImageFormat iFormat, const unsigned char* iPixels);
};
