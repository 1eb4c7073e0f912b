/*
 * Exercises the polygon sets, their division into outside polygons and holes, and the clipping and
 * sorting built on them. Test data starts as rings, which Table turns into the flat float layout
 * that the sets are built from. Results are mostly compared as signed areas, where a
 * counterclockwise ring is positive and a hole negative, so one number checks both size and
 * orientation. Polygons are numbered from 1 throughout.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "framework/geometry/PolygonSets.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"
#include "tests/support/CheckReports.h"
#include "tests/support/PlaneShapes.h"

namespace {

using namespace vuxtest;
using Floats = std::vector<float>;
using Ints = std::vector<int>;
using Areas = std::vector<double>;
using Subdivision = VUXPrt2DfPolygonsSpaceSubdivision;

// The layout is the number of rings, then for each ring its number of points and their x and y.
Floats Table(const std::vector<Floats>& iRings) {
    Floats table{static_cast<float>(iRings.size())};
    for (const Floats& ring : iRings) {
        table.push_back(static_cast<float>(ring.size() / 2));
        table.insert(table.end(), ring.begin(), ring.end());
    }
    return table;
}

VUXPrint2DfPolyPolygons Set(const std::vector<Floats>& iRings) { return VUXPrint2DfPolyPolygons(Table(iRings).data()); }

// The definitions are one entry longer than the number of polygons, as the number itself comes
// first. An empty set has none.
Ints Definitions(const VUXPrint2DfPolyPolygons& iSet) {
    return iSet.GetDefinitions() ? Ints(iSet.GetDefinitions(), iSet.GetDefinitions() + iSet.GetNbPolygons() + 1)
                                 : Ints();
}

Areas AreasOf(const VUXPrint2DfPolyPolygons& iSet) {
    Areas areas;
    for (int i = 1; i <= iSet.GetNbPolygons(); ++i) {
        const auto points = vuxprt::PolygonPoints(iSet, i);
        areas.push_back(RingArea({vuxprt::AsFloats(points), 2 * points.size()}));
    }
    return areas;
}

// Runs clockwise, so its area counts as -25.
const Floats kTriangle{10, 0, 0, 0, 5, 5};
const Floats kSquare = RectangleRing(0, 0, 30, 30);
const Floats kHole = ClockwiseRectangleRing(10, 10, 20, 20);

TEST(PolyPolygons, StoreRunningTotalsFromTheEnd) {
    VUXPrint2DfPolyPolygons set;
    set.AddPolygon(2, kTriangle.data());
    // Two points make no polygon, and the call is ignored.
    EXPECT_EQ(set.GetConstAllPoints(), nullptr);
    set.AddPolygon(3, kTriangle.data());
    set.AddPolygon(4, nullptr);
    // The source is the set's own storage, which has to stay readable while the set grows. Without
    // source points, as in the call above, the new points are zeros.
    set.AddPolygon(5, set.GetConstAllPoints());
    // After the number of polygons come the totals 3 + 4 + 5 = 12, 3 + 4 = 7 and 3, so the size of
    // a polygon is its total less the entry that follows.
    EXPECT_EQ(Definitions(set), (Ints{3, 12, 7, 3}));

    int count = -1;
    EXPECT_EQ(set.GetConstPolygon(0, &count), nullptr);
    EXPECT_EQ(set.GetConstPolygon(4, &count), nullptr);
    // An index out of range leaves the count alone, so callers have to test the returned pointer.
    EXPECT_EQ(count, -1);
    EXPECT_EQ(set.GetConstPolygon(2, &count), set.GetConstAllPoints() + 6);
    EXPECT_EQ(count, 4);

    const std::unique_ptr<float[]> table(set.GetPolyPolygonAsFloatTable());
    // One number of polygons, three counts and twelve points of two coordinates: 1 + 3 + 24 = 28
    // floats.
    EXPECT_EQ(Floats(table.get(), table.get() + 28), Table({kTriangle, Floats(8), {10, 0, 0, 0, 5, 5, 0, 0, 0, 0}}));
    EXPECT_EQ(Definitions(VUXPrint2DfPolyPolygons(table.get())), Definitions(set));
}

TEST(PolyPolygons, TheFloatTableShowsThePolygonsOfADerivedClass) {
    struct Reversed : VUXPrint2DfPolyPolygons {
        using VUXPrint2DfPolyPolygons::VUXPrint2DfPolyPolygons;
        const float* GetConstPolygon(int iIndex, int* oNbPoints) const override {
            return VUXPrint2DfPolyPolygons::GetConstPolygon(GetNbPolygons() + 1 - iIndex, oNbPoints);
        }
    } set(Table({kTriangle, Floats(8)}).data());
    // The table must be filled through the virtual GetConstPolygon; a plain copy of the stored
    // points would show the old order.
    const std::unique_ptr<float[]> table(set.GetPolyPolygonAsFloatTable());
    EXPECT_EQ(Floats(table.get(), table.get() + 17), Table({Floats(8), kTriangle}));
}

TEST(PolyPolygons, InconsistentCountsGiveAnEmptySet) {
    for (const Floats& table : {Floats{0}, {-1}, {1.5f}, {NAN}, {1, 2.5f}, {1, -3}, {1, 1e20f}, {2, 1, 7, 7, -1}}) {
        EXPECT_EQ(VUXPrint2DfPolyPolygons(table.data()).GetDefinitions(), nullptr) << testing::PrintToString(table);
    }
    // Totals may not grow: {2, 3, 4} would give the second polygon 3 - 4 = -1 points.
    for (const Ints& definitions : {Ints{0}, {-1}, {2, 7, 2}, {2, 3, 4}}) {
        EXPECT_EQ(VUXPrint2DfPolyPolygons(definitions.data(), kSquare.data()).GetNbPolygons(), 0);
        Subdivision set(Table({kSquare}).data());
        // Rejected data must leave the former content in place, including its division into
        // outside polygons.
        EXPECT_EQ(set.SetData(definitions.data(), kSquare.data(), nullptr), 0);
        EXPECT_EQ(Definitions(set), (Ints{1, 4}));
        EXPECT_TRUE(set.IsOutsidePolygon(1));
    }
}

TEST(PolyPolygons, CoordinateArraysMakeOneClosedPolygon) {
    float x[] = {1, 2}, y[] = {3, 4}, z[] = {5, 6};
    VUXPrint3DfPolyPolygons set(2, x, y, z);
    const std::unique_ptr<float[]> table(set.GetPolyPolygonAsFloatTable());
    // The first point is repeated at the end, so two points are stored as three.
    EXPECT_EQ(Floats(table.get(), table.get() + 11), (Floats{1, 3, 1, 3, 5, 2, 4, 6, 1, 3, 5}));
    EXPECT_EQ(VUXPrint3DfPolyPolygons(table.get()).GetNumberPolygonPoints(1), 3);
    EXPECT_EQ(VUXPrint3DfPolyPolygons(0, x, y, z).GetNbPolygons(), 0);
    EXPECT_EQ(VUXPrint3DfPolyPolygons(-4, x, y, z).GetNbPolygons(), 0);
}

TEST(PolyPolygons, BoundingBoxStartsFarOut) {
    Floats box(4);
    EXPECT_EQ(Set({}).ComputeBoundingBox(box[0], box[1], box[2], box[3]), 0);
    EXPECT_EQ(Set({{0x1p31f, 0, 0x1p31f, 5, 0x1p31f, 2}}).ComputeBoundingBox(box[0], box[1], box[2], box[3]), 1);
    // The search starts from 2^30 and not from the first point. With every x at 2^31 the lower
    // limit therefore stays at 2^30, while the upper one follows the points.
    EXPECT_EQ(box, (Floats{0x1p30f, 0x1p31f, 0, 5}));
}

TEST(PolyPolygons, IntersectWithConvexPolygon) {
    Floats window = RectangleRing(5, 5, 45, 25);
    Subdivision region(Table({kSquare, kHole, RectangleRing(40, 0, 50, 10), RectangleRing(90, 0, 99, 9)}).data());
    Subdivision result;
    ASSERT_EQ(region.IntersectWithConvexPolygon(4, window.data(), &result), 1);
    // The square keeps 25 * 20 = 500, the hole lies wholly in the window, and the third ring keeps
    // 5 * 5 = 25. The fourth is outside and drops out, so the numbers of the others do not change.
    EXPECT_EQ(AreasOf(result), (Areas{500, -100, 25}));
    EXPECT_EQ(result.GetIndexOfHolesPolygon(1), VUXRawCollint{2});
    EXPECT_TRUE(result.IsOutsidePolygon(3));

    VUXPrint2DfPolyPolygons plain;
    EXPECT_EQ(region.IntersectWithConvexPolygon(4, window.data(), &plain), 1);
    EXPECT_EQ(AreasOf(plain), AreasOf(result));
    // The result may not be the region itself, since it would be overwritten while it is read.
    EXPECT_EQ(region.IntersectWithConvexPolygon(4, window.data(), &region), 0);

    EXPECT_EQ(region.IntersectWithConvexPolygon(0, nullptr, &result), 1);
    // Without a window a subdivision receives the whole region, whereas a plain set ends up empty.
    EXPECT_EQ(result.GetNumberOutsidePolygons(), 3);
    EXPECT_EQ(region.IntersectWithConvexPolygon(0, nullptr, &plain), 1);
    EXPECT_EQ(plain.GetNbPolygons(), 0);

    EXPECT_EQ(plain.IntersectWithConvexPolygon(0, nullptr, &result), 0);
    EXPECT_EQ(plain.IntersectWithConvexPolygon(4, window.data(), &result), 1);
    // A region without polygons sets no limit, so the window comes back whole: 40 * 20 = 800. With
    // neither region nor window the call returns 0.
    EXPECT_EQ(AreasOf(result), Areas{800});
    EXPECT_TRUE(result.IsOutsidePolygon(1));

    EXPECT_EQ(region.IntersectWithConvexPolygon(4, RectangleRing(-9, -9, -1, -1).data(), &result), 0);
}

TEST(SpaceSubdivision, SortsPolygonsByTheirOrientation) {
    const Floats second = RectangleRing(40, 0, 60, 20);
    Subdivision region(Table({kSquare, kHole, second, ClockwiseRectangleRing(41, 1, 42, 2)}).data());
    region.AddHolesToLast(4, ClockwiseRectangleRing(50, 1, 52, 3).data());
    region.AddOutsidePolygon(2, kSquare.data());
    EXPECT_EQ(region.GetNumberOutsidePolygons(), 2);
    // A hole belongs to the outside polygon before it. The added hole gets number 5 and joins
    // polygon 3, and the two-point polygon is ignored.
    EXPECT_EQ(region.GetIndexOfHolesPolygon(3), (VUXRawCollint{4, 5}));

    const Subdivision distinct = region.GetDistinctPolygonWithHoles(2);
    EXPECT_EQ(AreasOf(distinct), (Areas{400, -1, -4}));
    // The picked polygon and its holes are numbered afresh, so 3, 4 and 5 become 1, 2 and 3.
    EXPECT_EQ(distinct.GetIndexOfHolesPolygon(1), (VUXRawCollint{2, 3}));

    const Subdivision holeFirst(Table({kHole, kSquare}).data());
    EXPECT_EQ(holeFirst.GetNbPolygons(), 2);
    // A hole in first place has no polygon to belong to. Both rings are kept, but the set has no
    // subdivision.
    EXPECT_FALSE(holeFirst.IsSubdivisionSpecified() || holeFirst.IsOutsidePolygon(2));
}

TEST(SpaceSubdivision, KnowsWhenItIsNoLongerSpecified) {
    const Subdivision specified(Table({kSquare, kHole}).data());
    // Both pointers lead into a constant set that outlives the lambdas, so the calls below may
    // read from them while they change a copy.
    const int* definitions = specified.GetDefinitions();
    const float* points = specified.GetConstAllPoints();
    // Works on a fresh copy each time, so that no change can hide the effect of the next.
    const auto isSpecifiedAfter = [&](auto iChange) {
        Subdivision region = specified;
        iChange(region);
        return region.IsSubdivisionSpecified() && region.IsOutsidePolygon(1);
    };
    EXPECT_FALSE(isSpecifiedAfter([](Subdivision& r) { r.AddPolygon(3, nullptr); }));
    // Access that is not const could be used to move points, so asking for it is enough to drop
    // the subdivision.
    EXPECT_FALSE(isSpecifiedAfter([](Subdivision& r) { r.GetPolygon(1, nullptr); }));
    EXPECT_FALSE(isSpecifiedAfter([](Subdivision& r) { r = Set({kSquare}); }));
    EXPECT_FALSE(isSpecifiedAfter([&](Subdivision& r) { r.SetData(definitions, points, nullptr); }));
    EXPECT_TRUE(isSpecifiedAfter([&](Subdivision& r) { r.SetData(definitions, points, Ints{0, 1}.data()); }));
    EXPECT_TRUE(isSpecifiedAfter([&](Subdivision& r) { r.SetData(definitions, points, Ints{2, -1}.data()); }));
    EXPECT_TRUE(isSpecifiedAfter([&](VUXPrint2DfPolyPolygons& r) { r = specified; }));
}

TEST(SpaceSubdivision, ReportsMisuseAndChangesNothing) {
    CheckReports reports;
    Subdivision region;
    region.AddHolesToLast(4, kHole.data());
    region.AddPolygon(4, kSquare.data());
    region.AddOutsidePolygon(4, kSquare.data());
    // The hole finds no outside polygon to join. The plain polygon is accepted but leaves the set
    // without a subdivision, and so the outside polygon is refused as well.
    EXPECT_EQ(region.GetNbPolygons(), 1);
    EXPECT_EQ(reports.TakeExpressions(),
              (std::vector<std::string>{"IsOutsidePolygon(indexPreviousOutsidePolygon)", "_analysedSpaceSubdivision"}));
    EXPECT_EQ(region.GetDistinctPolygonWithHoles(1).GetNbPolygons(), 0);
    EXPECT_EQ(reports.Take().size(), 1u);
}

struct CountsResult {
    Clipping_State state;
    Ints counts;
    int total = -1;
    std::unique_ptr<float[]> points;
};

// Moves the returned arrays into owners, so that a test can drop the result without further care.
// With iDoClip at 0 the polygons are copied and the clip ring is not applied.
CountsResult ClipCounted(const Ints& iCounts, const Floats& iPoints, const Floats& iClip, int iDoClip) {
    CountsResult result;
    int number = 0;
    int* counts = nullptr;
    float* points = nullptr;
    result.state = ClipPolyPolygonWithPolygon(static_cast<int>(iCounts.size()), iCounts.data(), iPoints.data(),
                                              static_cast<int>(iClip.size() / 2), iClip.data(), iDoClip, number, counts,
                                              result.total, points);
    result.counts.assign(counts, counts + number);
    delete[] counts;
    result.points.reset(points);
    return result;
}

TEST(PolygonClipping, CountedPolygons) {
    const CountsResult copy = ClipCounted({3}, kTriangle, {}, 0);
    EXPECT_EQ(copy.state, ClippingInside);
    EXPECT_EQ(copy.total, 3);

    const CountsResult uncut = ClipCounted({-1, 3}, kTriangle, kSquare, 1);
    EXPECT_EQ(uncut.state, ClippingPartial);
    // For the same triangle the total is 3 when it is copied and 6 when it is clipped, so the two
    // cases cannot be read alike.
    ASSERT_EQ(uncut.total, 6);
    EXPECT_EQ(Floats(uncut.points.get(), uncut.points.get() + 6), kTriangle);

    // The notch divides the rectangle into two parts of four corners each.
    EXPECT_EQ(ClipCounted({4}, RectangleRing(5, 15, 25, 25), NotchedRing(), 1).counts, (Ints{4, 4}));
    EXPECT_EQ(ClipCounted({3}, kTriangle, kHole, 1).state, ClippingOutside);
    EXPECT_EQ(ClipCounted({3, -3}, kTriangle, kSquare, 1).state, ClippingInvalid);
    // Coordinates are checked even when nothing is clipped, and an infinite one yields no points.
    EXPECT_EQ(ClipCounted({3}, {0, 0, 1, INFINITY, 2, 2}, kSquare, 0).points, nullptr);
}

TEST(PolygonClipping, ASetWithAHoleAgainstAConcaveRegion) {
    const auto subject = Set({RectangleRing(2, 2, 28, 28), ClockwiseRectangleRing(5, 15, 25, 25)});
    VUXPrint2DfPolyPolygons* result = nullptr;
    EXPECT_EQ(ClipPolyPolygonWithPolygons(subject, Set({RectangleRing(50, 0, 60, 9)}), 1, result), ClippingOutside);
    EXPECT_EQ(ClipPolyPolygonWithPolygons(Set({}), subject, 0, result), ClippingInvalid);
    {
        CheckReports reports;
        EXPECT_EQ(ClipPolyPolygonWithPolygons(subject, Set({{0, 0, 9, 9}}), 1, result), ClippingInvalid);
        EXPECT_EQ(reports.Take().size(), 1u);
    }
    // Outside and invalid must both leave the pointer as it was.
    ASSERT_EQ(result, nullptr);

    const auto clip = [&](const VUXPrint2DfPolyPolygons& iRegion, int iDoClip, Clipping_State iExpected) {
        EXPECT_EQ(ClipPolyPolygonWithPolygons(subject, iRegion, iDoClip, result), iExpected);
        // The set is allocated by the call, and this deletes it once its areas are taken.
        return AreasOf(*std::unique_ptr<VUXPrint2DfPolyPolygons>(result));
    };
    EXPECT_EQ(clip(Set({NotchedRing()}), 1, ClippingPartial), (Areas{26 * 26 - 10 * 18, -50, -50}));
    // The two holes overlap in 10 * 5 = 50. The square hole stays whole at 100, and the other
    // keeps 200 - 50 = 150, so no part is taken away twice.
    EXPECT_EQ(clip(Set({kSquare, kHole}), 1, ClippingPartial), (Areas{26 * 26, -100, -150}));
    // The state tells that clipping took place, not that something was cut off. Without clipping
    // it is inside, even for an empty region.
    EXPECT_EQ(clip(Set({kSquare}), 1, ClippingPartial), AreasOf(subject));
    EXPECT_EQ(clip(Set({}), 0, ClippingInside), AreasOf(subject));
}

TEST(PolygonClipping, IntersectPolygonsDoesNotReadTheSecondOnesLastPoint) {
    VUXPrint2DfPolyPolygons result;
    // The second polygon is expected to be closed, so its last point repeats the first and is
    // skipped; any use of -99 would change the area.
    const Floats closed{20, 20, 40, 20, 40, 40, 20, 40, -99, -99};
    EXPECT_TRUE(IntersectPolygons(kSquare.data(), 4, closed.data(), 5, result));
    EXPECT_EQ(AreasOf(result), Areas{100});
    EXPECT_TRUE(IntersectPolygons(nullptr, 0, kTriangle.data(), 3, result));
    // With an empty first polygon the second is handed over as it is, its clockwise order
    // included.
    EXPECT_EQ(AreasOf(result), Areas{-25});
    EXPECT_FALSE(IntersectPolygons(kTriangle.data(), 2, nullptr, 0, result));
    EXPECT_EQ(result.GetNbPolygons(), 0);
}

TEST(VertexSorting, EveryOrderOfAConvexPolygonComesBackCounterClockwise) {
    const Floats corners{0, 0, 10, 0, 0, 2, -2, 1};
    // The loop reaches all 24 orders because it starts from the sorted one.
    Ints order{0, 1, 2, 3};
    do {
        Floats x, y, ring;
        // The first corner is given twice, and the sort has to drop the copy and lower the count
        // from 5 to 4.
        for (const int i : {order[0], order[1], order[0], order[2], order[3]}) {
            x.push_back(corners[2 * i]);
            y.push_back(corners[2 * i + 1]);
        }
        int count = 5;
        EXPECT_TRUE(SUCCEEDED(Sort2DPolygonVertex(x.data(), y.data(), &count)));
        for (int i = 0; i < count; ++i) ring.insert(ring.end(), {x[i], y[i]});
        EXPECT_EQ(count, 4);
        // A wrong order makes the ring cross itself or run clockwise, and neither gives an area of
        // 12.
        EXPECT_EQ(RingArea(ring), 12) << testing::PrintToString(order);
    } while (std::ranges::next_permutation(order).found);
}

TEST(VertexSorting, Status) {
    // The sort works in place, so the arrays are taken by value.
    const auto sort = [](Floats iX, Floats iY) {
        int count = static_cast<int>(iX.size());
        const HRESULT status = Sort2DPolygonVertex(iX.data(), iY.data(), &count);
        return std::pair(status, count);
    };
    // S_FALSE tells that the points were already in order, as two points are by nature, and S_OK
    // that they were moved. Both pass SUCCEEDED. Points that all coincide shrink to one and fail.
    EXPECT_EQ(sort({0, 1, 1, 0}, {0, 0, 1, 1}), std::pair(S_FALSE, 4));
    EXPECT_EQ(sort({0, 1, 0, 1}, {0, 0, 1, 1}), std::pair(S_OK, 4));
    EXPECT_EQ(sort({0, 1}, {0, 1}), std::pair(S_FALSE, 2));
    EXPECT_EQ(sort({2, 2, 2}, {3, 3, 3}), std::pair(E_FAIL, 1));
}

}  // namespace
