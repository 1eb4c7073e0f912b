#pragma once

#include <array>

#include "drivers/drawable/VUXDrawablePixelImage.h"

/// A 24-bit page that starts white and is drawn on in opaque black until told otherwise.
class VUXPRT_API VUXDrawableRGBImage : public VUXDrawablePixelImage {
public:
    VUXDrawableRGBImage(int iWidth, int iHeight);

    void SetColor(unsigned char iRed, unsigned char iGreen, unsigned char iBlue) override;
    void SetTransparency(unsigned char iAlpha) override;
    void DrawPoint(int iX, int iY) override;
    void DrawHLine(int iY, int iX0, int iX1) override;

private:
    void Blend(int iY, Span iSpan);

    std::array<unsigned char, 3> _color{};
    unsigned char _alpha = 255;
};
