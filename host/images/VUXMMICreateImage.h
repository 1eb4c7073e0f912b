#pragma once

#include <array>
#include <cstdint>

class VUXPixelImage;

/// A triangle of the plane, paired with the triangle of a texture that is stretched over it.
struct VUXMMITriangle2DP {
    /// The texture repeats beyond its edges; without this flag its edge pixels are drawn out.
    static constexpr std::int32_t kRepeatTexture = 1 << 1;

    struct Vertex {
        double x = 0;
        double y = 0;
        double u = 0;  ///< From 0 at the left of the texture to 1 at its right.
        double v = 0;  ///< From 0 at its bottom to 1 at its top.
        double reserved = 0;
    };

    std::int32_t flags = 0;
    std::array<Vertex, 3> vertices;
};
static_assert(sizeof(VUXMMITriangle2DP) == 128);

/// Paints an RGBA texture through triangles into a new RGBA image that spans their bounding box, with about
/// iResolution pixels to the unit, and is transparent between them. Null when the box is flat or too large.
VUXPixelImage* VUXMMICreateImage(const VUXMMITriangle2DP* iTriangles, int iCount, double iResolution,
                                 const VUXPixelImage* iTexture);
