#pragma once

#include <array>

#include "host/canvas/drawing/CanvasBitmap.h"
#include "host/canvas/drawing/VUX2DGSkiaDrawing.h"
#include "host/canvas/model/VUXPrintGradient.h"

namespace vuxhost {

/// What a fill or a stroke is painted with.
struct CanvasPaint {
    VUXPrintFillMode mode = kFillModeSolid;
    std::array<float, 3> color{};
    float alpha = 1;
    VUXRef<const VUXPrintGradient> gradient;
    CanvasSource tile;

    /// Makes the paint the source of a context that has no transform yet. False when there is nothing to paint with.
    /// The alpha of a tile is left to the caller.
    bool SetAsSource(cairo_t* iContext, const VUXMath3x3Matrix& iTransform) const;
};

struct CanvasPen {
    float width = 0;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
    std::vector<double> dashes;

    /// The pixels that the stroke of a path in pixels may touch.
    PixelBox Bounds(const CanvasPath& iPath, const VUXMath3x3Matrix& iTransform) const;
    /// Strokes a path in pixels with the context's source; iTransform shapes the pen.
    void Stroke(cairo_t* iContext, const CanvasPath& iPath, const VUXMath3x3Matrix& iTransform) const;
};

struct CanvasFont {
    VUXUnicodeString path;
    float height = 12;
    VUX2DGTextWeight weight = kCanvasTextNormal;
    VUX2DGTextAlign align = kCanvasTextLeft;
    VUX2DGTextStyle style = kCanvasTextPlain;

    struct Layout {
        CanvasPath glyphs;
        bool isStrokeFont = false;
        CanvasPath decoration;
        float advance = 0;
    };

    Layout LayOut(const VUXMathPoint2Df& iPoint, const VUXUnicodeString& iText) const;
};

/// Everything about a drawing object that is not saved and restored.
struct CanvasState {
    CanvasPaint fill;
    CanvasPaint stroke;
    cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_EVEN_ODD;
    CanvasPen pen;
    CanvasFont font;
    cairo_operator_t blending = CAIRO_OPERATOR_OVER;

    CanvasPath path;
    bool strokesShapes = false;
    bool hasFreshGradient = false;  ///< One was set since the last shape or fill mode.

    bool drawsMask = false;
    bool buildsClip = false;
    int knockout = 0;
    LayerEffects nextLayer;
};

}  // namespace vuxhost
