#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <tiffio.h>

#include "host/images/codecs/Codecs.h"

// libtiff reports through handlers that belong to the file and returns failure, so nothing here jumps. Only the first
// picture of a file is read.
namespace vuxhost {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerCentimetre = 10;

/// The bytes of a file, read from a position as libtiff asks.
struct MemoryFile {
    FileBytes bytes;
    std::uint64_t position = 0;
};

MemoryFile& FileOf(thandle_t iHandle) { return *static_cast<MemoryFile*>(iHandle); }

tmsize_t ReadBytes(thandle_t iHandle, void* oBytes, tmsize_t iCount) {
    MemoryFile& file = FileOf(iHandle);
    if (iCount <= 0 || file.position >= file.bytes.size()) return 0;
    const std::size_t count =
        std::min<std::uint64_t>(static_cast<std::uint64_t>(iCount), file.bytes.size() - file.position);
    std::memcpy(oBytes, file.bytes.data() + file.position, count);
    file.position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t RefuseWriting(thandle_t, void*, tmsize_t) { return -1; }

/// As lseek does: a relative offset may go back, but no position lies before the start.
toff_t Seek(thandle_t iHandle, toff_t iOffset, int iOrigin) {
    MemoryFile& file = FileOf(iHandle);
    const std::uint64_t base = iOrigin == SEEK_CUR ? file.position : iOrigin == SEEK_END ? file.bytes.size() : 0;
    const std::uint64_t position = base + iOffset;
    if (static_cast<std::int64_t>(position) < 0) return static_cast<toff_t>(-1);
    file.position = position;
    return position;
}

int Close(thandle_t) { return 0; }

toff_t SizeOf(thandle_t iHandle) { return FileOf(iHandle).bytes.size(); }

/// The bytes are in memory already, and a reader never writes to its mapping. libtiff needs one: without it, it
/// refuses a picture cut into several uncompressed tiles.
int Map(thandle_t iHandle, void** oBase, toff_t* oSize) {
    MemoryFile& file = FileOf(iHandle);
    *oBase = const_cast<unsigned char*>(file.bytes.data());
    *oSize = file.bytes.size();
    return 1;
}

void Unmap(thandle_t, void*, toff_t) {}

/// Keeps the messages off standard error: a damaged file is answered with null, as the other formats are.
int Silence(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
    void operator()(TIFF* ioTiff) const { TIFFClose(ioTiff); }
};

using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

TiffHandle Open(MemoryFile& ioFile) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, Silence, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, Silence, nullptr);
    TiffHandle tiff(
        TIFFClientOpenExt("memory", "r", &ioFile, ReadBytes, RefuseWriting, Seek, Close, SizeOf, Map, Unmap, options));
    TIFFOpenOptionsFree(options);
    return tiff;
}

/// What the file says its first extra sample holds. Only a sample that it calls alpha is taken as alpha, although
/// libtiff guesses that an unnamed fourth one is.
enum class Alpha { kNone, kStraight, kPremultiplied };

/// libtiff premultiplies a straight alpha as it reads, and keeps the samples as stored when told that they are
/// premultiplied already. So it is told so of every extra sample, and the pixels come out exact.
Alpha TakeSamplesAsStored(TIFF* ioTiff) {
    std::uint16_t count = 0;
    std::uint16_t* kinds = nullptr;
    if (!TIFFGetField(ioTiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) || count == 0) return Alpha::kNone;
    const Alpha alpha = kinds[0] == EXTRASAMPLE_ASSOCALPHA   ? Alpha::kPremultiplied
                        : kinds[0] == EXTRASAMPLE_UNASSALPHA ? Alpha::kStraight
                                                             : Alpha::kNone;
    std::vector<std::uint16_t> stored(kinds, kinds + count);
    stored[0] = EXTRASAMPLE_ASSOCALPHA;
    TIFFSetField(ioTiff, TIFFTAG_EXTRASAMPLES, count, stored.data());
    return alpha;
}

/// Tiles are decoded whole, so a small picture cut into huge tiles would ask as much memory as a huge one.
bool HasDecodableTiles(TIFF* iTiff) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    return !TIFFIsTiled(iTiff) || (TIFFGetField(iTiff, TIFFTAG_TILEWIDTH, &width) &&
                                   TIFFGetField(iTiff, TIFFTAG_TILELENGTH, &height) && IsDecodableSize(width, height));
}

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
    // Coded by Huffman, a block of 8 by 8 samples takes a bit at least, and a chroma block may stand for 4 by 4 of
    // them. Arithmetic coding may take far less, and data so packed is refused.
    {COMPRESSION_JPEG, 4096},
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

/// How many bytes the spans, each from its first byte to past its last, cover together.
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

/// Whether every strip or tile begins within the file and the bytes of it there can decode to what it must give. This
/// is known before any pixel is allocated, so a few bytes that claim a huge picture cost nothing. A byte count that
/// runs past the end is left to libtiff, which reads no more than a strip needs; strips of planes that are never shown
/// must be there too. Old-style JPEG is left alone: libtiff finds its data without them.
bool HoldsItsPicture(TIFF* iTiff, std::uint64_t iFileBytes) {
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFIsCODECConfigured(compression)) return false;
    if (compression == COMPRESSION_OJPEG) return true;
    const std::uint64_t rowBytes = TIFFIsTiled(iTiff) ? TIFFTileRowSize64(iTiff) : TIFFScanlineSize64(iTiff);
    const std::uint64_t perByte = MostDecodedPerByte(compression, rowBytes);
    const std::uint32_t strips = TIFFIsTiled(iTiff) ? TIFFNumberOfTiles(iTiff) : TIFFNumberOfStrips(iTiff);
    const auto spanOf = [&](std::uint32_t iStrip) {
        const std::uint64_t offset = TIFFGetStrileOffset(iTiff, iStrip);
        return std::pair(offset, offset + std::min(TIFFGetStrileByteCount(iTiff, iStrip), iFileBytes - offset));
    };
    // Writers put strips one after the other, so the bytes of strips in that order are counted as they come.
    std::uint64_t decoded = 0;
    std::uint64_t distinct = 0;
    bool isInOrder = true;
    for (std::uint32_t strip = 0; strip < strips; ++strip) {
        if (TIFFGetStrileOffset(iTiff, strip) >= iFileBytes) return false;
        const auto [begin, end] = spanOf(strip);
        if (end == begin) return false;
        const std::uint64_t needed = DecodedBytesOf(iTiff, strip);
        if (perByte != 0 && end - begin < (needed + perByte - 1) / perByte) return false;
        decoded += needed;
        isInOrder = isInOrder && begin >= (strip == 0 ? 0 : spanOf(strip - 1).second);
        distinct += end - begin;
    }
    // Strips may share their bytes, but each byte decodes to so much only once: a few that every strip names cannot
    // hold a huge picture either. Every strip is known to lie in the file by now, so there are no more spans than
    // the file's tables hold.
    if (!isInOrder) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> spans(strips);
        for (std::uint32_t strip = 0; strip < strips; ++strip) spans[strip] = spanOf(strip);
        distinct = DistinctBytes(std::move(spans));
    }
    return perByte == 0 || distinct >= (decoded + perByte - 1) / perByte;
}

/// Grey files stay grey, as PNG's do; colours of every other kind become RGB.
VUXPixelImageFormat FormatOf(const TIFFRGBAImage& iReader, bool iHasAlpha) {
    const bool isGrey = iReader.photometric == PHOTOMETRIC_MINISBLACK || iReader.photometric == PHOTOMETRIC_MINISWHITE;
    if (isGrey) return iHasAlpha ? kPixelGreyAlpha : kPixelGrey;
    return iHasAlpha ? kPixelRGBA : kPixelRGB;
}

unsigned char Unpremultiplied(std::uint32_t iChannel, std::uint32_t iAlpha) {
    return iAlpha == 0
               ? 0
               : static_cast<unsigned char>(std::min<std::uint32_t>(255, (iChannel * 255 + iAlpha / 2) / iAlpha));
}

/// Where the file's first row and column go, for each orientation from 1 to 8. From 5 on, the file's rows become
/// columns, so the picture is shown turned a quarter.
struct Placement {
    bool swapsAxes;
    bool reversesRows;     ///< The file's last row comes first.
    bool reversesColumns;  ///< The file's last column comes first.
};

constexpr Placement kPlacements[] = {
    {false, false, false}, {false, false, true}, {false, true, true}, {false, true, false},
    {true, false, false},  {true, true, false},  {true, true, true},  {true, false, true},
};

Placement PlacementOf(std::uint16_t iOrientation) {
    // libtiff falls back to the first orientation for a value it does not know.
    const bool isKnown = iOrientation >= ORIENTATION_TOPLEFT && iOrientation <= ORIENTATION_LEFTBOT;
    return kPlacements[isKnown ? iOrientation - ORIENTATION_TOPLEFT : 0];
}

/// Packs libtiff's pixels, in the file's own order, into the image's format and orientation.
void StorePixels(const std::uint32_t* iPixels, std::int64_t iColumns, std::int64_t iRows, Placement iPlacement,
                 bool iIsPremultiplied, VUXPixelImage& oImage) {
    const int channels = oImage.GetbytesPerPixel();
    const bool hasAlpha = channels == 2 || channels == 4;
    const int colors = hasAlpha ? channels - 1 : channels;
    // The steps through the file's pixels along a row of the image and down to its next row.
    std::int64_t alongRow = iPlacement.reversesColumns ? -1 : 1;
    std::int64_t downward = iPlacement.reversesRows ? -iColumns : iColumns;
    if (iPlacement.swapsAxes) std::swap(alongRow, downward);
    const std::int64_t first =
        (iPlacement.reversesRows ? (iRows - 1) * iColumns : 0) + (iPlacement.reversesColumns ? iColumns - 1 : 0);

    unsigned char* target = oImage.GetPixelsToModify();
    for (int y = 0; y < oImage.GetHeight(); ++y) {
        for (int x = 0; x < oImage.GetWidth(); ++x) {
            const std::uint32_t pixel = iPixels[first + y * downward + x * alongRow];
            const std::uint32_t alpha = TIFFGetA(pixel);
            const std::uint32_t rgb[] = {TIFFGetR(pixel), TIFFGetG(pixel), TIFFGetB(pixel)};
            for (int channel = 0; channel < colors; ++channel) {
                *target++ =
                    iIsPremultiplied ? Unpremultiplied(rgb[channel], alpha) : static_cast<unsigned char>(rgb[channel]);
            }
            if (hasAlpha) *target++ = static_cast<unsigned char>(alpha);
        }
    }
}

/// Memory for libtiff's pixels that costs nothing until they are written, so that a file whose data runs out early
/// is refused before it has cost the whole picture.
using Pixels = std::unique_ptr<std::uint32_t[], decltype(&std::free)>;

/// The reader has begun; it ends with the caller.
VUXRef<VUXPixelImage> ReadPixels(TIFFRGBAImage& ioReader, Alpha iAlpha) {
    const std::int64_t columns = ioReader.width;
    const std::int64_t rows = ioReader.height;
    if (!IsDecodableSize(columns, rows)) return nullptr;
    const Pixels pixels(static_cast<std::uint32_t*>(std::calloc(columns * rows, sizeof(std::uint32_t))), std::free);
    if (!pixels) return nullptr;
    // Asked for the orientation that it has, libtiff leaves the rows and columns as they are stored.
    ioReader.req_orientation = ioReader.orientation;
    if (!TIFFRGBAImageGet(&ioReader, pixels.get(), ioReader.width, ioReader.height)) return nullptr;

    const Placement placement = PlacementOf(ioReader.orientation);
    auto image = CreateDecodingTarget(placement.swapsAxes ? rows : columns, placement.swapsAxes ? columns : rows,
                                      FormatOf(ioReader, iAlpha != Alpha::kNone));
    if (image) StorePixels(pixels.get(), columns, rows, placement, iAlpha == Alpha::kPremultiplied, *image);
    return image;
}

/// A resolution without a unit gives only the shape of the pixels, which is left alone. The file's resolution across
/// goes down the image when the picture is turned.
void ReadResolution(TIFF* iTiff, VUXPixelImage& ioImage) {
    float columns = 0;
    float rows = 0;
    std::uint16_t unit = RESUNIT_NONE;
    if (!TIFFGetField(iTiff, TIFFTAG_XRESOLUTION, &columns) || !TIFFGetField(iTiff, TIFFTAG_YRESOLUTION, &rows) ||
        !TIFFGetFieldDefaulted(iTiff, TIFFTAG_RESOLUTIONUNIT, &unit)) {
        return;
    }
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_ORIENTATION, &orientation);
    if (PlacementOf(orientation).swapsAxes) std::swap(columns, rows);
    if (unit == RESUNIT_INCH) SetResolution(ioImage, columns, rows, kMillimetresPerInch);
    if (unit == RESUNIT_CENTIMETER) SetResolution(ioImage, columns, rows, kMillimetresPerCentimetre);
}

}  // namespace

VUXRef<VUXPixelImage> DecodeTiff(FileBytes iBytes) {
    MemoryFile file{iBytes};
    const TiffHandle tiff = Open(file);
    if (!tiff || !HasDecodableTiles(tiff.get()) || !HoldsItsPicture(tiff.get(), iBytes.size())) return nullptr;

    const Alpha alpha = TakeSamplesAsStored(tiff.get());
    char reason[1024];
    TIFFRGBAImage reader{};
    if (!TIFFRGBAImageOK(tiff.get(), reason) || !TIFFRGBAImageBegin(&reader, tiff.get(), 1, reason)) return nullptr;
    VUXRef<VUXPixelImage> image = ReadPixels(reader, alpha);
    TIFFRGBAImageEnd(&reader);
    if (image) ReadResolution(tiff.get(), *image);
    return image;
}

}  // namespace vuxhost
