#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <variant>
#include <vector>

#include <tiffio.h>

#include "host/images/codecs/Codecs.h"
#include "host/images/codecs/TiffBounds.h"
#include "host/images/codecs/TiffSamples.h"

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

/// libtiff's JPEG decoder makes up the blocks that its data lack and only warns, where a JPEG file that ends early is
/// refused: so is the strip. The decoder passes on only the first warning of each strip, so one of no harm, such as
/// an unknown version of a header, would hide an early end that follows it: any warning of the decoder refuses.
int NoteDamagedJpeg(TIFF*, void* ioIsDamaged, const char* iModule, const char*, va_list) {
    if (iModule && std::strcmp(iModule, "JPEGLib") == 0) *static_cast<bool*>(ioIsDamaged) = true;
    return 1;
}

struct TiffCloser {
    void operator()(TIFF* ioTiff) const { TIFFClose(ioTiff); }
};

using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

/// oIsDamaged is set when a decoder says that the data it decodes are cut short or damaged.
TiffHandle Open(MemoryFile& ioFile, bool& oIsDamaged) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, Silence, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, NoteDamagedJpeg, &oIsDamaged);
    TiffHandle tiff(
        TIFFClientOpenExt("memory", "r", &ioFile, ReadBytes, RefuseWriting, Seek, Close, SizeOf, Map, Unmap, options));
    TIFFOpenOptionsFree(options);
    return tiff;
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

Placement PlacementOf(TIFF* iTiff) {
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_ORIENTATION, &orientation);
    return PlacementOf(orientation);
}

/// Hands iStore each pixel of the image, in its own order, with the index of that pixel among the file's pixels,
/// which come row by row in the file's order.
template <class Store>
void PlacePixels(std::int64_t iColumns, std::int64_t iRows, Placement iPlacement, VUXPixelImage& oImage, Store iStore) {
    // The steps through the file's pixels along a row of the image and down to its next row.
    std::int64_t alongRow = iPlacement.reversesColumns ? -1 : 1;
    std::int64_t downward = iPlacement.reversesRows ? -iColumns : iColumns;
    if (iPlacement.swapsAxes) std::swap(alongRow, downward);
    const std::int64_t first =
        (iPlacement.reversesRows ? (iRows - 1) * iColumns : 0) + (iPlacement.reversesColumns ? iColumns - 1 : 0);

    unsigned char* target = oImage.GetPixelsToModify();
    for (int y = 0; y < oImage.GetHeight(); ++y) {
        for (int x = 0; x < oImage.GetWidth(); ++x) target = iStore(first + y * downward + x * alongRow, target);
    }
}

/// Memory for the pixels that costs nothing until they are written, so that a file whose data runs out early is
/// refused before it has cost the whole picture. The image is made only once they are all decoded.
using Pixels = std::unique_ptr<unsigned char[], decltype(&std::free)>;

Pixels AllocatePixels(std::int64_t iColumns, std::int64_t iRows, std::size_t iPixelBytes) {
    if (!IsDecodableSize(iColumns, iRows)) return {nullptr, std::free};
    return {static_cast<unsigned char*>(std::calloc(iColumns * iRows, iPixelBytes)), std::free};
}

VUXRef<VUXPixelImage> CreateTurned(std::int64_t iColumns, std::int64_t iRows, Placement iPlacement,
                                   VUXPixelImageFormat iFormat) {
    return CreateDecodingTarget(iPlacement.swapsAxes ? iRows : iColumns, iPlacement.swapsAxes ? iColumns : iRows,
                                iFormat);
}

/// The samples as stored, converted here: the pixels come in the image's format already.
VUXRef<VUXPixelImage> ReadStored(TIFF* iTiff, const SampleLayout& iLayout, const bool& iIsDamaged) {
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    TIFFGetField(iTiff, TIFFTAG_IMAGEWIDTH, &columns);
    TIFFGetField(iTiff, TIFFTAG_IMAGELENGTH, &rows);
    const VUXPixelImageFormat format = FormatOf(iLayout);
    const std::size_t pixelBytes = ChannelsOf(format);
    const Pixels pixels = AllocatePixels(columns, rows, pixelBytes);
    if (!pixels || !ReadStoredPixels(iTiff, iLayout, pixels.get(), iIsDamaged)) return nullptr;

    const Placement placement = PlacementOf(iTiff);
    auto image = CreateTurned(columns, rows, placement, format);
    const bool isUpright = !placement.swapsAxes && !placement.reversesRows && !placement.reversesColumns;
    if (image && isUpright)
        std::memcpy(image->GetPixelsToModify(), pixels.get(), std::size_t{columns} * rows * pixelBytes);
    if (image && !isUpright) {
        PlacePixels(columns, rows, placement, *image, [&](std::int64_t iPixel, unsigned char* oTarget) {
            return std::copy_n(pixels.get() + iPixel * pixelBytes, pixelBytes, oTarget);
        });
    }
    return image;
}

/// libtiff's RGBA reader, for the kinds that need its colour machinery. None of them keeps an alpha that it can
/// give, so they come out opaque.
VUXRef<VUXPixelImage> ReadInColour(TIFF* iTiff, const ColourKind& iKind, const bool& iIsDamaged) {
    // The reader says that it cannot handle a kind either before it begins or as it does.
    char reason[1024];
    TIFFRGBAImage reader{};
    if (!TIFFRGBAImageOK(iTiff, reason) || !TIFFRGBAImageBegin(&reader, iTiff, 1, reason)) {
        RefuseKind(iKind.refusal);
        return nullptr;
    }
    const std::int64_t columns = reader.width;
    const std::int64_t rows = reader.height;
    const Pixels pixels = AllocatePixels(columns, rows, sizeof(std::uint32_t));
    // Asked for the orientation that it has, libtiff leaves the rows and columns as they are stored.
    reader.req_orientation = reader.orientation;
    const bool isRead = pixels && TIFFRGBAImageGet(&reader, reinterpret_cast<std::uint32_t*>(pixels.get()),
                                                   reader.width, reader.height);
    const bool isGrey = reader.photometric == PHOTOMETRIC_MINISBLACK || reader.photometric == PHOTOMETRIC_MINISWHITE;
    const Placement placement = PlacementOf(reader.orientation);
    TIFFRGBAImageEnd(&reader);
    if (!isRead || iIsDamaged) return nullptr;

    auto image = CreateTurned(columns, rows, placement, isGrey ? kPixelGrey : kPixelRGB);
    if (image) {
        const auto* colours = reinterpret_cast<const std::uint32_t*>(pixels.get());
        PlacePixels(columns, rows, placement, *image, [&](std::int64_t iPixel, unsigned char* oTarget) {
            const std::uint32_t pixel = colours[iPixel];
            *oTarget++ = static_cast<unsigned char>(TIFFGetR(pixel));
            if (isGrey) return oTarget;
            *oTarget++ = static_cast<unsigned char>(TIFFGetG(pixel));
            *oTarget++ = static_cast<unsigned char>(TIFFGetB(pixel));
            return oTarget;
        });
    }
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
    if (PlacementOf(iTiff).swapsAxes) std::swap(columns, rows);
    if (unit == RESUNIT_INCH) SetResolution(ioImage, columns, rows, kMillimetresPerInch);
    if (unit == RESUNIT_CENTIMETER) SetResolution(ioImage, columns, rows, kMillimetresPerCentimetre);
}

}  // namespace

VUXRef<VUXPixelImage> DecodeTiff(FileBytes iBytes) {
    if (!HasAffordableTags(iBytes)) return nullptr;
    MemoryFile file{iBytes};
    bool isDamaged = false;
    const TiffHandle tiff = Open(file, isDamaged);
    if (!tiff || !HasDecodableTiles(tiff.get()) || !HoldsItsPicture(tiff.get(), iBytes)) return nullptr;

    const TiffKind kind = KindOf(tiff.get());
    VUXRef<VUXPixelImage> image;
    if (const auto* plain = std::get_if<PlainKind>(&kind)) image = ReadStored(tiff.get(), plain->layout, isDamaged);
    if (const auto* colour = std::get_if<ColourKind>(&kind)) image = ReadInColour(tiff.get(), *colour, isDamaged);
    if (const auto* refused = std::get_if<UnreadKind>(&kind)) RefuseKind(refused->reason);
    if (image) ReadResolution(tiff.get(), *image);
    return image;
}

}  // namespace vuxhost
