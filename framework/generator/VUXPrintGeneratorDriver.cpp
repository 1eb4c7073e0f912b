// Polylines, polygons and closed figures for drivers that can only move, draw a line and fill.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/VUXPrintLinetypeUtilities.h"
#include "framework/generator/page/ScissorRegion.h"

using namespace vuxprt;

namespace {

// For the array from SplitPolylineByLinetype, which is released with free and not with delete.
struct Free {
    void operator()(float* iArray) const { std::free(iArray); }
};

}  // namespace

void VUXPrintGenerator::DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint) {
    const std::span<const Point2f> points = AsPoints(iPoints, iCount);
    if (points.size() < 2) return;
    // Within a closed figure the points go to the contour as one run, whatever iDisjoint says.
    if (IsEmulatingClosedFigure()) return ExtendContour(points);

    const auto stroke = [this](std::span<const Point2f> iLine) {
        if (_lineType != kLineTypeSolid) return DrawAsDashes(iLine);
        DrvMoveTo(iLine.front().x, iLine.front().y);
        for (Point2f point : iLine.subspan(1)) DrvLineTo(point.x, point.y);
    };
    if (!iDisjoint) return stroke(points);
    // Separate segments: points 0 and 1, then 2 and 3. The last of five points has no partner and
    // is not drawn.
    for (std::size_t i = 0; i + 2 <= points.size(); i += 2) stroke(points.subspan(i, 2));
}

// Draws the dashes by calling DrvDrawPolyline again with the line type set to solid, which keeps
// the default version from coming back here. The old line type is restored afterwards.
void VUXPrintGenerator::DrawAsDashes(std::span<const Point2f> iPolyline) {
    // In this mode the splitting gets the drawing's scale as its factor, and 1 in the others.
    const bool isScaled = _parameters.GetLineTypeSpecificationMode() == kLineSpecificationScaled;
    float* points = nullptr;
    int count = 0;
    SplitPolylineByLinetype(AsFloats(iPolyline), PointCount(iPolyline), _lineType, _lineTypeMode, &points, &count,
                            isScaled ? GetScale() : 1.0f, _parameters.GetStandard() == kStandardJIS);
    const std::unique_ptr<float, Free> dashes(points);

    // The field changes ahead of each setter, so that the setter tells the driver without drawing what is pending.
    const int lineType = std::exchange(_lineType, kLineTypeSolid);
    SetLineStyle(kLineTypeSolid);
    if (count > 0) DrvDrawPolyline(count, dashes.get(), 1);
    _lineType = lineType;
    SetLineStyle(lineType);
}

void VUXPrintGenerator::DrvDrawPolygon(int iCount, const float* iPoints) {
    // Named in full, so the default operation runs even where a driver has its own for several
    // polygons.
    if (iCount >= 3) VUXPrintGenerator::DrvDrawPolyPolygon(1, &iCount, iPoints);
}

void VUXPrintGenerator::DrvDrawPolyPolygon(int iPolygonCount, const int* iCounts, const float* iPoints) {
    if (!iCounts || !iPoints || iPolygonCount < 1) return;
    const std::span counts(iCounts, static_cast<std::size_t>(iPolygonCount));
    // The count was checked first because std::ranges::min needs a range that is not empty.
    if (std::ranges::min(counts) < 0) return;
    if (IsEmulatingClosedFigure()) {
        return ForEachPolygon(counts, iPoints, [this](std::span<const Point2f> iPolygon) { AddContour(iPolygon); });
    }
    // Filled first so that the edges lie on top.
    if (_fillMode != kFillModeNone) DrvFillArea(iPolygonCount, iCounts, iPoints);
    if (_edgeMode == kEdgeModeNone) return;
    ForEachPolygon(counts, iPoints, [this](std::span<const Point2f> iPolygon) {
        if (iPolygon.size() < 2) return;
        // Closing a single segment would draw it twice.
        if (iPolygon.size() == 2) return DrvDrawPolyline(2, AsFloats(iPolygon), 0);
        const std::vector<Point2f> ring = ClosedRing(iPolygon);
        DrvDrawPolyline(PointCount(ring), AsFloats(ring), 0);
    });
}

void VUXPrintGenerator::DrvBeginClosedFigure() { _inClosedFigure = true; }

void VUXPrintGenerator::DrvStartNewRegion() { _contourCounts.push_back(0); }

void VUXPrintGenerator::DrvEndClosedFigure() {
    if (_contourPoints.empty()) return;
    // Out of the figure first, or the contours would only be collected again.
    if (!std::exchange(_inClosedFigure, false)) return;
    // Taking the lists out leaves both members empty for the next figure.
    const PolygonList contours{std::exchange(_contourCounts, {}), std::exchange(_contourPoints, {})};
    const VUXPrintFillMode fillMode = _fillMode;
    // A closed figure is filled even when filling is off: the mode becomes solid for this one call
    // and is put back after it. The edge mode is not put back but ends as none.
    if (fillMode == kFillModeNone) SetFillMode(kFillModeSolid);
    DrvDrawPolyPolygon(contours.Count(), contours.counts.data(), AsFloats(contours.points));
    SetFillMode(fillMode);
    SetEdgeMode(kEdgeModeNone);
}
