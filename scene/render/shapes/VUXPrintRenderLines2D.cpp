/*
 * Takes the host's flat lines, markers, Bézier curves and NURBS and hands them on to clipping. A
 * line goes one of three ways: cropped, laid with an advanced line type, or clipped as a plain
 * line, which is also what it falls back to when the line type fails. For a curve that comes in
 * two forms, the generator's support for NURBS decides which one is drawn.
 */
#include <algorithm>
#include <iterator>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/clipping/VUXPrt2DElements.h"
#include "scene/primitives/VUXPrintNurbsPrimitive.h"
#include "scene/render/LineModes.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::AsPoints;

namespace {

constexpr int kBezierDegree = 3;

std::vector<VUXMathPointf> Lifted(std::span<const vuxprt::Point2f> iPoints) {
    std::vector<VUXMathPointf> lifted;
    lifted.reserve(iPoints.size());
    for (const vuxprt::Point2f point : iPoints) lifted.emplace_back(point.x, point.y, 0.0f);
    return lifted;
}

}  // namespace

void VUXPrintRender::ImmediateDraw2DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag) {
    const Points points = AsPoints(iPoints, iNbPoints);
    if (points.size() < 2) return;

    // Cropping is tested first, so a cropped line does not reach the advanced line types.
    if (IsCropping()) {
        const int lineType = UsesAdvancedLineTypes() ? iMode : _lineType;
        return vuxprt::ForEachStrip(points, iMode, [&](Points iStrip) { DrawCropped(Lifted(iStrip), lineType); });
    }
    if (UsesAdvancedLineTypes()) {
        // Has to run before _udlLineType is reset, since it looks the line type up by that member.
        const HRESULT status = Draw2DAdvancedLineType(iPoints, iNbPoints, iMode, iFlag);
        // The host names the line type anew for each line; an automated run keeps the sample one throughout.
        if (!_printForQtr) _udlLineType = kNoUDLLineType;
        if (status != E_FAIL) return;
    }
    // Stays set while ClipPoints runs. A return before it is put back to 0 would leave it set for
    // whatever is drawn next.
    _fromLine = 1;
    vuxprt::ForEachStrip(points, iMode,
                         [&](Points iStrip) { ClipPoints(ComeFrom::Line, iStrip, {.lineFlag = iFlag}); });
    _fromLine = 0;
}

// Each point is tested alone, as two floats from x on, and is either kept or dropped. Those left
// go out in one call.
void VUXPrintRender::ImmediateDraw2DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol) {
    std::vector<Point2f> visible;
    std::ranges::copy_if(AsPoints(iPoints, iNbPoints), std::back_inserter(visible), [this](const Point2f& iPoint) {
        return ClippingPointsByBox(&iPoint.x, 1, 2) == ClippingInside;
    });
    if (!visible.empty()) ClipPoints(ComeFrom::Marker, visible, {.symbol = iSymbol}, 0);
}

void VUXPrintRender::ImmediateDraw2DPolyBezier(const float* iPoints, int iNbPoints) {
    // One cubic curve takes four points, so three or fewer draw nothing.
    if (!iPoints || iNbPoints <= kBezierDegree) return;
    Clipping2D(ComeFrom::PolyBezier, VUXMakeRef<VUXPrt2DPolyBEZIER>(iPoints, iNbPoints, kBezierDegree).Get(), {}, 1);
}

void VUXPrintRender::ImmediateDraw2DNurbs(int iOrder, const float* iControlPoints, int iNbControlPoints,
                                          const float* iKnots, int iNbKnots, float iFirst, float iLast,
                                          const float* iWeights) {
    const Points controls = AsPoints(iControlPoints, iNbControlPoints);
    // There must be at least as many knots as the order and the control points together: 4 control
    // points of order 4 need 8. The subtraction, made once iNbKnots >= iOrder is known, cannot
    // overflow as the sum could.
    if (controls.empty() || !iKnots || iOrder < 1 || iNbKnots < iOrder || iNbKnots - iOrder < iNbControlPoints) return;
    const vuxprt::NurbsCurve curve{
        .order = iOrder,
        .controlPoints = {controls.begin(), controls.end()},
        .knots = {iKnots, iKnots + iNbKnots},
        .first = iFirst,
        .last = iLast,
        .weights = iWeights ? std::vector(iWeights, iWeights + controls.size()) : std::vector(controls.size(), 1.0f),
    };

    int nbSamples = 0;
    float* samples = nullptr;
    // Gets the completed weights, all 1 when iWeights is null, rather than iWeights itself.
    DiscretizeNurbs(iOrder, iControlPoints, iNbControlPoints, iKnots, iNbKnots, iFirst, iLast, curve.weights.data(),
                    nbSamples, samples);
    // Taken over before the count is tested, so that the array is freed even if it holds no
    // samples.
    const std::unique_ptr<float[]> ownedSamples(samples);
    // The samples are what is clipped, and the exact curve goes along by pointer. It is a local,
    // so the pointer is good only during this call.
    if (nbSamples > 0) ClipPoints(ComeFrom::Nurbs, AsPoints(samples, nbSamples), {.nurbs = &curve});
}

void VUXPrintRender::ImmediateDraw2DNurbsOrPolyBezier(int iOrder, const float* iControlPoints, int iNbControlPoints,
                                                      const float* iKnots, int iNbKnots, float iFirst, float iLast,
                                                      const float* iWeights, const float* iBezierPoints,
                                                      int iNbBezierPoints) {
    if (!_generator) return;
    const bool nurbsIsNative = _generator->IsNurbsSupported() && iNbControlPoints >= 1;
    // The Bézier form is used only if it has points. Without them the NURBS is drawn even when the
    // generator does not support it.
    if (!nurbsIsNative && iBezierPoints && iNbBezierPoints > 0) {
        ImmediateDraw2DPolyBezier(iBezierPoints, iNbBezierPoints);
    } else {
        ImmediateDraw2DNurbs(iOrder, iControlPoints, iNbControlPoints, iKnots, iNbKnots, iFirst, iLast, iWeights);
    }
}
