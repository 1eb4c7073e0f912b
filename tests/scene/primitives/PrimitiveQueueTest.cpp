/*
 * Tests the drawing primitives on their own and then the queue that sorts them and turns them into
 * generator calls. The fixture hands primitives to a fresh queue, flushes it into a recording
 * generator, and leaves the log to be read as call texts or as the heights of the drawn shapes. A
 * test sets its parameters before it prints, and the log of a later print replaces the earlier
 * one.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"
#include "host/fonts/VUXFontTable.h"
#include "host/kernel/VUXMemory.h"
#include "scene/primitives/VUXPrintMarkerPrimitive.h"
#include "scene/primitives/VUXPrintPolygonPrimitive.h"
#include "scene/primitives/VUXPrintPolylinePrimitive.h"
#include "scene/primitives/VUXPrintPrimitiveRender.h"
#include "scene/primitives/VUXPrintTextPrimitive.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace vuxprt;
using vuxtest::Calls;
using vuxtest::RecordingGenerator;
using Primitive = std::unique_ptr<VUXPrintPrimitive>;

/// A segment that the log knows by its height.
Primitive Line(float iY, const PrimitiveStyle& iStyle = {}, TessFlag iFlag = kTessCurve) {
    return std::make_unique<VUXPrintPolylinePrimitive>(std::vector<Point2f>{{0, iY}, {1, iY}}, iFlag, iStyle);
}

Primitive Triangle(Rgb iColor, bool iBlanking) {
    return std::make_unique<VUXPrintPolygonPrimitive>(std::vector<Point2f>{{0, 0}, {1, 0}, {0, 1}}, iBlanking,
                                                      PrimitiveStyle{.color = iColor});
}

class PrimitiveQueue : public testing::Test {
protected:
    template <class... Primitives>
    void Print(Primitives... iPrimitives) {
        generator.BeginQuietly(parameters);
        VUXPrintPrimitiveRender queue(&generator, parameters);
        // A variable, since adding a primitive can write a different layer back to it.
        int layer = 7;
        (queue.AddPrimitive(std::move(iPrimitives), layer), ...);
        queue.FlushQueue();
        const std::size_t calls = generator.GetCalls().size();
        queue.FlushQueue();
        EXPECT_EQ(generator.GetCalls().size(), calls) << "a flush leaves the queue empty";
    }

    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const auto& shape : generator.shapes) heights.push_back(shape.points.front().y);
        return heights;
    }

    VUXPrintParameters parameters = vuxtest::PlainA4();
    RecordingGenerator generator{RecordingGenerator::kPublicOperations};
};

TEST(Primitive, HandsOutItsColourAndGroupWithoutTakingAReference) {
    // Declared before the primitive, so that it outlives the reference the primitive holds.
    VUXPrintGroupProperties properties("tip", nullptr, nullptr);
    const float orange[] = {1, 0.5f, 0};
    VUXPrintPrimitive primitive(2, orange, kLineTypeDashed, 0.35f, 4);
    primitive.SetIdentifier("part");
    primitive.SetProperties(&properties);
    // Setting the same group again must not count twice: of the two references expected below, one
    // is the object's own and one the primitive's, and the getter adds none.
    primitive.SetProperties(&properties);

    std::vector<float> color(3);
    VUXUnicodeString identifier;
    VUXPrintGroupProperties* held = nullptr;
    primitive.GetColor(color.data());
    primitive.GetIdentifier(identifier);
    primitive.GetProperties(&held);
    EXPECT_EQ(color, (std::vector<float>{1, 0.5f, 0}));
    EXPECT_EQ(identifier, "part");
    EXPECT_EQ(held, &properties);
    EXPECT_EQ(properties.GetReferenceCount(), 2u);
}

TEST(PolylinePrimitive, LeavesOutPointsThatAreNotFinite) {
    const VUXPrintPolylinePrimitive line({{0, 0}, {NAN, 1}, {1, INFINITY}, {2, 2}}, kTessCurve, {});
    EXPECT_EQ(vuxtest::PointsText(PointCount(line.GetPoints()), AsFloats(line.GetPoints())), "(0,0) (2,2)");
}

TEST(PolylinePrimitive, KeepsAllPointsWhenTheCheckIsOff) {
    if (vuxtest::RerunsWithEnvironment({{"PRINT_NO_NaN_CHECK", ""}})) return;
    EXPECT_EQ(VUXPrintPolylinePrimitive({{0, 0}, {NAN, 1}, {2, 2}}, kTessCurve, {}).GetPoints().size(), 3u);
}

TEST_F(PrimitiveQueue, DrawsByWholePriorityAndThenInOrderOfArrival) {
    const auto at = [](float iY, float iPriority) { return Line(iY, {.priority = iPriority, .color = {}}); };
    // 2.7 and 2.1 both count as 2 and so keep their order of arrival, after -1.5 and 0. The empty
    // primitive is skipped.
    Print(at(1, 2.7f), at(2, -1.5f), at(3, 2.1f), at(4, 0), Primitive());
    EXPECT_EQ(Heights(), (std::vector<float>{2, 4, 1, 3}));
    // Priorities below zero are not ranked among themselves: -2.5 arrives last and is drawn last.
    Print(at(1, -2), at(2, -1.5f), at(3, -2.5f));
    EXPECT_EQ(Heights(), (std::vector<float>{1, 2, 3}));
    // Neither 1e30 nor NaN can be converted to an int, and NaN has no order in a comparison, yet
    // both need a fixed place: NaN ahead of 5 and 1e30 behind it.
    Print(at(1, 1e30f), at(2, NAN), at(3, 5));
    EXPECT_EQ(Heights(), (std::vector<float>{2, 3, 1}));
}

TEST_F(PrimitiveQueue, WrapsALineInItsScissorAndAttributes) {
    const float table[] = {1, 4, 0, 0, 9, 0, 0, 9, 0, 0};
    const VUXPrt2DfPolygonsSpaceSubdivision scissor(table);
    Primitive line = Line(2, {0, {1, 0.5f, 0}, kLineTypeDashed, 0.35f}, kTessAxis);
    line->SetSubdivision(&scissor);
    Print(std::move(line));
    // The scissor opens first and closes last, so it encloses the attributes as well as the line.
    // The style is set from the line type and again just before drawing, as 9 here with the axis
    // flag and as 8 below for a curve.
    EXPECT_EQ(generator.GetCalls(),
              (Calls{"BeginDrawScissors [(0,0) (9,0) (0,9) (0,0)]", "SetFillColorTransparency 1", "DrvSetDrawLayer 7",
                     "DefineColor 255 1 0.5 0", "SelectDrawColor 255", "SelectFillColor 255", "SetLineStyle style 2",
                     "SetDrawWidth 0.35", "SetLineStyle style 9", "DrawPolyline (0,2) (1,2)", "EndDrawScissor"}));

    // Line type 12 goes out as a plain number, and the negative width as 0.
    Print(Line(2, {0, kBlack, 12, -1}));
    EXPECT_EQ(generator.GetCalls("SetLineStyle"), (Calls{"SetLineStyle 12", "SetLineStyle style 8"}));
    EXPECT_EQ(generator.GetCalls("SetDrawWidth"), Calls{"SetDrawWidth 0"});
    EXPECT_EQ(generator.GetCalls("BeginDrawScissors"), Calls{});
}

TEST_F(PrimitiveQueue, OpensAGroupForEachRunOfAnIdentifierAndLeavesTheLastOpen) {
    VUXPrintGroupProperties properties("tip", nullptr, nullptr);
    const auto in = [&](const char* iGroup) {
        Primitive line = Line(0);
        line->SetIdentifier(iGroup);
        line->SetProperties(&properties);
        return line;
    };
    Print(in("A"), in("A"), in("B"), in(""), in("C"));
    Calls groups;
    for (const std::string& call : generator.GetCalls()) {
        // Calls that set properties shrink to one word, which keeps their arguments out of the
        // comparison.
        if (call.find("Group") != std::string::npos) groups.push_back(call.starts_with("Set") ? "properties" : call);
    }
    // The second A just sets its properties again. B ends A before it begins, the empty identifier
    // ends B without opening anything, and C is not ended.
    EXPECT_EQ(groups, (Calls{"properties", "BeginGroup \"A\"", "properties", "properties", "EndGroup",
                             "BeginGroup \"B\"", "EndGroup", "properties", "BeginGroup \"C\""}));
    // The five lines have given their references back by the time the print returns.
    EXPECT_EQ(properties.GetReferenceCount(), 1u);
}

TEST_F(PrimitiveQueue, LeavesLightAreasUnfilledInMonochrome) {
    parameters.SetColorMode(kColorModeMonochrome);
    // Three quarters of green weigh 0.54 and red with blue 0.28.
    Print(Triangle(kWhite, false), Triangle({0, 0.75f, 0}, false), Triangle({1, 0, 1}, false));
    // The limit lies between those two weights. The third triangle alone is filled, and in its own
    // colour rather than in black.
    EXPECT_EQ(generator.GetCalls("DefineColor"), Calls{"DefineColor 1 1 0 1"});
    EXPECT_EQ(generator.GetCalls("FillPolygon").size(), 1u);
}

TEST_F(PrimitiveQueue, BlanksBehindTextsOnlyWhenAskedAndThenInTrueWhite) {
    Print(Triangle(kWhite, true));
    EXPECT_EQ(generator.GetCalls("FillPolygon"), Calls{});

    parameters.SetTextBlanking(1);
    parameters.SetWhitePixel(1);
    // A recorder with default settings logs the driver calls, which show the colours after the
    // white switch has been applied.
    RecordingGenerator driver;
    driver.BeginQuietly(parameters);
    VUXPrintPrimitiveRender queue(&driver, parameters);
    int layer = kRepWithoutLayer;
    queue.AddPrimitive(Triangle(kWhite, true), layer);
    EXPECT_EQ(layer, kNoLayer);
    queue.AddPrimitive(Triangle(kWhite, false), layer);
    queue.Flush();
    // The blanking triangle stays white, while the ordinary white one turns black.
    EXPECT_EQ(driver.GetCalls("DrvDefineColor"), (Calls{"DrvDefineColor 1 1 1 1", "DrvDefineColor 1 0 0 0"}));
}

TEST_F(PrimitiveQueue, DrawsMarkersThinAndAtTheDefaultSize) {
    Print(std::make_unique<VUXPrintMarkerPrimitive>(Point2f{3, 4}, kMarkerStar, 9.0f, PrimitiveStyle{0, kBlack, 0, 1}));
    // Neither the width of 1 nor the size of 9 given above reaches the generator.
    EXPECT_EQ(generator.GetCalls("SetDrawWidth"), Calls{"SetDrawWidth 0"});
    EXPECT_EQ(generator.GetCalls().back(), "DrawMarker (3,4) 6 0");
}

TEST_F(PrimitiveQueue, SendsTheFontVersionFirstAndResolvesTheDefaultFont) {
    vuxhost::SetDefaultFont(vuxhost::kStrokeFontName);
    TextAttributes attributes;
    attributes[kTextFont] = kTextFontDefault;
    attributes[kTextHeight] = 5;
    attributes[kTextFontVersion] = 3;
    Print(std::make_unique<VUXPrintTextPrimitive>("abc", Point2f{1, 2}, attributes, nullptr, PrimitiveStyle{}));
    // The version goes ahead of the font and is then sent a second time in its place among the
    // attributes.
    EXPECT_EQ(generator.GetCalls("SetTextAttribute"),
              (Calls{"SetTextAttribute 45 3", "SetTextAttribute 0 font Simplex.font", "SetTextAttribute 2 5",
                     "SetTextAttribute 45 3"}));
    EXPECT_EQ(generator.GetCalls().back(), "DrawGeometricText (1,2) \"abc\"");
}

TEST_F(PrimitiveQueue, ReportsLowMemoryFromTheThirdPrimitiveOnAndStopsIfAsked) {
    VUXPrintPropertiesManager();  // The end of a manager turns the memory test on.
    VUXSimulateMemory(VUXSimulatedMemory{{.availableBytes = 1000, .usedBytes = 99000}, 10});
    Print(Line(1), Line(2), Line(3), Line(4));
    EXPECT_EQ(Heights().size(), 4u);
    // The third and the fourth line each add a message, and all four are still drawn.
    ASSERT_EQ(VUXPrintPropertiesManager::GetNbInfo(), 2);
    EXPECT_EQ(VUXPrintPropertiesManager::GetInfoType(0), kPrintInfoError);
    EXPECT_EQ(VUXPrintPropertiesManager::GetInfoMsg(0), "VUXPrintPrimitiveRender: Low Memory Error");

    VUXPrintPropertiesManager::SetOnErrorAction(kOnErrorStop);
    Print(Line(1), Line(2), Line(3), Line(4));
    // The stop takes effect at the third line, so just the two before it are drawn.
    EXPECT_EQ(Heights(), (std::vector<float>{1, 2}));
}

}  // namespace
