/*
 * Builds the Cairo patterns that fill shapes where a plain colour will not do: a material's
 * gradient or texture, or an image. Each path pairs its pattern with a matrix from model to
 * pattern coordinates, and a shared last step joins that with the caller's model-to-pixel matrix.
 * The finished pattern is looked up by pixel, so it suits a context whose user space is pixels. A
 * matrix that cannot be inverted ends in null.
 */
#include "host/scene/offscreen/Sources.h"

#include <string>

#include "host/scene/attributes/VUXGraphicMaterial.h"

namespace vuxhost {
namespace {

/// Places a source, given how model coordinates map to its own and to pixels.
CanvasSource Placed(CanvasSource iSource, const cairo_matrix_t& iModelToSource, cairo_matrix_t iModelToPixels) {
    if (cairo_matrix_invert(&iModelToPixels) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_matrix_t pixelsToSource;
    // Cairo applies the first operand first: pixel to model, then model to source. With a unit
    // square drawn 128 pixels wide and an image of 64, pixel 32 becomes 0.25 and then column 16.
    cairo_matrix_multiply(&pixelsToSource, &iModelToPixels, &iModelToSource);
    cairo_pattern_set_matrix(iSource.get(), &pixelsToSource);
    // A pattern keeps its first error, so this one test also catches a failed creation and a
    // singular source matrix.
    return cairo_pattern_status(iSource.get()) == CAIRO_STATUS_SUCCESS ? iSource : nullptr;
}

CanvasSource PlacedImage(const VUXPixelImage& iImage, const VUXGraphicMaterial::Plane& iS,
                         const VUXGraphicMaterial::Plane& iT, cairo_extend_t iExtend,
                         const cairo_matrix_t& iModelToPixels) {
    const double width = iImage.GetWidth();
    const double height = iImage.GetHeight();
    CanvasSource source = CanvasRaster(iImage).Source();
    cairo_pattern_set_extend(source.get(), iExtend);
    // Cairo's order is xx, yx, xy, yy, x0, y0. The planes yield fractions of the image, hence the
    // scaling by its size; their third coefficient has no part in a flat drawing.
    return Placed(std::move(source),
                  {iS[0] * width, iT[0] * height, iS[1] * width, iT[1] * height, iS[3] * width, iT[3] * height},
                  iModelToPixels);
}

CanvasSource GradientSource(const VUXGraphicMaterial& iMaterial, const cairo_matrix_t& iModelToPixels) {
    const auto value = [&iMaterial](const std::string& iName) { return iMaterial.GetParameterValue(iName)[0]; };
    // A linear gradient runs from A to B, but a radial one starts as a point at B and ends on the
    // circle around A.
    CanvasSource source = AdoptSource(
        value("Linear") != 0 ? cairo_pattern_create_linear(value("PtAX"), value("PtAY"), value("PtBX"), value("PtBY"))
                             : cairo_pattern_create_radial(value("PtBX"), value("PtBY"), 0, value("PtAX"),
                                                           value("PtAY"), value("Radius")));
    for (int stop = 0; stop < value("NbStop"); ++stop) {
        const std::string color = "StopColor" + std::to_string(stop);
        // The first missing colour ends the list, whatever NbStop says.
        if (!iMaterial.getParameter(color.c_str())) break;
        const auto [red, green, blue, alpha] = iMaterial.GetParameterValue(color);
        cairo_pattern_add_color_stop_rgba(source.get(), value("StopOffset" + std::to_string(stop)), red, green, blue,
                                          alpha);
    }
    const float spread = value("Spread");
    cairo_pattern_set_extend(source.get(), spread == 1   ? CAIRO_EXTEND_REFLECT
                                           : spread == 2 ? CAIRO_EXTEND_REPEAT
                                                         : CAIRO_EXTEND_PAD);
    return Placed(std::move(source),
                  {value("a11"), value("a21"), value("a12"), value("a22"), value("a13"), value("a23")}, iModelToPixels);
}

}  // namespace

CanvasSource MaterialSource(const VUXGraphicMaterial& iMaterial, const cairo_matrix_t& iModelToPixels) {
    // A shader takes precedence: with one, the texture is not looked at.
    if (iMaterial.HasShader()) return GradientSource(iMaterial, iModelToPixels);
    const VUXPixelImage* texture = iMaterial.GetTextureImage();
    if (!texture || iMaterial.GetMaterialPropertiesActivation() != 1) return nullptr;
    return PlacedImage(*texture, iMaterial.GetPlanar(0), iMaterial.GetPlanar(1),
                       iMaterial.GetWrapping() == kTextureRepeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD,
                       iModelToPixels);
}

CanvasSource ImageSource(const VUXPixelImage& iImage, const cairo_matrix_t& iUnitToPixels) {
    return PlacedImage(iImage, {1, 0, 0, 0}, {0, 1, 0, 0}, CAIRO_EXTEND_PAD, iUnitToPixels);
}

}  // namespace vuxhost
