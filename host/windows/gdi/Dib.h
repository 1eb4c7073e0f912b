#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "host/windows/GdiTypes.h"

namespace vuxhost {

/// A device-independent bitmap whose pixels belong to someone else.
struct DibView {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool bottomUp = true;
    RGBQUAD colors[2] = {};  ///< Of a 1-bit bitmap.
    const BYTE* bits = nullptr;

    /// Nothing for a layout that is not supported or whose size does not fit a header.
    static std::optional<DibView> Of(const BITMAPINFO* iInfo, const void* iBits);

    std::size_t RowBytes() const { return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4; }
    std::size_t ByteCount() const { return RowBytes() * height; }
    std::size_t ColorCount() const { return bitsPerPixel == 1 ? 2 : 0; }

    /// Where row iY, counted from the top, starts in the bits.
    std::size_t RowOffset(int iY) const { return RowBytes() * (bottomUp ? height - 1 - iY : iY); }

    /// Reads part of a row as 0xAARRGGBB. Alpha is 0 unless the bitmap has 32 bits.
    void ReadRow(int iX, int iY, std::span<std::uint32_t> oPixels) const;

    BITMAPINFOHEADER Header() const;
};

/// Writes the colours of iSource into oBits, which are laid out as iTarget (24 or 32 bits, the same size) says.
void CopyPixels(const DibView& iSource, const DibView& iTarget, BYTE* oBits);

}  // namespace vuxhost
