#pragma once

#include <functional>
#include <vector>

#include "framework/geometry/Point2f.h"
#include "host/clipping/VUXPrt2DElements.h"
#include "scene/primitives/VUXPrintArcPrimitive.h"

// Arcs of a model's plane, and what becomes of them on the page. Angles are radians.
namespace vuxprt {

/// Carries a point of the model's plane to the page.
using PlaneProjection = std::function<Point2f(const VUXMathPoint2D&)>;

VUXMathPoint2D PointOnArc(const VUXPrt2DArc& iArc, double iParameter);

/// The hundred vertices of a filled arc; the last lies one step short of the end.
std::vector<VUXMathPoint2D> FilledArcOutline(const VUXPrt2DArc& iArc);

/// About one point a degree from start to end, and the end once more; none for an arc that runs backwards.
std::vector<VUXMathPoint2D> ArcPointsByDegree(const VUXPrt2DArc& iArc);

/// The ends, in pairs, of as many chords of iStep as reach the end of the arc or pass it.
std::vector<Point2f> ArcChords(const VUXPrt2DArc& iArc, double iStep);

/// Whether the arc is a short piece of a huge ellipse that its chord can stand for on the page.
bool IsNearlyStraight(const VUXPrt2DArc& iArc, const PlaneProjection& iProject);

/// The image of an arc under a parallel projection. iEllipse gives the centre, the semi-axes and the rotation of the
/// image of the whole ellipse, as estimated; the result has them refined, and the angles of the arc's ends.
/// Seen edge-on, the arc runs along an ellipse whose second semi-axis is 0.
PageArc ProjectArc(const VUXPrt2DArc& iArc, PageArc iEllipse, const PlaneProjection& iProject, bool iMirrored);

}  // namespace vuxprt
