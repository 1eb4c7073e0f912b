/*
 * Tests points and segments against closed curves in x and y, and closes open curves in space.
 * FindIntersectionWithCurve tries each edge of the curve with Crossing, which carries z along from
 * the cropped segment, and drops repeats through ComparePoints. Map2DPointBackTo3D takes a point
 * found on a flattened segment back to the segment in space. CloseCurve works in three dimensions
 * on packed floats and relies on Meeting.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "scene/render/VUXPrintRender.h"

namespace {

/// A point this near to the curve lies on it.
constexpr double kBorderTolerance = 1e-10;
/// A crossing may lie this far beyond the ends of a segment.
constexpr double kCrossingTolerance = 1e-6;
/// The squared length below which a segment is a point.
constexpr double kNullSquareLength = 1e-10;
/// How far two edges may pass each other in space, relative to their length, and still meet.
constexpr double kSkewTolerance = 1e-5;

bool OnBorder(double iA, double iB) { return std::abs(iA - iB) < kBorderTolerance; }

bool IsWithin(double iValue, double iA, double iB, double iMargin) {
    return iValue >= std::min(iA, iB) - iMargin && iValue <= std::max(iA, iB) + iMargin;
}

/// Where two segments cross in x and y, at the height of the first.
std::optional<VUXMathPoint> Crossing(const VUXMathPoint& iP, const VUXMathPoint& iQ, const VUXMathPoint& iFrom,
                                     const VUXMathPoint& iTo) {
    const VUXMathVector segment = iQ - iP;
    const VUXMathVector edge = iTo - iFrom;
    const double determinant = edge.y * segment.x - edge.x * segment.y;
    // Parallel or zero-length segments give a determinant near 0. The negated comparison turns
    // away NaN too, which a plain < would let through.
    if (!(std::abs(determinant) >= vuxprt::kCropTolerance)) return std::nullopt;

    // For iP (0, 0), iQ (4, 0) and an edge from (1, -1) to (1, 1), the determinant is 2 * 4 = 8,
    // along is 2 * 1 / 8 = 0.25 and the crossing is (1, 0).
    const double along = (edge.y * (iFrom.x - iP.x) - edge.x * (iFrom.y - iP.y)) / determinant;
    VUXMathPoint crossing = iP + along * segment;
    const auto inBoxOf = [&crossing](const VUXMathPoint& iA, const VUXMathPoint& iB) {
        return IsWithin(crossing.x, iA.x, iB.x, kCrossingTolerance) &&
               IsWithin(crossing.y, iA.y, iB.y, kCrossingTolerance);
    };
    if (!inBoxOf(iP, iQ) || !inBoxOf(iFrom, iTo)) return std::nullopt;

    // The longer component is the divisor, so a segment that runs along one axis is not divided by
    // its near-zero extent on the other.
    const double share = std::abs(segment.x) > std::abs(segment.y)
                             ? (crossing.x - iP.x) / (segment.x + kCrossingTolerance)
                             : (crossing.y - iP.y) / (segment.y + kCrossingTolerance);
    crossing.z = iP.z + share * segment.z;
    return crossing;
}

/// Where two lines of space meet; nothing when they are parallel or pass each other by.
std::optional<VUXMathPoint> Meeting(const VUXMathPoint& iA, const VUXMathVector& iAlongA, const VUXMathPoint& iB,
                                    const VUXMathVector& iAlongB) {
    const VUXMathVector normal = iAlongA.Cross(iAlongB);
    if (normal.Norm() <= kCrossingTolerance * iAlongA.Norm() * iAlongB.Norm()) return std::nullopt;
    const double gap = std::abs((iB - iA).Dot(normal.Normalized()));
    if (!(gap <= kSkewTolerance * std::max({1.0, iAlongA.Norm(), iAlongB.Norm()}))) return std::nullopt;
    return iA + (iB - iA).Cross(iAlongB).Dot(normal) / normal.SquareNorm() * iAlongA;
}

}  // namespace

bool VUXPrintRender::IsInsideCurve(const VUXMathPoint& iPoint, const VUXMathPoint* iCurve, int iNbPoints) {
    if (!iCurve || iNbPoints < 3) return false;
    // A ray towards greater x flips the answer at each edge it crosses. In the square from (0, 0)
    // to (4, 4), the point (1, 1) meets the edge at x = 4 but not the one at x = 0: one flip, so
    // inside.
    bool inside = false;
    for (int index = 0, previous = iNbPoints - 1; index < iNbPoints; previous = index++) {
        const VUXMathPoint& from = iCurve[previous];
        const VUXMathPoint& to = iCurve[index];
        if (OnBorder(iPoint.y, from.y)) {
            if (OnBorder(iPoint.x, from.x)) return true;
            if (OnBorder(from.y, to.y) && IsWithin(iPoint.x, from.x, to.x, 0)) return true;
        }
        // An edge counts when just one of its ends lies strictly above the point. A vertex shared
        // by two rising edges is thus counted once, and the division below never meets a height of
        // 0.
        if ((from.y > iPoint.y) == (to.y > iPoint.y)) continue;

        const double x =
            from.x + (OnBorder(from.x, to.x) ? 0 : (iPoint.y - from.y) * (to.x - from.x) / (to.y - from.y));
        if (OnBorder(iPoint.x, x)) return true;
        if (x >= iPoint.x) inside = !inside;
    }
    return inside;
}

// With iTwo set, true means that two distinct crossings were found; a single one fills oFirst but
// returns false. Crossings come in the order of the curve's edges, not along the segment.
bool VUXPrintRender::FindIntersectionWithCurve(const VUXMathPoint& iStart, const VUXMathPoint& iEnd,
                                               const VUXMathPoint* iCurve, int iNbPoints, VUXMathPoint& oFirst,
                                               VUXMathPoint& oSecond, bool iTwo) {
    bool hasFirst = false;
    for (int index = 0; iCurve && index < iNbPoints; ++index) {
        const std::optional<VUXMathPoint> crossing =
            Crossing(iStart, iEnd, iCurve[index], iCurve[(index + 1) % iNbPoints]);
        // A segment that passes through a vertex meets both edges there.
        if (!crossing || (hasFirst && ComparePoints(*crossing, oFirst))) continue;
        (hasFirst ? oSecond : oFirst) = *crossing;
        if (hasFirst || !iTwo) return true;
        hasFirst = true;
    }
    return false;
}

bool VUXPrintRender::ComparePoints(const VUXMathPoint& iA, const VUXMathPoint& iB) {
    return vuxprt::AreSameCropPoint(iA, iB);
}

VUXMathPoint VUXPrintRender::Map2DPointBackTo3D(const VUXMathPoint& iStart, const VUXMathPoint& iEnd,
                                                const VUXMathPoint& iFlatStart, const VUXMathPoint& iFlatEnd,
                                                const VUXMathPoint& iPoint) {
    const VUXMathVector flat = iFlatEnd - iFlatStart;
    if (flat.SquareNorm() < kNullSquareLength) return iStart;
    // The share of the flat length is reused in space: 2.5 along a flat length of 10 gives a
    // quarter of the way. The clamp keeps the result between iStart and iEnd.
    return iStart + std::clamp((iPoint - iFlatStart).Dot(flat) / flat.SquareNorm(), 0.0, 1.0) * (iEnd - iStart);
}

HRESULT VUXPrintRender::CloseCurve(float* ioPoints, unsigned int iFirst, unsigned int iLast) {
    // Both indices name points, so at least three are needed. The order is tested first because
    // the unsigned difference would wrap.
    if (!ioPoints || iLast <= iFirst || iLast - iFirst < 2) return E_FAIL;
    const auto at = [ioPoints](std::size_t iIndex) { return VUXMathPoint(VUXMathPointf(ioPoints + 3 * iIndex)); };
    const VUXMathPoint first = at(iFirst);
    const VUXMathPoint last = at(iLast);
    if (first == last) return S_FALSE;

    // The end edges are taken as endless lines, and both end points move to where these meet. On
    // failure the points stay as they were.
    const std::optional<VUXMathPoint> meeting = Meeting(first, first - at(iFirst + 1), last, last - at(iLast - 1));
    if (!meeting) return E_FAIL;
    const VUXMathPointf corner(*meeting);
    for (const std::size_t index : {iFirst, iLast}) {
        std::ranges::copy(std::array{corner.x, corner.y, corner.z}, ioPoints + 3 * index);
    }
    return S_OK;
}
