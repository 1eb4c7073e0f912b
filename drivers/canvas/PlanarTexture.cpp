/*
 * Wraps an image in a texture and puts it into a material with planar mapping, one plane for each
 * texture coordinate. The wrapping given applies to both directions.
 */
#include "drivers/canvas/PlanarTexture.h"

namespace vuxprt {

VUXRef<VUXGraphicMaterial> CreatePlanarTexture(const VUXPixelImage& iImage, VUXTextureWrapping iWrapping,
                                               std::span<const float, 4> iU, std::span<const float, 4> iV) {
    const auto texture = VUXMakeRef<VUXTexturePixelImage>(iImage);
    auto material = VUXMakeRef<VUXGraphicMaterial>(texture.Get(), kTextureReplace, kTextureLinear, kTextureLinearMipmap,
                                                   kMappingPlanar, iWrapping, iWrapping, nullptr, nullptr);
    material->SetMaterialPropertiesActivation(1);
    // Rows are handed on whole, with their third number too.
    material->SetPlanar(0, iU[0], iU[1], iU[2], iU[3]);
    material->SetPlanar(1, iV[0], iV[1], iV[2], iV[3]);
    return material;
}

}  // namespace vuxprt
