/*
 * Holds a filled area's contours and optional texture until its bulky data is dropped.
 */
#include "scene/primitives/VUXPrintPolygonPrimitive.h"

#include <utility>

VUXPrintPolygonPrimitive::VUXPrintPolygonPrimitive(std::vector<vuxprt::Point2f> iPoints, bool iBlanking,
                                                   const vuxprt::PrimitiveStyle& iStyle)
    : VUXPrintPrimitive(iStyle, VUXPrintPrimitiveType::Polygon), _points(std::move(iPoints)), _blanking(iBlanking) {}

void VUXPrintPolygonPrimitive::SetTexture(const VUXPixelImage* iTexture, std::vector<int> iCounts,
                                          const vuxprt::TextureMapping& iMapping) {
    // Leaves before the counts and mapping change, so a null image keeps any texture set earlier.
    if (!iTexture) return;
    _texture = VUXMakeRef<VUXTexturePixelImage>(*iTexture);
    _counts = std::move(iCounts);
    _mapping = iMapping;
}

void VUXPrintPolygonPrimitive::FreeData() {
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    _points = std::vector<vuxprt::Point2f>();
    _counts = std::vector<int>();
    _texture.Reset();
}
