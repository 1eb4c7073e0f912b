// The calls that the model render makes on a generator other than the canvas.

#include <gmock/gmock.h>

#include "host/canvas/model/VUXPrtFilterContainerElt.h"
#include "host/math/VUXMathConstants.h"
#include "model/render/VUXPrintModelRender.h"
#include "tests/support/CheckReports.h"
#include "tests/support/ModelScenes.h"
#include "tests/support/RecordingGenerator.h"

namespace {

using namespace vuxtest;
using namespace VUXPrtDrawStyle;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;
using Point = VUXMathPoint2D;

/// Measures a character as 5 wide, and when asked to hands out rasters that it names by their width.
class Generator : public RecordingGenerator {
public:
    Generator() : RecordingGenerator(kPublicOperations) {}

    int GetTextAdvanceWidth(const VUXUnicodeString& iText) override { return 5 * iText.Length(); }
    // Keeps the x shift of the gradient's matrix at the moment of the call, since the matrix is
    // the identity again once the render is done. No call is recorded here.
    void SetGradient(VUXPrintGradient* iGradient) override { gradientShift = iGradient->GetMatrix()(0, 2); }

    using RecordingGenerator::Rasterize;
    // Hands out the layers of rasters in order. An empty queue, or a layer without an image, acts
    // as a generator that gives no raster.
    VUXRasterizationData Rasterize(int, unsigned char) override {
        if (rasters.empty()) return {};
        const vuxprt::RasterLayer next = rasters.front();
        rasters.pop_front();
        // The local copy drops its reference on return, so the caller gets one of its own.
        if (next.image) next.image->AddRef();
        return next.Data();
    }

    double gradientShift = -1;
    std::deque<vuxprt::RasterLayer> rasters;
};

class PlainRender : public testing::Test {
protected:
    // BeginQuietly starts a fresh record, so expectations see only the last draw. An index picks a
    // single page, counted from 1; without one the whole model is drawn.
    int Draw(const VUXRef<VUXPrtModel>& iModel, std::optional<unsigned> iIndex = {}) {
        generator.BeginQuietly(parameters);
        VUXPrintModelRender render(iModel.Get(), &generator, parameters);
        return iIndex ? render.Draw(*iIndex) : render.Draw();
    }

    /// The calls after those that set the page up.
    Calls CallsFor(std::initializer_list<ModelElement> iElements) {
        Draw(ModelOf({ModelPage(iElements)}));
        const Calls& calls = generator.GetCalls();
        // The blending mode is the last call of the page setup, and the step past it counts on its
        // being there. The result is a copy, which the next draw leaves alone.
        return {std::ranges::find(calls, "SetBlendingMode 3") + 1, calls.end()};
    }

    // Filters the whole record of the last draw, page setup included, and keeps its order. A call
    // matches by its beginning, so "Draw" does not take in BeginDrawScissor.
    Calls Only(std::initializer_list<std::string_view> iPrefixes) const {
        Calls calls = generator.GetCalls();
        std::erase_if(calls, [&](const std::string& iCall) {
            return std::ranges::none_of(iPrefixes,
                                        [&](std::string_view iPrefix) { return iCall.starts_with(iPrefix); });
        });
        return calls;
    }

    std::string DrawingOf(const ModelElement& iElement) {
        CallsFor({iElement});
        std::string text;
        for (const std::string& call : Only({"Draw", "Fill"})) text += (text.empty() ? "" : "; ") + call;
        return text;
    }

    VUXPrintParameters parameters = PlainA4();
    Generator generator;
};

auto Line() { return VUXMakeRef<VUXPrtLineElt>(Point(1, 2), Point(3, 4)); }
auto Circle(double iRadius = 2) { return VUXMakeRef<VUXPrtCircleElt>(Point(10, 0), iRadius); }
auto Arc(double iStart, double iEnd) { return VUXMakeRef<VUXPrtCircularArcElt>(Point(10, 0), 2, iStart, iEnd); }
auto Ellipse(double iSlope) { return VUXMakeRef<VUXPrtEllipseElt>(Point(10, 0), 10, 4, iSlope); }
const ModelPoints kCorner{{0, 0}, {4, 0}, {4, 3}};

auto Text(const char* iText, std::optional<Point> iPosition = {}) {
    auto text = VUXMakeRef<VUXPrtTextElt>(iText);
    if (iPosition) text->SetPosition(*iPosition);
    return text;
}

// Pages

TEST_F(PlainRender, AnswersForWhatIsMissing) {
    CheckReports reports;
    const auto hidden = ModelPage({});
    hidden->SetVisible(false);
    const auto model = ModelOf({hidden, nullptr});
    EXPECT_EQ(Draw(model), -1);
    EXPECT_THAT(generator.GetCalls(), ElementsAre());
    // Pages count from 1: page 1 is hidden and page 2 null, which gives -1, while 0, 3 and a
    // missing model give 0.
    EXPECT_THAT((std::array{Draw(model, 0), Draw(model, 1), Draw(model, 2), Draw(model, 3), Draw(nullptr, 1)}),
                ElementsAre(0, -1, -1, 0, 0));
    EXPECT_EQ(Draw(nullptr), 0);
    EXPECT_EQ(VUXPrintModelRender(model.Get(), nullptr, parameters).Draw(), 0);
    EXPECT_EQ(Draw(ModelOf({hidden, ModelPage({nullptr})})), 1);
    // The hidden page still counts, so the second one starts a new page although nothing was drawn
    // before it.
    EXPECT_EQ(generator.GetCalls().front(), "StartNewPage");
    EXPECT_THAT(reports.TakeExpressions(), ElementsAre("_paModel", "_paGenerator", "iprChildElt"));
}

TEST_F(PlainRender, PlacesEveryPageFromTheScaleAndOriginOnEntry) {
    const auto page = ModelPage({}, 30, 40);
    page->SetOrigin({10, 20});
    page->SetMatrix({2, 0, 0, -2});
    const auto model = ModelOf({page, page});
    parameters.SetScale(2);
    parameters.SetRotation(kRotation90);
    Draw(model);
    // 2 from the parameters times 2 from the matrix is 4, and the origin (10,20) is doubled and
    // turned by a quarter to (40,-20). The second page has to get the same values; building on the
    // first would make its scale 8.
    EXPECT_THAT(Only({"SetScale", "SetOrigin", "SetViewport", "Start"}),
                ElementsAre("SetScale 4", "SetOrigin (40,-20)", "SetViewport (10,20) 30 40", "StartNewPage",
                            "SetScale 4", "SetOrigin (40,-20)", "SetViewport (10,20) 30 40"));

    parameters.SetSaveWithImageReferentialKept(1);
    Draw(model);
    EXPECT_THAT(Only({"SetOrigin"}), ElementsAre());
    // Drawn by its index, the page sets its origin even with this parameter on, and neither starts
    // a page nor sets the blending mode.
    Draw(model, 2);
    EXPECT_THAT(Only({"SetOrigin", "SetBlending", "Start"}), ElementsAre("SetOrigin (40,-20)"));
}

TEST_F(PlainRender, DefinesTheColoursOfALargeTableAsTheyAreUsed) {
    VUXPrtColourTable colors;
    for (int i = 0; i < 255; ++i) colors.AddColour(i, 0, 255);
    const auto page = ModelPage({Filled(Circle(), 51, kFill | kStroke)});
    page->SetColorTable(colors);
    Draw(ModelOf({page}));
    EXPECT_EQ(Only({"DefineColor"}).size(), 255u);
    EXPECT_THAT(Only({"Select"}), ElementsAre("SelectFillColor 51", "SelectDrawColor 0"));

    // The 256th colour changes the scheme: the fill goes through slot 1 and the stroke through
    // slot 0, each defined just before it is selected. Index 51 holds (51,0,255), hence 0.2 0 1.
    colors.AddColour(0, 0, 0);
    page->SetColorTable(colors);
    // This page has no table, and its fill index 51 comes out black instead of in the colour of
    // the page before.
    const auto bare = VUXMakeRef<VUXPrtImageElt>(10, 10);
    bare->AddChild(Filled(Circle(), 51, kFill | kStroke));
    Draw(ModelOf({page, bare}));
    EXPECT_THAT(Only({"DefineColor", "Select"}),
                ElementsAre("DefineColor 1 0.2 0 1", "SelectFillColor 1", "DefineColor 0 0 0 1", "SelectDrawColor 0",
                            "DefineColor 1 0 0 0", "SelectFillColor 1"));
}

// Attributes

TEST_F(PlainRender, SetsTheFillAndThenTheStroke) {
    const auto circle = Filled(Circle(), kModelRed, kFill | kStroke);
    VUXPrtStrokeAttributes stroke;
    stroke.SetStrokeTypePattern({4, 2, 1, 2});
    stroke.SetStrokeOpacity(128);
    stroke.SetStrokeWidth(0.5);
    stroke.SetStrokeCap(kLineCapRound);
    circle->SetStrokeAttributes(stroke);
    // The element's opacity multiplies that of the stroke: 128/255 is 0.502, and its square 0.252.
    // The fill has none of its own and stays at 0.502.
    circle->SetOpacity(128);
    EXPECT_THAT(
        CallsFor({circle}),
        ElementsAre("SetPolygonFillRule 1", "SetFillMode 1", "SelectFillColor 1", "SetFillColorTransparency 0.502",
                    "SetEdgeMode 1", "SelectDrawColor 0", "SetLineStyle style 7 [4 -2 1 -2]",
                    "SetDrawColorTransparency 0.252", "SetDrawWidth 0.5", "SetLineStyle style 8", "SetLineJoin 13",
                    "SetLineCap 12", "DrawArcCircle (10,0) 2 0 6.283 1", "DrawArcCircle (10,0) 2 0 6.283 0"));
}

TEST_F(PlainRender, GivesAPatternAsTwoPlanes) {
    VUXPrtFillAttributes fill;
    fill.SetFillRule(VUXPrtFillRule::EvenOdd);
    fill.SetPattern(VUXAdopt(VUXPixelImage::Create(1, 1, kPixelRGB)), {20, 30}, {0, 10}, {10, 0});
    const auto box = ModelBox(0, 0, 1, 1);
    box->SetFillAttributes(fill);
    EXPECT_THAT(CallsFor({box}), IsSupersetOf({"SetPolygonFillRule 0", "SetFillMode 2"}));
    // Each plane runs from 0 to 1 along one side of the tile: 0.1x - 2 is 0 at x = 20 and 1 at x =
    // 30, and 0.1y - 3 does the same from y = 30 to 40. The side given last makes the first plane.
    EXPECT_THAT(Only({"SetPattern"}), ElementsAre(testing::EndsWith("[0.1 0 0 -2] [0 0.1 0 -3]")));
}

TEST_F(PlainRender, AGradientFollowsTheParentsAndForSomeShapesTheirOwnTransform) {
    VUXPrtFillAttributes fill;
    fill.SetFillColorIndex(kModelBlue);
    fill.SetGradient(VUXMakeRef<VUXPrintGradientLinear>(Point(0, 0), Point(1, 0)));
    // The group moves by 5 and the shape by 2. A shift of 5 means that the gradient follows the
    // group alone, 7 that the shape's own move counts too.
    const std::pair<VUXRef<VUXPrtShapeElt>, double> cases[] = {
        {VUXMakeRef<VUXPrtPolygonElt>(kCorner), 5},
        {Circle(), 5},
        {VUXMakeRef<VUXPrtPolyPolygonElt>(std::vector<ModelPoints>{kCorner}), 7},
        {Arc(0, 1), 7}};
    for (const auto& [shape, shift] : cases) {
        Filled(shape)->SetFillAttributes(fill);
        EXPECT_THAT(CallsFor({Placed(Steps().Move(5, 0), Holding({Placed(Steps().Move(2, 0), shape)}))}),
                    IsSupersetOf({"SetFillMode 3", "SelectFillColor 2"}));
        EXPECT_EQ(generator.gradientShift, shift) << shape->IsA();
    }
    // The shapes share one gradient, so a shift left in its matrix would pile up from draw to
    // draw.
    EXPECT_TRUE(fill.GetGradient()->GetMatrix().IsIdentity());

    CheckReports reports;
    fill.SetGradient(nullptr);
    cases[0].first->SetFillAttributes(fill);
    CallsFor({cases[0].first});
    EXPECT_THAT(reports.TakeExpressions(), ElementsAre("Fill gradient pointer is null."));
}

// Shapes

TEST_F(PlainRender, DrawsEachKindOfShape) {
    const Steps twice = Steps().Scale(2, 2);
    // 200 by 100 pixels on 20 by 10 units give a pixel of 0.1, which Scale(2, 1) widens to 0.2.
    // The matrix takes the corner (1,2) to (-6,3), which the move by 9 brings to (3,3).
    const auto bitmap = [] {
        return VUXMakeRef<VUXPrtBitmapImageElt>(VUXAdopt(VUXPixelImage::Create(200, 100, kPixelRGB)), Point(1, 2), 20,
                                                10);
    };
    // The first list holds coordinates in pairs, here the points (0,0) and (1,2). The transform
    // touches these but not the knots or weights, and without weights nothing is drawn.
    const auto nurbs = [](std::vector<double> iWeights) {
        return VUXMakeRef<VUXPrtNURBSElt>(2, std::vector{0., 0., 1., 2.}, std::vector{0., 0., 1., 1.}, iWeights);
    };
    // The line starts at (1,2): less the origin (5,2) and doubled, that is (-8,0). An origin as
    // near to zero as 0.005 is passed over.
    const auto symbol = [](Point iOrigin) {
        auto result = VUXMakeRef<VUXPrtSymbolElt>(iOrigin);
        result->AddChild(Line());
        return result;
    };
    const auto pattern = Holding<VUXPrtPatternElt>({Line()});
    pattern->SetPatternTransform(twice);
    const auto undrawn = Holding({Line()});
    undrawn->SetDrawStyle(kNone);

    // In the first case the start of the line, (1,2), moves to (1,3), doubles to (2,6) and moves
    // to (12,6). The line after the inner group starts at (11,2), so the doubling has ended by
    // then. A hidden polyline is still filled, as a closed polygon, but a hidden line is not drawn
    // at all.
    const std::pair<ModelElement, const char*> cases[] = {
        {Placed(Steps().Move(10, 0), Holding({Placed(twice, Holding({Placed(Steps().Move(0, 1), Line())})), Line()})),
         "DrawLine (12,6) (16,10); DrawLine (11,2) (13,4)"},
        {Filled(Line(), 0, kHidden | kFill | kStroke), ""},
        {undrawn, ""},
        {Placed(twice, Holding<VUXPrtSwitchElt>({Line(), Line()})), "DrawLine (1,2) (3,4); DrawLine (1,2) (3,4)"},
        {Placed(twice, symbol({5, 2})), "DrawLine (-8,0) (-4,4)"},
        {symbol({0.005, 0}), "DrawLine (1,2) (3,4)"},
        {pattern, "DrawLine (2,4) (6,8)"},
        {VUXMakeRef<VUXPrtPolylineElt>(kCorner), "DrawPolyline (0,0) (4,0) (4,3)"},
        {VUXMakeRef<VUXPrtPolylineElt>(ModelPoints{}), ""},
        {Filled(VUXMakeRef<VUXPrtPolylineElt>(kCorner), 0, kHidden | kFill | kStroke), "DrawPolygon (0,0) (4,0) (4,3)"},
        {Filled(VUXMakeRef<VUXPrtPolylineElt>(kCorner), 0, kHidden | kStroke), ""},
        {Placed(Steps().Skew(VUXPI / 4), VUXMakeRef<VUXPrtPolygonElt>(kCorner)), "DrawPolygon (0,0) (4,0) (7,3)"},
        {Placed(twice, VUXMakeRef<VUXPrtDisjointPolylineElt>(std::vector{1., 2., 3., 4.})),
         "DrawDisjointPolyline (2,4) (6,8)"},
        {Placed(twice, VUXMakeRef<VUXPrtPolyPolygonElt>(std::vector{kCorner, kCorner})),
         "DrawPolyPolygon [(0,0) (8,0) (8,6)] [(0,0) (8,0) (8,6)]"},
        {Filled(ModelBox(0, 0, 2, 1), 0, kFill | kStroke),
         "FillRectangle (0,1) (2,0); DrawPolyline (0,1) (2,1) (2,0) (0,0) (0,1)"},
        {Placed(Steps().Turn(VUXPIBY2), ModelBox(0, 0, 2, 1)), "DrawPolygon (-1,0) (-1,2) (0,2) (0,0) (-1,0)"},
        {VUXMakeRef<VUXPrtRectangleElt>(Point(0, 10), Point(20, 0), 5, 0),
         "DrawPolygon (15,10) (20,10) (20,0) (15,0) (5,0) (0,0) (0,10) (5,10)"},
        {Placed(twice, VUXMakeRef<VUXPrtPolyQuadraticBezierElt>(kCorner)), "DrawPolyQuadraticBezier (0,0) (8,0) (8,6)"},
        {Placed(twice, VUXMakeRef<VUXPrtPolyCubicBezierElt>(ModelPoints{{0, 0}, {1, 0}, {1, 1}, {2, 1}})),
         "DrawPolyBezier (0,0) (2,0) (2,2) (4,2)"},
        {Placed(twice, nurbs({1, 3})), "DrawNurbs 2 (0,0) (2,4) [0 0 1 1] 0 1 [1 3]"},
        {nurbs({}), ""},
        {Placed(twice, VUXMakeRef<VUXPrtMarkerElt>(Point(1, 2), 3, kMarkerPlus)), "DrawMarker (2,4) 1 3"},
        {Placed(Steps().Scale(2, 1), bitmap()), "DrawBitmap (2,2) 0 200x100 format 2 pixel 0.2x0.1"},
        {Placed(Steps().Move(9, 0).Matrix(0, -3, 3, 0), bitmap()), "DrawBitmap (3,3) 0 200x100 format 2 pixel 0.3x0.3"},
        {VUXMakeRef<VUXPrtBitmapImageElt>(nullptr, Point(), 1, 1), ""},
        {Placed(twice,
                Filled(VUXMakeRef<VUXPrtPathElt>(std::vector{
                    VUXPrtPathSeg::MoveTo({0, 0}), VUXPrtPathSeg::LineTo({4, 0}), VUXPrtPathSeg::LineTo({4, 3})}))),
         "DrawPolyPolygon [(0,0) (8,0) (8,6)]"},
    };
    for (const auto& [element, expected] : cases) EXPECT_EQ(DrawingOf(element), expected) << element->IsA();
}

TEST_F(PlainRender, CurvesStayCurvesUnderTransformsThatDoNotShear) {
    const double cosine = std::sqrt(0.75);
    // Mirrored in x, an angle a becomes pi - a and the ends change places, so 0 to 1 turns into
    // 2.142 to 3.142. The slope changes its sign.
    const auto ellipticalArc = [] { return VUXMakeRef<VUXPrtEllipticalArcElt>(Point(10, 0), 3, 1, 0.5, 0, 1); };
    // Arcs go out from the lower angle to the higher: 3 to 1 becomes 1 to 3, and a mirroring swaps
    // the ends again. A circle stretched along the axes becomes an ellipse, with radii 4 and 6 in
    // the second case, but a stretch of 1.00005 counts as none.
    const std::pair<ModelElement, const char*> cases[] = {
        {Placed(Steps().Scale(2, 2).Turn(VUXPIBY2), Circle()), "DrawArcCircle (0,20) 4 0 6.283 0"},
        {Placed(Steps().Scale(2, 3), Circle()), "DrawArcEllipse (20,0) 4 6 0 6.283 0 0"},
        {Placed(Steps().Scale(-1, 1).Turn(VUXPI / 6).Scale(2, 1), Circle()),
         "DrawArcEllipse (-17.321,10) 4 2 0 6.283 -0.524 0"},
        {Placed(Steps().Matrix(1.00005, 0, 0, 1), Circle()), "DrawArcCircle (10,0) 2 0 6.283 0"},
        {Placed(Steps().Matrix(2 * cosine, 1, -1, 2 * cosine), Ellipse(0)),
         "DrawArcEllipse (17.321,-10) 20 8 0 6.283 -0.524 0"},
        {Placed(Steps().Scale(-1, 1), Ellipse(0.5)), "DrawArcEllipse (-10,0) 10 4 0 6.283 2.642 0"},
        {Arc(3, 1), "DrawArcCircle (10,0) 2 1 3 0"},
        {Placed(Steps().Scale(-1, 1), Arc(0, VUXPIBY2)), "DrawArcCircle (-10,0) 2 1.571 3.142 0"},
        {Placed(Steps().Scale(1, -1).Turn(VUXPIBY2), Arc(0, 1)), "DrawArcCircle (0,-10) 2 -2.571 -1.571 0"},
        {Placed(Steps().Scale(-1, 1), ellipticalArc()), "DrawArcEllipse (-10,0) 3 1 2.142 3.142 -0.5 0"},
        {Placed(Steps().Scale(1, -1), ellipticalArc()), "DrawArcEllipse (10,0) 3 1 -1 0 -0.5 0"},
    };
    for (const auto& [element, expected] : cases) EXPECT_EQ(DrawingOf(element), expected);
}

TEST_F(PlainRender, ShearedCurvesAndRoundCornersBecomePoints) {
    const Steps skew = Steps().Skew(0.3);
    // Each case gives the start of the call and the number of points, which grows with the radius:
    // 5 for 0.2 and 30 for 10. The skew moves x in proportion to y, so the first points, at y = 0,
    // stay put. An arc gives an open polyline, or a polygon once it is filled.
    const std::tuple<ModelElement, const char*, std::size_t> cases[] = {
        {Placed(skew, Circle(10)), "DrawPolygon (20,0)", 30},
        {Placed(skew, Circle(0.2)), "DrawPolygon (10.2,0)", 5},
        {Placed(skew, Ellipse(0)), "DrawPolygon (20,0)", 29},
        {Placed(Steps().Matrix(1, 0, 0, -1), Circle(10)), "DrawPolygon (20,0)", 30},
        {Placed(Steps().Scale(2, 1).Turn(VUXPIBY2), Circle(10)), "DrawPolygon (0,20)", 30},
        {Placed(skew, Arc(0, -1)), "DrawPolyline (12,0)", 3},
        {Placed(skew, Filled(Arc(0, 1))), "DrawPolygon (12,0)", 3},
        {VUXMakeRef<VUXPrtRectangleElt>(Point(0, 30), Point(40, 0), 10, 10), "DrawPolygon (30,30)", 52},
    };
    for (const auto& [element, start, count] : cases) {
        EXPECT_THAT(DrawingOf(element), StartsWith(start));
        EXPECT_EQ(generator.shapes.back().points.size(), count) << start;
    }
    EXPECT_EQ(DrawingOf(Placed(skew, Circle(1e30))), "");
}

TEST_F(PlainRender, BracketsGroups) {
    const auto group = Holding({});
    group->SetId("name");
    group->SetTitle("tip");
    EXPECT_THAT(CallsFor({group}), ElementsAre("SetGroupProperties \"tip\"", "BeginGroup \"name\"", "EndGroup"));
}

TEST_F(PlainRender, TheChildrenOfAFilledFigureAreItsBoundary) {
    using Region = VUXPrtClosedFigureRegionElt;
    // The children only trace the outline: their own fill colour and stroke are passed over, and
    // the region without shapes starts none. The arc from 1 to 0 keeps its direction here and goes
    // out as points from (10 + 2 cos 1, 2 sin 1) = (11.081,1.683).
    const auto figure = Filled(Holding<VUXPrtClosedFigureElt>(
        {Holding<Region>({Filled(Circle(), kModelBlue, kFill | kStroke)}), Holding<Region>({}),
         Holding<Region>({Arc(1, 0), VUXMakeRef<VUXPrtPolygonElt>(kCorner)})}));
    EXPECT_THAT(
        CallsFor({figure}),
        ElementsAre("SetPolygonFillRule 1", "SetFillMode 1", "SelectFillColor 1", "SetFillColorTransparency 1",
                    "BeginClosedFigure", "SetEdgeMode 0", "StartNewRegion", "DrawArcCircle (10,0) 2 0 6.283 0",
                    "StartNewRegion", "SetFillMode 0", StartsWith("DrawPolyline (11.081,1.683)"), "SetFillMode 0",
                    "SetEdgeMode 1", "DrawPolygon (0,0) (4,0) (4,3)", "SetEdgeMode 0", "EndClosedFigure"));
    EXPECT_THAT(CallsFor({Holding<VUXPrtClosedFigureElt>({Line()})}), testing::Not(Contains("BeginClosedFigure")));
}

// Text

TEST_F(PlainRender, SendsTextAttributesInOrderAndClipsToTheBox) {
    const auto text = Filled(Text("ab", Point(1, 2)), kModelBlue);
    VUXPrtTextAttributes attributes;
    attributes.SetExtraSpacing(1);
    attributes.SetExpansion(0.5);
    attributes.SetDirection(VUXPI / 6);
    text->SetTextAttributes(attributes);
    text->SetClippingBox(0, 0, 5, 6);
    EXPECT_THAT(CallsFor({text}), Contains("SelectDrawColor 2"));
    // The direction pi/6 arrives in degrees as 30, and the scissor repeats its first corner to
    // close the box.
    EXPECT_THAT(
        Only({"SetText", "Begin", "Draw", "End"}),
        ElementsAre("SetTextAttribute 7 32", "SetTextAttribute 6 30", "SetTextAttribute 9 0.5", "SetTextAttribute 8 1",
                    "SetTextAttribute 10 0.5", "SetTextAttribute 45 0", StartsWith("SetTextAttribute 0 font DejaVu"),
                    "SetTextAttribute 2 4", "SetTextAttribute 5 0", "SetTextAttribute 4 26", "SetTextAttribute 11 0",
                    "BeginDrawScissor (0,0) (5,0) (5,6) (0,6) (0,0)", "DrawGeometricText (1,2) \"ab\"",
                    "EndDrawScissor"));
}

// The transform is split into attributes. Scale(1, 2) doubles the height to 8, so an expansion of
// 0.5 has to bring the width back to that of a text 4 high. Angles are in degrees, and a turn by
// -90 is given as 270. A height of 0 leaves the expansion at 1.
TEST_F(PlainRender, AdaptsTextToItsTransform) {
    // Orientation, expansion, height and slant of a text that is 4 high.
    const std::pair<Steps, std::array<const char*, 4>> cases[] = {
        {Steps().Scale(1, 2), {"6 0", "9 0.5", "2 8", "5 0"}},
        {Steps().Skew(VUXPI / 6), {"6 0", "9 1", "2 4", "5 30"}},
        {Steps().Turn(-VUXPIBY2), {"6 270", "9 1", "2 4", "5 0"}},
        {Steps().Matrix(0, -3, 3, 0), {"6 90", "9 1", "2 12", "5 0"}},
        {Steps().Scale(1, 0), {"6 0", "9 1", "2 0", "5 -180"}},
    };
    for (const auto& [transform, expected] : cases) {
        const Calls calls = CallsFor({Placed(transform, Text("a", Point()))});
        for (const char* attribute : expected)
            EXPECT_THAT(calls, Contains(std::string("SetTextAttribute ") + attribute));
    }
}

TEST_F(PlainRender, TextWithoutPositionGoesOnInModelCoordinates) {
    const auto shifted = Text("c");
    shifted->SetShift({1, 1});
    // The container's own string is not drawn, as it has children, but its position is where they
    // start.
    const auto container = Placed(Steps().Move(100, 0), Text("unseen", Point(1, 2)));
    for (const ModelElement& child : std::initializer_list<ModelElement>{Text("ab"), Line(), shifted})
        container->AddChild(child);
    // The place moves on in model coordinates: 1 + 10 for "ab" is 11, and the shift makes it
    // (12,3), drawn at (112,3). After "c" it is (17,3), where "d" goes without the container's
    // move. The line in between is passed over and does not break the run.
    CallsFor({container, Text("d")});
    EXPECT_THAT(Only({"Draw"}), ElementsAre("DrawGeometricText (101,2) \"ab\"", "DrawGeometricText (112,3) \"c\"",
                                            "DrawGeometricText (17,3) \"d\""));
}

// Effects

vuxprt::RasterLayer Raster(int iSide, float iMin = 0, float iMax = 100) {
    // A white, opaque square: four bytes to a pixel, each 255. The side in pixels names the raster
    // in the calls and has nothing to do with the box it covers.
    auto image = VUXAdopt(VUXPixelImage::Create(iSide, iSide, kPixelRGBA));
    std::fill_n(image->GetPixelsToModify(), 4 * iSide * iSide, 255);
    return {image, iMin, iMin, iMax, iMax};
}

template <class Element>
VUXRef<Element> Blending(VUXRef<Element> iElement, VUX2DGTransferMode iMode) {
    iElement->SetAdobeAttributes(VUXPrtAdobeAttributes(iMode));
    return iElement;
}

ModelElement Clipped(ModelElement iElement, std::initializer_list<ModelElement> iShapes) {
    iElement->SetClipPath(Holding<VUXPrtClipPathElt>(iShapes));
    return iElement;
}

const auto kOn = "SetRasterizationMode 1";
const auto kOff = "SetRasterizationMode 0";
const auto kNormal = "SetBlendingMode 3";

TEST_F(PlainRender, DropsEffectsWithoutRasters) {
    EXPECT_EQ(DrawingOf(Clipped(Line(), {Circle()})), "DrawLine (1,2) (3,4)");
    EXPECT_THAT(Only({"SetRaster", "AddRaster"}), ElementsAre(kOn, kOff));
}

TEST_F(PlainRender, DrawsTheLayerBelowBackUnderANestedOne) {
    const auto nested = Blending(Holding({Blending(Line(), kTransferMultiply)}), kTransferScreen);
    // The sizes tell the layers apart: 1 is what the group held before the line, 2 the line, 3 the
    // finished group. Layer 1 goes back first and the line is blended onto it; after that the
    // group itself is blended onto the page.
    generator.rasters = {Raster(1), Raster(2), Raster(3)};
    CallsFor({nested});
    EXPECT_THAT(Only({"SetRaster", "AddRaster", "SetBlend"}),
                ElementsAre(kNormal, kOn, kOn, kOn, StartsWith("AddRaster 1x1"), "SetBlendingMode 13",
                            StartsWith("AddRaster 2x2"), kNormal, kOff, "SetBlendingMode 14",
                            StartsWith("AddRaster 3x3"), kNormal));

    // The line's raster is missing, yet the layer below must still be drawn back, or the group
    // would lose what it held.
    generator.rasters = {Raster(1), {}, Raster(3)};
    CallsFor({nested});
    EXPECT_THAT(Only({"SetRaster", "AddRaster"}),
                ElementsAre(kOn, kOn, kOn, StartsWith("AddRaster 1x1"), kOff, StartsWith("AddRaster 3x3")));
}

TEST_F(PlainRender, FiltersAndClipsARasterAndKeepsEveryShapeOfTheClipPath) {
    const ModelElement line =
        Placed(Steps().Move(5, 0), Clipped(Line(), {Circle(), Blending(Circle(3), kTransferNormal)}));
    int filtered = 0;
    const auto filter = VUXMakeRef<VUXPrtFilterContainerElt>();
    filter->AddEffect([&](VUXPixelImage& iImage) { filtered = iImage.GetWidth(); });
    line->SetFilter(filter);
    // 8 is the line, 1 and 2 are the layers that the blending circle causes within the clip path,
    // and 4 is the finished clip path. That last one is not drawn: it cuts the line's box, 0 to
    // 100, to the part it shares with 50 to 150.
    generator.rasters = {Raster(8), Raster(1), Raster(2), Raster(4, 50, 150)};
    CallsFor({line});
    EXPECT_EQ(filtered, 8);
    EXPECT_THAT(Only({"DrawArc", "AddRaster", "SetRasterizationMode 0"}),
                ElementsAre(StartsWith("DrawArcCircle (15,0) 2"), StartsWith("DrawArcCircle (15,0) 3"),
                            StartsWith("AddRaster 1x1"), StartsWith("AddRaster 2x2"), kOff,
                            testing::MatchesRegex("AddRaster 8x8.* .50,50. .100,100.")));
}

TEST(RasterLayer, AMaskActsByBrightnessAndAClipPathByCoverage) {
    vuxprt::RasterLayer black = Raster(1);
    // Clears the three colours and leaves alpha at 255: opaque black has no brightness but full
    // coverage.
    std::fill_n(black.image->GetPixelsToModify(), 3, 0);
    for (const auto& [type, alpha] : {std::pair{kMaskByLuminance, 0}, {kMaskByCoverage, 255}}) {
        vuxprt::RasterLayer content = Raster(2);
        ApplyClipPathMask(content, black, type);
        EXPECT_EQ(PixelAt(*content.image, 0, 0)[3], alpha);
    }
}

TEST(RasterLayer, NothingIsLeftOfAFlatBoxOrOfOneOutsideTheClip) {
    EXPECT_FALSE(CropRasterizationData(Raster(2, 5, 5), 0, 0, 10, 10).image);
    vuxprt::RasterLayer content = Raster(2);
    // 0 to 100 and 200 to 300 share nothing, which drops the image rather than leaving an empty
    // one.
    ApplyClipPathMask(content, Raster(2, 200, 300), kMaskByCoverage);
    EXPECT_FALSE(content.image);
}

}  // namespace
