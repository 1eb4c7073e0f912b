// The pixels that the model render leaves on the canvas.

#include <gmock/gmock.h>

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "host/canvas/model/VUXPrtFilterContainerElt.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/math/VUXMathConstants.h"
#include "model/render/VUXPrintModelRender.h"
#include "tests/support/ModelScenes.h"
#include "tests/support/RecordingGenerator.h"

namespace {

using namespace vuxtest;
using Point = VUXMathPoint2D;
using Segment = VUXPrtPathSeg;

constexpr Pixel kNothing{0, 0, 0, 0};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A canvas of 100 by 100 pixels, one to a unit of the model.
class CanvasRender : public testing::Test {
protected:
    void Draw(std::initializer_list<ModelElement> iElements) {
        VUXPrintParameters parameters = PlainA4();
        // The form is 25.4 mm square, which is one inch, so 100 dots to the inch give the 100 by
        // 100 pixels that Ink scans.
        parameters.SetCurrentForm(VUXPrintForm("USER", 25.4f, 25.4f));
        parameters.SetDPI(100);
        parameters.SetWhitePixel(0);
        _canvas.Begin(parameters);
        // The temporary from ModelOf holds the model until the full expression ends, so the raw
        // pointer stays valid throughout Draw.
        EXPECT_EQ(VUXPrintModelRender(ModelOf({ModelPage(iElements)}).Get(), &_canvas, parameters).Draw(), 1);
        _canvas.End();
    }

    Pixel At(int iX, int iY) { return PixelAt(*_canvas.GetPixelImage(), iX, iY); }

    // Collects the centres of the pixels whose alpha is above 40, so faint edge pixels do not
    // count. The bounds therefore stay half a pixel inside a sharp edge: a box from 10 to 20 gives
    // 10.5 to 19.5, whose middle is still 15.
    vuxhost::Bounds Ink() {
        vuxhost::Bounds ink;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (At(x, y)[3] > 40) ink.Add({x + 0.5, y + 0.5});
        return ink;
    }

private:
    VUX2DGTextureGenerator _canvas;
};

// Compares the ink with the box that MeasureElement computes for the same group. A transform
// applied twice shows as an offset: the box from x = 2 to 14, mirrored and moved by 50, covers 36
// to 48, while a second mirroring would put it at 52 to 64.
TEST_F(CanvasRender, EachTransformActsOnceOnEveryShape) {
    const ModelPoints corner{{2, 2}, {14, 4}, {8, 12}};
    const auto picture = VUXAdopt(VUXPixelImage::Create(2, 2, kPixelRGB));
    const ModelElement shapes[] = {
        VUXMakeRef<VUXPrtLineElt>(Point(2, 2), Point(14, 8)),
        VUXMakeRef<VUXPrtPolylineElt>(corner),
        Filled(VUXMakeRef<VUXPrtPolygonElt>(corner)),
        VUXMakeRef<VUXPrtPolyPolygonElt>(std::vector<ModelPoints>{corner}),
        ModelBox(2, 2, 14, 8),
        Filled(VUXMakeRef<VUXPrtCircleElt>(Point(8, 6), 5)),
        Filled(VUXMakeRef<VUXPrtEllipseElt>(Point(8, 6), 8, 3, 0.5)),
        VUXMakeRef<VUXPrtCircularArcElt>(Point(4, 2), 10, 2, 0),
        Filled(VUXMakeRef<VUXPrtEllipticalArcElt>(Point(4, 2), 10, 6, 0.5, 0, 3)),
        Filled(VUXMakeRef<VUXPrtPathElt>(std::vector{Segment::MoveTo({2, 2}), Segment::CurveToQuad({8, 20}, {14, 2})})),
        VUXMakeRef<VUXPrtBitmapImageElt>(picture, Point(2, 2), 12, 6),
    };
    for (const Steps& own :
         {Steps().Move(5, -20), Steps().Turn(2), Steps().Scale(-1, 1), Steps().Scale(2, 1), Steps().Skew(0.7)}) {
        for (const ModelElement& shape : shapes) {
            const auto group = Placed(Steps().Move(50, 50), Holding({Placed(own, shape)}));
            Draw({group});
            const vuxhost::Bounds ink = Ink(), box = vuxhost::MeasureElement(*group, {});
            EXPECT_THAT((std::array{ink.xMin, ink.yMin, ink.xMax, ink.yMax}),
                        testing::Pointwise(testing::DoubleNear(2), {box.xMin, box.yMin, box.xMax, box.yMax}))
                << shape->IsA();
        }
    }
}

TEST_F(CanvasRender, PlacesMarkersSwitchesSymbolsAndArcsOfFigures) {
    // The origin of a symbol is subtracted from its content, so (-10,0) moves the box as Move(10,
    // 0) moves the other cases.
    const auto symbol = VUXMakeRef<VUXPrtSymbolElt>(Point(-10, 0));
    symbol->AddChild(ModelBox(-2, -2, 2, 2));
    const ModelElement cases[] = {
        Placed(Steps().Move(10, 0), VUXMakeRef<VUXPrtMarkerElt>(Point(), 6, kMarkerCircle)),
        Placed(Steps().Move(10, 0), Holding<VUXPrtSwitchElt>({ModelBox(-2, -2, 2, 2)})),
        Placed(Steps().Move(10, 0),
               Holding<VUXPrtClosedFigureElt>({VUXMakeRef<VUXPrtCircularArcElt>(Point(), 3, 0, VUX2PI)})),
        symbol,
    };
    for (const ModelElement& element : cases) {
        // The step written last acts first: the centre (10,0) is scaled to (30,0) and then moved
        // to (50,30). The other order would give (90,90).
        Draw({Placed(Steps().Move(20, 30).Scale(3, 3), Holding({element}))});
        const vuxhost::Bounds ink = Ink();
        EXPECT_NEAR(ink.xMin + ink.xMax, 2 * 50, 1) << element->IsA();
        EXPECT_NEAR(ink.yMin + ink.yMax, 2 * 30, 1) << element->IsA();
    }
}

TEST_F(CanvasRender, AGradientMovesWithTheOriginOfItsSymbol) {
    // The symbol moves its content by 50, so the change from red to blue must move from 9..11 to
    // 59..61. Left where it was, it would make x = 55 blue as well.
    const auto gradient = VUXMakeRef<VUXPrintGradientLinear>(Point(9, 0), Point(11, 0));
    gradient->AddStop({0, {1, 0, 0, 1}});
    gradient->AddStop({1, {0, 0, 1, 1}});
    VUXPrtFillAttributes fill;
    fill.SetGradient(gradient);
    const auto box = ModelBox(0, 0, 20, 10);
    box->SetFillAttributes(fill);
    const auto symbol = VUXMakeRef<VUXPrtSymbolElt>(Point(-50, 0));
    symbol->AddChild(box);
    Draw({symbol});
    EXPECT_THAT((std::array{At(55, 5), At(65, 5)}), testing::ElementsAre(kRed, kBlue));
}

TEST_F(CanvasRender, OpacityActsOnce) {
    const auto bitmap =
        VUXMakeRef<VUXPrtBitmapImageElt>(VUXAdopt(VUXPixelImage::Create(1, 1, kPixelRGB)), Point(), 10, 10);
    // The boxes coincide, so an opacity given to each of them instead of to the finished group
    // would add up to an alpha of about 192.
    const auto group = Holding({ModelBox(20, 0, 30, 10), ModelBox(20, 0, 30, 10)});
    bitmap->SetOpacity(128);
    group->SetOpacity(128);
    const auto arc = VUXMakeRef<VUXPrtCircularArcElt>(Point(50, 0), 10, 0, VUXPI);
    VUXPrtFillAttributes fill;
    fill.SetFillOpacity(128);
    Filled(arc, 0, VUXPrtDrawStyle::kFill | VUXPrtDrawStyle::kStroke)->SetFillAttributes(fill);
    Draw({bitmap, group, arc});
    for (const int x : {5, 25, 50}) EXPECT_NEAR(At(x, 5)[3], 128, 1) << x;
}

TEST_F(CanvasRender, ClipsFollowTheirElementAndEndWithIt) {
    const auto clipped = Placed(Steps().Move(50, 0), ModelBox(0, 0, 40, 40));
    // The clip path lives in the coordinates of its element: its own move by 10 and the element's
    // by 50 leave x from 50 to 60 and y from 10 to 20.
    clipped->SetClipPath(Placed(Steps().Move(0, 10), Holding<VUXPrtClipPathElt>({ModelBox(0, 0, 10, 10)})));
    const auto owner = Holding({});
    // A clip path without shapes lets nothing through, so the box that names this owner vanishes
    // even at (2,2), which its own clip path admits.
    owner->SetClipPath(Holding<VUXPrtClipPathElt>({}));
    const auto emptied = ModelBox(0, 0, 100, 100);
    emptied->SetClipPath(Holding<VUXPrtClipPathElt>({ModelBox(0, 0, 5, 5)}));
    emptied->SetClipOwner(owner.Get());
    // This group names the same owner but has no clip path of its own, and it is still drawn.
    const auto exempt = Holding({ModelBox(0, 90, 10, 100, kModelBlue)});
    exempt->SetClipOwner(owner.Get());
    Draw({clipped, emptied, exempt});
    EXPECT_THAT((std::array{At(55, 15), At(55, 5), At(65, 15), At(2, 2), At(5, 95)}),
                testing::ElementsAre(kRed, kNothing, kNothing, kNothing, kBlue));
}

TEST_F(CanvasRender, AMaskLetsThroughWhereItIsBright) {
    const auto masked = Placed(Steps().Move(50, 0), ModelBox(0, 0, 30, 10));
    masked->SetMask(
        Holding<VUXPrtMaskElt>({ModelBox(0, 0, 10, 10, kModelWhite), ModelBox(10, 0, 20, 10, kModelBlack)}));
    Draw({masked});
    EXPECT_THAT((std::array{At(55, 5), At(65, 5), At(75, 5)}), testing::ElementsAre(kRed, kNothing, kNothing));
}

TEST_F(CanvasRender, ABlendingGroupDrawsItsLastChildFirst) {
    const auto group = Holding({ModelBox(0, 0, 20, 10), ModelBox(10, 0, 30, 10, kModelBlue)});
    group->SetAdobeAttributes(VUXPrtAdobeAttributes(kTransferNormal));
    Draw({group});
    EXPECT_EQ(At(15, 5), kRed);

    // With 1 as the second argument the children keep their order, so blue covers red at x = 15.
    // The page keeps its order too: the box after the group covers the group's blue at x = 25.
    group->SetAdobeAttributes(VUXPrtAdobeAttributes(kTransferNormal, 1));
    Draw({group, ModelBox(20, 0, 30, 10)});
    EXPECT_THAT((std::array{At(5, 5), At(15, 5), At(25, 5)}), testing::ElementsAre(kRed, kBlue, kRed));

    group->SetAdobeAttributes(VUXPrtAdobeAttributes(kTransferScreen));
    Draw({ModelBox(0, 0, 10, 10, kModelBlue), group});
    EXPECT_EQ(At(5, 5), (Pixel{255, 0, 255, 255}));
}

TEST_F(CanvasRender, AFilterActsWithinItsRegion) {
    const auto filter = VUXMakeRef<VUXPrtFilterContainerElt>();
    // Origin and width are percentages of the box, which is 20 by 40, and the height is in units.
    // x is 10 + 50% of 20 = 20; y counts down from the top, so the lower edge is 60 - 25% of 40 -
    // 7 = 43.
    filter->SetRegion({.origin = {50, 25}, .width = 100, .height = 7, .heightIsRelative = false});
    // Colours what is transparent, so blue shows where the region reaches beyond the box.
    filter->AddEffect([](VUXPixelImage& ioImage) { ioImage.ChangeTransparencyToColor(0, 0, 255); });
    const auto box = ModelBox(10, 20, 30, 60);
    box->SetFilter(filter);
    Draw({box});
    const auto [origin, width, height] = filter->GetCurrentElementRegion();
    EXPECT_EQ(std::tuple(origin.x, origin.y, width, height), std::tuple(20, 43, 20, 7));
    EXPECT_THAT((std::array{At(25, 46), At(35, 46), At(15, 46)}), testing::ElementsAre(kRed, kBlue, kNothing));
}

TEST_F(CanvasRender, ATileRepeatsAndLeavesItsRuleAndEdgeBehind) {
    VUXPrtFillAttributes fill;
    fill.SetFillRule(VUXPrtFillRule::EvenOdd);
    fill.SetPattern(nullptr, {0, 10}, {0, 10}, {10, 0});
    // Both circles run the same way, so it takes the even-odd rule to leave the hole that (52,52)
    // looks into.
    const auto ring = Filled(VUXMakeRef<VUXPrtPathElt>(std::vector{Segment::ArcTo({{50, 50}, 40, 40, 0, 0, VUX2PI}),
                                                                   Segment::MoveTo({60, 50}),
                                                                   Segment::ArcTo({{50, 50}, 10, 10, 0, 0, VUX2PI})}));
    ring->SetFillAttributes(fill);
    // The line in the tile needs a stroke, which must not last: the rim of the ring would then be
    // inked at (89,49).
    ring->SetFillPattern(
        Holding<VUXPrtPatternElt>({ModelBox(0, 0, 5, 5), VUXMakeRef<VUXPrtLineElt>(Point(7, 7), Point(8, 7))}));
    Draw({ring});
    EXPECT_THAT((std::array{At(22, 52), At(27, 52), At(52, 52), At(2, 2), At(89, 49)}),
                testing::ElementsAre(kRed, kNothing, kNothing, kNothing, kNothing));
}

TEST_F(CanvasRender, TextGoesOnWhereTheLastEnded) {
    VUXPrtTextAttributes attributes;
    attributes.SetHeight(40 * 2384 / 2048.0);  // An em of 40 in DejaVu Sans, whose T is 0.61 wide and 0.73 high.
    // The second T has no position and starts where the first ends, at about 10 + 0.61 * 40 =
    // 34.4.
    const auto first = VUXMakeRef<VUXPrtTextElt>("T"), second = VUXMakeRef<VUXPrtTextElt>("T");
    first->SetPosition({0, 0});
    first->SetTextAttributes(attributes);
    second->SetTextAttributes(attributes);
    second->SetClippingBox(0, 0, 1, 1);
    Draw({Placed(Steps().Move(10, 20), Holding({first, second}))});
    const vuxhost::Bounds ink = Ink();
    EXPECT_THAT((std::array{ink.xMin, ink.yMin, ink.xMax, ink.yMax}),
                testing::Pointwise(testing::DoubleNear(1), {10., 20., 58.5, 49.}));
}

TEST_F(CanvasRender, FramesVectorIconsOnRequest) {
    VUXPutEnv("MM_VECTOR_ICONS=1");
    Draw({});
    // The variable belongs to the whole process, so it is emptied before another test can draw.
    VUXPutEnv("MM_VECTOR_ICONS=");
    EXPECT_EQ(At(0, 50), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(1, 50), kNothing);
}

}  // namespace
