// The canvas generator's shapes, paths, pens and paints. The canvas's angles turn clockwise, hence the minus signs.

#include <algorithm>
#include <cmath>

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "framework/common/Units.h"
#include "host/canvas/model/VUXPrintGradient.h"
#include "host/canvas/model/VUXPrtPathElt.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXChecks.h"
#include "host/kernel/VUXNumbers.h"
#include "host/math/VUXMathConstants.h"

using vuxprt::single::kFullTurn;

namespace {

// Patterns are laid along these two axes, so they stay upright and at unit scale whatever the turn
// and scale of the page.
constexpr VUX2DGSkiaDrawing::Vector kUnitX(1, 0);
constexpr VUX2DGSkiaDrawing::Vector kUnitY(0, 1);

/// The counter-clockwise sweep from one angle to the other, at most a full turn.
float Sweep(float iStart, float iEnd) {
    // Angles in single precision seldom differ by exactly a full turn, so a difference this close
    // to one counts as one.
    constexpr float kAngleTolerance = 1e-4f;
    const float sweep = iEnd - iStart;
    // The constant itself is returned, because the arc operations compare the result with
    // kFullTurn exactly. A full turn backwards ends here too.
    if (std::abs(sweep) >= kFullTurn - kAngleTolerance) return kFullTurn;
    // From 270 to 90 degrees the difference is -180, which becomes a sweep of 180. Equal angles
    // give 0, an empty arc and not a full circle.
    return sweep < 0 ? sweep + kFullTurn : sweep;
}

VUX2DGSkiaDrawing::Point TranslationOf(const VUXMath3x3Matrix& iMatrix) {
    return VUX2DGSkiaDrawing::Point(iMatrix * VUXMathPoint2D());
}

}  // namespace

// GetDeviceCoordinates changes its arguments in place. The parameters are copies, so they can
// serve as both input and result.
VUX2DGTextureGenerator::Point VUX2DGTextureGenerator::ToCanvas(float iX, float iY) const {
    GetDeviceCoordinates(iX, iY);
    return {iX, iY};
}

VUX2DGTextureGenerator::Point VUX2DGTextureGenerator::ToCanvas(const VUXMathPoint2D& iPoint) const {
    return ToCanvas(static_cast<float>(iPoint.x), static_cast<float>(iPoint.y));
}

// Reads 2 * iCount floats, laid out as x, y pairs. Neither the count nor the pointer is tested
// here, so callers check both first.
std::vector<VUX2DGTextureGenerator::Point> VUX2DGTextureGenerator::ToCanvas(int iCount, const float* iPoints) const {
    std::vector<Point> points;
    points.reserve(iCount);
    for (int i = 0; i < iCount; ++i, iPoints += 2) points.push_back(ToCanvas(iPoints[0], iPoints[1]));
    return points;
}

// GetRotation counts quarter turns, so 3 gives three times half of pi, about 4.71.
float VUX2DGTextureGenerator::PageAngle() const { return static_cast<float>(GetRotation() * VUXPIBY2); }

// The fill comes first so that the outline lies on top of it and keeps its full width. The shape
// is issued once for each pass, so iDrawShape must be repeatable, and the paint is applied anew
// before each. Callers must have made sure that there is a drawing, since none is tested for here.
// With both modes off nothing is drawn.
template <class DrawShape>
void VUX2DGTextureGenerator::FillAndStroke(DrawShape iDrawShape) {
    if (_fillMode != kFillModeNone) {
        _pDrawing->ApplyFillMode(_fillMode);
        iDrawShape();
    }
    if (_edgeMode != kEdgeModeNone) {
        _pDrawing->ApplyStrokeMode(_edgeMode);
        iDrawShape();
    }
}

void VUX2DGTextureGenerator::DrawLine(float iX1, float iY1, float iX2, float iY2) {
    if (!HasDrawing()) return;
    // The edge mode is applied without a test for none, which FillAndStroke would make, because a
    // line has no inside to fall back on.
    _pDrawing->ApplyStrokeMode(_edgeMode);
    _pDrawing->DrawLine(ToCanvas(iX1, iY1), ToCanvas(iX2, iY2));
}

void VUX2DGTextureGenerator::DrawPolyline(int iNPoints, const float* iCoords) {
    if (!VUX_CHECK_TRUE(iNPoints > 1) || !VUX_CHECK_POINTER(iCoords) || !HasDrawing()) return;
    const std::vector<Point> points = ToCanvas(iNPoints, iCoords);
    // The points were converted once beforehand, and both passes share them.
    FillAndStroke([&] { _pDrawing->DrawPolyline(points); });
}

void VUX2DGTextureGenerator::DrawPolygon(int iNPoints, const float* iCoords) {
    // A polygon needs three points to enclose an area, where a polyline makes do with two.
    if (!VUX_CHECK_TRUE(iNPoints > 2) || !VUX_CHECK_POINTER(iCoords) || !HasDrawing()) return;
    const std::vector<Point> points = ToCanvas(iNPoints, iCoords);
    FillAndStroke([&] { _pDrawing->DrawPolygon(points); });
}

void VUX2DGTextureGenerator::DrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int) {
    if (!HasDrawing()) return;
    const Point center = ToCanvas(iX, iY);
    const float radius = iRadius * GetScale();
    const float sweep = Sweep(iStart, iEnd);
    // A partial arc has to turn with the page, so the page angle goes in as its tilt. A full
    // circle looks the same at any turn and needs only its centre and radius.
    if (sweep != kFullTurn) return DrawArc(center, radius, radius, iStart, sweep, PageAngle());
    FillAndStroke([&] { _pDrawing->DrawCircle(center, radius); });
}

void VUX2DGTextureGenerator::DrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart,
                                            float iEnd, float iTilt, int) {
    if (!HasDrawing()) return;
    const Point center = ToCanvas(iX, iY);
    const float radius1 = iRadius1 * GetScale();
    const float radius2 = iRadius2 * GetScale();
    // The ellipse's own tilt and the page's turn add up, both counter-clockwise and in radians.
    const float tilt = iTilt + PageAngle();
    const float sweep = Sweep(iStart, iEnd);
    if (sweep != kFullTurn) return DrawArc(center, radius1, radius2, iStart, sweep, tilt);
    // DrawEllipse is given degrees, while the arc path above gets radians. A tilt of pi / 6
    // becomes -30.
    const auto degrees = static_cast<float>(-tilt * VUXRadianToDegree);
    FillAndStroke([&] { _pDrawing->DrawEllipse(center, radius1, radius2, degrees); });
}

// Builds the arc as a path, which FinishPath then paints and drops. The angles come in
// counter-clockwise and are negated for the canvas; the start and the sweep are counted within the
// tilted ellipse, so the tilt is passed separately.
void VUX2DGTextureGenerator::DrawArc(const Point& iCenter, float iRadius1, float iRadius2, float iStart, float iSweep,
                                     float iTilt) {
    _pDrawing->ArcTo(iCenter, iRadius1, iRadius2, -iTilt, -iStart, -iSweep);
    // Closing adds the chord to the path itself. When an edge is on as well, the stroke therefore
    // runs along the chord too; an arc without a fill stays open.
    if (_fillMode != kFillModeNone) _pDrawing->ClosePath();
    FinishPath();
}

void VUX2DGTextureGenerator::DrawRectangle(float iX, float iY, float iWidth, float iHeight, float iRadiusX,
                                           float iRadiusY) {
    if (!HasDrawing()) return;
    const float scale = GetScale();
    const Point corner = ToCanvas(iX, iY);
    VUX2DGRect rect{corner.x, corner.y, iWidth * scale, iHeight * scale};
    // A negative radius counts as zero, so that side of the corner is simply not rounded.
    float radiusX = std::max(iRadiusX, 0.0f) * scale;
    float radiusY = std::max(iRadiusY, 0.0f) * scale;

    // The canvas's rectangles are upright, so each quarter turn of the page is made about the given corner here.
    for (int turn = 0; turn < GetRotation(); ++turn) {
        // All values on the right are read before rect changes. With the corner at 100, 50 and a
        // size of 40 by 20, one turn gives x 80, y 50, width 20, height 40; a second gives x 60, y
        // 30, width 40, height 20. The given corner stays a corner of the rectangle throughout.
        rect = {corner.x - (rect.y - corner.y) - rect.height, corner.y + (rect.x - corner.x), rect.height, rect.width};
        // A quarter turn exchanges the axes, so the horizontal radius becomes the vertical one.
        std::swap(radiusX, radiusY);
    }
    const bool rounded = iRadiusX > 0 || iRadiusY > 0;
    FillAndStroke(
        [&] { rounded ? _pDrawing->DrawRoundRectangle(rect, radiusX, radiusY) : _pDrawing->DrawRectangle(rect); });
}

void VUX2DGTextureGenerator::DrawBitmap(float iX, float iY, int, const VUXPixelImage* ipImage) {
    if (!VUX_CHECK_POINTER(ipImage) || !HasDrawing()) return;
    // The pixel sizes are about to be changed and the caller's image is const, so a duplicate is
    // scaled instead. It is released when the reference goes out of scope.
    const auto pImage = VUXAdopt(ipImage->Duplicate());
    if (!VUX_CHECK_POINTER(pImage)) return;

    // The picture grows with the page: at scale 2, an image pixel of size 0.5 covers one canvas
    // pixel.
    pImage->SetXPixelSize(GetScale() * ipImage->GetXPixelSize());
    pImage->SetYPixelSize(GetScale() * ipImage->GetYPixelSize());
    _pDrawing->SetFillColorAlpha(_fillTransparency);
    _pDrawing->DrawBitmap(ToCanvas(iX, iY), pImage.Get());
}

void VUX2DGTextureGenerator::DrawPath(VUXPrtPathElt* ipPathElt) {
    if (!VUX_CHECK_POINTER(ipPathElt) || !HasDrawing()) return;
    for (const auto& segment : ipPathElt->GetPathSegments()) {
        // The segments before the refused one are already in the drawing's path. They have to be
        // discarded, or the next shape built as a path would include them.
        if (!AddSegment(segment.get())) return _pDrawing->DiscardPath();
    }
    FinishPath();
}

// Adds one segment to the drawing's current path and paints nothing. It answers false for a
// segment it refuses, which makes DrawPath give up the whole path; a segment of a type without a
// case is passed over and still answers true.
bool VUX2DGTextureGenerator::AddSegment(const VUXPrtPathSeg* pSeg) {
    if (!VUX_CHECK_POINTER(pSeg) || !VUX_CHECK_TRUE(pSeg->GetPathCoordMode() == m::AbsoluteCoords)) return false;

    // The target is mapped ahead of the switch for all types, although closing a path and arcs
    // make no use of it.
    const Point target = ToCanvas(pSeg->GetTarget());
    switch (pSeg->GetType()) {
        case VUXPrtPathSegType::Close:
            _pDrawing->ClosePath();
            break;
        case VUXPrtPathSegType::MoveTo:
            _pDrawing->MoveTo(target);
            break;
        case VUXPrtPathSegType::LineTo:
            _pDrawing->LineTo(target);
            break;
        case VUXPrtPathSegType::CurveToCubic:
            _pDrawing->CurveToCubic(ToCanvas(pSeg->GetControlPoint1()), ToCanvas(pSeg->GetControlPoint2()), target);
            break;
        case VUXPrtPathSegType::CurveToQuad:
            _pDrawing->CurveToQuad(ToCanvas(pSeg->GetControlPoint1()), target);
            break;
        case VUXPrtPathSegType::Arc: {
            const VUXPrtPathArc& arc = pSeg->GetArc();
            // The arc is described by its centre and angles, not by its target. Only the rotation
            // takes in the page's turn, because the start and sweep are measured from the rotated
            // axes; adding it there as well would turn the arc twice. With rotation 0 on a page
            // turned once, the canvas gets minus half of pi.
            _pDrawing->ArcTo(ToCanvas(arc.center), arc.radiusX * GetScale(), arc.radiusY * GetScale(),
                             -(arc.rotation + PageAngle()), -arc.startAngle, -arc.sweepAngle);
            break;
        }
    }
    return true;
}

// Paints the path collected so far, in the same order as FillAndStroke, but from a single path
// instead of issuing the shape twice.
void VUX2DGTextureGenerator::FinishPath() {
    const bool stroked = _edgeMode != kEdgeModeNone;
    if (_fillMode != kFillModeNone) {
        _pDrawing->ApplyFillMode(_fillMode);
        // A plain fill uses the path up, so it must be preserved when the stroke still needs it.
        stroked ? _pDrawing->DrawFillPreserve() : _pDrawing->DrawFill();
    }
    if (stroked) {
        _pDrawing->ApplyStrokeMode(_edgeMode);
        _pDrawing->DrawStroke();
    }
    // A path that was neither filled nor stroked would become part of the next one.
    _pDrawing->DiscardPath();
}

void VUX2DGTextureGenerator::SetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) {
    if (!HasDrawing()) return;
    // No dashes at all means an unbroken line.
    if (iStyle == kLineStyleSolid) return _pDrawing->SetDashStyle(0, nullptr);
    // Other styles leave the dashes set earlier in place.
    if (iStyle != kLineStyleUser) return;

    // The length of an axis is the scale on a turned page too.
    const auto scale = static_cast<float>(std::hypot(_deviceMatrix(0, 0), _deviceMatrix(1, 0)));
    // The count arrives as a float. A null array or a count below one leaves the vector empty,
    // which sets the line solid again.
    std::vector<float> lengths(iDashes, iDashes + (iDashes ? std::max(VUXToInt(iDashCount), 0) : 0));
    // Signs are dropped: at scale 2, lengths of 3 and -1 become 6 and 2.
    for (float& length : lengths) length = std::abs(length) * scale;
    _pDrawing->SetDashStyle(static_cast<int>(lengths.size()), lengths.data());
}

void VUX2DGTextureGenerator::SetGradient(VUXPrintGradient* iGradient) {
    // The base class has to go first, since the lines below work on the parameters it leaves in
    // _GradientParameters.
    VUXPrintGenerator::SetGradient(iGradient);
    if (!HasDrawing() || !VUX_CHECK_POINTER(_GradientParameters)) return;

    // The device matrix stands on the left, so a point goes through the gradient's own matrix
    // first and is then taken to pixels.
    _GradientParameters->SetMatrix(_deviceMatrix * _GradientParameters->GetMatrix());
    _pDrawing->SetGradient(_GradientParameters.Get());
    // The opacity is given again after the gradient is set, for the fill, the edge or both,
    // depending on which of them uses it.
    if (_fillMode == kFillModeGradient) _pDrawing->SetFillColorAlpha(_fillTransparency);
    if (_edgeMode == kEdgeModeGradient) _pDrawing->SetStrokeColorAlpha(_drawTransparency);
}

void VUX2DGTextureGenerator::DrvSetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1,
                                           VUX2DGPatternMode iMode, const VUX3x3Matrix*) {
    // The fill mode must therefore be set to pattern before the pattern itself is given.
    if (!HasDrawing() || _fillMode != kFillModePattern) return;
    // The caller's matrix plays no part. Of the device matrix only the translation is used, which
    // anchors the pattern where the drawing's origin falls on the canvas.
    _pDrawing->SetPattern(iX0, iY0, iX1, iY1, iMode, kUnitX, kUnitY, TranslationOf(_deviceMatrix));
}

void VUX2DGTextureGenerator::DrvSetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const VUX3x3Matrix*) {
    if (!HasDrawing() || _fillMode != kFillModePattern) return;
    _pDrawing->SetPattern(iImage, iMode, kUnitX, kUnitY, TranslationOf(_deviceMatrix));
}

void VUX2DGTextureGenerator::DrvSetFillMode(VUXPrintFillMode iMode) {
    if (!HasDrawing()) return;
    // FillAndStroke, FinishPath and the pattern operations decide by this field, so it has to
    // change together with the drawing's mode.
    _fillMode = iMode;
    _pDrawing->SetFillMode(iMode);
}

void VUX2DGTextureGenerator::DrvSetEdgeMode(VUXPrintEdgeMode iMode) {
    if (!HasDrawing()) return;
    _edgeMode = iMode;
    _pDrawing->SetStrokeMode(iMode);
}

void VUX2DGTextureGenerator::DrvSetDrawWidth(float iWidth) {
    // The width is passed on as given; the device scale that SetLineStyle applies to dashes is not
    // applied here.
    if (HasDrawing()) _pDrawing->SetStrokeWidth(iWidth);
}

void VUX2DGTextureGenerator::DrvSetLineCap(VUXPrintLineAttribute iCap) {
    if (HasDrawing()) _pDrawing->SetLineCap(iCap);
}

void VUX2DGTextureGenerator::DrvSetLineJoin(VUXPrintLineAttribute iJoin) {
    if (HasDrawing()) _pDrawing->SetLineJoin(iJoin);
}

void VUX2DGTextureGenerator::DrvSetPolygonFillRule(VUXPrintFillRule iRule) {
    if (HasDrawing()) _pDrawing->SetFillRule(iRule);
}
