/*
 * Keeps a stack of saved states and layers, and sends drawing to the top layer through the current
 * clip and knockout. SaveLayer pushes an empty raster that takes what is drawn until its Restore,
 * when Composite filters it and blends it onto the layer below. Clip shapes are only gathered by
 * AddClipShape; ApplyClip turns them into one coverage mask, which Draw and Composite then use.
 */
#include "host/canvas/drawing/CanvasBitmap.h"

#include "host/images/VUXPixelImage.h"

namespace vuxhost {
namespace {

/// Whether the operator also changes what lies where its source is transparent.
bool ReachesBeyondSource(cairo_operator_t iOperator) {
    // With DEST_IN, for example, a transparent source erases the target, so Composite must then
    // work on all of the lower layer and not just on the box of the upper one.
    return iOperator == CAIRO_OPERATOR_IN || iOperator == CAIRO_OPERATOR_OUT || iOperator == CAIRO_OPERATOR_DEST_IN ||
           iOperator == CAIRO_OPERATOR_DEST_ATOP;
}

void PaintWith(cairo_t* iContext, cairo_operator_t iOperator, const CanvasSource& iSource) {
    cairo_set_operator(iContext, iOperator);
    cairo_set_source(iContext, iSource.get());
    cairo_paint(iContext);
}

/// Draws apart from the target, takes away what iCoverage does not cover and what iKnockedOut does, and lays the rest
/// down. Either may be null.
void DrawThrough(cairo_t* iContext, cairo_operator_t iOperator, const CanvasSource& iCoverage,
                 const CanvasSource& iKnockedOut, const CanvasBitmap::Drawing& iDraw) {
    // Without a mask the drawing can meet the target directly, which spares the group.
    if (!iCoverage && !iKnockedOut) {
        cairo_set_operator(iContext, iOperator);
        return iDraw(iContext);
    }
    cairo_push_group(iContext);
    // A clip or transform left behind by iDraw would otherwise limit the mask paints that follow.
    cairo_save(iContext);
    iDraw(iContext);
    cairo_restore(iContext);
    if (iCoverage) PaintWith(iContext, CAIRO_OPERATOR_DEST_IN, iCoverage);
    if (iKnockedOut) PaintWith(iContext, CAIRO_OPERATOR_DEST_OUT, iKnockedOut);
    // iOperator comes in only here, so the masks have cut the drawing and not the target. Full
    // alpha under half coverage and a half knockout arrives as a quarter.
    PaintWith(iContext, iOperator, AdoptSource(cairo_pop_group(iContext)));
}

}  // namespace

void CanvasBitmap::ResetState() {
    // Open layers are dropped without being composited. Transform, clip, gathered shapes and
    // knockout return to their defaults.
    CanvasBitmap fresh;
    fresh._box = _box;
    fresh._layers = {Pixels()};
    *this = std::move(fresh);
}

// The level is the stack's size after the push, 1 for the first save. What the flags leave out is
// not saved, so changes to it outlast the Restore.
int CanvasBitmap::Save(bool iTransform, bool iClip) {
    Saved& saved = _stack.emplace_back();
    saved.firstClipShape = _firstClipShape;
    if (iTransform) saved.transform = _transform;
    if (iClip) {
        saved.clip = _clip;
        // Hides the shapes gathered so far from ApplyClip: with two pending, the next ones count
        // from index 2.
        _firstClipShape = _clipShapes.size();
    }
    return static_cast<int>(_stack.size());
}

int CanvasBitmap::SaveLayer(LayerEffects iEffects) {
    const int level = Save(true, true);
    // The clip acts once, on the finished layer. A filter may move pixels into it from outside.
    _clip.coverage = nullptr;
    if (iEffects.filter) _clip.box.reset();
    // Marks this entry as a layer. Entries so marked and the rasters above the bottom one must
    // stay paired, since RestoreLast pops both.
    _stack.back().layer = std::move(iEffects);
    _layers.emplace_back();
    return level;
}

void CanvasBitmap::Restore(int iLevel) {
    // With three saves, level 2 undoes the third and the second, a negative level the third alone,
    // and level 4 nothing.
    const std::size_t level = iLevel < 0 ? _stack.size() : iLevel;
    while (!_stack.empty() && _stack.size() >= level) RestoreLast();
}

void CanvasBitmap::RestoreLast() {
    const Saved saved = std::move(_stack.back());
    _stack.pop_back();
    // The outer state must be back before Composite runs, which blends through _clip and maps the
    // filter region by _transform.
    _firstClipShape = saved.firstClipShape;
    if (saved.transform) _transform = *saved.transform;
    if (saved.clip) _clip = *saved.clip;
    if (!saved.layer) return;

    CanvasRaster layer = std::move(_layers.back());
    _layers.pop_back();
    Composite(std::move(layer), *saved.layer);
}

void CanvasBitmap::Composite(CanvasRaster iLayer, const LayerEffects& iEffects) {
    if (iEffects.filter) iLayer = Filtered(iLayer, *iEffects.filter);
    CanvasRaster& below = _layers.back();
    if (iEffects.belowIsMask) below.TurnLuminanceIntoAlpha();

    const cairo_operator_t op = ToCairo(iEffects.mode);
    // If the upper box spans 10 to 20 and the lower 0 to 100, DEST_IN has to clear the pixels from
    // 0 to 10 and from 20 to 100 as well.
    const PixelBox reach = ReachesBeyondSource(op) ? iLayer.Box().Union(below.Box()) : iLayer.Box();
    const PixelBox area = reach.Intersection(Visible(_clip));
    if (area.IsEmpty()) return;

    // No knockout here: Draw has applied it already, and a second pass would thin partly covered
    // edges twice.
    DrawThrough(below.Open(area, _box).get(), op, _clip.coverage, nullptr, [&](cairo_t* iContext) {
        cairo_set_source(iContext, iLayer.Source().get());
        cairo_paint_with_alpha(iContext, iEffects.alpha);
    });
}

CanvasRaster CanvasBitmap::Filtered(const CanvasRaster& iLayer, const VUXPrtFilterContainerElt& iFilter) const {
    PixelBox area = iLayer.Box();
    // A region of positive size replaces the layer's own box, so a filter can also fill pixels
    // that were never drawn on.
    if (const auto& [origin, width, height] = iFilter.GetCurrentElementRegion(); width > 0 && height > 0) {
        area =
            CanvasPath::Rectangle(origin.x, origin.y, width, height).InPixels(_transform).Bounds().Intersection(_box);
    }
    if (area.IsEmpty()) return {};
    const auto image = VUXAdopt(VUXPixelImage::Create(area.Width(), area.Height(), kPixelRGBA));
    // Without an image to work on, the layer is shown unfiltered.
    if (!image) return iLayer;

    iLayer.Read(area, image->GetPixelsToModify());
    iFilter.Apply(image.Get());
    return CanvasRaster(*image, area.x0, area.y0);
}

void CanvasBitmap::AddClipShape(CanvasPath iPathInPixels, cairo_fill_rule_t iRule) {
    // The shape keeps the clip in force now, because that may be restored before ApplyClip runs.
    _clipShapes.push_back({std::move(iPathInPixels), iRule, _clip});
}

void CanvasBitmap::ApplyClip() {
    const auto shapes = std::span(_clipShapes).subspan(std::min(_firstClipShape, _clipShapes.size()));
    PixelBox area;
    // Without shapes the area stays empty, and the new clip then hides everything.
    for (const ClipShape& shape : shapes) area = area.Union(shape.path.Bounds().Intersection(Visible(shape.clip)));
    area = area.Intersection(Visible(_clip));

    CanvasRaster coverage(CAIRO_FORMAT_A8);
    coverage.Open(area);
    for (const ClipShape& shape : shapes) {
        const PixelBox shapeArea = shape.path.Bounds().Intersection(Visible(shape.clip)).Intersection(area);
        if (shapeArea.IsEmpty()) continue;
        // A shape may have a clip of its own. The one around all the shapes is applied once, below.
        const CanvasSource own = shape.clip.coverage == _clip.coverage ? nullptr : shape.clip.coverage;
        DrawThrough(coverage.Open(shapeArea).get(), CAIRO_OPERATOR_OVER, own, nullptr, [&](cairo_t* iContext) {
            AppendPath(iContext, shape.path);
            cairo_set_fill_rule(iContext, shape.rule);
            cairo_fill(iContext);
        });
    }
    if (_clip.coverage && !area.IsEmpty()) PaintWith(coverage.Open(area).get(), CAIRO_OPERATOR_DEST_IN, _clip.coverage);

    _clipShapes.resize(_clipShapes.size() - shapes.size());
    // The pattern holds its own reference on the surface, which thus outlives the local raster.
    _clip = {area, coverage.Source()};
}

void CanvasBitmap::Draw(const PixelBox& iBounds, cairo_operator_t iOperator, const Drawing& iDraw) {
    const PixelBox area = iBounds.Intersection(Visible(_clip));
    if (area.IsEmpty()) return;
    // An empty knockout is passed as null, so that DrawThrough can take its direct route.
    const CanvasSource knockedOut = _knockedOut.Box().IsEmpty() ? nullptr : _knockedOut.Source();
    DrawThrough(_layers.back().Open(area, _box).get(), iOperator, _clip.coverage, knockedOut, iDraw);
}

void CanvasBitmap::KnockOut(const PixelBox& iBounds, const Drawing& iDraw) {
    const PixelBox area = iBounds.Intersection(Visible(_clip));
    // Drawn into a raster of its own, through the box of the clip but not its coverage. Successive
    // calls add up.
    if (!area.IsEmpty()) iDraw(_knockedOut.Open(area, _box).get());
}

}  // namespace vuxhost
