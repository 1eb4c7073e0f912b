#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <tiffio.h>
#include <unistd.h>
#include <zlib.h>

#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"
#include "tests/support/JpegStreams.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TiffPictures.h"

using namespace vuxtest;

// Small picture files whose claims would cost far more memory than their bytes can hold, and honest files near them.
namespace {

using Bytes = std::vector<unsigned char>;
using Image = VUXRef<VUXPixelImage>;

constexpr std::uint32_t kHugeSide = 16384;  // The largest square picture that may be read.
constexpr double kMostGrowth = 64 << 20;

/// The header and directory forms of a file.
struct Form {
    bool isBig = false;  ///< BigTIFF, with 8-byte counts and offsets.
    bool isBigEndian = false;
};

/// One directory entry. Its value is an offset into the data that follows the directory when isAt is set; otherwise
/// it is the value itself.
struct Tag {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint64_t count;
    std::uint64_t value;
    bool isAt = false;
};

int WidthOf(std::uint16_t iType) {
    switch (iType) {
        case TIFF_SHORT:
            return 2;
        case TIFF_LONG:
            return 4;
        case TIFF_RATIONAL:
        case TIFF_LONG8:
            return 8;
        default:
            return 1;
    }
}

/// A file laid out by hand: the header, one directory, then iData.
Bytes HandMade(Form iForm, const std::vector<Tag>& iTags, const Bytes& iData) {
    Bytes file;
    const auto put = [&](std::uint64_t iValue, int iBytes) {
        for (int i = 0; i < iBytes; ++i) {
            const int shift = 8 * (iForm.isBigEndian ? iBytes - 1 - i : i);
            file.push_back(static_cast<unsigned char>(iValue >> shift));
        }
    };
    const int word = iForm.isBig ? 8 : 4;
    const unsigned char order = iForm.isBigEndian ? 'M' : 'I';
    file = {order, order};
    put(iForm.isBig ? 43 : 42, 2);
    if (iForm.isBig) {
        put(8, 2);
        put(0, 2);
    }
    put(file.size() + word, word);
    const std::uint64_t dataAt = file.size() + (iForm.isBig ? 8 : 2) + iTags.size() * (4 + 2 * word) + word;
    put(iTags.size(), iForm.isBig ? 8 : 2);
    for (const Tag& tag : iTags) {
        put(tag.tag, 2);
        put(tag.type, 2);
        put(tag.count, word);
        if (tag.isAt) {
            put(dataAt + tag.value, word);
        } else {
            // Values held in the entry come first in it, whatever the byte order.
            const int width = std::min<int>(WidthOf(tag.type) * tag.count, word);
            put(tag.value, width);
            put(0, word - width);
        }
    }
    put(0, word);
    file.insert(file.end(), iData.begin(), iData.end());
    return file;
}

/// A Zstandard frame that decodes to iBytes zeros, in blocks of 128 KiB that each repeat one byte: 4 bytes a block.
Bytes ZstdZeros(std::uint64_t iBytes) {
    constexpr std::uint64_t kBlock = 128 << 10;
    constexpr std::uint32_t kRepeatedByte = 1 << 1;
    Bytes frame = {0x28, 0xB5, 0x2F, 0xFD, 0, 7 << 3};  // No size given, and a window of 128 KiB.
    for (std::uint64_t left = iBytes; left > 0;) {
        const std::uint64_t size = std::min(left, kBlock);
        left -= size;
        const std::uint64_t header = (left == 0 ? 1 : 0) | kRepeatedByte | size << 3;
        for (int i = 0; i < 3; ++i) frame.push_back(static_cast<unsigned char>(header >> (8 * i)));
        frame.push_back(0);
    }
    return frame;
}

/// The tags of a picture's shape, and of its tiles, whose data are the tiles in turn.
struct Tiled {
    std::uint32_t width = 1, height = 1;
    std::uint16_t samples = 1, bits = 8;
    std::uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    bool isPlanar = false;
    std::uint32_t tileWidth = kHugeSide, tileHeight = kHugeSide;
};

Bytes TiledInZstd(const Tiled& iShape, Form iForm = {}) {
    const std::uint64_t tileBytes =
        std::uint64_t{iShape.tileWidth} * iShape.tileHeight * iShape.bits / 8 * (iShape.isPlanar ? 1 : iShape.samples);
    const std::uint32_t across = (iShape.width + iShape.tileWidth - 1) / iShape.tileWidth;
    const std::uint32_t down = (iShape.height + iShape.tileHeight - 1) / iShape.tileHeight;
    const std::uint32_t tiles = across * down * (iShape.isPlanar ? iShape.samples : 1);
    const Bytes tile = ZstdZeros(tileBytes);
    const std::uint16_t offsetType = iForm.isBig ? TIFF_LONG8 : TIFF_LONG;
    const int offsetBytes = WidthOf(offsetType);

    // The bits of each sample, the offsets and the byte counts, then the tiles.
    Bytes data;
    const auto put = [&](std::uint64_t iValue, int iBytes) {
        for (int i = 0; i < iBytes; ++i)
            data.push_back(static_cast<unsigned char>(iValue >> (8 * (iForm.isBigEndian ? iBytes - 1 - i : i))));
    };
    for (int sample = 0; sample < iShape.samples; ++sample) put(iShape.bits, 2);
    const std::uint64_t offsetsAt = data.size();
    const std::uint64_t countsAt = offsetsAt + std::uint64_t{tiles} * offsetBytes;
    const std::uint64_t tilesAt = countsAt + std::uint64_t{tiles} * offsetBytes;
    const std::uint64_t header = iForm.isBig ? 16 : 8;
    const int entryBytes = iForm.isBig ? 20 : 12;
    const int entries = 11 + (iShape.samples == 2 || iShape.samples == 4 ? 1 : 0);
    const std::uint64_t dataAt = header + (iForm.isBig ? 8 : 2) + entries * entryBytes + (iForm.isBig ? 8 : 4);
    for (std::uint32_t index = 0; index < tiles; ++index) put(dataAt + tilesAt + index * tile.size(), offsetBytes);
    for (std::uint32_t index = 0; index < tiles; ++index) put(tile.size(), offsetBytes);
    for (std::uint32_t index = 0; index < tiles; ++index) data.insert(data.end(), tile.begin(), tile.end());

    std::vector<Tag> tags = {
        {TIFFTAG_IMAGEWIDTH, TIFF_LONG, 1, iShape.width},
        {TIFFTAG_IMAGELENGTH, TIFF_LONG, 1, iShape.height},
        iShape.samples * 2 > (iForm.isBig ? 8 : 4) ? Tag{TIFFTAG_BITSPERSAMPLE, TIFF_SHORT, iShape.samples, 0, true}
                                                   : Tag{TIFFTAG_BITSPERSAMPLE, TIFF_SHORT, 1, iShape.bits},
        {TIFFTAG_COMPRESSION, TIFF_SHORT, 1, COMPRESSION_ZSTD},
        {TIFFTAG_PHOTOMETRIC, TIFF_SHORT, 1, iShape.photometric},
        {TIFFTAG_SAMPLESPERPIXEL, TIFF_SHORT, 1, iShape.samples},
        {TIFFTAG_PLANARCONFIG, TIFF_SHORT, 1,
         static_cast<std::uint64_t>(iShape.isPlanar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG)},
        {TIFFTAG_TILEWIDTH, TIFF_LONG, 1, iShape.tileWidth},
        {TIFFTAG_TILELENGTH, TIFF_LONG, 1, iShape.tileHeight},
        {TIFFTAG_TILEOFFSETS, offsetType, tiles, offsetsAt, tiles > 1},
        {TIFFTAG_TILEBYTECOUNTS, offsetType, tiles, tiles > 1 ? countsAt : tile.size(), tiles > 1}};
    if (iShape.samples == 2 || iShape.samples == 4)
        tags.push_back({TIFFTAG_EXTRASAMPLES, TIFF_SHORT, 1, EXTRASAMPLE_UNASSALPHA});
    return HandMade(iForm, tags, data);
}

/// A grey picture of one pixel, 0x80, whose first data byte is the pixel; iExtra tags follow its own.
Bytes OnePixel(Form iForm, std::vector<Tag> iExtra, Bytes iData) {
    std::vector<Tag> tags = {
        {TIFFTAG_IMAGEWIDTH, TIFF_LONG, 1, 1},         {TIFFTAG_IMAGELENGTH, TIFF_LONG, 1, 1},
        {TIFFTAG_BITSPERSAMPLE, TIFF_SHORT, 1, 8},     {TIFFTAG_PHOTOMETRIC, TIFF_SHORT, 1, PHOTOMETRIC_MINISBLACK},
        {TIFFTAG_STRIPOFFSETS, TIFF_LONG, 1, 0, true}, {TIFFTAG_ROWSPERSTRIP, TIFF_LONG, 1, 1},
        {TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, 1, 1}};
    tags.insert(tags.end(), iExtra.begin(), iExtra.end());
    // libtiff reads a directory whose tags are out of order, but says so.
    std::ranges::stable_sort(tags, {}, &Tag::tag);
    iData.insert(iData.begin(), 0x80);
    return HandMade(iForm, tags, iData);
}

/// iCount private tags of iType, each naming the same iBytes of data after the pixel, or the same span from the pixel
/// on when iRunsPast is set, whose values run past the end of the file.
Bytes SharingTags(Form iForm, std::uint16_t iType, int iCount, std::uint64_t iBytes, bool iRunsPast = false) {
    constexpr std::uint16_t kFirstPrivate = 60000;  // libtiff knows no tag from here to 64999.
    std::vector<Tag> tags;
    const std::uint64_t count = (iRunsPast ? 2 * iBytes : iBytes) / WidthOf(iType);
    for (int index = 0; index < iCount; ++index)
        tags.push_back({static_cast<std::uint16_t>(kFirstPrivate + index), iType, count, 1, true});
    return OnePixel(iForm, tags, Bytes(iBytes, 'x'));
}

/// Blobs and texts that libtiff knows, each naming the same iBytes.
Bytes KnownTagsSharing(std::uint64_t iBytes) {
    std::vector<Tag> tags;
    for (const auto& [tag, type] : {std::pair{TIFFTAG_IMAGEDESCRIPTION, TIFF_ASCII},
                                    {TIFFTAG_ARTIST, TIFF_ASCII},
                                    {TIFFTAG_XMLPACKET, TIFF_BYTE},
                                    {TIFFTAG_RICHTIFFIPTC, TIFF_UNDEFINED},
                                    {TIFFTAG_PHOTOSHOP, TIFF_BYTE},
                                    {TIFFTAG_ICCPROFILE, TIFF_UNDEFINED}}) {
        tags.push_back({static_cast<std::uint16_t>(tag), static_cast<std::uint16_t>(type), iBytes, 1, true});
    }
    return OnePixel({}, tags, Bytes(iBytes, 'x'));
}

/// The same private tag iCount times, each naming the same iBytes.
Bytes RepeatedTag(int iCount, std::uint64_t iBytes) {
    return OnePixel({}, std::vector<Tag>(iCount, {60000, TIFF_UNDEFINED, iBytes, 1, true}), Bytes(iBytes, 'x'));
}

/// A directory that says it holds iEntries entries but is cut short.
Bytes ClaimingEntries(std::uint16_t iEntries) {
    Bytes file = OnePixel({}, {}, {});
    file[8] = static_cast<unsigned char>(iEntries);
    file[9] = static_cast<unsigned char>(iEntries >> 8);
    return file;
}

/// A progressive grey stream of iSide a side, flat at the middle level, whose difference scan is followed by iScans
/// scans of its other coefficients, each ending every block at once.
Bytes ProgressiveInScans(std::uint32_t iSide, int iScans) {
    const std::size_t blocks = std::size_t{iSide / 8} * (iSide / 8);
    Bytes stream = JpegStream(false, iSide, kProgressive, blocks / 8);
    stream.resize(stream.size() - 2);
    for (int scan = 0; scan < iScans; ++scan) {
        stream.insert(stream.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 1, 63, 0});
        stream.insert(stream.end(), blocks / 8, 0);
    }
    stream.insert(stream.end(), {0xFF, 0xD9});
    return stream;
}

/// An old-style JPEG picture of iSide a side, whose interchange stream is also its one strip.
Bytes OldJpeg(bool iIsColor, std::uint32_t iSide = kHugeSide, std::size_t iDataBytes = 64) {
    const Bytes stream = JpegStream(iIsColor, iSide, kBaseline, iDataBytes);
    const int components = iIsColor ? 3 : 1;
    std::vector<Tag> tags = {{TIFFTAG_IMAGEWIDTH, TIFF_LONG, 1, iSide},
                             {TIFFTAG_IMAGELENGTH, TIFF_LONG, 1, iSide},
                             {TIFFTAG_BITSPERSAMPLE, TIFF_SHORT, 1, 8},
                             {TIFFTAG_COMPRESSION, TIFF_SHORT, 1, COMPRESSION_OJPEG},
                             {TIFFTAG_PHOTOMETRIC, TIFF_SHORT, 1,
                              static_cast<std::uint64_t>(iIsColor ? PHOTOMETRIC_YCBCR : PHOTOMETRIC_MINISBLACK)},
                             {TIFFTAG_STRIPOFFSETS, TIFF_LONG, 1, 0, true},
                             {TIFFTAG_SAMPLESPERPIXEL, TIFF_SHORT, 1, static_cast<std::uint64_t>(components)},
                             {TIFFTAG_ROWSPERSTRIP, TIFF_LONG, 1, iSide},
                             {TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, 1, stream.size()},
                             {TIFFTAG_JPEGIFOFFSET, TIFF_LONG, 1, 0, true},
                             {TIFFTAG_JPEGIFBYTECOUNT, TIFF_LONG, 1, stream.size()}};
    if (iIsColor) tags.push_back({TIFFTAG_YCBCRSUBSAMPLING, TIFF_SHORT, 2, 2 | 2 << 16});
    std::ranges::stable_sort(tags, {}, &Tag::tag);
    return HandMade({}, tags, stream);
}

/// A grey picture of iSide across and iRows down (as many as across if 0) in one strip of JPEG that holds iStream.
Bytes TiffJpegOf(std::uint32_t iSide, const Bytes& iStream, std::uint32_t iRows = 0) {
    if (iRows == 0) iRows = iSide;
    return HandMade({},
                    {{TIFFTAG_IMAGEWIDTH, TIFF_LONG, 1, iSide},
                     {TIFFTAG_IMAGELENGTH, TIFF_LONG, 1, iRows},
                     {TIFFTAG_BITSPERSAMPLE, TIFF_SHORT, 1, 8},
                     {TIFFTAG_COMPRESSION, TIFF_SHORT, 1, COMPRESSION_JPEG},
                     {TIFFTAG_PHOTOMETRIC, TIFF_SHORT, 1, PHOTOMETRIC_MINISBLACK},
                     {TIFFTAG_STRIPOFFSETS, TIFF_LONG, 1, 0, true},
                     {TIFFTAG_ROWSPERSTRIP, TIFF_LONG, 1, iRows},
                     {TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, 1, iStream.size()}},
                    iStream);
}

/// The stream as JpegStream writes it.
Bytes TiffJpeg(std::uint32_t iSide, unsigned char iFrame, std::size_t iDataBytes) {
    return TiffJpegOf(iSide, JpegStream(false, iSide, iFrame, iDataBytes));
}

/// The stream with the code of a difference of 0 two bits long, rather than one.
Bytes LongerDifferences(Bytes iStream) {
    const unsigned char differences[] = {0xFF, 0xC4, 0, 20, 0x00, 1, 0};
    const auto at = std::search(iStream.begin(), iStream.end(), std::begin(differences), std::end(differences));
    at[5] = 0;
    at[6] = 1;
    return iStream;
}

/// The stream with bytes that belong to no segment before its frame, which the decoder passes over with a warning.
Bytes WithStrayBytes(Bytes iStream) {
    const unsigned char frame[] = {0xFF, kBaseline};
    const auto at = std::search(iStream.begin(), iStream.end(), std::begin(frame), std::end(frame));
    iStream.insert(at, {'s', 't', 'r', 'a', 'y'});
    return iStream;
}

/// The stream with a JFIF header of a version that the decoder does not know, of which it warns.
Bytes WithUnknownVersion(Bytes iStream) {
    iStream.insert(iStream.begin() + 2, {0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 2, 1, 0, 0, 1, 0, 1, 0, 0});
    return iStream;
}

/// The stream as JpegStream writes it, its frame iRows high whatever the picture.
Bytes FramedRows(Bytes iStream, std::uint16_t iRows) {
    const unsigned char tables[] = {0xFF, 0xDB};
    const auto frame = std::search(iStream.begin(), iStream.end(), std::begin(tables), std::end(tables)) + 4 + 65;
    frame[5] = static_cast<unsigned char>(iRows >> 8);
    frame[6] = static_cast<unsigned char>(iRows);
    return iStream;
}

/// The stream as JpegStream writes it, with one id for all of its components, in its frame and its scan.
Bytes SharingAnId(Bytes iStream) {
    const auto frame = iStream.begin() + 2 + 4 + 65;
    for (int component = 0; component < frame[9]; ++component) frame[10 + 3 * component] = 1;
    const unsigned char startOfScan[] = {0xFF, 0xDA};
    const auto scan = std::search(iStream.begin(), iStream.end(), std::begin(startOfScan), std::end(startOfScan));
    for (int component = 0; component < scan[4]; ++component) scan[5 + 2 * component] = 1;
    return iStream;
}

using Chunks = std::vector<std::pair<std::string, Bytes>>;

/// A PNG file of 8-bit RGBA whose data are iData, as they stand, with iChunks before them.
Bytes Png(std::uint32_t iWidth, std::uint32_t iHeight, const Bytes& iData, const Chunks& iChunks = {}) {
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto put = [&file](std::uint32_t iValue) {
        for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<unsigned char>(iValue >> shift));
    };
    const auto chunk = [&](const char* iType, const Bytes& iBytes) {
        put(iBytes.size());
        const std::size_t start = file.size();
        file.insert(file.end(), iType, iType + 4);
        file.insert(file.end(), iBytes.begin(), iBytes.end());
        std::uint32_t crc = ~0u;
        for (std::size_t i = start; i < file.size(); ++i) {
            crc ^= file[i];
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320u : 0);
        }
        put(~crc);
    };
    Bytes header;
    for (const std::uint32_t side : {iWidth, iHeight}) {
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<unsigned char>(side >> shift));
    }
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", header);
    for (const auto& [type, bytes] : iChunks) chunk(type.c_str(), bytes);
    chunk("IDAT", iData);
    chunk("IEND", {});
    return file;
}

struct Outcome {
    bool isRead = false;
    double growth = 0;  ///< The most that the memory of the process grew by, in bytes.
};

/// Reads the file in a process of its own, so that memory that an earlier file freed cannot hide what this one takes.
Outcome ReadApart(const Bytes& iFile) {
    void* shared = mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& outcome = *new (shared) Outcome{false, -1};
    const pid_t child = fork();
    if (child == 0) {
        bool isRead = false;
        const double growth =
            vuxtest::PeakGrowth([&] { isRead = VUXAdopt(VUXPixelImage::CreateFromMemory(iFile)) != nullptr; });
        outcome = {isRead, growth};
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    const Outcome result = outcome;
    munmap(shared, sizeof(Outcome));
    return result;
}

// The address sanitizer writes the shadow of every block as it is allocated, an eighth of its size, touched or not.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kShadow = (1 << 30) / 8;
#else
constexpr double kShadow = 0;
#endif

TEST(PictureCosts, SmallTiffFilesThatClaimHugeTilesTagsOrJpegAreRefusedCheaply) {
    constexpr Form kBigTiff = {.isBig = true, .isBigEndian = true};
    constexpr std::uint64_t kShared = 64 << 10;
    const struct {
        const char* name;
        Bytes file;
        bool mayBeRead = false;  ///< Its tiles cost little each, since each lies mostly in the picture.
    } files[] = {
        {"one pixel in a grey tile of 16384 x 16384", TiledInZstd({})},
        {"one pixel in a tile of 8192 x 8192 of 16-bit RGBA",
         TiledInZstd(
             {.samples = 4, .bits = 16, .photometric = PHOTOMETRIC_RGB, .tileWidth = 8192, .tileHeight = 8192})},
        {"one pixel in a tile far wider than high", TiledInZstd({.tileHeight = 8192})},
        {"a row in tiles far higher than it", TiledInZstd({.width = 2 * kHugeSide, .tileWidth = 16}), true},
        {"one pixel in planes of huge tiles",
         TiledInZstd(
             {.samples = 3, .photometric = PHOTOMETRIC_RGB, .isPlanar = true, .tileWidth = 8192, .tileHeight = 8192})},
        {"one pixel in a huge tile, BigTIFF and big-endian", TiledInZstd({}, kBigTiff)},
        {"4000 private tags sharing their bytes", SharingTags({}, TIFF_UNDEFINED, 4000, kShared)},
        {"4000 text tags sharing their bytes", SharingTags({}, TIFF_ASCII, 4000, kShared)},
        {"4000 rational tags sharing their bytes, big-endian",
         SharingTags({.isBigEndian = true}, TIFF_RATIONAL, 4000, kShared)},
        {"4000 tags of 8-byte numbers sharing their bytes, BigTIFF",
         SharingTags({.isBig = true}, TIFF_LONG8, 4000, kShared)},
        {"known blobs and texts sharing their bytes", KnownTagsSharing(16 << 20)},
        {"4000 tags running past the end", SharingTags({}, TIFF_BYTE, 4000, kShared, true)},
        {"a directory claiming 65535 entries", ClaimingEntries(65535)},
        {"old-style JPEG, grey", OldJpeg(false)},
        {"old-style JPEG, YCbCr", OldJpeg(true)},
        // libtiff fills the blocks that JPEG data lacks, so these would be read whole, at the cost of the picture.
        {"old-style JPEG of 16 KB, grey", OldJpeg(false, 8000, 16000)},
        {"old-style JPEG of 16 KB, YCbCr", OldJpeg(true, 6500, 16000)},
        {"a JPEG strip of 70 KB", TiffJpeg(kHugeSide, kBaseline, 70000)},
        // Enough for a bit a block, not for the two that sequential Huffman codes take.
        {"a JPEG strip of 520 KB", TiffJpeg(kHugeSide, kBaseline, 520 << 10)},
        {"an arithmetic JPEG strip of no data behind comments",
         TiffJpegOf(kHugeSide, Commented(JpegStream(false, kHugeSide, kArithmetic, 0), 600000))},
        {"a JPEG strip that codes its picture three times",
         TiffJpegOf(2048, CodedAgain(JpegStream(false, 2048, kBaseline), 3, 256 * 256 / 4))},
        // Its data could code the strip, but the frame leaves most of it unwritten.
        {"a JPEG strip whose frame is smaller than the strip",
         TiffJpegOf(kHugeSide, JpegStream(false, 64, kBaseline, 1100000))},
        // Enough for two bits a block, but its differences take two each, so the data end two thirds of the way.
        {"a JPEG strip that ends early",
         TiffJpegOf(2048, LongerDifferences(JpegStream(false, 2048, kBaseline, 16384)))},
        {"a JPEG strip that ends early, behind stray bytes",
         TiffJpegOf(2048, WithStrayBytes(LongerDifferences(JpegStream(false, 2048, kBaseline, 16384))))},
        // The decoder tells only its first warning of a strip, here of the version.
        {"a JPEG strip that ends early, behind a header of an unknown version",
         TiffJpegOf(2048, WithUnknownVersion(LongerDifferences(JpegStream(false, 2048, kBaseline, 16384))))},
        // libtiff takes a last strip whose frame runs on below it, and the decoder holds the whole frame's
        // coefficients: its data are enough for the strip's 16 rows, not the frame's.
        {"a progressive JPEG strip of 16 rows whose frame has 65,500",
         TiffJpegOf(kHugeSide, FramedRows(JpegStream(false, kHugeSide, kProgressive, 8192), 65500), 16)},
    };
    for (const auto& [name, file, mayBeRead] : files) {
        SCOPED_TRACE(name);
        const Outcome outcome = ReadApart(file);
        EXPECT_TRUE(mayBeRead || !outcome.isRead);
        EXPECT_GE(outcome.growth, 0);
        EXPECT_LT(outcome.growth, kMostGrowth + kShadow);
    }
}

TEST(PictureCosts, SmallPngAndJpegFilesThatClaimHugePicturesAreRefusedCheaply) {
    // A zlib stream that starts a block of literals and ends early.
    const Bytes someData = {0x78, 0x9C, 0x62, 0x00, 0x00};
    const struct {
        const char* name;
        Bytes file;
    } files[] = {
        {"PNG", Png(kHugeSide, kHugeSide, someData)},
        {"PNG whose data runs past the end",
         [&] {
             Bytes file = Png(kHugeSide, kHugeSide, someData);
             file.resize(file.size() - 12 - 4);
             file[file.size() - someData.size() - 8] = 0x7F;
             return file;
         }()},
        {"JPEG", JpegStream(true, kHugeSide)},
        {"progressive JPEG", JpegStream(false, kHugeSide, kProgressive)},
        // Too few for two bits a block, though enough for one.
        {"JPEG of 200 KB", JpegStream(true, 8192, kBaseline, 200000)},
        // Each scan costs a pass over every block, however few bytes it takes.
        {"progressive JPEG of more scans than encoders write", ProgressiveInScans(64, 1000)},
        // A sequential frame codes each component once, and scans that code it again cost the picture again.
        {"arithmetic JPEG that codes its picture 496 times, mostly a comment",
         Commented(CodedAgain(JpegStream(false, 2048, kArithmetic), 496, 0), 20000)},
        {"baseline JPEG that codes its picture three times",
         CodedAgain(JpegStream(false, 2048, kBaseline), 3, 256 * 256 / 4)},
        {"extended JPEG that codes its picture twice",
         CodedAgain(JpegStream(false, 2048, kExtended), 2, 256 * 256 / 4)},
        {"colour JPEG of one id for all its components that codes the first again",
         Rescanned(SharingAnId(JpegStream(true, 2048, kBaseline)),
                   {{{1, 1, 1}, 3 * 256 * 256 / 8}, {{1}, 256 * 256 / 4}})},
        {"colour JPEG that codes its chroma again",
         Rescanned(JpegStream(true, 2048, kBaseline),
                   {{{1}, 256 * 256 / 4}, {{2, 3}, 2 * 128 * 128 / 4}, {{3}, 128 * 128 / 4}})},
        // Only the coded data count: a comment or application data codes no block.
        {"arithmetic JPEG of no data behind comments", Commented(JpegStream(false, kHugeSide, kArithmetic, 0), 600000)},
        {"JPEG of a few bytes of data behind comments", Commented(JpegStream(false, kHugeSide, kBaseline), 1100000)},
    };
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        const Outcome outcome = ReadApart(file);
        EXPECT_FALSE(outcome.isRead);
        EXPECT_GE(outcome.growth, 0);
        EXPECT_LT(outcome.growth, kMostGrowth + kShadow);
    }
}

Bytes PixelsOf(const Image& iImage) {
    const unsigned char* first = iImage->GetPixelsToRead();
    return {first, first + iImage->GetWidth() * iImage->GetHeight() * iImage->GetbytesPerPixel()};
}

/// A zlib stream of iBytes.
Bytes Deflated(const Bytes& iBytes) {
    uLongf size = compressBound(iBytes.size());
    Bytes stream(size);
    compress2(stream.data(), &size, iBytes.data(), iBytes.size(), Z_BEST_COMPRESSION);
    stream.resize(size);
    return stream;
}

TEST(PictureCosts, PngChunksThatInflateFarBeyondTheFileCostNothing) {
    const Bytes text = [] {
        Bytes chunk = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
        const Bytes deflated = Deflated(Bytes(4 << 20, 'a'));
        chunk.insert(chunk.end(), deflated.begin(), deflated.end());
        return chunk;
    }();
    // A row of one pixel, after the byte that names its filter.
    const Bytes row = {0, 10, 20, 30, 40};
    const Bytes file = Png(1, 1, Deflated(row), Chunks(40, {"zTXt", text}));
    const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(file));
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelsOf(image), Bytes(row.begin() + 1, row.end()));
    EXPECT_LT(ReadApart(file).growth, kMostGrowth + kShadow);
}

/// A grey picture of iWidth by iHeight whose pixels count up, written by libtiff in tiles of iTileSide a side,
/// with the given blobs.
Bytes WrittenInTiles(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iTileSide, const Bytes& iProfile = {},
                     const Bytes& iXmp = {}) {
    const std::string path = vuxtest::SandboxPath("tiles.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    vuxtest::WriteShape(tiff, iWidth, iHeight, PHOTOMETRIC_MINISBLACK, 1, 8, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, iTileSide);
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, iTileSide);
    if (!iProfile.empty()) TIFFSetField(tiff, TIFFTAG_ICCPROFILE, iProfile.size(), iProfile.data());
    if (!iXmp.empty()) TIFFSetField(tiff, TIFFTAG_XMLPACKET, iXmp.size(), iXmp.data());
    Bytes tile(std::size_t{iTileSide} * iTileSide);
    for (std::uint32_t top = 0; top < iHeight; top += iTileSide) {
        for (std::uint32_t left = 0; left < iWidth; left += iTileSide) {
            for (std::uint32_t y = 0; y < iTileSide; ++y) {
                for (std::uint32_t x = 0; x < iTileSide; ++x)
                    tile[y * iTileSide + x] = static_cast<unsigned char>((top + y) * iWidth + left + x);
            }
            TIFFWriteTile(tiff, tile.data(), left, top, 0, 0);
        }
    }
    TIFFClose(tiff);
    const std::string bytes = vuxtest::ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

TEST(PictureCosts, HonestFilesNearThemStillRead) {
    const auto countingUp = [](std::uint32_t iWidth, std::uint32_t iHeight) {
        Bytes pixels(std::size_t{iWidth} * iHeight);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i);
        return pixels;
    };
    // Tiles beyond the picture: a writer's fixed size, the next power of two, partial edge tiles.
    const struct {
        std::uint32_t width, height, tileSide;
    } tiled[] = {{1, 1, 16}, {3, 2, 1024}, {1500, 1000, 2048}, {40, 600, 256}};
    for (const auto& [width, height, tileSide] : tiled) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << " in tiles of " << tileSide);
        const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(WrittenInTiles(width, height, tileSide)));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetWidth(), static_cast<int>(width));
        EXPECT_EQ(PixelsOf(image), countingUp(width, height));
    }

    // Large profiles and packets each have bytes of their own.
    const Image described =
        VUXAdopt(VUXPixelImage::CreateFromMemory(WrittenInTiles(3, 2, 16, Bytes(24 << 20, 'p'), Bytes(24 << 20, 'x'))));
    ASSERT_TRUE(described);
    EXPECT_EQ(PixelsOf(described), countingUp(3, 2));

    // Blank pictures pack as tight as their format goes.
    const Image blank = VUXAdopt(VUXPixelImage::Create(2000, 1500, kPixelRGBA));
    ASSERT_TRUE(blank);
    Bytes png;
    Bytes jpeg;
    ASSERT_EQ(WriteToMemoryPNGPixelImage(blank.Get(), png), S_OK);
    ASSERT_EQ(WriteToMemoryJPEGPixelImage(blank.Get(), jpeg, 75), S_OK);
    for (const Bytes& file : {png, jpeg}) {
        const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(file));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetWidth(), 2000);
    }
    const Image flatJpeg = VUXAdopt(VUXPixelImage::CreateFromMemory(JpegStream(false, 16)));
    ASSERT_TRUE(flatJpeg);
    EXPECT_EQ(PixelsOf(flatJpeg), Bytes(16 * 16, 128));

    // Every block of the stream is flat, at the middle level, and the data are as few as the coding allows.
    constexpr std::uint32_t kSide = 2048;
    constexpr std::size_t kBlocks = kSide / 8 * kSide / 8;
    const struct {
        const char* name;
        Bytes file;
    } flat[] = {
        {"old-style JPEG", OldJpeg(false, kSide, kBlocks / 4)},
        {"JPEG strip", TiffJpeg(kSide, kBaseline, kBlocks / 4)},
        {"progressive JPEG strip", TiffJpeg(kSide, kProgressive, kBlocks / 8)},
        {"JPEG", JpegStream(false, kSide, kBaseline, kBlocks / 4)},
        {"colour JPEG", JpegStream(true, kSide, kBaseline, (kBlocks + kBlocks / 2) / 4)},
        {"progressive JPEG", JpegStream(false, kSide, kProgressive, kBlocks / 8)},
        {"progressive JPEG in a few scans", ProgressiveInScans(kSide, 20)},
        {"colour JPEG in a scan for each component",
         Rescanned(JpegStream(true, kSide, kBaseline), {{{1}, kBlocks / 4}, {{2}, kBlocks / 16}, {{3}, kBlocks / 16}})},
        // The decoder gives each mention of a shared id in a scan to the next component that has it.
        {"colour JPEG of one id for all its components",
         SharingAnId(JpegStream(true, kSide, kBaseline, (kBlocks + kBlocks / 2) / 4))},
    };
    for (const auto& [name, file] : flat) {
        SCOPED_TRACE(name);
        const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(file));
        ASSERT_TRUE(image);
        EXPECT_EQ(PixelsOf(image), Bytes(std::size_t{kSide} * kSide * image->GetbytesPerPixel(), 128));
    }

    // Writers may share a few small values, and libtiff reads only the first of a repeated tag.
    for (const Bytes& file : {SharingTags({}, TIFF_RATIONAL, 16, 1 << 10), RepeatedTag(4000, 1 << 20)}) {
        const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(file));
        ASSERT_TRUE(image);
        EXPECT_EQ(PixelsOf(image), Bytes{0x80});
    }
}

/// A grey picture that fades across, as libjpeg writes it with iSetUp's choices.
Bytes WrittenByLibjpeg(std::uint32_t iSide, const std::function<void(jpeg_compress_struct&)>& iSetUp) {
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&codec, &bytes, &size);
    codec.image_width = iSide;
    codec.image_height = iSide;
    codec.input_components = 1;
    codec.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, 90, TRUE);
    iSetUp(codec);
    jpeg_start_compress(&codec, TRUE);
    Bytes row(iSide);
    for (std::uint32_t x = 0; x < iSide; ++x) row[x] = static_cast<unsigned char>(x * 255 / (iSide - 1));
    while (codec.next_scanline < codec.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    Bytes file(bytes, bytes + size);
    std::free(bytes);
    return file;
}

TEST(PictureCosts, JpegFilesOfEveryCodingStillRead) {
    const struct {
        const char* name;
        std::function<void(jpeg_compress_struct&)> setUp;
    } codings[] = {
        {"baseline", [](jpeg_compress_struct&) {}},
        {"progressive", [](jpeg_compress_struct& ioCodec) { jpeg_simple_progression(&ioCodec); }},
        {"arithmetic", [](jpeg_compress_struct& ioCodec) { ioCodec.arith_code = TRUE; }},
        {"progressive and arithmetic",
         [](jpeg_compress_struct& ioCodec) {
             ioCodec.arith_code = TRUE;
             jpeg_simple_progression(&ioCodec);
         }},
        // A restart marker after every block lies within the data of its scan.
        {"restarting", [](jpeg_compress_struct& ioCodec) { ioCodec.restart_interval = 1; }},
        {"arithmetic and restarting",
         [](jpeg_compress_struct& ioCodec) {
             ioCodec.arith_code = TRUE;
             ioCodec.restart_interval = 1;
         }},
    };
    constexpr std::uint32_t kSide = 256;
    for (const auto& [name, setUp] : codings) {
        SCOPED_TRACE(name);
        const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(WrittenByLibjpeg(kSide, setUp)));
        ASSERT_TRUE(image);
        ASSERT_EQ(image->GetWidth(), static_cast<int>(kSide));
        const Bytes pixels = PixelsOf(image);
        for (std::uint32_t x = 0; x < kSide; x += 51) EXPECT_NEAR(pixels[100 * kSide + x], x * 255 / (kSide - 1), 4);
    }
}

/// A blank page of iSide a side at 128, grey or YCbCr, as libtiff writes it in JPEG at iQuality: in strips of its
/// choice, or in tiles of iTileSide.
Bytes BlankJpegPage(std::uint32_t iSide, int iQuality, bool iIsColor, std::uint32_t iTileSide = 0) {
    const std::string path = vuxtest::SandboxPath("blank-jpeg.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    const int samples = iIsColor ? 3 : 1;
    vuxtest::WriteShape(tiff, iSide, iSide, iIsColor ? PHOTOMETRIC_YCBCR : PHOTOMETRIC_MINISBLACK, samples, 8,
                        COMPRESSION_JPEG);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, iQuality);
    if (iIsColor) TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    if (iTileSide != 0) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, iTileSide);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, iTileSide);
        const Bytes tile(std::size_t{iTileSide} * iTileSide * samples, 128);
        for (std::uint32_t index = 0; index < TIFFNumberOfTiles(tiff); ++index)
            TIFFWriteEncodedTile(tiff, index, const_cast<unsigned char*>(tile.data()), tile.size());
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
        const Bytes row(std::size_t{iSide} * samples, 128);
        for (std::uint32_t y = 0; y < iSide; ++y) TIFFWriteScanline(tiff, const_cast<unsigned char*>(row.data()), y);
    }
    TIFFClose(tiff);
    const std::string bytes = vuxtest::ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

/// The file with the coded data of every scan in it made zeros, up to the end of its strip or tile.
Bytes WithZeroedData(Bytes iFile) {
    const unsigned char startOfScan[] = {0xFF, 0xDA};
    for (auto at = iFile.begin();
         (at = std::search(at, iFile.end(), std::begin(startOfScan), std::end(startOfScan))) != iFile.end();) {
        at += 2 + (at[2] << 8 | at[3]);
        const unsigned char endOfImage[] = {0xFF, 0xD9};
        const auto end = std::search(at, iFile.end(), std::begin(endOfImage), std::end(endOfImage));
        std::fill(at, end, 0);
        at = end;
    }
    return iFile;
}

TEST(PictureCosts, JpegPagesOfTiffFilesReadWholeOrNotAtAll) {
    constexpr std::uint32_t kSide = 2048;
    const struct {
        const char* name;
        Bytes file;
    } pages[] = {
        {"grey at quality 5 in strips", BlankJpegPage(kSide, 5, false)},
        {"grey at quality 95 in strips", BlankJpegPage(kSide, 95, false)},
        {"grey at quality 5 in tiles", BlankJpegPage(kSide, 5, false, 256)},
        {"grey at quality 95 in one tile", BlankJpegPage(kSide, 95, false, kSide)},
        {"YCbCr at quality 5 in strips", BlankJpegPage(kSide, 5, true)},
        {"YCbCr at quality 95 in tiles", BlankJpegPage(kSide, 95, true, 512)},
    };
    for (const auto& [name, file] : pages) {
        SCOPED_TRACE(name);
        const Image page = VUXAdopt(VUXPixelImage::CreateFromMemory(file));
        ASSERT_TRUE(page);
        EXPECT_EQ(PixelsOf(page), Bytes(std::size_t{kSide} * kSide * page->GetbytesPerPixel(), 128));
        // The decoder would make up every block that zeros cannot code, so the page is refused.
        const Outcome zeroed = ReadApart(WithZeroedData(file));
        EXPECT_FALSE(zeroed.isRead);
        EXPECT_LT(zeroed.growth, kMostGrowth + kShadow);
    }
}

}  // namespace
