/*
 * Checks how planes, volumes, scissors and crop curves limit what a render draws, by comparing the
 * calls that reach a recording generator. A test begins a view, adds a clipping, draws lines whose
 * cut ends can be worked out by hand, and reads the result; the clipping then lasts until it is
 * ended, replaced or its child render is popped. Reading flushes the queue and empties the record,
 * so order matters within a test. Tests that depend on an environment variable return early when
 * RerunsWithEnvironment answers true. The last tests call the static curve helpers without a
 * render.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/scene/primitives/VUX2DPrimitives.h"
#include "tests/scene/render/RenderFixture.h"
#include "tests/support/Sandbox.h"

namespace {

using vuxtest::Calls;
using vuxtest::RerunsWithEnvironment;
using CurveFilter = l_VUXVisCurveClippingFilter;
using VolumeFilter = l_VUXVisClippingVolumesFilter;
using RenderPlanes = vuxtest::RenderFixture;
using RenderScissor = vuxtest::RenderFixture;

TEST_F(RenderPlanes, CutLinesUntilTheyEndWhateverTheMatrix) {
    Begin(flat);
    KeepLeftOf(90);
    // The middle segment lies wholly at x = 110 and vanishes, which splits the line in two calls.
    Line({10, 10, 110, 10, 110, 20, 10, 20});
    // The plane stays where it was on the page: the turned line runs from (100,100) to (70,100)
    // and is cut at x = 90.
    Under(quarterTurn, [](VUXRender& ioChild) { Line(ioChild, {0, 0, 0, 30}); });
    Under(VUX4x4Matrix({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {50, 0, 0}), [](VUXRender& ioChild) {
        Line(ioChild, {0, 30, 100, 30});
    });
    render->EndDrawClippingPlanes(nullptr);
    Line({10, 40, 110, 40});
    EXPECT_EQ(Drawn(),
              (Calls{"DrawPolyline (10,10) (90,10)", "DrawPolyline (90,20) (10,20)", "DrawPolyline (90,100) (70,100)",
                     "DrawPolyline (50,30) (90,30)", "DrawPolyline (10,40) (110,40)"}));
}

TEST_F(RenderPlanes, CutAreasDropMarkersAndFlattenCutCurves) {
    Begin(flat);
    KeepLeftOf(50);
    VUX2DRectangleGP rectangle(std::array{10.0f, 10.0f}.data(), std::array{90.0f, 20.0f}.data(), 1);
    render->Draw2DRectangle(rectangle);
    // LastShape also takes the recorded calls away, so the marker check below does not see the
    // rectangle.
    EXPECT_NEAR(std::ranges::max(LastShape(), {}, &vuxprt::Point2f::x).x, 50, 1e-3);

    // A marker is kept or dropped as a whole by its position; the one at x = 60 disappears.
    const float markers[] = {40, 5, 60, 5};
    render->ImmediateDraw2DMarker(markers, 2, kSymbolPlus);
    EXPECT_EQ(Drawn(), Calls{"DrawMarker (40,5) 1 0"});

    // Order 2 with these knots is a straight stretch from x = 45 to x = 55, so the cut end must be
    // at 50.
    const float controls[] = {45, 0, 55, 0}, knots[] = {0, 0, 1, 1};
    render->ImmediateDraw2DNurbs(2, controls, 2, knots, 4, 0, 1, nullptr);
    EXPECT_NEAR(LastShape().back().x, 50, 1e-3);
    EXPECT_EQ(generator.shapes.back().operation, "DrawPolyline");
}

TEST_F(RenderPlanes, HideAViewPlaneThatLiesBehindThem) {
    Begin(flat);
    // Flat content lies at z = 0, just below the plane, and the normal keeps what is above it.
    AddPlane(*render, {0, 0, 0.001f}, {0, 0, 1});
    Line({0, 0, 1, 1});
    EXPECT_EQ(Drawn(), Calls{});

    render->EndDrawClippingPlanes(nullptr);
    // The same plane no longer hides the flat content once this version is set before it is added.
    render->SetSectionVersion(9);
    AddPlane(*render, {0, 0, 0.001f}, {0, 0, 1});
    Line({0, 0, 1, 1});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (0,0) (1,1)"});
}

TEST_F(RenderPlanes, DoNotLetAFarOrBrokenElementHideNearOnes) {
    Begin(flat);
    KeepLeftOf(50);
    // This line is entirely on the removed side, but its distance must not disturb the cut of the
    // lines after it.
    Line({20000, 0, 30000, 10});
    Line({10, 10, 90, 10});
    // One broken end drops the whole line, while the lines before and after it are still cut at x
    // = 50.
    Line({10, 10, INFINITY, NAN});
    Line({10, 20, 90, 20});
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (10,10) (50,10)", "DrawPolyline (10,20) (50,20)"}));
}

TEST_F(RenderPlanes, CutALargeModelThatIsDrawnAtASmallScale) {
    Begin(flat);
    KeepLeftOf(120);
    // The scale brings 51200 to 100, 76800 to 150 and 5120 to 10, so the plane at 120 cuts within
    // the line.
    Under(VUX3x3Matrix({1 / 512.0f, 0}, {0, 1 / 512.0f}, {0, 0}), [](VUXRender& ioChild) {
        Line(ioChild, {51200, 5120, 76800, 5120});
    });
    // The other way round: a small model that is placed far away.
    Under(VUX3x3Matrix({1, 0}, {0, 1}, {0, 32768}), [](VUXRender& ioChild) { Line(ioChild, {100, 0, 150, 0}); });
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (100,10) (120,10)", "DrawPolyline (100,32768) (120,32768)"}));
}

TEST_F(RenderPlanes, LetNoBrokenCoordinateIntoALineNorSpoilWhatFollows) {
    const std::uint32_t triangle[] = {0, 1, 2};
    // A single triangle in the plane x = 40 that reaches up to y = 20.
    VolumeFilter volumes({VUXVisClippingVolume({40, 0, -50, 40, 0, 50, 40, 20, 0}, triangle)}, 0);
    const auto drawEverything = [&](float iBad) {
        // The bad value takes the place of an x in the second point and of a y in the third; the
        // space points have it as an x and a z.
        const Floats flatPoints{10, 10, iBad, 20, 90, iBad, 10, 30};
        const Floats spacePoints{10, 10, 0, iBad, 20, 0, 90, 10, iBad, 10, 30, 0};
        const float knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
        Line(flatPoints, kLineLoop);
        Line3D(spacePoints, kLineLoop);
        for (const int fill : {kFillNone, kFillSolid}) {
            render->ImmediateDraw2DPolygon(flatPoints.data(), 4, fill, 0, nullptr, nullptr, nullptr, kTessSegments);
        }
        render->ImmediateDraw2DQuadStrip(flatPoints.data(), 4, Floats(12, 0.5f).data());
        render->ImmediateDraw2DMarker(flatPoints.data(), 4, kSymbolPlus);
        render->ImmediateDraw3DMarker(spacePoints.data(), 4, kSymbolPlus);
        render->ImmediateDraw2DPolyBezier(flatPoints.data(), 4);
        render->ImmediateDraw2DNurbs(4, flatPoints.data(), 4, knots, 8, 0, 1, nullptr);
    };
    // The last value is finite but close to the limit of a float, so doubling it would already
    // overflow.
    for (const float bad : {NAN, INFINITY, -3e38f}) {
        Begin(camera);
        drawEverything(bad);
        // The second pass sends the same shapes through a plane and a volume as well, where
        // intersections are computed from the coordinates.
        KeepLeftOf(50);
        render->DrawClippingVolumes(&volumes);
        drawEverything(bad);
        // Taking the calls here also clears the record for the healthy line below.
        for (const std::string& call : Printed("DrawPolyline")) {
            EXPECT_TRUE(call.find("nan") == call.npos && call.find("inf") == call.npos) << call;
        }
        // At y = 40 this line passes above the volume's triangle, so only the plane at x = 50 cuts
        // it.
        Line({10, 40, 90, 40});
        EXPECT_EQ(Drawn(), Calls{"DrawPolyline (10,40) (50,40)"}) << bad;
    }
}

TEST_F(RenderPlanes, LeaveASliverBetweenTwoThatFaceEachOther) {
    Begin(flat);
    KeepLeftOf(50);
    // The two planes share x = 50 and keep opposite sides, which without the widening would leave
    // a region of no width.
    AddPlane(*render, {50, 0, 0}, {1, 0, 0});
    Line({10, 10, 90, 10});
    // The region is 20500 long, which widens it by 2.05 on each side.
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (47.95,10) (52.05,10)"});
}

TEST_F(RenderPlanes, StayWithTheChildThatAddedThem) {
    Begin(flat);
    // The plane goes away when Under pops the child, so the line drawn by the parent is whole.
    Under(VUX4x4Matrix(), [](VUXRender& ioChild) { AddPlane(ioChild, {50, 0, 0}, {-1, 0, 0}); });
    Line({10, 10, 90, 10});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (10,10) (90,10)"});
}

TEST_F(RenderPlanes, AreSixToABlockAndTwelveInAll) {
    Begin(flat);
    VUXClippingPlaneBlock block;
    // Fills the block with planes at x = 90 to 95, none of which is the tightest in the end.
    for (int plane = 0; plane < 6; ++plane) block.AddPlane({90.0f + plane, 0, 0}, {-1, 0, 0});
    const int overstated = 1000;
    // Overwrites the plane count at the start of the block with 1000. It is copied as bytes
    // because the values are floats and the count is an int. No more than the block's six planes
    // may be used.
    std::memcpy(block.GetValues(), &overstated, sizeof overstated);
    render->DrawClippingPlanes(block.GetValues());
    // Six of these join the six from the block, which makes twelve. The plane at 20 is the
    // thirteenth and is ignored, so the line ends at 80.
    for (const float x : {85, 84, 83, 82, 81, 80, 20}) KeepLeftOf(x);
    Line({10, 10, 110, 10});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (10,10) (80,10)"});
}

TEST_F(RenderPlanes, OutliveAChangeOfTheViewsPlanes) {
    Begin(camera);
    KeepLeftOf(90);
    float point[] = {30, 0, 0}, normal[] = {1, 0, 0};
    // The view's plane keeps x above 30 and is set after the other one; both must apply, which
    // leaves 30 to 90.
    render->SetClippingPlanes(1, point, normal, 0);
    Line3D({10, 10, 0, 110, 10, 0, 110, 20, 0, 50, 20, 0});
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (30,10) (90,10)", "DrawPolyline (90,20) (50,20)"}));
}

TEST_F(RenderPlanes, OfTheViewSpareFurtiveElements) {
    Begin(camera);
    render->BeginDrawDL(kVizFurtiveElements);
    // The camera shows x from 0 to 256, so an ordinary line is cut at x = 0, as the second one is.
    // Between these two calls it passes uncut.
    Line3D({-20, 10, 0, 20, 10, 0});
    render->EndDrawDL(kVizFurtiveElements);
    Line3D({-20, 10, 0, 20, 10, 0});
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (-20,10) (20,10)", "DrawPolyline (0,10) (20,10)"}));
}

TEST_F(RenderPlanes, AreIgnoredWithout3DClipping) {
    if (RerunsWithEnvironment({{"VUX_PRINT_WITHOUT_3D_CLIPPING", ""}})) return;
    Begin(flat);
    // This plane would hide everything at z = 0 if the variable did not switch it off.
    AddPlane(*render, {0, 0, 5}, {0, 0, 1});
    Line({10, 10, 90, 10});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (10,10) (90,10)"});
}

TEST_F(RenderPlanes, DropButDoNotCutWithout2DClipping) {
    if (RerunsWithEnvironment({{"VUX_PRINT_WITHOUT_2D_CLIPPING", ""}})) return;
    Begin(flat);
    KeepLeftOf(50);
    // The line is partly visible, so it is drawn in full, past the plane at x = 50.
    Line({10, 10, 90, 10});
    // Now the whole line lies on the removed side, and such a line is still dropped.
    AddPlane(*render, {0, 0, 5}, {0, 0, 1});
    Line({10, 20, 90, 20});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (10,10) (90,10)"});
}

TEST_F(RenderPlanes, AndScissorsAreOutlinedOnceOnRequest) {
    if (RerunsWithEnvironment({{"PRINT_CLIPPING_VIEW", ""}})) return;
    Begin(flat);
    KeepLeftOf(50);
    Line({10, 10, 90, 10});
    Under(quarterTurn, [](VUXRender& ioChild) { Line(ioChild, {0, 0, 0, 90}); });
    EXPECT_EQ(Printed("SetDrawWidth"), (Calls{"SetDrawWidth 0.1", "SetDrawWidth 0.13", "SetDrawWidth 0.13"}));
    // The values are the number of polygons, the vertices in each, then the coordinates. The
    // outline returns to the first point although that is not given twice.
    Scissor({1, 3, 0, 0, 9, 0, 0, 9});
    EXPECT_EQ(Printed("BeginDrawScissors", "Draw"), Calls{"DrawPolyline (0,0) (9,0) (0,9) (0,0)"});
}

TEST_F(RenderPlanes, VolumesKeepTheOutsideOrTheInside) {
    // Two faces of a slab between x = 40 and x = 60, and a triangle that points past the vertices.
    const std::uint32_t triangles[] = {0, 1, 2, 3, 4, 5, 0, 1, 6};
    const VUXVisClippingVolume slab({40, 0, -50, 40, 0, 50, 40, 99, 0, 60, 0, -50, 60, 0, 50, 60, 99, 0}, triangles);
    const auto drawn = [&](int iMode, float iFrom, float iTo) {
        // Listing the slab twice must not change the result: the same crossings found again may
        // not toggle inside and outside.
        VolumeFilter filter({slab, slab}, iMode);
        Begin(camera);
        render->DrawClippingVolumes(&filter);
        Line3D({iFrom, 10, 0, iTo, 10, 0});
        // Ending the volumes before the calls are read shows that a line keeps the clipping under
        // which it was drawn.
        render->EndDrawClippingVolumes(&filter);
        return Drawn();
    };
    EXPECT_EQ(drawn(0, 90, 10), (Calls{"DrawPolyline (90,10) (60,10)", "DrawPolyline (40,10) (10,10)"}));
    EXPECT_EQ(drawn(1, 10, 90), Calls{"DrawPolyline (40,10) (60,10)"});
    // A line that starts inside the slab meets just one face, so its side must be found from that
    // single crossing.
    EXPECT_EQ(drawn(0, 50, 90), Calls{"DrawPolyline (60,10) (90,10)"});
    EXPECT_EQ(drawn(1, 50, 90), Calls{"DrawPolyline (50,10) (60,10)"});
    EXPECT_EQ(drawn(0, 10, 30), Calls{"DrawPolyline (10,10) (30,10)"});
    EXPECT_EQ(drawn(1, 10, 30), Calls{});
}

TEST_F(RenderScissor, GoesWithWhatFollowsClosedAndCounterClockwise) {
    const Calls triangle{"BeginDrawScissors [(0,0) (9,0) (0,9) (0,0)]"};
    // The steps share one render, so their order counts. A zero count leaves the triangle of the
    // first step in force. The third gives the same triangle clockwise, closed and with a negative
    // count, and must come out alike. In the fourth, a polygon of two points leaves no scissor at
    // all.
    const std::pair<Floats, Calls> steps[] = {
        {{1, 3, 0, 0, 9, 0, 0, 9}, triangle},
        {{0}, triangle},
        {{-1, 4, 0, 0, 0, 9, 9, 0, 0, 0}, triangle},
        {{2, 3, 2, 0, 0, 9, 0, 0, 9, 1, 1, 2, 2}, {}},
    };
    Begin(flat);
    for (const auto& [scissor, expected] : steps) {
        Scissor(scissor);
        Line({0, 0, 5, 5});
        EXPECT_EQ(Printed("BeginDrawScissors"), expected);
    }
}

TEST_F(RenderScissor, OfAChildPassesToItsParentUntilItEnds) {
    Begin(flat);
    Under(quarterTurn, [](VUXRender& ioChild) {
        float scissor[] = {1, 3, 0, 0, 9, 0, 0, 9};
        // The scissor is placed by the child's matrix: (9,0) becomes (100,109) and (0,9) becomes
        // (91,100).
        ioChild.DrawScissor(scissor, VUXGraphicAttributeSet());
    });
    Line({0, 0, 5, 5});
    // The first line still falls under the child's scissor; after this call the second does not,
    // so a single scissor is printed.
    render->EndDrawScissor();
    Line({0, 0, 5, 5});
    EXPECT_EQ(Printed("BeginDrawScissors"), Calls{"BeginDrawScissors [(100,100) (100,109) (91,100) (100,100)]"});
}

TEST_F(RenderScissor, UnitesItsPolygonsAndKeepsTheirHoles) {
    vuxtest::RecordingGenerator driver(vuxtest::RecordingGenerator::kFullDriver);
    driver.BeginQuietly();
    // The render is built by hand because Begin would connect it to the fixture's own generator
    // instead of this driver.
    render.emplace(&support, &flat, &driver, parameters, pageMin, pageMax);
    render->BeginDraw(flat);
    Scissor({3,  4,  4,  4,                     //
             10, 10, 50, 10, 50, 50, 10, 50,    // overlaps the next
             40, 10, 80, 10, 80, 50, 40, 50,    //
             20, 20, 20, 40, 30, 40, 30, 20});  // clockwise: a hole
    // At y = 30 the squares cover 10 to 80 and the hole takes out 20 to 30. The overlap from 40 to
    // 50 stays filled, so areas are joined and do not cancel each other.
    Line({0, 30, 100, 30});
    render->EndDraw(flat);
    EXPECT_EQ(driver.GetCalls("DrvDrawPolyline"),
              (Calls{"DrvDrawPolyline (10,30) (20,30)", "DrvDrawPolyline (30,30) (80,30)"}));
}

class RenderCrop : public vuxtest::RenderFixture {
protected:
    // The counts give the number of points in each curve, and the points are x, y, z triples. A
    // closed curve repeats its first point, which is why the square has five.
    void Crop(std::vector<unsigned> iCounts, Floats iPoints, bool iProjected = true) {
        filter = VUXAdopt(CurveFilter::Create({std::move(iCounts), std::move(iPoints), {}, iProjected}));
        render->DrawCurveClipping(filter.Get());
    }
    void CropToSquare(bool iProjected = true) {
        Crop({5}, {10, 10, 0, 50, 10, 0, 50, 50, 0, 10, 50, 0, 10, 10, 0}, iProjected);
    }

    // Kept in the fixture so that a test can also pass the curve to ClipPolyLineByCurve itself.
    VUXRef<CurveFilter> filter;
};

TEST_F(RenderCrop, KeepsWhatLiesInsideTheCurve) {
    const struct {
        Floats points;
        int mode;
        Calls expected;
    } cases[] = {
        {{20, 20, 30, 20, 30, 30}, kLineStrip, {"DrawPolyline (20,20) (30,20) (30,20) (30,30)"}},
        {{60, 20, 0, 20}, kLineStrip, {"DrawPolyline (50,20) (10,20)"}},
        {{20, 10, 30, 10}, kLineStrip, {"DrawPolyline (20,10) (30,10)"}},
        {{60, 0, 60, 60}, kLineStrip, {}},
        // In and out by the corners, and past a corner.
        {{0, 60, 60, 0}, kLineStrip, {"DrawPolyline (50,10) (10,50)"}},
        {{0, 20, 20, 0}, kLineStrip, {}},
        // From the border across the inside, and from the border away from it.
        {{20, 10, 20, 60}, kLineStrip, {"DrawPolyline (20,10) (20,50)"}},
        {{20, 60, 20, 10}, kLineStrip, {"DrawPolyline (20,50) (20,10)"}},
        {{20, 10, 20, 0}, kLineStrip, {}},
        // No stroke bridges a gap.
        {{20, 20, 60, 20, 60, 30, 20, 30},
         kLineStrip,
         {"DrawPolyline (20,20) (50,20)", "DrawPolyline (50,30) (20,30)"}},
        {{20, 20, 30, 20, 20, 30, 30, 30},
         kLineSegments,
         {"DrawPolyline (20,20) (30,20)", "DrawPolyline (20,30) (30,30)"}},
        {{20, 20, 30, 20, 30, 30}, kLineLoop, {"DrawPolyline (20,20) (30,20) (30,20) (30,30) (30,30) (20,20)"}},
        {{20, 20, 30, 20}, 7, {}},
        // A segment that is run along twice is kept once.
        {{20, 20, 30, 20, 20, 20, 30, 20}, kLineStrip, {"DrawPolyline (20,20) (30,20) (30,20) (20,20)"}},
    };
    Begin(flat);
    CropToSquare();
    // Adjoining kept pieces share one polyline in which the common vertex appears twice. The
    // diagonal from (0,60) to (60,0) is printed from (50,10) to (10,50), against its own
    // direction, and the one through (10,10) only touches the corner and leaves nothing.
    for (const auto& [points, mode, expected] : cases) {
        Line(points, mode);
        // The points are added to the message because all cases share this check.
        EXPECT_EQ(Drawn(), expected) << vuxtest::PointsText(Pairs(points), points.data());
    }
    render->EndDrawCurveClipping();
    Line({0, 20, 60, 20});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (0,20) (60,20)"});
}

TEST_F(RenderCrop, DrawsNothingAcrossANotchFromItsBorder) {
    Begin(flat);
    Crop({8}, {20, 50, 0, 30, 20, 0, 40, 50, 0, 50, 50, 0, 50, 10, 0, 10, 10, 0, 10, 50, 0, 20, 50, 0});
    // At y = 35 the notch's sides are at x = 25 and x = 35, so the line starts on the border and
    // first crosses the open notch. Only that stretch is checked.
    Line({25, 35, 60, 35});
    EXPECT_EQ(std::ranges::count(Drawn(), "DrawPolyline (25,35) (35,35)"), 0);
}

TEST_F(RenderCrop, DrawsAGivenLineAsOnePolyline) {
    Begin(flat);
    // An empty line must not produce a call.
    render->DrawClippedPolyline({});
    render->DrawClippedPolyline({{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (0,0) (1,1) (2,0)"});
}

TEST_F(RenderCrop, PlacesTheCurveByTheMatrixOfItsTimeAndCuts3DLines) {
    Begin(camera);
    *render *= VUX4x4Matrix({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {100, 0, 0});
    // The render has already been shifted by 100, so the square covers x = 110 to 150 on the page.
    // The line covers 100 to 130 and loses its first 10.
    CropToSquare();
    Line3D({0, 20, 5, 30, 20, 5});
    EXPECT_EQ(Printed("Draw"), Calls{"DrawPolyline (110,20) (130,20)"});
}

TEST_F(RenderCrop, CutsInTheModelForAFilterThatIsNotProjected) {
    // Has to be set before Begin, which hands the page corner to the new render.
    pageMin = {5, 5};
    Begin(flat);
    CropToSquare(false);
    // The square cuts the line to 10 to 30 in the model; then the page corner (5,5) is subtracted,
    // giving (5,15) to (25,15).
    Line({0, 20, 30, 20});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (5,15) (25,15)"});
}

TEST_F(RenderCrop, IgnoresOpenCurvesUnlessAskedToCutByOne) {
    Begin(flat);
    // The first curve goes out and back without enclosing an area, and the second ends 0.001 away
    // from its start. Neither may crop, otherwise the line at y = 20 would vanish.
    Crop({3, 4}, {0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0.001f, 0});
    Line({0, 20, 60, 20});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (0,20) (60,20)"});

    Crop({3}, {0, 0, 0, 40, 0, 0, 0, 40, 0});
    LineData kept;
    // A single point is no line and is refused.
    EXPECT_EQ(render->ClipPolyLineByCurve({{{5, 20, 0}}}, {filter.Get()}, kept), E_FAIL);
    // The open curve's slanted edge follows x + y = 40, so at y = 20 the line is kept up to x =
    // 20.
    EXPECT_EQ(render->ClipPolyLineByCurve({{{5, 20, 0}, {60, 20, 0}}}, {filter.Get()}, kept), S_OK);
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (5,20) (20,20)"});
}

TEST_F(RenderCrop, CanBeSwitchedOff) {
    if (RerunsWithEnvironment({{"PRINT_PDF_CROP_VIEW_DISABLE", ""}})) return;
    Begin(flat);
    CropToSquare();
    Line({0, 20, 60, 20});
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (0,20) (60,20)"});
}

TEST(CropGeometry, ClosesACurveWhereItsEndEdgesMeet) {
    std::vector<float> open{1, 0, 0, 5, 0, 0, 0, 5, 0, 0, 2, 0};
    // The indices name the first and last point. Two points make one edge, which has nothing to
    // meet.
    EXPECT_EQ(VUXPrintRender::CloseCurve(open.data(), 0, 1), E_FAIL);
    // The first edge lies on the x axis and the last on the y axis. Extended, they meet at the
    // origin, and both end points are moved there.
    EXPECT_EQ(VUXPrintRender::CloseCurve(open.data(), 0, 3), S_OK);
    EXPECT_EQ(open, (std::vector<float>{0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0, 0}));
    // The curve is closed by now, which is reported differently from a closing that was carried
    // out.
    EXPECT_EQ(VUXPrintRender::CloseCurve(open.data(), 0, 3), S_FALSE);

    // With z = 0 the two end edges are parallel. With z = 3 they would cross when seen from above
    // but pass each other 3 apart. Both cases fail and must leave the points as they were.
    for (const float z : {0.0f, 3.0f}) {
        const std::vector<float> apart{0, 0, 0, 5, 0, 0, 5, 5, z, 0, 5 - z, z};
        std::vector<float> points = apart;
        EXPECT_EQ(VUXPrintRender::CloseCurve(points.data(), 0, 3), E_FAIL);
        EXPECT_EQ(points, apart);
    }
}

TEST(CropGeometry, MapsAFlatPointBackOntoItsSegment) {
    const auto back = [](double iFlatLength, double iX) {
        return VUXPrintRender::Map2DPointBackTo3D({0, 0, 0}, {4, 0, 8}, {0, 0, 0}, {iFlatLength, 0, 0}, {iX, 7, 0});
    };
    // The flat point lies at a quarter of the flat length, 0.5 / 2, and a quarter of (4,0,8) is
    // (1,0,2). Its y of 7, which is off the line, has no influence.
    EXPECT_EQ(back(2, 0.5), VUXMathPoint(1, 0, 2));
    // A point beyond the end is held at the end of the segment.
    EXPECT_EQ(back(2, 9), VUXMathPoint(4, 0, 8));
    // A flat segment of no length offers no share to compute, so the start is returned.
    EXPECT_EQ(back(0, 9), VUXMathPoint(0, 0, 0));
}

}  // namespace
