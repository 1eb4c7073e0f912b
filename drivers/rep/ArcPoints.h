#pragma once

#include <vector>

#include "framework/geometry/Point2f.h"
#include "host/scene/primitives/VUX2DPrimitives.h"

namespace vuxprt {

/// At most 149 points at even steps along an arc, both ends included, as close as the host's 2D accuracy asks.
/// iFactor scales the fixed accuracy. Empty for an arc without a radius or too small for the accuracy.
std::vector<Point2f> retrieveArcEllipsePoints(VUX2DArcEllipseGP::Data iArc, double iFactor);

}  // namespace vuxprt
