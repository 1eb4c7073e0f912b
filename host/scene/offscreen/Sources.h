#pragma once

#include "host/canvas/drawing/CanvasRaster.h"

class VUXGraphicMaterial;

// What Cairo fills with in place of a colour. Each is null when there is nothing to fill with or the mapping collapses.
namespace vuxhost {

/// The texture or the gradient of a material.
CanvasSource MaterialSource(const VUXGraphicMaterial& iMaterial, const cairo_matrix_t& iModelToPixels);

/// An image, of which the mapping places the unit square.
CanvasSource ImageSource(const VUXPixelImage& iImage, const cairo_matrix_t& iUnitToPixels);

}  // namespace vuxhost
