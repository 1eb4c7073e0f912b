#include <cstdint>
#include <cstring>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tiffio.h>

#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"
#include "tests/support/Sandbox.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Image = VUXRef<VUXPixelImage>;

constexpr int kWidth = 3;
constexpr int kHeight = 2;
constexpr int kTileSide = 16;

/// How a picture of kWidth by kHeight pixels is stored. The samples are given row by row in the file's order, each
/// pixel's samples together.
struct Layout {
    std::uint16_t photometric = PHOTOMETRIC_RGB;
    std::uint16_t samples = 3;
    std::uint16_t bits = 8;
    std::vector<std::uint16_t> extraSamples = {};
    std::uint16_t compression = COMPRESSION_NONE;
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    bool isTiled = false;
    bool isPlanar = false;
    std::vector<std::uint16_t> palette = {};  ///< Red entries, then green, then blue.
    std::uint16_t resolutionUnit = 0;         ///< No resolution at all when 0.
    float xResolution = 0;
    float yResolution = 0;
};

std::vector<unsigned char> ReadAll(const std::string& iPath) {
    const std::string bytes = vuxtest::ReadFile(iPath);
    return {bytes.begin(), bytes.end()};
}

void WriteTags(TIFF* ioTiff, const Layout& iLayout) {
    TIFFSetField(ioTiff, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(ioTiff, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(ioTiff, TIFFTAG_PHOTOMETRIC, iLayout.photometric);
    TIFFSetField(ioTiff, TIFFTAG_SAMPLESPERPIXEL, iLayout.samples);
    TIFFSetField(ioTiff, TIFFTAG_BITSPERSAMPLE, iLayout.bits);
    TIFFSetField(ioTiff, TIFFTAG_COMPRESSION, iLayout.compression);
    TIFFSetField(ioTiff, TIFFTAG_ORIENTATION, iLayout.orientation);
    TIFFSetField(ioTiff, TIFFTAG_PLANARCONFIG, iLayout.isPlanar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    if (!iLayout.extraSamples.empty()) {
        TIFFSetField(ioTiff, TIFFTAG_EXTRASAMPLES, iLayout.extraSamples.size(), iLayout.extraSamples.data());
    }
    if (!iLayout.palette.empty()) {
        const std::size_t entries = iLayout.palette.size() / 3;
        TIFFSetField(ioTiff, TIFFTAG_COLORMAP, iLayout.palette.data(), iLayout.palette.data() + entries,
                     iLayout.palette.data() + 2 * entries);
    }
    if (iLayout.resolutionUnit) {
        TIFFSetField(ioTiff, TIFFTAG_RESOLUTIONUNIT, iLayout.resolutionUnit);
        TIFFSetField(ioTiff, TIFFTAG_XRESOLUTION, iLayout.xResolution);
        TIFFSetField(ioTiff, TIFFTAG_YRESOLUTION, iLayout.yResolution);
    }
    if (iLayout.isTiled) {
        TIFFSetField(ioTiff, TIFFTAG_TILEWIDTH, kTileSide);
        TIFFSetField(ioTiff, TIFFTAG_TILELENGTH, kTileSide);
    } else {
        TIFFSetField(ioTiff, TIFFTAG_ROWSPERSTRIP, 1);
    }
}

/// Writes the samples through libtiff, whose reader is under test only through the host.
Bytes WriteTiff(const Layout& iLayout, const Bytes& iSamples) {
    const std::string path = vuxtest::SandboxPath("written.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    WriteTags(tiff, iLayout);
    const std::size_t rowBytes = iSamples.size() / kHeight;
    const std::size_t pixelBytes = rowBytes / kWidth;
    if (iLayout.isTiled) {
        Bytes tile(kTileSide * kTileSide * pixelBytes);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&tile[y * kTileSide * pixelBytes], &iSamples[y * rowBytes], rowBytes);
        TIFFWriteTile(tiff, tile.data(), 0, 0, 0, 0);
    } else if (iLayout.isPlanar) {
        for (std::uint16_t sample = 0; sample < iLayout.samples; ++sample) {
            for (int y = 0; y < kHeight; ++y) {
                Bytes plane;
                for (int x = 0; x < kWidth; ++x) plane.push_back(iSamples[y * rowBytes + x * iLayout.samples + sample]);
                TIFFWriteScanline(tiff, plane.data(), y, sample);
            }
        }
    } else {
        for (int y = 0; y < kHeight; ++y)
            TIFFWriteScanline(tiff, const_cast<unsigned char*>(&iSamples[y * rowBytes]), y, 0);
    }
    TIFFClose(tiff);
    return ReadAll(path);
}

Bytes PixelsOf(const Image& iImage) {
    const unsigned char* first = iImage->GetPixelsToRead();
    return {first, first + iImage->GetWidth() * iImage->GetHeight() * iImage->GetbytesPerPixel()};
}

Bytes Words(std::initializer_list<std::uint16_t> iWords) {
    Bytes bytes(iWords.size() * 2);
    std::memcpy(bytes.data(), std::data(iWords), bytes.size());
    return bytes;
}

/// Each row of 16 palette entries per channel, in 16 bits.
std::vector<std::uint16_t> Palette(std::initializer_list<std::array<std::uint8_t, 3>> iColors) {
    std::vector<std::uint16_t> palette(3 * 16);
    int index = 0;
    for (const auto& color : iColors) {
        for (int channel = 0; channel < 3; ++channel) palette[channel * 16 + index] = color[channel] * 257;
        ++index;
    }
    return palette;
}

const Bytes kColors = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 250, 251, 252, 128, 128, 128};

struct Case {
    const char* name;
    Layout layout;
    Bytes samples;
    VUXPixelImageFormat format;
    Bytes pixels;
};

TEST(TiffFiles, ReadEveryKindOfPixelUprightAndExact) {
    const Case cases[] = {
        {"RGB, LZW", {.compression = COMPRESSION_LZW}, kColors, kPixelRGB, kColors},
        {"RGB in a tile", {.compression = COMPRESSION_ADOBE_DEFLATE, .isTiled = true}, kColors, kPixelRGB, kColors},
        {"RGB in planes", {.isPlanar = true}, kColors, kPixelRGB, kColors},
        {"RGB from the bottom",
         {.orientation = ORIENTATION_BOTLEFT},
         {1, 2, 3, 250, 251, 252, 128, 128, 128, 255, 0, 0, 0, 255, 0, 0, 0, 255},
         kPixelRGB,
         kColors},
        {"RGB and a sample that is not alpha",
         {.samples = 4, .extraSamples = {EXTRASAMPLE_UNSPECIFIED}},
         {255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9, 1, 2, 3, 0, 250, 251, 252, 0, 128, 128, 128, 0},
         kPixelRGB,
         kColors},
        {"RGBA",
         {.samples = 4, .extraSamples = {EXTRASAMPLE_UNASSALPHA}, .compression = COMPRESSION_PACKBITS},
         {200, 100, 50, 128, 9, 9, 9, 0, 255, 255, 255, 255, 0, 0, 0, 51, 10, 20, 30, 1, 40, 50, 60, 254},
         kPixelRGBA,
         {200, 100, 50, 128, 9, 9, 9, 0, 255, 255, 255, 255, 0, 0, 0, 51, 10, 20, 30, 1, 40, 50, 60, 254}},
        // 100 / 200 of full red is 127.5, rounded up.
        {"RGBA premultiplied",
         {.samples = 4, .extraSamples = {EXTRASAMPLE_ASSOCALPHA}},
         {100, 50, 0, 200, 0, 0, 0, 0, 255, 255, 255, 255, 51, 51, 51, 51, 1, 1, 1, 2, 7, 0, 0, 14},
         kPixelRGBA,
         {128, 64, 0, 200, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 51, 128, 128, 128, 2, 128, 0, 0, 14}},
        {"grey",
         {.photometric = PHOTOMETRIC_MINISBLACK, .samples = 1},
         {0, 77, 255, 10, 20, 30},
         kPixelGrey,
         {0, 77, 255, 10, 20, 30}},
        {"grey and alpha",
         {.photometric = PHOTOMETRIC_MINISBLACK, .samples = 2, .extraSamples = {EXTRASAMPLE_UNASSALPHA}},
         {0, 255, 77, 128, 255, 0, 10, 1, 20, 2, 30, 3},
         kPixelGreyAlpha,
         {0, 255, 77, 128, 255, 0, 10, 1, 20, 2, 30, 3}},
        // The top byte of each sample.
        {"grey in 16 bits",
         {.photometric = PHOTOMETRIC_MINISBLACK, .samples = 1, .bits = 16},
         Words({0xFFFF, 0, 0x1234, 0x8000, 0x0100, 0xFEFF}),
         kPixelGrey,
         {255, 0, 0x12, 0x80, 1, 0xFE}},
        // Black, white, black; white, white, black.
        {"bilevel fax",
         {.photometric = PHOTOMETRIC_MINISWHITE, .samples = 1, .bits = 1, .compression = COMPRESSION_CCITTFAX4},
         {0xA0, 0x20},
         kPixelGrey,
         {0, 255, 0, 255, 255, 0}},
        {"bilevel, white as 1",
         {.photometric = PHOTOMETRIC_MINISBLACK, .samples = 1, .bits = 1},
         {0xA0, 0x20},
         kPixelGrey,
         {255, 0, 255, 0, 0, 255}},
        {"palette of 16",
         {.photometric = PHOTOMETRIC_PALETTE,
          .samples = 1,
          .bits = 4,
          .palette = Palette({{255, 0, 0}, {0, 128, 255}, {10, 20, 30}})},
         {0x01, 0x20, 0x21, 0x00},
         kPixelRGB,
         {255, 0, 0, 0, 128, 255, 10, 20, 30, 10, 20, 30, 0, 128, 255, 255, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(WriteTiff(test.layout, test.samples)));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetWidth(), kWidth);
        EXPECT_EQ(image->GetHeight(), kHeight);
        EXPECT_EQ(image->GetFormat(), test.format);
        EXPECT_EQ(PixelsOf(image), test.pixels);
    }
}

TEST(TiffFiles, ReadPicturesCutIntoSeveralTiles) {
    // Two tiles side by side, each pixel's colour naming where it is.
    constexpr int kColumns = 2 * kTileSide;
    constexpr int kRows = kTileSide;
    const auto colorOf = [](int iX, int iY, int iChannel) {
        const int colors[] = {8 * iX, 16 * iY, 255 - 8 * iX};
        return static_cast<unsigned char>(colors[iChannel]);
    };
    Bytes expected;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            for (int channel = 0; channel < 3; ++channel) expected.push_back(colorOf(x, y, channel));
        }
    }
    for (const std::uint16_t compression : {COMPRESSION_NONE, COMPRESSION_LZW}) {
        for (const bool isPlanar : {false, true}) {
            SCOPED_TRACE(testing::Message() << compression << (isPlanar ? " in planes" : ""));
            const std::string path = vuxtest::SandboxPath("tiles.tif");
            TIFF* tiff = TIFFOpen(path.c_str(), "w");
            TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kColumns);
            TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kRows);
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
            TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
            TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
            TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, isPlanar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
            TIFFSetField(tiff, TIFFTAG_TILEWIDTH, kTileSide);
            TIFFSetField(tiff, TIFFTAG_TILELENGTH, kTileSide);
            for (int left = 0; left < kColumns; left += kTileSide) {
                for (int plane = 0; plane < (isPlanar ? 3 : 1); ++plane) {
                    Bytes tile;
                    for (int y = 0; y < kTileSide; ++y) {
                        for (int x = left; x < left + kTileSide; ++x) {
                            if (isPlanar) tile.push_back(colorOf(x, y, plane));
                            for (int channel = 0; !isPlanar && channel < 3; ++channel)
                                tile.push_back(colorOf(x, y, channel));
                        }
                    }
                    TIFFWriteTile(tiff, tile.data(), left, 0, 0, plane);
                }
            }
            TIFFClose(tiff);

            const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(ReadAll(path)));
            ASSERT_TRUE(image);
            EXPECT_EQ(image->GetWidth(), kColumns);
            EXPECT_EQ(image->GetHeight(), kRows);
            EXPECT_EQ(PixelsOf(image), expected);
        }
    }
}

TEST(TiffFiles, ShowEachOrientationAsTheFileStatesIt) {
    // The file's rows are 1 2 3 and 4 5 6, and its pixels are 0.1 mm across and 0.2 mm down. From orientation 5 on,
    // its first row becomes a column, so the picture stands 2 wide and 3 tall and its pixel sizes trade places.
    struct Shown {
        std::uint16_t orientation;
        int width;
        Bytes pixels;
    };
    const Shown shown[] = {
        {ORIENTATION_TOPLEFT, 3, {1, 2, 3, 4, 5, 6}},  {ORIENTATION_TOPRIGHT, 3, {3, 2, 1, 6, 5, 4}},
        {ORIENTATION_BOTRIGHT, 3, {6, 5, 4, 3, 2, 1}}, {ORIENTATION_BOTLEFT, 3, {4, 5, 6, 1, 2, 3}},
        {ORIENTATION_LEFTTOP, 2, {1, 4, 2, 5, 3, 6}},  {ORIENTATION_RIGHTTOP, 2, {4, 1, 5, 2, 6, 3}},
        {ORIENTATION_RIGHTBOT, 2, {6, 3, 5, 2, 4, 1}}, {ORIENTATION_LEFTBOT, 2, {3, 6, 2, 5, 1, 4}},
    };
    for (const bool isTiled : {false, true}) {
        for (const auto& [orientation, width, pixels] : shown) {
            SCOPED_TRACE(testing::Message() << orientation << (isTiled ? " in a tile" : ""));
            const Layout layout = {.photometric = PHOTOMETRIC_MINISBLACK,
                                   .samples = 1,
                                   .orientation = orientation,
                                   .isTiled = isTiled,
                                   .resolutionUnit = RESUNIT_INCH,
                                   .xResolution = 254,
                                   .yResolution = 127};
            const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(WriteTiff(layout, {1, 2, 3, 4, 5, 6})));
            ASSERT_TRUE(image);
            EXPECT_EQ(image->GetWidth(), width);
            EXPECT_EQ(image->GetHeight(), 6 / width);
            EXPECT_EQ(PixelsOf(image), pixels);
            const bool isTurned = width == 2;
            EXPECT_FLOAT_EQ(image->GetXPixelSize(), isTurned ? 0.2f : 0.1f);
            EXPECT_FLOAT_EQ(image->GetYPixelSize(), isTurned ? 0.1f : 0.2f);
        }
    }
}

TEST(TiffFiles, TakeThePixelSizeThatTheyState) {
    struct Resolution {
        std::uint16_t unit;
        float x, y;
        float width, height;  // Millimetres.
    };
    constexpr float kUnstated = VUXPixelImage::kDefaultPixelSize;
    for (const auto& [unit, x, y, width, height] :
         {Resolution{RESUNIT_INCH, 254, 127, 0.1f, 0.2f}, Resolution{RESUNIT_CENTIMETER, 100, 50, 0.1f, 0.2f},
          Resolution{RESUNIT_NONE, 1, 2, kUnstated, kUnstated}, Resolution{0, 0, 0, kUnstated, kUnstated}}) {
        const Layout layout = {.resolutionUnit = unit, .xResolution = x, .yResolution = y};
        const Image image = VUXAdopt(VUXPixelImage::CreateFromMemory(WriteTiff(layout, kColors)));
        ASSERT_TRUE(image) << unit;
        EXPECT_FLOAT_EQ(image->GetXPixelSize(), width) << unit;
        EXPECT_FLOAT_EQ(image->GetYPixelSize(), height) << unit;
    }
}

/// A little-endian grey file laid out by hand with its directory before its pixels, so that a cut loses pixels
/// first. Each tag holds one number; the strip's offset is filled in unless given.
Bytes HandMade(std::vector<std::pair<std::uint16_t, std::uint32_t>> iTags, const Bytes& iPixels) {
    constexpr std::uint16_t kLong = 4;
    Bytes file = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put = [&file](std::uint32_t iValue, int iBytes) {
        for (int i = 0; i < iBytes; ++i) file.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
    };
    put(iTags.size(), 2);
    const std::uint32_t pixelsOffset = 8 + 2 + 12 * iTags.size() + 4;
    for (auto [tag, value] : iTags) {
        put(tag, 2);
        put(kLong, 2);
        put(1, 4);
        put(tag == TIFFTAG_STRIPOFFSETS && value == 0 ? pixelsOffset : value, 4);
    }
    put(0, 4);
    file.insert(file.end(), iPixels.begin(), iPixels.end());
    return file;
}

Bytes HandMadeGrey(std::uint32_t iWidth, std::uint32_t iHeight, const Bytes& iPixels, std::uint32_t iBits = 8,
                   std::uint32_t iStripOffset = 0) {
    return HandMade({{TIFFTAG_IMAGEWIDTH, iWidth},
                     {TIFFTAG_IMAGELENGTH, iHeight},
                     {TIFFTAG_BITSPERSAMPLE, iBits},
                     {TIFFTAG_COMPRESSION, COMPRESSION_NONE},
                     {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK},
                     {TIFFTAG_STRIPOFFSETS, iStripOffset},
                     {TIFFTAG_ROWSPERSTRIP, iHeight},
                     {TIFFTAG_STRIPBYTECOUNTS, static_cast<std::uint32_t>(iPixels.size())}},
                    iPixels);
}

TEST(TiffFiles, DamagedOrCutOnesAreRefusedSilently) {
    Bytes ramp(16 * 16);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<unsigned char>(i);
    const Bytes whole = HandMadeGrey(16, 16, ramp);
    const Bytes compressed = WriteTiff({.compression = COMPRESSION_LZW}, kColors);

    testing::internal::CaptureStderr();
    const Image read = VUXAdopt(VUXPixelImage::CreateFromMemory(whole));
    ASSERT_TRUE(read);
    EXPECT_EQ(PixelsOf(read), ramp);
    for (const Bytes& file : {whole, compressed}) {
        for (std::size_t size = 0; size < file.size(); ++size) {
            EXPECT_FALSE(VUXAdopt(VUXPixelImage::CreateFromMemory({file.data(), size}))) << size;
        }
    }
    const Bytes damaged[] = {
        HandMadeGrey(0, 16, ramp),
        HandMadeGrey(16, 16, ramp, 3),
        HandMadeGrey(16, 16, ramp, 8, 1 << 20),
        HandMadeGrey(20000, 20000, ramp),  // More pixels than any picture may have.
        HandMade({{TIFFTAG_IMAGEWIDTH, 16}, {TIFFTAG_IMAGELENGTH, 16}, {TIFFTAG_COMPRESSION, 54321}}, ramp),
    };
    for (const Bytes& file : damaged) EXPECT_FALSE(VUXAdopt(VUXPixelImage::CreateFromMemory(file)));

    // Whatever a changed byte of the header or directory means, it is read or refused, and nothing is printed.
    for (std::size_t position = 0; position < whole.size() - ramp.size(); ++position) {
        for (const unsigned char value : {0x00, 0x7F, 0xFF}) {
            Bytes changed = whole;
            changed[position] = value;
            VUXAdopt(VUXPixelImage::CreateFromMemory(changed));
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
