#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/Figures.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"
#include "tests/support/JpegStreams.h"

namespace bench {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::uint32_t kSide = 16384;  // The largest square picture that may be read.
constexpr std::uint32_t kBeyondTheEnd = 1 << 20;

// The numbers of the tags, types and compressions used.
constexpr std::uint16_t kWidth = 256, kHeight = 257, kBits = 258, kCompression = 259, kPhotometric = 262,
                        kStripOffsets = 273, kSamples = 277, kRowsPerStrip = 278, kStripBytes = 279, kTileWidth = 322,
                        kTileHeight = 323, kTileOffsets = 324, kTileBytes = 325, kJpegStream = 513,
                        kJpegStreamBytes = 514, kSubsampling = 530, kFirstPrivate = 60000;
constexpr std::uint16_t kShort = 3, kLong = 4, kUndefined = 7;
constexpr std::uint16_t kUncompressed = 1, kLzw = 5, kOldJpeg = 6, kJpeg = 7, kDeflate = 8, kPackBits = 32773,
                        kZstd = 50000;
constexpr std::uint16_t kMinIsBlack = 1, kYCbCr = 6;

/// A directory entry of one number, or of a span of the data when isAt is set; then its value is an offset into the
/// data.
struct Tag {
    std::uint16_t tag;
    std::uint32_t value;
    std::uint16_t type = kLong;
    std::uint32_t count = 1;
    bool isAt = false;
};

/// A little-endian file of one directory, whose tags come in order, followed by its data.
Bytes HandMade(std::vector<Tag> iTags, const Bytes& iData) {
    std::ranges::stable_sort(iTags, {}, &Tag::tag);
    Bytes file = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put = [&file](std::uint32_t iValue, int iCount) {
        for (int i = 0; i < iCount; ++i) file.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
    };
    const std::uint32_t dataAt = 8 + 2 + 12 * iTags.size() + 4;
    put(iTags.size(), 2);
    for (const Tag& tag : iTags) {
        put(tag.tag, 2);
        put(tag.type, 2);
        put(tag.count, 4);
        put(tag.isAt ? dataAt + tag.value : tag.value, 4);
    }
    put(0, 4);
    file.insert(file.end(), iData.begin(), iData.end());
    return file;
}

/// A grey picture of kSide a side in one strip, whose data are 40 bytes. An offset of 0 names those bytes.
Bytes Claim(std::uint16_t iCompression, std::uint32_t iOffset, std::uint32_t iBytes) {
    return HandMade({{kWidth, kSide},
                     {kHeight, kSide},
                     {kBits, 8},
                     {kCompression, iCompression},
                     {kPhotometric, kMinIsBlack},
                     {kStripOffsets, iOffset, kLong, 1, iOffset == 0},
                     {kRowsPerStrip, kSide},
                     {kStripBytes, iBytes}},
                    Bytes(40, 0x55));
}

/// One grey pixel in a Zstandard tile of kSide a side, which decodes whole: 128 KiB blocks of zeros, four bytes each.
Bytes PixelInHugeTile() {
    constexpr std::uint32_t kBlock = 128 << 10;
    Bytes tile = {0x28, 0xB5, 0x2F, 0xFD, 0, 7 << 3};  // No size given, and a window of 128 KiB.
    for (std::uint32_t left = kSide * kSide; left > 0; left -= kBlock) {
        const std::uint32_t header = (left == kBlock ? 1 : 0) | 1 << 1 | kBlock << 3;  // The last, repeating a byte.
        tile.insert(tile.end(), {static_cast<unsigned char>(header), static_cast<unsigned char>(header >> 8),
                                 static_cast<unsigned char>(header >> 16), 0});
    }
    return HandMade({{kWidth, 1},
                     {kHeight, 1},
                     {kBits, 8},
                     {kCompression, kZstd},
                     {kPhotometric, kMinIsBlack},
                     {kTileWidth, kSide},
                     {kTileHeight, kSide},
                     {kTileOffsets, 0, kLong, 1, true},
                     {kTileBytes, static_cast<std::uint32_t>(tile.size())}},
                    tile);
}

/// One grey pixel and 4,000 private tags that all name the same 256 KiB.
Bytes TagsSharingTheirBytes() {
    constexpr std::uint32_t kShared = 256 << 10;
    std::vector<Tag> tags = {{kWidth, 1},
                             {kHeight, 1},
                             {kBits, 8},
                             {kPhotometric, kMinIsBlack},
                             {kStripOffsets, 0, kLong, 1, true},
                             {kRowsPerStrip, 1},
                             {kStripBytes, 1}};
    for (std::uint16_t tag = kFirstPrivate; tag < kFirstPrivate + 4000; ++tag)
        tags.push_back({tag, 0, kUndefined, kShared, true});
    return HandMade(tags, Bytes(kShared, 0x80));
}

/// A grey JPEG file of kSide a side coded arithmetically, which repeats its one scan 496 times behind 1.5 MB of
/// comments: each scan would cost a pass over the whole picture.
Bytes CodedAgainAndAgain() {
    constexpr int kScans = 496;
    constexpr std::size_t kCommentBytes = 1500000;
    return vuxtest::Commented(
        vuxtest::CodedAgain(vuxtest::JpegStream(false, kSide, vuxtest::kArithmetic, 0), kScans, 0), kCommentBytes);
}

/// The stream as a TIFF file's one strip. Old-style JPEG names the strip its interchange stream too.
Bytes JpegClaim(std::uint16_t iCompression, bool iIsColor, std::uint32_t iScanBytes) {
    // A scan of iScanBytes, too few for the blocks of its frame.
    const Bytes stream = vuxtest::JpegStream(iIsColor, kSide, vuxtest::kBaseline, iScanBytes);
    const unsigned char components = iIsColor ? 3 : 1;
    const auto bytes = static_cast<std::uint32_t>(stream.size());
    std::vector<Tag> tags = {{kWidth, kSide},
                             {kHeight, kSide},
                             {kBits, 8},
                             {kCompression, iCompression},
                             {kPhotometric, iIsColor ? kYCbCr : kMinIsBlack},
                             {kSamples, components},
                             {kStripOffsets, 0, kLong, 1, true},
                             {kRowsPerStrip, kSide},
                             {kStripBytes, bytes}};
    if (iCompression == kOldJpeg) {
        tags.push_back({kJpegStream, 0, kLong, 1, true});
        tags.push_back({kJpegStreamBytes, bytes});
    }
    if (iIsColor) tags.push_back({kSubsampling, 2 | 2 << 16, kShort, 2});
    return HandMade(tags, stream);
}

void RefuseClaims() {
    constexpr std::uint32_t kGreyBytes = kSide * kSide;
    for (const Bytes& file :
         {Claim(kUncompressed, kBeyondTheEnd, kGreyBytes), Claim(kUncompressed, 0, kGreyBytes),
          Claim(kDeflate, kBeyondTheEnd, kGreyBytes), Claim(kDeflate, 0, 40), Claim(kLzw, 0, 40),
          Claim(kPackBits, 0, 40), PixelInHugeTile(), TagsSharingTheirBytes(), JpegClaim(kOldJpeg, false, 64),
          JpegClaim(kOldJpeg, true, 64), JpegClaim(kOldJpeg, false, 70000), JpegClaim(kJpeg, true, 70000),
          // Enough for a bit a block, but sequential Huffman codes take two.
          JpegClaim(kJpeg, false, 520 << 10), CodedAgainAndAgain()}) {
        if (VUXAdopt(VUXPixelImage::CreateFromMemory(file))) std::abort();
    }
}

}  // namespace

void RegisterPictures() {
    Figure("Small TIFF or JPEG files claiming 16384 x 16384 pixels: MB to refuse", 64,
           [] { return PeakBytes(RefuseClaims) / 1e6; });
    Time("Refusing a JPEG file that codes its picture 496 times", [] {
        return [file = CodedAgainAndAgain()] {
            if (VUXAdopt(VUXPixelImage::CreateFromMemory(file))) std::abort();
        };
    });
    Figure("A JPEG file coding 16384 x 16384 pixels 496 times: ms to refuse it", 100,
           [] { return 1e3 * Seconds("Refusing a JPEG file that codes its picture 496 times"); });
}

}  // namespace bench
