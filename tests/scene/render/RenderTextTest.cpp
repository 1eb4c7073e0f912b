/*
 * Checks the attributes, position, scissor and layer that text is printed with. Tests change the
 * shared layout, draw with Text, FreeTypeText or an annotation call, and then read the result
 * through Values or ScissorRange. Both helpers consume the recorded calls, so a drawing can be
 * read through just one of them. Attributes are asked for by the number that the generator
 * receives.
 */
#include <algorithm>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "host/scene/primitives/VUX2DGeometricTextGP.h"
#include "host/scene/primitives/VUX2DPrimitives.h"
#include "host/scene/primitives/VUXTextPrimitives.h"
#include "tests/scene/render/RenderFixture.h"
#include "tests/support/Sandbox.h"

namespace {

using vuxtest::Calls;
using vuxtest::NumberText;

class RenderText : public vuxtest::RenderFixture {
protected:
    // Draws with the layout as it stands at the call, so tests change its fields between calls.
    void Text(VUXRender& ioRender) { VUX2DGeometricTextGP("abc", layout, font).Draw(ioRender); }
    void Text() { Text(*render); }

    void FreeTypeText(float iX = 20) {
        const VUXTextureFont face(VUXFreeTypeFace(vuxhost::kStrokeFontName, true));
        VUXFreeTypeTextGP({iX, 30, 0}, "abc", {.height = 6}, face).Draw(*render);
    }

    /// The values that the attributes were last given, then the position of the text.
    std::string Values(std::initializer_list<int> iKinds) {
        const Calls calls = Printed("SetTextAttribute", "DrawGeometricText");
        std::string values;
        for (const int kind : iKinds) {
            const std::string prefix = "SetTextAttribute " + std::to_string(kind) + ' ';
            // The search runs backwards because an attribute may be set more than once before the
            // text, and the last value is the one in force.
            const auto call = std::find_if(calls.rbegin(), calls.rend(),
                                           [&](const std::string& iCall) { return iCall.starts_with(prefix); });
            values += (call == calls.rend() ? "unset" : call->substr(prefix.size())) + ' ';
        }
        return calls.empty() ? "nothing" : values + vuxtest::PointsText(1, &generator.shapes.back().points[0].x);
    }

    /// The x range of the scissor that the text was drawn in.
    std::string ScissorRange() {
        generator.shapes.clear();
        const Calls calls = Printed("BeginDrawScissors", "DrawGeometricText");
        // Two calls mean a scissor and its text. One call is text without a scissor, and none
        // means that the text was dropped.
        if (calls.size() < 2) return calls.empty() ? "nothing" : "no scissor";
        std::vector<float> xs;
        // Each point is written as "(x,y)", so the number after a bracket is its x, and stof stops
        // at the comma.
        for (auto at = calls[0].find('('); at != std::string::npos; at = calls[0].find('(', at + 1)) {
            xs.push_back(std::stof(calls[0].substr(at + 1)));
        }
        return NumberText(std::ranges::min(xs)) + " to " + NumberText(std::ranges::max(xs));
    }

    /// Of a line of text, in sizes.
    float LineHeight() const {
        return static_cast<float>(font->GetAscent() - font->GetDescent()) / font->GetUnitsPerEm();
    }

    VUXFont* font = VUXFont::sGetFont(vuxhost::kStrokeFontName, 0, false);
    VUX2DGeomTextAttributeSet layout{.x = 20, .y = 30, .size = 4, .scale = 0};
};

TEST_F(RenderText, CarriesItsLayoutToThePage) {
    layout.angle = 10;
    layout.ratio = -1;
    layout.code = 7;
    layout.kerning = 1;
    Begin(flat);
    // The matrix doubles and turns by 90 degrees: the size 4 becomes 8 lines' height, the angle 10
    // becomes 100, and (20,30) lands at (100 - 60, 100 + 40).
    Under(VUX3x3Matrix({0, 2}, {-2, 0}, {100, 100}), [&](VUXRender& ioChild) { Text(ioChild); });
    EXPECT_EQ(Values({0, 2, 4, 5, 6, 9, 43, 44, 45}),
              "font Simplex.font " + NumberText(8 * LineHeight()) + " unset 0 100 1 7 1 -1 (40,140)");
    // Text of size zero is not sent at all, not even its attributes.
    layout.size = 0;
    Text();
    EXPECT_EQ(Values({}), "nothing");
}

TEST_F(RenderText, SpacingIsALengthAndTheFontsOwnIsNone) {
    Begin(flat);
    constexpr float kAt[] = {20, 30};
    VUX2DGeometricTextGP(kAt, "abc", 4, kTextAlignLeft, kTextAlignBase, 0, font, 1, 0, 0.25f, 1, 0, 0, -1)
        .Draw(*render);
    EXPECT_EQ(Values({8, 10}), "1 0.25 (20,30)");
    layout.scale = kTextDefaultSpacing;
    Text();
    EXPECT_EQ(Values({8}), "0 (20,30)");
}

TEST_F(RenderText, IsAnchoredByRowAndColumn) {
    // Rows run from 0 to 2 and columns from 0 to 4. A value outside gives the anchor 32. Two of
    // the anchors also lower the position by the text's size, from 30 to 26.
    const std::tuple<short, short, const char*> cases[] = {
        {0, 4, "31 (20,30)"}, {1, 2, "37 (20,30)"}, {2, 3, "40 (20,30)"},  {1, 0, "36 (20,26)"},
        {2, 1, "40 (20,26)"}, {3, 2, "32 (20,30)"}, {1, -1, "32 (20,30)"}, {1, 5, "32 (20,30)"},
    };
    Begin(flat);
    for (const auto& [row, column, expected] : cases) {
        layout.anchorRow = row;
        layout.anchorColumn = column;
        render->ImmediateDraw2DGeomText(font, "abc", layout, 0, 0);
        EXPECT_EQ(Values({7}), expected);
    }
}

TEST_F(RenderText, SlantsAsOnTheScreenUnlessTiled) {
    Begin(flat);
    Under(mirror, [&](VUXRender& ioChild) { Text(ioChild); });
    EXPECT_EQ(Values({5, 6}), "180 0 (120,70)");
    layout.slant = 30;
    Text();
    // A slant of 30 is sent as 27 to look as it does on the screen. With tiling enabled it goes
    // out unchanged.
    EXPECT_EQ(Values({5}), "27 (20,30)");
    VUXPrintPropertiesManager::SetTilingEnable(1);
    Text();
    EXPECT_EQ(Values({5}), "30 (20,30)");
}

TEST_F(RenderText, IsForeshortenedInSpace) {
    layout.scale = 0.25f;
    // Dividing by the line height makes the printed size exactly 4, so that the foreshortened
    // values below are round numbers.
    layout.size = 4 / LineHeight();
    Begin(camera);
    // The tilt of 60 degrees halves heights but not widths. The size falls from 4 to 2, and the
    // width ratio and the spacing double to make up for it: 1 becomes 2 and 0.25 becomes 0.5.
    const VUX4x4Matrix tilted({1, 0, 0}, {0, 0.5f, 0.8660254f}, {0, -0.8660254f, 0.5f}, {0, 0, 0});
    Under(tilted, [&](VUXRender& ioChild) { Text(ioChild); });
    EXPECT_EQ(Values({2, 5, 9, 10}), "2 0 2 0.5 (20,15)");
    // A slant of 60 in an untilted view also halves the height, since the cosine of 60 degrees is
    // 0.5.
    layout.slant = 60;
    Text();
    EXPECT_EQ(Values({2, 5}), "2 60 (20,30)");
}

TEST_F(RenderText, CarriesWhatScissorAndPlanesHaveInCommon) {
    Begin(flat);
    Text();
    EXPECT_EQ(ScissorRange(), "no scissor");
    // The numbers are the count of contours, the count of points of each, and then the
    // coordinates. Each call replaces the scissor set before.
    Scissor({1, 4, 10, 10, 90, 10, 90, 90, 10, 90});
    Text();
    EXPECT_EQ(ScissorRange(), "10 to 90");
    KeepLeftOf(50);
    Text();
    EXPECT_EQ(ScissorRange(), "10 to 50");
    // Two contours, over 5 to 15 and 40 to 90. The plane at 50 cuts just the second, so both
    // remain and the range is 5 to 50.
    Scissor({2, 3, 3, 5, 5, 15, 5, 5, 15, 40, 40, 90, 40, 40, 90});
    Text();
    EXPECT_EQ(ScissorRange(), "5 to 50");
    // The whole scissor lies right of the plane at 50. Nothing is left in common, and the text
    // itself is not sent.
    Scissor({1, 3, 60, 10, 90, 10, 90, 90});
    Text();
    EXPECT_EQ(ScissorRange(), "nothing");
}

TEST_F(RenderText, HasItsSingleScissorCutLikeSeveralOnRequest) {
    if (vuxtest::RerunsWithEnvironment({{"VUXPrintForceFullMultiScissor", ""}})) return;
    Begin(flat);
    KeepLeftOf(50);
    // Only that way does the scissor stay the closed ring it was when the planes take nothing off it.
    Scissor({1, 3, 10, 10, 40, 10, 10, 90});
    Text();
    EXPECT_EQ(Printed("BeginDrawScissors"), Calls{"BeginDrawScissors [(10,10) (40,10) (10,90) (10,10)]"});
    Scissor({1, 3, 10, 10, 90, 10, 10, 90});
    Text();
    EXPECT_EQ(ScissorRange(), "10 to 50");
    Scissor({1, 3, 60, 10, 90, 10, 90, 90});
    Text();
    EXPECT_EQ(ScissorRange(), "nothing");
}

TEST_F(RenderText, IsDroppedOnlyForAClipRegionTooThinToSee) {
    Begin(flat);
    generator.SetScale(0.0001f);
    Text();
    EXPECT_EQ(Drawn().size(), 1u);
    KeepLeftOf(22);
    // Together the planes leave x from 20 to 22. At a scale of 0.0001 this strip is too thin to
    // print, while text without a region is kept at the same scale.
    AddPlane(*render, {20, 0, 0}, {1, 0, 0});
    Text();
    EXPECT_EQ(Drawn().size(), 0u);
    generator.SetScale(1);
    Text();
    EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(RenderText, PullsLaterLinesOntoItsLayer) {
    Begin(flat);
    render->SetRepLayerNumber(4);
    Text();
    // The line is drawn after the change to layer 6 but still goes out on 4, the layer of the text
    // before it.
    render->SetRepLayerNumber(6);
    Line({0, 0, 1, 1});
    EXPECT_EQ(Printed("DrvSetDrawLayer"), (Calls{"DrvSetDrawLayer 4", "DrvSetDrawLayer 4"}));
}

TEST_F(RenderText, SizesAnnotationsByTheScreenFont) {
    Begin(flat);
    const auto annotate = [&](int iAnchor, float iSize) {
        const float position[] = {20, 30};
        render->ImmediateDraw2DAnnotationText(position, "abc", VUXAnchorPoint{iAnchor}, iSize, 0, nullptr, nullptr);
        return Values({2, 7, 9, 10});
    };
    EXPECT_EQ(annotate(kAnchorTopCenter, 0), "13 38 1 0 (20,30)");
    EXPECT_EQ(annotate(kAnchorBottomRight, 17), "18 39 1 0 (20,30)");
    // An unknown anchor such as 9 or -1 falls back to 32, and a size of 100 is held at 90.
    EXPECT_EQ(annotate(9, 100), "90 32 1 0 (20,30)");
    // The size sent depends on the default font: 17 gave 18 before this call and gives 10 after
    // it, now with a width ratio of 0.8 and a spacing of 0.1.
    vuxhost::SetDefaultFont(vuxhost::kStrokeFontName);
    EXPECT_EQ(annotate(-1, 17), "10 32 0.8 0.1 (20,30)");
    KeepLeftOf(10);
    EXPECT_EQ(annotate(0, 17), "nothing");
}

TEST_F(RenderText, SizesAndColoursAnnotationsInSpace) {
    Begin(camera);
    const auto annotate = [&](float iSize, int iMode) {
        render->ImmediateDraw3DAnnotationText(std::array{20.0f, 30.0f, 5.0f}.data(), "abc", kAnchorBaseLeft, iSize,
                                              iMode);
    };
    annotate(17, 0);
    EXPECT_EQ(Values({2}), "18 (20,30)");
    annotate(50.5f, 0);
    EXPECT_EQ(Values({2}), "50 (20,30)");
    generator.SetScale(0.5f);
    annotate(0.5f, 0);
    EXPECT_EQ(Values({2}), "8 (20,30)");

    render->SetColor(0, 0, 0.25f, 1);
    // Mode 1 prints in white whatever the current colour; mode 0 takes the colour set above.
    annotate(0, 1);
    annotate(0, 0);
    EXPECT_EQ(Printed("DefineColor"), (Calls{"DefineColor 255 1 1 1", "DefineColor 255 0 0 0.25"}));
}

TEST_F(RenderText, KeepsFreeTypeTextAndItsFirstBackgroundWhite) {
    vuxtest::RecordingGenerator driver(vuxtest::RecordingGenerator::kFullDriver);
    parameters.SetWhitePixel(1);
    driver.BeginQuietly(parameters);
    // This render writes to a second generator, which Printed does not read, so the test ends the
    // drawing itself and asks the driver for its calls.
    render.emplace(&support, &flat, &driver, parameters, pageMin, pageMax);
    render->BeginDraw(flat);
    driver.Take();
    render->SetColor(1, 1, 1, 1);
    FreeTypeText();
    // White text goes out as 0.99, which keeps it from being turned to black. The first filled box
    // stays white as a background, and the second, equal one prints black.
    VUX2DRectangleGP box(std::array{0.0f, 0.0f}.data(), std::array{9.0f, 9.0f}.data(), 1);
    box.Draw(*render);
    box.Draw(*render);
    render->EndDraw(flat);
    EXPECT_EQ(driver.GetCalls("DrvDefineColor"),
              (Calls{"DrvDefineColor 255 0.99 0.99 0.99", "DrvDefineColor 1 1 1 1", "DrvDefineColor 1 0 0 0"}));
}

TEST_F(RenderText, ClipsFreeTypeTextByThePlanesInForceAndNoOthers) {
    Begin(flat);
    KeepLeftOf(50);
    FreeTypeText();
    // Without any scissor set, the plane alone provides one, open far to the left and ending at
    // 50.
    EXPECT_EQ(ScissorRange(), "-10400 to 50");
    render->EndDrawClippingPlanes(nullptr);
    // At 70 the text would lie beyond the plane that has just ended; it prints whole and without a
    // scissor.
    FreeTypeText(70);
    EXPECT_EQ(ScissorRange(), "no scissor");
    FreeTypeText();
    EXPECT_EQ(Values({0, 2, 7, 9, 10, 44, 45}), "font Simplex.font 6 unset 1 0 1 20000 (20,30)");
}

}  // namespace
