#include "host/images/codecs/TiffSamples.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <numeric>
#include <span>
#include <vector>

namespace vuxhost {
namespace {

constexpr int kMostLevel = 255;

/// The screen that libtiff's RGBA reader shows Lab on, so that both readers give the same colours.
constexpr TIFFDisplay kSRGBDisplay = {
    {{3.2410F, -1.5374F, -0.4986F}, {-0.9692F, 1.8760F, 0.0416F}, {0.0556F, -0.2040F, 1.0570F}},
    100.0F,
    100.0F,
    100.0F,
    255,
    255,
    255,
    1.0F,
    1.0F,
    1.0F,
    2.4F,
    2.4F,
    2.4F,
};

std::string SampleBits(int iBits) { return std::to_string(iBits) + "-bit"; }

/// Colour models that are known and not read, by the words that name them.
struct NamedModel {
    std::uint16_t photometric;
    const char* name;
};

constexpr NamedModel kUnreadModels[] = {
    {PHOTOMETRIC_MASK, "a transparency mask"},
    {PHOTOMETRIC_ICCLAB, "ICC Lab"},
    {PHOTOMETRIC_ITULAB, "ITU Lab"},
    {PHOTOMETRIC_CFA, "raw camera samples"},
};

/// The colour models that only libtiff's RGBA reader converts.
constexpr std::uint16_t kColourModels[] = {PHOTOMETRIC_YCBCR, PHOTOMETRIC_LOGL, PHOTOMETRIC_LOGLUV};

/// The words for each colour model that its samples may stand for.
constexpr NamedModel kModelNames[] = {
    {PHOTOMETRIC_MINISWHITE, "grey"}, {PHOTOMETRIC_MINISBLACK, "grey"}, {PHOTOMETRIC_PALETTE, "palette colours"},
    {PHOTOMETRIC_RGB, "RGB"},         {PHOTOMETRIC_SEPARATED, "CMYK"},  {PHOTOMETRIC_YCBCR, "YCbCr"},
    {PHOTOMETRIC_CIELAB, "Lab"},      {PHOTOMETRIC_LOGL, "LogL"},       {PHOTOMETRIC_LOGLUV, "LogLuv"},
};

std::string NameOf(std::uint16_t iPhotometric) {
    const auto found = std::ranges::find(kModelNames, iPhotometric, &NamedModel::photometric);
    return found != std::end(kModelNames) ? found->name : "photometric interpretation " + std::to_string(iPhotometric);
}

UnreadKind RefusedModel(std::uint16_t iPhotometric) {
    const auto found = std::ranges::find(kUnreadModels, iPhotometric, &NamedModel::photometric);
    if (found == std::end(kUnreadModels)) return {"TIFF in " + NameOf(iPhotometric) + " is not read"};
    return {std::string("TIFF in ") + found->name + " is not read"};
}

/// The colour model of each photometric interpretation that is read from its samples, and how many colour samples a
/// pixel of it has.
struct ModelRow {
    std::uint16_t photometric;
    SampleLayout::Model model;
    int colours;
};

constexpr ModelRow kModels[] = {
    {PHOTOMETRIC_MINISWHITE, SampleLayout::Model::kGrey, 1}, {PHOTOMETRIC_MINISBLACK, SampleLayout::Model::kGrey, 1},
    {PHOTOMETRIC_PALETTE, SampleLayout::Model::kPalette, 1}, {PHOTOMETRIC_RGB, SampleLayout::Model::kRGB, 3},
    {PHOTOMETRIC_SEPARATED, SampleLayout::Model::kCMYK, 4},  {PHOTOMETRIC_CIELAB, SampleLayout::Model::kLab, 3},
};

bool IsReadBitDepth(int iBits) { return iBits == 1 || iBits == 2 || iBits == 4 || iBits == 8 || iBits == 16; }

/// libtiff's RGBA reader works the reference white out of the white point in the same way.
std::shared_ptr<TIFFCIELabToRGB> LabConversion(TIFF* iTiff) {
    float* whitePoint = nullptr;
    if (!TIFFGetFieldDefaulted(iTiff, TIFFTAG_WHITEPOINT, &whitePoint) || !whitePoint || whitePoint[1] == 0)
        return nullptr;
    constexpr float kWhiteLuminance = 100;
    float white[3] = {whitePoint[0] / whitePoint[1] * kWhiteLuminance, kWhiteLuminance,
                      (1 - whitePoint[0] - whitePoint[1]) / whitePoint[1] * kWhiteLuminance};
    auto lab = std::make_shared<TIFFCIELabToRGB>();
    if (TIFFCIELabToRGBInit(lab.get(), &kSRGBDisplay, white) < 0) return nullptr;
    return lab;
}

/// The first extra sample is alpha when the file calls it so. libtiff guesses that an unnamed fourth sample of RGB
/// is alpha too; it is not taken as such here.
void ReadAlpha(TIFF* iTiff, int iFirstExtra, SampleLayout& ioLayout) {
    std::uint16_t count = 0;
    std::uint16_t* kinds = nullptr;
    if (!TIFFGetField(iTiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) || count == 0) return;
    if (kinds[0] != EXTRASAMPLE_ASSOCALPHA && kinds[0] != EXTRASAMPLE_UNASSALPHA) return;
    ioLayout.alpha = iFirstExtra;
    ioLayout.isPremultiplied = kinds[0] == EXTRASAMPLE_ASSOCALPHA;
}

int ExtraSamplesOf(TIFF* iTiff) {
    std::uint16_t count = 0;
    std::uint16_t* kinds = nullptr;
    return TIFFGetField(iTiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) ? count : 0;
}

/// Each stored value of a sample of iBits, as 8 bits: the nearest level. A signed sample's sign bit, turned over,
/// puts its values in the order of unsigned ones.
std::vector<unsigned char> LevelsOf(int iBits, bool iIsSigned) {
    const std::uint32_t most = (1u << iBits) - 1;
    const std::uint32_t sign = iIsSigned ? 1u << (iBits - 1) : 0;
    std::vector<unsigned char> levels(std::size_t{most} + 1);
    for (std::uint32_t value = 0; value <= most; ++value)
        levels[value ^ sign] = static_cast<unsigned char>((value * kMostLevel + most / 2) / most);
    return levels;
}

/// libtiff's reader takes a palette whose entries all lie below 256 for one of 8 bits, as some writers make them, and
/// scales the others down without rounding.
std::array<std::vector<unsigned char>, 3> PaletteLevels(const SampleLayout& iLayout) {
    const std::size_t entries = std::size_t{1} << iLayout.bits;
    bool isOfEightBits = true;
    for (const std::uint16_t* channel : iLayout.palette)
        isOfEightBits =
            isOfEightBits && std::all_of(channel, channel + entries, [](auto iEntry) { return iEntry < 256; });
    std::array<std::vector<unsigned char>, 3> levels;
    for (int channel = 0; channel < 3; ++channel) {
        levels[channel].resize(entries);
        for (std::size_t entry = 0; entry < entries; ++entry) {
            const std::uint32_t value = iLayout.palette[channel][entry];
            levels[channel][entry] = static_cast<unsigned char>(isOfEightBits ? value : value * kMostLevel / 65535);
        }
    }
    return levels;
}

unsigned char Unpremultiplied(unsigned iChannel, unsigned iAlpha) {
    return iAlpha == 0 ? 0
                       : static_cast<unsigned char>(
                             std::min<unsigned>(kMostLevel, (iChannel * kMostLevel + iAlpha / 2) / iAlpha));
}

/// 16-bit Lab to XYZ under the conversion's white, from the whole samples: L* in 65535ths of 100, a* and b* in 256ths.
/// libtiff takes only 8 bits of each, which moves colours near the edge of the screen's gamut by many levels. The
/// formulas and their constants are the ones by which libtiff converts 8-bit Lab, and its RGBA reader 16-bit Lab,
/// so that all three agree: the cube of each ratio to white, and a straight line near black.
void DeepLabToXyz(const TIFFCIELabToRGB& iLab, std::uint16_t iL, std::int16_t iA, std::int16_t iB, float& oX, float& oY,
                  float& oZ) {
    constexpr float kDarkest = 8.856F;  // The lightness below which Y runs straight.
    constexpr float kDarkSlope = 903.292F;
    constexpr float kLinearBelow = 0.2069F;
    constexpr float kSlope = 7.787F;
    constexpr float kOffset = 16.0F / 116.0F;
    const float lightness = static_cast<float>(iL) * 100.0F / 65535.0F;
    float cubeRootOfY = 0;
    if (lightness < kDarkest) {
        oY = lightness * iLab.Y0 / kDarkSlope;
        cubeRootOfY = kSlope * (oY / iLab.Y0) + kOffset;
    } else {
        cubeRootOfY = (lightness + 16.0F) / 116.0F;
        oY = iLab.Y0 * cubeRootOfY * cubeRootOfY * cubeRootOfY;
    }
    const auto fromCubeRoot = [&](float iRoot, float iWhite) {
        return iRoot < kLinearBelow ? iWhite * (iRoot - 0.13793F) / kSlope : iWhite * iRoot * iRoot * iRoot;
    };
    oX = fromCubeRoot(static_cast<float>(iA) / 256.0F / 500.0F + cubeRootOfY, iLab.X0);
    oZ = fromCubeRoot(cubeRootOfY - static_cast<float>(iB) / 256.0F / 200.0F, iLab.Z0);
}

/// Turns rows of stored samples, one value a sample, into rows of pixels.
class RowConverter {
public:
    /// The rows hold the samples of iKept, in that order.
    RowConverter(const SampleLayout& iLayout, std::span<const int> iKept)
        : _layout(iLayout),
          _levels(LevelsOf(iLayout.bits, iLayout.isSigned)),
          _colours(iLayout.model == SampleLayout::Model::kGrey ? 1 : 3),
          _step(static_cast<int>(iKept.size())),
          _alphaAt(iLayout.alpha >= 0 ? _step - 1 : -1) {
        if (iLayout.model == SampleLayout::Model::kPalette) _palette = PaletteLevels(iLayout);
    }

    void Convert(const std::uint16_t* iSamples, std::size_t iPixels, unsigned char* oPixels) const {
        for (std::size_t pixel = 0; pixel < iPixels; ++pixel, iSamples += _step) {
            unsigned char* colours = oPixels;
            oPixels = ConvertColours(iSamples, oPixels);
            if (_alphaAt < 0) continue;
            const unsigned char alpha = _levels[iSamples[_alphaAt]];
            if (_layout.isPremultiplied && _layout.model != SampleLayout::Model::kPalette) {
                for (int channel = 0; channel < _colours; ++channel)
                    colours[channel] = Unpremultiplied(colours[channel], alpha);
            }
            *oPixels++ = alpha;
        }
    }

    /// Whether rows of stored bytes are already pixels but for their extra samples, as in most files.
    bool TakesBytesAsStored() const {
        const bool isPlain = _layout.model == SampleLayout::Model::kRGB ||
                             (_layout.model == SampleLayout::Model::kGrey && !_layout.isWhiteZero);
        return isPlain && _layout.bits == 8 && !_layout.isSigned && !_layout.isPlanar &&
               !(_layout.alpha >= 0 && _layout.isPremultiplied);
    }

    void CopyStored(const unsigned char* iRow, std::size_t iPixels, unsigned char* oPixels) const {
        const int channels = _colours + (_layout.alpha >= 0 ? 1 : 0);
        if (channels == _layout.samples && (_layout.alpha < 0 || _layout.alpha == _colours)) {
            std::memcpy(oPixels, iRow, iPixels * channels);
            return;
        }
        for (std::size_t pixel = 0; pixel < iPixels; ++pixel, iRow += _layout.samples) {
            oPixels = std::copy_n(iRow, _colours, oPixels);
            if (_layout.alpha >= 0) *oPixels++ = iRow[_layout.alpha];
        }
    }

private:
    unsigned char* ConvertColours(const std::uint16_t* iSamples, unsigned char* oPixels) const {
        switch (_layout.model) {
            case SampleLayout::Model::kGrey: {
                const unsigned char level = _levels[iSamples[0]];
                *oPixels++ = _layout.isWhiteZero ? kMostLevel - level : level;
                break;
            }
            case SampleLayout::Model::kPalette:
                for (const auto& channel : _palette) *oPixels++ = channel[iSamples[0]];
                break;
            case SampleLayout::Model::kRGB:
                for (int channel = 0; channel < 3; ++channel) *oPixels++ = _levels[iSamples[channel]];
                break;
            case SampleLayout::Model::kCMYK: {
                // As libtiff's reader converts 8-bit ink, so that deeper ink gives the same colours.
                const unsigned white = kMostLevel - _levels[iSamples[3]];
                for (int channel = 0; channel < 3; ++channel)
                    *oPixels++ =
                        static_cast<unsigned char>(white * (kMostLevel - _levels[iSamples[channel]]) / kMostLevel);
                break;
            }
            case SampleLayout::Model::kLab: {
                float x = 0;
                float y = 0;
                float z = 0;
                if (_layout.bits == 8) {
                    TIFFCIELabToXYZ(_layout.lab.get(), iSamples[0], static_cast<std::int8_t>(iSamples[1]),
                                    static_cast<std::int8_t>(iSamples[2]), &x, &y, &z);
                } else {
                    DeepLabToXyz(*_layout.lab, iSamples[0], static_cast<std::int16_t>(iSamples[1]),
                                 static_cast<std::int16_t>(iSamples[2]), x, y, z);
                }
                std::uint32_t rgb[3] = {};
                TIFFXYZToRGB(_layout.lab.get(), x, y, z, &rgb[0], &rgb[1], &rgb[2]);
                for (const std::uint32_t channel : rgb) *oPixels++ = static_cast<unsigned char>(channel);
                break;
            }
        }
        return oPixels;
    }

    const SampleLayout& _layout;
    std::vector<unsigned char> _levels;
    std::array<std::vector<unsigned char>, 3> _palette;
    int _colours;
    int _step;
    int _alphaAt;
};

template <int Bits>
std::uint16_t SampleOf(const unsigned char* iRow, std::size_t iIndex) {
    if constexpr (Bits == 8) {
        return iRow[iIndex];
    } else if constexpr (Bits == 16) {
        // libtiff has put the samples in this machine's byte order.
        std::uint16_t sample = 0;
        std::memcpy(&sample, iRow + 2 * iIndex, 2);
        return sample;
    } else {
        const std::size_t bit = iIndex * Bits;
        const int shift = 8 - Bits - static_cast<int>(bit % 8);
        return static_cast<std::uint16_t>((iRow[bit / 8] >> shift) & ((1u << Bits) - 1));
    }
}

template <int Bits>
void UnpackOf(const unsigned char* iRow, std::size_t iPixels, int iSamples, std::span<const int> iKept,
              std::uint16_t* oValues, std::size_t iStride) {
    for (std::size_t pixel = 0; pixel < iPixels; ++pixel) {
        for (std::size_t kept = 0; kept < iKept.size(); ++kept)
            oValues[pixel * iStride + kept] = SampleOf<Bits>(iRow, pixel * iSamples + iKept[kept]);
    }
}

/// Reads the samples iKept of each of iPixels pixels of iSamples, packed from the most significant bit, into every
/// iStride values from oValues on.
void Unpack(const unsigned char* iRow, int iBits, std::size_t iPixels, int iSamples, std::span<const int> iKept,
            std::uint16_t* oValues, std::size_t iStride) {
    switch (iBits) {
        case 1:
            return UnpackOf<1>(iRow, iPixels, iSamples, iKept, oValues, iStride);
        case 2:
            return UnpackOf<2>(iRow, iPixels, iSamples, iKept, oValues, iStride);
        case 4:
            return UnpackOf<4>(iRow, iPixels, iSamples, iKept, oValues, iStride);
        case 8:
            return UnpackOf<8>(iRow, iPixels, iSamples, iKept, oValues, iStride);
        default:
            return UnpackOf<16>(iRow, iPixels, iSamples, iKept, oValues, iStride);
    }
}

/// The samples that make a pixel: its colours, then its alpha. A file may have others, which are left alone.
std::vector<int> KeptSamples(const SampleLayout& iLayout) {
    const auto row = std::ranges::find(kModels, iLayout.model, &ModelRow::model);
    std::vector<int> kept(row->colours);
    std::iota(kept.begin(), kept.end(), 0);
    if (iLayout.alpha >= 0) kept.push_back(iLayout.alpha);
    return kept;
}

/// Memory that a hostile file may ask too much of, as libtiff's own is: null when there is none.
template <class T>
std::unique_ptr<T[]> Unwritten(std::size_t iCount) {
    if (iCount > std::numeric_limits<std::size_t>::max() / sizeof(T)) return nullptr;
    return std::unique_ptr<T[]>(new (std::nothrow) T[iCount]);
}

/// Strips are pieces as wide as the picture.
struct Pieces {
    std::uint32_t width;
    std::uint32_t height;
    bool isTiled;
};

Pieces PiecesOf(TIFF* iTiff, std::uint32_t iHeight) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (TIFFIsTiled(iTiff) && TIFFGetField(iTiff, TIFFTAG_TILEWIDTH, &width) &&
        TIFFGetField(iTiff, TIFFTAG_TILELENGTH, &height))
        return {width, height, true};
    std::uint32_t rows = 0;
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_ROWSPERSTRIP, &rows);
    TIFFGetField(iTiff, TIFFTAG_IMAGEWIDTH, &width);
    return {width, std::clamp<std::uint32_t>(rows, 1, iHeight), false};
}

}  // namespace

TiffKind KindOf(TIFF* iTiff) {
    std::uint16_t bits = 1;
    std::uint16_t samples = 1;
    std::uint16_t format = SAMPLEFORMAT_UINT;
    std::uint16_t planes = PLANARCONFIG_CONTIG;
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_PLANARCONFIG, &planes);
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_COMPRESSION, &compression);
    if (format == SAMPLEFORMAT_IEEEFP)
        return UnreadKind{"TIFF with " + SampleBits(bits) + " float samples is not read"};
    if (format == SAMPLEFORMAT_COMPLEXINT || format == SAMPLEFORMAT_COMPLEXIEEEFP)
        return UnreadKind{"TIFF with complex samples is not read"};

    // libtiff has guessed the photometric interpretation already where a file leaves it out.
    std::uint16_t photometric = 0;
    if (!TIFFGetField(iTiff, TIFFTAG_PHOTOMETRIC, &photometric)) return DamagedKind{};
    const int colours = samples - ExtraSamplesOf(iTiff);
    const bool isOldJpeg = compression == COMPRESSION_OJPEG;
    if (isOldJpeg || std::ranges::find(kColourModels, photometric) != std::end(kColourModels)) {
        return ColourKind{"TIFF in " + SampleBits(bits) + " " + NameOf(photometric) +
                          (isOldJpeg ? " as old-style JPEG" : "") + " is not read"};
    }
    const auto row = std::ranges::find(kModels, photometric, &ModelRow::photometric);
    if (row == std::end(kModels)) return RefusedModel(photometric);
    std::uint16_t inks = INKSET_CMYK;
    TIFFGetFieldDefaulted(iTiff, TIFFTAG_INKSET, &inks);
    if (row->model == SampleLayout::Model::kCMYK && inks != INKSET_CMYK)
        return UnreadKind{"TIFF with inks other than CMYK is not read"};
    const bool isLab = row->model == SampleLayout::Model::kLab;
    if (!IsReadBitDepth(bits) || (isLab && bits < 8)) {
        return UnreadKind{isLab ? "TIFF in " + SampleBits(bits) + " Lab is not read"
                                : "TIFF with " + SampleBits(bits) + " samples is not read"};
    }
    if (row->model == SampleLayout::Model::kCMYK && colours > 0 && colours < row->colours)
        return UnreadKind{"TIFF with " + std::to_string(colours) + (colours == 1 ? " ink" : " inks") + " is not read"};
    if (colours < row->colours) return DamagedKind{};
    // An index has no sign: a negative one would name no colour.
    const bool isSigned = format == SAMPLEFORMAT_INT;
    if (isSigned && row->model == SampleLayout::Model::kPalette)
        return UnreadKind{"TIFF with signed palette indexes is not read"};

    SampleLayout layout;
    layout.model = row->model;
    layout.isWhiteZero = photometric == PHOTOMETRIC_MINISWHITE;
    layout.isSigned = isSigned && !isLab;
    layout.bits = bits;
    layout.samples = samples;
    layout.isPlanar = planes == PLANARCONFIG_SEPARATE && samples > 1;
    ReadAlpha(iTiff, colours, layout);
    if (layout.model == SampleLayout::Model::kPalette &&
        !TIFFGetField(iTiff, TIFFTAG_COLORMAP, &layout.palette[0], &layout.palette[1], &layout.palette[2])) {
        return DamagedKind{};
    }
    if (isLab && !(layout.lab = LabConversion(iTiff))) return DamagedKind{};
    return PlainKind{layout};
}

VUXPixelImageFormat FormatOf(const SampleLayout& iLayout) {
    const bool hasAlpha = iLayout.alpha >= 0;
    if (iLayout.model == SampleLayout::Model::kGrey) return hasAlpha ? kPixelGreyAlpha : kPixelGrey;
    return hasAlpha ? kPixelRGBA : kPixelRGB;
}

int ChannelsOf(VUXPixelImageFormat iFormat) {
    return iFormat == kPixelGrey ? 1 : iFormat == kPixelGreyAlpha ? 2 : iFormat == kPixelRGB ? 3 : 4;
}

bool ReadStoredPixels(TIFF* iTiff, const SampleLayout& iLayout, unsigned char* oPixels, const bool& iIsDamaged) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!TIFFGetField(iTiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(iTiff, TIFFTAG_IMAGELENGTH, &height))
        return false;
    const Pieces pieces = PiecesOf(iTiff, height);
    if (pieces.width == 0 || pieces.height == 0) return false;
    const int samplesInPlane = iLayout.isPlanar ? 1 : iLayout.samples;
    const std::size_t rowBytes = (std::size_t{pieces.width} * samplesInPlane * iLayout.bits + 7) / 8;
    if (rowBytes > std::numeric_limits<tmsize_t>::max() / pieces.height) return false;
    const std::size_t pieceBytes = rowBytes * pieces.height;
    const std::size_t pixelBytes = ChannelsOf(FormatOf(iLayout));

    // Only the planes of kept samples are decoded, each left unwritten until libtiff decodes into it, so that data
    // that fails at once costs nothing.
    const std::vector<int> kept = KeptSamples(iLayout);
    const std::vector<int> planes = iLayout.isPlanar ? kept : std::vector<int>{0};
    std::vector<std::unique_ptr<unsigned char[]>> stored;
    for (std::size_t plane = 0; plane < planes.size(); ++plane) {
        stored.push_back(Unwritten<unsigned char>(pieceBytes));
        if (!stored.back()) return false;
    }
    const auto samples = Unwritten<std::uint16_t>(std::size_t{pieces.width} * kept.size());
    if (!samples) return false;
    const RowConverter converter(iLayout, kept);
    for (std::uint32_t top = 0; top < height; top += pieces.height) {
        for (std::uint32_t left = 0; left < width; left += pieces.width) {
            const std::uint32_t rows = std::min(pieces.height, height - top);
            const std::uint32_t columns = std::min(pieces.width, width - left);
            // A strip at the foot of the picture holds only the rows that are left; a tile is always whole.
            const std::size_t needed = pieces.isTiled ? pieceBytes : rows * rowBytes;
            for (std::size_t plane = 0; plane < planes.size(); ++plane) {
                const auto sample = static_cast<std::uint16_t>(planes[plane]);
                const auto read = pieces.isTiled
                                      ? TIFFReadEncodedTile(iTiff, TIFFComputeTile(iTiff, left, top, 0, sample),
                                                            stored[plane].get(), needed)
                                      : TIFFReadEncodedStrip(iTiff, TIFFComputeStrip(iTiff, top, sample),
                                                             stored[plane].get(), needed);
                if (read < 0 || static_cast<std::size_t>(read) < needed || iIsDamaged) return false;
            }
            for (std::uint32_t row = 0; row < rows; ++row) {
                unsigned char* target = oPixels + ((std::size_t{top} + row) * width + left) * pixelBytes;
                if (converter.TakesBytesAsStored()) {
                    converter.CopyStored(stored[0].get() + row * rowBytes, columns, target);
                    continue;
                }
                if (iLayout.isPlanar) {
                    for (std::size_t plane = 0; plane < planes.size(); ++plane) {
                        const int only[] = {0};
                        Unpack(stored[plane].get() + row * rowBytes, iLayout.bits, columns, 1, only,
                               samples.get() + plane, kept.size());
                    }
                } else {
                    Unpack(stored[0].get() + row * rowBytes, iLayout.bits, columns, iLayout.samples, kept,
                           samples.get(), kept.size());
                }
                converter.Convert(samples.get(), columns, target);
            }
        }
    }
    return true;
}

}  // namespace vuxhost
