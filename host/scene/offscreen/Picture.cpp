/*
 * Collects faces and marks and paints them with cairo when Flush is called. The background is
 * painted once, on construction, so each Flush adds to what is already there. Faces go into a
 * buffer that also decides which parts of a StrokeBehindFaces mark are visible, which is why it
 * must live until all marks are painted. Read then copies the raster out.
 */
#include "host/scene/offscreen/Picture.h"

#include <algorithm>

#include "host/kernel/VUXNumbers.h"

namespace vuxhost {
namespace {

void AddChains(cairo_t* iContext, const std::vector<Chain>& iChains) {
    for (const Chain& chain : iChains) {
        // Without a new sub-path the first cairo_line_to would draw a line from the end of the
        // previous chain.
        cairo_new_sub_path(iContext);
        for (const ShadedPoint& vertex : chain) cairo_line_to(iContext, vertex.point.x, vertex.point.y);
        // Closing gives the ends of a loop a join instead of two caps.
        if (chain.size() > 2 && chain.front().point.DistanceTo(chain.back().point) < 1e-6) cairo_close_path(iContext);
    }
}

void SetColor(cairo_t* iContext, const Rgba& iColor) {
    cairo_set_source_rgba(iContext, iColor[0], iColor[1], iColor[2], iColor[3]);
}

}  // namespace

Picture::Picture(int iWidth, int iHeight, const Rgba& iBackground)
    : _box{0, 0, iWidth, iHeight}, _background(iBackground) {
    const CanvasContext context = _raster.Open(_box);
    SetColor(context.get(), iBackground);
    cairo_paint(context.get());
}

void Picture::AddFace(const Chain& iRing, const Rgba& iColor) {
    // The buffer is made for the first face only, so an empty _faces also means that nothing can
    // hide a line.
    if (!_faces) _faces.emplace(_box.Width(), _box.Height());
    _faces->AddFace(iRing, {iColor[0], iColor[1], iColor[2]});
}

void Picture::Flush(const PixelBox& iArea) {
    const CanvasContext context = _raster.Open(iArea.Intersection(_box));
    if (_faces) {
        cairo_set_source(context.get(), CanvasRaster(_faces->Colors()).Source().get());
        cairo_paint(context.get());
    }
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    // Stability matters: marks of equal priority keep the order in which they were added, so the
    // later one covers the earlier.
    std::ranges::stable_sort(_marks, {}, &Mark::priority);
    for (const Mark& mark : _marks) {
        // Keeps the clip, source, dashes and fill rule of one mark from reaching the next.
        cairo_save(context.get());
        Paint(context.get(), mark);
        cairo_restore(context.get());
    }
    _marks.clear();
    _faces.reset();
}

void Picture::Paint(cairo_t* iContext, const Mark& iMark) const {
    if (iMark.scissor) {
        // cairo_clip uses up the path, so the mark starts with an empty one. A scissor with no
        // area hides the whole mark.
        AddChains(iContext, *iMark.scissor);
        cairo_clip(iContext);
    }
    SetColor(iContext, iMark.color);
    if (iMark.source) cairo_set_source(iContext, iMark.source.get());

    if (iMark.kind == Mark::Kind::StrokeBehindFaces && _faces) {
        for (const Chain& chain : iMark.chains) AddChains(iContext, _faces->VisibleParts(chain));
    } else {
        AddChains(iContext, iMark.chains);
    }
    if (iMark.kind == Mark::Kind::FillEvenOdd) cairo_set_fill_rule(iContext, CAIRO_FILL_RULE_EVEN_ODD);
    if (iMark.kind == Mark::Kind::FillEvenOdd || iMark.kind == Mark::Kind::FillNonZero) {
        cairo_fill(iContext);
    } else {
        cairo_set_line_width(iContext, iMark.width);
        // An empty list of dashes gives a solid line.
        cairo_set_dash(iContext, iMark.dashes.data(), static_cast<int>(iMark.dashes.size()), 0);
        cairo_stroke(iContext);
    }
}

void Picture::Read(VUXPixelImage& oImage) const {
    const std::span pixels(oImage.GetPixelsToModify(), std::size_t{4} * _box.Width() * _box.Height());
    std::ranges::fill(pixels, 0);
    _raster.Read(_box, pixels.data());
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Only pixels with zero alpha are changed, and their alpha stays zero. A background
        // channel of 0.5 becomes 0.5 * 255 + 0.5 = 128.
        for (int channel = 0; channel < 3 && pixels[i + 3] == 0; ++channel) {
            pixels[i + channel] = static_cast<unsigned char>(VUXToInt(_background[channel] * 255 + 0.5));
        }
    }
}

}  // namespace vuxhost
