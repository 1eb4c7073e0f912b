/*
 * Holds the rings of a region with their common box and answers point and box queries from them.
 * Both stay valid because each ring enters through one AddPolygon, which refreshes the box and the
 * rectangle flag. Queries try the box and that flag first and walk the edges only when these leave
 * the answer open.
 */
#include "host/clipping/VUXPrt2DPolyPolygon.h"

#include "host/clipping/algorithms/Rings.h"

using namespace vuxhost;

namespace {

bool IsUprightRectangle(const Ring& iRing) {
    if (iRing.size() != 4) return false;
    // Starting at corner 0 or 1 covers both directions: (0,0) (4,0) (4,2) (0,2) passes from 0, its
    // reverse from 1.
    const auto isLevelFrom = [&](int i) {
        return iRing[i].y == iRing[i + 1].y && iRing[i + 1].x == iRing[i + 2].x &&
               iRing[i + 2].y == iRing[(i + 3) % 4].y && iRing[(i + 3) % 4].x == iRing[i].x;
    };
    return isLevelFrom(0) || isLevelFrom(1);
}

double SquareDistanceToEdge(const VUXMathPoint2D& iPoint, const VUXMathPoint2D& iFrom, const VUXMathPoint2D& iTo) {
    const VUXMathVector2D edge = iTo - iFrom;
    const double along = edge.Dot(iPoint - iFrom);
    // An edge of no length gives along = 0 and returns here, before the division below.
    if (along <= 0) return iPoint.SquareDistanceTo(iFrom);
    if (along >= edge.SquareNorm()) return iPoint.SquareDistanceTo(iTo);
    const double across = edge.Cross(iPoint - iFrom);
    // The cross product is distance times length: from (0,0) to (4,0), the point (1,3) gives 12 *
    // 12 / 16 = 9.
    return across * across / edge.SquareNorm();
}

}  // namespace

void VUXPrt2DPolyPolygon::AddPolygon(int iCount, const double* iPoints, int) {
    AddPolygon(PointsFromPairs(iCount, iPoints));
}

void VUXPrt2DPolyPolygon::AddFloatPolygon(int iCount, const float* iPoints, int) {
    AddPolygon(PointsFromPairs(iCount, iPoints));
}

void VUXPrt2DPolyPolygon::AddPolygon(Ring iRing) {
    // ForEachEdge reads the last point of each ring, so an empty one must not be stored.
    if (iRing.empty()) return;
    const Ring& ring = _rings.emplace_back(WithoutRepeats(std::move(iRing)));
    for (const VUXMathPoint2D& point : ring) _box.Add(point);
    // A second ring may cut a hole, so the box alone no longer decides.
    _isRectangle = _rings.size() == 1 && IsUprightRectangle(ring);
}

bool VUXPrt2DPolyPolygon::Contains(const VUXMathPoint2D& iPoint) const {
    const double rounding = RoundingAt(iPoint);
    if (!_box.Grown(rounding).Contains(iPoint)) return false;
    if (_isRectangle) return true;

    bool isInside = false;
    ForEachEdge([&](const VUXMathPoint2D& iFrom, const VUXMathPoint2D& iTo) {
        const bool rises = iTo.y > iPoint.y;
        // Counts the edges to the right of the point. The strict comparison on both ends makes a
        // shared vertex count once where the outline passes through its height.
        if ((iFrom.y > iPoint.y) != rises && ((iTo - iFrom).Cross(iPoint - iFrom) > 0) == rises) isInside = !isInside;
    });
    if (isInside) return true;

    bool isOnBorder = false;
    ForEachEdge([&](const VUXMathPoint2D& iFrom, const VUXMathPoint2D& iTo) {
        isOnBorder = isOnBorder || SquareDistanceToEdge(iPoint, iFrom, iTo) <= rounding * rounding;
    });
    return isOnBorder;
}

VUXPrt2DPolyPolygon::Side VUXPrt2DPolyPolygon::LocateByEdges(const VUXPrt2DBox& iBox) const {
    const VUXPrt2DBox surroundings = iBox.Grown(RoundingIn(iBox));
    if (!_box.Meets(surroundings)) return Side::Outside;
    bool isNearBorder = false;
    ForEachEdge([&](VUXMathPoint2D iFrom, VUXMathPoint2D iTo) {
        isNearBorder = isNearBorder || CropSegment(surroundings, iFrom, iTo);
    });
    if (isNearBorder) return Side::Unknown;
    // With no edge near the box, all of it lies on one side and a single corner speaks for it.
    return Contains({iBox.xMin, iBox.yMin}) ? Side::Inside : Side::Outside;
}
