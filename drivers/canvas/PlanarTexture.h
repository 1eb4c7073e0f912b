#pragma once

#include <span>

#include "host/scene/attributes/VUXGraphicMaterial.h"

namespace vuxprt {

/// A material that shows an image as it is. A point's place in the image is row[0] x + row[1] y + row[3], across for
/// iU and up for iV, with 0 and 1 at the image's borders.
VUXRef<VUXGraphicMaterial> CreatePlanarTexture(const VUXPixelImage& iImage, VUXTextureWrapping iWrapping,
                                               std::span<const float, 4> iU, std::span<const float, 4> iV);

}  // namespace vuxprt
