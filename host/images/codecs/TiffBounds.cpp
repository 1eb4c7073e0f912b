#include "host/images/codecs/TiffBounds.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "host/images/codecs/Codecs.h"
#include "host/images/codecs/JpegScans.h"

namespace vuxhost {
namespace {

/// How far a byte of data can expand in each compression that bounds it. Fax and NeXT bound rows, since a row that
/// repeats the one above takes a single bit of fax, and a row of NeXT a byte. In the others a few bytes may stand for
/// any picture.
struct Expansion {
    std::uint16_t compression;
    std::uint64_t bytesPerByte;
    std::uint64_t rowsPerByte = 0;
};

constexpr Expansion kExpansions[] = {
    {COMPRESSION_NONE, 1},
    {COMPRESSION_PACKBITS, 64},         // Two bytes repeat one 128 times.
    {COMPRESSION_LZW, 4096},            // A code of 9 bits or more stands for 4096 bytes at most.
    {COMPRESSION_ADOBE_DEFLATE, 1032},  // A match of 258 bytes takes two bits at least.
    {COMPRESSION_DEFLATE, 1032},
    {COMPRESSION_PIXARLOG, 2 * 1032},  // Deflated 16-bit samples, each decoded to 4 bytes at most.
    // Old-style JPEG, judged against the whole file: a block of 8 by 8 samples takes a bit at least. The bytes that a
    // strip decodes to hold each sample once, chroma at its own resolution, so a byte stands for 512 of them.
    {COMPRESSION_OJPEG, 512},
    {COMPRESSION_THUNDERSCAN, 64},  // A byte repeats a pixel 63 times at most.
    {COMPRESSION_NEXT, 0, 1},       // A row takes its code at least, whatever span of it the code names.
    {COMPRESSION_SGILOG, 1024},
    {COMPRESSION_SGILOG24, 1024},
    // The range coder spends 0.02 bit at least on a choice, and a match of 273 bytes takes a dozen choices.
    {COMPRESSION_LZMA, 16384},
    {COMPRESSION_ZSTD, 32768},  // A block of 128 KiB that repeats a byte takes four.
    {COMPRESSION_CCITTRLE, 0, 8},
    {COMPRESSION_CCITTRLEW, 0, 8},
    {COMPRESSION_CCITTFAX3, 0, 8},
    {COMPRESSION_CCITTFAX4, 0, 8},
};

/// The most bytes that a byte of data decodes to, for rows of iRowBytes; 0 when there is no bound.
std::uint64_t MostDecodedPerByte(std::uint16_t iCompression, std::uint64_t iRowBytes) {
    const auto found = std::ranges::find(kExpansions, iCompression, &Expansion::compression);
    if (found == std::end(kExpansions)) return 0;
    return found->rowsPerByte != 0 ? found->rowsPerByte * iRowBytes : found->bytesPerByte;
}

/// The bytes that a strip or tile must decode to.
std::uint64_t DecodedBytesOf(TIFF* iTiff, std::uint32_t iStrip) {
    if (TIFFIsTiled(iTiff)) return TIFFTileSize64(iTiff);
    std::uint32_t height = 0;
    std::uint32_t rowsPerStrip = 0;
    TIFFGetField(iTiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    const std::uint64_t rows = std::clamp<std::uint64_t>(rowsPerStrip, 1, std::max<std::uint32_t>(height, 1));
    const std::uint64_t stripsPerPlane = (height + rows - 1) / rows;
    const std::uint64_t firstRow = stripsPerPlane == 0 ? 0 : iStrip % stripsPerPlane * rows;
    return TIFFVStripSize64(iTiff, static_cast<std::uint32_t>(std::min(rows, height - firstRow)));
}

/// The width and height of a strip or tile, in the samples of its plane, which its JPEG frame must cover.
std::pair<std::uint32_t, std::uint32_t> SegmentOf(TIFF* iTiff, std::uint32_t iStrip) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rows = 0;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    std::uint16_t photometric = 0;
    TIFFGetField(iTiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(iTiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetField(iTiff, TIFFTAG_PHOTOMETRIC, &photometric);
    std::uint32_t stripsPerPlane = 1;
    if (TIFFIsTiled(iTiff)) {
        TIFFGetField(iTiff, TIFFTAG_TILEWIDTH, &width);
        TIFFGetField(iTiff, TIFFTAG_TILELENGTH, &height);
        stripsPerPlane = TIFFNumberOfTiles(iTiff);
    } else {
        TIFFGetFieldDefaulted(iTiff, TIFFTAG_ROWSPERSTRIP, &rows);
        rows = std::clamp<std::uint32_t>(rows, 1, std::max<std::uint32_t>(height, 1));
        stripsPerPlane = (height + rows - 1) / rows;
        height = std::min(rows, height - iStrip % std::max<std::uint32_t>(stripsPerPlane, 1) * rows);
    }
    const bool isPlanar = planar == PLANARCONFIG_SEPARATE;
    if (TIFFIsTiled(iTiff) && isPlanar) {
        std::uint16_t samples = 1;
        TIFFGetFieldDefaulted(iTiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
        stripsPerPlane /= std::max<std::uint16_t>(samples, 1);
    }
    // The chroma of a picture in planes is stored at its own resolution.
    if (isPlanar && photometric == PHOTOMETRIC_YCBCR && iStrip >= stripsPerPlane) {
        std::uint16_t across = 1;
        std::uint16_t down = 1;
        TIFFGetFieldDefaulted(iTiff, TIFFTAG_YCBCRSUBSAMPLING, &across, &down);
        width = (width + std::max<std::uint16_t>(across, 1) - 1) / std::max<std::uint16_t>(across, 1);
        height = (height + std::max<std::uint16_t>(down, 1) - 1) / std::max<std::uint16_t>(down, 1);
    }
    return {width, height};
}

/// A product that stops at the largest number rather than wrap.
std::uint64_t Times(std::uint64_t iLeft, std::uint64_t iRight) {
    constexpr std::uint64_t kLargest = ~std::uint64_t{0};
    return iRight != 0 && iLeft > kLargest / iRight ? kLargest : iLeft * iRight;
}

/// The bytes of the whole picture in one plane, as libtiff lays out its samples.
std::uint64_t PlaneBytesOf(TIFF* iTiff) {
    std::uint32_t height = 0;
    std::uint32_t depth = 1;
    TIFFGetField(iTiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_IMAGEDEPTH, &depth);
    return Times(Times(TIFFScanlineSize64(iTiff), height), std::max<std::uint32_t>(depth, 1));
}

/// The bytes of the whole picture in all its planes.
std::uint64_t PictureBytesOf(TIFF* iTiff) {
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    std::uint16_t samples = 1;
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    return Times(PlaneBytesOf(iTiff), planar == PLANARCONFIG_SEPARATE ? samples : 1);
}

}  // namespace

std::uint64_t DistinctBytes(std::vector<std::pair<std::uint64_t, std::uint64_t>> iSpans) {
    std::ranges::sort(iSpans);
    std::uint64_t covered = 0;
    std::uint64_t reached = 0;
    for (const auto& [begin, end] : iSpans) {
        if (end <= reached) continue;
        covered += end - std::max(begin, reached);
        reached = end;
    }
    return covered;
}

/// Tiles are decoded whole, so a small picture in a huge tile would ask as much memory as a huge one. A tile may
/// reach beyond its picture: writers keep one tile size for pictures of every size, or round a tile up to a power of
/// two. Neither needs a tile of more than twice the picture's pixels and bytes, unless the tile is small anyway.
bool HasDecodableTiles(TIFF* iTiff) {
    constexpr std::uint64_t kMostSpareTileBytes = 8 << 20;   // A tile of 1024 by 1024 pixels of 16-bit RGBA.
    constexpr std::uint64_t kMostSpareTilePixels = 1 << 22;  // A tile of 2048 by 2048 pixels.
    std::uint32_t tileWidth = 0;
    std::uint32_t tileHeight = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!TIFFIsTiled(iTiff)) return true;
    if (!TIFFGetField(iTiff, TIFFTAG_TILEWIDTH, &tileWidth) || !TIFFGetField(iTiff, TIFFTAG_TILELENGTH, &tileHeight) ||
        !TIFFGetField(iTiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(iTiff, TIFFTAG_IMAGELENGTH, &height) ||
        !IsDecodableSize(tileWidth, tileHeight)) {
        return false;
    }
    const auto isSpare = [](std::uint64_t iTile, std::uint64_t iPicture, std::uint64_t iSpare) {
        return iTile <= iSpare || iTile - iSpare <= Times(2, iPicture);
    };
    // libtiff answers 0 for a size that it cannot count.
    const std::uint64_t tileBytes = TIFFTileSize64(iTiff);
    return tileBytes != 0 && isSpare(tileBytes, PlaneBytesOf(iTiff), kMostSpareTileBytes) &&
           isSpare(std::uint64_t{tileWidth} * tileHeight, std::uint64_t{width} * height, kMostSpareTilePixels);
}

namespace {

/// The span of a strip or tile, whose byte count may run past the end of the file: libtiff reads no more than a strip
/// needs. Empty for one that begins at or after the end.
std::pair<std::uint64_t, std::uint64_t> SpanOf(TIFF* iTiff, std::uint32_t iStrip, std::uint64_t iFileBytes) {
    const std::uint64_t offset = std::min(TIFFGetStrileOffset(iTiff, iStrip), iFileBytes);
    return std::pair(offset, offset + std::min(TIFFGetStrileByteCount(iTiff, iStrip), iFileBytes - offset));
}

std::uint32_t StripsOf(TIFF* iTiff) {
    return TIFFIsTiled(iTiff) ? TIFFNumberOfTiles(iTiff) : TIFFNumberOfStrips(iTiff);
}

/// JPEG data are judged as a JPEG file is, strip by strip, on the coded data of their scans: libtiff fills whatever
/// blocks a strip lacks, and tables shared by the strips hold none. A frame must cover its strip, or libtiff leaves the
/// rest of the strip as it found it. libtiff takes a last strip whose frame runs below the picture, and the decoder
/// may hold every block of a frame before the strip's rows are given, so the data must code the whole frame. Strips
/// that share their bytes may not code more blocks than those bytes can, and are read once each, so together they may
/// not name much more than the file.
bool JpegHoldsItsPicture(TIFF* iTiff, FileBytes iBytes) {
    constexpr std::uint64_t kSamplesPerBlock = 64;
    std::uint64_t neededBits = 0;
    std::uint64_t named = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> data;
    for (std::uint32_t strip = 0, strips = StripsOf(iTiff); strip < strips; ++strip) {
        const auto [begin, end] = SpanOf(iTiff, strip, iBytes.size());
        named += end - begin;
        if (end == begin || named > 2 * iBytes.size()) return false;
        const JpegScans scans = ReadJpegScans(iBytes.subspan(begin, end - begin));
        const std::uint64_t blocks =
            std::max((DecodedBytesOf(iTiff, strip) + kSamplesPerBlock - 1) / kSamplesPerBlock, scans.frameBlocks);
        const auto [width, height] = SegmentOf(iTiff, strip);
        if (!scans.IsDecodable() || !scans.HoldsBlocks(blocks) || scans.width < width || scans.height < height)
            return false;
        neededBits += blocks * scans.BitsPerBlock();
        for (const auto& [first, last] : scans.data) data.emplace_back(begin + first, begin + last);
    }
    return neededBits <= 8 * DistinctBytes(std::move(data));
}

}  // namespace

/// Whether every strip or tile begins within the file and the bytes of it there can decode to what it must give. This
/// is known before any pixel is allocated, so a few bytes that claim a huge picture cost nothing. Strips of planes
/// that are never shown must be there too. Old-style JPEG may keep its data outside the strips, wherever its own tags
/// say, so the whole file bounds it, as JPEG bounds its data.
bool HoldsItsPicture(TIFF* iTiff, FileBytes iBytes) {
    const std::uint64_t fileBytes = iBytes.size();
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFIsCODECConfigured(compression)) return false;
    if (compression == COMPRESSION_OJPEG)
        return PictureBytesOf(iTiff) <= fileBytes * MostDecodedPerByte(COMPRESSION_OJPEG, 0);
    if (compression == COMPRESSION_JPEG) return JpegHoldsItsPicture(iTiff, iBytes);
    const std::uint64_t rowBytes = TIFFIsTiled(iTiff) ? TIFFTileRowSize64(iTiff) : TIFFScanlineSize64(iTiff);
    const std::uint64_t perByte = MostDecodedPerByte(compression, rowBytes);
    const std::uint32_t strips = StripsOf(iTiff);
    // Writers put strips one after the other, so the bytes of strips in that order are counted as they come.
    std::uint64_t decoded = 0;
    std::uint64_t distinct = 0;
    bool isInOrder = true;
    for (std::uint32_t strip = 0; strip < strips; ++strip) {
        const auto [begin, end] = SpanOf(iTiff, strip, fileBytes);
        if (end == begin) return false;
        const std::uint64_t needed = DecodedBytesOf(iTiff, strip);
        if (perByte != 0 && end - begin < (needed + perByte - 1) / perByte) return false;
        decoded += needed;
        isInOrder = isInOrder && begin >= (strip == 0 ? 0 : SpanOf(iTiff, strip - 1, fileBytes).second);
        distinct += end - begin;
    }
    // Strips may share their bytes, but each byte decodes to so much only once: a few that every strip names cannot
    // hold a huge picture either. Every strip is known to lie in the file by now, so there are no more spans than
    // the file's tables hold.
    if (!isInOrder) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> spans(strips);
        for (std::uint32_t strip = 0; strip < strips; ++strip) spans[strip] = SpanOf(iTiff, strip, fileBytes);
        distinct = DistinctBytes(std::move(spans));
    }
    return perByte == 0 || distinct >= (decoded + perByte - 1) / perByte;
}

}  // namespace vuxhost
