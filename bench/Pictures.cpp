#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "bench/Figures.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"

namespace bench {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::uint32_t kSide = 16384;  // The largest square picture that may be read.
constexpr std::uint32_t kBeyondTheEnd = 1 << 20;

// The numbers of the tags and compressions used.
constexpr std::uint16_t kWidth = 256, kHeight = 257, kBits = 258, kCompression = 259, kPhotometric = 262,
                        kStripOffsets = 273, kRowsPerStrip = 278, kStripBytes = 279;
constexpr std::uint16_t kUncompressed = 1, kLzw = 5, kDeflate = 8, kPackBits = 32773, kMinIsBlack = 1;

/// A little-endian grey picture of kSide a side in one strip, whose directory holds one number a tag and is followed
/// by 40 bytes of data. An offset of 0 names those bytes.
Bytes Claim(std::uint16_t iCompression, std::uint32_t iOffset, std::uint32_t iBytes) {
    const std::vector<std::pair<std::uint16_t, std::uint32_t>> tags = {{kWidth, kSide},
                                                                       {kHeight, kSide},
                                                                       {kBits, 8},
                                                                       {kCompression, iCompression},
                                                                       {kPhotometric, kMinIsBlack},
                                                                       {kStripOffsets, iOffset},
                                                                       {kRowsPerStrip, kSide},
                                                                       {kStripBytes, iBytes}};
    Bytes file = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put = [&file](std::uint32_t iValue, int iCount) {
        for (int i = 0; i < iCount; ++i) file.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
    };
    const std::uint32_t dataOffset = 8 + 2 + 12 * tags.size() + 4;
    put(tags.size(), 2);
    for (const auto& [tag, value] : tags) {
        put(tag, 2);
        put(4, 2);  // One unsigned 32-bit number.
        put(1, 4);
        put(tag == kStripOffsets && value == 0 ? dataOffset : value, 4);
    }
    put(0, 4);
    file.insert(file.end(), 40, 0x55);
    return file;
}

void RefuseClaims() {
    constexpr std::uint32_t kGreyBytes = kSide * kSide;
    for (const Bytes& file : {Claim(kUncompressed, kBeyondTheEnd, kGreyBytes), Claim(kUncompressed, 0, kGreyBytes),
                              Claim(kDeflate, kBeyondTheEnd, kGreyBytes), Claim(kDeflate, 0, 40), Claim(kLzw, 0, 40),
                              Claim(kPackBits, 0, 40)}) {
        if (VUXAdopt(VUXPixelImage::CreateFromMemory(file))) std::abort();
    }
}

}  // namespace

void RegisterPictures() {
    Figure("Small TIFF files that claim 16384 x 16384 pixels: MB to refuse them", 64,
           [] { return PeakBytes(RefuseClaims) / 1e6; });
}

}  // namespace bench
