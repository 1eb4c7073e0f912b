/*
 * Brings circle and ellipse arcs to the page, as arcs where the view keeps them elliptical and as
 * polylines elsewhere. Draw2DArcCircle and Draw2DArcEllipse put the host's arc into one form for
 * DrawArc, which passes it to clipping or, under advanced line types, cuts it into chords. The
 * ClippedDraw2D pair choose between converting an arc value by value in the plane and working out
 * its projected ellipse. A false result from DrawArc hands the arc to VUXDrawRender, so true has
 * to mean that nothing is left to draw.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/primitives/VUX2DPrimitives.h"
#include "scene/render/VUXPrintRender.h"
#include "scene/render/shapes/ArcGeometry.h"

using vuxprt::PageArc;
using vuxprt::PointOnArc;

namespace {

/// Model units that a radius may lose by being held in single precision.
constexpr double kMaxRadiusLoss = 0.001;
/// Automated runs cut arcs coarsely, whatever their size.
constexpr double kAutomatedRunStep = VUX2PI / 16;
/// Otherwise a chord is about this long, in model units.
constexpr double kChordLength = 0.25;
constexpr int kExtremumSamples = 5;

// Radii below 32768 pass, since floats there lie at most 1/512 apart and rounding costs at most
// 1/1024. Above that it depends on the value: 40000 is exact and passes, while 40000.002 is
// rounded by about 0.0019 and fails.
bool SurvivesAsFloat(double iRadius) { return std::abs(iRadius - static_cast<float>(iRadius)) <= kMaxRadiusLoss; }

// Equal angles make an empty arc and not a full turn, so a whole circle has to come with angles
// such as 0 and 2 pi.
bool IsDrawable(const VUXPrt2DArc& iArc) {
    return iArc.a > 0 && iArc.b > 0 && std::abs(iArc.end - iArc.start) >= std::numeric_limits<double>::epsilon();
}

}  // namespace

void VUXPrintRender::Draw2DArcCircle(VUX2DArcCircleGP& iArc, VUXViewpoint* iViewpoint, VUXViewport* iViewport) {
    const auto& [centre, radius, start, end, filled] = iArc.Get();
    const VUXPrt2DArc arc{{centre[0], centre[1]}, radius, radius, start, end, 0};
    // Without a viewpoint the test stops early and neither renderer draws.
    if (iViewpoint && !DrawArc(ComeFrom::ArcCircle, arc, filled, *iViewpoint)) {
        VUXDrawRender::Draw2DArcCircle(iArc, iViewpoint, iViewport);
    }
}

void VUXPrintRender::Draw2DArcEllipse(VUX2DArcEllipseGP& iArc, VUXViewpoint* iViewpoint, VUXViewport* iViewport) {
    const auto& [centre, a, b, start, end, rotation] = iArc.Get();
    const VUXPrt2DArc arc{{centre[0], centre[1]}, a, b, start, end, rotation};
    if (iViewpoint && !DrawArc(ComeFrom::ArcEllipse, arc, iArc.IsFilled(), *iViewpoint)) {
        VUXDrawRender::Draw2DArcEllipse(iArc, iViewpoint, iViewport);
    }
}

bool VUXPrintRender::DrawArc(ComeFrom iFrom, const VUXPrt2DArc& iArc, int iFilled, VUXViewpoint& iViewpoint) {
    // Reported as drawn, so that the caller does not hand an empty arc or an unseen fill to
    // VUXDrawRender.
    if (!IsDrawable(iArc) || (iFilled && IsFillInvisible())) return true;
    if (!SurvivesAsFloat(iArc.a) || !SurvivesAsFloat(iArc.b)) return false;

    const auto& [centre, a, b, start, end, tilt] = iArc;
    const Clip2DParameters parameters{.filled = iFilled, .viewpoint = &iViewpoint};
    if (UsesAdvancedLineTypes()) {
        Draw2DArcEllipseWithAdvanceLineType(std::array{centre.x, centre.y}.data(), a, b, start, end, tilt);
    } else if (iFilled) {
        Clipping2D(iFrom, VUXMakeRef<VUXPrt2DPolygon>(vuxprt::FilledArcOutline(iArc)).Get(), parameters, 1);
    } else {
        Clipping2D(iFrom, VUXMakeRef<VUXPrt2DEllipse>(centre, a, b, start, end, tilt).Get(), parameters, 1);
    }
    return true;
}

void VUXPrintRender::Draw2DArcEllipseWithAdvanceLineType(const double* iCentre, double iA, double iB, double iStart,
                                                         double iEnd, double iRotation) {
    if (!iCentre) return;
    // The larger radius gives the smaller step. For a radius of 10 it is 2 * atan(0.0125), about
    // 0.025 radians, or some 251 chords for a full turn. The arctangent keeps the step below pi
    // however small the radius is.
    const double step = _printForQtr ? kAutomatedRunStep : 2 * std::atan(kChordLength / (2 * std::max(iA, iB)));
    const std::vector<Point2f> ends =
        vuxprt::ArcChords({{iCentre[0], iCentre[1]}, iA, iB, iStart, iEnd, iRotation}, step);
    ImmediateDraw2DLine(vuxprt::AsFloats(ends), vuxprt::PointCount(ends), kLineSegments, kTessSegments);
}

void VUXPrintRender::ClippedDraw2DArcCircle(const VUXPrt2DArc& iArc, int iFilled, VUXViewpoint* iViewpoint) {
    if (!iViewpoint) return;
    if (iViewpoint->Is3D()) return DrawArcInSpace(iArc, iFilled, static_cast<VUX3DViewpoint&>(*iViewpoint));
    DrawArcInPlane(iArc, 0, iFilled, *iViewpoint);
}

void VUXPrintRender::ClippedDraw2DArcEllipse(const VUXPrt2DArc& iArc, int iFilled, VUXViewpoint* iViewpoint) {
    if (!iViewpoint) return;
    if (iViewpoint->Is3D()) return DrawArcInSpace(iArc, iFilled, static_cast<VUX3DViewpoint&>(*iViewpoint));
    const float rotation = Get2DAngle(static_cast<float>(iArc.tilt), iViewpoint);
    // Signs are left out, so a mirror that turns a tilt of 0.5 into -0.5 still takes the simple
    // way in the plane, while 0.5 becoming 0.8 needs the projected ellipse.
    const bool viewTurns =
        std::abs(std::abs(rotation) - std::abs(iArc.tilt)) > VUXGetDefaultTolerance().EpsgForRelativeTest();
    if (viewTurns) return SendArc(Get2DEllipse(iArc, *iViewpoint), iFilled);
    DrawArcInPlane(iArc, rotation, iFilled, *iViewpoint);
}

// An arc from 0 to 1.5 that a mirror turns into 0 to -1.5 is sent as -1.5 to 0. An arc that
// already ran downwards in the model keeps its order.
void VUXPrintRender::DrawArcInPlane(const VUXPrt2DArc& iArc, float iPageRotation, int iFilled,
                                    VUXViewpoint& iViewpoint) {
    PageArc arc{
        .centre = ToPage(iArc.centre, &iViewpoint),
        .radius1 = Get2DDistance(static_cast<float>(iArc.a), &iViewpoint),
        .radius2 = Get2DDistance(static_cast<float>(iArc.b), &iViewpoint),
        .start = Get2DAngle(static_cast<float>(iArc.start), &iViewpoint),
        .end = Get2DAngle(static_cast<float>(iArc.end), &iViewpoint),
        .rotation = iPageRotation,
    };
    // A mirror makes the arc run the other way round.
    if (iArc.end > iArc.start && arc.start > arc.end) std::swap(arc.start, arc.end);
    // Angles that differ as doubles, such as 1 and 1.00000001, can meet in one float; nothing is
    // sent then.
    if (arc.start != arc.end) SendArc(arc, iFilled);
}

// A parallel view turns an ellipse into another ellipse, so the arc can stay an arc. Perspective
// moves the centre of the image away from the image of the centre, so the curve is followed point
// by point. Seen nearly edge on, the ellipse has next to no second radius, and a line between the
// arc's ends takes its place.
void VUXPrintRender::DrawArcInSpace(const VUXPrt2DArc& iArc, int iFilled, VUX3DViewpoint& iViewpoint) {
    const auto project = [&](const VUXMathPoint2D& iPoint) { return ToPage(iPoint, &iViewpoint); };
    if (iViewpoint.GetProjectionType() == VUX3DViewpoint::kPerspective) {
        Draw2DEllipticalArc(iArc);
    } else if (vuxprt::IsNearlyStraight(iArc, project)) {
        SendPolyline({project(PointOnArc(iArc, iArc.end)), project(PointOnArc(iArc, iArc.start))}, kTessSegments);
    } else {
        SendArc(Get2DEllipse(iArc, iViewpoint), iFilled);
    }
}

void VUXPrintRender::Draw2DEllipticalArc(const VUXPrt2DArc& iArc) {
    std::vector<Point2f> page;
    for (const VUXMathPoint2D& point : vuxprt::ArcPointsByDegree(iArc)) page.push_back(ToPage(point));
    if (!page.empty()) SendPolyline(std::move(page), kTessCurve);
}

// Both searches, for the maximum and then the minimum, write to the same ellipse. ProjectArc takes
// that ellipse, so it has to come last.
PageArc VUXPrintRender::Get2DEllipse(const VUXPrt2DArc& iArc, VUXViewpoint& iViewpoint) {
    const auto project = [&](const VUXMathPoint2D& iPoint) { return ToPage(iPoint, &iViewpoint); };
    PageArc ellipse{.centre = project(iArc.centre)};
    double centre[] = {iArc.centre.x, iArc.centre.y};
    for (const bool wantsMax : {true, false}) {
        Get2DEllipseExtremum(centre, iArc.a, iArc.b, iArc.tilt, &iViewpoint, kExtremumSamples, wantsMax,
                             &ellipse.radius1, &ellipse.radius2, &ellipse.rotation, this);
    }
    return vuxprt::ProjectArc(iArc, ellipse, project, IsMirroringViewpoint(&iViewpoint));
}

void VUXPrintRender::SendArc(const PageArc& iArc, int iFilled) {
    SendPrimitive(std::make_unique<VUXPrintArcPrimitive>(iArc, iFilled, LineStyle()));
}
