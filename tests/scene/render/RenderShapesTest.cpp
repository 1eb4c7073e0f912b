/*
 * Checks how lines, polygons, curves, textured areas and 3D primitives are turned into generator
 * calls. Shapes are drawn through a render, which drops what cannot be printed, and the recorded
 * calls are compared as text. Where the text would be too long or inexact, the tests read the
 * points kept in the generator's shapes instead. The 3D tests use a camera view, since a flat one
 * prints no 3D primitives.
 */
#include <cmath>

#include "host/scene/attributes/VUXGraphicMaterial.h"
#include "host/scene/attributes/VUXTexturePixelImage.h"
#include "host/scene/primitives/VUX2DPrimitives.h"
#include "host/scene/primitives/VUX3DPrimitives.h"
#include "host/scene/primitives/VUXVisSGPrimitives.h"
#include "tests/scene/render/RenderFixture.h"
#include "tests/support/Sandbox.h"

namespace {

using vuxtest::Calls;
using Render2D = vuxtest::RenderFixture;
using Render3D = vuxtest::RenderFixture;

/// A ladder of six vertices, in the order of a strip.
const std::vector<float> kLadder{0, 0, 0, 1, 1, 0, 1, 1, 2, 0, 2, 1};

TEST_F(Render2D, JoinsPointsByTheLineMode) {
    Begin(flat);
    // Mode 0 pairs the points and drops the odd third one, mode 1 joins them in a row, mode 2 also
    // returns to the first, and mode 3 prints nothing.
    for (const int mode : {0, 1, 2, 3}) Line({0, 0, 1, 0, 1, 1}, mode);
    Line({5, 5});
    render->ImmediateDraw2DLine(nullptr, 4, kLineStrip, kTessSegments);
    // A point that is not a number is left out and its neighbours are joined directly.
    Line({0, 0, NAN, 1, 2, 2});
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (0,0) (1,0)", "DrawPolyline (0,0) (1,0) (1,1)",
                              "DrawPolyline (0,0) (1,0) (1,1) (0,0)", "DrawPolyline (0,0) (2,2)"}));
}

TEST_F(Render2D, TurnsSymbolsIntoMarkers) {
    Begin(flat);
    const float point[] = {3, 4};
    // Symbol 9 prints as marker 8 and symbol 0 as marker 0, while 12 has no marker and prints
    // nothing.
    for (const int symbol : {9, 0, 12}) render->ImmediateDraw2DMarker(point, 1, VUXSymbolType{symbol});
    EXPECT_EQ(Drawn(), (Calls{"DrawMarker (3,4) 8 0", "DrawMarker (3,4) 0 0"}));
}

TEST_F(Render2D, FillsEachPartOfATessellationAsOnePolygon) {
    Begin(flat);
    const int types[] = {kPartTriangles, 9, kPartStrip, kPartFan, kPartFan, kPartFan};
    const int counts[] = {6, 3, 6, 4, 0, 3};
    // Indices count from 1. The triangle 1 2 7 is dropped because there are just six vertices. The
    // part of unknown type 9 takes no indices, so the strip starts right after the 7. Its outline
    // runs along the odd vertices and back along the even ones: 1 3 5 6 4 2. Nothing is printed
    // after the empty fan.
    const int indices[] = {1, 2, 3, 1, 2, 7, 1, 2, 3, 4, 5, 6, 1, 3, 4, 2, 1, 2, 3};
    render->ImmediateDraw2DPolygon(kLadder.data(), 6, kFillSolid, 6, types, counts, indices, kTessSegments);
    EXPECT_EQ(Drawn(), (Calls{"FillPolygon (0,0) (0,1) (1,0)", "FillPolygon (0,0) (1,0) (2,0) (2,1) (1,1) (0,1)",
                              "FillPolygon (0,0) (1,0) (1,1) (0,1)"}));
}

TEST_F(Render2D, ClosesPolygonsOnceAndHonoursTheirFillMode) {
    parameters.SetTextBlanking(1);
    parameters.SetWhitePixel(0);
    Begin(flat);
    Drawn();
    render->SetColor(1, 0, 0, 0.5f);
    // The fourth point repeats the first. With a count of 3 the render adds the closing point;
    // with 4 the ring is already closed and must not gain another.
    const float ring[] = {0, 0, 2, 0, 0, 1, 0, 0};
    const auto draw = [&](int iCount, int iFill) {
        VUX2DPolygonGP polygon(ring, iCount, iFill);
        render->Draw2DPolygon(polygon);
        return Printed("DefineColor", "SetFillColorTransparency", "Draw", "Fill");
    };
    EXPECT_EQ(draw(3, kFillNone).back(), "DrawPolyline (0,0) (2,0) (0,1) (0,0)");
    EXPECT_EQ(draw(4, kFillSolid),
              (Calls{"SetFillColorTransparency 0.5", "DefineColor 1 1 0 0", "FillPolygon (0,0) (2,0) (0,1) (0,0)"}));
    // Blanking ignores the current red and its alpha of 0.5, and fills with opaque white.
    EXPECT_EQ(draw(3, kFillBlanking),
              (Calls{"SetFillColorTransparency 1", "DefineColor 1 1 1 1", "FillPolygon (0,0) (2,0) (0,1) (0,0)"}));
    EXPECT_EQ(draw(3, kFillHidden), Calls{});
}

TEST_F(Render2D, DropsTheFillButNotTheOutlineOfWhatIsTransparent) {
    Begin(flat);
    // An alpha this low counts as transparent for a fill. The filled rectangle vanishes, while the
    // unfilled one still prints its outline.
    render->SetColor(1, 0, 0, 0.005f);
    const float low[] = {0, 0}, high[] = {2, 1};
    for (const int filled : {1, 0}) {
        VUX2DRectangleGP rectangle(low, high, filled);
        render->Draw2DRectangle(rectangle);
    }
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (0,0) (2,0) (2,1) (0,1) (0,0)"});
}

TEST_F(Render2D, FillsQuadsWithTheMeanOfTheirColours) {
    Begin(flat);
    Drawn();
    const float rgb[] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1};
    // The fourth value of each colour is skipped; the 9s would spoil the mean if they were read.
    // The first quad averages one red, two blacks and one blue to 0.25 0 0.25, and the fifth
    // vertex makes no quad.
    const float rgba[] = {1, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 1, 9, 0, 0, 0, 9};
    render->ImmediateDraw2DQuadStrip(kLadder.data(), 6, rgb);
    render->ImmediateDraw2DQuadStrip(kLadder.data(), 5, rgba, 1);
    EXPECT_EQ(Printed("DefineColor", "Fill"),
              (Calls{"DefineColor 1 0.5 0.5 0", "FillPolygon (0,0) (0,1) (1,1) (1,0)", "DefineColor 1 0 0.5 0.5",
                     "FillPolygon (1,0) (1,1) (2,1) (2,0)", "DefineColor 1 0.25 0 0.25",
                     "FillPolygon (0,0) (0,1) (1,1) (1,0)"}));
}

TEST_F(Render2D, SendsACurveInTheFormThatTheGeneratorKnows) {
    // This minimum moves each point by one, so (0,0) prints at (1,1).
    pageMin = {-1, -1};
    Begin(flat);
    const float knots[] = {0, 0, 0, 1, 1, 1};
    const auto draw = [&](int iNbKnots, int iNbBezierPoints) {
        render->ImmediateDraw2DNurbsOrPolyBezier(3, kLadder.data(), 3, knots, iNbKnots, 0, 1, nullptr, kLadder.data(),
                                                 iNbBezierPoints);
        return Drawn();
    };
    const Calls nurbs{"DrawNurbs 3 (1,1) (1,2) (2,1) [0 0 0 1 1 1] 0 1 [1 1 1]"};
    EXPECT_EQ(draw(6, 4), Calls{"DrawPolyBezier (1,1) (1,2) (2,1) (2,2)"});
    // A chain of cubic Bezier curves needs 3n + 1 points. Three points do not fit, and the curve
    // is dropped rather than sent as a NURBS.
    EXPECT_EQ(draw(6, 3), Calls{});
    EXPECT_EQ(draw(6, 0), nurbs);
    generator.SetNurbsSupport(1);
    EXPECT_EQ(draw(6, 4), nurbs);
    // Three points of order 3 need six knots, so five print nothing, even with valid Bezier points
    // at hand.
    EXPECT_EQ(draw(5, 4), Calls{});
}

class RenderTexture : public vuxtest::RenderFixture {
protected:
    RenderTexture() {
        material.SetMaterialPropertiesActivation(1);
        // The planar mapping is u = 0.5x and v = 0.25y. The expected patterns below follow from
        // these two rows.
        material.SetPlanar(0, 0.5f, 0, 0, 0);
        material.SetPlanar(1, 0, 0.25f, 0, 0);
    }

    /// A triangle with a hole.
    void Draw(VUXRender& ioRender) { Draw(ioRender, &material); }
    static void Draw(VUXRender& ioRender, VUXGraphicMaterial* iMaterial) {
        const float points[] = {0, 0, 9, 0, 0, 9, 1, 1, 1, 2, 2, 1};
        const int counts[] = {3, 3};
        VUX2DPolyPolygonGP polygon(points, 2, counts);
        ioRender.SetCurrentMaterial(iMaterial);
        ioRender.Draw2DPolygon(polygon);
    }

    // Members are built in the order of their declaration, so the texture must stay above the
    // material that is given its address.
    VUXTexturePixelImage texture{4, 2, kPixelRGB, nullptr};
    VUXGraphicMaterial material{&texture,       kTextureReplace, kTextureNearest, kTextureNearest, kMappingPlanar,
                                kTextureRepeat, kTextureRepeat,  nullptr,         nullptr};
};

TEST_F(RenderTexture, FillsAllContoursAtOnceWithTheMappingOfThePage) {
    Begin(flat);
    // The pattern maps from the page back to the texture. Here x = (X - 8) / 2, so u = 0.5x =
    // 0.25X - 2, and y = (Y - 16) / 2, so v = 0.25y = 0.125Y - 2.
    Under(VUX3x3Matrix({2, 0}, {0, 2}, {8, 16}), [&](VUXRender& ioChild) { Draw(ioChild); });
    EXPECT_EQ(Printed("SetPattern", "SetFillMode", "Fill"),
              (Calls{"SetPattern 4x2 format 2 pixel 0.265x0.265 [0.25 0 0 -2] [0 0.125 0 -2]", "SetFillMode 2",
                     "FillArea [(8,16) (26,16) (8,34)] [(10,18) (10,20) (12,18)]", "SetFillMode 1"}));

    material.SetMaterialPropertiesActivation(0);
    Draw(*render);
    EXPECT_EQ(Printed("SetPattern", "FillArea"), Calls{});
}

TEST_F(RenderTexture, KeepsTheShapeOfHolesWithoutAnImage) {
    VUXGraphicMaterial plain;
    plain.SetMaterialPropertiesActivation(1);
    Begin(flat);
    Draw(*render, &plain);
    // Both contours go into one polygon, each closed by repeating its own first point, so the hole
    // is not filled as a separate shape.
    EXPECT_EQ(Drawn(), Calls{"FillPolygon (0,0) (9,0) (0,9) (0,0) (1,1) (1,2) (2,1) (1,1)"});
}

TEST_F(RenderTexture, TurnsWithAQuarterTurnOfTheViewUnlessItIsSkewed) {
    Begin(flat);
    Under(quarterTurn, [&](VUXRender& ioChild) { Draw(ioChild); });
    // The image itself is turned, from 4x2 to 2x4, and the mapping with it. Undoing the turn gives
    // u = 0.5Y - 50 and v = 25 - 0.25X; the rows printed are 1 - v = 0.25X - 24 and 1 - u = 51 -
    // 0.5Y.
    EXPECT_EQ(Printed("SetPattern"), Calls{"SetPattern 2x4 format 2 pixel 0.265x0.265 [0.25 0 0 -24] [0 -0.5 0 51]"});

    // With u depending on both x and y, the axes of the texture are no longer square to the page,
    // and the image stays 4x2.
    material.SetPlanar(0, 0.5f, 0.5f, 0, 0);
    Under(quarterTurn, [&](VUXRender& ioChild) { Draw(ioChild); });
    EXPECT_EQ(Printed("SetPattern 4x2").size(), 1u);
}

TEST_F(RenderTexture, IsCutByThePlanes) {
    Begin(flat);
    KeepLeftOf(5);
    Draw(*render);
    EXPECT_NEAR(std::ranges::max(LastShape(), {}, &vuxprt::Point2f::x).x, 5, 1e-3);
    EXPECT_EQ(generator.shapes.back().counts.size(), 2u);

    // The cut follows a new plane, a new frame and the end of the planes.
    const auto rightEdge = [&] {
        Draw(*render);
        return std::ranges::max(LastShape(), {}, &vuxprt::Point2f::x).x;
    };
    KeepLeftOf(4);
    EXPECT_NEAR(rightEdge(), 4, 1e-3);
    *render *= VUX3x3Matrix({1, 0}, {0, 1}, {2, 0});
    // The planes stay where they were set while the shape moves right by 2, so the cut remains at
    // 4. Once they end, the edge is at 9 + 2 = 11.
    EXPECT_NEAR(rightEdge(), 4, 1e-3);
    render->EndDrawClippingPlanes(nullptr);
    EXPECT_NEAR(rightEdge(), 11, 1e-3);
}

/// Vertex n is seen at (n, 10) or, for an odd n, at (n, 20).
const std::vector<float> kZigzag{0, 10, 0, 1, 20, 0, 2, 10, 0, 3, 20, 0, 4, 10, 0};

/// Each polyline as the numbers of its vertices of kZigzag.
Calls VertexPaths(const vuxtest::RecordingGenerator& iGenerator) {
    // The x of a vertex in kZigzag is its number, a single digit, so "0120" reads as the path 0,
    // 1, 2 and back to 0.
    Calls paths;
    for (const auto& shape : iGenerator.shapes) {
        if (shape.operation != "DrawPolyline") continue;
        paths.emplace_back();
        for (const vuxprt::Point2f point : shape.points) paths.back() += vuxtest::NumberText(point.x);
    }
    return paths;
}

TEST_F(Render3D, PrintsFacesAsWireframesAndEdgesAsTheyAre) {
    Begin(camera);
    const VUXVertexBuffer vertices(kZigzag);
    // The first list is read as separate triangles, and its spare vertex 3 is left out. The second
    // holds fans, of which {0, 1} is too short, and the third strips. Fans and strips draw each
    // side once: "102132" covers the five sides of a strip of four vertices.
    VUX3DPlanarFaceGP face(vertices, VUXViz3DFace({0, 1, 2, 3}, {{0, 1, 2, 3, 4}, {0, 1}}, {{0, 1, 2, 3}, {2, 3, 4}}));
    face.Draw(*render);
    VUX3DEdgeGP edge(vertices, VUXViz3DEdge({4, 1, 0})), empty(vertices, VUXViz3DEdge({}));
    edge.Draw(*render);
    empty.Draw(*render);
    // Called for its effect: it brings the drawn primitives to the generator before its shapes are
    // read.
    Drawn();
    EXPECT_EQ(VertexPaths(generator), (Calls{"0120", "012", "023", "0340", "102132", "3243", "410"}));
}

TEST_F(Render3D, PrintsTheItemsOfSceneGraphPrimitives) {
    const auto primitive = VUXMakeRef<VisPrimitive>(std::vector<VisSGPrimitiveItem>{{kVisSGLines, kZigzag},
                                                                                    {kVisSGLineStrip, kZigzag},
                                                                                    {kVisSGLineLoop, kZigzag},
                                                                                    {kVisSGTriangles, kZigzag},
                                                                                    {kVisSGTriangleStrip, kZigzag},
                                                                                    {kVisSGPoints, {7, 8, 9}}});
    Begin(camera);
    primitive->Draw(*render);
    EXPECT_EQ(Printed("DrawMarker"), Calls{"DrawMarker (7,8) 0 0"});
    // Five vertices give two separate lines and one whole triangle, each time with vertices to
    // spare. The strip traces its triangles 012, 123 and 234 in one path, closing each, and the
    // loop leaves no path.
    EXPECT_EQ(VertexPaths(generator), (Calls{"01", "23", "01234", "0120", "012012312342"}));

    Begin(camera);
    VUXVizUV3DFace(primitive.Get()).Draw(*render);
    EXPECT_EQ(Printed("DrawMarker"), Calls{});
    // Drawn as a face, the same primitive prints neither its triangle strip nor its points.
    EXPECT_EQ(VertexPaths(generator), (Calls{"01", "23", "01234", "0120"}));
}

TEST_F(Render3D, SparesOnlyAnAxisThePerspective) {
    camera.SetProjectionType(VUX3DViewpoint::kPerspective);
    // The view is centred on (128,128). In perspective 118 lies 10 left of the centre and prints
    // 20 left of it, at 108; the axis keeps 118.
    Begin(camera);
    // Half way to the eye, everything is twice as far from the centre.
    for (const TessFlag flag : {kTessAxis, kTessSegments}) Line3D({118, 128, 50, 138, 138, 50}, kLineStrip, flag);
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (118,128) (138,138)", "DrawPolyline (108,128) (148,148)"}));
}

TEST_F(Render3D, DrawsNothingInAFlatView) {
    Begin(flat);
    Line3D(kZigzag);
    render->ImmediateDraw3DMarker(kZigzag.data(), 5, kSymbolCross);
    EXPECT_EQ(Drawn(), Calls{});
}

TEST_F(Render3D, RunsDashesOnAlongLongLinesOnRequest) {
    if (vuxtest::RerunsWithEnvironment({{"PRINT_3DLINE_LINETYPE_CONTINUE", ""}})) return;
    Begin(camera);
    // The set-up ends with line style 9, which would match the filter below if it were not read
    // away here.
    Drawn();
    // Lines of up to ten points keep style 9 here, and the eleventh point changes it to style 8.
    Line3D(Floats(3 * 10, 5));
    Line3D(Floats(3 * 11, 5));
    EXPECT_EQ(Printed("SetLineStyle style 8", "SetLineStyle style 9"),
              (Calls{"SetLineStyle style 9", "SetLineStyle style 8"}));
}

}  // namespace
