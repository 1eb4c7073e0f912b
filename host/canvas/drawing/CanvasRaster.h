#pragma once

#include <memory>

#include "host/canvas/VUXPrintAttributes.h"
#include "host/canvas/drawing/CairoPointers.h"
#include "host/canvas/drawing/CanvasPath.h"

class VUXPixelImage;

namespace vuxhost {

using CanvasContext = CairoPtr<cairo_t>;
using CanvasSource = std::shared_ptr<cairo_pattern_t>;

CanvasSource AdoptSource(cairo_pattern_t* iPattern);
cairo_matrix_t ToCairo(const VUXMath3x3Matrix& iMatrix);
cairo_operator_t ToCairo(VUX2DGTransferMode iMode);
void AppendPath(cairo_t* iContext, const CanvasPath& iPath);

/// Premultiplied pixels on an endless transparent plane, of which only the box that was drawn on is stored. Row y of
/// the plane is row y of the surface: the picture is turned the right way up when it is read. Copies share pixels.
class CanvasRaster {
public:
    CanvasRaster() = default;
    explicit CanvasRaster(cairo_format_t iFormat) : _format(iFormat) {}
    /// The image with its lower left corner at (iX, iY).
    explicit CanvasRaster(const VUXPixelImage& iImage, int iX = 0, int iY = 0);

    const PixelBox& Box() const { return _box; }

    /// A context that draws within iArea, for which room is made. Spare room stays within iLimit.
    CanvasContext Open(const PixelBox& iArea, const PixelBox& iLimit);
    CanvasContext Open(const PixelBox& iArea) { return Open(iArea, iArea); }

    /// The pixels as a source, in the coordinates of the plane.
    CanvasSource Source() const;

    /// Writes iArea as straight RGBA, top row first, into a buffer of zeros.
    void Read(const PixelBox& iArea, unsigned char* oPixels) const;

    /// Makes each pixel as opaque as it is bright, and black.
    void TurnLuminanceIntoAlpha();

private:
    void Reserve(const PixelBox& iBox);
    std::uint32_t* Row(int iY) const;

    cairo_format_t _format = CAIRO_FORMAT_ARGB32;
    PixelBox _box;
    std::shared_ptr<cairo_surface_t> _surface;
};

}  // namespace vuxhost
