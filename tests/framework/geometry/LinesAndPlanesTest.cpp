/*
 * Runs the line, spline and clipping helpers on figures small enough to work out by hand. The
 * helpers that return arrays leave them to the caller, so the wrappers here copy the results into
 * vectors and free the arrays before a test compares anything. Clipping tests look at both the
 * returned state and the geometry, because some calls cut their input in place.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "framework/geometry/VUXPrintGeomUtil.h"

namespace {

using Floats = std::vector<float>;
using Pieces = std::vector<Floats>;

TEST(Lines, InnerPointsAreSortedFromTheFirst) {
    // The last point stays last although 5 is nearer to the start than 9: just the points between
    // the two ends are sorted.
    std::vector<VUXMathPointf> points{{0, 0, 0}, {9, 0, 0}, {1, 0, 0}, {5, 0, 0}};
    SortPointsOnLine(points);
    EXPECT_EQ(points, (std::vector<VUXMathPointf>{{0, 0, 0}, {1, 0, 0}, {9, 0, 0}, {5, 0, 0}}));
}

TEST(Lines, OnlyTheProjectionHasToLieOnTheSegment) {
    // The points are 100 away from the segment and still count. Both ends, 0 and 4, belong to it.
    for (const auto& [x, expected] : {std::pair(-1.0f, false), {0, true}, {4, true}, {5, false}}) {
        EXPECT_EQ(IsPointOnLineSegment({0, 0, 0}, {4, 0, 0}, {x, 100, 0}), expected) << x;
    }
}

TEST(Lines, ARayAlsoHitsBehindItsOrigin) {
    Floats hit(3);
    const auto shoot = [&](VUXMathPoint iOrigin, VUXMathVector iDirection) {
        return RayTriangleIntersection(iOrigin, iDirection, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}, hit[0], hit[1], hit[2]);
    };
    EXPECT_TRUE(shoot({1, 2, 3}, {0, 0, 1}));
    // The distance along the ray comes first and is negative for a hit behind the origin. The
    // other two are the shares of the edges: 0.25 * 4 = 1 and 0.5 * 4 = 2.
    EXPECT_EQ(hit, (Floats{-3, 0.25f, 0.5f}));
    // The shares would be 0.75 and 0.5, together more than 1, so the point is beyond the slanted
    // edge. The ray after it runs within the triangle's plane and has no single hit.
    EXPECT_FALSE(shoot({3, 2, 3}, {0, 0, 1}));
    EXPECT_FALSE(shoot({1, 2, 0}, {1, 0, 0}));
}

TEST(Lines, AlignmentTolerance) {
    EXPECT_EQ(Get2DPointListAlignmentTolerance(3, Floats{0, 0, 10, 0, 5, 1}.data()), 1);
    // Equal points define no line to measure from, and the result must be 0 and not a division by
    // zero.
    EXPECT_EQ(Get2DPointListAlignmentTolerance(3, Floats{2, 2, 2, 2, 2, 2}.data()), 0);
}

TEST(Splines, BasisFunctions) {
    const float uniform[] = {0, 1, 2, 3};
    // A function of order 1 is 1 from its knot up to, but not including, the next: at 1 it counts
    // and at 2 it no longer does.
    EXPECT_EQ(ComputeBSplineBaseUtil(1, 1, 1, uniform), 1);
    EXPECT_EQ(ComputeBSplineBaseUtil(1, 1, 2, uniform), 0);
    EXPECT_EQ(ComputeBSplineBaseUtil(0, 3, 1.5f, uniform), 0.75f);
    const float clamped[] = {0, 0, 0, 1};
    // Repeated knots make spans of length zero, whose terms have to count as 0. What remains is (1
    // - 0.5) squared.
    EXPECT_EQ(ComputeBSplineBaseUtil(0, 3, 0.5f, clamped), 0.25f);
}

Floats Discretize(int iOrder, const Floats& iControl, const Floats& iKnots, float iEnd,
                  const float* iWeights = nullptr) {
    int count = 0;
    float* points = nullptr;
    DiscretizeNurbs(iOrder, iControl.data(), static_cast<int>(iControl.size() / 2), iKnots.data(),
                    static_cast<int>(iKnots.size()), 0, iEnd, iWeights, count, points);
    // Takes over the array for deletion, which also works if the curve gave none and the pointer
    // is still null.
    const std::unique_ptr<float[]> owner(points);
    return Floats(points, points + 2 * count);
}

TEST(Splines, AWeightedQuadraticIsACircle) {
    const float weights[] = {1, std::sqrt(0.5f), 1, std::sqrt(0.5f), 1};
    const Floats points = Discretize(3, {10, 0, 10, 10, 0, 10, -10, 10, -10, 0}, {0, 0, 0, 1, 1, 2, 2, 2}, 2, weights);
    // The box of 20 by 10 has a diagonal of 22.36: 90 segments.
    ASSERT_EQ(points.size(), 2u * 91);
    for (std::size_t i = 0; i < points.size(); i += 2) EXPECT_NEAR(std::hypot(points[i], points[i + 1]), 10, 1e-5);
    // The end of the range is the last knot, where a half-open basis function would already be 0,
    // so the end point needs its own check.
    EXPECT_EQ(Floats(points.end() - 2, points.end()), (Floats{-10, 0}));
}

TEST(Splines, ATrimmedCurveEndsOnTheCurve) {
    const Floats points = Discretize(2, {0, 0, 10, 0}, {0, 0, 1, 1}, 0.5f);
    // The number of segments follows the box of the control points and not the trimmed part: four
    // to the unit, 10 * 4 = 40, though half of the curve is drawn.
    ASSERT_EQ(points.size(), 2u * 41);
    EXPECT_EQ(points[80], 5);
}

TEST(Splines, DegenerateCurves) {
    EXPECT_EQ(Discretize(2, {3, 4, 3, 4}, {0, 0, 1, 1}, 1), (Floats{3, 4}));
    // Two control points of order 2 need 2 + 2 = 4 knots, and three give no curve.
    EXPECT_EQ(Discretize(2, {0, 0, 10, 0}, {0, 0, 1}, 1), Floats{});
    // At four segments to the unit, even the smallest of these would need 4e9, more than an int
    // can count.
    for (const float far : {1e9f, 1e30f, INFINITY}) EXPECT_EQ(Discretize(2, {0, 0, far, 0}, {0, 0, 1, 1}, 1), Floats{});
}

TEST(Splines, SamplesOffTheCurveLeaveZerosAtTheEnd) {
    // Four steps from -1 to 1, with the first two samples before the first knot.
    const float control[] = {2, 3, 3, 3};
    const float knots[] = {0, 0, 1, 1};
    int count = 0;
    float* points = nullptr;
    DiscretizeNurbs(2, control, 2, knots, 4, -1, 1, nullptr, count, points);
    const std::unique_ptr<float[]> owner(points);
    EXPECT_EQ(count, 3);
    // The samples are at -1, -0.5, 0, 0.5 and 1. The three on the curve are moved to the front,
    // but the array keeps room for all five, so callers must go by the count.
    EXPECT_EQ(Floats(points, points + 10), (Floats{2, 3, 2.5f, 3, 3, 3, 0, 0, 0, 0}));
}

TEST(ClippingPlanes, OnePlaneCutsASegment) {
    // The side where z is positive is kept. A cut replaces the end that is outside, so the
    // direction of the segment survives, and a segment outside is left as it was. In the last case
    // the start is within the tolerance of the plane, and the end is drawn back onto it.
    const struct {
        double from, to;
        Clipping_State state;
        double newFrom, newTo;
    } cases[] = {{-1, 1, ClippingPartial, 0, 1},
                 {1, -1, ClippingPartial, 1, 0},
                 {0, 0, ClippingInside, 0, 0},
                 {-2, -1, ClippingOutside, -2, -1},
                 {-5e-6, -1, ClippingPartial, -5e-6, -5e-6}};
    for (const auto& test : cases) {
        double segment[] = {0, 0, test.from, 0, 0, test.to};
        EXPECT_EQ(IntersectPlaneByLine({0, 0, 1}, {0, 0, 0}, segment), test.state) << test.from;
        EXPECT_EQ(std::pair(segment[2], segment[5]), std::pair(test.newFrom, test.newTo));
    }
}

/// Keeps x from 100 to 110, which is 0 to 10 for geometry that is placed at x = 100.
struct Slab : testing::Test {
    // The normals point into the slab, three floats to a plane, and the origins are points on the
    // planes in the same order.
    float normals[6] = {1, 0, 0, -1, 0, 0};
    float origins[6] = {100, 0, 0, 110, 0, 0};
    VUX4x4Matrix placement{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {100, 0, 0}};

    Clipping_State Classify(const Floats& iPoints, int iPlanes = 2) {
        return IntersectBoxByPoints(1, iPlanes, normals, origins, placement, iPoints.data(),
                                    static_cast<int>(iPoints.size() / 3));
    }

    // The pieces, the array that holds them and the counts are all separate allocations owned by
    // the caller.
    std::pair<Clipping_State, Pieces> Cut(const Floats& iPoints) {
        float** pieces = nullptr;
        int* counts = nullptr;
        int number = 0;
        const Clipping_State state =
            IntersectBoxByPolyline(1, 2, normals, origins, placement, iPoints.data(),
                                   static_cast<int>(iPoints.size() / 3), pieces, number, counts);
        Pieces result;
        for (int i = 0; i < number; ++i) {
            result.emplace_back(pieces[i], pieces[i] + 3 * counts[i]);
            delete[] pieces[i];
        }
        delete[] pieces;
        delete[] counts;
        return {state, result};
    }
};

TEST_F(Slab, CutsASegmentInItsOwnFrame) {
    Floats segment{-10, 0, 0, 30, 4, 0};
    // With 0 as the first argument nothing is clipped: the state is inside and the segment keeps
    // its ends for the next call.
    EXPECT_EQ(IntersectBoxByLine(0, 2, normals, origins, placement, segment.data()), ClippingInside);
    EXPECT_EQ(IntersectBoxByLine(1, 2, normals, origins, placement, segment.data()), ClippingPartial);
    // The segment rises by 1 for every 10 in x, so it is at y = 1 where x = 0 and at y = 2 where x
    // = 10.
    EXPECT_EQ(segment, (Floats{0, 1, 0, 10, 2, 0}));
}

TEST_F(Slab, ClassifiesPointsPlaneByPlane) {
    EXPECT_EQ(Classify({0, 0, 0, 10, 5, 5}), ClippingInside);
    EXPECT_EQ(Classify({-1, 0, 0}, 1), ClippingOutside);
    // The same point fails the first plane but passes the second, and such a mix counts as
    // partial.
    EXPECT_EQ(Classify({-1, 0, 0}), ClippingPartial);
}

TEST_F(Slab, CutsAPolylineIntoPieces) {
    // The line leaves at x = 10 and comes back at x = 10 two units higher, so the part outside
    // separates two pieces.
    EXPECT_EQ(Cut({5, 0, 0, 15, 0, 0, 15, 2, 0, 5, 2, 0, 5, 3, 0}),
              std::pair(ClippingPartial, Pieces{{5, 0, 0, 10, 0, 0}, {10, 2, 0, 5, 2, 0, 5, 3, 0}}));
    const Floats inside{1, 0, 0, 2, 0, 0, 2, 1, 0};
    EXPECT_EQ(Cut(inside), std::pair(ClippingInside, Pieces{inside}));
    EXPECT_EQ(Cut({11, 0, 0, 12, 0, 0}), std::pair(ClippingOutside, Pieces{}));
    EXPECT_EQ(Cut({5, 0, 0}), std::pair(ClippingInside, Pieces{{5, 0, 0}}));
    EXPECT_EQ(Cut({-5, 0, 0}), std::pair(ClippingOutside, Pieces{}));
}

using Corners = std::vector<std::pair<long, long>>;

/// The state and the rounded, sorted corners for one plane.
std::pair<Clipping_State, Corners> ViewRegion(VUXMathVectorf iNormal, float iOffset, float* ioBox = nullptr,
                                              const VUX4x4Matrix& iView = {}) {
    // Null pointers let the deletion below work even when a call returns no corners.
    float *x = nullptr, *y = nullptr, *z = nullptr;
    int count = -1;
    const Clipping_State state =
        IntersectBoxByPlane(1, &iNormal.x, &iNormal.y, &iNormal.z, &iOffset, iView, &x, &y, &z, &count, ioBox);
    Corners corners;
    for (int i = 0; i < count; ++i) corners.emplace_back(std::lround(x[i]), std::lround(y[i]));
    for (float* array : {x, y, z}) delete[] array;
    std::ranges::sort(corners);
    return {state, corners};
}

TEST(ViewBox, AParallelPlaneKeepsAllOrNothing) {
    // The plane keeps points whose product with the normal plus the offset is not negative: at z =
    // 0 an offset of 1 keeps the view and -1 loses it. In the third case the view lies at z = 2,
    // above the limit of 1.
    EXPECT_EQ(ViewRegion({0, 0, 1}, 1).first, ClippingInside);
    EXPECT_EQ(ViewRegion({0, 0, 1}, -1).first, ClippingOutside);
    EXPECT_EQ(ViewRegion({0, 0, -1}, 1, nullptr, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 2}}).first, ClippingOutside);
}

TEST(ViewBox, ACuttingPlaneLeavesPartOfTheBox) {
    EXPECT_EQ(ViewRegion({1, 0, 0}, -50).second, (Corners{{50, -10200}, {50, 10300}, {10100, -10200}, {10100, 10300}}));
    // The box ends at x = 10100, so nothing of it reaches 20000.
    EXPECT_EQ(ViewRegion({1, 0, 0}, -20000).first, ClippingOutside);

    // In a view turned by a quarter and placed at x = 20, the side x >= 50 is y <= -30.
    const VUX4x4Matrix turned({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {20, 0, 0});
    // The corners come back in the view's own coordinates, so the cut shows up in y.
    EXPECT_EQ(ViewRegion({1, 0, 0}, -50, nullptr, turned).second,
              (Corners{{-10400, -10200}, {-10400, -30}, {10100, -10200}, {10100, -30}}));
}

TEST(ViewBox, TheMarginsOfAFarBoxPointOutwards) {
    // Widened by 5 on each side; then 4 % of 30005 to the left and 1 % of 29895 to the right.
    Floats box{-29900, -30000, 0, 1};
    EXPECT_EQ(ViewRegion({0, 1, 0}, 0, box.data()).second,
              (Corners{{-31205, 0}, {-31205, 10300}, {-29596, 0}, {-29596, 10300}}));
    // The x limits were passed in the wrong order and are swapped in place. The widening does not
    // reach the caller's box.
    EXPECT_EQ(box, (Floats{-30000, -29900, 0, 1}));
}

}  // namespace
