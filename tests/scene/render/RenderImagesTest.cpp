/*
 * Checks where pixel images land on the page, how they are turned, and which pixels and format
 * they are printed with. Placement tests draw through a render and read the recorded DrawBitmap
 * calls, which give the corner, the number of quarter turns, the size in pixels, the format and
 * the pixel size. Tests of pixels and formats call static functions of the render with the
 * parameters, and need no Begin.
 */
#include <algorithm>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "tests/scene/render/RenderFixture.h"

namespace {

using vuxtest::Calls;

class RenderImages : public vuxtest::RenderFixture {
protected:
    RenderImages() {
        // The two pixel sizes differ so that a quarter turn shows: at scale 2 the pixel is 2x4
        // upright and 4x2 on its side.
        image.SetXPixelSize(1);
        image.SetYPixelSize(2);
    }

    /// The first pixel of a square image of one value, as it is prepared for printing.
    std::vector<int> Prepared(int iSide, VUXPixelImageFormat iFormat, unsigned char iValue, int iMode) {
        VUXPixelImage source(iSide, iSide, iFormat);
        std::fill_n(source.GetPixelsToModify(), iSide * iSide * source.GetbytesPerPixel(), iValue);
        const auto prepared = VUXAdopt(VUXPrintRender::_ComputeColorFor2DImagePixel(parameters, &source, iMode));
        EXPECT_EQ(source.GetPixelsToRead()[0], iValue);
        return {prepared->GetPixelsToRead(), prepared->GetPixelsToRead() + prepared->GetbytesPerPixel()};
    }

    static constexpr float kOrigin[2] = {0, 0};
    VUXPixelImage image{10, 6, kPixelRGBA};
};

TEST_F(RenderImages, FollowTheQuarterTurnsOfTheView) {
    Begin(flat);
    // The image covers 10x12 units, or 20x24 at scale 2, and the corner printed is the lowest one
    // after the turn. With axis (0,2) the height runs towards negative x, so the corner is at 100
    // - 24 = 76.
    for (const VUXMathVector2Df axis : {VUXMathVector2Df(2, 0), {0, 2}, {-2, 0}, {0, -2}}) {
        Under(VUX3x3Matrix(axis, {-axis.y, axis.x}, {100, 100}),
              [&](VUXRender& ioChild) { ioChild.ImmediateDraw2DImagePixel(kOrigin, &image, 0, 0, 0); });
    }
    EXPECT_EQ(Drawn(),
              (Calls{"DrawBitmap (100,100) 0 10x6 format 3 pixel 2x4", "DrawBitmap (76,100) 1 10x6 format 3 pixel 4x2",
                     "DrawBitmap (80,76) 2 10x6 format 3 pixel 2x4", "DrawBitmap (100,80) 3 10x6 format 3 pixel 4x2"}));
    EXPECT_EQ(image.GetXPixelSize(), 1);
}

TEST_F(RenderImages, AreShiftedInAFlatViewAndKeptOrDroppedByTheirCorner) {
    parameters.SetColorMode(kColorModeGrey);
    Begin(flat);
    // The plane tests the unshifted corner and never cuts the image. The first image spans the
    // plane and prints whole; the second starts at 6 and is dropped, although its shift of -9
    // would bring it left of 5.
    KeepLeftOf(5);
    render->ImmediateDraw2DImagePixel(kOrigin, &image, 0, 3, 4);
    render->ImmediateDraw2DImagePixel(std::array{6.0f, 0.0f}.data(), &image, 0, -9, 0);
    EXPECT_EQ(Drawn(), Calls{"DrawBitmap (3,8) 0 10x6 format 0 pixel 1x2"});

    // A camera view ignores the shift of (3,4). The plane at 5 belonged to the previous render, so
    // the corner at 6 is kept.
    Begin(camera);
    render->ImmediateDraw2DImagePixel(std::array{6.0f, 6.0f}.data(), &image, 0, 3, 4);
    EXPECT_EQ(Drawn(), Calls{"DrawBitmap (6,6) 0 10x6 format 0 pixel 1x2"});
}

TEST_F(RenderImages, AreCentredOnAnAnchorInSpace) {
    for (const int projection : {VUX3DViewpoint::kParallel, VUX3DViewpoint::kPerspective}) {
        camera.SetProjectionType(projection);
        Begin(camera);
        render->ImmediateDraw3DImagePixel(std::array{50.0f, 60.0f, 0.0f}.data(), &image, 1, 0, 0);
        render->ImmediateDraw3DImagePixel(std::array{-50.0f, 60.0f, 0.0f}.data(), &image, 0, 0, 0);
        EXPECT_EQ(Drawn(), Calls{"DrawBitmap (46,54) 0 10x6 format 3 pixel 1x2"});
    }
}

TEST_F(RenderImages, HaveAFinitePlaceLevelWithTheEye) {
    camera.SetProjectionType(VUX3DViewpoint::kPerspective);
    Begin(camera);
    render->BeginDrawDL(kVizFurtiveElements);
    render->ImmediateDraw3DImagePixel(std::array{128.0f, 128.0f, 100.0f}.data(), &image, 5, 3, 0);
    // The anchor is at the depth of the eye, where a perspective division has no finite result.
    // The prefix checks the place and leaves the pixel size open.
    EXPECT_EQ(Printed("DrawBitmap (128,128) ").size(), 1u);
}

TEST_F(RenderImages, AreReportedWhenTheyCannotBeCopied) {
    Begin(flat);
    // These sides make 2^60 pixels of four bytes each. The render must skip the image and leave a
    // message.
    const VUXPixelImage impossible(1 << 30, 1 << 30, kPixelRGBA);
    render->ImmediateDraw2DImagePixel(kOrigin, &impossible, 1, 0, 0);
    EXPECT_EQ(Drawn(), Calls{});
    ASSERT_EQ(VUXPrintPropertiesManager::GetNbInfo(), 1);
    EXPECT_EQ(VUXPrintPropertiesManager::GetInfoMsg(0), "Print: Image is too large to print.");
}

TEST_F(RenderImages, ShowThePaperThroughInSomeModes) {
    parameters.SetBackgroundColor(0.5f, 0, 1);
    // The background becomes bytes, 0.5 * 255 rounding to 128, and replaces the fully transparent
    // pixel with an opaque one.
    for (const int mode : {1, 2, 4}) EXPECT_EQ(Prepared(2, kPixelRGBA, 0, mode), (std::vector{128, 0, 255, 255}));
    for (const int mode : {-1, 0, 3}) EXPECT_EQ(Prepared(2, kPixelRGBA, 0, mode), (std::vector{0, 0, 0, 0}));
}

TEST_F(RenderImages, LoseTheWhiteOfSmallIconsUnderOneLook) {
    EXPECT_EQ(Prepared(15, kPixelRGBA, 255, 0), std::vector(4, 255));
    SetDialogLook(3);
    EXPECT_EQ(Prepared(15, kPixelRGBA, 255, 0), std::vector(4, 0));
    // The limit lies between 15 and 16 pixels a side, and an image without alpha keeps its white
    // at either size.
    EXPECT_EQ(Prepared(16, kPixelRGBA, 255, 0), std::vector(4, 255));
    EXPECT_EQ(Prepared(15, kPixelRGB, 255, 0), std::vector(3, 255));
}

TEST_F(RenderImages, TakeTheFormatOfTheColourMode) {
    const auto formats = [&](VUXPrintColorMode iColorMode, int iMode) {
        parameters.SetColorMode(iColorMode);
        std::string reduced;
        for (auto format : {kPixelGrey, kPixelGreyAlpha, kPixelRGB, kPixelRGBA, kPixelBilevel}) {
            // The call changes its first argument, so the loop works on a copy. Each digit is the
            // format that came out for the input at that position: "01014" means that RGB became
            // grey and RGBA became grey with alpha.
            VUXPrintRender::_ComputeFormatFor2DImagePixel(format, parameters, iMode);
            reduced += std::to_string(format);
        }
        return reduced;
    };
    EXPECT_EQ(formats(kColorModeColor, 1), "01234");
    EXPECT_EQ(formats(kColorModeGrey, 1), "01014");
    EXPECT_EQ(formats(kColorModeMonochrome, -1), "41414");
    EXPECT_EQ(formats(kColorModeGrey, 3), "01004");
    EXPECT_EQ(formats(kColorModeMonochrome, 4), "44444");
}

}  // namespace
