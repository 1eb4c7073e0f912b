/*
 * Holds pixels in a Cairo image surface that covers just the box in use and grows on demand. A
 * device offset lets callers keep to canvas coordinates wherever that box lies. Open makes room
 * and gives a context clipped to the area, and Source lets the raster be painted elsewhere. The
 * constructor and Read convert between straight RGBA, whose first row has the highest y, and
 * Cairo's premultiplied words, whose first row has the lowest. Code that touches the words
 * directly has to flush before and mark the surface dirty after writing.
 */
#include "host/canvas/drawing/CanvasRaster.h"

#include <algorithm>
#include <array>

#include "host/images/VUXPixelImage.h"

namespace vuxhost {
namespace {

/// By VUX2DGTransferMode.
constexpr std::array kOperators = {
    CAIRO_OPERATOR_CLEAR,      CAIRO_OPERATOR_SOURCE,     CAIRO_OPERATOR_DEST,        CAIRO_OPERATOR_OVER,
    CAIRO_OPERATOR_DEST_OVER,  CAIRO_OPERATOR_IN,         CAIRO_OPERATOR_DEST_IN,     CAIRO_OPERATOR_OUT,
    CAIRO_OPERATOR_DEST_OUT,   CAIRO_OPERATOR_ATOP,       CAIRO_OPERATOR_DEST_ATOP,   CAIRO_OPERATOR_XOR,
    CAIRO_OPERATOR_ADD,        CAIRO_OPERATOR_MULTIPLY,   CAIRO_OPERATOR_SCREEN,      CAIRO_OPERATOR_OVERLAY,
    CAIRO_OPERATOR_DARKEN,     CAIRO_OPERATOR_LIGHTEN,    CAIRO_OPERATOR_COLOR_DODGE, CAIRO_OPERATOR_COLOR_BURN,
    CAIRO_OPERATOR_HARD_LIGHT, CAIRO_OPERATOR_SOFT_LIGHT, CAIRO_OPERATOR_DIFFERENCE,  CAIRO_OPERATOR_EXCLUSION};

std::uint32_t Premultiplied(const unsigned char* iRgba) {
    const std::uint32_t alpha = iRgba[3];
    // Adding 127 rounds to the nearest: 200 at alpha 128 is stored as 100.
    const auto channel = [&](int iIndex) { return (iRgba[iIndex] * alpha + 127) / 255; };
    return alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
}

void Unmultiply(std::uint32_t iPixel, unsigned char* oRgba) {
    const std::uint32_t alpha = iPixel >> 24;
    // Leaves the output bytes as they were, so the caller decides what a transparent pixel looks
    // like.
    if (alpha == 0) return;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t channel = iPixel >> (16 - 8 * i) & 0xFF;
        // Rounding can cost a step on the way back: 100 at alpha 128 gives 199, not 200. The limit
        // stops a channel greater than its alpha from wrapping round in the byte.
        oRgba[i] = alpha == 255 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha);
    }
    oRgba[3] = alpha;
}

}  // namespace

CanvasSource AdoptSource(cairo_pattern_t* iPattern) { return {iPattern, CairoRelease()}; }

cairo_matrix_t ToCairo(const VUXMath3x3Matrix& iMatrix) {
    // Cairo takes the matrix column by column. The third row has no place there, so perspective is
    // lost.
    return {iMatrix(0, 0), iMatrix(1, 0), iMatrix(0, 1), iMatrix(1, 1), iMatrix(0, 2), iMatrix(1, 2)};
}

cairo_operator_t ToCairo(VUX2DGTransferMode iMode) {
    // As an unsigned number a negative mode becomes huge, so one comparison catches both ends.
    // Unknown modes draw as source over.
    return static_cast<std::size_t>(iMode) < kOperators.size() ? kOperators[iMode] : CAIRO_OPERATOR_OVER;
}

// Adds to the path already in the context, and the points still pass through the context's own
// matrix.
void AppendPath(cairo_t* iContext, const CanvasPath& iPath) {
    const VUXMathPoint2D* p = iPath.Points().data();
    for (const CanvasPath::Verb verb : iPath.Verbs()) {
        switch (verb) {
            case CanvasPath::Verb::Move:
                cairo_move_to(iContext, p->x, p->y);
                ++p;
                break;
            case CanvasPath::Verb::Line:
                cairo_line_to(iContext, p->x, p->y);
                ++p;
                break;
            case CanvasPath::Verb::Cubic:
                cairo_curve_to(iContext, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                p += 3;
                break;
            case CanvasPath::Verb::Close:
                cairo_close_path(iContext);
                break;
        }
    }
}

CanvasRaster::CanvasRaster(const VUXPixelImage& iImage, int iX, int iY) {
    Reserve({iX, iY, iX + iImage.GetWidth(), iY + iImage.GetHeight()});
    // The box stays empty when the image has no pixels, and also when Reserve could not create a
    // surface.
    if (_box.IsEmpty()) return;

    std::vector<unsigned char> rgba(4 * _box.Width());
    for (int row = 0; row < _box.Height(); ++row) {
        iImage.ReadRGBARow(row, rgba.data());
        // Turns the image over: its row 0 goes to the highest y of the box.
        std::uint32_t* pixels = Row(_box.y1 - 1 - row);
        for (int x = 0; x < _box.Width(); ++x) pixels[x] = Premultiplied(&rgba[4 * x]);
    }
    cairo_surface_mark_dirty(_surface.get());
}

CanvasContext CanvasRaster::Open(const PixelBox& iArea, const PixelBox& iLimit) {
    if (const PixelBox needed = _box.Union(iArea); needed != _box) {
        // Spare room in proportion keeps the copying linear in the final size.
        const int spare = _box.IsEmpty() ? 0 : std::max(needed.Width(), needed.Height()) / 2;
        // A box of 0 to 100 both ways that needs width 110 is grown by 55 a side, and a limit of 0
        // to 200 leaves 165 by 155. The final union keeps the requested area even where it passes
        // the limit.
        Reserve(needed.Grown(spare).Intersection(iLimit).Union(needed));
    }
    CanvasContext context(cairo_create(_surface.get()));
    // Cairo accepts negative sizes and would cover the area on the other side, so an empty box is
    // made to clip everything away.
    cairo_rectangle(context.get(), iArea.x0, iArea.y0, std::max(iArea.Width(), 0), std::max(iArea.Height(), 0));
    cairo_clip(context.get());
    return context;
}

CanvasSource CanvasRaster::Source() const {
    // The pattern refers to the surface itself and not to a copy. A raster without one paints as
    // transparent.
    return AdoptSource(_surface ? cairo_pattern_create_for_surface(_surface.get())
                                : cairo_pattern_create_rgba(0, 0, 0, 0));
}

void CanvasRaster::Read(const PixelBox& iArea, unsigned char* oPixels) const {
    const PixelBox stored = iArea.Intersection(_box);
    if (stored.IsEmpty()) return;

    cairo_surface_flush(_surface.get());
    for (int y = stored.y0; y < stored.y1; ++y) {
        const std::uint32_t* pixels = Row(y);
        // Rows are spaced for the whole of iArea, even if only part is stored: for y from 0 to 10,
        // y = 9 fills the first row.
        unsigned char* row = oPixels + std::size_t{4} * iArea.Width() * (iArea.y1 - 1 - y);
        for (int x = stored.x0; x < stored.x1; ++x) Unmultiply(pixels[x - _box.x0], row + 4 * (x - iArea.x0));
    }
}

void CanvasRaster::TurnLuminanceIntoAlpha() {
    if (_box.IsEmpty()) return;
    cairo_surface_flush(_surface.get());
    for (int y = _box.y0; y < _box.y1; ++y) {
        for (std::uint32_t& pixel : std::span(Row(y), _box.Width())) {
            // The weights of linear sRGB, in 256ths.
            pixel = (54 * (pixel >> 16 & 0xFF) + 183 * (pixel >> 8 & 0xFF) + 19 * (pixel & 0xFF)) >> 8 << 24;
        }
    }
    cairo_surface_mark_dirty(_surface.get());
}

void CanvasRaster::Reserve(const PixelBox& iBox) {
    if (iBox.IsEmpty()) return;
    CairoPtr<cairo_surface_t> surface(cairo_image_surface_create(_format, iBox.Width(), iBox.Height()));
    // On failure the old surface and box both stay, still matching each other.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;

    // Maps the box's corner (x0, y0) to the first pixel of the surface.
    cairo_surface_set_device_offset(surface.get(), -iBox.x0, -iBox.y0);
    if (_surface) {
        const CanvasContext copy(cairo_create(surface.get()));
        cairo_set_source(copy.get(), Source().get());
        cairo_paint(copy.get());
    }
    // Surface and box change together, because Row finds its address from both.
    _surface = std::move(surface);
    _box = iBox;
}

// iY must lie within the box; nothing checks it. The word pointer suits 32-bit pixels, not the
// single bytes of an A8 raster.
std::uint32_t* CanvasRaster::Row(int iY) const {
    const std::size_t stride = cairo_image_surface_get_stride(_surface.get());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_surface.get()) + stride * (iY - _box.y0));
}

}  // namespace vuxhost
