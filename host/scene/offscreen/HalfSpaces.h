#pragma once

#include <span>
#include <vector>

#include "host/scene/viewpoints/VUX3DViewpoint.h"

namespace vuxhost {

using HalfSpace = VUX3DViewpoint::Boundary;

/// A point with a brightness, which is carried along where an edge is cut.
struct ShadedPoint {
    VUXMathPoint point;
    double light = 1;
};
using Chain = std::vector<ShadedPoint>;

bool IsInside(const VUXMathPoint& iPoint, std::span<const HalfSpace> iSpaces);

/// The part of a ring that lies in all half-spaces. Nothing is left of a ring with a point that is not finite.
Chain ClipRing(Chain iRing, std::span<const HalfSpace> iSpaces);

/// The pieces of a polyline that lie in all half-spaces. A point that is not finite is left out.
std::vector<Chain> ClipPolyline(const Chain& iLine, std::span<const HalfSpace> iSpaces);

}  // namespace vuxhost
