/*
 * Draws small pictures through VUX2DGTextureGenerator and compares single pixels or the painted
 * extent with values worked out by hand. The fixture's constructor fills the print parameters, and
 * a test changes them before Begin hands them to the generator. Shapes then go to the shared
 * canvas, and At and Ink generate an image from what it holds, with row 0 at the bottom. Drawings
 * add up until the canvas is cleared or a new job begins. The last test checks the gradient
 * material helper without a canvas.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "drivers/canvas/VUX2DGUtils.h"
#include "host/canvas/model/VUXPrintGradient.h"
#include "host/canvas/model/VUXPrtFilterContainerElt.h"
#include "host/canvas/model/VUXPrtPathElt.h"
#include "host/images/VUXPixelImage.h"
#include "host/scene/reps/VUX2DReps.h"
#include "tests/support/CheckReports.h"
#include "tests/support/Pixels.h"

namespace {

using testing::ElementsAre;
using vuxtest::Pixel;
using vuxtest::PixelAt;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Pixel kNothing = {0, 0, 0, 0};
constexpr Pixel kRed = {255, 0, 0, 255};
constexpr Pixel kBlue = {0, 0, 255, 255};
constexpr int kRedIndex = 1;
constexpr int kBlueIndex = 2;
constexpr int kWhiteIndex = 3;

MATCHER_P(IsAbout, expected, "") {
    return std::ranges::equal(arg, expected, [](int iA, int iB) { return std::abs(iA - iB) <= 4; });
}

/// A canvas of 100 by 100 pixels without margins, filling in red and stroking in blue.
class CanvasGenerator : public testing::Test {
protected:
    CanvasGenerator() {
        parameters.SetCurrentForm(VUXPrintForm("USER", 25.4f, 25.4f));
        parameters.SetDPI(100);
        parameters.SetMargins(0, 0, 0, 0);
        parameters.SetMapToPaper(kMapByPositionAndScale);
        parameters.SetRotation(kRotation0);
        parameters.SetWhitePixel(0);
        parameters.SetLineCap(kPrintCapFlat);
    }

    // Parameters and the drawing size must be set before this call. It selects both colours
    // afresh, so a test that switched the fill colour gets red back.
    void Begin() {
        canvas->Begin(parameters);
        canvas->DefineColor(kRedIndex, 1, 0, 0);
        canvas->DefineColor(kBlueIndex, 0, 0, 1);
        canvas->DefineColor(kWhiteIndex, 1, 1, 1);
        canvas->SelectFillColor(kRedIndex);
        canvas->SelectDrawColor(kBlueIndex);
    }

    void Box(float iX, float iY, float iWidth, float iHeight) { canvas->DrawRectangle(iX, iY, iWidth, iHeight, 0, 0); }

    Pixel At(int iX, int iY) {
        return PixelAt(*VUXAdopt(canvas->GeneratePixelImage(VUX2DGSupport::kCanvasBitmap)), iX, iY);
    }

    /// The leftmost and rightmost columns and the lowest and highest rows that were painted.
    std::array<int, 4> Ink() {
        const auto image = VUXAdopt(canvas->GeneratePixelImage(VUX2DGSupport::kCanvasBitmap));
        // These bounds lie outside the canvas, so the first painted pixel replaces all four; an
        // empty canvas returns them unchanged.
        std::array<int, 4> ink = {100, -1, 100, -1};
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                if (PixelAt(*image, x, y)[3] < 128) continue;
                ink = {std::min(ink[0], x), std::max(ink[1], x), std::min(ink[2], y), std::max(ink[3], y)};
            }
        }
        return ink;
    }

    VUXPrintParameters parameters;
    VUXRef<VUX2DGTextureGenerator> canvas = VUXMakeRef<VUX2DGTextureGenerator>();
};

TEST_F(CanvasGenerator, SizesTheCanvasFromTheOrientedPageAndClearsItForEachJob) {
    // The sizes are millimetres times dpi over 25.4, rounded to the nearest pixel: 297 mm at 300
    // dpi is 3507.9 and becomes 3508. The second and third cases are equal so that a job also
    // follows one of the same size, where a picture left behind would show.
    const struct {
        int dpi;
        VUXPrintOrientation orientation;
        int width, height;
    } cases[] = {{300, kOrientationPortrait, 2480, 3508},
                 {72, kOrientationPortrait, 595, 842},
                 {72, kOrientationPortrait, 595, 842},
                 {72, kOrientationLandscape, 842, 595}};
    for (const auto& [dpi, orientation, width, height] : cases) {
        parameters.SetCurrentForm(VUXPrintForm("USER", 210, 297, kUnitMillimetre, orientation));
        parameters.SetDPI(dpi);
        Begin();
        Box(0, 0, 10, 10);
        const VUXPixelImage* image = canvas->GetPixelImage();
        Box(20, 20, 10, 10);
        canvas->End();

        EXPECT_EQ(canvas->GetPixelImage(), image);
        EXPECT_EQ(std::pair(image->GetWidth(), image->GetHeight()), std::pair(width, height));
        EXPECT_FLOAT_EQ(image->GetXPixelSize(), 25.4f / dpi);
        EXPECT_EQ(PixelAt(*image, 25, 25), kNothing);
    }
}

TEST_F(CanvasGenerator, FillsThenStrokesWithYUpwardsAndEitherFillRule) {
    // The outline runs twice round the same way, so its inside has winding number 2: empty under
    // the even-odd rule in force at first, filled under the non-zero rule.
    const float twiceRound[] = {10, 60, 40, 60, 40, 90, 10, 90, 10, 60, 40, 60, 40, 90, 10, 90};
    Begin();
    canvas->SetEdgeMode(kEdgeModeSolid);
    canvas->SetDrawWidth(4);
    canvas->DrawPolygon(8, twiceRound);
    // Half the stroke of 4 lies beyond the edges, which gives 8 to 42 and 58 to 92; the last
    // pixels are thus 41 and 91.
    EXPECT_THAT(Ink(), ElementsAre(8, 41, 58, 91));
    EXPECT_EQ(At(25, 75), kNothing);

    canvas->SetPolygonFillRule(kFillRuleNonZero);
    canvas->DrawPolygon(8, twiceRound);
    EXPECT_EQ(At(25, 75), kRed);
    EXPECT_EQ(At(11, 75), kBlue);
}

TEST_F(CanvasGenerator, StrokesEndAndTurnAsTheirCapsAndJoinsSay) {
    // Two pixels at 45 degrees, some 8 and 12 pixels beyond the start and beyond the corner of a stroke 20 wide.
    const struct {
        VUXPrintLineAttribute cap, join;
        Pixel near, far;
    } cases[] = {{kLineCapFlat, kLineJoinBevel, kNothing, kNothing},
                 {kLineCapRound, kLineJoinRound, kBlue, kNothing},
                 {kLineCapSquare, kLineJoinMiter, kBlue, kBlue}};
    const float corner[] = {30, 50, 70, 50, 70, 20};
    Begin();
    canvas->SetFillMode(kFillModeNone);
    canvas->SetEdgeMode(kEdgeModeSolid);
    canvas->SetDrawWidth(20);
    for (const auto& [cap, join, near, far] : cases) {
        canvas->Clear(kRasterizationOff);
        canvas->SetLineCap(cap);
        canvas->SetLineJoin(join);
        canvas->DrawPolyline(3, corner);
        // Pixel (75, 55) has its centre 5.5 right of and 5.5 above the corner. The bevel cuts
        // where the two offsets add up to 10, so 11 is outside, but the distance of 7.8 is within
        // the round join's 10. For (78, 58) the distance is 12.0, which only the miter covers.
        EXPECT_THAT((std::array{At(24, 55), At(21, 58), At(75, 55), At(78, 58)}), ElementsAre(near, far, near, far));
    }
}

TEST_F(CanvasGenerator, ShapesThatReachFarBeyondTheCanvasKeepTheirCourse) {
    for (const float far : {1e6f, 1e9f}) {
        Begin();
        // Below the line y = x / 2, which only the implied closing edge runs along.
        canvas->DrawPolyline(3, std::array{0.0f, 0.0f, far, -far, far, far / 2}.data());
        canvas->SetDrawWidth(4);
        canvas->DrawLine(0, 0, far, 2 * far);
        EXPECT_EQ(At(80, 38), kRed);
        EXPECT_EQ(At(80, 42), kNothing);
        EXPECT_EQ(At(40, 80), kBlue);
    }
    Begin();
    // The circle's top is at y = 30, and 50 units to either side it has dropped by only 50 * 50 /
    // 2e6 = 0.00125, so the fill ends level at row 29. The infinite circle must add nothing.
    canvas->DrawArcCircle(50, 30 - 1e6f, 1e6f, 0, 2 * kPi, 1);
    canvas->DrawArcCircle(0, 0, INFINITY, 0, 1, 1);
    EXPECT_THAT(Ink(), ElementsAre(0, 99, 0, 29));
}

TEST_F(CanvasGenerator, AnArcCoversOnlyItsAnglesAndIsFilledToItsChord) {
    Begin();
    canvas->DrawArcCircle(50, 50, 40, 0, kPi / 2, 0);
    // The chord from (90, 50) to (50, 90) is the line x + y = 140. Pixel (75, 75) lies beyond it,
    // while (60, 60) is on the centre's side and stays empty.
    EXPECT_EQ(At(75, 75), kRed);
    EXPECT_EQ(At(60, 60), kNothing);
    EXPECT_EQ(At(25, 75), kNothing);

    canvas->Clear(kRasterizationOff);
    canvas->DrawArcEllipse(50, 50, 40, 5, 0, 2 * kPi, kPi / 4, 0);
    EXPECT_EQ(At(72, 72), kRed);
    EXPECT_EQ(At(72, 27), kNothing);
}

TEST_F(CanvasGenerator, ShapesAndDashesTurnWithThePage) {
    // A quarter turn of a drawing 100 square takes (x, y) to (100 - y, x).
    parameters.SetRotation(kRotation90);
    canvas->SetDrawingSize(100, 100);
    Begin();
    Box(10, 20, 30, 5);
    EXPECT_THAT(Ink(), ElementsAre(75, 79, 10, 39));

    canvas->Clear(kRasterizationOff);
    const float dashes[] = {10, -5, 99};
    // The negative length counts as a gap of 5. On the turned page the dashes take rows 0 to 9 and
    // then 15 onwards, with rows 10 to 14 free.
    canvas->SetLineStyle(kLineStyleUser, 2.9f, dashes);
    canvas->SetDrawWidth(2);
    canvas->DrawLine(0, 50, 100, 50);
    EXPECT_EQ(At(50, 9), kBlue);
    EXPECT_EQ(At(50, 12), kNothing);
    EXPECT_EQ(At(50, 16), kBlue);
}

TEST_F(CanvasGenerator, APathThatIsNotPaintedLeavesNothingBehind) {
    using Seg = VUXPrtPathSeg;
    VUXPrtPathElt triangle({Seg::MoveTo({0, 0}), Seg::LineTo({30, 0}), Seg::LineTo({0, 30}), Seg::Close()});
    VUXPrtPathElt upperHalf({Seg::ArcTo({{70, 50}, 20, 10, 0, 0, kPi}), Seg::Close()});
    vuxtest::CheckReports reports;
    Begin();
    canvas->SetFillMode(kFillModeNone);
    canvas->DrawPath(&triangle);
    canvas->SetFillMode(kFillModeSolid);
    // A path with a null segment is left out as a whole, so its valid segments paint nothing and
    // do not leak into the next path.
    triangle.AddSegment(nullptr);
    canvas->DrawPath(&triangle);
    canvas->DrawPath(&upperHalf);

    EXPECT_THAT(reports.TakeExpressions(), ElementsAre("pSeg"));
    EXPECT_THAT(Ink(), ElementsAre(50, 89, 50, 59));
}

TEST_F(CanvasGenerator, ATransformActsOnTheDrawingAndAClipOutlivesIt) {
    parameters.SetScale(2);
    Begin();
    const int level = canvas->PushState(kCanvasSaveClip);
    // The shift by 10 applies before the scale of 2, so the clip boxes land on x 20 to 40, y 0 to
    // 20 and x 60 to 80, y 40 to 60.
    canvas->PushTransform({{1, 0}, {0, 1}, {10, 0}});
    canvas->SetClip(true);
    Box(0, 0, 10, 10);
    Box(20, 20, 10, 10);
    canvas->SetClip(false);
    canvas->ApplyClip();
    // Minus one undoes just the latest push, the transform, so the clip still cuts the next box,
    // which would cover the page. Popping the level from PushState lifts the clip.
    canvas->Pop(-1);
    Box(0, 0, 50, 50);
    EXPECT_THAT(Ink(), ElementsAre(20, 79, 0, 59));
    EXPECT_EQ(At(50, 30), kNothing);

    canvas->Pop(level);
    Box(0, 0, 50, 50);
    EXPECT_EQ(At(50, 30), kRed);
}

TEST_F(CanvasGenerator, ALayerFadesBlendsAndIsMaskedAsAWhole) {
    Begin();
    canvas->SetLayerAlpha(0.5f);
    canvas->PushLayer();
    Box(0, 0, 20, 20);
    Box(10, 10, 60, 20);
    canvas->Pop(-1);
    // The pixel is in both boxes. Faded one by one they would give an alpha of about 191; faded
    // together they give 128.
    EXPECT_THAT(At(15, 15), IsAbout(Pixel{255, 0, 0, 128}));

    Box(0, 40, 20, 20);
    canvas->SelectFillColor(kBlueIndex);
    canvas->SetLayerBlend(kTransferScreen);
    canvas->PushLayer();
    Box(0, 40, 20, 20);
    canvas->Pop(-1);
    // The alpha of 0.5 served only the first layer, so blue screened over red comes out as full
    // magenta.
    EXPECT_EQ(At(5, 45), (Pixel{255, 0, 255, 255}));

    // The white box gets a layer of its own, because source-in also removes that box wherever the
    // masked layer does not cover it. White spans x 50 to 70 and blue 60 to 90, so only blue from
    // 60 to 70 is left.
    const int level = canvas->PushLayer();
    canvas->SelectFillColor(kWhiteIndex);
    Box(50, 70, 20, 20);
    canvas->SetLayerMask(kTransferSourceIn);
    canvas->PushLayer();
    canvas->SelectFillColor(kBlueIndex);
    Box(60, 70, 30, 20);
    canvas->Pop(level);
    EXPECT_EQ(At(55, 80), kNothing);
    EXPECT_EQ(At(65, 80), kBlue);
    EXPECT_EQ(At(75, 80), kNothing);
}

TEST_F(CanvasGenerator, AFilterGetsTheLayerAndAKnockoutKeepsLaterShapesOut) {
    VUXPrtFilterContainerElt swapRedAndBlue;
    swapRedAndBlue.AddEffect([](VUXPixelImage& ioImage) {
        unsigned char* pixel = ioImage.GetPixelsToModify();
        for (int i = 0; i < ioImage.GetWidth() * ioImage.GetHeight(); ++i, pixel += 4) std::swap(pixel[0], pixel[2]);
    });
    Begin();
    canvas->SetLayerFilter(&swapRedAndBlue);
    canvas->PushLayer();
    Box(10, 60, 20, 20);
    canvas->Pop(-1);
    EXPECT_EQ(At(15, 65), kBlue);

    // With the knockout, pixels already filled are closed to later shapes: the boxes share x 10 to
    // 20, which stays red.
    canvas->SetKnockout(kCanvasKnockoutFill);
    Box(0, 0, 20, 20);
    canvas->SelectFillColor(kBlueIndex);
    Box(10, 0, 20, 20);
    EXPECT_EQ(At(15, 5), kRed);
    EXPECT_EQ(At(25, 5), kBlue);
}

TEST_F(CanvasGenerator, AGradientTakesTheDeviceMatrixEachTimeItIsSet) {
    const auto gradient = VUXMakeRef<VUXPrintGradientLinear>(VUXMathPoint2D{0, 0}, VUXMathPoint2D{25, 0});
    gradient->AddStop({0, {1, 0, 0, 1}});
    gradient->AddStop({1, {0, 0, 1, 1}});
    parameters.SetScale(2);
    Begin();
    canvas->SetFillMode(kFillModeGradient);
    for (const int middle : {25, 50}) {
        // Each call multiplies the device scale of 2 into the matrix that the gradient itself
        // carries. Its 25 units therefore span 50 pixels on the first pass and 100 on the second,
        // which moves the middle from 25 to 50.
        canvas->SetGradient(gradient.Get());
        Box(0, 0, 50, 50);
        EXPECT_THAT(At(middle, 10), IsAbout(Pixel{126, 0, 129, 255}));
    }
}

TEST_F(CanvasGenerator, BitmapsAndTilesStandUpright) {
    const unsigned char redAboveBlue[] = {255, 0, 0, 0, 0, 255};
    VUXPixelImage image(1, 2, kPixelRGB, redAboveBlue, kCallerKeepsPixels);
    image.SetXPixelSize(10);
    image.SetYPixelSize(20);
    Begin();
    // Two rows of 20 units each make the bitmap 40 high from y = 10 up. The first row in memory is
    // the top one, so red is above blue.
    canvas->DrawBitmap(5, 10, 0, &image);
    EXPECT_THAT(Ink(), ElementsAre(5, 14, 10, 49));
    EXPECT_EQ(At(10, 12), kBlue);
    EXPECT_EQ(At(10, 47), kRed);

    canvas->SetPattern(&image, kPatternModeRepeat, nullptr);
    canvas->SetFillMode(kFillModePattern);
    Box(50, 0, 10, 10);
    EXPECT_EQ(At(55, 4), kNothing) << "a pattern set before its fill mode is dropped";
    canvas->SetPattern(&image, kPatternModeRepeat, nullptr);
    Box(50, 0, 10, 10);
    EXPECT_EQ(At(55, 4), kBlue);
    EXPECT_EQ(At(55, 5), kRed);
}

TEST_F(CanvasGenerator, TheMaskBitmapGivesTilesAndRastersThatOutliveIt) {
    VUXPrintGenerator& contract = *canvas;
    Begin();
    contract.SetRasterizationMode(kRasterizationOn);
    Box(10, 10, 5, 10);
    contract.SetFillMode(kFillModePattern);
    // The tile is the square from (10, 10) to (20, 20) of the mask bitmap, whose left half the box
    // has painted. Repeated every 10 units it makes column 62 red and leaves column 67 clear.
    contract.SetPattern(10, 10, 20, 20, kPatternModeRepeat, nullptr);
    VUXRasterizationData raster = contract.Rasterize(640, 1);
    // The caller owns the raster's image, and this reference keeps it alive while AddRaster uses
    // the same raster at the end.
    const auto image = VUXAdopt(raster.image);
    EXPECT_EQ(PixelAt(*image, 12, 12), kRed);
    EXPECT_EQ(PixelAt(*VUXAdopt(contract.Rasterize(640, 0).image), 12, 12), kNothing);
    EXPECT_EQ(At(12, 12), kNothing);

    contract.SetRasterizationMode(kRasterizationOff);
    Box(50, 50, 20, 20);
    EXPECT_EQ(At(62, 55), kRed);
    EXPECT_EQ(At(67, 55), kNothing);

    raster.xMin = 10;
    raster.yMin = 20;
    contract.AddRaster(raster);
    EXPECT_EQ(At(22, 32), kRed);
    EXPECT_EQ(image->GetXPixelSize(), 1);
}

TEST_F(CanvasGenerator, TextStandsOnItsBaselineAsItsAnchorSays) {
    Begin();
    canvas->SetTextAttribute(kTextHeight, 40 * 2384 / 2048.0f);  // an em of 40 pixels
    // In DejaVu Sans a T is 0.61 em wide and 0.73 em high, with its bar at the top.
    EXPECT_EQ(canvas->GetTextAdvanceWidth("T"), 24);
    // The advance of 24 sets the left edge: 50, 50 - 12 = 38 or 50 - 24 = 26. In all three cases y
    // = 20 is the baseline, even for the top anchor.
    for (const auto& [anchor, left] :
         {std::pair{kTextAnchorLeftTop, 50}, {kTextAnchorCentreBase, 38}, {kTextAnchorRightBase, 26}}) {
        canvas->Clear(kRasterizationOff);
        canvas->SetTextAttribute(kTextAnchor, anchor);
        canvas->DrawGeometricText(50, 20, "T");
        const auto [xMin, xMax, yMin, yMax] = Ink();
        EXPECT_NEAR(xMin, left, 1);
        EXPECT_EQ(yMin, 20);
        EXPECT_EQ(At(left + 2, 47), kRed);
    }
}

TEST_F(CanvasGenerator, ReportsWhatIsMissing) {
    const float points[] = {0, 0, 1, 1};
    vuxtest::CheckReports reports;
    EXPECT_EQ(canvas->PushLayer(), -1);
    EXPECT_EQ(canvas->GetPixelImage(), nullptr);
    Begin();
    canvas->DrawPolyline(1, points);
    canvas->DrawPolygon(2, points);
    canvas->DrawPolygon(3, nullptr);
    canvas->DrawBitmap(0, 0, 0, nullptr);
    canvas->DrawPath(nullptr);
    canvas->SetGradient(nullptr);
    canvas->SetLayerFilter(nullptr);
    // A canvas of this size would take 40 GB at four bytes a pixel. No image comes of it, and the
    // calls from here on add just the one last report.
    canvas->SetCanvasSize(100000, 100000);
    Box(0, 0, 1e30f, NAN);
    EXPECT_EQ(canvas->GetPixelImage(), nullptr);
    EXPECT_THAT(reports.TakeExpressions(),
                ElementsAre("_pDrawing", "_pSupport", "iNPoints > 1", "iNPoints > 2", "iCoords", "ipImage", "ipPathElt",
                            "_GradientParameters", "ipFilterElt", "pData"));
}

TEST_F(CanvasGenerator, TheTargetGetsTheFirstPictureOnly) {
    const auto target = VUXAdopt(VUX2DBagRep::CreateRep());
    canvas = VUXMakeRef<VUX2DGTextureGenerator>(target.Get());
    for (int job = 0; job < 2; ++job) {
        Begin();
        canvas->End();
    }
    ASSERT_EQ(std::size(target->GetChildren()), 1u);
    float xMin, xMax, yMin, yMax;
    target->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
    EXPECT_THAT((std::array{xMin, xMax, yMin, yMax}), ElementsAre(0, 100, 0, 100));
}

TEST(CanvasUtilities, AGradientMaterialKeepsTenStopsAndItsRadiusOnATurnedPage) {
    VUXPrintGradientRadial gradient({1, 0}, {0, 1}, 5);
    // Twelve stops at sixteenths are cut to the first ten. The outer offsets are pulled to 0 and
    // 1, while the last stop keeps its own colour, 10/16 = 0.625.
    for (int i = 1; i <= 12; ++i) gradient.AddStop({i / 16.0f, {i / 16.0f, 0, 0, 1}});
    gradient.SetMatrix({1, 0, 3, 0, 1, 0, 0, 0, 1});
    // The matrix maps (x, y) to (10 - 2y, 2x), so (1, 0) becomes (10, 2), and the radius doubles
    // although the diagonal is zero. The gradient's own shift by (3, 0) becomes (0, 6) on the
    // turned page, and the material holds its inverse, hence -6.
    const VUXMath3x3Matrix turnedAndDoubled(0, -2, 10, 2, 0, 0, 0, 0, 1);
    const auto material = VUXAdopt(VUX2DGUtils::CreateMaterialFromGradient(&gradient, turnedAndDoubled));

    const std::pair<const char*, float> expected[] = {{"NbStop", 10},
                                                      {"StopOffset0", 0},
                                                      {"StopOffset1", 0.125f},
                                                      {"StopOffset9", 1},
                                                      {"StopColor9", 0.625f},
                                                      {"Linear", 0},
                                                      {"Radius", 10},
                                                      {"PtAX", 10},
                                                      {"PtAY", 2},
                                                      {"PtBX", 8},
                                                      {"a11", 1},
                                                      {"a13", 0},
                                                      {"a23", -6}};
    for (const auto& [name, value] : expected) EXPECT_FLOAT_EQ(material->GetParameterValue(name)[0], value) << name;
    EXPECT_EQ(VUX2DGUtils::CreateMaterialFromGradient(nullptr, {}), nullptr);
    EXPECT_EQ(VUX2DGUtils::AddRaster({}), nullptr);
}

}  // namespace
