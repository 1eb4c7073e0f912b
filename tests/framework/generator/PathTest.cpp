/*
 * Follows lines and areas from the drawing calls down to the driver: merging of segments, fill and
 * edge modes, closed figures, clipping by paper, scissor and viewport, and the joining of loose
 * pieces. Line segments are kept back until something forces them out, so a test ends with Flush
 * or End when it wants to see them. The fixture Job is both test and generator. Its level decides
 * whether driver calls are recorded whole or pass through the default implementations that break
 * them into fills, moves and lines.
 */
#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "framework/generator/VUXPrintBoundsGenerator.h"
#include "framework/generator/VUXPrintPolyline.h"
#include "host/images/VUXPixelImage.h"
#include "tests/support/CheckReports.h"
#include "tests/support/RecordingGenerator.h"

namespace vuxtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Its area is 6. The first two points also serve as a plain line from (0,0) to (4,0).
constexpr float kTriangle[] = {0, 0, 4, 0, 0, 3};
// Open, counter-clockwise and 100 in area; as a scissor it must be closed by the generator.
constexpr float kSquare[] = {10, 10, 20, 10, 20, 20, 10, 20};

template <RecordingGenerator::Level kLevel>
class Job : public testing::Test, public RecordingGenerator {
protected:
    // The job is already running when a test body starts, on the plain paper settings, and the
    // calls made by Begin are not in the record.
    Job() : RecordingGenerator(kLevel) { BeginQuietly(); }

    /// The area that reached the driver's fills; holes count against it.
    double FilledArea() {
        double twice = 0;
        // Emptying the list makes every call measure just the fills since the last one.
        for (const Shape& shape : std::exchange(shapes, {})) {
            const vuxprt::Point2f* ring = shape.points.data();
            for (int count : shape.counts) {
                // The sum of cross products is twice the signed area, and the modulo closes the
                // ring. A hole runs the other way round and so is subtracted.
                for (int i = 0; i < count; ++i) twice += vuxprt::Cross(ring[i], ring[(i + 1) % count]);
                ring += count;
            }
        }
        Take();
        return std::abs(twice) / 2;
    }
};

using Paths = Job<RecordingGenerator::kFullDriver>;
using Scissors = Paths;
using Chains = Paths;
using DriverDefaults = Job<RecordingGenerator::kPureDriver>;

// A move to the current pen position does not break the line, and a segment of no length adds no
// point. The line from (5,5) starts elsewhere, so it sends the first one; End sends the second.
TEST_F(Paths, SegmentsMergeUntilThePenJumps) {
    MoveTo(0, 0);
    LineTo(10, 0);
    MoveTo(10, 0);
    LineTo(10, 10);
    LineTo(10, 10);
    EXPECT_THAT(GetCalls(), IsEmpty());
    DrawLine(5, 5, 6, 6);
    End();
    EXPECT_THAT(Take(), ElementsAre("DrvDrawPolyline (0,0) (10,0) (10,10)", "DrvDrawPolyline (5,5) (6,6)", "DrvEnd"));
}

// The steps share one generator and build on each other. Selecting colour 3 or width 1 a second
// time changes nothing, so the pending line can stay. The pending line lies inside kSquare, so it
// comes out whole while that scissor is in force.
TEST_F(Paths, OnlySomeOperationsWaitForThePendingLine) {
    const struct {
        bool drawsItFirst;
        std::function<void()> run;
    } cases[] = {
        {true, [&] { BeginGroup("g"); }},
        {true, [&] { EndGroup(); }},
        {true, [&] { StartNewRegion(); }},
        {true, [&] { DrawConnectingEdge(); }},
        {true, [&] { BeginDrawScissor(4, kSquare); }},
        {true, [&] { EndDrawScissor(); }},
        {true, [&] { DefineColor(3, 0, 0, 0); }},
        {true, [&] { SelectDrawColor(3); }},
        {false, [&] { SelectDrawColor(3); }},
        {true, [&] { SetDrawWidth(1); }},
        {false, [&] { SetDrawWidth(1); }},
        {false, [&] { SetLineStyle(kLineTypeSolid); }},
        {true, [&] { SetLineStyle(kLineStylePerSegment, 0, nullptr); }},
        {true, [&] { FillPolygon(3, kTriangle); }},
        {true, [&] { FillRectangle(0, 0, 1, 1); }},
        {true, [&] { DrawDisjointPolyline(2, kTriangle); }},
        {true, [&] { StartNewPage(); }},
        {false, [&] { DrawPolyline(3, kTriangle); }},
        {false, [&] { SelectFillColor(2); }},
        {false, [&] { SetLineCap(kLineCapRound); }},
        {false, [&] { SetDrawColorTransparency(0.5f); }},
    };
    for (const auto& step : cases) {
        DrawLine(11, 11, 12, 12);
        step.run();
        const Calls calls = Take();
        // The pending line must be the very first call, ahead of whatever the step itself sends.
        // The pointer difference names the failing case by its index.
        EXPECT_EQ(!calls.empty() && calls[0] == "DrvDrawPolyline (11,11) (12,12)", step.drawsItFirst) << &step - cases;
        Flush();
    }
}

// In a raster layer nothing is kept back, so Take sees the line without a Flush.
TEST_F(Paths, ARasterLayerGetsEachLineAtOnce) {
    SetRasterizationMode(kRasterizationOn);
    DrawLine(1, 1, 2, 2);
    EXPECT_THAT(Take(), ElementsAre("DrvDrawPolyline (1,1) (2,2)"));
}

// Refused are lines without length, counts too small or negative, null points, a negative ring
// size and NAN. Three points of a disjoint line hold one whole pair, which is drawn, and the odd
// point is dropped.
TEST_F(Paths, UnusableInputDrawsNothing) {
    const float same[] = {1, 1, 1, 1};
    const int negative[] = {3, -3};
    DrawPolyline(2, same);
    DrawPolyline(1, kTriangle);
    DrawPolyline(-1, kTriangle);
    DrawPolyline(3, nullptr);
    DrawDisjointPolyline(2, same);
    DrawPolygon(2, kTriangle);
    FillPolygon(3, nullptr);
    FillArea(2, negative, kTriangle);
    SetEdgeMode(kEdgeModeSolid);
    DrawPolyPolygon(2, negative, kTriangle);
    DrawLine(0, 0, NAN, 1);
    DrawDisjointPolyline(3, kTriangle);
    EXPECT_THAT(Flush(), ElementsAre("DrvSetEdgeMode 1", "DrvDrawPolyline disjoint (0,0) (4,0)"));
}

// For the dashed style the driver gets the whole line. The axis type is cut here into 5, then 2,
// then the rest, with gaps of 1. Type 1 is in force while those pieces are drawn, so that they are
// not dashed again, and 7 is put back afterwards.
TEST_F(Paths, DriversDashTheFirstFiveTypesThemselves) {
    SetLineStyle(kLineStyleDashed, 0, nullptr);
    DrawLine(0, 0, 10, 0);
    SetLineStyle(kLineTypeAxis);
    DrawLine(0, 0, 10, 0);
    EXPECT_THAT(Flush(),
                ElementsAre("DrvSetLineStyle style 2", "DrvSetLineStyle 3", "DrvDrawPolyline (0,0) (10,0)",
                            "DrvSetLineStyle 7", "DrvSetLineStyle 1",
                            "DrvDrawPolyline disjoint (0,0) (5,0) (6,0) (8,0) (9,0) (10,0)", "DrvSetLineStyle 7"));
}

// Without a fill only a closed polyline is sent, and without an edge only an area. With both, the
// driver draws the polygon itself; a single one is passed open, a poly-polygon with its ring
// closed.
TEST_F(Paths, FillAndEdgeModesChooseTheDriverCall) {
    const int count = 3;
    const std::string ring = "(0,0) (4,0) (0,3) (0,0)";
    const struct {
        VUXPrintFillMode fill;
        VUXPrintEdgeMode edge;
        Calls expected;
    } cases[] = {
        {kFillModeNone, kEdgeModeNone, {}},
        {kFillModeNone, kEdgeModeSolid, {"DrvDrawPolyline " + ring, "DrvDrawPolyline " + ring}},
        {kFillModeSolid, kEdgeModeNone, {"DrvFillArea [" + ring + "]", "DrvFillArea [" + ring + "]"}},
        {kFillModeSolid, kEdgeModeSolid, {"DrvDrawPolygon (0,0) (4,0) (0,3)", "DrvDrawPolyPolygon [" + ring + "]"}},
    };
    for (const auto& [fill, edge, expected] : cases) {
        SetFillMode(fill);
        SetEdgeMode(edge);
        // Drops the calls made by the mode changes, so that the expected lists hold drawing calls
        // alone.
        Take();
        DrawPolygon(count, kTriangle);
        DrawPolyPolygon(1, &count, kTriangle);
        EXPECT_EQ(Take(), expected);
    }
}

// The modes are changed just for the rectangle and put back in the same order, so later polygons
// are not affected.
TEST_F(Paths, ARectangleIsFilledWithoutEdgeWhateverTheModes) {
    SetFillMode(kFillModeNone);
    SetEdgeMode(kEdgeModeSolid);
    Take();
    FillRectangle(1, 2, 3, 4);
    EXPECT_THAT(Take(), ElementsAre("DrvSetEdgeMode 0", "DrvSetFillMode 1", "DrvDrawPolygon (1,2) (3,2) (3,4) (1,4)",
                                    "DrvSetEdgeMode 1", "DrvSetFillMode 0"));
}

// Nothing is sent while the figure is collected; StartNewRegion begins the next ring. The second
// BeginClosedFigure neither nests nor discards the points so far. Each line adds both its ends,
// which is why (30,0) appears twice. The fill mode is switched on for this one area and then
// restored.
TEST_F(Paths, AnEmulatedFigureIsFilledAsOneArea) {
    SetFillMode(kFillModeNone);
    Take();
    BeginClosedFigure();
    MoveTo(0, 0);
    LineTo(30, 0);
    LineTo(0, 30);
    StartNewRegion();
    DrawPolyline(3, kTriangle);
    EXPECT_THAT(GetCalls(), IsEmpty());
    BeginClosedFigure();
    EndClosedFigure();
    EXPECT_THAT(Take(),
                ElementsAre("DrvSetFillMode 1", "DrvDrawPolyPolygon [(0,0) (30,0) (30,0) (0,30)] [(0,0) (4,0) (0,3)]",
                            "DrvSetFillMode 0", "DrvSetEdgeMode 0"));
}

// With this support level the calls go straight through, but a pending line still has to leave
// before the connecting edge that follows it.
TEST_F(Paths, ANativeFigureReachesTheDriverAsItIsDrawn) {
    SetClosedFigureSupport(5);
    BeginClosedFigure();
    DrawLine(0, 0, 1, 1);
    DrawConnectingEdge();
    StartNewRegion();
    EndClosedFigure();
    EXPECT_THAT(Take(), ElementsAre("DrvBeginClosedFigure", "DrvDrawPolyline (0,0) (1,1)", "DrvDrawConnectingEdge",
                                    "DrvStartNewRegion", "DrvEndClosedFigure"));
}

// All rings go into one fill, then each gets its outline. The triangle is closed by a line back to
// its start, two points give a single stroke, and one point gives none. The polygon of two points
// draws nothing at all.
TEST_F(DriverDefaults, PolygonsAreFilledThenOutlined) {
    const int counts[] = {3, 2, 1};
    const float points[] = {0, 0, 4, 0, 0, 3, 7, 7, 8, 8, 9, 9};
    SetEdgeMode(kEdgeModeSolid);
    DrvDrawPolygon(2, points);
    DrvDrawPolyPolygon(3, counts, points);
    EXPECT_THAT(Take(), ElementsAre("DrvFillArea [(0,0) (4,0) (0,3)] [(7,7) (8,8)] [(9,9)]", "DrvMoveTo (0,0)",
                                    "DrvLineTo (4,0)", "DrvLineTo (0,3)", "DrvLineTo (0,0)", "DrvMoveTo (7,7)",
                                    "DrvLineTo (8,8)"));
}

TEST_F(DriverDefaults, DashesFollowTheScaleOnlyWhenAsked) {
    VUXPrintParameters parameters = PlainA4();
    parameters.SetScale(2);
    const auto dashes = [&](VUXPrintLineSpecification iMode) {
        parameters.SetLineTypeSpecificationMode(iMode);
        BeginQuietly(parameters);
        SetLineStyle(kLineTypeDashed);
        DrawLine(0, 0, 2, 0);
        return Flush();
    };
    EXPECT_THAT(dashes(kLineSpecificationAbsolute),
                ElementsAre("DrvMoveTo (0,0)", "DrvLineTo (2,0)", "DrvMoveTo (3.5,0)", "DrvLineTo (4,0)"));
    EXPECT_THAT(dashes(kLineSpecificationScaled), ElementsAre("DrvMoveTo (0,0)", "DrvLineTo (4,0)"));
}

// The second SetLineStyle call has no lengths, so it switches the mode and keeps the dashed type.
// The ANSI line is 3.75 + 1.5 + 3.75 = 9; JIS has 1.5 at the ends and a dash of 3 in the middle.
TEST_F(DriverDefaults, DashesFollowTheDraftingStandard) {
    VUXPrintParameters parameters = PlainA4();
    const auto dashes = [&](VUXPrintStandard iStandard) {
        parameters.SetStandard(iStandard);
        BeginQuietly(parameters);
        SetLineStyle(kLineTypeDashed);
        SetLineStyle(kLineStylePerSegment, 0, nullptr);
        DrawLine(0, 0, 9, 0);
        return Flush();
    };
    EXPECT_THAT(dashes(kStandardANSI),
                ElementsAre("DrvMoveTo (0,0)", "DrvLineTo (3.75,0)", "DrvMoveTo (5.25,0)", "DrvLineTo (9,0)"));
    EXPECT_THAT(dashes(kStandardJIS), ElementsAre("DrvMoveTo (0,0)", "DrvLineTo (1.5,0)", "DrvMoveTo (7.5,0)",
                                                  "DrvLineTo (9,0)", "DrvMoveTo (3,0)", "DrvLineTo (6,0)"));
}

TEST_F(DriverDefaults, ALoneLastPointOfADisjointLineIsIgnored) {
    DrvDrawPolyline(3, kTriangle, 1);
    EXPECT_THAT(Take(), ElementsAre("DrvMoveTo (0,0)", "DrvLineTo (4,0)"));
}

// The default margins of 10 end the usable width at 200, and the clip edge lies 0.01 beyond it.
// The slanted line rises 1 for each unit across, so it leaves at y = 30 + 10.01 = 40.01. Each
// return starts a new polyline at the edge and not at the last visible point.
TEST_F(Scissors, ALineThatLeavesThePaperComesBackWhereItShould) {
    BeginQuietly(VUXPrintParameters());
    MoveTo(190, 20);
    LineTo(220, 20);
    LineTo(220, 30);
    LineTo(190, 30);
    LineTo(220, 60);
    LineTo(190, 60);
    EXPECT_THAT(Flush(), ElementsAre("DrvDrawPolyline (190,20) (200.01,20)",
                                     "DrvDrawPolyline (200.01,30) (190,30) (200.01,40.01)",
                                     "DrvDrawPolyline (200.01,60) (190,60)"));
}

// Ten floats are five points: the first corner is repeated to close the ring. The direction of the
// corners must not turn inside into outside. The large triangle covers the square, so exactly its
// 100 remains.
TEST_F(Scissors, AnOpenSquareClipsAsASquareInEitherDirection) {
    const float clockwise[] = {10, 10, 10, 20, 20, 20, 20, 10};
    for (const float* square : {kSquare, clockwise}) {
        BeginDrawScissor(4, square);
        EXPECT_EQ(GetScissorPolygon().size(), 10u);
        DrawLine(0, 19, 30, 19);
        EXPECT_THAT(Flush(), ElementsAre("DrvDrawPolyline (10,19) (20,19)"));
        shapes.clear();
        const float large[] = {0, 0, 100, 0, 0, 100};
        FillPolygon(3, large);
        EXPECT_NEAR(FilledArea(), 100, 1e-3);
    }
    EndDrawScissor();
    DrawLine(0, 19, 30, 19);
    EXPECT_THAT(Flush(), ElementsAre("DrvDrawPolyline (0,19) (30,19)"));
}

// The table is the number of rings, then for each ring its point count and coordinates. The hole
// from 14 to 16 runs against its outer square. Lines lose the part inside it, and the fill is 100
// - 4 + 100 = 196.
TEST_F(Scissors, SeveralAreasWithHoles) {
    const float table[] = {3,  4,  10, 10, 20, 10, 20, 20, 10, 20, 4,  14, 14, 14,
                           16, 16, 16, 16, 14, 4,  30, 10, 40, 10, 40, 20, 30, 20};
    BeginDrawScissors(table);
    const float line[] = {0, 15, 50, 15};
    DrawDisjointPolyline(2, line);
    EXPECT_THAT(Take(), ElementsAre("DrvDrawPolyline disjoint (10,15) (14,15) (16,15) (20,15) (30,15) (40,15)"));
    shapes.clear();
    const float large[] = {0, 0, 100, 0, 0, 100};
    FillPolygon(3, large);
    EXPECT_NEAR(FilledArea(), 196, 1e-3);
}

// The figure is 4 by 4 with its left side at iX. The paper is cut at -0.01, so a square at -2
// keeps a width of 2.01. Inside the scissor, the one at 8 keeps 2 by 2 and the one at 19 keeps 1
// by 2. Going back and forth shows that no clip result is carried over to the next fill.
TEST_F(Scissors, EachFillIsCutOnItsOwnByTheScissorInForce) {
    const auto areaLeftOfSquareAt = [&](float iX) {
        const float square[] = {iX, 8, iX + 4, 8, iX + 4, 12, iX, 12};
        FillPolygon(4, square);
        return FilledArea();
    };
    EXPECT_NEAR(areaLeftOfSquareAt(-2), 2.01 * 4, 1e-3);
    BeginDrawScissor(4, kSquare);
    EXPECT_NEAR(areaLeftOfSquareAt(8), 4, 1e-3);
    EXPECT_NEAR(areaLeftOfSquareAt(19), 2, 1e-3);
    EXPECT_EQ(areaLeftOfSquareAt(-2), 0);
    EndDrawScissor();
    EXPECT_NEAR(areaLeftOfSquareAt(-1), 3.01 * 4, 1e-3);
}

// Points at infinity are dropped by a check of their own, which does not depend on the clipping
// flag.
TEST_F(Scissors, AnInfiniteAreaIsDroppedEvenWithoutClipping) {
    _clippingEnabled = false;
    const float endless[] = {0, 0, INFINITY, 0, 0, 3};
    FillPolygon(3, endless);
    EXPECT_THAT(Take(), IsEmpty());
}

// Both scissors lie wholly beyond the paper, which leaves an empty clip area. Empty must mean that
// nothing is visible, not that there is no scissor; the fill after the loop shows that normal
// drawing returns.
TEST_F(Scissors, AScissorOffThePaperHidesEverything) {
    const float one[] = {1, 3, 500, 0, 510, 0, 500, 10};
    const float two[] = {2, 3, 500, 0, 510, 0, 500, 10, 3, 600, 0, 610, 0, 600, 10};
    for (const float* table : {one, two}) {
        BeginDrawScissors(table);
        DrawLine(0, 0, 600, 5);
        DrawPolyline(3, kTriangle);
        FillPolygon(3, kTriangle);
        FillRectangle(0, 0, 5, 5);
        DrawGeometricText(20, 20, "A");
        EndDrawScissor();
        EXPECT_THAT(shapes, IsEmpty());
    }
    FillPolygon(3, kTriangle);
    EXPECT_NEAR(FilledArea(), 6, 1e-3);
}

// The part joining the two legs lies between y = -20 and -10, below the paper, so just the legs
// from 10 to 20 and 30 to 40 are left. The concave shape is reported but still applied. The order
// of the two pieces is left open.
TEST_F(Scissors, AConcaveScissorIsReportedAndUsedEvenWhenThePaperCutsItInTwo) {
    CheckReports reports;
    const float horseshoe[] = {10, 20, 10, -20, 40, -20, 40, 20, 30, 20, 30, -10, 20, -10, 20, 20};
    BeginDrawScissor(8, horseshoe);
    EXPECT_THAT(reports.TakeExpressions(),
                ElementsAre("polygTool.IsPolygonConvex(&orientation) || polygTool.HasNullArea()"));
    DrawLine(0, 5, 50, 5);
    EXPECT_THAT(Flush(),
                testing::UnorderedElementsAre("DrvDrawPolyline (10,5) (20,5)", "DrvDrawPolyline (30,5) (40,5)"));
}

// The arguments are a corner and a size, and the size may be negative: 100 with -150 spans -50 to
// 100. The margin then cuts the left side to 9.99. Ending the scissor does not end the viewport,
// but a new page does. Once the image referential is kept, the viewport is no longer cut to the
// margins and spans -50 to 350.
TEST_F(Scissors, AViewportOutlivesScissorsAndStaysWithinTheMargins) {
    VUXPrintParameters parameters;
    const auto across = [&] {
        DrawLine(-100, 50, 400, 50);
        return Flush().back();
    };
    BeginQuietly(parameters);
    SetViewport(100, 100, -150, -80);
    BeginDrawScissor(4, kSquare);
    EndDrawScissor();
    EXPECT_EQ(across(), "DrvDrawPolyline (9.99,50) (100.01,50)");

    parameters.SetSaveWithImageReferentialKept(1);
    StartNewPage(parameters);
    EXPECT_EQ(across(), "DrvDrawPolyline (9.99,50) (200.01,50)");
    SetViewport(-50, 0, 400, 100);
    EXPECT_EQ(across(), "DrvDrawPolyline (-50.01,50) (350.01,50)");
}

TEST_F(Scissors, ASwitchTurnsTheClippingOfLinesOff) {
    // The fixture's job has already begun, so the variable has to be looked up later than that to
    // have an effect.
    setenv("VUX_PRINT_WITHOUT_2D_CLIPPING", "", 1);
    DrawLine(0, 0, 500, 0);
    EXPECT_THAT(Flush(), ElementsAre("DrvDrawPolyline (0,0) (500,0)"));
}

// Normally a scissor is also cut to the paper; with the switch, its full width of 400 counts.
TEST_F(Scissors, ASwitchKeepsASingleScissorBeyondThePaper) {
    setenv("VUXPrintForceFullMultiScissor", "", 1);
    const float wide[] = {0, 0, 400, 0, 400, 10, 0, 10};
    BeginDrawScissor(4, wide);
    DrawLine(0, 5, 500, 5);
    EXPECT_THAT(Flush(), ElementsAre("DrvDrawPolyline (0,5) (400,5)"));
}

// Runs the joining on its own with a tolerance of 0.1. The pieces are handed over as raw pointers
// and SortPolyline must leave the input list empty. The finished chains belong to the caller, so
// they are deleted here, and the list is emptied for the next call.
Calls Sorted(RecordingGenerator& ioGenerator, const std::vector<std::vector<float>>& iPieces) {
    for (const std::vector<float>& piece : iPieces) {
        ioGenerator._inputPolylines.push_back(new VUXPrintPolyline(piece.data(), static_cast<int>(piece.size() / 2)));
    }
    ioGenerator.SortPolyline(0.1f);
    EXPECT_THAT(ioGenerator._inputPolylines, IsEmpty());
    Calls chains;
    for (VUXPrintPolyline* chain : std::exchange(ioGenerator._sortedPolylines, {})) {
        chains.push_back(PointsText(chain->GetSize(), chain->GetPoints()));
        delete chain;
    }
    return chains;
}

// The gap between 3 and 3.05 is within the tolerance, and the point already in the chain is kept.
// Pieces given backwards, such as 5 to 4, are turned round. In the second call the last piece
// bridges two that did not touch.
TEST_F(Chains, PiecesJoinAtEitherEndInEitherDirection) {
    EXPECT_THAT(Sorted(*this, {{2, 0, 3, 0}, {3.05f, 0, 4, 0}, {1, 0, 2, 0}, {5, 0, 4, 0}, {1, 0, 0, 0}, {8, 8, 9, 9}}),
                ElementsAre("(0,0) (1,0) (2,0) (3,0) (4,0) (5,0)", "(8,8) (9,9)"));
    EXPECT_THAT(Sorted(*this, {{0, 0, 1, 0}, {2, 0, 3, 0}, {1, 0, 2, 0}}), ElementsAre("(0,0) (1,0) (2,0) (3,0)"));
}

// The second piece is an exact copy and is dropped. The third shares both ends but has another
// middle, so it is joined in reverse and closes the loop.
TEST_F(Chains, OnlyPiecesEqualInEveryPointAreDuplicates) {
    EXPECT_THAT(Sorted(*this, {{0, 0, 1, 1, 2, 0}, {0, 0, 1, 1, 2, 0}, {0, 0, 1, -1, 2, 0}}),
                ElementsAre("(0,0) (1,1) (2,0) (1,-1) (0,0)"));
}

// The source is extended with its own points and then destroyed, so the copy can print its
// triangle only if it shares no memory with it. The copy also has to give up its earlier four
// points.
TEST(PolylinePiece, AnAssignedPieceHasPointsOfItsOwn) {
    VUXPrintPolyline copy(kSquare, 4);
    {
        VUXPrintPolyline source(kTriangle, 3);
        copy = source;
        EXPECT_NE(copy.GetPoints(), source.GetPoints());
        source.AddPolylineInvertAfter(&source);
    }
    EXPECT_EQ(PointsText(copy.GetSize(), copy.GetPoints()), "(0,0) (4,0) (0,3)");
}

// The limit is 10000 pieces: one more and each is returned as it came, while exactly 10000 become
// one chain.
TEST_F(Chains, TooManyPiecesAreLeftUnjoined) {
    std::vector<std::vector<float>> pieces;
    for (float x = 0; x < 10001; ++x) pieces.push_back({x, 0, x + 1, 0});
    EXPECT_EQ(Sorted(*this, pieces).size(), 10001u);
    pieces.pop_back();
    EXPECT_EQ(Sorted(*this, pieces).size(), 1u);
}

// The deviation is how far the third point lies from the line through the first two: 7 here, at
// about 16 degrees. Over four points the bends add 7 and 0, and three segments share them, hence 7
// / 3. Two points alone count as hard.
TEST_F(Chains, TurnsOfTwentyDegreesAreSharp) {
    float deviation = -1;
    const float gentle[] = {0, 0, 25, 0, 49, 7, 97, 21};  // the sine of the turn is 7/25
    EXPECT_EQ(IsAnguleux(gentle, &deviation), 0);
    EXPECT_NEAR(deviation, 7, 1e-3);
    EXPECT_EQ(IsHardPolyline(4, gentle, &deviation), 0);
    EXPECT_NEAR(deviation, 7.0 / 3, 1e-2);
    EXPECT_EQ(IsHardPolyline(2, gentle, &deviation), 1);

    // The sine is 5/13, about 23 degrees, so the turn is sharp and the deviation is set to 0.
    const float sharp[] = {0, 0, 13, 0, 25, 5};
    EXPECT_EQ(IsAnguleux(sharp, &deviation), 1);
    EXPECT_EQ(deviation, 0);

    // Three points in one line, at sizes that do not round evenly, must not turn sharp through
    // rounding errors.
    for (float step = 0.1f; step < 3; step += 0.07f) {
        const float straight[] = {0, 0, step, 2 * step, 4 * step, 8 * step};
        EXPECT_EQ(IsAnguleux(straight, &deviation), 0);
        EXPECT_NEAR(deviation, 0, 1e-2);
    }
}

std::string BoundsOf(const VUXPrintBoundsGenerator& iGenerator) {
    float corners[4];
    // GetBounds gives both x values before the y values; this index order makes the array read as
    // the lowest corner followed by the highest.
    iGenerator.GetBounds(corners[0], corners[2], corners[1], corners[3]);
    return PointsText(2, corners);
}

TEST(BoundsGenerator, MeasuresLinesFillsTextAnchorsAndBitmapsAcrossJobs) {
    VUXPrintBoundsGenerator generator;
    generator.Begin(VUXPrintParameters());
    generator.DrawPolyline(4, kSquare);
    generator.FillRectangle(50, 50, 60, 60);
    // Neither DrawPolyline nor FillRectangle counts towards the bounds. The pen position from
    // MoveTo does: it supplies the 5 in the next result.
    EXPECT_EQ(BoundsOf(generator), "(0,0) (0,0)");
    generator.MoveTo(5, 5);
    generator.DrawLine(-1, 3, 2, 10);
    EXPECT_EQ(BoundsOf(generator), "(-1,3) (5,10)");
    generator.StartNewPage();
    generator.StartNewPage();
    generator.End();
    EXPECT_EQ(generator.GetPages(), 3);

    generator.Begin(VUXPrintParameters());
    generator.FillPolygon(3, kTriangle);
    // Just the anchor at (-7,1) is measured, whatever the length of the text.
    generator.DrawGeometricText(-7, 1, "far wider than its anchor");
    VUXPixelImage image(100, 50, kPixelGrey);
    image.SetXPixelSize(0.1f);
    image.SetYPixelSize(0.1f);
    // 100 by 50 pixels of 0.1 cover 10 by 5, so the bitmap reaches from (10,20) to (20,25).
    generator.DrawBitmap(10, 20, &image);

    VUXPrintBoundsGenerator copy;
    // Assignment carries the bounds and the page count over; the count began again at 1 with the
    // second job.
    copy = generator;
    EXPECT_EQ(BoundsOf(copy), "(-7,0) (20,25)");
    EXPECT_EQ(copy.GetPages(), 1);
    EXPECT_STREQ(copy.IsA(), "VUXPrintGenerator");
}

}  // namespace
}  // namespace vuxtest
