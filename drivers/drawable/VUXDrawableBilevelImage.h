#pragma once

#include <optional>
#include <vector>

#include "drivers/drawable/VUXDrawablePixelImage.h"

/// A page of one bit a pixel that starts white. Its rows are kept coded, but for the one last drawn on, which reaches
/// the image at the next Flush.
class VUXPRT_API VUXDrawableBilevelImage : public VUXDrawablePixelImage {
public:
    VUXDrawableBilevelImage(int iWidth, int iHeight);
    ~VUXDrawableBilevelImage() override;

    /// Every colour but pure white is black. The ink is white until a colour is set.
    void SetColor(unsigned char iRed, unsigned char iGreen, unsigned char iBlue) override;
    /// Has no effect.
    void SetTransparency(unsigned char) override {}
    void DrawPoint(int iX, int iY) override;
    void DrawHLine(int iY, int iX0, int iX1) override;
    void Flush() override;

private:
    void Ink(int iY, Span iSpan);
    void LoadRow(int iY);
    void SetBitValue(int iBit, bool iBlack);

    bool _inkIsBlack = false;
    std::optional<int> _cachedRow;
    bool _rowChanged = false;
    std::vector<unsigned char> _row;  ///< The most significant bit first, 1 for black.
};
