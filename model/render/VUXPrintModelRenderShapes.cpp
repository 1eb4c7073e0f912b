// The model render's straight-edged shapes, free-form curves, markers and bitmaps.
//
// A gradient follows the transforms that are accumulated when the attributes are set, so for each shape the order of
// the two is part of its behaviour.

#include <array>
#include <cmath>
#include <numeric>
#include <tuple>

#include "host/kernel/VUXChecks.h"
#include "model/render/Conic.h"
#include "model/render/DrawStyle.h"
#include "model/render/RenderScopes.h"
#include "model/render/VUXPrintModelRender.h"

using namespace vuxprt;

namespace {

/// Carries a bitmap's corner and size through a transform. The bitmap itself is neither turned nor sheared.
void PlaceUpright(const VUXPrtTransformAttributes& iTransform, VUXMathPoint2D& ioOrigin, VUXMathVector2D& ioSize) {
    // Each step moves the corner, but a rotation or translation leaves the size as it is. With a
    // scale by 2, a size of 10 by 5 becomes 20 by 10, and a translation after that changes just
    // the origin.
    for (const TransformStep& step : StepsOf(iTransform)) {
        ioOrigin = step(ioOrigin);
        if (step.IsScale()) ioSize = step.linear * ioSize;
        if (step.type == VUXPrintTransformType::Matrix) ioSize = ioSize * ScaleOf(step.linear);
    }
}

void StretchTo(VUXPixelImage& ioImage, const VUXMathVector2D& iSize) {
    int columns = 0, rows = 0;
    ioImage.GetSize(columns, rows);
    if (columns > 0) ioImage.SetXPixelSize(static_cast<float>(iSize.x / columns));
    if (rows > 0) ioImage.SetYPixelSize(static_cast<float>(iSize.y / rows));
}

}  // namespace

// The points are x, y pairs in a private copy, which is transformed in place. The result depends
// on the transforms accumulated at the time of the call, so a caller opens its scope first.
std::vector<float> VUXPrintModelRender::Mapped(std::vector<float> iPoints) const {
    if (HasEntries(_transformAttributes))
        TransformPointArray(PointCount(iPoints), iPoints.data(), MatrixOf(_transformAttributes));
    return iPoints;
}

// The canvas generator gets raw points, because the callers' scopes put the transform on the
// canvas itself. Mapping them here as well would apply it twice. Other generators receive points
// that are already transformed.
std::vector<float> VUXPrintModelRender::ForGenerator(std::vector<float> iPoints) const {
    return _use2DGenerator ? std::move(iPoints) : Mapped(std::move(iPoints));
}

// Closed figures and regions keep their transforms in _figureTransform instead of pushing them on
// the canvas. A shape that needs the complete placement inside a figure therefore combines them
// with its own here.
VUXPrtTransformAttributes VUXPrintModelRender::OffCanvasTransform(const VUXPrtGraphicPrimitiveElt& iElement) const {
    VUXPrtTransformAttributes transform = _figureTransform;
    transform.AddTransformAttributes(iElement.GetTransformAttributes());
    return transform;
}

// Runs iSend with a solid edge lent to it when the current figure is filled but has no edge. The
// edge mode goes back to none straight afterwards, so that the loan covers this one boundary.
template <class Send>
void VUXPrintModelRender::SendBoundary(Send iSend) {
    // With both modes off a generator drops a polygon, even as the boundary of a figure.
    const bool lendsEdge = _closedFigureMode && !_figureHasEdge && !_use2DGenerator;
    if (lendsEdge) _paGenerator->SetEdgeMode(kEdgeModeSolid);
    iSend();
    if (lendsEdge) _paGenerator->SetEdgeMode(kEdgeModeNone);
}

// An empty point list reaches neither the generator nor the edge mode.
void VUXPrintModelRender::SendPolygon(std::span<const float> iPoints) {
    if (!iPoints.empty()) SendBoundary([&] { _paGenerator->DrawPolygon(PointCount(iPoints), iPoints.data()); });
}

int VUXPrintModelRender::DrawLine(VUXPrtLineElt* iprLineElt) {
    if (!CanDraw(iprLineElt, "iprLineElt")) return 0;
    const int style = iprLineElt->GetDrawStyle();
    // A line has no interior, so any style that is neither none nor hidden strokes it, even one
    // that asks for a fill alone. Skipping counts as success and returns 1.
    if (style == VUXPrtDrawStyle::kNone || (style & VUXPrtDrawStyle::kHidden)) return 1;
    // The result is dropped on purpose: the line is still drawn when its stroke attributes could
    // not be set.
    std::ignore = VUX_CHECK_TRUE(InitStrokeAttributes(iprLineElt->GetStrokeAttributes(), iprLineElt));

    // Opened after the stroke attributes are set, so a gradient does not take in the line's own
    // transform.
    const ElementScope transform(_transformAttributes, _p2DGenerator, iprLineElt->GetTransformAttributes());
    const std::vector<float> ends =
        ForGenerator(ToFloats(std::array{iprLineElt->GetStartPoint(), iprLineElt->GetEndPoint()}));
    // Two points flatten to four floats, in the order start x, start y, end x, end y.
    _paGenerator->DrawLine(ends[0], ends[1], ends[2], ends[3]);
    return 1;
}

int VUXPrintModelRender::DrawPolyline(VUXPrtPolylineElt* iprPolylineElt) {
    if (!CanDraw(iprPolylineElt, "iprPolylineElt")) return 0;
    const int style = iprPolylineElt->GetDrawStyle();
    if (DrawsNothing(style)) return 1;
    const Parts parts{WantsFill(style), WantsStroke(style)};
    if (parts.fill) InitFillAttributes(iprPolylineElt->GetFillAttributes(), iprPolylineElt);
    if (parts.stroke) InitStrokeAttributes(iprPolylineElt->GetStrokeAttributes(), iprPolylineElt);
    if (_use2DGenerator) SwitchOffOtherParts(parts);

    const ElementScope transform(_transformAttributes, _p2DGenerator, iprPolylineElt->GetTransformAttributes());
    const std::vector<float> points = ForGenerator(ToFloats(iprPolylineElt->GetPointArray()));
    // DrawPolyline below has no guard of its own against an empty list, unlike SendPolygon.
    if (points.empty()) return 1;
    // Outside the canvas a filled polyline has to go out as a polygon to get its interior. A
    // polyline that is merely stroked stays open.
    if (parts.fill && !_use2DGenerator) {
        SendPolygon(points);
    } else {
        _paGenerator->DrawPolyline(PointCount(points), points.data());
    }
    return 1;
}

int VUXPrintModelRender::DrawPolygon(VUXPrtPolygonElt* iprPolygonElt) {
    if (!CanDraw(iprPolygonElt, "iprPolygonElt")) return 0;
    if (DrawsNothing(iprPolygonElt->GetDrawStyle())) return 1;
    InitShapeAttributes(*iprPolygonElt);
    const ElementScope transform(_transformAttributes, _p2DGenerator, iprPolygonElt->GetTransformAttributes());
    SendPolygon(ForGenerator(ToFloats(iprPolygonElt->GetPointArray())));
    return 1;
}

int VUXPrintModelRender::DrawDisjointPolyline(VUXPrtDisjointPolylineElt* iElement) {
    if (!_paGenerator || !iElement) return 0;
    InitStrokeAttributes(iElement->GetStrokeAttributes(), iElement);
    const TransformScope transform(_transformAttributes, iElement->GetTransformAttributes());
    double* coordinates = nullptr;
    int count = 0;
    iElement->GetPoints(coordinates, count);
    // The count is in points while the array holds pairs, so 3 points read 6 doubles. The
    // temporary vector behind data() lives until the call has returned.
    if (count > 0 && coordinates)
        _paGenerator->DrawDisjointPolyline(count, Mapped(ToFloats(coordinates, 2 * count)).data());
    return 1;
}

int VUXPrintModelRender::DrawPolyPolygon(VUXPrtPolyPolygonElt* iElement) {
    if (!_paGenerator || !iElement) return 0;
    // Accumulated before the attributes are set, the reverse of DrawPolygon, so here a gradient
    // follows the element's own transform.
    const TransformScope transform(_transformAttributes, iElement->GetTransformAttributes());
    InitShapeAttributes(*iElement);
    double* coordinates = nullptr;
    int* counts = nullptr;
    int polygonCount = 0;
    iElement->GetPoints(coordinates, counts, polygonCount);
    // Adds up the points of all the polygons: counts of 4 and 3 give 7 points, hence 14
    // coordinates to convert below. A missing array or no polygons gives 0, and nothing is drawn.
    const int total = polygonCount > 0 && coordinates && counts ? std::accumulate(counts, counts + polygonCount, 0) : 0;
    if (total < 1) return 1;

    // The scope above did not touch the canvas, so the element's transform is pushed here,
    // together with that of an enclosing figure. The raw points from ForGenerator rely on it.
    const CanvasScope pushed(_p2DGenerator, OffCanvasTransform(*iElement));
    const std::vector<float> points = ForGenerator(ToFloats(coordinates, 2 * total));
    SendBoundary([&] { _paGenerator->DrawPolyPolygon(polygonCount, counts, points.data()); });
    return 1;
}

int VUXPrintModelRender::DrawRectangle(VUXPrtRectangleElt* iprRectangleElt) {
    if (!CanDraw(iprRectangleElt, "iprRectangleElt")) return 0;
    if (DrawsNothing(iprRectangleElt->GetDrawStyle())) return 1;
    const Parts parts = InitShapeAttributes(*iprRectangleElt);
    const ElementScope transform(_transformAttributes, _p2DGenerator, iprRectangleElt->GetTransformAttributes());

    VUXMathPoint2D first, second;
    VUXMathVector2D radii;
    iprRectangleElt->GetPoints(first, second);
    iprRectangleElt->GetRadius(radii.x, radii.y);
    const VUXMathPoint2Df a(first), b(second);
    // The first corner is repeated to close the outline for DrawPolyline. Corners (1, 2) and (5,
    // 4) give 1 2, 5 2, 5 4, 1 4, 1 2.
    const std::vector<float> outline{a.x, a.y, b.x, a.y, b.x, b.y, a.x, b.y, a.x, a.y};
    if (_use2DGenerator) {
        // The canvas takes a corner and a size instead of two corners. With a first corner (1, 4)
        // and a second (5, 2), it receives (1, 2), a width of 4 and a height of 2.
        const float height = std::abs(b.y - a.y);
        _p2DGenerator->DrawRectangle(a.x, a.y - height, std::abs(b.x - a.x), height, static_cast<float>(radii.x),
                                     static_cast<float>(radii.y));
    } else if (radii != VUXMathVector2D()) {
        // The rounded corners are turned into points before the mapping, so that they follow a
        // rotation or shear along with the sides.
        SendPolygon(Mapped(BuildRoundedRectanglePointArray(first, second, radii.x, radii.y)));
    } else if (HasEntries(_transformAttributes)) {
        // FillRectangle takes two opposite corners and cannot express a turned rectangle, so a
        // transformed one goes out as a polygon.
        SendPolygon(Mapped(outline));
    } else {
        // The fill comes first, so that it does not cover the inner half of the outline.
        if (parts.fill) _paGenerator->FillRectangle(a.x, a.y, b.x, b.y);
        if (parts.stroke) _paGenerator->DrawPolyline(PointCount(outline), outline.data());
    }
    return 1;
}

int VUXPrintModelRender::DrawPolyCubicBezier(VUXPrtPolyCubicBezierElt* iElement) {
    return DrawBezier(iElement, &VUXPrintGenerator::DrawPolyBezier);
}

int VUXPrintModelRender::DrawPolyQuadraticBezier(VUXPrtPolyQuadraticBezierElt* iElement) {
    return DrawBezier(iElement, &VUXPrintGenerator::DrawPolyQuadraticBezier);
}

// Both kinds of curve share these steps and differ just in the generator method passed as iDraw.
// The curves get stroke attributes but no fill.
int VUXPrintModelRender::DrawBezier(VUXPrtPointBasedElt* iElement,
                                    void (VUXPrintGenerator::*iDraw)(int, const float*)) {
    if (!_paGenerator || !iElement) return 0;
    if (DrawsNothing(iElement->GetDrawStyle())) return 1;
    InitStrokeAttributes(iElement->GetStrokeAttributes(), iElement);
    const TransformScope transform(_transformAttributes, iElement->GetTransformAttributes());
    const std::vector<float> points = Mapped(ToFloats(iElement->GetPointArray()));
    // The dereference binds tighter than the member pointer operator, so iDraw is called on the
    // generator, not on the smart pointer.
    if (!points.empty()) (*_paGenerator.*iDraw)(PointCount(points), points.data());
    return 1;
}

int VUXPrintModelRender::DrawNURBS(VUXPrtNURBSElt* iElement) {
    if (!_paGenerator || !iElement) return 0;
    InitStrokeAttributes(iElement->GetStrokeAttributes(), iElement);
    const TransformScope transform(_transformAttributes, iElement->GetTransformAttributes());
    int order = 0, count = 0;
    double *controlPoints = nullptr, *knots = nullptr, *weights = nullptr;
    float start = 0.0f, end = 1.0f;
    iElement->GetParameters(order, count, controlPoints, knots, start, end, weights);
    // Weights are required too, even for a curve whose weights are all equal. An incomplete curve
    // is skipped and still returns 1.
    if (count < 1 || !controlPoints || !knots || !weights) return 1;
    // A NURBS curve has as many knots as its order and control points together: order 4 with 7
    // points needs 11 knots, and that many are read from the array.
    _paGenerator->DrawNurbs(order, Mapped(ToFloats(controlPoints, 2 * count)).data(), count,
                            ToFloats(knots, order + count).data(), order + count, start, end,
                            ToFloats(weights, count).data());
    return 1;
}

int VUXPrintModelRender::DrawMarker(VUXPrtMarkerElt* iElement) {
    if (!_paGenerator || !iElement) return 0;
    InitStrokeAttributes(iElement->GetStrokeAttributes(), iElement);
    const TransformScope transform(_transformAttributes, iElement->GetTransformAttributes());
    VUXPrtMarkerAttributes attributes;
    VUXPrintMarkerAttribute kind{};
    VUXMathPoint2D point;
    double size = 0;
    iElement->GetMarkerAttributes(attributes);
    attributes.GetMarkerStyle(kind);
    iElement->GetPoint(point);
    iElement->GetSize(size);

    // Only the point is mapped, never pushed, so that the marker keeps its size.
    std::vector<float> center = ToFloats({&point, 1});
    // The canvas already holds the transforms of enclosing groups, so there the point takes just
    // those not pushed, the figure's and its own. Other generators need the full accumulated
    // transform.
    TransformPointArray(1, center.data(),
                        MatrixOf(_use2DGenerator ? OffCanvasTransform(*iElement) : _transformAttributes));
    _paGenerator->DrawMarker(center[0], center[1], kind, static_cast<float>(size));
    return 1;
}

int VUXPrintModelRender::DrawBitmapImage(VUXPrtBitmapImageElt* iprBitmapImageElt) {
    if (!CanDraw(iprBitmapImageElt, "iprBitmapImageElt")) return 0;
    VUXPixelImage* image = iprBitmapImageElt->GetPixelImage();
    // A missing picture is reported as 0, unlike a shape whose style draws nothing.
    if (!image) return 0;
    // The element's transparency travels through the fill colour, starting from opaque.
    _paGenerator->SetFillColorTransparency(Transparency(kVUXPrtOpaque, *iprBitmapImageElt));

    const ElementScope transform(_transformAttributes, _p2DGenerator, iprBitmapImageElt->GetTransformAttributes());
    VUXMathPoint2D origin = iprBitmapImageElt->GetOrigin();
    VUXMathVector2D size;
    iprBitmapImageElt->GetSize(size.x, size.y);
    if (!_use2DGenerator) PlaceUpright(_transformAttributes, origin, size);
    // Has to follow PlaceUpright, which may still change the size. The pixel size is worked out
    // afresh from the element's size, so drawing the same image twice does not stretch it twice.
    StretchTo(*image, size);
    _paGenerator->DrawBitmap(static_cast<float>(origin.x), static_cast<float>(origin.y), 0, image);
    return 1;
}
