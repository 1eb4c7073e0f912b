#pragma once

#include <vector>

#include "host/clipping/VUXPrt2DPolyPolygon.h"

namespace vuxhost {

/// The columns [x0, x1) of the rows [y0, y1).
struct PixelBlock {
    int x0;
    int y0;
    int x1;
    int y1;

    bool operator==(const PixelBlock&) const = default;
};

struct PixelGrid {
    VUXMathPoint2D corner;  ///< Of the pixel (0, 0).
    VUXMathVector2D pixelSize;
    int width;
    int height;
};

/// Blocks that together hold the pixels whose centres lie in the region.
std::vector<PixelBlock> CutPixels(const VUXPrt2DPolyPolygon& iRegion, const PixelGrid& iGrid);

}  // namespace vuxhost
