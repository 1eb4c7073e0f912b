/*
 * Feeds text attributes and short strings to a recording print generator, then compares the driver
 * calls it logged and the box around the shapes it drew with values worked out from the fonts'
 * units. The fixture is the generator under test, so attributes set in one step stay in force for
 * the next steps of that test. Take returns the calls logged so far and starts a new log, which is
 * why setup often ends with it. The last tests call the TrueType tessellation directly, without a
 * generator.
 */
#include <algorithm>
#include <numeric>

#include <gmock/gmock.h>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/fonts/VUXFont.h"
#include "tests/support/RecordingGenerator.h"

namespace vuxtest {
namespace {

using testing::ElementsAre;
using vuxprt::Point2f;

// DejaVu Sans has 2048 units to the em, an ascender of 1901 and a descender of -483. Its "I" is the rectangle from 201
// to 403 and up to 1493, as high as its "A", in an advance of 604.
VUXTrueTypeFont* DejaVu() { return static_cast<VUXTrueTypeFont*>(VUXFont::sGetFont("DejaVuSans.ttf", 0, false)); }

// The corners go in as left, bottom, right, top, so that they print as two points, lower left then
// upper right. The range must not be empty, because minmax needs at least one element.
std::string BoxText(std::span<const Point2f> iPoints) {
    const auto [left, right] = std::ranges::minmax(iPoints, {}, &Point2f::x);
    const auto [bottom, top] = std::ranges::minmax(iPoints, {}, &Point2f::y);
    const float corners[] = {left.x, bottom.y, right.x, top.y};
    return PointsText(2, corners);
}

class Text : public testing::Test, public RecordingGenerator {
protected:
    Text() : RecordingGenerator(kFullDriver) {
        textSupport = kTextSupportGeometry;
        BeginQuietly();
    }

    // The cast selects the numeric overload. A plain 0 would also convert to the font pointer of
    // the other one.
    void Set(VUXPrintTextAttribute iKind, double iValue) { SetTextAttribute(iKind, static_cast<float>(iValue)); }

    void UseStrokeFont(const char* iName = vuxhost::kStrokeFontName) {
        SetTextAttribute(kTextFont, VUXFont::sGetFont(iName, 0, false));
        Set(kTextHeight, 32);  // one millimetre to the font's unit
        Take();
    }

    /// The box around a text drawn at (100, 100).
    std::string Drawn(const char* iText) {
        // Shapes left by an earlier call would widen the box.
        shapes.clear();
        DrawGeometricText(100, 100, iText);
        std::vector<Point2f> points;
        for (const Shape& shape : shapes) points.insert(points.end(), shape.points.begin(), shape.points.end());
        return points.empty() ? "nothing" : BoxText(points);
    }

    // Empties the log first, so that an earlier native call cannot count. The point (15, 15) lies
    // inside the first polygon of each scissor used below, so the text is not lost to clipping.
    bool IsNative() {
        Take();
        DrawGeometricText(15, 15, "I");
        return !GetCalls("DrvDrawText").empty();
    }
};

TEST_F(Text, AttributesFollowThePage) {
    VUXPrintParameters job;
    job.SetScale(2);
    job.SetRotation(kRotation90);
    for (int zoom : {1, 0}) {
        job.GetVisuParameters()->SetZoomText(zoom);
        BeginQuietly(job);
        Set(kTextHeight, 3);
        Set(kTextExtraSpacing, 3);
        // A full turn is taken off, 370 - 360 = 10, whereas the orientation gets the page's
        // rotation added, 30 + 90 = 120.
        Set(kTextSlant, 370);
        Set(kTextOrientation, 30);
        // With text zoom the lengths are multiplied by the scale, 3 * 2 = 6; without it they reach
        // the driver unchanged.
        const std::string length = zoom ? "6" : "3";
        EXPECT_THAT(Take(), ElementsAre("DrvSetTextAttribute 2 " + length, "DrvSetTextAttribute 8 " + length,
                                        "DrvSetTextAttribute 5 10", "DrvSetTextAttribute 6 120"));
    }
}

TEST_F(Text, NumberedFontsTakeTheWeightAndSlantInForce) {
    const auto font = [&](int iNumber) {
        Set(kTextFont, iNumber);
        return _font ? _font->GetName().Bytes() : "none";
    };
    EXPECT_EQ(font(kTextFontDefault), "DejaVuSans.ttf");
    EXPECT_EQ(font(kTextFontCourier), "Coure.pfb");
    Set(kTextWeight, kTextWeightExtraBold);
    EXPECT_EQ(font(kTextFontTimes), "DutchB.pfb");
    // The weight set above is still in force, so the next font comes out both bold and slanted.
    // The symbol font has one file whatever the two say, and an unknown number leaves no font.
    Set(kTextSlant, 12);
    EXPECT_EQ(font(kTextFontPalatino), "SwissBI.pfb");
    EXPECT_EQ(font(kTextFontSymbol), "SymbP.pfb");
    EXPECT_EQ(font(99), "none");
}

TEST_F(Text, AFontBringsItsWeightAndNoFontMeansTheDefault) {
    SetTextAttribute(kTextFont, VUXFont::sGetFont("DejaVuSans-Bold.ttf", 0, false));
    SetTextAttribute(kTextFont, nullptr);
    // The weight that belongs to a font is sent before the font itself, and a null font puts the
    // former kind of weight back in the same order.
    EXPECT_THAT(Take(), ElementsAre("DrvSetTextAttribute 4 27", "DrvSetTextAttribute 0 font DejaVuSans-Bold.ttf",
                                    "DrvSetTextAttribute 4 26", "DrvSetTextAttribute 0 font null"));
    EXPECT_NE(Drawn("I"), "nothing");

    // With no font in the table there is no default to fall back on, so the same call now draws
    // nothing.
    vuxhost::SetFontTable({});
    SetTextAttribute(kTextFont, nullptr);
    EXPECT_EQ(Drawn("I"), "nothing");
}

TEST_F(Text, OutlinesAreFilledInTheDrawColour) {
    SelectDrawColor(7);
    SelectFillColor(3);
    Take();
    // Empty text must leave no trace: the calls expected below belong to the "O" alone.
    DrawGeometricText(20, 20, "");
    DrawGeometricText(20, 20, "O");
    // The glyph is filled, so the draw colour stands in as fill colour for the time of the call.
    // Fill colour 3 and fill rule 0 are put back afterwards, in the reverse order.
    EXPECT_THAT(Take(),
                ElementsAre("DrvSetPolygonFillRule 1", "DrvSelectFillColor 7", testing::StartsWith("DrvFillArea"),
                            "DrvSelectFillColor 3", "DrvSetPolygonFillRule 0"));
    EXPECT_EQ(shapes.at(0).counts.size(), 2u) << "the letter and its hole";
    EXPECT_EQ(PrintSlantMatrix, 0);
}

TEST_F(Text, TheHeightSpansTheLineAndAnchorsPlaceIt) {
    Set(kTextHeight, 23.84);  // a hundred units to the millimetre
    // The line is 1901 + 483 = 2384 units high. Bottom lifts the text by the descender, 4.83, and
    // top lowers it by the ascender, 19.01. Half lowers it by half the capital, 14.93 / 2 = 7.465.
    // Centre and right move it left by 3.02 and 6.04, half and all of the advance. The last case
    // depends on its place, since it expects the anchor of the case before.
    const std::pair<VUXPrintTextAttribute, const char*> cases[] = {
        {kTextAnchorLeftBase, "(102.01,100) (104.03,114.93)"},
        {kTextAnchorLeftBottom, "(102.01,104.83) (104.03,119.76)"},
        {kTextAnchorCentreHalf, "(98.99,92.535) (101.01,107.465)"},
        {kTextAnchorRightTop, "(95.97,80.99) (97.99,95.92)"},
        {kTextCode, "(95.97,80.99) (97.99,95.92)"},  // not an anchor: no change
    };
    for (const auto& [anchor, box] : cases) {
        Set(kTextAnchor, anchor);
        EXPECT_EQ(Drawn("I"), box) << anchor;
    }
}

TEST_F(Text, SlantKeepsTheHeightAndTheAdvance) {
    UseStrokeFont();  // whose "I" is one stroke, 21 high, in the middle of an advance of 8
    EXPECT_EQ(Drawn("II"), "(104,100) (112,121)");
    Set(kTextSlant, 45);
    // A slant of 45 degrees moves the top by its height, 112 + 21 = 133, and leaves the feet where
    // they were.
    EXPECT_EQ(Drawn("II"), "(104,100) (133,121)");
    Set(kTextSlant, 180);
    EXPECT_EQ(Drawn("II"), "(104,79) (112,100)");
    Set(kTextSlant, 0);
    Set(kTextWidthRatio, 2);
    Set(kTextScale, 1);
    Set(kTextOrientation, 90);
    // Turned by 90 degrees, the text runs up the page. The first stroke is at 4 * 2 = 8 and the
    // second 37 further on: the doubled advance of 16 and 21 more that come with a kTextScale of
    // 1.
    EXPECT_EQ(Drawn("II"), "(79,108) (100,145)");
}

TEST_F(Text, AMirroredItalicStrokeFontDoesNotLeanTwice) {
    UseStrokeFont(vuxhost::kItalicStrokeFontName);
    Set(kTextSlant, 180);
    const std::string mirrored = Drawn("I");
    Set(kTextSlant, 165);
    EXPECT_EQ(Drawn("I"), mirrored);
}

TEST_F(Text, StrokesAreClippedAndAsWideAsThePrintRunSays) {
    UseStrokeFont();
    SetDrawWidth(0.5f);
    const float scissor[] = {0, 0, 200, 0, 200, 110, 0, 110};
    BeginDrawScissor(4, scissor);
    // A positive ratio is a share of the letter's height, 0.1 * 21 = 2.1, and a negative one gives
    // the width itself, 0.3. The pen goes back to 0.5 after the text.
    for (const auto& [ratio, width] : {std::pair(0.1, "DrvSetDrawWidth 2.1"), {-0.3, "DrvSetDrawWidth 0.3"}}) {
        VUXPrintPropertiesManager::SetStrokeFontPrintRatio(ratio);
        Take();
        DrawGeometricText(100, 100, "I");
        EXPECT_THAT(GetCalls("DrvSetDrawWidth"), ElementsAre(width, "DrvSetDrawWidth 0.5"));
        // The stroke runs from 121 down to 100 and is cut at the scissor's upper edge, 110.
        EXPECT_THAT(GetCalls("DrvDraw"), ElementsAre("DrvDrawPolyline disjoint (104,110) (104,100)"));
    }
}

TEST_F(Text, NativeTextIsUsedWhileTheDriverCanClipIt) {
    // Each table holds the number of polygons, then for each polygon its number of points and
    // their coordinates.
    const float square[] = {1, 4, 20, 10, 20, 20, 10, 20, 10, 10};
    const float triangle[] = {1, 3, 10, 10, 30, 10, 10, 30};
    const float two[] = {2, 3, 10, 10, 30, 10, 10, 30, 3, 50, 50, 60, 50, 50, 60};
    // A driver that clips to rectangles serves when the scissor is a rectangle along the text's
    // own axes, so -90 degrees passes and 45 does not. One that clips to polygons takes a single
    // polygon at any of these angles, but not two.
    const struct {
        const float* scissor;
        VUXPrintTextClipping clipping;
        float angle;
        bool isNative;
    } cases[] = {
        {nullptr, kTextClippingNone, 45, true},      {square, kTextClippingNone, 0, false},
        {square, kTextClippingRectangle, 0, true},   {square, kTextClippingRectangle, -90, true},
        {square, kTextClippingRectangle, 45, false}, {triangle, kTextClippingRectangle, 0, false},
        {triangle, kTextClippingPolygon, 45, true},  {two, kTextClippingPolygon, 0, false},
        {nullptr, kTextClippingRectangle, 45, true},
    };
    textSupport = kTextSupportNative;
    for (const auto& step : cases) {
        step.scissor ? BeginDrawScissors(step.scissor) : EndDrawScissor();
        textClipping = step.clipping;
        Set(kTextOrientation, step.angle);
        // The loop variable is a reference into the array, so the difference is the index of the
        // failing case.
        EXPECT_EQ(IsNative(), step.isNative) << &step - cases;
    }
    textSupport = kTextSupportNone;
    // The last case has ended the scissor, so it is the missing text support that keeps the page
    // empty here.
    EXPECT_EQ(Drawn("I"), "nothing");
}

TEST_F(Text, FontVersionZeroSizesByCapitalsAndFillsGlyphByGlyph) {
    Set(kTextFontVersion, 0);
    Set(kTextHeight, 14.93 * 2384 / 2048);
    // The second "I" starts after an advance of 6.04 and a blank of 6.51, so its right edge is at
    // 112.55 + 4.03 = 116.58.
    EXPECT_EQ(Drawn("I I"), "(102.01,100) (116.58,114.93)");  // a blank is 651 units
    EXPECT_EQ(shapes.size(), 2u);
}

struct Glyphs {
    std::vector<std::vector<int>> counts;
    std::vector<Point2f> points;
};

// The tessellation allocates a count array and a point array for each glyph, and the caller must
// delete both. The local arrays have room for eight glyphs, so the text may not yield more.
Glyphs Tessellate(const char* iText, float iSize, int iAcross, int iUp, float iAngle = 0, float iSlant = 0) {
    int glyphCount = -1;
    int contours[8];
    int* counts[8];
    float* points[8];
    TesselateTTFFont_X9(0, 0, DejaVu(), iText, iSize, iAcross, iUp, iAngle, iSlant, glyphCount, contours, counts,
                        points);
    Glyphs glyphs;
    for (int i = 0; i < glyphCount; ++i) {
        const std::vector<int>& glyph = glyphs.counts.emplace_back(counts[i], counts[i] + contours[i]);
        std::ranges::copy(vuxprt::AsPoints(points[i], std::reduce(glyph.begin(), glyph.end())),
                          std::back_inserter(glyphs.points));
        delete[] counts[i];
        delete[] points[i];
    }
    return glyphs;
}

TEST(TrueTypeTessellation, AnchorsScaleByTheEmAndGlyphsByTheCapital) {
    const auto box = [](auto... iArguments) { return BoxText(Tessellate("I", 14.93f, iArguments...).points); };
    EXPECT_EQ(box(kTextAlignLeft, kTextAlignBase), "(2.01,0) (4.03,14.93)");
    EXPECT_EQ(box(kTextAlignCentre, kTextAlignHalf), "(-1.01,-7.465) (1.01,7.465)");
    // The glyph is scaled so that its capital is 14.93 high, but the anchor takes the ascender by
    // the em: 1901 * 14.93 / 2048 = 13.858.
    EXPECT_EQ(box(kTextAlignRight, kTextAlignTop), "(-4.03,-13.858) (-2.01,1.072)");
    EXPECT_EQ(box(kTextAlignLeft, kTextAlignBottom), "(2.01,-3.521) (4.03,11.409)");
    EXPECT_EQ(box(kTextAlignLeft, kTextAlignBase, 90.0f), "(-14.93,2.01) (0,4.03)");
    EXPECT_EQ(box(kTextAlignLeft, kTextAlignBase, 0.0f, 45.0f), "(2.01,0) (18.96,14.93)");
    // A slant of one degree is not applied; it would move the right edge by 0.26.
    EXPECT_EQ(box(kTextAlignLeft, kTextAlignBase, 0.0f, 1.0f), "(2.01,0) (4.03,14.93)");
    EXPECT_EQ(box(kTextAlignLeft, kTextAlignBase, 0.0f, -180.0f), "(2.01,-14.93) (4.03,0)");
}

TEST(TrueTypeTessellation, CurvesGetFourSegmentsAMillimetreUpToTwenty) {
    // Each contour of the "O" is eight quadratic pieces, and a piece gives its start and one point more than segments.
    EXPECT_THAT(Tessellate(" O I", 1000, 0, 3).counts, ElementsAre(ElementsAre(8 * 22, 8 * 22), ElementsAre(5)));
    // Three points mean a single segment. At size zero there are none left, which still gives two
    // points for each piece.
    EXPECT_THAT(Tessellate("O", 0.1f, 0, 3).counts, ElementsAre(ElementsAre(8 * 3, 8 * 3)));
    EXPECT_THAT(Tessellate("O", 0, 0, 3).counts, ElementsAre(ElementsAre(8 * 2, 8 * 2)));

    int glyphCount = -1;
    // A missing font must set the count to 0 before the output arrays are touched, since these are
    // null here.
    TesselateTTFFont_X9(0, 0, nullptr, "O", 1, 0, 3, 0, 0, glyphCount, nullptr, nullptr, nullptr);
    EXPECT_EQ(glyphCount, 0);
}

}  // namespace
}  // namespace vuxtest
