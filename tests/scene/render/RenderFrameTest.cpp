/*
 * Drives a print render against a generator that records its calls as text, and compares that text
 * with what the page should receive. Begin starts a render for a viewpoint, Line and Under draw
 * through it or through a child, and Drawn and Printed return the matching calls recorded since
 * the last reading. Page limits, parameters and support are set before Begin.
 */
#include <cmath>

#include "framework/generator/VUXPrintLinetypeUtilities.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/attributes/VUXVizDisplayContext.h"
#include "tests/scene/render/RenderFixture.h"
#include "tests/support/Sandbox.h"

namespace {

using vuxtest::Calls;
using RenderFrame = vuxtest::RenderFixture;

// Positions count from the page's minimum: with (10,20), the point (50,70) prints at (40,50) and
// the viewport starts at (0,0). Its size is what remains up to the maximum, 200 - 10 = 190 by 200
// - 20 = 180.
TEST_F(RenderFrame, SetsUpThePageAndCountsFromItsMinimum) {
    pageMin = {10, 20};
    Begin(flat);
    const Calls setUp = generator.Take();
    ASSERT_EQ(setUp.size(), 18u);
    EXPECT_EQ(setUp[0], "SetViewport (0,0) 190 180");
    EXPECT_EQ(setUp[1], "DefineColor 240 1 0 0");
    EXPECT_EQ(setUp[15], "DefineColor -254 1 1 1");
    EXPECT_EQ(setUp[17], "SetLineStyle style 9");
    Line({10, 20, 50, 70});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (0,0) (40,50)"});
    EXPECT_TRUE(render->IsAKindOf("VUXDrawRender"));
}

TEST_F(RenderFrame, KeepsTheReferentialOfTheImageWhenAsked) {
    pageMin = {10, 20};
    // Keeping the referential leaves the minimum in the viewport and in the points alike; the size
    // stays 190 by 180.
    parameters.SetSaveWithImageReferentialKept(1);
    Begin(flat);
    Line({10, 20, 50, 70});
    EXPECT_EQ(Printed("SetViewport", "Draw"), (Calls{"SetViewport (10,20) 190 180", "DrawPolyline (10,20) (50,70)"}));
}

TEST_F(RenderFrame, IsHarmlessWithoutGeneratorSupportOrViewpoint) {
    // Each pass leaves out one pointer: support, viewpoint, then generator. PushMatrix must still
    // return a child, because the line below is drawn through it.
    for (int missing = 0; missing < 3; ++missing) {
        generator.BeginQuietly();
        VUXPrintRender bare(missing == 0 ? nullptr : &support, missing == 1 ? nullptr : &flat,
                            missing == 2 ? nullptr : &generator, parameters, pageMin, pageMax);
        EXPECT_EQ(generator.GetCalls(), Calls{});
        EXPECT_EQ(bare.GetLineCap(), kLineCapFlat);
        EXPECT_EQ(bare.GetLineJoin(), kLineJoinMiter);
        bare.BeginDraw(flat);
        VUX3x3Matrix matrix;
        VUXRender* child = bare.PushMatrix(matrix);
        Line(*child, {0, 0, 1, 1});
        bare.PopMatrix(child);
        bare.EndDraw(flat);
    }
}

TEST_F(RenderFrame, DrawsAViewpointWithinItsViewport) {
    VUX2DViewpoint inset;
    // The inset asks for x from 160 to 240, but the page ends at 200, so the printed width is 40.
    // The centre comes from the uncut size: 160 + 80/2 = 200 and 20 + 40/2 = 40.
    inset.SetGLViewport(160, 20, 80, 40);
    Begin(inset);
    Line({0, 0, 10, 10});
    render->EndDraw(inset);
    // The viewport ends at the page's maximum, and the inset's origin is its centre.
    EXPECT_EQ(Printed("SetViewport", "Draw"), (Calls{"SetViewport (0,0) 200 200", "SetViewport (160,20) 40 40",
                                                     "DrawPolyline (200,40) (210,50)", "SetViewport (0,0) 200 200"}));
    EXPECT_EQ(inset.GetViewport().width, 80);
}

TEST_F(RenderFrame, NestsMatricesAndConvertsThroughThem) {
    Begin(flat);
    Under(quarterTurn, [&](VUXPrintRender& ioChild) {
        // The new matrix applies before the turn already in force: (5,1) becomes (20,2), and the
        // turn, which maps (x,y) to (100 - y, 100 + x), takes it to (98,120).
        ioChild *= VUX3x3Matrix({2, 0}, {0, 2}, {10, 0});
        Line(ioChild, {0, 0, 5, 1});
        VUXViewpoint* view = ioChild.GetViewpoint();
        EXPECT_FLOAT_EQ(ioChild.Get2DDistance(3, view), 6);
        EXPECT_NEAR(ioChild.Get2DAngle(0.5f, view), VUXPIBY2 + 0.5, 1e-6);
        EXPECT_FALSE(ioChild.IsMirroringViewpoint(view));

        double u = 0, v = 0;
        // The step of 1e-7 is doubled to 2e-7 on v, which a float near 110 cannot hold, so this
        // passes only if the conversion stays in double precision.
        ioChild.Get2DCoordinates2(1e-7, 0, 0, u, v, nullptr);
        EXPECT_NEAR(v, 110 + 2e-7, 1e-12);
        const float point[] = {98, 120, 0};
        float local[2] = {};
        ioChild.TransformFrom_R1_To_R2d(1, point, local, 0);
        EXPECT_EQ(vuxtest::PointsText(1, local), "(5,1)");
    });
    Line({0, 0, 5, 1});
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (100,110) (98,120)", "DrawPolyline (0,0) (5,1)"}));
}

TEST_F(RenderFrame, TurnsAnglesTheOtherWayInAMirror) {
    for (VUXViewpoint* viewpoint : std::initializer_list<VUXViewpoint*>{&flat, &camera}) {
        Begin(*viewpoint);
        Under(mirror, [](VUXPrintRender& ioChild) {
            EXPECT_NEAR(ioChild.Get2DAngle(0.5f, ioChild.GetViewpoint()), -0.5, 1e-4);
            EXPECT_TRUE(ioChild.IsMirroringViewpoint(nullptr));
        });
    }
}

TEST_F(RenderFrame, StampsPrimitivesWithTheCurrentAttributes) {
    Begin(flat);
    Drawn();
    VUXGraphicAttributeSet onTop;
    onTop.SetPriority(9);
    onTop.SetThickness(3);
    onTop.SetLineType(kLineTypeDotDashed);
    onTop.SetColorRGBA(255, 0, 0, 255);
    Line({0, 0, 1, 1});
    render->SetCurrentAttribute(onTop);
    Line({0, 0, 2, 2});
    // Primitives print in ascending priority, not in the order drawn. The offset turns 9 into 3,
    // so the third line comes out first, the one with default attributes next and the one of
    // priority 9 last.
    render->SetPriorityOffset(-6);
    // The first flag holds the thickness of the current attribute, so asking for thickness 1 below
    // still prints 0.7. The second leaves the line type free to change to 20.
    render->SetLineOverrides(true, false);
    VUXSetLinetype(20, 0xF0F0, 1, 2);
    render->SetLineAttributes(1, 20);
    Line({0, 0, 3, 3});
    EXPECT_EQ(Printed("DefineColor", "SetLineStyle style 0", "SetLineStyle style 3", "SetDrawWidth", "Draw"),
              (Calls{"DefineColor 255 1 0 0", "SetLineStyle style 0", "SetDrawWidth 0.7", "DrawPolyline (0,0) (3,3)",
                     "DefineColor 255 0 0 0", "SetLineStyle style 0", "SetDrawWidth 0.13", "DrawPolyline (0,0) (1,1)",
                     "DefineColor 255 1 0 0", "SetLineStyle style 3", "SetDrawWidth 0.7", "DrawPolyline (0,0) (2,2)"}));
}

TEST_F(RenderFrame, TakesWidthsAndLineTypesFromTheDisplayContext) {
    const auto context = VUXMakeRef<VUXVizDisplayContext>();
    // Just the first entry is given, the rest being zero. Thickness 1 reads that entry, hence the
    // width 0.9.
    const short pixels[kEditableThicknessCount] = {1}, used[kEditableThicknessCount] = {1};
    const float millimetres[kEditableThicknessCount] = {0.9f};
    context->SetThicknessTable(pixels, millimetres, used);
    support = VUXSupport(256, 256, context.Get());
    Begin(flat);
    render->SetLineAttributes(1, 1);
    Line({0, 0, 1, 1});
    EXPECT_EQ(Printed("SetDrawWidth"), Calls{"SetDrawWidth 0.9"});
    EXPECT_EQ(GetLinetypeDisplayContext(), context.Get());
}

TEST_F(RenderFrame, DrawsTheThinnestLineInAutomatedRuns) {
    if (vuxtest::RerunsWithEnvironment({{"QTR_LOG_NAME", "run"}})) return;
    Begin(flat);
    Line({0, 0, 1, 1});
    EXPECT_EQ(Printed("SetDrawWidth"), Calls{"SetDrawWidth 0"});
    EXPECT_FALSE(IsTIFFSizePrecise());
}

TEST_F(RenderFrame, FollowsLayersAndHandsOnlyAFreshOneToAChild) {
    Begin(flat);
    // Layers -4 and 2000 are ignored, so 3 stays current and 5 the maximum. The first child draws
    // on 3, the second on none (-1), and the parent still on 3.
    for (const int layer : {5, 3, -4, 2000}) render->SetRepLayerNumber(layer);
    const auto drawLine = [](VUXRender& ioRender) { Line(ioRender, {0, 0, 1, 1}); };
    Under(quarterTurn, drawLine);
    Under(quarterTurn, drawLine);
    drawLine(*render);
    render->SetRepLayerNumber(1023);
    drawLine(*render);
    EXPECT_EQ(Printed("DrvSet"), (Calls{"DrvSetMaxLayerNumber 5", "DrvSetMaxLayerNumber 5", "DrvSetDrawLayer 3",
                                        "DrvSetDrawLayer -1", "DrvSetDrawLayer 3", "DrvSetDrawLayer -1"}));
}

TEST_F(RenderFrame, GroupsItsOwnPrimitivesButNotAChilds) {
    Begin(flat);
    render->ImmediateDraw2DBeginGroup("part", nullptr, "tip", nullptr);
    Line({0, 0, 1, 1});
    // The child's line is issued inside the group but printed after EndGroup, because the group
    // holds its own render's primitives alone.
    Under(VUX3x3Matrix(), [](VUXRender& ioChild) { Line(ioChild, {0, 0, 2, 2}); });
    render->ImmediateDraw2DEndGroup();
    Line({0, 0, 3, 3});
    render->ImmediateDraw2DNewPage();
    EXPECT_EQ(Printed("BeginGroup", "EndGroup", "Draw", "StartNewPage"),
              (Calls{"BeginGroup \"part\"", "DrawPolyline (0,0) (1,1)", "EndGroup", "DrawPolyline (0,0) (2,2)",
                     "DrawPolyline (0,0) (3,3)", "StartNewPage"}));
}

TEST_F(RenderFrame, MergesOverlappingDashedLinesWhenAsked) {
    parameters.SetLTOCheck(1);
    Begin(flat);
    render->SetLineAttributes(1, kLineTypeDashed);
    Line({0, 5, 10, 5, 5, 5, 20, 5}, kLineSegments);
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (0,5) (20,5)"});
}

}  // namespace
