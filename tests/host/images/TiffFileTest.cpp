/*
 * Feeds TIFF bytes held in memory to VUXPixelImage::CreateFromMemory and compares the image that
 * comes back, by size, format, pixel bytes and millimetres per pixel, with values worked out
 * beforehand. The bytes come either from libtiff, which writes a file in the sandbox that is then
 * read back, or from directories put together byte by byte, where a tag can state what the data do
 * not bear out. Files that must be refused are expected to give an empty image. The tests of
 * damage and of oversized claims also capture stderr, which must stay empty, and the latter bounds
 * how far memory grows during a read.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tiffio.h>

#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TiffPictures.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Image = VUXRef<VUXPixelImage>;
using vuxtest::PeakGrowth;
using vuxtest::WriteShape;

// Width and height differ so that a picture turned on its side cannot pass for an upright one.
// Three pixels also leave padding bits at the end of a row of 1-bit or 4-bit samples.
constexpr int kWidth = 3;
constexpr int kHeight = 2;
// TIFF asks for tile sides that are multiples of 16, so the small picture always lies in the
// corner of one tile.
constexpr int kTileSide = 16;

/// How a picture of kWidth by kHeight pixels is stored. The samples are given row by row in the file's order, each
/// pixel's samples together.
struct Layout {
    // The defaults describe plain 8-bit RGB, and a test names just what differs. Designated
    // initialisers must follow the order of these members, so moving one breaks the tests that
    // name it.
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

// The two iterators pick the range constructor, which turns each char into an unsigned char, so
// bytes from 128 up compare as 128 to 255 rather than as negative numbers.
std::vector<unsigned char> ReadAll(const std::string& iPath) {
    const std::string bytes = vuxtest::ReadFile(iPath);
    return {bytes.begin(), bytes.end()};
}

// Sets the tags before any pixel is written, since libtiff fixes the layout once data goes out.
// WriteShape must come first: libtiff checks the extra samples against the samples per pixel, and
// takes the length of the colour map from the bits per sample.
void WriteTags(TIFF* ioTiff, const Layout& iLayout) {
    WriteShape(ioTiff, kWidth, kHeight, iLayout.photometric, iLayout.samples, iLayout.bits, iLayout.compression);
    TIFFSetField(ioTiff, TIFFTAG_ORIENTATION, iLayout.orientation);
    TIFFSetField(ioTiff, TIFFTAG_PLANARCONFIG, iLayout.isPlanar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    if (!iLayout.extraSamples.empty()) {
        TIFFSetField(ioTiff, TIFFTAG_EXTRASAMPLES, iLayout.extraSamples.size(), iLayout.extraSamples.data());
    }
    if (!iLayout.palette.empty()) {
        // libtiff wants three pointers, one per channel. With the 48 values that Palette returns,
        // entries is 16, so red starts at 0, green at 16 and blue at 32.
        const std::size_t entries = iLayout.palette.size() / 3;
        TIFFSetField(ioTiff, TIFFTAG_COLORMAP, iLayout.palette.data(), iLayout.palette.data() + entries,
                     iLayout.palette.data() + 2 * entries);
    }
    // A unit of 0 leaves out all three tags. RESUNIT_NONE is 1, so it still writes them, which
    // gives a file with numbers but no unit.
    if (iLayout.resolutionUnit) {
        TIFFSetField(ioTiff, TIFFTAG_RESOLUTIONUNIT, iLayout.resolutionUnit);
        TIFFSetField(ioTiff, TIFFTAG_XRESOLUTION, iLayout.xResolution);
        TIFFSetField(ioTiff, TIFFTAG_YRESOLUTION, iLayout.yResolution);
    }
    if (iLayout.isTiled) {
        TIFFSetField(ioTiff, TIFFTAG_TILEWIDTH, kTileSide);
        TIFFSetField(ioTiff, TIFFTAG_TILELENGTH, kTileSide);
    } else {
        // A strip per row means that even the smallest picture here has more than one strip to
        // join.
        TIFFSetField(ioTiff, TIFFTAG_ROWSPERSTRIP, 1);
    }
}

/// Writes the samples through libtiff, whose reader is under test only through the host.
Bytes WriteTiff(const Layout& iLayout, const Bytes& iSamples) {
    const std::string path = vuxtest::SandboxPath("written.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    WriteTags(tiff, iLayout);
    // The sizes follow from the samples given: 18 bytes of RGB make 9 a row and 3 a pixel. For 2
    // bytes of bilevel data they come to 1 a row and 0 a pixel, so a tiled layout needs pixels of
    // whole bytes.
    const std::size_t rowBytes = iSamples.size() / kHeight;
    const std::size_t pixelBytes = rowBytes / kWidth;
    if (iLayout.isTiled) {
        // A tile is stored at its full size, with zeros beyond the picture. For RGB its rows are
        // 48 bytes apart while those of the samples are 9 apart, so the second row is copied from
        // offset 9 to offset 48.
        Bytes tile(kTileSide * kTileSide * pixelBytes);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&tile[y * kTileSide * pixelBytes], &iSamples[y * rowBytes], rowBytes);
        TIFFWriteTile(tiff, tile.data(), 0, 0, 0, 0);
    } else if (iLayout.isPlanar) {
        // Separate planes are stored one after another, so all rows of one sample are written
        // before the next sample begins. This branch picks single bytes and so needs 8-bit
        // samples: in RGB, row 1, column 2, green is read from 9 + 6 + 1 = 16.
        for (std::uint16_t sample = 0; sample < iLayout.samples; ++sample) {
            for (int y = 0; y < kHeight; ++y) {
                Bytes plane;
                for (int x = 0; x < kWidth; ++x) plane.push_back(iSamples[y * rowBytes + x * iLayout.samples + sample]);
                TIFFWriteScanline(tiff, plane.data(), y, sample);
            }
        }
    } else {
        // TIFFWriteScanline takes a buffer that is not const, hence the cast.
        for (int y = 0; y < kHeight; ++y)
            TIFFWriteScanline(tiff, const_cast<unsigned char*>(&iSamples[y * rowBytes]), y, 0);
    }
    // Closing writes out the directory and whatever is still buffered, so the file can be read
    // back only after this.
    TIFFClose(tiff);
    return ReadAll(path);
}

// Copies the pixels as one run of width times height times bytes per pixel, which takes the rows
// to follow each other without padding. The image must not be null.
Bytes PixelsOf(const Image& iImage) {
    const unsigned char* first = iImage->GetPixelsToRead();
    return {first, first + iImage->GetWidth() * iImage->GetHeight() * iImage->GetbytesPerPixel()};
}

// Copies the words in the byte order of the machine, which is how libtiff expects 16-bit samples
// in memory, whatever order the file then has.
Bytes Words(std::initializer_list<std::uint16_t> iWords) {
    Bytes bytes(iWords.size() * 2);
    std::memcpy(bytes.data(), std::data(iWords), bytes.size());
    return bytes;
}

/// Each row of 16 palette entries per channel, in 16 bits.
std::vector<std::uint16_t> Palette(std::initializer_list<std::array<std::uint8_t, 3>> iColors) {
    // Starts as zeros, so the entries beyond the given colours stay black. More than 16 colours
    // would run into the next channel.
    std::vector<std::uint16_t> palette(3 * 16);
    int index = 0;
    for (const auto& color : iColors) {
        // Multiplying by 257 repeats the byte in both halves of the word: 128 becomes 0x8080 and
        // 255 becomes 0xFFFF, so the top byte gives back the exact colour. The blue of the third
        // colour lands at 2 * 16 + 2 = 34.
        for (int channel = 0; channel < 3; ++channel) palette[channel * 16 + index] = color[channel] * 257;
        ++index;
    }
    return palette;
}

// Six pixels in two rows. The pure colours and the pixel 1, 2, 3 show up swapped channels, and the
// values near 0 and 255 show up rounding.
const Bytes kColors = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 250, 251, 252, 128, 128, 128};

// The layout and samples go into WriteTiff; the format and pixels are what the reader must make of
// them.
struct Case {
    const char* name;
    Layout layout;
    Bytes samples;
    VUXPixelImageFormat format;
    Bytes pixels;
};

// Takes each case through WriteTiff and back through the host. Pixels are compared byte for byte,
// so the compressions used here must be lossless.
TEST(TiffFiles, ReadEveryKindOfPixelUprightAndExact) {
    // Some expected values need working out. Premultiplied colours are divided by their alpha: 1
    // of 2 and 7 of 14 both give 127.5, hence 128, while a pixel with alpha 0 stays all zero. In
    // the bilevel rows 0xA0 starts with the bits 1 0 1 and the low five are padding; with white as
    // 0 they read 0, 255, 0. In the palette rows a byte holds two indices, the left one on top, so
    // 0x01 0x20 names colours 0, 1 and 2 and then pads.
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
        // The lines below use the image, so a null one has to end the test here, along with the
        // cases still to come.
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
    // One row of tiles, 32 by 16 pixels in all, so no tile needs padding.
    constexpr int kRows = kTileSide;
    // The largest values are 8 * 31 = 248 and 16 * 15 = 240, so nothing wraps in a byte. Red alone
    // tells the column and green the row, so swapped or shifted tiles cannot match.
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
            WriteShape(tiff, kColumns, kRows, PHOTOMETRIC_RGB, 3, 8, compression);
            TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, isPlanar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
            TIFFSetField(tiff, TIFFTAG_TILEWIDTH, kTileSide);
            TIFFSetField(tiff, TIFFTAG_TILELENGTH, kTileSide);
            // Contiguous data take one tile of 768 bytes per position, and planar data three of
            // 256 bytes, one for each channel.
            for (int left = 0; left < kColumns; left += kTileSide) {
                for (int plane = 0; plane < (isPlanar ? 3 : 1); ++plane) {
                    Bytes tile;
                    for (int y = 0; y < kTileSide; ++y) {
                        for (int x = left; x < left + kTileSide; ++x) {
                            if (isPlanar) tile.push_back(colorOf(x, y, plane));
                            // The condition also tests isPlanar, so this loop does nothing when
                            // the single sample of the plane was added above.
                            for (int channel = 0; !isPlanar && channel < 3; ++channel)
                                tile.push_back(colorOf(x, y, channel));
                        }
                    }
                    // A tile is named by a pixel that lies in it, not by its number, so left is 0
                    // and then 16.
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
    // As an example, ORIENTATION_RIGHTTOP puts the first stored row down the right side from the
    // top. So 1 2 3 becomes the right column and 4 5 6 the left, and the rows shown are 4 1, 5 2
    // and 6 3.
    const Shown shown[] = {
        {ORIENTATION_TOPLEFT, 3, {1, 2, 3, 4, 5, 6}},  {ORIENTATION_TOPRIGHT, 3, {3, 2, 1, 6, 5, 4}},
        {ORIENTATION_BOTRIGHT, 3, {6, 5, 4, 3, 2, 1}}, {ORIENTATION_BOTLEFT, 3, {4, 5, 6, 1, 2, 3}},
        {ORIENTATION_LEFTTOP, 2, {1, 4, 2, 5, 3, 6}},  {ORIENTATION_RIGHTTOP, 2, {4, 1, 5, 2, 6, 3}},
        {ORIENTATION_RIGHTBOT, 2, {6, 3, 5, 2, 4, 1}}, {ORIENTATION_LEFTBOT, 2, {3, 6, 2, 5, 1, 4}},
    };
    // In a tile the picture fills just a corner, so a flip across the whole tile instead of the
    // picture would bring in the zero padding.
    for (const bool isTiled : {false, true}) {
        for (const auto& [orientation, width, pixels] : shown) {
            SCOPED_TRACE(testing::Message() << orientation << (isTiled ? " in a tile" : ""));
            // An inch is 25.4 mm, so 254 pixels an inch are 0.1 mm across and 127 are 0.2 mm down.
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
            // Six pixels in all: a width of 3 gives 2 rows and a width of 2 gives 3.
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
    // What the image must report when the file gives no physical size.
    constexpr float kUnstated = VUXPixelImage::kDefaultPixelSize;
    // At 100 pixels a centimetre, a pixel is 10 / 100 = 0.1 mm wide. RESUNIT_NONE states a ratio
    // of the two sides and no length, so the 1 and 2 must be ignored; a unit of 0 makes WriteTags
    // leave the resolution out.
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
    // The TIFF type of a 32-bit number. One such number fits in the entry itself, so no value has
    // to be stored elsewhere in the file.
    constexpr std::uint16_t kLong = 4;
    // The byte order mark, the number 42 in two bytes and the offset of the directory, which
    // follows at once at byte 8.
    Bytes file = {'I', 'I', 42, 0, 8, 0, 0, 0};
    // Appends the lowest byte first, to match the mark II: put(300, 2) appends 0x2C and then 0x01.
    const auto put = [&file](std::uint32_t iValue, int iBytes) {
        for (int i = 0; i < iBytes; ++i) file.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
    };
    put(iTags.size(), 2);
    // The header of 8 bytes, the count of entries in 2, 12 bytes an entry and 4 for the offset of
    // the next directory. Eight tags put the pixels at 8 + 2 + 96 + 4 = 110.
    const std::uint32_t pixelsOffset = 8 + 2 + 12 * iTags.size() + 4;
    // Entries are written in the order given, and TIFF wants them sorted by tag number, so callers
    // must list them that way.
    for (auto [tag, value] : iTags) {
        put(tag, 2);
        put(kLong, 2);
        put(1, 4);
        // A strip offset of 0 stands for the place right after the directory. Tile offsets get no
        // such treatment and are written as they are.
        put(tag == TIFFTAG_STRIPOFFSETS && value == 0 ? pixelsOffset : value, 4);
    }
    // No further directory follows.
    put(0, 4);
    file.insert(file.end(), iPixels.begin(), iPixels.end());
    return file;
}

// Puts everything in one strip. The byte count comes from iPixels and not from the width and
// height, so a false size leaves a strip that is too short for it.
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

// Goes from a good file to its prefixes, to false tags and then to changed bytes. libtiff by
// default prints its errors and warnings to stderr, so the capture has to begin before the first
// read and be checked after the last.
TEST(TiffFiles, DamagedOrCutOnesAreRefusedSilently) {
    Bytes ramp(16 * 16);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<unsigned char>(i);
    const Bytes whole = HandMadeGrey(16, 16, ramp);
    // libtiff writes the directory after the pixels, so a cut here loses the directory first, the
    // opposite of the file made by hand.
    const Bytes compressed = WriteTiff({.compression = COMPRESSION_LZW}, kColors);

    testing::internal::CaptureStderr();
    const Image read = VUXAdopt(VUXPixelImage::CreateFromMemory(whole));
    ASSERT_TRUE(read);
    EXPECT_EQ(PixelsOf(read), ramp);
    for (const Bytes& file : {whole, compressed}) {
        // Tries each shorter length, from no bytes at all to one byte short of the whole.
        for (std::size_t size = 0; size < file.size(); ++size) {
            EXPECT_FALSE(VUXAdopt(VUXPixelImage::CreateFromMemory({file.data(), size}))) << size;
        }
    }
    // A width of 0, 3 bits a sample, a strip said to start at byte 1048576 of a file of 366 bytes,
    // a picture too large, and a compression number with no strip tags beside it.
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

constexpr std::uint32_t kHugeSide = 16384;  // The largest square picture that may be read.

/// A picture of kHugeSide a side, as libtiff writes it, whose strips or tiles hold a few bytes each.
struct Claim {
    const char* name;
    std::uint16_t compression;
    std::uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    std::uint16_t samples = 1;
    std::uint16_t bits = 8;
    bool isTiled = false;
};

Bytes WriteClaim(const Claim& iClaim) {
    // A piece is 4096 rows or pixels a side, which makes 4 strips or 16 tiles.
    constexpr std::uint32_t kPiece = kHugeSide / 4;
    const std::string path = vuxtest::SandboxPath("claim.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    WriteShape(tiff, kHugeSide, kHugeSide, iClaim.photometric, iClaim.samples, iClaim.bits, iClaim.compression);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (iClaim.photometric == PHOTOMETRIC_PALETTE) {
        // Colour maps of 8-bit samples have 256 entries. One map of zeros serves all three
        // channels, and libtiff keeps its own copy, so it may go out of scope here.
        std::vector<std::uint16_t> map(256);
        TIFFSetField(tiff, TIFFTAG_COLORMAP, map.data(), map.data(), map.data());
    }
    if (iClaim.isTiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, kPiece);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, kPiece);
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kPiece);
    }
    // The raw calls below store these bytes without running the codec, so the file states a
    // compression that its data never went through. Four strips make 256 bytes of data for a
    // picture of 268435456 pixels.
    Bytes data(64, 0x55);
    // The counts follow from the picture size and the piece size, so those tags must be set by
    // now.
    const std::uint32_t pieces = iClaim.isTiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    for (std::uint32_t piece = 0; piece < pieces; ++piece) {
        if (iClaim.isTiled)
            TIFFWriteRawTile(tiff, piece, data.data(), data.size());
        else
            TIFFWriteRawStrip(tiff, piece, data.data(), data.size());
    }
    TIFFClose(tiff);
    return ReadAll(path);
}

/// A grey picture of kHugeSide a side, uncompressed, whose strips of a row each all name the same row of bytes:
/// each lies within the file and holds what it must, but the file holds 16 KiB of pixels for 256 MiB.
Bytes SharingOneRow() {
    constexpr std::uint16_t kShort = 3;
    constexpr std::uint16_t kLong = 4;
    Bytes file = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put = [&file](std::uint32_t iValue, int iBytes) {
        for (int i = 0; i < iBytes; ++i) file.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
    };
    // The zeros of the two tables are placeholders; the loop below writes where each table lies
    // instead.
    const std::pair<std::uint16_t, std::uint32_t> tags[] = {
        {TIFFTAG_IMAGEWIDTH, kHugeSide},
        {TIFFTAG_IMAGELENGTH, kHugeSide},
        {TIFFTAG_BITSPERSAMPLE, 8},
        {TIFFTAG_COMPRESSION, COMPRESSION_NONE},
        {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK},
        {TIFFTAG_STRIPOFFSETS, 0},
        {TIFFTAG_ROWSPERSTRIP, 1},
        {TIFFTAG_STRIPBYTECOUNTS, 0},
    };
    // The offsets of four bytes each, the counts of two, then the row.
    const std::uint32_t offsetsAt = 8 + 2 + 12 * std::size(tags) + 4;
    // With offsetsAt at 110, the counts start at 110 + 65536 = 65646 and the row at 65646 + 32768
    // = 98414. The blocks must be appended in just this order, or the offsets written in the
    // directory point at the wrong bytes.
    const std::uint32_t countsAt = offsetsAt + 4 * kHugeSide;
    const std::uint32_t rowAt = countsAt + 2 * kHugeSide;
    put(std::size(tags), 2);
    for (const auto& [tag, value] : tags) {
        put(tag, 2);
        // A count of 16384 fits in 16 bits, so the counts are stored as shorts and their table
        // takes half the room.
        put(tag == TIFFTAG_STRIPBYTECOUNTS ? kShort : kLong, 2);
        const bool isTable = tag == TIFFTAG_STRIPOFFSETS || tag == TIFFTAG_STRIPBYTECOUNTS;
        // A table has an entry for each strip. That is more than the four bytes an entry of the
        // directory can hold, so its last field gives the table's offset rather than a value.
        put(isTable ? kHugeSide : 1, 4);
        put(tag == TIFFTAG_STRIPOFFSETS ? offsetsAt : tag == TIFFTAG_STRIPBYTECOUNTS ? countsAt : value, 4);
    }
    put(0, 4);
    // The same offset for all strips is what lets 16 KiB stand for the whole picture.
    for (std::uint32_t strip = 0; strip < kHugeSide; ++strip) put(rowAt, 4);
    for (std::uint32_t strip = 0; strip < kHugeSide; ++strip) put(kHugeSide, 2);
    file.insert(file.end(), kHugeSide, 0x80);
    return file;
}

TEST(TiffFiles, ClaimsThatTheDataCannotHoldAreRefusedBeforeTheyCostMemory) {
    // 16384 * 16384 is 2 to the power of 28, which still fits in 32 bits: 256 MiB at a byte a
    // pixel.
    constexpr std::uint32_t kGreyBytes = kHugeSide * kHugeSide;
    constexpr std::uint32_t kBeyondTheEnd = 1 << 20;
    const Bytes few(40, 0x55);
    // An offset of 0 lets HandMade point the strip at the 40 bytes that do exist. For the byte
    // count, 0 writes the tag with that value, while nullopt leaves the tag out, so the reader
    // meets both.
    const auto grey = [&](std::uint16_t iCompression, std::uint32_t iOffset, std::optional<std::uint32_t> iBytes) {
        std::vector<std::pair<std::uint16_t, std::uint32_t>> tags = {{TIFFTAG_IMAGEWIDTH, kHugeSide},
                                                                     {TIFFTAG_IMAGELENGTH, kHugeSide},
                                                                     {TIFFTAG_BITSPERSAMPLE, 8},
                                                                     {TIFFTAG_COMPRESSION, iCompression},
                                                                     {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK},
                                                                     {TIFFTAG_STRIPOFFSETS, iOffset},
                                                                     {TIFFTAG_ROWSPERSTRIP, kHugeSide}};
        // This tag has the highest number of those listed, so adding it last keeps the entries
        // sorted.
        if (iBytes) tags.emplace_back(TIFFTAG_STRIPBYTECOUNTS, *iBytes);
        return HandMade(tags, few);
    };
    Bytes arithmetic = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
    arithmetic.insert(arithmetic.end(), 64, 1);
    for (const unsigned char byte :
         {0xFF, 0xC9, 0, 11, 8, 0x40, 0, 0x40, 0, 1, 1, 0x11, 0, 0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0})
        arithmetic.push_back(byte);
    arithmetic.insert(arithmetic.end(), 20, 0);
    std::vector<std::pair<std::string, Bytes>> files = {
        {"strip beyond the end", grey(COMPRESSION_NONE, kBeyondTheEnd, kGreyBytes)},
        {"strip running past the end", grey(COMPRESSION_NONE, 0, kGreyBytes)},
        {"strip of no bytes", grey(COMPRESSION_NONE, 0, 0)},
        {"no byte counts", grey(COMPRESSION_NONE, 0, std::nullopt)},
        {"Deflate strip beyond the end", grey(COMPRESSION_ADOBE_DEFLATE, kBeyondTheEnd, kGreyBytes)},
        {"Deflate strip of a few bytes", grey(COMPRESSION_ADOBE_DEFLATE, 0, few.size())},
        {"Deflate without byte counts", grey(COMPRESSION_ADOBE_DEFLATE, 0, std::nullopt)},
        // A frame of the whole picture, coded arithmetically, a quantisation table and the start of a scan.
        {"arithmetic JPEG of a few bytes", HandMade({{TIFFTAG_IMAGEWIDTH, kHugeSide},
                                                     {TIFFTAG_IMAGELENGTH, kHugeSide},
                                                     {TIFFTAG_BITSPERSAMPLE, 8},
                                                     {TIFFTAG_COMPRESSION, COMPRESSION_JPEG},
                                                     {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK},
                                                     {TIFFTAG_STRIPOFFSETS, 0},
                                                     {TIFFTAG_ROWSPERSTRIP, kHugeSide},
                                                     {TIFFTAG_STRIPBYTECOUNTS, arithmetic.size()}},
                                                    arithmetic)},
        {"strips sharing one row", SharingOneRow()},
        {"tile beyond the end", HandMade({{TIFFTAG_IMAGEWIDTH, kHugeSide},
                                          {TIFFTAG_IMAGELENGTH, kHugeSide},
                                          {TIFFTAG_BITSPERSAMPLE, 8},
                                          {TIFFTAG_COMPRESSION, COMPRESSION_NONE},
                                          {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK},
                                          {TIFFTAG_TILEWIDTH, kHugeSide},
                                          {TIFFTAG_TILELENGTH, kHugeSide},
                                          {TIFFTAG_TILEOFFSETS, kBeyondTheEnd},
                                          {TIFFTAG_TILEBYTECOUNTS, kGreyBytes}},
                                         few)},
    };
    const Claim claims[] = {
        {"uncompressed", COMPRESSION_NONE},
        {"LZW", COMPRESSION_LZW},
        {"PackBits", COMPRESSION_PACKBITS},
        {"Deflate", COMPRESSION_ADOBE_DEFLATE},
        {"Deflate in tiles", COMPRESSION_ADOBE_DEFLATE, PHOTOMETRIC_RGB, 3, 8, true},
        {"JPEG", COMPRESSION_JPEG},
        {"LZMA", COMPRESSION_LZMA},
        {"Zstandard", COMPRESSION_ZSTD},
        {"PixarLog", COMPRESSION_PIXARLOG},
        {"palette", COMPRESSION_ADOBE_DEFLATE, PHOTOMETRIC_PALETTE},
        {"grey in 16 bits", COMPRESSION_LZW, PHOTOMETRIC_MINISBLACK, 1, 16},
        {"bilevel fax, group 4", COMPRESSION_CCITTFAX4, PHOTOMETRIC_MINISWHITE, 1, 1},
        {"bilevel fax, group 3", COMPRESSION_CCITTFAX3, PHOTOMETRIC_MINISWHITE, 1, 1},
        {"bilevel fax, group 4 in tiles", COMPRESSION_CCITTFAX4, PHOTOMETRIC_MINISWHITE, 1, 1, true},
        {"bilevel, uncompressed", COMPRESSION_NONE, PHOTOMETRIC_MINISWHITE, 1, 1},
        // Data in these may stand for any picture, so they are refused only as they are decoded.
        {"JBIG", COMPRESSION_JBIG, PHOTOMETRIC_MINISWHITE, 1, 1},
        {"LERC", COMPRESSION_LERC},
        {"LERC in tiles", COMPRESSION_LERC, PHOTOMETRIC_MINISBLACK, 1, 8, true},
    };
    // All files are made before stderr is captured and before memory is measured, so what libtiff
    // says or allocates while writing does not count against the reader.
    for (const Claim& claim : claims) files.emplace_back(claim.name, WriteClaim(claim));

        // The address sanitizer writes the shadow of every block as it is allocated, an eighth of its size, touched or
        // not.
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kShadow = (1 << 30) / 8;
#else
    // Here the limit is 64 MiB alone, a quarter of what a picture of this size takes at a byte a
    // pixel. With the sanitizer it is 64 + 128 = 192 MiB, still below those 256 MiB.
    constexpr double kShadow = 0;
#endif
    testing::internal::CaptureStderr();
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        Image image;
        // The image is declared outside the lambda so that it can be checked after the
        // measurement.
        const double growth = PeakGrowth([&] { image = VUXAdopt(VUXPixelImage::CreateFromMemory(file)); });
        EXPECT_FALSE(image);
        EXPECT_LT(growth, (64 << 20) + kShadow);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

/// A picture of iWidth by iHeight, in one strip, as libtiff writes it.
Bytes WriteWhole(std::uint32_t iWidth, std::uint32_t iHeight, std::uint16_t iCompression, std::uint16_t iPhotometric,
                 std::uint16_t iSamples, std::uint16_t iBits, const Bytes& iSamplesOfAll) {
    const std::string path = vuxtest::SandboxPath("whole.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    WriteShape(tiff, iWidth, iHeight, iPhotometric, iSamples, iBits, iCompression);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // As many rows per strip as the picture is high, so strip 0 is the whole picture and one
    // encoded write fills it. The samples must therefore hold all rows, each packed to whole
    // bytes.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, iHeight);
    TIFFWriteEncodedStrip(tiff, 0, const_cast<unsigned char*>(iSamplesOfAll.data()), iSamplesOfAll.size());
    TIFFClose(tiff);
    return ReadAll(path);
}

// The counterpart of the refusals above: a check that weighs the data against the size claimed
// must not turn away files whose data really decode to the whole picture.
TEST(TiffFiles, PicturesThatTheirDataHoldStillRead) {
    // Every pixel of a real picture differs from its neighbours in some way.
    constexpr std::uint32_t kWidth = 4000;
    constexpr std::uint32_t kHeight = 3000;
    Bytes colors(std::size_t{kWidth} * kHeight * 3);
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            unsigned char* pixel = &colors[(std::size_t{y} * kWidth + x) * 3];
            pixel[0] = static_cast<unsigned char>(x);
            pixel[1] = static_cast<unsigned char>(y);
            // Red and green repeat every 256 pixels, and the product sets the repeats apart: at
            // row 1, columns 0 and 256 share red 0 and green 1, but blue is 0 in one and 1 in the
            // other.
            pixel[2] = static_cast<unsigned char>((x * y) >> 8);
        }
    }
    const Image picture = VUXAdopt(VUXPixelImage::CreateFromMemory(
        WriteWhole(kWidth, kHeight, COMPRESSION_ADOBE_DEFLATE, PHOTOMETRIC_RGB, 3, 8, colors)));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), static_cast<int>(kWidth));
    EXPECT_EQ(picture->GetHeight(), static_cast<int>(kHeight));
    EXPECT_EQ(PixelsOf(picture), colors);

    // A blank picture packs each compression as tight as it goes.
    constexpr std::uint32_t kBlankWidth = 2000;
    constexpr std::uint32_t kBlankHeight = 1500;
    const Bytes blankGrey(std::size_t{kBlankWidth} * kBlankHeight, 0);
    // A row of 2000 pixels at a bit each is 250 bytes exactly, with no padding bits.
    const Bytes blankBilevel(std::size_t{kBlankWidth / 8} * kBlankHeight, 0);
    for (const std::uint16_t compression :
         {COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_PACKBITS, COMPRESSION_DEFLATE, COMPRESSION_ADOBE_DEFLATE,
          COMPRESSION_JPEG, COMPRESSION_LZMA, COMPRESSION_ZSTD, COMPRESSION_CCITTFAX4, COMPRESSION_CCITTFAX3}) {
        SCOPED_TRACE(compression);
        // The fax codecs take 1-bit samples only, so they get the bilevel picture and the others
        // the grey one.
        const bool isFax = compression == COMPRESSION_CCITTFAX4 || compression == COMPRESSION_CCITTFAX3;
        const Bytes file =
            isFax ? WriteWhole(kBlankWidth, kBlankHeight, compression, PHOTOMETRIC_MINISWHITE, 1, 1, blankBilevel)
                  : WriteWhole(kBlankWidth, kBlankHeight, compression, PHOTOMETRIC_MINISBLACK, 1, 8, blankGrey);
        const Image blank = VUXAdopt(VUXPixelImage::CreateFromMemory(file));
        ASSERT_TRUE(blank);
        // Zero means white under MINISWHITE and black under MINISBLACK, so the same zero bytes
        // read as 255 or as 0. Bilevel pixels come back as a byte each, which is why the grey size
        // fits both.
        EXPECT_EQ(PixelsOf(blank), Bytes(blankGrey.size(), isFax ? 255 : 0));
    }
}

TEST(TiffFiles, NeXTRowsThatNameASpanStillRead) {
    // A row that names a span of one byte, 0 1 2 3 in 2 bits, takes six bytes however wide it is: the rest is white.
    constexpr int kWidth = 2000;
    constexpr int kRows = 10;
    // Ten such rows make 60 bytes, where 2000 pixels of 2 bits would take 500 bytes for one row. A
    // strip far smaller than its unpacked size is thus valid here and must not be refused for
    // that.
    const Bytes span = {0x40, 0, 0, 0, 1, 0x1B};
    Bytes rows;
    for (int row = 0; row < kRows; ++row) rows.insert(rows.end(), span.begin(), span.end());
    const Image next = VUXAdopt(VUXPixelImage::CreateFromMemory(HandMade({{TIFFTAG_IMAGEWIDTH, kWidth},
                                                                          {TIFFTAG_IMAGELENGTH, kRows},
                                                                          {TIFFTAG_BITSPERSAMPLE, 2},
                                                                          {TIFFTAG_COMPRESSION, COMPRESSION_NEXT},
                                                                          {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK},
                                                                          {TIFFTAG_STRIPOFFSETS, 0},
                                                                          {TIFFTAG_ROWSPERSTRIP, kRows},
                                                                          {TIFFTAG_STRIPBYTECOUNTS, rows.size()}},
                                                                         rows)));
    ASSERT_TRUE(next);
    Bytes expected(kWidth * kRows, 255);
    // In pairs of bits 0x1B is 0, 1, 2, 3, and scaling 2 bits to 8 multiplies by 85, giving 0, 85,
    // 170 and 255. The fourth equals the white already filled in, so three bytes a row are enough.
    for (int row = 0; row < kRows; ++row) std::copy_n(Bytes{0, 85, 170}.begin(), 3, &expected[row * kWidth]);
    EXPECT_EQ(PixelsOf(next), expected);
}

}  // namespace
