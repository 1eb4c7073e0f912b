#pragma once

#include <optional>
#include <vector>

#include "host/windows/GdiTypes.h"

class VUXPixelImage;

namespace vuxprt {

/// The header of an uncompressed bitmap whose bottom row comes first.
BITMAPINFOHEADER DibHeader(int iWidth, int iHeight, int iBitsPerPixel, std::size_t iByteCount);

/// A 24-bit device-independent bitmap in one block: the header, then rows of blue, green and red from the bottom up.
class PackedDib {
public:
    /// Alpha is dropped. Nothing for an empty image.
    static std::optional<PackedDib> Of(const VUXPixelImage& iImage);

    /// For an RGBA image: pure black stands for the fully transparent pixels, and all others are opaque.
    static std::optional<PackedDib> KeyedOnBlack(const VUXPixelImage& iImage);

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(_bytes.data()); }
    const BYTE* Bits() const { return _bytes.data() + sizeof(BITMAPINFOHEADER); }

private:
    PackedDib(int iWidth, int iHeight, std::size_t iByteCount);
    BYTE* MutableBits() { return _bytes.data() + sizeof(BITMAPINFOHEADER); }

    std::vector<BYTE> _bytes;
};

}  // namespace vuxprt
