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
#include "host/images/codecs/TiffBounds.h"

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
    if (!HasAffordableTags(iBytes)) return nullptr;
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
