/*
 * Checks how pixel images are created, converted, transformed, combined and stored, using pictures
 * of a few pixels whose results can be worked out by hand. Most tests build an image with Make,
 * run one operation, wrap the raw pointer it returns with VUXAdopt and compare the bytes given by
 * PixelsOf. The later tests send images through encoded files, first in memory and then as
 * pictures written by Ghostscript, so those need the gs command and a writable sandbox.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/images/CCITT.h"
#include "host/images/VUXImageFiles.h"
#include "host/images/VUXImageModifiers.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXUnicodeString.h"
#include "tests/support/Sandbox.h"

namespace {

using testing::ElementsAre;
using Bytes = std::vector<unsigned char>;
using Image = VUXRef<VUXPixelImage>;

// The stack image only borrows iBytes, so Duplicate is what gives the result pixels that outlive a
// temporary vector passed by the caller.
Image Make(int iWidth, int iHeight, VUXPixelImageFormat iFormat, const Bytes& iBytes) {
    return VUXAdopt(VUXPixelImage(iWidth, iHeight, iFormat, iBytes.data(), kCallerKeepsPixels).Duplicate());
}

Bytes PixelsOf(const Image& iImage) {
    // Bilevel pixels are packed eight to a byte, so the size formula below can't serve them. The
    // grey copy yields one byte per pixel, 0 or 255, and ends the recursion after one step.
    if (iImage->GetFormat() == kPixelBilevel) return PixelsOf(VUXAdopt(iImage->Duplicate(kPixelGrey)));
    const unsigned char* first = iImage->GetPixelsToRead();
    return {first, first + iImage->GetWidth() * iImage->GetHeight() * iImage->GetbytesPerPixel()};
}

TEST(PixelImage, ImpossibleSizesGiveNull) {
    // The last two sizes are positive, but their RGBA byte counts, 40,000,000,000 and
    // 8,589,934,588, don't fit in 32 bits.
    for (const auto& [width, height] : {std::pair{0, 5}, {5, -1}, {100000, 100000}, {2147483647, 1}}) {
        EXPECT_EQ(VUXPixelImage::Create(width, height, kPixelRGBA), nullptr) << width << 'x' << height;
    }
    EXPECT_EQ(VUXPixelImage::Create(1, 1, kPixelUnknown), nullptr);
    const VUXPixelImage empty(0, 0, kPixelRGB);
    EXPECT_EQ(empty.Duplicate(), nullptr);
    EXPECT_EQ(empty.CreateZoomedImage(4, 4, kZoomSmooth), nullptr);
}

TEST(PixelImage, ChangesFormat) {
    // Red, fully transparent black and half-transparent light grey. In the bilevel case red has
    // grey 77 and turns black, while the transparent pixel turns white although its stored colour
    // is black.
    const Bytes rgba = {255, 0, 0, 255, 0, 0, 0, 0, 200, 200, 200, 128};
    const std::pair<VUXPixelImageFormat, Bytes> cases[] = {
        {kPixelRGB, {255, 0, 0, 0, 0, 0, 200, 200, 200}},
        {kPixelGreyAlpha, {77, 255, 0, 0, 200, 128}},
        {kPixelGrey, {77, 0, 200}},
        {kPixelBilevel, {0, 255, 255}},
    };
    for (const auto& [format, expected] : cases) {
        Bytes callers = rgba;
        const Image wrapper = VUXMakeRef<VUXPixelImage>(3, 1, kPixelRGBA, callers.data(), kCallerKeepsPixels);
        EXPECT_EQ(wrapper->ChangeFormat(format), S_OK);
        EXPECT_EQ(PixelsOf(wrapper), expected) << format;
        // A conversion has to move the wrapper to a buffer of its own, because the borrowed pixels
        // still belong to the caller.
        EXPECT_EQ(callers, rgba);
    }
}

TEST(PixelImage, TurnsCounterClockwise) {
    const Image image = Make(3, 2, kPixelGrey, {1, 2, 3, 4, 5, 6});
    image->SetXPixelSize(2);
    const Image quarter = VUXAdopt(image->CreateRotatedImage(90));
    // The rows 1 2 3 and 4 5 6 turn so that the right column, 3 6, becomes the top row. Width and
    // height swap, and the horizontal pixel size of 2 becomes the vertical one.
    EXPECT_THAT(PixelsOf(quarter), ElementsAre(3, 6, 2, 5, 1, 4));
    EXPECT_EQ(quarter->GetWidth(), 2);
    EXPECT_EQ(quarter->GetYPixelSize(), 2);
    EXPECT_THAT(PixelsOf(VUXAdopt(image->CreateRotatedImage(180))), ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_THAT(PixelsOf(VUXAdopt(image->CreateRotatedImage(-90))), ElementsAre(4, 1, 5, 2, 6, 3));
    EXPECT_EQ(image->CreateRotatedImage(45), nullptr);

    const Image bilevel = VUXAdopt(Make(2, 1, kPixelGrey, {0, 255})->Duplicate(kPixelBilevel));
    EXPECT_THAT(PixelsOf(VUXAdopt(bilevel->CreateRotatedImage(90))), ElementsAre(255, 0));
}

TEST(PixelImage, SubImagesCountRowsFromTheBottom) {
    const Image image = Make(3, 2, kPixelGrey, {0, 0, 0, 255, 0, 255});
    for (const VUXPixelImageFormat format : {kPixelGrey, kPixelBilevel}) {
        image->ChangeFormat(format);
        // The arguments are left, bottom, right and top, clipped to the image: columns 1 to 9
        // shrink to 1 to 3 and rows -4 to 1 shrink to 0 to 1. That leaves the last two pixels of
        // the bottom row, 0 and 255.
        EXPECT_THAT(PixelsOf(VUXAdopt(image->CreateSubImage(1, -4, 9, 1))), ElementsAre(0, 255));
        // Left equals the width of 3, so nothing remains after clipping and the result is null.
        EXPECT_EQ(image->CreateSubImage(3, 0, 5, 2), nullptr);
    }
}

TEST(PixelImage, ZoomsAndKeepsItsPhysicalSize) {
    const Image image = Make(3, 1, kPixelGrey, {0, 90, 240});
    image->SetXPixelSize(2);
    const Image shrunk = VUXAdopt(image->CreateZoomedImage(2, 1, kZoomSmooth));
    // Each new pixel covers one and a half old ones: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 240) /
    // 1.5 = 190. Pixel size grows by the same factor, from 2 to 3.
    EXPECT_THAT(PixelsOf(shrunk), ElementsAre(30, 190));
    EXPECT_FLOAT_EQ(shrunk->GetXPixelSize(), 3);
    EXPECT_THAT(PixelsOf(VUXAdopt(image->CreateZoomedImage(4, 1, kZoomSharp))), ElementsAre(0, 90, 90, 240));

    const Image halfHidden = Make(2, 1, kPixelGreyAlpha, {200, 254, 0, 0});
    // Colour is averaged by its alpha, so the hidden black pixel doesn't darken the 200. Only the
    // alpha is halved, from 254 to 127.
    EXPECT_THAT(PixelsOf(VUXAdopt(halfHidden->CreateZoomedImage(1, 1, kZoomSmooth))), ElementsAre(200, 127));
}

TEST(PixelImage, InsertsOpaqueKeyedOrBlended) {
    const Image source = Make(3, 1, kPixelGreyAlpha, {7, 255, 254, 255, 200, 51});
    const std::pair<int, Bytes> cases[] = {
        {kInsertOpaque, {254, 200, 100}}, {kInsertKeyed, {100, 200, 100}}, {kInsertBlended, {254, 120, 100}}};
    for (const auto& [mode, expected] : cases) {
        const Image target = Make(3, 1, kPixelGrey, {100, 100, 100});
        target->InsertPixelImage(-1, 0, source.Get(), mode);
        // These extreme offsets lie wholly outside the target and must change nothing, even though
        // adding the source width to the first one would overflow an int.
        target->InsertPixelImage(2147483647, 0, source.Get(), mode);
        target->InsertPixelImage(0, -2147483647 - 1, source.Get(), mode);
        EXPECT_EQ(PixelsOf(target), expected) << mode;
    }
}

TEST(PixelImage, ReplacesTransparency) {
    const Bytes pixels = {9, 9, 9, 0, 200, 200, 200, 51};
    const Image blended = Make(2, 1, kPixelRGBA, pixels);
    blended->ChangeTransparencyToColor(100, 0, 200);
    // Alpha 51 is one fifth, so red becomes 100 + (200 - 100) / 5 = 120 and green 200 / 5 = 40.
    // Both pixels end up opaque.
    EXPECT_THAT(PixelsOf(blended), ElementsAre(100, 0, 200, 255, 120, 40, 200, 255));

    const Image keyed = Make(2, 1, kPixelRGBA, pixels);
    VUXMMPIPixelColor green;
    green.SetUCHARi(1, 80);
    VUXMMPIPixelImageModifier::ChangeFullyTransparentToColor(*keyed, green);
    // Only alpha 0 counts as fully transparent here, so the pixel with alpha 51 keeps its colour
    // and its alpha.
    EXPECT_THAT(PixelsOf(keyed), ElementsAre(0, 80, 0, 255, 200, 200, 200, 51));
}

TEST(PixelImage, GivesBottomUpPaddedBitmaps) {
    const Image image = Make(1, 2, kPixelRGB, {1, 2, 3, 250, 251, 252});
    VUXMMPIPaddedBGR converter;
    ASSERT_EQ(converter.ComputePaddedBGR(image.Get()), S_OK);
    // The size is known only after ComputePaddedBGR. Filling with 9 shows that the converter
    // writes the padding byte as well: each 3-byte row is padded to 4.
    Bytes bits(converter.GetByteSize(), 9);
    converter.ConvertBuffer(bits.data());
    EXPECT_THAT(bits, ElementsAre(252, 251, 250, 0, 3, 2, 1, 0));

    image->ChangeFormat(kPixelBilevel);
    // The bottom row is white and comes first. The black top pixel clears just the highest bit,
    // giving 0x7F, and unused bits are ones.
    EXPECT_THAT(image->CreateUncompressedBitmap(1, 1), ElementsAre(255, 255, 255, 255, 0x7F, 255, 255, 255));
}

TEST(PixelImage, CodedRowsRoundTrip) {
    Bytes row(40, 0);
    row[0] = 0xA0;
    std::fill(row.begin() + 20, row.begin() + 39, 0xFF);
    row[39] = 0xC0;
    const Bytes runs = CCITT::encode(row.data(), 315);
    // Run lengths alternate between zeros and ones, starting with zeros, hence the leading 0 for a
    // row that begins with a one. Each length is stored low seven bits first, with 0x80 marking
    // that more follows: 157 zeros become 0x80 + 29, 1 and 154 ones become 0x80 + 26, 1.
    EXPECT_THAT(runs, ElementsAre(0, 1, 1, 1, 0x80 + 29, 1, 0x80 + 26, 1, 1));
    Bytes decoded(40, 0);
    CCITT::decode(runs, 315, decoded.data());
    EXPECT_EQ(decoded, row);

    Bytes narrow(1, 0);
    // After two zeros comes a run of 2^35 - 1 ones, which has to be cut to the three pixels left
    // in the row: 00111000 is 0x38.
    CCITT::decode(Bytes{2, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 5, narrow.data());
    EXPECT_THAT(narrow, ElementsAre(0x38));
}

TEST(PixelImage, MasksAndSmooths) {
    const Image content = Make(2, 1, kPixelGrey, {10, 20});
    const Image mask = Make(2, 1, kPixelGreyAlpha, {0, 255, 255, 51});
    const auto masked = [&](VUXMMIMaskType iType) {
        return PixelsOf(VUXAdopt(VUXMMediaImageProcessor::Mask(content.Get(), mask.Get(), iType, nullptr)));
    };
    EXPECT_THAT(masked(kMaskByCoverage), ElementsAre(10, 10, 10, 255, 20, 20, 20, 51));
    // Luminance is multiplied by the mask's own alpha: 0 * 255 / 255 = 0 and 255 * 51 / 255 = 51.
    EXPECT_THAT(masked(kMaskByLuminance), ElementsAre(10, 10, 10, 0, 20, 20, 20, 51));

    const Image spot = Make(3, 3, kPixelGrey, {0, 0, 0, 0, 180, 0, 0, 0, 0});
    VUXMMediaImageProcessor::Antialiase(spot.Get(), 3, nullptr, true);
    // The weights are 1, 4, 1 in each direction, 36 in total, so 180 spreads as 5 at the corners,
    // 20 at the sides and 80 in the middle. The image is changed in place.
    EXPECT_THAT(PixelsOf(spot), ElementsAre(5, 20, 5, 20, 80, 20, 5, 20, 5));
}

/// Red over blue, each half a block of the JPEG coder's own, at 254 by 127 DPI.
Image Flag() {
    Bytes pixels;
    for (int i = 0; i < 15 * 32; ++i)
        pixels.insert(pixels.end(), {uint8_t(i < 15 * 16 ? 255 : 0), 0, uint8_t(i < 15 * 16 ? 0 : 255)});
    // An odd width makes RGB rows of 45 bytes, which a BMP file has to pad to 48.
    const Image flag = Make(15, 32, kPixelRGB, pixels);
    flag->SetXPixelSize(0.1f);
    flag->SetYPixelSize(0.2f);
    return flag;
}

TEST(PictureFiles, RoundTripAndRefuseTruncation) {
    std::vector<Bytes> files(3);
    ASSERT_EQ(WriteToMemoryPNGPixelImage(Flag().Get(), files[0]), S_OK);
    ASSERT_EQ(WriteToMemoryBMPPixelImage(Flag().Get(), files[1]), S_OK);
    ASSERT_EQ(WriteToMemoryJPEGPixelImage(Flag().Get(), files[2], 95), S_OK);
    for (const Bytes& file : files) {
        const Image read = VUXAdopt(VUXPixelImage::CreateFromMemory(file));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetWidth(), 15);
        EXPECT_FLOAT_EQ(read->GetXPixelSize(), 0.1f);
        EXPECT_FLOAT_EQ(read->GetYPixelSize(), 0.2f);
        // The first byte is the red of the top half and the last is the blue of the bottom half.
        // The tolerance of 3 allows for JPEG loss.
        EXPECT_NEAR(PixelsOf(read).front(), 255, 3);
        EXPECT_NEAR(PixelsOf(read).back(), 255, 3);
        // Every shorter length is tried from the empty input upwards, except cuts that lose 24
        // bytes or fewer.
        for (std::size_t size = 0; size + 24 < file.size(); ++size) {
            EXPECT_FALSE(VUXAdopt(VUXPixelImage::CreateFromMemory({file.data(), size}))) << size;
        }
    }
    EXPECT_LT(WriteToMemoryPNGPixelImage(nullptr, files[0]), 0);
    EXPECT_EQ(VUXPixelImage::CreateFromFileEx(vuxtest::SandboxPath("missing.png")), nullptr);
}

TEST(PictureFiles, PngKeepsEveryFormat) {
    for (const auto format : {kPixelGrey, kPixelGreyAlpha, kPixelRGB, kPixelRGBA, kPixelBilevel}) {
        const Image image = VUXAdopt(Make(2, 1, kPixelRGBA, {250, 240, 230, 40, 1, 2, 3, 255})->Duplicate(format));
        Bytes file;
        WriteToMemoryPNGPixelImage(image.Get(), file);
        // Both sides pass through PixelsOf, so a bilevel picture that came back as plain grey
        // would still compare equal.
        EXPECT_EQ(PixelsOf(VUXAdopt(VUXPixelImage::CreateFromMemory(file))), PixelsOf(image)) << format;
    }
}

TEST(PictureFiles, ReadsWhatAnotherProgramWrote) {
    // One inch square, black in its upper half.
    const std::string page = vuxtest::WriteFile("page.ps", "0 36 72 36 rectfill showpage");
    for (const std::string device : {"png16", "png48", "pngmono", "jpeg", "jpegcmyk", "bmpmono", "bmp256", "bmp16m",
                                     "tiffgray", "tiff24nc", "tiff48nc", "tiff32nc", "tiffg4", "tifflzw", "tiffpack"}) {
        const std::string path = vuxtest::SandboxPath(device);
        vuxtest::RunCommand("gs -q -r50 -g50x50 -sDEVICE=" + device + " -o " + path + " " + page);
        const Image image = VUXAdopt(VUXPixelImage::CreateFromFileEx(path));
        ASSERT_TRUE(image) << device;
        // Reducing to black and white evens out the devices' differing channels and depths, as
        // well as JPEG loss, so one pair of checks fits them all.
        image->ChangeFormat(kPixelBilevel);
        EXPECT_EQ(PixelsOf(image).front(), 0) << device;
        EXPECT_EQ(PixelsOf(image).back(), 255) << device;
        // A JPEG file of inks has no place for a resolution.
        EXPECT_NEAR(25.4 / image->GetXPixelSize(), device == "jpegcmyk" ? 96 : 50, 0.05) << device;
    }
}

TEST(PictureFiles, NameTheirType) {
    // The last extension is lowercased and short forms are widened, jpg to jpeg and tif to tiff. A
    // backslash also separates folders, so the dot in the folder name a.b doesn't count.
    EXPECT_EQ(GetExtensionFromFile("a/b.c.JPG"), "jpeg");
    EXPECT_EQ(GetExtensionFromFile("scan.tif"), "tiff");
    EXPECT_EQ(GetExtensionFromFile("a.b\\none"), "");
}

}  // namespace
