/*
 * Points the Cairo painter at a bitmap's own memory, so that drawing changes its pixels directly.
 */
#include "host/windows/backends/BitmapBackend.h"

namespace vuxhost {

bool BitmapBackend::PaintOn(const std::shared_ptr<Bitmap>& iBitmap) {
    // Must come first: the old context paints into bits that the old _bitmap keeps alive.
    Close();
    _bitmap = iBitmap;
    const DibView& view = _bitmap->view;
    // Other depths are accepted but stay closed, so drawing leaves them unchanged.
    if (view.bitsPerPixel != 32) return true;

    const CairoPtr<cairo_surface_t> surface(cairo_image_surface_create_for_data(
        _bitmap->bits.data(), CAIRO_FORMAT_RGB24, view.width, view.height, static_cast<int>(view.RowBytes())));
    const double width = view.width;
    const double height = view.height;
    // In a bottom-up bitmap 100 rows high, device y 0 maps to 100 and y 100 to 0.
    Open(surface.get(), view.bottomUp ? Affine{1, 0, 0, -1, 0, height} : Affine{}, {0, 0, width, height});
    return true;
}

}  // namespace vuxhost
