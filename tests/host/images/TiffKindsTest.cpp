#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tiffio.h>

#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXUnicodeString.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TiffPictures.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Image = VUXRef<VUXPixelImage>;

// Wider and taller than a tile, so that the tiles on the right and at the foot are partly outside the picture; the
// last strip holds one row.
constexpr int kWidth = 21;
constexpr int kHeight = 19;
constexpr int kTileSide = 16;
constexpr int kRowsPerStrip = 2;

/// What each sample of a pixel holds, and how many bits it has.
struct Kind {
    const char* name;
    std::uint16_t photometric;
    std::uint16_t bits;
    std::uint16_t samples;
    std::vector<std::uint16_t> extraSamples = {};
    bool isCutOut = false;  ///< Its alpha is only ever 0 or full, which LERC keeps as a mask.
    std::uint16_t format = SAMPLEFORMAT_UINT;
};

struct Layout {
    const char* name;
    bool isTiled;
    bool isPlanar;
    std::uint16_t compression;
};

std::uint32_t MostOf(std::uint16_t iBits) { return (1u << iBits) - 1; }

/// A stored value for every sample of every pixel that runs through the whole range, differing from its neighbours.
/// Alpha is 0 or full in some pixels, as in cut-outs.
std::uint32_t SampleAt(const Kind& iKind, int iX, int iY, int iSample) {
    const std::uint32_t most = MostOf(iKind.bits);
    const bool isAlpha = !iKind.extraSamples.empty() && iSample == iKind.samples - 1 &&
                         iKind.extraSamples.back() != EXTRASAMPLE_UNSPECIFIED;
    if (isAlpha && (iKind.isCutOut || iX % 3 == 0)) return (iX + iY) % 2 ? most : 0;
    const std::uint64_t spread = 2654435761u * (iX + 1) + 40503u * (iY + 1) * (iSample + 3) + 977u * iSample;
    return static_cast<std::uint32_t>(spread >> 7) % (most + 1);
}

/// The nearest of 256 levels to a stored value.
int LevelOf(std::uint32_t iValue, std::uint16_t iBits) {
    const double most = MostOf(iBits);
    return static_cast<int>(iValue * 255 / most + 0.5);
}

/// A signed sample runs from its least value, -2^(bits - 1), at level 0 to its most at 255.
int LevelOf(const Kind& iKind, std::uint32_t iValue) {
    if (iKind.format != SAMPLEFORMAT_INT) return LevelOf(iValue, iKind.bits);
    const std::int64_t half = std::int64_t{1} << (iKind.bits - 1);
    const std::int64_t value = iValue < half ? iValue : std::int64_t{iValue} - 2 * half;
    return LevelOf(static_cast<std::uint32_t>(value + half), iKind.bits);
}

/// Packs the values of a row from the most significant bit, as TIFF stores them; 16-bit ones in this machine's order,
/// which libtiff writes as they are.
void Pack(const std::vector<std::uint32_t>& iValues, std::uint16_t iBits, Bytes& ioBytes) {
    if (iBits == 16) {
        for (const std::uint32_t value : iValues) {
            const std::uint16_t word = static_cast<std::uint16_t>(value);
            const auto* bytes = reinterpret_cast<const unsigned char*>(&word);
            ioBytes.insert(ioBytes.end(), bytes, bytes + 2);
        }
        return;
    }
    Bytes row((iValues.size() * iBits + 7) / 8);
    for (std::size_t i = 0; i < iValues.size(); ++i) {
        const std::size_t bit = i * iBits;
        row[bit / 8] |= static_cast<unsigned char>(iValues[i] << (8 - iBits - bit % 8));
    }
    ioBytes.insert(ioBytes.end(), row.begin(), row.end());
}

/// A piece of the picture, a strip or a tile, of one plane or of every sample; pixels outside the picture are 0.
Bytes PieceOf(const Kind& iKind, const Layout& iLayout, int iLeft, int iTop, int iColumns, int iRows, int iPlane) {
    Bytes bytes;
    for (int y = iTop; y < iTop + iRows; ++y) {
        std::vector<std::uint32_t> values;
        for (int x = iLeft; x < iLeft + iColumns; ++x) {
            for (int sample = 0; sample < iKind.samples; ++sample) {
                if (iLayout.isPlanar && sample != iPlane) continue;
                const bool isInside = x < kWidth && y < kHeight;
                values.push_back(isInside ? SampleAt(iKind, x, y, sample) : 0);
            }
        }
        Pack(values, iKind.bits, bytes);
    }
    return bytes;
}

/// A palette whose entries are all different, so that an index read wrong shows.
std::vector<std::uint16_t> PaletteOf(std::uint16_t iBits) {
    const std::size_t entries = std::size_t{1} << iBits;
    std::vector<std::uint16_t> palette(3 * entries);
    for (std::size_t entry = 0; entry < entries; ++entry) {
        palette[entry] = static_cast<std::uint16_t>(257 * (entry * 255 / (entries - 1)));
        palette[entries + entry] = static_cast<std::uint16_t>(257 * (255 - entry * 255 / (entries - 1)));
        palette[2 * entries + entry] = static_cast<std::uint16_t>(257 * (entry * 97 % 256));
    }
    return palette;
}

Bytes ReadAll(const std::string& iPath) {
    const std::string bytes = vuxtest::ReadFile(iPath);
    return {bytes.begin(), bytes.end()};
}

/// Writes the picture through libtiff, piece by piece, whose reader is under test only through the host.
Bytes WritePicture(const Kind& iKind, const Layout& iLayout, std::uint16_t iOrientation = ORIENTATION_TOPLEFT) {
    const std::string path = vuxtest::SandboxPath("kind.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, iKind.photometric);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, iKind.samples);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, iKind.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, iKind.format);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, iLayout.compression);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, iOrientation);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, iLayout.isPlanar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    if (!iKind.extraSamples.empty())
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, iKind.extraSamples.size(), iKind.extraSamples.data());
    const std::vector<std::uint16_t> palette = PaletteOf(iKind.bits);
    if (iKind.photometric == PHOTOMETRIC_PALETTE) {
        const std::size_t entries = palette.size() / 3;
        TIFFSetField(tiff, TIFFTAG_COLORMAP, palette.data(), palette.data() + entries, palette.data() + 2 * entries);
    }
    const int planes = iLayout.isPlanar ? iKind.samples : 1;
    if (iLayout.isTiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, kTileSide);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, kTileSide);
        for (int plane = 0; plane < planes; ++plane) {
            for (int top = 0; top < kHeight; top += kTileSide) {
                for (int left = 0; left < kWidth; left += kTileSide) {
                    Bytes tile = PieceOf(iKind, iLayout, left, top, kTileSide, kTileSide, plane);
                    TIFFWriteEncodedTile(tiff, TIFFComputeTile(tiff, left, top, 0, plane), tile.data(), tile.size());
                }
            }
        }
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kRowsPerStrip);
        for (int plane = 0; plane < planes; ++plane) {
            for (int top = 0; top < kHeight; top += kRowsPerStrip) {
                Bytes strip = PieceOf(iKind, iLayout, 0, top, kWidth, std::min(kRowsPerStrip, kHeight - top), plane);
                TIFFWriteEncodedStrip(tiff, TIFFComputeStrip(tiff, top, plane), strip.data(), strip.size());
            }
        }
    }
    TIFFClose(tiff);
    return ReadAll(path);
}

/// How a pixel of the kind must read, worked out from its samples: each is scaled to the nearest of 256 levels, ink
/// takes away from the white that black ink leaves, alpha comes last and colours that the file premultiplied are
/// divided by it.
std::vector<int> ExpectedPixel(const Kind& iKind, int iX, int iY) {
    std::vector<int> levels;
    for (int sample = 0; sample < iKind.samples; ++sample)
        levels.push_back(LevelOf(iKind, SampleAt(iKind, iX, iY, sample)));
    std::vector<int> pixel;
    switch (iKind.photometric) {
        case PHOTOMETRIC_MINISBLACK:
            pixel = {levels[0]};
            break;
        case PHOTOMETRIC_MINISWHITE:
            pixel = {255 - levels[0]};
            break;
        case PHOTOMETRIC_RGB:
            pixel = {levels[0], levels[1], levels[2]};
            break;
        case PHOTOMETRIC_SEPARATED:
            for (int ink = 0; ink < 3; ++ink) pixel.push_back((255 - levels[3]) * (255 - levels[ink]) / 255);
            break;
        case PHOTOMETRIC_PALETTE: {
            const std::vector<std::uint16_t> palette = PaletteOf(iKind.bits);
            const std::size_t entries = palette.size() / 3;
            const std::uint32_t index = SampleAt(iKind, iX, iY, 0);
            for (int channel = 0; channel < 3; ++channel) pixel.push_back(palette[channel * entries + index] / 257);
            break;
        }
    }
    const std::uint16_t extra = iKind.extraSamples.empty() ? EXTRASAMPLE_UNSPECIFIED : iKind.extraSamples[0];
    if (extra == EXTRASAMPLE_UNSPECIFIED) return pixel;
    const int alpha = levels.back();
    if (extra == EXTRASAMPLE_ASSOCALPHA) {
        for (int& channel : pixel) channel = alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha);
    }
    pixel.push_back(alpha);
    return pixel;
}

const Kind kKinds[] = {
    {"bilevel", PHOTOMETRIC_MINISBLACK, 1, 1},
    {"grey, 2 bits", PHOTOMETRIC_MINISBLACK, 2, 1},
    {"grey, 4 bits", PHOTOMETRIC_MINISBLACK, 4, 1},
    {"grey", PHOTOMETRIC_MINISBLACK, 8, 1},
    {"grey, 16 bits", PHOTOMETRIC_MINISBLACK, 16, 1},
    {"grey with 0 as white, 1 bit", PHOTOMETRIC_MINISWHITE, 1, 1},
    {"grey with 0 as white, 16 bits", PHOTOMETRIC_MINISWHITE, 16, 1},
    {"grey and alpha, 4 bits", PHOTOMETRIC_MINISBLACK, 4, 2, {EXTRASAMPLE_UNASSALPHA}},
    {"grey and alpha", PHOTOMETRIC_MINISBLACK, 8, 2, {EXTRASAMPLE_UNASSALPHA}},
    {"grey and alpha, 16 bits", PHOTOMETRIC_MINISBLACK, 16, 2, {EXTRASAMPLE_UNASSALPHA}},
    {"grey and premultiplied alpha, 16 bits", PHOTOMETRIC_MINISBLACK, 16, 2, {EXTRASAMPLE_ASSOCALPHA}},
    {"grey and a sample that is not alpha", PHOTOMETRIC_MINISBLACK, 8, 2, {EXTRASAMPLE_UNSPECIFIED}},
    {"RGB, 2 bits", PHOTOMETRIC_RGB, 2, 3},
    {"RGB, 4 bits", PHOTOMETRIC_RGB, 4, 3},
    {"RGB", PHOTOMETRIC_RGB, 8, 3},
    {"RGB, 16 bits", PHOTOMETRIC_RGB, 16, 3},
    {"RGBA", PHOTOMETRIC_RGB, 8, 4, {EXTRASAMPLE_UNASSALPHA}},
    {"RGBA, 16 bits", PHOTOMETRIC_RGB, 16, 4, {EXTRASAMPLE_UNASSALPHA}},
    {"RGBA premultiplied", PHOTOMETRIC_RGB, 8, 4, {EXTRASAMPLE_ASSOCALPHA}},
    {"RGBA premultiplied, 16 bits", PHOTOMETRIC_RGB, 16, 4, {EXTRASAMPLE_ASSOCALPHA}},
    {"grey and a cut-out alpha", PHOTOMETRIC_MINISBLACK, 8, 2, {EXTRASAMPLE_UNASSALPHA}, true},
    {"RGBA with a cut-out alpha", PHOTOMETRIC_RGB, 8, 4, {EXTRASAMPLE_UNASSALPHA}, true},
    {"CMYK, 1 bit", PHOTOMETRIC_SEPARATED, 1, 4},
    {"CMYK", PHOTOMETRIC_SEPARATED, 8, 4},
    {"CMYK, 16 bits", PHOTOMETRIC_SEPARATED, 16, 4},
    {"CMYK and alpha", PHOTOMETRIC_SEPARATED, 8, 5, {EXTRASAMPLE_UNASSALPHA}},
    {"palette of 2", PHOTOMETRIC_PALETTE, 1, 1},
    {"palette of 16", PHOTOMETRIC_PALETTE, 4, 1},
    {"palette of 256", PHOTOMETRIC_PALETTE, 8, 1},
    {"palette of 256 and alpha", PHOTOMETRIC_PALETTE, 8, 2, {EXTRASAMPLE_UNASSALPHA}},
    {"signed grey, 4 bits", PHOTOMETRIC_MINISBLACK, 4, 1, {}, false, SAMPLEFORMAT_INT},
    {"signed grey", PHOTOMETRIC_MINISBLACK, 8, 1, {}, false, SAMPLEFORMAT_INT},
    {"signed grey with 0 as white, 16 bits", PHOTOMETRIC_MINISWHITE, 16, 1, {}, false, SAMPLEFORMAT_INT},
    {"signed RGBA, 16 bits", PHOTOMETRIC_RGB, 16, 4, {EXTRASAMPLE_UNASSALPHA}, false, SAMPLEFORMAT_INT},
    {"signed CMYK", PHOTOMETRIC_SEPARATED, 8, 4, {}, false, SAMPLEFORMAT_INT},
};

const Layout kLayouts[] = {
    {"strips", false, false, COMPRESSION_NONE},
    {"strips, Deflate", false, false, COMPRESSION_ADOBE_DEFLATE},
    {"strips in planes", false, true, COMPRESSION_LZW},
    {"tiles", true, false, COMPRESSION_NONE},
    {"tiles, Deflate", true, false, COMPRESSION_ADOBE_DEFLATE},
    {"tiles in planes", true, true, COMPRESSION_NONE},
    {"strips, LERC", false, false, COMPRESSION_LERC},
    {"tiles, LERC", true, false, COMPRESSION_LERC},
};

std::vector<int> PixelOf(const Image& iImage, int iX, int iY) {
    const int channels = iImage->GetbytesPerPixel();
    const unsigned char* first = iImage->GetPixelsToRead() + (iY * iImage->GetWidth() + iX) * channels;
    return {first, first + channels};
}

VUXPixelImageFormat FormatOf(const Kind& iKind) {
    const bool hasAlpha = !iKind.extraSamples.empty() && iKind.extraSamples[0] != EXTRASAMPLE_UNSPECIFIED;
    const bool isGrey = iKind.photometric == PHOTOMETRIC_MINISBLACK || iKind.photometric == PHOTOMETRIC_MINISWHITE;
    if (isGrey) return hasAlpha ? kPixelGreyAlpha : kPixelGrey;
    return hasAlpha ? kPixelRGBA : kPixelRGB;
}

bool IsLercWritable(const Kind& iKind) { return iKind.bits >= 8 && iKind.photometric != PHOTOMETRIC_PALETTE; }

TEST(TiffKinds, ReadEveryKindAsItsSamplesScaledInEveryLayout) {
    for (const Kind& kind : kKinds) {
        for (const Layout& layout : kLayouts) {
            if (layout.compression == COMPRESSION_LERC && !IsLercWritable(kind)) continue;
            SCOPED_TRACE(testing::Message() << kind.name << " in " << layout.name);
            const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(WritePicture(kind, layout)));
            const bool isShaped = image && image->GetWidth() == kWidth && image->GetHeight() == kHeight &&
                                  image->GetFormat() == FormatOf(kind);
            if (!isShaped) {
                ADD_FAILURE() << (image ? "read in another shape" : "refused");
                continue;
            }
            int wrong = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const std::vector<int> expected = ExpectedPixel(kind, x, y);
                    const std::vector<int> pixel = PixelOf(image, x, y);
                    // LERC keeps no colour under a cut-out's holes.
                    const bool isHole = kind.isCutOut && expected.back() == 0;
                    for (std::size_t channel = isHole ? expected.size() - 1 : 0; channel < expected.size(); ++channel) {
                        if (std::abs(pixel[channel] - expected[channel]) <= 1) continue;
                        if (++wrong <= 3)
                            ADD_FAILURE() << "(" << x << ", " << y << ") channel " << channel << ": " << pixel[channel]
                                          << " for " << expected[channel];
                    }
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(TiffKinds, TurnPartialTilesAsTheFileStatesIt) {
    // The file's pixel (x, y) is shown at (y, width - 1 - x) when its rows run up the left side.
    const Kind kind = {"grey and alpha, 16 bits", PHOTOMETRIC_MINISBLACK, 16, 2, {EXTRASAMPLE_UNASSALPHA}};
    const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(
        WritePicture(kind, {"tiles", true, false, COMPRESSION_NONE}, ORIENTATION_LEFTBOT)));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->GetWidth(), kHeight);
    ASSERT_EQ(image->GetHeight(), kWidth);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::vector<int> expected = ExpectedPixel(kind, x, y);
            const std::vector<int> pixel = PixelOf(image, y, kWidth - 1 - x);
            for (std::size_t channel = 0; channel < expected.size(); ++channel)
                ASSERT_NEAR(pixel[channel], expected[channel], 1) << x << ", " << y;
        }
    }
}

TEST(TiffKinds, DeepInkGivesTheColoursOfEightBitInk) {
    // The same page in 16 and in 8 bits: each 16-bit sample is the 8-bit one followed by an arbitrary byte.
    const Layout strips = {"strips", false, false, COMPRESSION_NONE};
    const Kind eight = {"CMYK", PHOTOMETRIC_SEPARATED, 8, 4};
    const Image shallow = VUXAdopt(VUXPixelImage::CreateFromMemory(WritePicture(eight, strips)));
    const std::string path = vuxtest::SandboxPath("deep.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    vuxtest::WriteShape(tiff, kWidth, kHeight, PHOTOMETRIC_SEPARATED, 4, 16, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kHeight);
    std::vector<std::uint16_t> samples;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int ink = 0; ink < 4; ++ink)
                samples.push_back(
                    static_cast<std::uint16_t>(SampleAt(eight, x, y, ink) << 8 | (x * 41 + ink * 77) % 256));
        }
    }
    TIFFWriteEncodedStrip(tiff, 0, samples.data(), samples.size() * 2);
    TIFFClose(tiff);
    const Image deep = VUXAdopt(VUXPixelImage::CreateFromMemory(ReadAll(path)));
    ASSERT_TRUE(shallow);
    ASSERT_TRUE(deep);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::vector<int> near = PixelOf(shallow, x, y);
            const std::vector<int> far = PixelOf(deep, x, y);
            for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(far[channel], near[channel], 2) << x << ", " << y;
        }
    }
}

/// A Lab picture of one row: black, white, two greys, a red and a green, in a white point of daylight.
Bytes WriteLab(std::uint16_t iBits, bool iIsPlanar) {
    // L* from 0 to 100, a* and b* signed, in steps of 1/256 in 16 bits.
    const int scale = iBits == 16 ? 257 : 1;
    const int step = iBits == 16 ? 256 : 1;
    const int pixels[][3] = {{0, 0, 0}, {255, 0, 0}, {128, 0, 0}, {64, 0, 0}, {136, 80, 60}, {224, -86, 80}};
    std::vector<std::uint16_t> samples[3];
    for (const auto& pixel : pixels) {
        samples[0].push_back(static_cast<std::uint16_t>(pixel[0] * scale));
        for (int channel = 1; channel < 3; ++channel)
            samples[channel].push_back(static_cast<std::uint16_t>(static_cast<std::int16_t>(pixel[channel] * step)));
    }
    const std::string path = vuxtest::SandboxPath("lab.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, std::size(pixels));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_CIELAB);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, iBits);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, iIsPlanar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    float daylight[] = {0.3127f, 0.3290f};
    TIFFSetField(tiff, TIFFTAG_WHITEPOINT, daylight);
    for (int plane = 0; plane < (iIsPlanar ? 3 : 1); ++plane) {
        Bytes row;
        for (std::size_t x = 0; x < std::size(pixels); ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                if (iIsPlanar && channel != plane) continue;
                const std::uint16_t value = samples[channel][x];
                if (iBits == 8) row.push_back(static_cast<unsigned char>(value));
                const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
                if (iBits == 16) row.insert(row.end(), bytes, bytes + 2);
            }
        }
        TIFFWriteScanline(tiff, row.data(), 0, plane);
    }
    TIFFClose(tiff);
    return ReadAll(path);
}

TEST(TiffKinds, ReadLabInPlanesOrTogether) {
    for (const std::uint16_t bits : {8, 16}) {
        for (const bool isPlanar : {false, true}) {
            SCOPED_TRACE(testing::Message() << bits << (isPlanar ? " in planes" : ""));
            const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(WriteLab(bits, isPlanar)));
            ASSERT_TRUE(image);
            ASSERT_EQ(image->GetFormat(), kPixelRGB);
            EXPECT_EQ(PixelOf(image, 0, 0), (std::vector<int>{0, 0, 0}));
            for (const int channel : PixelOf(image, 1, 0)) EXPECT_NEAR(channel, 255, 1);
            // L* of 50.2 is 18.6 % of white's light, and of 25.1 is 4.4 %. On a screen of gamma 2.4 whose black
            // gives 1 %, ((18.6 - 1) / 99)^(1 / 2.4) of 255 is 124, and the other 63.
            for (const auto& [x, level] : {std::pair{2, 124}, std::pair{3, 63}}) {
                const std::vector<int> grey = PixelOf(image, x, 0);
                EXPECT_NEAR(grey[0], level, 2) << x;
                EXPECT_NEAR(grey[1], grey[0], 1) << x;
                EXPECT_NEAR(grey[2], grey[0], 1) << x;
            }
            const std::vector<int> red = PixelOf(image, 4, 0);
            EXPECT_GT(red[0], red[1] + 100);
            const std::vector<int> green = PixelOf(image, 5, 0);
            EXPECT_GT(green[1], green[0] + 100);
        }
    }
}

/// A row of 16-bit Lab pixels, L* in 65535ths of 100 and a*, b* in 256ths, in a white point of daylight.
Bytes WriteDeepLab(const std::vector<std::array<std::int32_t, 3>>& iPixels) {
    const std::string path = vuxtest::SandboxPath("deep-lab.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    vuxtest::WriteShape(tiff, iPixels.size(), 1, PHOTOMETRIC_CIELAB, 3, 16, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    float daylight[] = {0.3127f, 0.3290f};
    TIFFSetField(tiff, TIFFTAG_WHITEPOINT, daylight);
    std::vector<std::uint16_t> row;
    for (const auto& pixel : iPixels) {
        for (const std::int32_t sample : pixel) row.push_back(static_cast<std::uint16_t>(sample));
    }
    TIFFWriteScanline(tiff, row.data(), 0, 0);
    TIFFClose(tiff);
    return ReadAll(path);
}

/// The level that a screen shows for a luminance of iY, out of 100, as libtiff's Lab conversion models the screen that
/// the reader uses: black gives 1, white 100, gamma 2.4, and the luminance is looked up in 1500 steps.
int ScreenLevel(double iY) {
    constexpr double kSteps = 1500;
    const double step = std::floor((std::clamp(iY, 1.0, 100.0) - 1) / (99 / kSteps));
    return static_cast<int>(std::lround(255 * std::pow(step / kSteps, 1 / 2.4)));
}

TEST(TiffKinds, DeepLabKeepsEveryBitOfItsSamples) {
    // Greys, colours at the edge of the screen's gamut, a* and b* at their ends and between 8-bit steps, and black's
    // straight stretch.
    const std::vector<std::array<std::int32_t, 3>> pixels = {
        {65535, 0, 0},
        {0, 0, 0},
        {5000, 0, 0},
        {32896, 20608, 17024},
        {24000, -22000, 20000},
        {20000, 12000, -27000},
        {60000, -5000, 32000},
        {10000, 32767, -32768},
        {45000, 300, -200},
        {52000, 32712, 60},
        {40000, -16512, -16512},
        {30000, 8320, 29000},
        // A channel near black, where a few 256ths of a* or b* move it by a step of the screen's table.
        {63523, -22736, 18692},
        {33134, -9750, 2484},
        {35277, 19589, 26590},
        {27635, 4973, -15276},
        {15889, 12411, -15296},
    };
    const Bytes file = WriteDeepLab(pixels);
    const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(file));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->GetFormat(), kPixelRGB);

    // libtiff's own reader of the same file, the one that the conversion should agree with.
    std::vector<std::uint32_t> reference(pixels.size());
    {
        const std::string path = vuxtest::SandboxPath("deep-lab.tif");
        TIFF* tiff = TIFFOpen(path.c_str(), "r");
        ASSERT_TRUE(TIFFReadRGBAImageOriented(tiff, pixels.size(), 1, reference.data(), ORIENTATION_TOPLEFT, 0));
        TIFFClose(tiff);
    }

    // White from its chromaticities, with Y of 100; then the CIE's inverse of L*, a* and b*, and the screen's matrix.
    const double white[] = {0.3127 / 0.3290 * 100, 100, (1 - 0.3127 - 0.3290) / 0.3290 * 100};
    const double toScreen[3][3] = {{3.2410, -1.5374, -0.4986}, {-0.9692, 1.8760, 0.0416}, {0.0556, -0.2040, 1.0570}};
    const auto fromRoot = [](double iRoot) {
        return iRoot > 6.0 / 29 ? iRoot * iRoot * iRoot : 3 * (6.0 / 29) * (6.0 / 29) * (iRoot - 4.0 / 29);
    };
    for (std::size_t x = 0; x < pixels.size(); ++x) {
        SCOPED_TRACE(testing::Message() << pixels[x][0] << " " << pixels[x][1] << " " << pixels[x][2]);
        const double lightness = pixels[x][0] * 100.0 / 65535;
        const double rootOfY = (lightness + 16) / 116;
        const double xyz[] = {white[0] * fromRoot(rootOfY + pixels[x][1] / 256.0 / 500), white[1] * fromRoot(rootOfY),
                              white[2] * fromRoot(rootOfY - pixels[x][2] / 256.0 / 200)};
        const std::vector<int> got = PixelOf(image, static_cast<int>(x), 0);
        const int fromLibtiff[] = {static_cast<int>(TIFFGetR(reference[x])), static_cast<int>(TIFFGetG(reference[x])),
                                   static_cast<int>(TIFFGetB(reference[x]))};
        for (int channel = 0; channel < 3; ++channel) {
            const double luminance =
                toScreen[channel][0] * xyz[0] + toScreen[channel][1] * xyz[1] + toScreen[channel][2] * xyz[2];
            // Near black a step of the table is several levels, so a rounding on either side of one is allowed.
            const int least = ScreenLevel(luminance - 1e-3) - 2;
            const int most = ScreenLevel(luminance + 1e-3) + 2;
            EXPECT_GE(got[channel], least) << channel;
            EXPECT_LE(got[channel], most) << channel;
            EXPECT_NEAR(got[channel], fromLibtiff[channel], 2) << channel;
        }
    }
}

/// One pixel whose tags say what the test asks, with as many bytes of data as they need.
Bytes WriteOnePixel(std::uint16_t iPhotometric, std::uint16_t iBits, std::uint16_t iSamples,
                    std::uint16_t iFormat = SAMPLEFORMAT_UINT, std::uint16_t iInks = INKSET_CMYK) {
    const std::string path = vuxtest::SandboxPath("one.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 1);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, iPhotometric);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, iSamples);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, iBits);
    TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, iFormat);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (iPhotometric == PHOTOMETRIC_SEPARATED) TIFFSetField(tiff, TIFFTAG_INKSET, iInks);
    if (iPhotometric == PHOTOMETRIC_YCBCR) TIFFSetField(tiff, TIFFTAG_YCBCRSUBSAMPLING, 1, 1);
    if (iPhotometric == PHOTOMETRIC_PALETTE) {
        const std::vector<std::uint16_t> palette = PaletteOf(iBits);
        const std::size_t entries = palette.size() / 3;
        TIFFSetField(tiff, TIFFTAG_COLORMAP, palette.data(), palette.data() + entries, palette.data() + 2 * entries);
    }
    Bytes pixel(iSamples * ((iBits + 7) / 8), 0x40);
    TIFFWriteEncodedStrip(tiff, 0, pixel.data(), pixel.size());
    TIFFClose(tiff);
    return ReadAll(path);
}

TEST(TiffKinds, AKindThatIsNotReadIsNamed) {
    struct Unread {
        Bytes file;
        const char* reason;
    };
    const Unread unread[] = {
        {WriteOnePixel(PHOTOMETRIC_MINISBLACK, 32, 1, SAMPLEFORMAT_IEEEFP),
         "TIFF with 32-bit float samples is not read"},
        {WriteOnePixel(PHOTOMETRIC_RGB, 16, 3, SAMPLEFORMAT_IEEEFP), "TIFF with 16-bit float samples is not read"},
        {WriteOnePixel(PHOTOMETRIC_MINISBLACK, 32, 1), "TIFF with 32-bit samples is not read"},
        {WriteOnePixel(PHOTOMETRIC_MINISBLACK, 12, 1), "TIFF with 12-bit samples is not read"},
        {WriteOnePixel(PHOTOMETRIC_ICCLAB, 8, 3), "TIFF in ICC Lab is not read"},
        {WriteOnePixel(PHOTOMETRIC_CIELAB, 4, 3), "TIFF in 4-bit Lab is not read"},
        {WriteOnePixel(PHOTOMETRIC_SEPARATED, 8, 4, SAMPLEFORMAT_UINT, INKSET_MULTIINK),
         "TIFF with inks other than CMYK is not read"},
        {WriteOnePixel(PHOTOMETRIC_YCBCR, 16, 3), "TIFF in 16-bit YCbCr is not read"},
        {WriteOnePixel(PHOTOMETRIC_SEPARATED, 8, 3), "TIFF with 3 inks is not read"},
        {WriteOnePixel(PHOTOMETRIC_SEPARATED, 16, 1), "TIFF with 1 ink is not read"},
        {WriteOnePixel(PHOTOMETRIC_PALETTE, 8, 1, SAMPLEFORMAT_INT), "TIFF with signed palette indexes is not read"},
    };
    for (const auto& [file, reason] : unread) {
        SCOPED_TRACE(reason);
        EXPECT_FALSE(VUXAdopt(VUXPixelImage::CreateFromMemory(file)));
        EXPECT_EQ(GetRefusedPictureKind().Bytes(), reason);
    }

    // The words are of the last file read: neither a picture read since nor a damaged one keeps them.
    const Bytes grey = WriteOnePixel(PHOTOMETRIC_MINISBLACK, 8, 1);
    EXPECT_TRUE(VUXAdopt(VUXPixelImage::CreateFromMemory(grey)));
    EXPECT_EQ(GetRefusedPictureKind().Bytes(), "");
    VUXAdopt(VUXPixelImage::CreateFromMemory(unread[0].file));
    const Bytes lost = {'I', 'I', 42, 0, 8, 0, 0, 0};  // Its directory lies beyond its end.
    EXPECT_FALSE(VUXAdopt(VUXPixelImage::CreateFromMemory(lost)));
    EXPECT_EQ(GetRefusedPictureKind().Bytes(), "");
}

}  // namespace
