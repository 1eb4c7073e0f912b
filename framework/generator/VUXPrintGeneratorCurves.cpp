/*
 * Turns Bézier chains and NURBS curves into page output. The Draw methods flush the pending
 * polyline, move the points to the page and clip them, then pass what is visible to the Drv
 * methods, which a driver may replace. The default Drv methods sample the curve into points, and
 * TraceCurve sends these out as lines or, inside an emulated closed figure, adds them to the
 * contour being collected.
 */
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/geometry/CurveSampling.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/clipping/VUXPrt2DElements.h"

using namespace vuxprt;

namespace {

constexpr int kQuadratic = 2;
constexpr int kCubic = 3;

// Coordinates lie as x, y, so 14 floats are 7 points.
int PairCount(const std::vector<float>& iPairs) { return static_cast<int>(iPairs.size() / 2); }

}  // namespace

void VUXPrintGenerator::TraceCurve(std::span<const Point2f> iPoints) {
    if (iPoints.empty()) return;
    if (IsEmulatingClosedFigure()) return ExtendContour(iPoints);
    MoveToDrv(iPoints.front().x, iPoints.front().y);
    for (const Point2f point : iPoints.subspan(1)) LineToDrv(point.x, point.y);
}

void VUXPrintGenerator::TraceBezierChain(std::span<const Point2f> iPoints, int iDegree) {
    // Neighbouring sections share a point, so each step moves on by the degree: 7 points of a
    // cubic chain give sections 0 to 3 and 3 to 6. Points left over that do not fill a section are
    // ignored.
    for (; PointCount(iPoints) > iDegree; iPoints = iPoints.subspan(iDegree)) {
        TraceCurve(SampleBezier(iPoints.first(iDegree + 1)));
    }
}

// Gives one point list for each piece that clipping leaves, and none when there are too few points
// for a single section.
std::vector<std::vector<float>> VUXPrintGenerator::ClipBezierChain(int iCount, const float* iPoints, int iDegree) {
    if (iCount <= iDegree || !iPoints) return {};
    Pieces pieces;
    // The page points are a temporary that lives to the end of this statement, so the pointer
    // holds for the whole clipping call.
    Clipping2D(VUXMakeRef<VUXPrt2DPolyBEZIER>(ToPage(iCount, iPoints).data(), iCount, iDegree).Get(), pieces);
    std::vector<std::vector<float>> parts;
    for (const auto& piece : pieces) parts.push_back(piece->GetData().points);
    return parts;
}

// A driver's own curves would not join an emulated closed figure, so there the default operations are called by name.

void VUXPrintGenerator::DrawPolyBezier(int iCount, const float* iPoints) {
    DrawCurrentPolyline();
    for (const std::vector<float>& part : ClipBezierChain(iCount, iPoints, kCubic)) {
        if (IsEmulatingClosedFigure()) {
            VUXPrintGenerator::DrvDrawPolyBezier(PairCount(part), part.data());
        } else {
            DrvDrawPolyBezier(PairCount(part), part.data());
        }
    }
}

void VUXPrintGenerator::DrawPolyQuadraticBezier(int iCount, const float* iPoints) {
    DrawCurrentPolyline();
    for (const std::vector<float>& part : ClipBezierChain(iCount, iPoints, kQuadratic)) {
        if (IsEmulatingClosedFigure()) {
            VUXPrintGenerator::DrvDrawPolyQuadraticBezier(PairCount(part), part.data());
        } else {
            DrvDrawPolyQuadraticBezier(PairCount(part), part.data());
        }
    }
}

void VUXPrintGenerator::DrvDrawPolyBezier(int iCount, const float* iPoints) {
    if (iCount <= kCubic || !iPoints) return;
    WithContinuousDashes([&] { TraceBezierChain(AsPoints(iPoints, iCount), kCubic); });
}

void VUXPrintGenerator::DrvDrawPolyQuadraticBezier(int iCount, const float* iPoints) {
    if (iCount <= kQuadratic || !iPoints) return;
    const auto trace = [&] { TraceBezierChain(AsPoints(iPoints, iCount), kQuadratic); };
    IsEmulatingClosedFigure() ? trace() : WithContinuousDashes(trace);
}

void VUXPrintGenerator::DrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots,
                                  int iKnotCount, float iStart, float iEnd, const float* iWeights) {
    DrawCurrentPolyline();
    Nurbs curve{iOrder, AsPoints(iControlPoints, iControlCount), iKnots, iKnotCount, iStart, iEnd, iWeights};
    // An invalid curve draws nothing, and its control points are not converted.
    if (!curve.IsValid()) return;
    const std::vector<float> page = ToPage(iControlCount, iControlPoints);
    // The curve now looks into page, which must outlive the sampling. Knots and weights do not
    // depend on the position and stay as given.
    curve.controlPoints = AsPoints(page.data(), iControlCount);
    const std::vector<Point2f> samples = SampleNurbs(curve);
    if (samples.empty()) return;

    // Only a curve that is wholly visible stays a curve.
    Pieces pieces;
    // The samples stand in for the curve in the visibility test. When they are inside, the exact
    // curve goes on to the driver; when partly visible, the clipped samples are drawn as
    // polylines; in any other state nothing is drawn.
    const auto state = Clipping2D(VUXMakeRef<VUXPrt2DPolyline>(PointCount(samples), AsFloats(samples)).Get(), pieces);
    if (state == ClippingInside && IsEmulatingClosedFigure()) {
        VUXPrintGenerator::DrvDrawNurbs(iOrder, page.data(), iControlCount, iKnots, iKnotCount, iStart, iEnd, iWeights);
    } else if (state == ClippingInside) {
        DrvDrawNurbs(iOrder, page.data(), iControlCount, iKnots, iKnotCount, iStart, iEnd, iWeights);
    } else if (state == ClippingPartial) {
        for (const auto& piece : pieces) {
            // Kept in a local so that the pointer taken from it holds while the polyline is
            // emitted.
            const std::vector<float> part = piece->GetData().points;
            EmitPolyline(AsPoints(part.data(), PairCount(part)), 0);
        }
    }
}

void VUXPrintGenerator::DrvDrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots,
                                     int iKnotCount, float iStart, float iEnd, const float* iWeights) {
    const Nurbs curve{iOrder, AsPoints(iControlPoints, iControlCount), iKnots, iKnotCount, iStart, iEnd, iWeights};
    if (curve.IsValid()) WithContinuousDashes([&] { TraceCurve(SampleNurbs(curve)); });
}

float VUXPrintGenerator::ComputeBSplineBase(int iIndex, int iOrder, float iParameter, const float* iKnots) {
    return ComputeBSplineBaseUtil(iIndex, iOrder, iParameter, iKnots);
}
