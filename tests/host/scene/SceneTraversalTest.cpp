/*
 * Checks how a scene is walked, and the geometry that its primitives and camera compute, without
 * drawing a pixel. Walk runs a copy of a support whose render is a LoggingRender, which writes
 * each call as a line of text, so a test compares the whole sequence, order included. The
 * remaining tests call bounding boxes, curve sampling, tessellation and projection directly and
 * compare them with values worked out by hand.
 */
#include <gmock/gmock.h>

#include "host/math/VUXMathConstants.h"
#include "host/scene/render/CurveSampling.h"
#include "host/scene/render/VUXDrawRender.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Scenes.h"

namespace vuxtest {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// Logs lines and scissors in the coordinates of the viewpoint's bag, lines with their red and their thickness.
class LoggingRender : public VUXDrawRender {
public:
    LoggingRender(const VUXSupport& iSupport, Calls& oLog) : VUXDrawRender(&iSupport), _log(oLog) {}

    void SetColor(float iRed, float, float, float) override { _red = iRed; }
    // The colour comes from the last SetColor, but the thickness from the current attributes, so
    // the log shows what the walk has resolved for both.
    void ImmediateDraw2DLine(const float* iPoints, int iCount, int, TessFlag) override {
        _log.push_back("line " + InScene(iPoints, iCount) + " red " + NumberText(_red) + " pen " +
                       NumberText(GetCurrentAttribute().GetThickness()));
    }
    // The points start after the first two floats of the array. The first point is enough to tell
    // one scissor from another.
    void DrawScissor(float* iScissor, const VUXGraphicAttributeSet&) override {
        _log.push_back("scissor " + InScene(iScissor + 2, 1));
    }
    void EndDrawScissor() override { _log.push_back("end"); }
    void DrawVUXViz3DFace(VUXViz3DFace*) override { _log.push_back("face"); }
    void DrawVUXViz3DEdge(VUXViz3DEdge*) override { _log.push_back("edge"); }

private:
    // The copy refers to the same log, so the calls of parent and child renders end up in one
    // sequence.
    VUXRender* CreateChild() const override { return new LoggingRender(*this); }

    // Maps the points by the matrix in force at the time of the call, so the log shows what the
    // nested bags add up to, not the coordinates stored in the primitive.
    std::string InScene(const float* iPoints, int iCount) const {
        std::vector<float> points;
        for (int i = 0; i < iCount; ++i) {
            const VUXMathPointf point(
                GetViewpoint()->GetModelToScene().MapPoint({iPoints[2 * i], iPoints[2 * i + 1], 0}));
            points.insert(points.end(), {point.x, point.y});
        }
        return PointsText(iCount, points.data());
    }

    Calls& _log;
    // Stays at -1, which no colour has, until SetColor is called, so a line drawn before that
    // shows in the log.
    float _red = -1;
};

// Draws a copy of the support, since overriding CreateDrawingRender takes a type of its own. The
// log belongs to that copy and is returned by value, before the copy goes.
Calls Walk(const VUXSupport& iSupport) {
    struct LoggingSupport : VUXSupport {
        explicit LoggingSupport(const VUXSupport& iSource) : VUXSupport(iSource) {}
        VUXRender* CreateDrawingRender() override { return new LoggingRender(*this, log); }
        Calls log;
    } support(iSupport);
    support.Draw();
    return support.log;
}

VUXRef<VUX2DBagRep> BagOf(const VUXRef<VUX2DRep>& iChild, const VUX3x3Matrix& iMatrix = {}) {
    auto bag = VUXMakeRef<VUX2DBagRep>();
    bag->SetMatrix(iMatrix);
    bag->AddChild(*iChild);
    return bag;
}

// The order is least x, greatest x, least y, greatest y.
std::array<float, 4> Sides(const VUX2DBoundingBox& iBox) {
    std::array<float, 4> sides;
    iBox.GetParameter(sides[0], sides[1], sides[2], sides[3]);
    return sides;
}

TEST(SceneTraversal, InnerMatricesApplyFirstAndEndWithTheirBag) {
    FlatScene scene;
    const auto turned = BagOf(LineRep({1, 0, 2, 0}), VUX3x3Matrix({0, 1}, {-1, 0}, {0, 0}));
    const auto outer = BagOf(turned, VUX3x3Matrix({2, 0}, {0, 2}, {10, 20}));
    scene.Add(outer);
    scene.Add(LineRep({1, 0, 2, 0}));
    // The turn takes (1, 0) to (0, 1), then the outer bag doubles and shifts that to (10, 22). The
    // second line is outside both bags, so it shows that their matrices are gone again.
    EXPECT_THAT(Walk(*scene.support), ElementsAre("line (10,22) (10,24) red 0 pen 0", "line (1,0) (2,0) red 0 pen 0"));
    EXPECT_THAT(Sides(outer->GetBoundingElement()), ElementsAre(10, 10, 22, 24));
}

TEST(SceneTraversal, TheInnermostBagImposesItsAttributesUnlessAnOuterOneIsForced) {
    FlatScene scene;
    VUXGraphicAttributeSet own = Colored(kBlackPixel);
    own.SetThickness(3);
    const auto inner = BagOf(LineRep({0, 0, 1, 1}, own));
    const auto outer = BagOf(inner);
    scene.Add(outer);
    inner->SetColorRGBA(51, 0, 0, 255);
    // Only the colour is imposed, so the pen keeps the line's own thickness of 3 throughout. The
    // inner bag's 51 of 255 is logged as 0.2, the outer bag's 255 as 1.
    inner->SetInheritanceMode(VUXRep::kInheritColor);
    outer->SetColorRGBA(255, 0, 0, 255);
    outer->SetInheritanceMode(VUXRep::kInheritColor);
    EXPECT_THAT(Walk(*scene.support), ElementsAre("line (0,0) (1,1) red 0.2 pen 3"));
    outer->SetInheritanceMode(VUXRep::kInheritColor | VUXRep::kInheritForced);
    EXPECT_THAT(Walk(*scene.support), ElementsAre("line (0,0) (1,1) red 1 pen 3"));
}

TEST(SceneTraversal, TheForegroundStandsOutOnTheBackground) {
    FlatScene scene;
    scene.Add(LineRep({0, 0, 1, 1}));
    // A line with no colour of its own is logged with red 0 on the scene's initial background; on
    // this dark one it must turn light.
    scene.support->SetBackgroundColor(0, 0, 0.3f);
    EXPECT_THAT(Walk(*scene.support), ElementsAre("line (0,0) (1,1) red 1 pen 0"));
}

TEST(SceneTraversal, AnOuterScissorComesBackAfterAnInnerOne) {
    const float outerShape[] = {1, 2, 9, 2, 9, 9};
    const float innerShape[] = {3, 4, 5, 4, 5, 5};
    const auto outer = VUXAdopt(VUX2DScissorBagRep::CreateRep(3, outerShape, 1));
    outer->AddChild(*BagOf(VUXAdopt(VUX2DScissorBagRep::CreateRep(3, innerShape, 1)), {{1, 0}, {0, 1}, {10, 0}}));
    FlatScene scene;
    scene.Add(outer);
    // An end closes the scissoring altogether, so the outer shape has to be sent again after the
    // inner bag. The inner one is logged at (13, 4) because its bag shifts it by 10.
    EXPECT_THAT(Walk(*scene.support), ElementsAre("scissor (1,2)", "scissor (13,4)", "end", "scissor (1,2)", "end"));
}

TEST(SceneTraversal, TheViewModeChoosesBetweenFacesAndEdges) {
    VUXViz3DViewer viewer(100, 100);
    viewer.GetMain3DViewpoint().AddRep(SquareFaceRep(1, 0).Get());
    viewer.GetMain3DViewpoint().AddRep(EdgeRep({0, 0, 0, 1, 1, 1}).Get());
    const std::pair<int, Calls> cases[] = {{kViewShading | kViewEdges, {"face", "edge"}},
                                           {kViewFacets, {"face"}},
                                           {kViewHiddenLinesRemoved, {"edge"}},
                                           {0, {}}};
    for (const auto& [mode, expected] : cases) {
        // Modes are flags that add up, so all are cleared first; otherwise each case would keep
        // those of the case before.
        viewer.GetSupport().SetViewMode(~0, 0);
        viewer.GetSupport().SetViewMode(mode, 1);
        EXPECT_EQ(Walk(viewer.GetSupport()), expected) << mode;
    }
}

TEST(ScenePrimitives, ArcsAreBoxedByTheExtremesTheyPass) {
    const auto box = [](const VUX2DArcEllipseGP::Data& iArc) {
        return Sides(VUX2DArcEllipseGP(iArc).GetBoundingBox());
    };
    const auto near = [](std::array<float, 4> iSides) { return Pointwise(FloatNear(1e-5f), iSides); };
    EXPECT_THAT(box({{10, 0}, 2, 2, 0, VUXPI, 0}), near({8, 12, 0, 2}));
    // This arc starts at three quarters of a turn and ends at one quarter, so it passes angle 0
    // and its box must reach x = 2, which neither end does.
    EXPECT_THAT(box({{0, 0}, 2, 2, 1.5 * VUXPI, VUXPIBY2, 0}), near({0, 2, -2, 2}));
    // A whole ellipse turned by an eighth reaches sqrt((7 * 7 + 1 * 1) / 2) = 5 each way.
    EXPECT_THAT(box({{0, 0}, 7, 1, 0, VUX2PI, VUXPI / 4}), near({-5, 5, -5, 5}));
}

TEST(ScenePrimitives, ARationalQuadraticIsSampledOnItsCircle) {
    // With the middle weight at the cosine of 45 degrees, these three poles give an exact quarter
    // of the unit circle, from (1, 0) to (0, 1). Equal weights would give a parabola, which leaves
    // the circle.
    const auto points = vuxhost::SampleNurbs({3, {1, 0, 1, 1, 0, 1}, {0, 0, 0, 1, 1, 1}, 0, 1, {1, 0.70710678f, 1}});
    ASSERT_GT(points.size(), 20u);
    for (std::size_t i = 0; i < points.size(); i += 2) EXPECT_NEAR(std::hypot(points[i], points[i + 1]), 1, 1e-6);
    EXPECT_FLOAT_EQ(points.back(), 1);
    // Three poles of order 3 need six knots; with four, the curve is refused and no points come
    // back.
    EXPECT_TRUE(vuxhost::SampleNurbs({3, {1, 0, 1, 1, 0, 1}, {0, 0, 1, 1}, 0, 1, {}}).empty());
}

TEST(ScenePrimitives, TessellationsFollowTheFillRule) {
    // Two squares that run the same way and overlap by a quarter.
    const float points[] = {0, 0, 2, 0, 2, 2, 0, 2, 1, 1, 3, 1, 3, 3, 1, 3};
    const int counts[] = {4, 4};
    // The squares have area 4 each and share 1. Rule 0 leaves out the part covered twice, 8 - 2 =
    // 6, while rule 1 counts it once, 8 - 1 = 7.
    for (const auto& [rule, expectedArea] : {std::pair(0, 6.0), std::pair(1, 7.0)}) {
        const auto data = VUX2DPolyPolygonGP(points, 2, counts, kFillSolid, rule).Get();
        const int* part = data.indices.data();
        double area = 0;
        // The indices of all parts follow one another, so each step moves on by the count of the
        // part just measured.
        for (std::size_t p = 0; p < data.partTypes.size(); part += data.partCounts[p++]) {
            const auto at = [&](int i) {
                // Indices count from 1, and each point takes two floats, so index 1 reads floats 0
                // and 1.
                return VUXMathPoint2D(data.points.at(2 * part[i] - 2), data.points.at(2 * part[i] - 1));
            };
            // Separate triangles use three new indices each, while fans and strips add a triangle
            // with every further index. A fan shares its first point; a strip reuses the two
            // before, which flips the turning sense, hence the absolute value.
            for (int i = 2; i < data.partCounts[p]; i += data.partTypes[p] == kPartTriangles ? 3 : 1) {
                const VUXMathPoint2D first = at(data.partTypes[p] == kPartFan ? 0 : i - 2);
                area += std::abs((at(i - 1) - first).Cross(at(i) - first)) / 2;
            }
        }
        EXPECT_NEAR(area, expectedArea, 1e-4) << rule;
    }
}

TEST(Viewpoint3D, PerspectiveKeepsTheScaleOfTheTargetPlane) {
    VUX3DViewpoint camera;
    camera.LookAt({100, 0, 0}, {0, 0, 0}, {0, 0, 1});
    camera.SetZoom(0.1f);
    const auto pixel = [&camera](const VUXMathPointf& iPoint) {
        VUXMathPoint2Df result;
        camera.ComputePixelFromModel(iPoint, result, 400, 200, 1, 1);
        return PointsText(1, &result.x);
    };
    // Ten pixels show one unit, and the target is at the centre, (200, 100). So y = 2 gives 20
    // pixels to the right and z = 3 gives 30 up, towards smaller rows; depth does not matter yet.
    EXPECT_EQ(pixel({50, 2, 3}), "(220,70)");
    camera.SetProjectionType(VUX3DViewpoint::kPerspective);
    EXPECT_EQ(pixel({0, 2, 3}), "(220,70)");
    // This point is halfway between eye and target, so its offsets of 20 and 30 pixels double.
    EXPECT_EQ(pixel({50, 2, 3}), "(240,40)");

    // Coordinates now count from (0, 2, 3), so the new origin lands where that point did, and the
    // eye itself is told in the new frame.
    camera.EnterFrame({.origin = {0, 2, 3}});
    EXPECT_EQ(pixel({0, 0, 0}), "(220,70)");
    EXPECT_EQ(camera.GetEye(), VUXMathPointf(100, -2, -3));
}

}  // namespace
}  // namespace vuxtest
