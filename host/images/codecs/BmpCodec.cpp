/*
 * Reads uncompressed bitmaps into RGB images and writes images as 24-bit ones. DecodeBmp checks
 * the headers and the amount of pixel data before it touches a row, because ReadField and PixelAt
 * do not check for the end of the file themselves. EncodeBmp has the padded pixel bytes computed
 * first, since their size fixes that of the file, and then fills in the headers ahead of them.
 */
#include <cstdlib>
#include <limits>

#include "host/images/PixelMath.h"
#include "host/images/VUXImageModifiers.h"
#include "host/images/codecs/Codecs.h"

// Uncompressed bitmaps only: with a palette (1, 4 or 8 bits a pixel) or without (24 or 32).
namespace vuxhost {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::size_t kPaletteEntrySize = 4;

/// Where the fields of the two headers are.
enum Offset : std::size_t {
    // Offsets count from the start of the file, so fields of the second header include the 14
    // bytes of the first.
    kFileSizeAt = 2,
    kPixelsStartAt = 10,
    kInfoSizeAt = 14,
    kWidthAt = 18,
    kHeightAt = 22,
    kPlanesAt = 26,
    kDepthAt = 28,
    kCompressionAt = 30,
    kPixelsSizeAt = 34,
    kColumnsPerMetreAt = 38,
    kRowsPerMetreAt = 42,
};

std::int32_t ReadField(FileBytes iBytes, Offset iOffset) {
    std::uint32_t value = 0;
    // The lowest byte comes first in the file, so the loop starts from the highest.
    for (int i = 3; i >= 0; --i) value = value << 8 | iBytes[iOffset + i];
    return static_cast<std::int32_t>(value);
}

void WriteField(std::vector<unsigned char>& ioBytes, Offset iOffset, std::size_t iValue) {
    for (int i = 0; i < 4; ++i) ioBytes[iOffset + i] = static_cast<unsigned char>(iValue >> 8 * i);
}

Rgba FromBgr(const unsigned char* iBytes) { return {iBytes[2], iBytes[1], iBytes[0], kOpaque}; }

Rgba PixelAt(const unsigned char* iRow, std::size_t iColumn, int iDepth, FileBytes iPalette) {
    const std::size_t bit = iColumn * iDepth;
    if (iDepth > 8) return FromBgr(iRow + bit / 8);
    // At 4 bits a pixel, column 3 starts at bit 12: byte 1, shifted by 8 - 4 - 4 = 0 and masked
    // with 15, so the low half.
    const std::size_t entry = (iRow[bit / 8] >> (8 - iDepth - bit % 8) & ((1 << iDepth) - 1)) * kPaletteEntrySize;
    // A pixel may name an entry that the palette lacks, and must not read beyond it.
    return entry + kPaletteEntrySize <= iPalette.size() ? FromBgr(&iPalette[entry]) : Rgba{};
}

}  // namespace

VUXRef<VUXPixelImage> DecodeBmp(FileBytes iBytes) {
    // The size test has to come first, since ReadField relies on complete headers.
    if (iBytes.size() < kHeadersSize || ReadField(iBytes, kCompressionAt) != 0) return nullptr;
    // The depth is a two-byte field; the mask removes the compression field that follows it.
    const int depth = ReadField(iBytes, kDepthAt) & 0xFFFF;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return nullptr;

    const std::int64_t width = ReadField(iBytes, kWidthAt);
    const std::int64_t signedHeight = ReadField(iBytes, kHeightAt);
    const std::int64_t height = std::abs(signedHeight);
    // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, which gives 271 / 32 * 4 =
    // 32 bytes.
    const std::int64_t stride = (width * depth + 31) / 32 * 4;
    const std::int64_t paletteStart = std::int64_t{kFileHeaderSize} + ReadField(iBytes, kInfoSizeAt);
    const std::int64_t pixelsStart = ReadField(iBytes, kPixelsStartAt);
    if (width <= 0 || paletteStart < std::int64_t{kHeadersSize} || pixelsStart < paletteStart) return nullptr;
    // The positive width checked above makes the stride at least 4. Dividing avoids a product that
    // could overflow, and a pixel start beyond the end gives zero or less, too few for any
    // positive height.
    if ((std::ssize(iBytes) - pixelsStart) / stride < height) return nullptr;

    auto image = CreateDecodingTarget(width, height, kPixelRGB);
    if (!image) return nullptr;
    const FileBytes palette = iBytes.subspan(paletteStart, pixelsStart - paletteStart);
    RgbaRow row(image->GetWidth());
    for (int y = 0; y < height; ++y) {
        // A negative height marks rows stored from the top; otherwise the last row comes first.
        const unsigned char* in = &iBytes[pixelsStart + stride * (signedHeight < 0 ? y : height - 1 - y)];
        for (std::size_t x = 0; x < row.size(); ++x) row[x] = PixelAt(in, x, depth, palette);
        row.Write(*image, y);
    }
    SetResolution(*image, ReadField(iBytes, kColumnsPerMetreAt), ReadField(iBytes, kRowsPerMetreAt),
                  kMillimetresPerMetre);
    return image;
}

bool EncodeBmp(const VUXPixelImage& iImage, std::vector<unsigned char>& oBytes) {
    VUXMMPIPaddedBGR pixels;
    if (FAILED(pixels.ComputePaddedBGR(&iImage))) return false;
    // The size with headers must fit a field that ReadField takes as signed.
    if (pixels.GetByteSize() > std::numeric_limits<std::int32_t>::max() - kHeadersSize) return false;

    // Fields not written below stay zero, among them the compression that DecodeBmp requires to be
    // 0.
    oBytes.assign(kHeadersSize + pixels.GetByteSize(), 0);
    oBytes[0] = 'B';
    oBytes[1] = 'M';
    WriteField(oBytes, kFileSizeAt, oBytes.size());
    WriteField(oBytes, kPixelsStartAt, kHeadersSize);
    WriteField(oBytes, kInfoSizeAt, kInfoHeaderSize);
    WriteField(oBytes, kWidthAt, iImage.GetWidth());
    WriteField(oBytes, kHeightAt, iImage.GetHeight());
    // Planes and depth are two-byte fields whose high bytes are already zero.
    oBytes[kPlanesAt] = 1;
    oBytes[kDepthAt] = 24;
    WriteField(oBytes, kPixelsSizeAt, pixels.GetByteSize());
    WriteField(oBytes, kColumnsPerMetreAt, PixelsPerUnit(iImage.GetXPixelSize(), kMillimetresPerMetre));
    WriteField(oBytes, kRowsPerMetreAt, PixelsPerUnit(iImage.GetYPixelSize(), kMillimetresPerMetre));
    return SUCCEEDED(pixels.ConvertBuffer(&oBytes[kHeadersSize]));
}

}  // namespace vuxhost
