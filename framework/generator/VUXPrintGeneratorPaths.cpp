// The pen, polylines, areas and closed figures on their way from the drawing to the driver.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/page/ScissorRegion.h"

using namespace vuxprt;

namespace {

constexpr float kSameEnd = 1e-4f;  // mm

// The tolerance applies to x and y separately, not to the distance between the points.
bool IsNear(Point2f iA, Point2f iB) { return std::abs(iA.x - iB.x) <= kSameEnd && std::abs(iA.y - iB.y) <= kSameEnd; }

/// Makes the visible pieces of a segment run towards its end, whichever way the clipper returned them.
void OrientPieces(std::span<Point2f> ioPairs, Point2f iStart, Point2f iEnd) {
    // A pair is turned round when its second point lies at the start or its first point at the
    // end. For a segment from 0 to 10 returned as (4, 0) and (10, 6), the first becomes 0 to 4 and
    // the second 6 to 10. The span must hold whole pairs.
    for (std::size_t i = 0; i < ioPairs.size(); i += 2) {
        if (!IsNear(ioPairs[i + 1], iStart) && !IsNear(ioPairs[i], iEnd)) continue;
        std::swap(ioPairs[i], ioPairs[i + 1]);
        iStart = ioPairs[i + 1];
    }
}

/// The common case of a segment that is long enough to have a direction.
bool HasDirection(Point2f iFrom, Point2f iTo) { return !IsNear(iFrom, iTo); }

// The result is a view into the vector, which must outlive it; callers therefore keep the mapped
// points in a named local.
std::span<const Point2f> PointsOf(const std::vector<float>& iPairs) {
    return AsPoints(iPairs.data(), static_cast<int>(iPairs.size() / 2));
}

/// The number of points of a set of polygons; 0 when the set is not usable.
int TotalPoints(int iPolygonCount, const int* iCounts, const float* iPoints) {
    if (!iCounts || !iPoints) return 0;
    int total = 0;
    for (int i = 0; i < iPolygonCount; ++i) {
        // The test runs before the addition, so the sum cannot overflow. A negative count makes
        // the whole set unusable, and callers treat that 0 like a set without points.
        if (iCounts[i] < 0 || iCounts[i] > std::numeric_limits<int>::max() - total) return 0;
        total += iCounts[i];
    }
    return total;
}

}  // namespace

template <class Element, class Draw>
void VUXPrintGenerator::ForEachVisiblePiece(std::span<const Point2f> iPoints, Draw iDraw) {
    // Points that surely lie inside the scissor skip the clipper and reach iDraw as they are.
    // Otherwise iDraw runs once per visible piece, perhaps not at all.
    if (IsPlainlyVisible(iPoints)) return iDraw(iPoints);
    Pieces pieces;
    Clipping2D(VUXMakeRef<Element>(PointCount(iPoints), AsFloats(iPoints)).Get(), pieces);
    for (const VUXRef<VUXPrt2DElement>& piece : pieces) {
        // The clipper may hand back elements of another kind; those are dropped.
        if (VUXDynamicCast<Element>(piece.Get())) iDraw(PointsOf(piece->GetData().points));
    }
}

// The pen

void VUXPrintGenerator::MoveTo(float iX, float iY) {
    GetDeviceCoordinates(iX, iY);
    // MoveToDrv does nothing when the pen is already there, so an emulated figure has to flush its
    // pending line here.
    if (IsEmulatingClosedFigure()) DrawCurrentPolyline();
    MoveToDrv(iX, iY);
}

void VUXPrintGenerator::MoveToDrv(float iX, float iY) {
    const Point2f target{iX, iY};
    // A move to the pen's own place keeps the pending polyline open, so lines drawn end to end
    // reach the driver as one polyline.
    if (target == _pen) return;
    DrawCurrentPolyline();
    _pen = target;
}

// Maps the target, clips the segment from the pen and queues what is visible through LineToDrv.
// With a scissor from 0 to 100, a line from 50 to 150 queues 50 to 100 and then puts the pen at
// 150, so a following line back to 50 enters at 100.
void VUXPrintGenerator::LineTo(float iX, float iY) {
    GetDeviceCoordinates(iX, iY);
    const Point2f target{iX, iY};
    const auto drawTo = [this](Point2f iEnd) {
        // In an emulated figure earlier segments go to the contour before the next one is queued.
        if (IsEmulatingClosedFigure()) DrawCurrentPolyline();
        LineToDrv(iEnd.x, iEnd.y);
    };
    if (HasDirection(_pen, target) && IsPlainlyVisible(std::array{_pen, target})) return drawTo(target);

    std::vector<Point2f> visible;
    const Clipping_State state = ClipSegment(_pen, target, visible);
    // An invalid result draws nothing and leaves the pen where it was.
    if (state == ClippingInvalid) return;
    OrientPieces(visible, _pen, target);
    for (std::size_t i = 0; i < visible.size(); i += 2) {
        // Pieces of a partly visible segment may have gaps between them; the move ends the pending
        // polyline at a gap and does nothing where the piece starts at the pen.
        if (state == ClippingPartial) MoveToDrv(visible[i].x, visible[i].y);
        drawTo(visible[i + 1]);
    }
    // The next segment starts where this one was meant to end, not where it left the scissor.
    if (state != ClippingInside) MoveToDrv(target.x, target.y);
}

// Takes page coordinates and clips them itself, so it can be called without LineTo. Here the pen
// stays at the end of the last visible piece instead of going on to the target.
void VUXPrintGenerator::LineToDrv(float iX, float iY) {
    const Point2f target{iX, iY};
    if (target == _pen) return;
    const auto append = [this](Point2f iEnd) {
        // The pen's place becomes the first point of a new polyline, so n joined segments give n +
        // 1 points.
        if (_pendingPolyline.empty()) _pendingPolyline.push_back(_pen);
        _pendingPolyline.push_back(iEnd);
        _pen = iEnd;
    };
    if (HasDirection(_pen, target) && IsPlainlyVisible(std::array{_pen, target})) return append(target);

    std::vector<Point2f> visible;
    const Clipping_State state = ClipSegment(_pen, target, visible);
    OrientPieces(visible, _pen, target);
    for (std::size_t i = 0; i < visible.size(); i += 2) {
        if (state == ClippingPartial) MoveToDrv(visible[i].x, visible[i].y);
        append(visible[i + 1]);
    }
}

void VUXPrintGenerator::DrawLine(float iX1, float iY1, float iX2, float iY2) {
    MoveTo(iX1, iY1);
    LineTo(iX2, iY2);
    // While rasterization is on, the line goes out at once instead of waiting for a continuation.
    if (_rasterizationMode != kRasterizationOff) DrawCurrentPolyline();
}

void VUXPrintGenerator::DrawCurrentPolyline() {
    // This also ends the recursion: a call that comes back from the driver finds the buffer
    // already emptied.
    if (_pendingPolyline.empty()) return;
    // Taken out first: the driver may call operations that come back here.
    std::vector<Point2f> line = std::exchange(_pendingPolyline, {});
    // An emulated closed figure collects the points and draws nothing yet. Otherwise the line
    // types from solid to phantom are left to the driver, and any other type is broken into dashes
    // here.
    if (IsEmulatingClosedFigure()) {
        ExtendContour(line);
    } else if (_lineType >= kLineTypeSolid && _lineType <= kLineTypePhantom) {
        if (_lineType != kLineTypeSolid) SetLineStyle(_lineType);
        DrvDrawPolyline(PointCount(line), AsFloats(line), 0);
    } else {
        DrawAsDashes(line);
    }
    // The buffer serves the next polyline.
    line.clear();
    // If the driver's calls queued a new line meanwhile, that line must stay, and the old buffer
    // is let go.
    if (_pendingPolyline.empty()) _pendingPolyline = std::move(line);
}

// Polylines

void VUXPrintGenerator::EmitPolyline(std::span<const Point2f> iPoints, int iDisjoint) {
    if (!IsEmulatingClosedFigure()) return DrvDrawPolyline(PointCount(iPoints), AsFloats(iPoints), iDisjoint);
    // Pending lines enter the contour first, which keeps the points in drawing order.
    DrawCurrentPolyline();
    if (iPoints.size() >= 2) ExtendContour(iPoints);
}

void VUXPrintGenerator::DrawPolyline(int iCount, const float* iPoints) {
    const std::span<const Point2f> points = AsPoints(iPoints, iCount);
    // Looks for the first two neighbours that differ. If there are none, as with a single point or
    // a point repeated, the polyline has no length and nothing is drawn.
    if (std::ranges::adjacent_find(points, std::not_equal_to()) == points.end()) return;
    const std::vector<float> page = ToPage(iCount, iPoints);
    ForEachVisiblePiece<VUXPrt2DPolyline>(PointsOf(page),
                                          [this](std::span<const Point2f> iPiece) { EmitPolyline(iPiece, 0); });
}

void VUXPrintGenerator::DrawDisjointPolyline(int iCount, const float* iPoints) {
    if (!iPoints || iCount <= 0) return;
    DrawCurrentPolyline();
    const std::vector<float> page = ToPage(iCount, iPoints);
    const std::span<const Point2f> ends = PointsOf(page);
    std::vector<Point2f> visible;
    // Points are taken two by two as separate segments: five points give two segments and the last
    // point is ignored. Segments without length are skipped.
    for (std::size_t i = 1; i < ends.size(); i += 2) {
        if (ends[i - 1] != ends[i]) ClipSegment(ends[i - 1], ends[i], visible);
    }
    // ClipSegment has appended the visible parts of all the segments, so they go out in one call;
    // the 1 tells the driver that the points are pairs and not a chain.
    if (!visible.empty()) EmitPolyline(visible, 1);
}

// Areas

void VUXPrintGenerator::DrawOutline(std::span<const Point2f> iPolygon) {
    // Expects drawing coordinates, because DrawPolyline maps the points to the page itself; mapped
    // points would be transformed twice.
    const std::vector<Point2f> ring = ClosedRing(iPolygon);
    DrawPolyline(PointCount(ring), AsFloats(ring));
}

void VUXPrintGenerator::EmitPolygon(std::span<const Point2f> iPoints) {
    if (IsEmulatingClosedFigure()) return AddContour(iPoints);
    DrvDrawPolygon(PointCount(iPoints), AsFloats(iPoints));
}

// Fill and edge modes select the route: edge only draws the outline, fill only goes through
// FillArea, both together make a driver polygon, and neither draws nothing. The first two routes
// map the points themselves and so receive them unmapped.
void VUXPrintGenerator::DrawPolygon(int iCount, const float* iPoints) {
    if (!iPoints || iCount < 3) return;
    DrawCurrentPolyline();
    if (_fillMode == kFillModeNone) {
        if (_edgeMode != kEdgeModeNone) DrawOutline(AsPoints(iPoints, iCount));
    } else if (_edgeMode == kEdgeModeNone) {
        FillArea(1, &iCount, iPoints);
    } else {
        const std::vector<float> page = ToPage(iCount, iPoints);
        ForEachVisiblePiece<VUXPrt2DPolygon>(PointsOf(page),
                                             [this](std::span<const Point2f> iPiece) { EmitPolygon(iPiece); });
    }
}

void VUXPrintGenerator::DrawPolyPolygon(int iPolygonCount, const int* iCounts, const float* iPoints) {
    if (!iCounts || !iPoints || iPolygonCount < 1) return;
    DrawCurrentPolyline();
    const int total = TotalPoints(iPolygonCount, iCounts, iPoints);
    if (total == 0) return;
    const std::span counts(iCounts, static_cast<std::size_t>(iPolygonCount));
    if (_fillMode == kFillModeNone) {
        if (_edgeMode == kEdgeModeNone) return;
        // Each polygon gets its own closed outline, clipped as a line, so no edge appears along
        // the scissor.
        return ForEachPolygon(counts, iPoints, [this](std::span<const Point2f> iPolygon) { DrawOutline(iPolygon); });
    }
    if (_edgeMode == kEdgeModeNone) return FillArea(iPolygonCount, iCounts, iPoints);

    // Unlike the two routes above, this one hands page coordinates on, so the points are mapped
    // here.
    const PolygonList visible = ClipPolyPolygon(counts, ToPage(total, iPoints).data());
    if (IsEmulatingClosedFigure()) {
        ForEachPolygon(visible.counts, AsFloats(visible.points),
                       [this](std::span<const Point2f> iPolygon) { AddContour(iPolygon); });
    } else if (!visible.IsEmpty()) {
        DrvDrawPolyPolygon(visible.Count(), visible.counts.data(), AsFloats(visible.points));
    }
}

// Takes drawing coordinates, maps and clips them, and passes all the visible polygons to the
// driver in one call; if nothing is left the driver is not called.
void VUXPrintGenerator::FillArea(int iPolygonCount, const int* iCounts, const float* iPoints) {
    DrawCurrentPolyline();
    const int total = TotalPoints(iPolygonCount, iCounts, iPoints);
    if (total == 0) return;
    const std::span counts(iCounts, static_cast<std::size_t>(iPolygonCount));
    const PolygonList visible = ClipPolyPolygon(counts, ToPage(total, iPoints).data());
    if (!visible.IsEmpty()) DrvFillArea(visible.Count(), visible.counts.data(), AsFloats(visible.points));
}

void VUXPrintGenerator::FillPolygon(int iCount, const float* iPoints) {
    if (iCount >= 3) FillArea(1, &iCount, iPoints);
}

void VUXPrintGenerator::FillRectangle(float iX1, float iY1, float iX2, float iY2) {
    DrawCurrentPolyline();
    GetDeviceCoordinates(iX1, iY1);
    GetDeviceCoordinates(iX2, iY2);
    // Only two opposite corners are mapped and the others are built from them, so the sides run
    // along the paper's axes.
    const Point2f corners[] = {{iX1, iY1}, {iX2, iY1}, {iX2, iY2}, {iX1, iY2}};
    ForEachVisiblePiece<VUXPrt2DPolygon>(corners, [this](std::span<const Point2f> iPiece) {
        const VUXPrintEdgeMode edgeMode = _edgeMode;
        const VUXPrintFillMode fillMode = _fillMode;
        // The modes change through their setters and not by assignment, and are put back after
        // each piece. Only a missing fill is replaced, by solid; any other fill mode stays in
        // force.
        SetEdgeMode(kEdgeModeNone);
        if (fillMode == kFillModeNone) SetFillMode(kFillModeSolid);
        EmitPolygon(iPiece);
        SetEdgeMode(edgeMode);
        SetFillMode(fillMode);
    });
}

// Closed figures

void VUXPrintGenerator::BeginClosedFigure() {
    // Figures do not nest: one that is still open is completed first.
    if (_inClosedFigure) EndClosedFigure();
    // Flushed before the flag is set, so that lines drawn earlier are drawn as lines and do not
    // become part of the figure.
    DrawCurrentPolyline();
    _inClosedFigure = true;
    if (_supportsClosedFigures) DrvBeginClosedFigure();
}

void VUXPrintGenerator::StartNewRegion() {
    DrawCurrentPolyline();
    if (_inClosedFigure) DrvStartNewRegion();
}

void VUXPrintGenerator::DrawConnectingEdge() {
    DrawCurrentPolyline();
    if (_inClosedFigure) DrvDrawConnectingEdge();
}

void VUXPrintGenerator::EndClosedFigure() {
    // Flushed while the figure is still open, so the last lines belong to it. The flag and the
    // contours are reset only after DrvEndClosedFigure, which can therefore still read them.
    DrawCurrentPolyline();
    if (_inClosedFigure) DrvEndClosedFigure();
    _inClosedFigure = false;
    _contourCounts.clear();
    _contourPoints.clear();
}

void VUXPrintGenerator::MoveClosedFigureToDrv(float iX, float iY) {
    // Opens a contour with a count of 0, which the call below raises to 1 for its first point.
    _contourCounts.push_back(0);
    LineClosedFigureToDrv(iX, iY);
}

void VUXPrintGenerator::LineClosedFigureToDrv(float iX, float iY) {
    // A line without a move before it opens the first contour. The counts must add up to the
    // number of points: a triangle followed by a quadrilateral gives counts 3 and 4 and seven
    // points.
    if (_contourCounts.empty()) _contourCounts.push_back(0);
    ++_contourCounts.back();
    _contourPoints.push_back({iX, iY});
}

void VUXPrintGenerator::ExtendContour(std::span<const Point2f> iPoints) {
    for (Point2f point : iPoints) LineClosedFigureToDrv(point.x, point.y);
}

void VUXPrintGenerator::AddContour(std::span<const Point2f> iPolygon) {
    // Fewer than three points enclose no area, so no contour is opened for them.
    if (iPolygon.size() < 3) return;
    MoveClosedFigureToDrv(iPolygon.front().x, iPolygon.front().y);
    ExtendContour(iPolygon.subspan(1));
}
