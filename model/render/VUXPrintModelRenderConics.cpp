// The model render's circles, ellipses and arcs, which stay curves unless their transform shears them.

#include <utility>

#include "model/render/Conic.h"
#include "model/render/DrawStyle.h"
#include "model/render/RenderScopes.h"
#include "model/render/VUXPrintModelRender.h"

using namespace vuxprt;

namespace {

void Send(VUXPrintGenerator& ioGenerator, const Conic& iConic, bool iFill) {
    const auto narrow = [](double iValue) { return static_cast<float>(iValue); };
    const VUXMathPoint2Df center(iConic.center);
    const bool isCircular = iConic.kind == Conic::Kind::Circle || iConic.kind == Conic::Kind::CircularArc;
    // The radii are compared because a transform with unequal scales turns a circle into an
    // ellipse while its kind may still say circle; such a conic takes the other branch.
    if (isCircular && iConic.radiusX == iConic.radiusY) {
        // The circle call has no argument for a rotation, so an arc's goes into its angles: 10 to
        // 50 turned by 30 is sent as 40 to 80. A whole circle looks the same however it is turned.
        const double turn = iConic.kind == Conic::Kind::Circle ? 0.0 : iConic.rotation;
        ioGenerator.DrawArcCircle(center.x, center.y, narrow(iConic.radiusX), narrow(turn + iConic.start),
                                  narrow(turn + iConic.end), iFill);
    } else {
        ioGenerator.DrawArcEllipse(center.x, center.y, narrow(iConic.radiusX), narrow(iConic.radiusY),
                                   narrow(iConic.start), narrow(iConic.end), narrow(iConic.rotation), iFill);
    }
}

/// Generators draw arcs counter-clockwise only. Nothing when the arc runs the other way and that matters.
std::optional<Conic> CounterClockwise(std::optional<Conic> iArc, bool iDirectionMatters) {
    if (!iArc || iArc->start <= iArc->end) return iArc;
    // The caller then falls back on points, which can be sent in the arc's own order.
    if (iDirectionMatters) return std::nullopt;
    // The swap covers the same curve from its other end: 90 to 30 becomes 30 to 90.
    std::swap(iArc->start, iArc->end);
    return iArc;
}

}  // namespace

int VUXPrintModelRender::DrawCircle(VUXPrtCircleElt* iprCircleElt) {
    if (!CanDraw(iprCircleElt, "iprCircleElt")) return 0;
    const double radius = iprCircleElt->GetRadius();
    // The radius is given for both axes, so that a transform can scale them apart and Send can
    // compare them.
    DrawWholeConic(*iprCircleElt, {Conic::Kind::Circle, iprCircleElt->GetCenter(), radius, radius});
    return 1;
}

int VUXPrintModelRender::DrawEllipse(VUXPrtEllipseElt* iprEllipseElt) {
    if (!CanDraw(iprEllipseElt, "iprEllipseElt")) return 0;
    VUXPrtEllipseElt& ellipse = *iprEllipseElt;
    DrawWholeConic(ellipse, {Conic::Kind::Ellipse, ellipse.GetCenter(), ellipse.GetHorzRadius(),
                             ellipse.GetVertRadius(), ellipse.GetSlope()});
    return 1;
}

int VUXPrintModelRender::DrawCircularArc(VUXPrtCircularArcElt* iprCircularArcElt) {
    if (!CanDraw(iprCircularArcElt, "iprCircularArcElt")) return 0;
    VUXPrtCircularArcElt& arc = *iprCircularArcElt;
    DrawArc(arc, {Conic::Kind::CircularArc, arc.GetCenter(), arc.GetRadius(), arc.GetRadius(), 0.0, arc.GetStartAngle(),
                  arc.GetEndAngle()});
    return 1;
}

int VUXPrintModelRender::DrawEllipticalArc(VUXPrtEllipticalArcElt* iprEllipticalArcElt) {
    if (!CanDraw(iprEllipticalArcElt, "iprEllipticalArcElt")) return 0;
    VUXPrtEllipticalArcElt& arc = *iprEllipticalArcElt;
    DrawArc(arc, {Conic::Kind::EllipticalArc, arc.GetCenter(), arc.GetHorzRadius(), arc.GetVertRadius(), arc.GetSlope(),
                  arc.GetStartAngle(), arc.GetStartAngle() + arc.GetSweepAngle()});
    return 1;
}

void VUXPrintModelRender::DrawWholeConic(VUXPrtShapeElt& iShape, const Conic& iConic) {
    // Leaving before any attribute is set keeps an undrawn shape from switching off the modes of a
    // figure it is part of.
    if (DrawsNothing(iShape.GetDrawStyle())) return;
    const Parts parts = InitShapeAttributes(iShape, FigureFill::Kept);
    const ElementScope transform(_transformAttributes, _p2DGenerator, iShape.GetTransformAttributes());
    // The canvas has the transform on its stack and gets the conic in its own coordinates.
    // Elsewhere the conic is mapped here, and no result means that the transform shears it.
    if (const std::optional<Conic> placed = _use2DGenerator ? iConic : Transformed(iConic, _transformAttributes))
        return SendConic(*placed, parts);
    // A shear can be applied to points, so the curve is cut up in its own coordinates first and
    // mapped after. The canvas does not get this far, hence Mapped and not ForGenerator.
    SendPolygon(Mapped(Discretised(iConic)));
}

void VUXPrintModelRender::DrawArc(VUXPrtShapeElt& iShape, const Conic& iArc) {
    if (DrawsNothing(iShape.GetDrawStyle())) return;
    // This scope must open before OffCanvasTransform is asked, which counts on the element's own
    // transform being part of the accumulated one. It also brings that transform into a gradient
    // set in between.
    const TransformScope transform(_transformAttributes, iShape.GetTransformAttributes());
    const Parts parts = InitShapeAttributes(iShape, FigureFill::Kept);
    const CanvasScope pushed(_p2DGenerator, OffCanvasTransform(iShape));

    // The pieces of a figure's boundary must follow one another.
    std::optional<Conic> placed = CounterClockwise(iArc, _closedFigureMode);
    // The direction is tested again after the mapping, since a mirroring transform can reverse an
    // arc that ran counter-clockwise before.
    if (placed && !_use2DGenerator)
        placed = CounterClockwise(Transformed(*placed, _transformAttributes), _closedFigureMode);
    if (placed) return SendConic(*placed, parts);

    // The points are taken from iArc and not from a swapped copy, so a boundary piece keeps its
    // direction.
    const std::vector<float> points = ForGenerator(Discretised(iArc));
    // Within a closed figure parts.fill is false, so the piece goes out as an open polyline that
    // the next piece can continue.
    if (parts.fill) return SendPolygon(points);
    if (!points.empty()) _paGenerator->DrawPolyline(PointCount(points), points.data());
}

void VUXPrintModelRender::SendConic(const Conic& iConic, Parts iParts) {
    // The canvas fills and strokes in one call, as its modes say.
    if (iParts.fill && !_use2DGenerator) Send(*_paGenerator, iConic, true);
    // The outline follows the fill and so lies on top of it. On the canvas this is the single
    // call, made even for a shape without a stroke, whose edge mode is off by then.
    if (iParts.stroke || _use2DGenerator) Send(*_paGenerator, iConic, false);
}
