#pragma once

#include <vector>

#include "host/canvas/model/VUXPrtPathElt.h"

namespace vuxhost {

struct Contour {
    std::vector<VUXMathPoint2D> points;  ///< At least two; a closed contour does not repeat its first.
    bool closed = false;
};

/// The sub-paths as polylines, within a fixed small fraction of the path's own size.
/// Empty when a segment is null or relative.
std::vector<Contour> FlattenPath(const VUXPrtPathElt& iPath);

/// The same for a path, rectangle, circle, ellipse, line, polyline or polygon, without its transform.
std::vector<Contour> FlattenShape(const VUXPrtShapeElt* iShape);

/// The point of an arc's ellipse at a parametric angle.
VUXMathPoint2D PointOnEllipse(const VUXPrtPathArc& iArc, double iAngle);

}  // namespace vuxhost
