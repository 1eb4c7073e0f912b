/*
 * Checks what a job does to pages: default attributes, the mapping from drawing to paper, banner
 * and logo, and the translation of colours, widths, dashes, gradients and patterns. The fixture is
 * itself the generator under test, so the tests call it directly and read its protected state.
 * Usually a test fills in job, passes it to Begin or BeginQuietly, draws, and compares the driver
 * calls that Take or GetCalls return. Changes to job count from the next call that is given it.
 */
#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "framework/generator/page/Banner.h"
#include "host/canvas/model/VUXPrintGradient.h"
#include "host/fonts/GlyphSource.h"
#include "host/fonts/VUXFont.h"
#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "host/math/VUXMathMatrices.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pages : public testing::Test, public RecordingGenerator {
protected:
    Pages() : RecordingGenerator(kFullDriver) {}

    // GetDeviceCoordinates overwrites its arguments, so the array holds the paper position by the
    // time it is formatted.
    std::string OnPage(float iX, float iY) const {
        float point[] = {iX, iY};
        GetDeviceCoordinates(point[0], point[1]);
        return PointsText(1, point);
    }

    VUXPrintParameters job;
};

using Attributes = Pages;

TEST_F(Pages, AJobStartsWithItsDefaultAttributes) {
    job.SetLineCap(kPrintCapRound);
    Begin(job, "first");
    EXPECT_THAT(Take(), ElementsAre("DrvBegin", "DrvSetDrawWidth 0", "DrvSelectDrawColor 0", "DrvSelectFillColor 0",
                                    "DrvSetLineCap 12", "DrvSetTextAttribute 0 12", "DrvSetTextAttribute 2 4",
                                    "DrvSetTextAttribute 9 1", "DrvSetTextAttribute 10 0", "DrvSetTextAttribute 4 26",
                                    "DrvSetTextAttribute 5 0", "DrvSetTextAttribute 6 0", "DrvSetTextAttribute 7 32",
                                    "DrvSetTextAttribute 8 0"));
    // Without a title of its own the new page keeps the one before it.
    StartNewPage(job);
    EXPECT_EQ(_title, "first");
    StartNewPage(job, "third");
    EXPECT_EQ(_title, "third");
    // The width has been 0 since Begin, yet the first call is sent because a new page makes the
    // driver's attributes unknown. The second changes nothing and is dropped.
    SetDrawWidth(0);
    SetDrawWidth(0);
    End();
    EXPECT_THAT(Take(), ElementsAre("DrvFormFeed", "DrvFormFeed", "DrvSetDrawWidth 0", "DrvEnd"));
    EXPECT_EQ(_pageCount, 3);
}

// With scale 2, origin (10,20) and a drawing of 100 by 50, the point (10,5) lands at 10 + 2 * 10 =
// 30 and 20 + 2 * 5 = 30. After a quarter turn x comes from the distance to the top edge, 10 + 2 *
// (50 - 5) = 100, and y from the old x, 20 + 2 * 10 = 40.
TEST_F(Pages, TheDrawingIsScaledTurnedAndMoved) {
    job.SetScale(2);
    job.SetPosition(10, 20);
    SetDrawingSize(100, 50);
    const char* expected[] = {"(30,30)", "(100,40)", "(190,110)", "(20,200)"};
    for (int turns = 0; turns < 4; ++turns) {
        job.SetRotation(static_cast<VUXPrintRotation>(turns));
        Begin(job);
        EXPECT_EQ(OnPage(10, 5), expected[turns]);

        // The matrix has to agree with the point mapping after the scale is changed in mid-job,
        // not just with the scale the job began with.
        SetScale(1);
        VUXMath3x3Matrix m;
        GetDeviceMatrix(m);
        const float mapped[] = {static_cast<float>(m(0, 0) * 10 + m(0, 1) * 5 + m(0, 2)),
                                static_cast<float>(m(1, 0) * 10 + m(1, 1) * 5 + m(1, 2))};
        EXPECT_EQ(PointsText(1, mapped), OnPage(10, 5));
    }
    SetScale(2);
    VUXMath3x3Matrix scaled;
    GetDeviceMatrix(scaled);
    EXPECT_EQ(scaled, VUXMath3x3Matrix(0, 2, -40, -2, 0, 170, 0, 0, 1));
}

// The margins of 10 leave 190 by 277 on A4. Unturned, the scale is 190 / 100 = 1.9 and the height
// 95, so the drawing starts at (297 - 95) / 2 = 101.
TEST_F(Pages, FittingCentresTheDrawingInTheMargins) {
    job.SetMapToPaper(kMapFitToPaper);
    SetDrawingSize(100, 50);
    Begin(job);
    EXPECT_EQ(OnPage(0, 0) + OnPage(100, 50), "(10,101)(200,196)");

    // A quarter turn allows the larger scale 277 / 100 = 2.77. The width is then 138.5, which
    // leaves 35.75 on either side.
    job.SetRotation(kRotationAutomatic);
    Begin(job);
    EXPECT_EQ(GetRotation(), 1);
    EXPECT_EQ(OnPage(0, 50) + OnPage(100, 0), "(35.75,10)(174.25,287)");

    job.GetCurrentForm().SetOrientation(kOrientationLandscape);
    Begin(job);
    EXPECT_EQ(GetRotation(), 0);
    EXPECT_EQ(_paperWidth, 297);

    job.SetMapToPaper(kMapPaperFitted);
    Begin(job);
    EXPECT_EQ(GetScale(), 1);
}

// The job asks for no turn itself. The orientation is settled as portrait first, and the wide
// drawing is then turned to suit it.
TEST_F(Pages, AutomaticOrientationFollowsTheDefaultPrinterAndTurnsTheDrawing) {
    job.GetCurrentForm().SetOrientation(kOrientationAutomatic);
    SetDrawingSize(300, 200);
    Begin(job);
    EXPECT_EQ(_parameters.GetCurrentForm().GetOrientation(), kOrientationPortrait);
    EXPECT_EQ(GetRotation(), 1);
}

// The fixed side of the roll stays 900 and the other one follows the drawing at scale 2, in spite
// of the fit-to-paper setting. Upright that is 500 * 2 plus the margins 3 and 4, so 1007; across
// the roll it is 100 * 2 plus 1 and 2, so 203. A quarter turn swaps which side of the drawing
// counts.
TEST_F(Pages, ARollIsCutToTheDrawing) {
    job.SetScale(2);
    job.SetMargins(1, 2, 3, 4);
    job.SetMapToPaper(kMapFitToPaper);
    SetDrawingSize(100, 500);
    const struct {
        VUXPrintOrientation orientation;
        VUXPrintRotation rotation;
        float width, height;
    } cases[] = {{kOrientationPortrait, kRotation0, 900, 1007},
                 {kOrientationPortrait, kRotation270, 900, 207},
                 {kOrientationLandscape, kRotation180, 203, 900},
                 {kOrientationLandscape, kRotation90, 1003, 900}};
    for (const auto& [orientation, rotation, width, height] : cases) {
        job.SetCurrentForm(VUXPrintForm("USER", 900, VUXPrintForm::kRollLength, kUnitMillimetre, orientation));
        job.SetRotation(rotation);
        Begin(job);
        EXPECT_EQ(std::pair(_paperWidth, _paperHeight), std::pair(width, height));
        EXPECT_EQ(std::pair(_originX, _originY), std::pair(1.0f, 4.0f));
    }
}

// The banner is drawn while its page is being closed, just before the form feed, so each page
// still shows its own number. It ignores the drawing's scale and rotation: (21,21) is 1 inside the
// margins of 20.
TEST_F(Pages, EachPageGetsItsBannerWhenItIsClosedAndTheNextKeepsItsMapping) {
    job.SetBanner("$PAGE/$PAGE");
    job.SetBannerPosition(kBannerBottom);
    job.SetMargins(20, 20, 20, 20);
    job.SetScale(2);
    job.SetRotation(kRotation180);
    SetDrawingSize(50, 50);
    BeginQuietly(job);
    StartNewPage();
    EXPECT_EQ(GetCalls().back(), "DrvFormFeed");
    // The half turn at scale 2 gives (50 - 10) * 2 = 80, which shows that the mapping used for the
    // banner has been undone.
    EXPECT_EQ(OnPage(10, 10), "(80,80)");
    SetDrawWidth(0);
    EXPECT_EQ(GetCalls().back(), "DrvSetDrawWidth 0");
    StartNewPage(job);
    End();
    EXPECT_THAT(GetCalls("DrvDrawText"), ElementsAre("DrvDrawText (21,21) \"1/1\"", "DrvDrawText (21,21) \"2/2\"",
                                                     "DrvDrawText (21,21) \"3/3\""));
}

// With pixels of 5 by 5 the logo covers 20 by 10. For a top banner the text ends at (189,276), 1
// inside the margins, and the logo starts at 276 - 10 = 266 on the left. Beside a vertical banner
// the logo is turned too, so it becomes 2x4 pixels and starts at 276 - 20 = 256.
TEST_F(Pages, TheLogoSitsOppositeTheBanner) {
    VUXPixelImage logo(4, 2, kPixelRGB);
    std::vector<unsigned char> png;
    WriteToMemoryPNGPixelImage(&logo, png);
    job.SetLogoFileNameUnicode(WriteFile("logo.png", std::string(png.begin(), png.end())));
    job.SetLogoVisibility(1);
    job.SetBanner("b");
    job.SetMargins(20, 20, 20, 20);
    const struct {
        VUXPrintBannerPosition position;
        int anchor, angle;
        std::string text, logo;
    } cases[] = {{kBannerTop, 42, 0, "(189,276)", "(21,266) 4x2"},
                 {kBannerBottom, 31, 0, "(21,21)", "(169,21) 4x2"},
                 {kBannerLeft, 34, 90, "(21,21)", "(21,256) 2x4"},
                 {kBannerRight, 39, 90, "(189,276)", "(179,21) 2x4"}};
    for (const auto& [position, anchor, angle, text, place] : cases) {
        job.SetBannerPosition(position);
        BeginQuietly(job);
        End();
        const Calls calls = Take();
        // The banner comes last in a page, so its calls are the five that end the job.
        EXPECT_THAT(Calls(calls.end() - 5, calls.end()),
                    ElementsAre("DrvSetTextAttribute 7 " + std::to_string(anchor),
                                "DrvSetTextAttribute 6 " + std::to_string(angle), "DrvDrawText " + text + " \"b\"",
                                "DrvDrawBitmap " + place + " format 2 pixel 5x5", "DrvEnd"));
    }
    // A logo file that cannot be read leaves the bitmap out and the job goes on.
    job.SetLogoFileNameUnicode("missing.png");
    BeginQuietly(job);
    End();
    EXPECT_THAT(GetCalls("DrvDrawBitmap"), IsEmpty());
}

// A size in the job wins over the environment variable, and a variable that is negative or not a
// number gives the default of 4. The stroke font is set first because the 32 to 21 ratio below
// depends on it.
TEST_F(Pages, TheBannerHeightComesFromTheJobOrTheEnvironment) {
    vuxhost::SetDefaultFont(vuxhost::kStrokeFontName);
    job.SetBannerPosition(kBannerTop);
    // The banner is drawn when the page closes, so a whole job has to run before _text holds its
    // height.
    const auto height = [&](const char* iVariable) {
        setenv("VUXPRINT_BANNER_TEXT_HEIGHT", iVariable, 1);
        Begin(job);
        End();
        return _text.height;
    };
    EXPECT_EQ(height("6.5"), 6.5f);
    EXPECT_EQ(height("-1"), 4);
    EXPECT_EQ(height("tall"), 4);
    job.SetBannerSize(1, 21);
    EXPECT_EQ(height("6.5"), 32) << "the stroke font's line is 32 units to an em of 21";
    EXPECT_EQ(_text.scale, 0.1f);
}

TEST(Banner, AFontWithoutAnEmLeavesTheGivenHeightAlone) {
    struct NoEm : vuxhost::GlyphSource {
        // Ascent and descent make a line of 10 units, but without an em there is nothing to divide
        // by, so the 7 comes back as given.
        NoEm() { _metrics = {.unitsPerEm = 0, .ascent = 8, .descent = -2}; }
        std::optional<vuxhost::Glyph> Load(char32_t) const override { return std::nullopt; }
    };
    const VUXFont font({}, std::make_unique<NoEm>());
    VUXPrintParameters job;
    job.SetBannerSize(1, 7);
    EXPECT_EQ(vuxprt::BannerTextHeight(job, &font), 7);
}

TEST(Banner, ALogoWithoutHeightIsLeftOut) {
    VUXPixelImage logo(4, 2, kPixelRGB);
    logo.SetYPixelSize(0);
    EXPECT_FALSE(vuxprt::FitLogo(logo));
}

// Pure white is turned into black while 0.995 is still passed as near white, 1. An index outside
// the table loses its sign and wraps, so -300 becomes 300 - 256 = 44. Monochrome keeps white just
// for values next to 1. Gamma 2 takes the square root, 0.25 to 0.5, and NAN counts as 0.
TEST_F(Attributes, ColoursPassThroughTheJobsRules) {
    const struct {
        int index;
        float red, green, blue;
        VUXPrintColorMode mode;
        float gamma;
        const char* defined;
    } cases[] = {
        {5, 1, 1, 1, kColorModeColor, 1, "5 0 0 0"},
        {5, 0.995f, 1, 1, kColorModeColor, 1, "5 1 1 1"},
        {-300, 1, 1, 1, kColorModeColor, 1, "44 1 1 1"},
        {5, 1, 0, 0, kColorModeGrey, 1, "5 0.3 0.3 0.3"},
        {5, 0.9f, 0.9f, 0.9f, kColorModeMonochrome, 1, "5 0 0 0"},
        {5, 0.9999f, 1, 1, kColorModeMonochrome, 1, "5 1 1 1"},
        {5, 0.25f, NAN, 1, kColorModeColor, 2, "5 0.5 0 1"},
        {5, 0.25f, 0, 1, kColorModeColor, 1, "5 0.25 0 1"},  // the earlier gamma is gone
    };
    for (const auto& [index, red, green, blue, mode, gamma, defined] : cases) {
        job.SetColorMode(mode);
        job.SetGamma(gamma);
        BeginQuietly(job);
        DefineColor(index, red, green, blue);
        EXPECT_THAT(Take(), ElementsAre(std::string("DrvDefineColor ") + defined));
    }
    // A component above 1 drops the whole definition.
    DefineColor(5, 1.2f, 0, 0);
    EXPECT_THAT(Take(), IsEmpty());
}

// The answer of IsAKindOf switches the range check off. With a gamma the values must still fit the
// table, so 1.2 is cut to 1 and -3 to 0 before 0.25 becomes 0.5.
TEST(Converter, ItsColoursAreNotCheckedButStayWithinTheGammaTable) {
    struct Converter : RecordingGenerator {
        int IsAKindOf(const char* iName) const override { return std::string_view(iName) == "VUXPrintCGMConvertor"; }
    } converter;
    VUXPrintParameters job;
    converter.BeginQuietly(job);
    converter.DefineColor(5, 1.2f, -3, 0.25f);
    EXPECT_THAT(converter.Take(), ElementsAre("DrvDefineColor 5 1.2 -3 0.25"));
    job.SetGamma(2);
    converter.BeginQuietly(job);
    converter.DefineColor(5, 1.2f, -3, 0.25f);
    EXPECT_THAT(converter.Take(), ElementsAre("DrvDefineColor 5 1 0 0.5"));
}

// 300 wraps to 44, so selecting 44 afterwards is no change and is not sent. A fill index keeps its
// sign and becomes -44. Redefining 44 repeats the draw selection, since the driver may still hold
// the old colour.
TEST_F(Attributes, RedefiningASelectedColourSelectsItAgain) {
    BeginQuietly();
    SelectDrawColor(300);
    SelectDrawColor(44);
    SelectFillColor(-300);
    DefineColor(44, 0, 1, 0);
    EXPECT_THAT(Take(), ElementsAre("DrvSelectDrawColor 44", "DrvSelectFillColor -44", "DrvDefineColor 44 0 1 0",
                                    "DrvSelectDrawColor 44"));
}

// _drawWidth keeps the width as the caller gave it; just the value sent to the driver is scaled or
// zeroed.
TEST_F(Attributes, WidthsAreAbsoluteScaledOrNone) {
    job.SetScale(2);
    for (const auto& [mode, sent] : {std::pair(kLineSpecificationAbsolute, "0.35"),
                                     {kLineSpecificationScaled, "0.7"},
                                     {kLineSpecificationNoThickness, "0"}}) {
        job.SetLineWidthSpecificationMode(mode);
        BeginQuietly(job);
        SetDrawWidth(0.35f);
        EXPECT_THAT(Take(), ElementsAre(std::string("DrvSetDrawWidth ") + sent));
        EXPECT_EQ(_drawWidth, 0.35f);
    }
}

// The count arrives as a float and is cut to a whole number: 2.9 reads two lengths and never the
// 99. An all-zero list takes no new slot. The last call leaves the per-segment mode from the call
// before it in place.
TEST_F(Attributes, UserDashesBecomeASlot) {
    const float dashes[] = {3, -1, 99};
    const float zeros[] = {0, 0};
    SetLineStyle(kLineStyleUser, 2.9f, dashes);
    SetLineStyle(kLineStyleUser, 2, zeros);
    SetLineStyle(kLineStylePerSegment, 2, dashes);
    SetLineStyle(kLineStyleUser, 0, nullptr);
    EXPECT_THAT(Take(),
                ElementsAre("DrvSetLineStyle 9", "DrvSetLineStyle 8", "DrvSetLineStyle 9", "DrvSetLineStyle style 7"));
    EXPECT_EQ(_lineTypeMode, kLineTypeModePerSegment);
}

// Two references are the test's and the generator's. A null gradient does not release the one
// held; another gradient does.
TEST_F(Attributes, AGradientIsHeldUntilAnotherReplacesIt) {
    const auto first = VUXMakeRef<VUXPrintGradientLinear>(VUXMathPoint2D(0, 0), VUXMathPoint2D(1, 0));
    SetGradient(first.Get());
    SetGradient(nullptr);
    EXPECT_EQ(first->GetReferenceCount(), 2u);
    SetGradient(VUXAdopt(first->Clone()).Get());
    EXPECT_EQ(first->GetReferenceCount(), 1u);
}

// At (1,2) the tile position is u = 0.1 + 0.04 + 0.05 = 0.19 and v = 0.03 + 0.4 + 0.1 = 0.53. Each
// quarter turn maps (u,v) to (1 - v, u), so the next is (0.47,0.19). The stored coefficients take
// paper coordinates, so they must undo scale, position and rotation as well.
TEST_F(Attributes, APatternTurnsWithThePage) {
    job.SetScale(2);
    job.SetPosition(10, 20);
    SetDrawingSize(100, 50);
    const VUXPixelImage tile(4, 2, kPixelRGBA);
    float u[] = {0.1f, 0.02f, 0, 0.05f};
    float v[] = {0.03f, 0.2f, 0, 0.1f};
    // The point (1, 2) of the drawing is (0.19, 0.53) of the tile, which turns counter-clockwise in its unit square.
    const char* expected[] = {"(0.19,0.53)", "(0.47,0.19)", "(0.81,0.47)", "(0.53,0.81)"};
    for (int turns = 0; turns < 4; ++turns) {
        job.SetRotation(static_cast<VUXPrintRotation>(turns));
        Begin(job);
        SetPattern(&tile, u, v);
        float x = 1, y = 2;
        GetDeviceCoordinates(x, y);
        const float onTile[] = {_patternU[0] * x + _patternU[1] * y + _patternU[3],
                                _patternV[0] * x + _patternV[1] * y + _patternV[3]};
        EXPECT_EQ(PointsText(1, onTile), expected[turns]);
        // Odd turns swap the sides of the 4 by 2 tile, so the generator holds a turned image there
        // and not the caller's.
        EXPECT_EQ(_patternImage->GetWidth(), turns % 2 ? 2 : 4);
    }
    // The extra reference keeps the turned image alive after it is replaced. A null image changes
    // nothing; the next tile releases the old one, and the caller's tile is not held at all.
    const VUXRef<const VUXPixelImage> turned = VUXRetain(_patternImage);
    SetPattern(nullptr, u, v);
    EXPECT_EQ(_patternImage, turned.Get());
    SetPattern(&tile, u, v);
    EXPECT_EQ(turned->GetReferenceCount(), 1u);
    EXPECT_EQ(tile.GetReferenceCount(), 1u);
}

}  // namespace
}  // namespace vuxtest
