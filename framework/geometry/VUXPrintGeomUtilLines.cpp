/*
 * Answers small questions about lines and triangles: the order of points along a line, a point's
 * place along a segment, a ray's hit on a triangle, and how far a point list strays from straight.
 * The functions share no state and do not call one another. Only the sort changes its input.
 */
#include <algorithm>

#include "framework/geometry/Point2f.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "framework/geometry/Widening.h"
#include "host/math/VUXMath2D.h"

using vuxprt::Widened;

namespace {

/// A ray whose determinant with the triangle's edges is smaller than this runs parallel to it.
constexpr double kParallelDeterminant = 1e-7;

}  // namespace

int SortPointsOnLine(std::vector<VUXMathPointf>& ioPoints) {
    // The first and last points keep their places, so with fewer than four there is at most one
    // between them and nothing to sort.
    if (ioPoints.size() < 4) return 0;
    const auto distance = [&](const VUXMathPointf& iPoint) { return ioPoints.front().DistanceL1To(iPoint); };
    std::ranges::stable_sort(ioPoints.begin() + 1, ioPoints.end() - 1, {}, distance);
    return 0;
}

bool IsPointOnLineSegment(const VUXMathPointf& iStart, const VUXMathPointf& iEnd, const VUXMathPointf& iPoint) {
    const VUXMathVectorf segment = iEnd - iStart;
    // Comparing the projection with the squared length spares a division. How far the point lies
    // beside the line is not looked at.
    const float along = segment.Dot(iPoint - iStart);
    return along >= 0 && along <= segment.SquareNorm();
}

bool RayTriangleIntersection(const VUXMathPoint& iOrigin, const VUXMathVector& iDirection, const VUXMathPoint& iV0,
                             const VUXMathPoint& iV1, const VUXMathPoint& iV2, float& oT, float& oU, float& oV) {
    const VUXMathVector edge1 = iV1 - iV0;
    const VUXMathVector edge2 = iV2 - iV0;
    const VUXMathVector p = iDirection.Cross(edge2);
    const double determinant = edge1.Dot(p);
    if (std::abs(determinant) < kParallelDeterminant) return false;
    const float inverse = static_cast<float>(1 / determinant);

    const VUXMathVector offset = iOrigin - iV0;
    oU = static_cast<float>(offset.Dot(p) * inverse);
    if (oU < 0 || oU > 1) return false;

    const VUXMathVector q = offset.Cross(edge1);
    oV = static_cast<float>(iDirection.Dot(q) * inverse);
    if (oV < 0 || oU + oV > 1) return false;

    // A hit behind the origin, with a negative oT, is accepted too. oU and oV may have been
    // written even when the answer is false.
    oT = static_cast<float>(edge2.Dot(q) * inverse);
    return true;
}

double Get2DPointListAlignmentTolerance(int iNbPoints, float* iPoints) {
    const std::span<const vuxprt::Point2f> points = vuxprt::AsPoints(iPoints, iNbPoints);
    if (points.size() < 3) return 0;
    const VUXMathPoint2D first = Widened(points.front());
    const auto squareDistance = [&](vuxprt::Point2f iPoint) { return first.SquareDistanceTo(Widened(iPoint)); };
    // For (0, 0), (2, 1) and (4, 0) the line runs to (4, 0) and the tolerance is 1.
    const VUXMathPoint2D farthest = Widened(std::ranges::max(points, {}, squareDistance));
    if (farthest == first) return 0;

    const VUXMathLine2D line(first, farthest);
    double tolerance = 0;
    for (const vuxprt::Point2f point : points) tolerance = std::max(tolerance, line.DistanceTo(Widened(point)));
    return tolerance;
}
