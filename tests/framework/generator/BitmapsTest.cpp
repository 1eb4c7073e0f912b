/*
 * Draws bitmaps and pattern fills through a generator and checks the picture that arrives at the
 * driver: its place, size, format and pixels. On the way the generator may turn, scale, cut or
 * recolour the picture, and the caller's image has to stay as it was. The driver keeps a copy of
 * the last bitmap for inspection, next to the recorded calls. A pattern fill reaches it as a
 * bitmap too, so both kinds of test read their result in the same way.
 */
#include <gtest/gtest.h>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "host/images/PixelMath.h"
#include "tests/support/PlaneShapes.h"
#include "tests/support/RecordingGenerator.h"

namespace {

using namespace vuxtest;
using vuxhost::Rgba;
using Bytes = std::vector<unsigned char>;

/// Keeps a copy of the last bitmap that it was given.
struct BitmapDriver : RecordingGenerator {
    explicit BitmapDriver(const VUXPrintParameters& iParameters = PlainA4()) {
        SetDrawingSize(100, 80);
        BeginQuietly(iParameters);
    }

    // Lets one driver pass for a raster generator, which gets grey pixels where others get bilevel
    // ones.
    int IsAKindOf(const char* iName) const override {
        return (isRaster && std::string_view(iName) == "VUXPrintRasterGenerator") ||
               RecordingGenerator::IsAKindOf(iName);
    }

    void DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) override {
        RecordingGenerator::DrvDrawBitmap(iX, iY, iImage);
        // The image is only lent for the call, so a copy is kept. The address serves for
        // comparison alone and may not be read later.
        image = VUXAdopt(iImage->Duplicate());
        pixelAddress = iImage->GetPixelsToRead();
    }

    // Takes the rows as packed without padding, which the size computed here relies on.
    Bytes Pixels() const {
        const int size = image->GetWidth() * image->GetHeight() * image->GetbytesPerPixel();
        return {image->GetPixelsToRead(), image->GetPixelsToRead() + size};
    }

    /// The row counts from the bottom.
    Rgba PixelAt(int iColumn, int iRow) const {
        vuxhost::RgbaRow row(image->GetWidth());
        // Images store their top row first: in a picture 300 high, row 0 here is stored row 299.
        row.Read(*image, image->GetHeight() - 1 - iRow);
        return row[iColumn];
    }

    /// Fills with a pattern that repeats iTiles times a millimetre.
    void Fill(const VUXPixelImage& iPattern, float iTiles, const std::vector<float>& iRing) {
        // The coefficients turn millimetres into tiles, so 0.1 makes a tile 10 millimetres wide.
        // An empty ring gives a count of 0.
        float u[] = {iTiles, 0, 0, 0};
        float v[] = {0, iTiles, 0, 0};
        DrvSetPattern(&iPattern, u, v);
        const int count = static_cast<int>(iRing.size() / 2);
        FillPatternPolygon(1, &count, iRing.data());
    }

    bool isRaster = false;
    VUXRef<VUXPixelImage> image;
    const unsigned char* pixelAddress = nullptr;
};

VUXPrintParameters InColorMode(VUXPrintColorMode iMode) {
    VUXPrintParameters parameters = PlainA4();
    parameters.SetColorMode(iMode);
    return parameters;
}

/// Three by two grey pixels of 1 by 2 millimetres, numbered from the top left.
struct GeneratorBitmaps : testing::Test {
    GeneratorBitmaps() {
        image.SetXPixelSize(1);
        image.SetYPixelSize(2);
    }

    // Must be declared before the image, which points at these bytes without owning them.
    const Bytes pixels{1, 2, 3, 4, 5, 6};
    VUXPixelImage image{3, 2, kPixelGrey, pixels.data(), kCallerKeepsPixels};
};

// The picture covers 3 by 4 millimetres at (10,20) on a drawing of 100 by 80. A page turned by 90
// degrees puts its corner at 80 - 20 - 4 = 56 and 10, and swaps the pixel's sides. Turns asked for
// add up with the page's own: one and three make a full turn, so the last case has its pixels in
// the first order again.
TEST_F(GeneratorBitmaps, TurnWithThePageAndOnRequest) {
    const struct {
        VUXPrintRotation page;
        int turns;
        const char* call;
        Bytes pixels;
    } cases[] = {
        {kRotation0, 0, "DrvDrawBitmap (10,20) 3x2 format 0 pixel 1x2", {1, 2, 3, 4, 5, 6}},
        {kRotation90, 0, "DrvDrawBitmap (56,10) 2x3 format 0 pixel 2x1", {3, 6, 2, 5, 1, 4}},
        {kRotation180, 0, "DrvDrawBitmap (87,56) 3x2 format 0 pixel 1x2", {6, 5, 4, 3, 2, 1}},
        {kRotation270, 0, "DrvDrawBitmap (20,87) 2x3 format 0 pixel 2x1", {4, 1, 5, 2, 6, 3}},
        {kRotation0, 1, "DrvDrawBitmap (10,20) 2x3 format 0 pixel 2x1", {3, 6, 2, 5, 1, 4}},
        {kRotation90, 3, "DrvDrawBitmap (57,10) 3x2 format 0 pixel 1x2", {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& test : cases) {
        VUXPrintParameters parameters = PlainA4();
        parameters.SetRotation(test.page);
        BitmapDriver driver(parameters);
        driver.DrawBitmap(10, 20, test.turns, &image);
        ASSERT_EQ(driver.Take(), Calls{test.call});
        EXPECT_EQ(driver.Pixels(), test.pixels) << test.call;
    }
}

TEST_F(GeneratorBitmaps, AScaleAloneSharesTheCallersPixels) {
    VUXPrintParameters parameters = PlainA4();
    parameters.SetScale(2);
    BitmapDriver driver(parameters);
    driver.DrawBitmap(10, 20, 0, &image);
    EXPECT_EQ(driver.Take(), Calls{"DrvDrawBitmap (20,40) 3x2 format 0 pixel 2x4"});
    // Scaling changes only the pixel size, so the driver gets another image object over the same
    // bytes, and the caller's pixel size stays 1.
    EXPECT_EQ(driver.pixelAddress, pixels.data());
    EXPECT_EQ(image.GetXPixelSize(), 1);
}

TEST_F(GeneratorBitmaps, AreCutAtTheEdgeOfThePaper) {
    BitmapDriver driver;
    // The picture spans 208 to 211 across and -2 to 2 upwards. A4 is 210 wide, so two columns
    // remain, and of the rows only the upper one lies on the paper. The drawing size of 100 by 80
    // does not cut.
    driver.DrawBitmap(208, -2, 0, &image);
    EXPECT_EQ(driver.Take(), Calls{"DrvDrawBitmap (208,0) 2x1 format 0 pixel 1x2"});
    EXPECT_EQ(driver.Pixels(), (Bytes{1, 2}));
}

TEST_F(GeneratorBitmaps, ANegativeTurnIsReportedAndDrawsNothing) {
    BitmapDriver driver;
    driver.DrawBitmap(10, 20, -1, &image);
    driver.DrawBitmap(10, 20, 0, nullptr);
    EXPECT_EQ(driver.Take(), Calls{});
    // One message for two calls: a null image is passed over in silence.
    ASSERT_EQ(VUXPrintPropertiesManager::GetNbInfo(), 1);
    EXPECT_EQ(VUXPrintPropertiesManager::GetInfoType(0), kPrintInfoError);
    EXPECT_TRUE(VUXPrintPropertiesManager::GetInfoMsg(0) == "Print: Image is too large to print.");
}

TEST(GeneratorBitmapColors, TheFormatFollowsTheColorMode) {
    const struct {
        VUXPrintColorMode mode;
        bool isRaster;
        VUXPixelImageFormat given, expected;
    } cases[] = {
        {kColorModeColor, false, kPixelRGBA, kPixelRGBA},         {kColorModeGrey, false, kPixelRGBA, kPixelGreyAlpha},
        {kColorModeGrey, false, kPixelRGB, kPixelGrey},           {kColorModeGrey, false, kPixelBilevel, kPixelBilevel},
        {kColorModeMonochrome, false, kPixelGrey, kPixelBilevel}, {kColorModeMonochrome, true, kPixelRGB, kPixelGrey},
    };
    for (const auto& test : cases) {
        BitmapDriver driver(InColorMode(test.mode));
        driver.isRaster = test.isRaster;
        const VUXPixelImage image(2, 2, test.given);
        driver.DrawBitmap(10, 10, 0, &image);
        EXPECT_EQ(driver.image->GetFormat(), test.expected) << test.mode << " " << test.given;
        // The conversion has to work on a copy.
        EXPECT_EQ(image.GetFormat(), test.given);
    }
}

TEST(GeneratorBitmapColors, GammaCorrectsEveryByteOfACopy) {
    VUXPrintParameters parameters = PlainA4();
    parameters.SetGamma(2);
    BitmapDriver driver(parameters);
    const Bytes pixels{0, 64, 255, 64};
    const VUXPixelImage image(1, 1, kPixelRGBA, pixels.data(), kCallerKeepsPixels);
    driver.DrawBitmap(10, 10, 0, &image);
    // 255 times the root of 64/255 is 127.7, cut to 127. The last byte, alpha, is corrected like
    // the others.
    EXPECT_EQ(driver.Pixels(), (Bytes{0, 127, 255, 127}));
    EXPECT_EQ(pixels, (Bytes{0, 64, 255, 64}));
}

TEST(PatternFill, TheResolutionFollowsThePatternWithinLimits) {
    BitmapDriver driver;
    const VUXPixelImage pattern(64, 64, kPixelRGBA);
    // Two tiles of 5 millimetres cross the area, so 2 times 64 gives 128 pixels. The next fill
    // would get 32 and is raised to 100, ten a millimetre. The last would get 12800 and is held to
    // 8000, with the height at the same 80 a millimetre.
    driver.Fill(pattern, 0.2f, RectangleRing(5, 5, 15, 15));
    driver.Fill(pattern, 0.05f, RectangleRing(5, 5, 15, 15));
    driver.Fill(pattern, 2, RectangleRing(0, 0, 100, 1));
    EXPECT_EQ(driver.GetCalls("DrvDrawBitmap"), (Calls{"DrvDrawBitmap (5,5) 128x128 format 3 pixel 0.078x0.078",
                                                       "DrvDrawBitmap (5,5) 100x100 format 3 pixel 0.1x0.1",
                                                       "DrvDrawBitmap (0,0) 8000x80 format 3 pixel 0.013x0.013"}));
}

TEST(PatternFill, TilesStandUprightInsideTheAreaOnly) {
    BitmapDriver driver;
    const Bytes quarters{10, 20, 30, 40};
    const VUXPixelImage pattern(2, 2, kPixelGrey, quarters.data(), kCallerKeepsPixels);
    driver.Fill(pattern, 0.1f, NotchedRing());
    ASSERT_EQ(driver.image->GetWidth(), 300);
    for (int row = 0; row < 300; row += 7) {
        for (int column = 0; column < 300; ++column) {
            const bool isInNotch = column / 100 == 1 && row >= 100;
            // A tile is 100 pixels wide and each quarter 50. Counted from the bottom, the lower
            // half of a tile must show the pattern's second row, 30 and 40, or the pattern would
            // stand on its head.
            const unsigned char grey = quarters[(row / 50 % 2 ? 0 : 2) + column / 50 % 2];
            // Pixels in the notch stay fully transparent, so what lies beneath is not painted
            // over.
            ASSERT_EQ(driver.PixelAt(column, row), (isInNotch ? Rgba{} : Rgba{grey, grey, grey, 255}))
                << column << " " << row;
        }
    }
}

TEST(PatternFill, ThePatternTakesTheColorMode) {
    const Bytes red{200, 0, 0, 255};
    const VUXPixelImage pattern(1, 1, kPixelRGBA, red.data(), kCallerKeepsPixels);
    // Red weighs about 0.3 in a grey value, which makes 60 of 200. In monochrome that is dark
    // enough for black.
    for (const auto& [mode, expected] : {std::pair(kColorModeColor, Rgba{200, 0, 0, 255}),
                                         {kColorModeGrey, Rgba{60, 60, 60, 255}},
                                         {kColorModeMonochrome, Rgba{0, 0, 0, 255}}}) {
        BitmapDriver driver(InColorMode(mode));
        driver.Fill(pattern, 1, RectangleRing(0, 0, 1, 1));
        EXPECT_EQ(driver.PixelAt(5, 5), expected) << mode;
        // In colour the generator keeps the caller's own image, which therefore has to outlive the
        // fill; other modes use a converted one.
        EXPECT_EQ(driver._patternImage == &pattern, mode == kColorModeColor);
    }
}

TEST(PatternFill, NothingIsDrawnWithoutAPatternOrAnArea) {
    BitmapDriver driver;
    const int count = 4;
    // Has to come before the first Fill, which would set a pattern.
    driver.FillPatternPolygon(1, &count, RectangleRing(0, 0, 9, 9).data());
    const VUXPixelImage pattern(2, 2, kPixelRGBA);
    driver.Fill(pattern, 1, {});
    // Three points on one line: their box is not empty, but the area is.
    driver.Fill(pattern, 1, {0, 0, 5, 5, 9, 9});
    driver.Fill(pattern, 0, RectangleRing(0, 0, 1e9f, 1e9f));
    EXPECT_EQ(driver.GetCalls("DrvDrawBitmap"), Calls{});
}

}  // namespace
