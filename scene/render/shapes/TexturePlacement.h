#pragma once

#include "framework/geometry/Point2f.h"
#include "host/math/VUXMath2D.h"
#include "scene/primitives/VUXPrintPolygonPrimitive.h"

namespace vuxprt {

/// By how many degrees a texture must be turned to lie upright on the page: 90, 270, or 0 when it need not or cannot
/// be. iPageXAxis is the image on the page of the model's x axis.
int TextureTurn(const TextureMapping& iMapping, Point2f iPageXAxis);

/// The mapping of the texture once it is turned by 90 or 270 degrees.
TextureMapping TurnedMapping(TextureMapping iMapping, int iDegrees);

/// Restates a mapping of model coordinates for page coordinates, given the page images of (0, 0) and (1, 1).
TextureMapping PageMapping(const TextureMapping& iMapping, const VUXMathPoint2D& iOrigin, const VUXMathPoint2D& iUnit);

}  // namespace vuxprt
