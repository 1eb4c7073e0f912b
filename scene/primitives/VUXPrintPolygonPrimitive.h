#pragma once

#include <array>
#include <span>
#include <vector>

#include "framework/geometry/Point2f.h"
#include "host/scene/attributes/VUXTexturePixelImage.h"
#include "scene/primitives/VUXPrintPrimitive.h"

namespace vuxprt {

/// The coefficients of x, y and z and the constant that give one texture coordinate of a point.
using TextureRow = std::array<float, 4>;

/// How a texture lies on a plane.
struct TextureMapping {
    TextureRow s{};
    TextureRow t{};
};

}  // namespace vuxprt

/// A filled area: one polygon in a plain colour, or several contours under a texture.
class VUXPrintPolygonPrimitive : public VUXPrintPrimitive {
public:
    /// A blanking polygon is the box that clears the drawing behind a text.
    VUXPrintPolygonPrimitive(std::vector<vuxprt::Point2f> iPoints, bool iBlanking,
                             const vuxprt::PrimitiveStyle& iStyle);

    /// Keeps a copy of the image, and the number of points of each contour. Nothing is kept without an image.
    void SetTexture(const VUXPixelImage* iTexture, std::vector<int> iCounts, const vuxprt::TextureMapping& iMapping);

    std::span<const vuxprt::Point2f> GetPoints() const { return _points; }
    bool IsBlanking() const { return _blanking; }
    const VUXTexturePixelImage* GetTexture() const { return _texture.Get(); }
    std::span<const int> GetSubPolygonCounts() const { return _counts; }
    const vuxprt::TextureMapping& GetTextureMapping() const { return _mapping; }
    void FreeData();

private:
    std::vector<vuxprt::Point2f> _points;
    bool _blanking;
    VUXRef<VUXTexturePixelImage> _texture;
    std::vector<int> _counts;
    vuxprt::TextureMapping _mapping;
};
