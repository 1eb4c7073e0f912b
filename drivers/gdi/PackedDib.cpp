#include "drivers/gdi/PackedDib.h"

#include <cstring>

#include "host/images/VUXImageModifiers.h"
#include "host/images/VUXPixelImage.h"

namespace vuxprt {

BITMAPINFOHEADER DibHeader(int iWidth, int iHeight, int iBitsPerPixel, std::size_t iByteCount) {
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = iWidth;
    header.biHeight = iHeight;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(iBitsPerPixel);
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(iByteCount);
    return header;
}

PackedDib::PackedDib(int iWidth, int iHeight, std::size_t iByteCount) : _bytes(sizeof(BITMAPINFOHEADER) + iByteCount) {
    const BITMAPINFOHEADER header = DibHeader(iWidth, iHeight, 24, iByteCount);
    std::memcpy(_bytes.data(), &header, sizeof header);
}

std::optional<PackedDib> PackedDib::Of(const VUXPixelImage& iImage) {
    VUXMMPIPaddedBGR layout;
    if (FAILED(layout.ComputePaddedBGR(&iImage))) return std::nullopt;
    PackedDib dib(layout.GetWidth(), layout.GetHeight(), layout.GetByteSize());
    if (FAILED(layout.ConvertBuffer(dib.MutableBits()))) return std::nullopt;
    return dib;
}

std::optional<PackedDib> PackedDib::KeyedOnBlack(const VUXPixelImage& iImage) {
    VUXMMPIPaddedBGR layout;
    if (FAILED(layout.ComputePaddedBGR(&iImage))) return std::nullopt;
    PackedDib dib(layout.GetWidth(), layout.GetHeight(), layout.GetByteSize());

    const unsigned char* source = iImage.GetPixelsToRead();
    for (int row = layout.GetHeight() - 1; row >= 0; --row) {
        BYTE* target = dib.MutableBits() + row * layout.GetRowLength();
        for (int column = 0; column < layout.GetWidth(); ++column, source += 4, target += 3) {
            if (source[3] == 0) continue;
            const bool isBlack = (source[0] | source[1] | source[2]) == 0;
            target[0] = source[2];
            target[1] = source[1];
            target[2] = isBlack ? 1 : source[0];
        }
    }
    return dib;
}

}  // namespace vuxprt
