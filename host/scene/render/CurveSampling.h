#pragma once

#include <span>
#include <vector>

#include "host/scene/primitives/VUX2DPrimitives.h"

// Curves as polylines, two floats a point, for the renders that have no curves of their own. Each function answers
// nothing for a curve that is not well formed.
namespace vuxhost {

std::vector<float> SampleArc(const VUX2DArcEllipseGP::Data& iArc);
std::vector<float> SamplePolyBezier(std::span<const float> iPoints);
std::vector<float> SampleNurbs(const VUX2DNurbsGP::Data& iCurve);

}  // namespace vuxhost
