/*
 * Clips lines, arcs, Bezier chains, polygons and bitmaps against small regions and compares the
 * state and pieces with values worked out by hand. Polygon intersection and union, ring shapes and
 * tessellation are tested in the same way. Shapes are written as flat lists of x and y. The Clip
 * overloads build a region and an element from such lists, run the clipping tool and return its
 * state with the pieces, which the tests read through Points or GetData.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "host/clipping/VUXPrintPolygonTools.h"
#include "host/clipping/VUXPrt2DClippingTool.h"
#include "host/clipping/VUXPrt2DPolygonalTools.h"
#include "host/images/VUXPixelImage.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/tessellation/VUXTessellation.h"
#include "tests/support/PlaneShapes.h"

namespace {

using namespace vuxtest;
using enum VUXPrt2DClipState;
using Floats = std::vector<float>;
using Rings = std::vector<Floats>;

int Count(const Floats& iPairs) { return static_cast<int>(iPairs.size() / 2); }

struct Clipped {
    VUXPrt2DClipState state;
    VUXPrt2DElementList pieces;

    // Returns copies, so the points outlive the Clipped they come from; a loop over the Points of
    // a temporary relies on this.
    Rings Points() const {
        Rings points;
        for (const auto& piece : pieces) points.push_back(piece->GetData().points);
        return points;
    }
};

Clipped Clip(const Rings& iRegion, const VUXRef<VUXPrt2DElement>& iElement) {
    VUXPrt2DPolyPolygon region;
    for (const Floats& ring : iRegion) region.AddFloatPolygon(Count(ring), ring.data());
    Clipped result;
    result.state = VUXPrt2DClippingTool(region).ClipPrt2DElement(iElement.Get(), result.pieces);
    return result;
}

template <class Element>
Clipped Clip(const Rings& iRegion, const Floats& iPoints) {
    return Clip(iRegion, VUXMakeRef<Element>(Count(iPoints), iPoints.data()));
}

Clipped ClipCircle(const Rings& iRegion, VUXMathPoint2D iCentre, double iRadius, double iStart = 0,
                   double iEnd = VUX2PI) {
    return Clip(iRegion, VUXMakeRef<VUXPrt2DEllipse>(iCentre, iRadius, iRadius, iStart, iEnd, 0));
}

const Rings kSquare{RectangleRing(0, 0, 30, 30)};
// Both rings run the same way round, so the inner one is a hole because of its nesting, not its
// direction.
const Rings kFrame{RectangleRing(0, 0, 30, 30), RectangleRing(10, 10, 20, 20)};
// The notch is open at the top and takes x from 10 to 20 and y from 10 to 30, which leaves an area
// of 900 - 200 = 700.
const Rings kNotched{NotchedRing()};

// Pieces follow the direction of the line, one for each stay in the region. A line that meets the
// region in a single point leaves no piece: the one from (20, 40) to (40, 20) touches only the
// corner (30, 30). A stretch along the border does count, even where the region has no area, as in
// the sliver.
TEST(LineClipping, KeepsWhatLiesInTheRegionOrOnItsBorder) {
    const struct {
        const char* name;
        Rings region;
        Floats line;
        VUXPrt2DClipState state;
        Rings pieces;
    } cases[] = {
        {"inside", kSquare, {1, 1, 5, 9}, Inside, {{1, 1, 5, 9}}},
        {"through, backwards", kSquare, {40, 5, -10, 5}, Cut, {{30, 5, 0, 5}}},
        {"out and back", kSquare, {20, 5, 40, 5, 40, 8, 20, 8, 20, 9}, Cut, {{20, 5, 30, 5}, {30, 8, 20, 8, 20, 9}}},
        {"along the border", kNotched, {-5, 30, 35, 30}, Cut, {{0, 30, 10, 30}, {20, 30, 30, 30}}},
        {"across the notch", kNotched, {5, 20, 25, 20}, Cut, {{5, 20, 10, 20}, {20, 20, 25, 20}}},
        {"within the notch", kNotched, {12, 20, 18, 25}, Outside, {}},
        {"across a hole", kFrame, {5, 5, 25, 25}, Cut, {{5, 5, 10, 10}, {20, 20, 25, 25}}},
        {"touching a corner", kSquare, {20, 40, 40, 20}, Outside, {}},
        {"leaving from the border", kSquare, {30, 5, 40, 5}, Outside, {}},
        {"from very far", kSquare, {-1e30f, 5, 1e30f, 5}, Cut, {{0, 5, 30, 5}}},
        {"along a sliver", {{0, 0, 10, 0, 5, 0}}, {-5, 0, 15, 0}, Cut, {{0, 0, 10, 0}}},
        {"not a number", kSquare, {1, 1, 2, NAN, 3, 3}, Invalid, {}},
        {"no region", {}, {1, 1, 2, 2}, Invalid, {}},
    };
    for (const auto& test : cases) {
        const Clipped result = Clip<VUXPrt2DPolyline>(test.region, test.line);
        EXPECT_EQ(result.state, test.state) << test.name;
        EXPECT_EQ(result.Points(), test.pieces) << test.name;
    }
}

// Where a line crosses a slanted side, the exact point seldom fits in floats, so the rounded end
// may lie slightly outside. Clipping must allow for that, or a piece would be cut again each time
// it is clipped.
TEST(LineClipping, APieceRoundedToFloatsIsInsideWhenClippedAgain) {
    const Rings diamond{{100.3f, 0.7f, 201.1f, 97.9f, 99.7f, 203.3f, 1.3f, 101.9f}};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-50, 250);
    for (int i = 0; i < 2000; ++i) {
        const Floats line{coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
        for (const Floats& piece : Clip<VUXPrt2DPolyline>(diamond, line).Points()) {
            ASSERT_EQ(Clip<VUXPrt2DPolyline>(diamond, piece).state, Inside) << i;
        }
    }
}

TEST(ArcClipping, CutArcsStayArcs) {
    // The border x = 0 meets the circle where the cosine is -1/2.
    const Clipped whole = ClipCircle(kSquare, {5, 15}, 10);
    ASSERT_EQ(whole.pieces.size(), 1u);
    // The circle is outside between 2 pi / 3 and 4 pi / 3. The rest passes through angle 0 and
    // must stay one arc, so its end goes beyond a full turn: 2 pi + 2 pi / 3 = 8 pi / 3.
    EXPECT_NEAR(whole.pieces[0]->GetData().arc->start, 4 * VUXPI / 3, 1e-9);
    EXPECT_NEAR(whole.pieces[0]->GetData().arc->end, 8 * VUXPI / 3, 1e-9);

    const Clipped part = ClipCircle(kSquare, {5, 15}, 10, VUXPIBY2, 3 * VUXPIBY2);
    ASSERT_EQ(part.pieces.size(), 2u);
    // The left half loses its middle and leaves two arcs. This end was not cut, so it must come
    // back exactly; only computed ends get a tolerance.
    EXPECT_EQ(part.pieces[0]->GetData().arc->start, VUXPIBY2);
    EXPECT_NEAR(part.pieces[0]->GetData().arc->end, 2 * VUXPI / 3, 1e-9);

    // Turned upright, the long axis leaves through the bottom where the cosine is -1/2.
    const Clipped tilted = Clip(kSquare, VUXMakeRef<VUXPrt2DEllipse>(VUXMathPoint2D(15, 5), 10, 2, 0, VUXPI, VUXPIBY2));
    ASSERT_EQ(tilted.pieces.size(), 1u);
    // Angles count from the ellipse's own first axis, not from the x axis: the height 5 + 10 cos t
    // falls to 0 at t = 2 pi / 3.
    EXPECT_NEAR(tilted.pieces[0]->GetData().arc->end, 2 * VUXPI / 3, 1e-9);
}

TEST(ArcClipping, TouchingTheBorderCutsNothing) {
    EXPECT_EQ(ClipCircle(kSquare, {15, 15}, 15).state, Inside);
    EXPECT_EQ(ClipCircle(kSquare, {40, 15}, 10).state, Outside);
    // The circle surrounds the square, but only the curve is clipped, not the disc within it.
    EXPECT_EQ(ClipCircle(kSquare, {15, 15}, 100).state, Outside);
    // The corners of the hole are about 7.07 from the centre, so a circle of radius 10 passes
    // round the hole without meeting it.
    EXPECT_EQ(ClipCircle(kFrame, {15, 15}, 10).state, Inside);
    EXPECT_EQ(ClipCircle(kSquare, {0, 15}, 10, -VUXPIBY2, VUXPIBY2).state, Inside);
}

TEST(BezierClipping, CutCurvesStayCurves) {
    // An arch that the border x = 30 halves, after a straight curve that is kept whole.
    const Floats chain{2, 2, 8, 2, 14, 2, 20, 2, 20, 10, 40, 10, 40, 2};
    const Rings half = Clip(kSquare, VUXMakeRef<VUXPrt2DPolyBEZIER>(chain.data(), 7, 3)).Points();
    // Halving the arch by repeated midpoints gives (20, 2), (20, 6), (25, 8) and (30, 8). The two
    // curves share (20, 2), and since the chain stays inside there, they remain one piece of 7
    // points.
    EXPECT_EQ(half, (Rings{{2, 2, 8, 2, 14, 2, 20, 2, 20, 6, 25, 8, 30, 8}}));

    // The height is 24 + 32 t (1 - t), which is 30 at t = 1/4 and 3/4.
    const Floats parabola{0, 24, 8, 40, 16, 24};
    EXPECT_EQ(Clip(kSquare, VUXMakeRef<VUXPrt2DPolyBEZIER>(parabola.data(), 3, 2)).Points(),
              (Rings{{0, 24, 2, 28, 4, 30}, {12, 30, 14, 28, 16, 24}}));

    // The curve itself rises only to 25 at t = 1/2, so its control points alone must not decide
    // the state.
    const Floats onlyControlPointOutside{0, 10, 8, 40, 16, 10};
    EXPECT_EQ(Clip(kSquare, VUXMakeRef<VUXPrt2DPolyBEZIER>(onlyControlPointOutside.data(), 3, 2)).state, Inside);
}

TEST(BezierClipping, AStraightCurveAlongASpikeIsCutAtItsTip) {
    // The side out to (20, 0) and back to (10, 0) encloses nothing but is still border. The curve
    // is at x = 40 t, so it is cut at t = 1/2.
    const Rings spiked{{0, 0, 20, 0, 10, 0, 0, 10}};
    const Floats straight{0, 0, 20, 0, 40, 0};
    EXPECT_EQ(Clip(spiked, VUXMakeRef<VUXPrt2DPolyBEZIER>(straight.data(), 3, 2)).Points(),
              (Rings{{0, 0, 10, 0, 20, 0}}));
}

TEST(AreaClipping, PiecesKeepTheOrientationAndLeaveHolesOpen) {
    const struct {
        const char* name;
        Rings region;
        Floats polygon;
        VUXPrt2DClipState state;
        std::vector<double> areas;
    } cases[] = {
        {"the region itself", kNotched, NotchedRing(), Inside, {700}},
        {"across the notch", kNotched, RectangleRing(5, 15, 25, 25), Cut, {50, 50}},
        {"clockwise", kSquare, ClockwiseRectangleRing(20, 20, 40, 40), Cut, {-100}},
        {"round a hole", kFrame, RectangleRing(5, 5, 25, 25), Cut, {300}},
        {"exactly the hole", kFrame, RectangleRing(10, 10, 20, 20), Outside, {}},
        {"huge", kSquare, RectangleRing(-1e30f, -1e30f, 1e30f, 1e30f), Cut, {900}},
    };
    for (const auto& test : cases) {
        const Clipped result = Clip<VUXPrt2DPolygon>(test.region, test.polygon);
        // Signed areas show size and direction while leaving the tool free to choose where a ring
        // starts. Round the hole, 400 - 100 = 300 comes as one piece, so a single ring of points
        // has to account for the hole too.
        std::vector<double> areas;
        for (const Floats& piece : result.Points()) areas.push_back(RingArea(piece));
        EXPECT_EQ(result.state, test.state) << test.name;
        EXPECT_EQ(areas, test.areas) << test.name;
    }
}

TEST(AreaClipping, IntersectionKeepsWindingNumbers) {
    // Twice round a square of 20, then clockwise round another.
    const Floats ring{20, 20, 40, 20, 40, 40, 20, 40, 20, 20, 40, 20, 40, 40, 20, 40, 20, 20, 20, 15, 15, 15, 15, 20};
    VUXPrt2DPolygonalToolIntersect tool;
    tool.AddPolygon(VUXPrint2DfPointsBufByPts(4, kSquare[0].data()), tool.oo_ccw, tool.op_tool);
    tool.AddPolygon(VUXPrint2DfPointsBufByPts(Count(ring), ring.data()), tool.oo_keep, tool.op_subject);
    ASSERT_EQ(tool.Run(), Cut);
    std::vector<double> areas;
    for (const auto& piece : tool.GetPolygons()) areas.push_back(RingArea(piece->GetData().points));
    // The square that is run round twice overlaps the region in 10 by 10, which must come out
    // twice. The clockwise 5 by 5 square lies wholly inside and keeps its negative sign.
    EXPECT_EQ(areas, (std::vector<double>{100, 100, -25}));
}

TEST(AreaClipping, UnionGivesClosedOutlinesFollowedByTheirHoles) {
    VUXPrt2DPolygonalToolNonZeroWindingNumber tool;
    for (const Floats& ring : {NotchedRing(), RectangleRing(0, 25, 30, 30)}) {
        ASSERT_TRUE(
            tool.AddPolygon(VUXPrint2DfPointsBufByPts(Count(ring), ring.data()), tool.oo_keep, tool.op_subject));
    }
    std::vector<int> definitions, flags;
    Floats points;
    ASSERT_TRUE(tool.Run() && tool.RetrievePolyPolygon(definitions, points, &flags));
    ASSERT_EQ(definitions, (std::vector{2, 10, 5}));
    EXPECT_EQ(flags, (std::vector{0, 1}));
    // Ten floats are five points, the last repeating the first. The bar closes the notch at y =
    // 25, which leaves a hole of 10 by 15, wound clockwise and so negative.
    EXPECT_EQ(RingArea(std::span(points).first(10)), 900);
    EXPECT_EQ(RingArea(std::span(points).last(10)), -150);
}

TEST(BitmapClipping, PiecesHoldThePixelsWhoseCentresAreInside) {
    // 3 by 3 pixels of 10, numbered from the top left.
    const unsigned char pixels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    VUXPixelImage image(3, 3, kPixelGrey, pixels, kCallerKeepsPixels);
    image.SetXPixelSize(10);
    image.SetYPixelSize(10);
    const auto describe = [&](const Rings& iRegion, double iX, double iY) {
        Rings pieces;
        for (const auto& piece : Clip(iRegion, VUXMakeRef<VUXPrt2DBITMAP>(iX, iY, &image)).pieces) {
            const VUXPrt2DElementData data = piece->GetData();
            Floats& values = pieces.emplace_back(Floats{data.placement->x, data.placement->y});
            // One byte a pixel holds for this grey image only; another format would need its bytes
            // per pixel as a factor.
            const int size = data.image->GetWidth() * data.image->GetHeight();
            values.insert(values.end(), data.image->GetPixelsToRead(), data.image->GetPixelsToRead() + size);
        }
        return pieces;
    };
    // The columns have their centres at x = -4, 6 and 16, and the rows, from the bottom, at y =
    // 16, 26 and 36. The left column and the top row drop out, and the lower left corner of the
    // rest is (1, 11).
    EXPECT_EQ(describe(kSquare, -9, 11), (Rings{{1, 11, 5, 6, 8, 9}}));
    // Pieces are rectangles of whole pixels, so the U that remains is split into its bottom row
    // and two columns.
    EXPECT_EQ(describe(kNotched, 0, 0), (Rings{{0, 0, 7, 8, 9}, {0, 10, 1, 4}, {20, 10, 3, 6}}));
    EXPECT_EQ(describe(kSquare, 26, 0), Rings{});
}

// The star turns left at each corner but goes round twice, so checking the turns alone would
// wrongly call it convex.
TEST(PolygonTools, TellTheShapeOfARing) {
    const struct {
        const char* name;
        Floats ring;
        int orientation;
        bool isConvex;
        bool isRectangular;
    } cases[] = {
        {"closed, with a point on a side", {0, 0, 2, 0, 4, 0, 4, 1, 0, 1, 0, 0}, 1, true, true},
        {"tilted, clockwise", {0, 0, -4, 3, 2, 11, 6, 8}, -1, true, true},
        {"parallelogram", {0, 0, 4, 0, 5, 1, 1, 1}, 1, true, false},
        {"notched", NotchedRing(), 1, false, false},
        {"star", {0, 10, -6, -8, 10, 3, -10, 3, 6, -8}, 1, false, false},
        {"flat", {0, 0, 1, 1, 3, 3}, 0, false, false},
    };
    for (const auto& test : cases) {
        const VUXPrintPolygonTools tools(VUXPrint2DfPointsBufByPts(Count(test.ring), test.ring.data()));
        // Not a possible orientation, so a call that leaves it unset is noticed.
        int orientation = 9;
        EXPECT_EQ(tools.IsPolygonConvex(&orientation), test.isConvex) << test.name;
        EXPECT_EQ(orientation, test.orientation) << test.name;
        EXPECT_EQ(tools.IsPolygonRectangular(), test.isRectangular) << test.name;
    }
}

double AreaOf(const VUXTessellation& iMesh) {
    double area = 0;
    for (const auto& [kind, indices] : iMesh.groups) {
        for (std::size_t i = 2; i < indices.size(); i += kind == VUXTriangleGroupKind::Triangles ? 3 : 1) {
            // Indices count from 1. A fan shares its first point among its triangles; otherwise a
            // triangle is three indices in a row.
            const VUXMathPoint2Df first = iMesh.points.at(indices[kind == VUXTriangleGroupKind::Fan ? 0 : i - 2] - 1);
            // Triangles may wind either way, so signed areas could cancel. With absolute ones, a
            // gap makes the sum too small and an overlap too large.
            area +=
                std::abs((iMesh.points.at(indices[i - 1] - 1) - first).Cross(iMesh.points.at(indices[i] - 1) - first)) /
                2;
        }
    }
    return area;
}

TEST(Tessellation, CoversTheAreaWithoutItsHoles) {
    const float frame[] = {0, 0, 30, 0, 30, 30, 0, 30, 0, 0, 10, 10, 20, 10, 20, 20, 10, 20};
    const int counts[] = {5, 4};
    EXPECT_EQ(AreaOf(Tesselation(frame, 2, counts)), 800);

    const float bowTie[] = {0, 0, 10, 10, 10, 0, 0, 10};
    // Passes the second count, 4. The sides cross at (5, 5), which is not an input point, and form
    // two triangles of 25 that wind in opposite directions.
    EXPECT_EQ(AreaOf(Tesselation(bowTie, 1, &counts[1])), 50);

    const int negative[] = {5, -1};
    // One negative count empties the whole mesh, although the first ring is valid.
    EXPECT_TRUE(Tesselation(frame, 2, negative).groups.empty());
}

}  // namespace
