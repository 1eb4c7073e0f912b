#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/canvas/drawing/CanvasRaster.h"
#include "host/canvas/model/VUXPrtFilterContainerElt.h"
#include "host/kernel/VUXRef.h"

namespace vuxhost {

/// How a layer goes onto what lies below it.
struct LayerEffects {
    double alpha = 1;
    VUX2DGTransferMode mode = kTransferNormal;
    bool belowIsMask = false;
    VUXRef<VUXPrtFilterContainerElt> filter;
};

/// One of a canvas's two bitmaps, with its own stack of transforms, clips and layers.
class CanvasBitmap {
public:
    using Drawing = std::function<void(cairo_t*)>;

    void SetSize(int iWidth, int iHeight) { _box = {0, 0, iWidth, iHeight}; }
    const PixelBox& Box() const { return _box; }

    /// What was drawn outside every layer.
    const CanvasRaster& Pixels() const { return _layers.front(); }
    void Erase() { _layers.front() = {}; }
    /// Drops the stack with its open layers, and keeps the pixels.
    void ResetState();

    int Save(bool iTransform, bool iClip);
    int SaveLayer(LayerEffects iEffects);
    /// Undoes the save that answered iLevel and all later ones; a negative level stands for the last.
    void Restore(int iLevel);

    const VUXMath3x3Matrix& Transform() const { return _transform; }
    void AddTransform(const VUXMath3x3Matrix& iTransform) { _transform = _transform * iTransform; }

    void AddClipShape(CanvasPath iPathInPixels, cairo_fill_rule_t iRule);
    /// Narrows the clip to the union of the shapes added since the clip was last saved.
    void ApplyClip();

    /// Runs iDraw, which stays within iBounds, on the top layer and through the clip.
    void Draw(const PixelBox& iBounds, cairo_operator_t iOperator, const Drawing& iDraw);

    /// What iDraw covers is kept free of all later drawing, until EndKnockout.
    void KnockOut(const PixelBox& iBounds, const Drawing& iDraw);
    void EndKnockout() { _knockedOut = CanvasRaster(CAIRO_FORMAT_A8); }

private:
    struct Clip {
        std::optional<PixelBox> box;
        CanvasSource coverage;  ///< Null when all of the box shows.
    };

    struct ClipShape {
        CanvasPath path;
        cairo_fill_rule_t rule;
        Clip clip;
    };

    struct Saved {
        std::optional<VUXMath3x3Matrix> transform;
        std::optional<Clip> clip;
        std::optional<LayerEffects> layer;
        std::size_t firstClipShape;
    };

    PixelBox Visible(const Clip& iClip) const { return iClip.box.value_or(_box).Intersection(_box); }
    void RestoreLast();
    void Composite(CanvasRaster iLayer, const LayerEffects& iEffects);
    CanvasRaster Filtered(const CanvasRaster& iLayer, const VUXPrtFilterContainerElt& iFilter) const;

    PixelBox _box;
    std::vector<CanvasRaster> _layers{1};
    std::vector<Saved> _stack;
    VUXMath3x3Matrix _transform;
    Clip _clip;
    std::vector<ClipShape> _clipShapes;
    std::size_t _firstClipShape = 0;
    CanvasRaster _knockedOut{CAIRO_FORMAT_A8};
};

}  // namespace vuxhost

struct VUX2DGDrawingContext {
    vuxhost::CanvasBitmap canvas;
    vuxhost::CanvasBitmap mask;
};
