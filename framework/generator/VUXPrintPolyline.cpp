/*
 * Grows a list of points by joining another piece at either end, forwards or reversed. The four
 * joins share one scheme: copy the other's points, then insert all but the one at the joint, so
 * that it is not stored twice. The coordinates are not compared, so the caller must pick the join
 * whose ends really meet.
 */
#include "framework/generator/VUXPrintPolyline.h"

using namespace vuxprt;

namespace {

/// Copies, because a piece may be joined to itself.
std::vector<Point2f> PointsOf(const VUXPrintPolyline* iPiece) {
    if (!iPiece) return {};
    const std::span<const Point2f> points = AsPoints(iPiece->GetPoints(), iPiece->GetSize());
    return {points.begin(), points.end()};
}

}  // namespace

VUXPrintPolyline::VUXPrintPolyline(const float* iPoints, int iCount) {
    const std::span<const Point2f> points = AsPoints(iPoints, iCount);
    _points.assign(points.begin(), points.end());
}

void VUXPrintPolyline::AddPolylineAfter(VUXPrintPolyline* iOther) {
    const std::vector<Point2f> other = PointsOf(iOther);
    if (!other.empty()) _points.insert(_points.end(), other.begin() + 1, other.end());
}

void VUXPrintPolyline::AddPolylineBefore(VUXPrintPolyline* iOther) {
    const std::vector<Point2f> other = PointsOf(iOther);
    if (!other.empty()) _points.insert(_points.begin(), other.begin(), other.end() - 1);
}

void VUXPrintPolyline::AddPolylineInvertAfter(VUXPrintPolyline* iOther) {
    const std::vector<Point2f> other = PointsOf(iOther);
    if (!other.empty()) _points.insert(_points.end(), other.rbegin() + 1, other.rend());
}

void VUXPrintPolyline::AddPolylineInvertBefore(VUXPrintPolyline* iOther) {
    const std::vector<Point2f> other = PointsOf(iOther);
    // The reversed copy ends with the other's start, which is the joint and is left out. A, C
    // joined before A, B gives C, A, B.
    if (!other.empty()) _points.insert(_points.begin(), other.rbegin(), other.rend() - 1);
}

void VUXPrintPolyline::GetLimits(float* oStartX, float* oStartY, float* oEndX, float* oEndY) const {
    if (oStartX) *oStartX = GetStart().x;
    if (oStartY) *oStartY = GetStart().y;
    if (oEndX) *oEndX = GetEnd().x;
    if (oEndY) *oEndY = GetEnd().y;
}
