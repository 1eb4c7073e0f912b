// Polylines, curves and areas.

#include <cmath>
#include <utility>

#include "drivers/canvas/PlanarTexture.h"
#include "drivers/canvas/VUX2DGUtils.h"
#include "drivers/rep/ArcPoints.h"
#include "drivers/rep/VUXPrintRepGenerator.h"
#include "framework/generator/page/ScissorRegion.h"
#include "framework/geometry/CurveSampling.h"
#include "host/canvas/model/VUXPrintGradient.h"
#include "host/scene/primitives/VUX2DPrimitives.h"

using namespace vuxprt;

namespace {

constexpr std::size_t kMostLinePoints = 498;
constexpr float kLoopTolerance = 0.01f;  // mm
constexpr int kCubicBezierPoints = 4;
constexpr int kCopyArrays = 1;
/// The host's fill mode for the polygons of an area.
constexpr int kFillArea = 6;

// Compares each axis by itself, so the ends may differ by up to 0.01 mm in x and in y. The line
// must not be empty; an open polyline has at least two points, because only DrvLineTo opens one.
bool EndsWhereItStarts(std::span<const Point2f> iLine) {
    const Point2f gap = iLine.back() - iLine.front();
    return std::abs(gap.x) <= kLoopTolerance && std::abs(gap.y) <= kLoopTolerance;
}

/// A polygon of under three points stays in the list, without points.
PolygonList FillablePolygons(std::span<const int> iCounts, const float* iPoints) {
    PolygonList polygons;
    ForEachPolygon(iCounts, iPoints, [&](std::span<const Point2f> iPolygon) {
        // The count becomes 0 but keeps its place: counts of 4, 2 and 3 become 4, 0 and 3, with 7
        // points. DrvFillArea can therefore still pass the caller's number of polygons.
        if (iPolygon.size() < 3) iPolygon = {};
        polygons.counts.push_back(PointCount(iPolygon));
        polygons.points.insert(polygons.points.end(), iPolygon.begin(), iPolygon.end());
    });
    return polygons;
}

}  // namespace

// Polylines

void VUXPrintRepGenerator::DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint) {
    // Set before the base class draws, because DrvMoveTo and DrvLineTo read it to decide how
    // points are collected.
    _isDisjoint = iDisjoint != 0;
    VUXPrintGenerator::DrvDrawPolyline(iCount, iPoints, iDisjoint);
    ClosePolyline();
}

void VUXPrintRepGenerator::DrawPolygon(int iCount, const float* iPoints) {
    VUXPrintGenerator::DrawPolygon(iCount, iPoints);
    // Ends the outline here, so that lines drawn later do not join its primitive.
    ClosePolyline();
}

void VUXPrintRepGenerator::DrvMoveTo(float iX, float iY) {
    const Point2f target{iX, iY};
    // A joined line has to be broken at a jump, or the gap would be drawn as a stroke. Pairs need
    // no break, as each segment stores its own start, and a move to the current point changes
    // nothing.
    if (!_isDisjoint && target != _currentPoint) ClosePolyline();
    _currentPoint = target;
}

void VUXPrintRepGenerator::DrvLineTo(float iX, float iY) {
    // A strip that is full at 498 points is closed, which also switches to pairs. The line still
    // has no gap: for the next point, the current point is stored again as the start of a segment,
    // and further points follow as segments of their own.
    if (_polyline.size() >= kMostLinePoints) ClosePolyline();
    OpenPolyline();
    // Lines from A to B to C are stored as A, B, B, C when taken in pairs, and as A, B, C when
    // joined.
    if (_isDisjoint || _polyline.empty()) _polyline.push_back(_currentPoint);
    _currentPoint = {iX, iY};
    _polyline.push_back(_currentPoint);
}

void VUXPrintRepGenerator::OpenPolyline() {
    // Closing leaves the old points in the buffer; they are dropped here, when the next polyline
    // starts.
    if (!std::exchange(_isPolylineOpen, true)) _polyline.clear();
}

void VUXPrintRepGenerator::ClosePolyline() {
    // With nothing open the method returns before it resets _isDisjoint. The move that begins a
    // joined polyline relies on this, or its points would be taken in pairs.
    if (!std::exchange(_isPolylineOpen, false)) return;
    const VUXLineMode mode = _isDisjoint ? kLineSegments : EndsWhereItStarts(_polyline) ? kLineLoop : kLineStrip;
    // A loop closes itself, so the repeated last point is not counted: a square given as 5 points
    // is passed as 4.
    const int count = PointCount(_polyline) - (mode == kLineLoop ? 1 : 0);
    // The buffer is filled again by the next polyline, hence kCopyArrays. Colour, thickness and
    // line type are those in force now, so a change that should spare this line has to come after
    // closing.
    AddGP(new VUX2DLineGP(AsFloats(_polyline), count, kCopyArrays, mode), LineAttributes(_drawInk));
    AddBoundingElement(VUX2DBoundingBox({AsFloats(_polyline), 2 * _polyline.size()}));
    _isDisjoint = true;
}

// Curves

bool VUXPrintRepGenerator::HasNativeCurves() const {
    return _primitiveLineType <= kLineTypePhantom && _L4LineFontType == 0 && !IsEmulatingClosedFigure();
}

void VUXPrintRepGenerator::DrvDrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) {
    // The base class takes over when the host's arc cannot serve, as the other curve methods below
    // do as well.
    if (!HasNativeCurves()) return VUXPrintGenerator::DrvDrawArcCircle(iX, iY, iRadius, iStart, iEnd, iFill);
    const float centre[] = {iX, iY};
    const auto arc = VUXMakeRef<VUX2DArcCircleGP>(centre, iRadius, iStart, iEnd, iFill, 0);
    if (!iFill || _fillMode != kFillModeGradient)
        return AddMeasuredGP(arc, LineAttributes(iFill ? _fillInk : _drawInk));

    // The host's arcs take no material.
    const std::vector<Point2f> outline = retrieveArcEllipsePoints({{iX, iY}, iRadius, iRadius, iStart, iEnd, 0}, 1);
    // The outline counts as a single polygon. If no gradient material can be made, nothing is
    // painted.
    AddPaintedPolygons(std::array{PointCount(outline)}, outline, kFillSolid, CreateGradientMaterial());
    // In this case the arc primitive is used only for its box; it is never added to the layer
    // itself.
    AddBoundingElement(arc->GetBoundingBox());
}

void VUXPrintRepGenerator::DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart,
                                             float iEnd, float iTilt, int iFill) {
    // The host's ellipse is used only for outlines with two positive radii. A filled or collapsed
    // one, for example with a radius of 0, goes to the base class.
    const bool isNative = HasNativeCurves() && !iFill && iRadius1 > 0 && iRadius2 > 0;
    if (!isNative) return VUXPrintGenerator::DrvDrawArcEllipse(iX, iY, iRadius1, iRadius2, iStart, iEnd, iTilt, iFill);
    const float centre[] = {iX, iY};
    AddMeasuredGP(VUXMakeRef<VUX2DArcEllipseGP>(centre, iRadius1, iRadius2, iStart, iEnd, iTilt, 0, 0),
                  LineAttributes(_drawInk));
}

void VUXPrintRepGenerator::DrvDrawPolyBezier(int iCount, const float* iPoints) {
    // One cubic piece needs four points, so anything shorter is dropped before either path reads
    // the array.
    if (iCount < kCubicBezierPoints || !iPoints) return;
    if (!HasNativeCurves()) return VUXPrintGenerator::DrvDrawPolyBezier(iCount, iPoints);
    AddMeasuredGP(VUXMakeRef<VUX2DPolyBezierGP>(iPoints, iCount, kCopyArrays), LineAttributes(_drawInk));
}

void VUXPrintRepGenerator::DrvDrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots,
                                        int iKnotCount, float iStart, float iEnd, const float* iWeights) {
    // Checked ahead of both paths, so that neither the host's primitive nor the base class is
    // given an order, control points and knots that do not fit together.
    if (!Nurbs{iOrder, AsPoints(iControlPoints, iControlCount), iKnots, iKnotCount}.IsValid()) return;
    if (HasNativeCurves()) {
        AddMeasuredGP(VUXMakeRef<VUX2DNurbsGP>(iOrder, iControlPoints, iControlCount, iKnots, iKnotCount, iStart, iEnd,
                                               iWeights, kCopyArrays),
                      LineAttributes(_drawInk));
    } else {
        VUXPrintGenerator::DrvDrawNurbs(iOrder, iControlPoints, iControlCount, iKnots, iKnotCount, iStart, iEnd,
                                        iWeights);
    }
}

// Areas

void VUXPrintRepGenerator::DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) {
    if (!IsPageOpen() || iPolygonCount < 1 || !iCounts || !iPoints) return;
    const auto [counts, points] = FillablePolygons({iCounts, static_cast<std::size_t>(iPolygonCount)}, iPoints);
    // True when each polygon had fewer than three points, so there is no area to fill.
    if (points.empty()) return;

    // A text shows even when the shape before it was not filled.
    const bool isPlainText = _fillMode == kFillModeNone && IsCurrentFillAreaADiscretizedText();
    // Flat fills stay primitives in the custom rep. The other two branches need a material, which
    // belongs to a rep, so each area there becomes a child of its own.
    if (_fillMode == kFillModeSolid || isPlainText) {
        AddMeasuredGP(
            VUXMakeRef<VUX2DPolyPolygonGP>(AsFloats(points), iPolygonCount, counts.data(), kFillArea, _fillRule),
            ColorAttributes(_fillInk));
    } else if (_fillMode == kFillModeGradient) {
        AddPaintedPolygons(counts, points, kFillArea, CreateGradientMaterial());
    } else {
        // Fill mode none also ends here unless the area is a text. Without a pattern image the
        // material is null and nothing is added.
        AddPaintedPolygons(counts, points, kFillSolid, CreatePatternMaterial());
    }
}

void VUXPrintRepGenerator::AddPaintedPolygons(std::span<const int> iCounts, std::span<const Point2f> iPoints, int iFill,
                                              const VUXRef<VUXGraphicMaterial>& iMaterial) {
    if (!iMaterial || iPoints.empty()) return;
    const auto rep = VUXAdopt(VUX2DPerforatedPolygonRep::CreateRep(static_cast<int>(iCounts.size()), iCounts.data(),
                                                                   AsFloats(iPoints), iFill));
    if (!rep) return;
    rep->SetGraphicMaterial(iMaterial.Get());
    // Going through AddChild saves the earlier primitives first, which keeps the area above them.
    AddChild(*rep);
}

VUXRef<VUXGraphicMaterial> VUXPrintRepGenerator::CreateGradientMaterial() const {
    VUXMath3x3Matrix toPage;
    // The gradient is placed with the device matrix of this moment, so the material has to be made
    // while the area is being drawn and not later.
    GetDeviceMatrix(toPage);
    return VUXAdopt(VUX2DGUtils::CreateMaterialFromGradient(_GradientParameters.Get(), toPage));
}

VUXRef<VUXGraphicMaterial> VUXPrintRepGenerator::CreatePatternMaterial() const {
    return _patternImage ? CreatePlanarTexture(*_patternImage, kTextureRepeat, _patternU, _patternV) : nullptr;
}
