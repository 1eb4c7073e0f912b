/*
 * Reads and writes uncompressed bitmaps of 1, 24 and 32 bits through one row-based view.
 * DibView::Of checks a header and records the layout, ReadRow turns stored pixels into 32-bit
 * values, and CopyPixels uses it to convert a whole image. Both find rows through RowOffset, so
 * either vertical order works.
 */
#include "host/windows/gdi/Dib.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace vuxhost {
namespace {

constexpr std::uint32_t PackColor(BYTE iBlue, BYTE iGreen, BYTE iRed) { return iBlue | iGreen << 8 | iRed << 16; }

}  // namespace

std::optional<DibView> DibView::Of(const BITMAPINFO* iInfo, const void* iBits) {
    if (!iInfo) return std::nullopt;
    // Callers may hand in a bare header, so the rest is read only when it has to be there.
    BITMAPINFOHEADER header;
    std::memcpy(&header, iInfo, sizeof header);
    const int depth = header.biBitCount;
    // The lowest LONG is refused because std::abs could not represent its magnitude. Larger header
    // versions pass, as only their common start is read.
    if (header.biSize < sizeof header || header.biCompression != BI_RGB || header.biWidth < 1 || header.biHeight == 0 ||
        header.biHeight == std::numeric_limits<LONG>::min() || (depth != 1 && depth != 24 && depth != 32))
        return std::nullopt;

    DibView view = {header.biWidth, std::abs(header.biHeight), depth, header.biHeight > 0};
    if (view.ByteCount() > static_cast<std::size_t>(std::numeric_limits<LONG>::max())) return std::nullopt;
    // The colours follow the header at its declared size, not at sizeof header. For 24 and 32 bits
    // this copies nothing.
    std::memcpy(view.colors, reinterpret_cast<const BYTE*>(iInfo) + header.biSize, view.ColorCount() * sizeof(RGBQUAD));
    view.bits = static_cast<const BYTE*>(iBits);
    return view;
}

// Nothing is clipped: iX plus the length of oPixels must stay within the width, and bits must be
// set.
void DibView::ReadRow(int iX, int iY, std::span<std::uint32_t> oPixels) const {
    const BYTE* const row = bits + RowOffset(iY);
    std::size_t x = iX;
    if (bitsPerPixel == 32) {
        std::memcpy(oPixels.data(), row + 4 * x, oPixels.size_bytes());
    } else if (bitsPerPixel == 24) {
        for (std::uint32_t& pixel : oPixels) {
            const BYTE* const source = row + 3 * x++;
            pixel = PackColor(source[0], source[1], source[2]);
        }
    } else {
        for (std::uint32_t& pixel : oPixels) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
            const RGBQUAD& color = colors[row[x / 8] >> (7 - x % 8) & 1];
            pixel = PackColor(color.rgbBlue, color.rgbGreen, color.rgbRed);
            ++x;
        }
    }
}

BITMAPINFOHEADER DibView::Header() const {
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    // The sign carries the row order, so that Of reads the same layout back.
    header.biHeight = bottomUp ? height : -height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitsPerPixel);
    header.biSizeImage = static_cast<DWORD>(ByteCount());
    header.biClrUsed = static_cast<DWORD>(ColorCount());
    return header;
}

void CopyPixels(const DibView& iSource, const DibView& iTarget, BYTE* oBits) {
    // Clears the row padding and, at 32 bits, the fourth byte, which the loop never writes. Three
    // pixels of 24 bits fill 9 of 12 bytes. oBits must not overlap the source, which is read
    // afterwards.
    std::memset(oBits, 0, iTarget.ByteCount());
    std::vector<std::uint32_t> row(iSource.width);
    for (int y = 0; y < iSource.height; ++y) {
        iSource.ReadRow(0, y, row);
        BYTE* target = oBits + iTarget.RowOffset(y);
        for (const std::uint32_t pixel : row) {
            std::memcpy(target, &pixel, 3);
            target += iTarget.bitsPerPixel / 8;
        }
    }
}

}  // namespace vuxhost
