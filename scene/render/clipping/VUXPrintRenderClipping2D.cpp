/*
 * Takes 2D elements through the clip region and turns what is left into print primitives.
 * Clipping2D handles ready-made elements and ClipPoints handles bare points; both refresh the
 * region first, stop if it leaves nothing, and either emit the element whole or have CutAndEmit
 * split it into pieces. A piece is then drawn by the kind of data it carries, and bare points by
 * the fill and the origin of the element. Page coordinates come in only at the last step, so
 * cutting is done in the element's own coordinates.
 */
#include <utility>

#include "host/clipping/VUXPrt2DClippingTool.h"
#include "scene/primitives/VUXPrintMarkerPrimitive.h"
#include "scene/primitives/VUXPrintNurbsPrimitive.h"
#include "scene/primitives/VUXPrintPolyBezierPrimitive.h"
#include "scene/primitives/VUXPrintPolygonPrimitive.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::AsFloats;
using vuxprt::PointCount;

namespace {

constexpr std::size_t kPointsOfOneBezier = 4;

VUXPrintMarkerAttribute MarkerOf(VUXSymbolType iSymbol) {
    const bool known = iSymbol >= kSymbolCross && iSymbol <= kSymbolSmallDot;
    // The subtraction relies on symbols and marker attributes being listed in the same order. A
    // symbol outside the known range is printed as a cross.
    return known ? static_cast<VUXPrintMarkerAttribute>(iSymbol - kSymbolCross) : kMarkerCross;
}

}  // namespace

Clipping_State VUXPrintRender::Clipping2D(ComeFrom iFrom, VUXPrt2DElement* iElement,
                                          const Clip2DParameters& iParameters, int iApply2DClipping) {
    if (!iElement) return ClippingOutside;
    const VUXPrt2DBox box = iElement->GetBoundingBox();
    // Has to come before RegionTool, which reads the slot chosen here. An empty region drops the
    // element even if the caller asked for no cutting.
    if (Compute2DClippingPolygon(&box) == ClippingOutside) return ClippingOutside;
    if (const VUXPrt2DClippingTool* tool = iApply2DClipping ? RegionTool() : nullptr) {
        return CutAndEmit(*tool, iFrom, *iElement, iParameters);
    }
    // Without a tool the element goes out untouched, and the answer is inside even if the region
    // was partial.
    EmitPiece(iFrom, *iElement, iParameters, true);
    return ClippingInside;
}

void VUXPrintRender::ClipPoints(ComeFrom iFrom, Points iPoints, const Clip2DParameters& iParameters,
                                int iApply2DClipping) {
    const int count = PointCount(iPoints);
    const VUXPrt2DBox box = VUXPrt2DElement::ComputeBoundingBox(count, AsFloats(iPoints));
    if (Compute2DClippingPolygon(&box) == ClippingOutside) return;

    const VUXPrt2DClippingTool* tool = iApply2DClipping ? RegionTool() : nullptr;
    // A box that lies wholly within the region saves building an element, and lets a NURBS go out
    // as a true curve.
    if (!tool || tool->KeepsWhole(box)) {
        EmitPoints(iFrom, iPoints, iParameters, true);
    } else if (iParameters.filled) {
        CutAndEmit(*tool, iFrom, *VUXMakeRef<VUXPrt2DPolygon>(count, AsFloats(iPoints)), iParameters);
    } else {
        CutAndEmit(*tool, iFrom, *VUXMakeRef<VUXPrt2DPolyline>(count, AsFloats(iPoints)), iParameters);
    }
}

Clipping_State VUXPrintRender::CutAndEmit(const VUXPrt2DClippingTool& iTool, ComeFrom iFrom, VUXPrt2DElement& iElement,
                                          const Clip2DParameters& iParameters) {
    VUXPrt2DElementList pieces;
    const Clipping_State state = vuxprt::ToClippingState(iTool.ClipPrt2DElement(&iElement, pieces));
    // Pieces count as whole only if the tool found the element fully inside.
    for (const VUXRef<VUXPrt2DElement>& piece : pieces) EmitPiece(iFrom, *piece, iParameters, state == ClippingInside);
    return state;
}

void VUXPrintRender::EmitPiece(ComeFrom iFrom, const VUXPrt2DElement& iPiece, const Clip2DParameters& iParameters,
                               bool iWhole) {
    const VUXPrt2DElementData data = iPiece.GetData();
    // The data decide before the origin does: a placement means an image, then come arcs, and
    // anything else is drawn from its points.
    if (data.placement) {
        ClippedDraw2DImagePixel({data.placement->x, data.placement->y}, data.image, iParameters.imageMode);
    } else if (data.arc && iFrom == ComeFrom::ArcCircle) {
        ClippedDraw2DArcCircle(*data.arc, iParameters.filled, iParameters.viewpoint);
    } else if (data.arc) {
        ClippedDraw2DArcEllipse(*data.arc, iParameters.filled, iParameters.viewpoint);
    } else {
        EmitPoints(iFrom, vuxprt::AsPoints(data.points.data(), data.GetPointCount()), iParameters, iWhole);
    }
}

void VUXPrintRender::EmitPoints(ComeFrom iFrom, Points iPoints, const Clip2DParameters& iParameters, bool iWhole) {
    if (iPoints.empty()) return;
    // Comes before the switch, so that the origin has no say in a filled piece.
    if (iParameters.filled) return ClippedDraw2DPolygon(iPoints, iParameters.filled, iParameters.fillColor);
    switch (iFrom) {
        case ComeFrom::Line:
            return ClippedDraw2DLine(iPoints, iParameters.lineFlag);
        case ComeFrom::Rectangle:
        case ComeFrom::Polygon:
            return ClippedDraw2DPolyline(iPoints);
        case ComeFrom::Marker:
            return ClippedDraw2DMarker(iPoints, iParameters.symbol);
        case ComeFrom::PolyBezier:
            return ClippedDraw2DPolyBezier(iPoints);
        case ComeFrom::Nurbs:
            // The exact curve can stand only for the whole element, and the caller must have set
            // it. A cut piece no longer matches it and is printed through its approximating
            // points.
            return iWhole ? ClippedDraw2DNurbs(*iParameters.nurbs) : ClippedDraw2DPolyline(iPoints);
        // Unfilled points of other origins, such as arcs, quads or images, draw nothing.
        default:
            return;
    }
}

void VUXPrintRender::ClippedDraw2DPolyline(Points iPoints) { SendPolyline(ToPage(iPoints), kTessCurve); }

void VUXPrintRender::ClippedDraw2DLine(Points iPoints, TessFlag iFlag) {
    if (iPoints.size() >= 2) SendPolyline(ToPage(iPoints), iFlag);
}

void VUXPrintRender::ClippedDraw2DPolyBezier(Points iPoints) {
    // One cubic segment needs four control points; fewer draw nothing.
    if (iPoints.size() < kPointsOfOneBezier) return;
    SendPrimitive(std::make_unique<VUXPrintPolyBezierPrimitive>(ToPage(iPoints), LineStyle()));
}

// The curve is taken by value because its control points are replaced by page points, while the
// caller's curve stays as it is.
void VUXPrintRender::ClippedDraw2DNurbs(vuxprt::NurbsCurve iCurve) {
    iCurve.controlPoints = ToPage(iCurve.controlPoints);
    SendPrimitive(std::make_unique<VUXPrintNurbsPrimitive>(std::move(iCurve), LineStyle()));
}

void VUXPrintRender::ClippedDraw2DMarker(Points iPoints, VUXSymbolType iSymbol) {
    if (iSymbol == kSymbolNone) return;
    // Each point becomes a marker primitive of its own.
    for (const Point2f point : iPoints) {
        SendPrimitive(std::make_unique<VUXPrintMarkerPrimitive>(ToPage(point), MarkerOf(iSymbol), 0.0f, AreaStyle()));
    }
}

void VUXPrintRender::ClippedDraw2DPolygon(Points iPoints, int iFilled, const std::optional<vuxprt::Rgb>& iColor) {
    SendPrimitive(MakePolygon(iPoints, iFilled, iColor));
}
