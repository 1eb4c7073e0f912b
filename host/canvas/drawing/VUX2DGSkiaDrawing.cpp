/*
 * Takes drawing calls and paints them on one of two bitmaps of a shared context, the canvas or the
 * mask. The setters record attributes in _state, and a shape or text reads them when it is drawn.
 * Shapes become a CanvasPath and end in Fill or Stroke, which bring it into pixels with the
 * bitmap's transform and hand the bitmap a function that paints through cairo. While a clip is
 * being built, they gather areas instead. Transforms, clips and layers belong to the bitmap, so
 * calls on the stack act on the one selected at that moment.
 */
#include "host/canvas/drawing/VUX2DGSkiaDrawing.h"

#include <algorithm>

#include "host/canvas/drawing/CanvasState.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXNumbers.h"
#include "host/math/VUXMathConstants.h"

using namespace vuxhost;

namespace {

using Point = VUX2DGSkiaDrawing::Point;
using Vector = VUX2DGSkiaDrawing::Vector;

VUXMathPoint2D Widened(const Point& iPoint) { return VUXMathPoint2D(iPoint); }

// The vectors are the columns, so (x, y) goes to x * iU + y * iV + iOrigin: with (2, 0), (0, 2)
// and (10, 5), the point (3, 1) lands on (16, 7).
VUXMath3x3Matrix Placement(const Vector& iU, const Vector& iV, const Point& iOrigin) {
    return {iU.x, iV.x, iOrigin.x, iU.y, iV.y, iOrigin.y, 0, 0, 1};
}

CanvasPath PolylinePath(std::span<const Point> iPoints) {
    CanvasPath path;
    for (const Point& point : iPoints) path.LineTo(Widened(point));
    return path;
}

/// The pixels of a raster that starts at (0, 0), as a source under a placement; null when that is singular.
CanvasSource PlacedSource(const CanvasRaster& iRaster, const VUXMath3x3Matrix& iPlacement, VUX2DGPatternMode iMode) {
    // cairo wants the way from the target back to the tile, hence the inverse. It replaces the
    // pattern's whole matrix, so an offset of the raster's box would be lost; that is why the box
    // has to start at (0, 0).
    cairo_matrix_t inverse = ToCairo(iPlacement);
    if (iRaster.Box().IsEmpty() || cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return nullptr;

    CanvasSource source = iRaster.Source();
    cairo_pattern_set_matrix(source.get(), &inverse);
    cairo_pattern_set_extend(source.get(), iMode == kPatternModeClamp    ? CAIRO_EXTEND_PAD
                                           : iMode == kPatternModeMirror ? CAIRO_EXTEND_REFLECT
                                                                         : CAIRO_EXTEND_REPEAT);
    return source;
}

// Needs a context without a transform, since the path is in pixels. SetAsSource does not apply the
// alpha of a tile, so a translucent one is painted with the path as a clip. The paint {} is opaque
// black, which gives knockouts full coverage whatever the fill's colour and alpha.
void FillWith(cairo_t* iContext, const CanvasPaint& iPaint, const CanvasPath& iPath, cairo_fill_rule_t iRule,
              const VUXMath3x3Matrix& iTransform) {
    if (!iPaint.SetAsSource(iContext, iTransform)) return;
    AppendPath(iContext, iPath);
    cairo_set_fill_rule(iContext, iRule);
    if (iPaint.mode != kFillModePattern || iPaint.alpha >= 1) return cairo_fill(iContext);
    cairo_clip(iContext);
    cairo_paint_with_alpha(iContext, iPaint.alpha);
}

/// Gives a variable another value for the length of a scope.
template <class T>
class Override {
public:
    // Keeps a reference, so the variable must outlive the scope. Whatever is assigned to it
    // meanwhile is lost when the old value returns.
    Override(T& ioVariable, T iValue) : _variable(ioVariable), _before(std::exchange(ioVariable, std::move(iValue))) {}
    ~Override() { _variable = std::move(_before); }

private:
    T& _variable;
    T _before;
};

}  // namespace

VUXImplementClass(VUX2DGSkiaDrawing, VUXBaseUnknown);

VUX2DGSkiaDrawing::VUX2DGSkiaDrawing(std::shared_ptr<VUX2DGDrawingContext> iContext)
    : _context(std::move(iContext)), _state(std::make_unique<CanvasState>()) {}

VUX2DGSkiaDrawing::~VUX2DGSkiaDrawing() = default;

// Both bitmaps are reset, as each has a stack of its own. The new state also drops the current
// path, the pending layer settings and the choice of the mask.
void VUX2DGSkiaDrawing::Reset() {
    *_state = {};
    _context->canvas.ResetState();
    _context->mask.ResetState();
}

void VUX2DGSkiaDrawing::ClearBitmap() { _context->canvas.Erase(); }

void VUX2DGSkiaDrawing::ClearMaskBitmap() { _context->mask.Erase(); }

void VUX2DGSkiaDrawing::SetDrawingMask(bool iOn) { _state->drawsMask = iOn; }

CanvasBitmap& VUX2DGSkiaDrawing::Bitmap() const { return _state->drawsMask ? _context->mask : _context->canvas; }

// Paints

void VUX2DGSkiaDrawing::SetFillColor(float iRed, float iGreen, float iBlue, float iAlpha) {
    _state->fill.color = {iRed, iGreen, iBlue};
    _state->fill.alpha = iAlpha;
}

void VUX2DGSkiaDrawing::SetStrokeColor(float iRed, float iGreen, float iBlue, float iAlpha) {
    _state->stroke.color = {iRed, iGreen, iBlue};
    _state->stroke.alpha = iAlpha;
}

void VUX2DGSkiaDrawing::SetFillColorAlpha(float iAlpha) { _state->fill.alpha = iAlpha; }

void VUX2DGSkiaDrawing::SetStrokeColorAlpha(float iAlpha) { _state->stroke.alpha = iAlpha; }

// Lowering the flag makes the next gradient count as the first for its shape. SetStrokeMode leaves
// it alone, so that call may come between the two gradients.
void VUX2DGSkiaDrawing::SetFillMode(VUXPrintFillMode iMode) {
    _state->fill.mode = iMode;
    _state->hasFreshGradient = false;
}

void VUX2DGSkiaDrawing::SetStrokeMode(VUXPrintEdgeMode iMode) {
    _state->stroke.mode = iMode == kEdgeModeNone       ? kFillModeNone
                          : iMode == kEdgeModeGradient ? kFillModeGradient
                                                       : kFillModeSolid;
}

void VUX2DGSkiaDrawing::SetFillRule(VUXPrintFillRule iRule) {
    _state->fillRule = iRule == kFillRuleEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

void VUX2DGSkiaDrawing::SetStrokeWidth(float iWidth) { _state->pen.width = iWidth; }

void VUX2DGSkiaDrawing::SetLineCap(VUXPrintLineAttribute iCap) {
    _state->pen.cap = iCap == kLineCapRound    ? CAIRO_LINE_CAP_ROUND
                      : iCap == kLineCapSquare ? CAIRO_LINE_CAP_SQUARE
                                               : CAIRO_LINE_CAP_BUTT;
}

void VUX2DGSkiaDrawing::SetLineJoin(VUXPrintLineAttribute iJoin) {
    _state->pen.join = iJoin == kLineJoinRound   ? CAIRO_LINE_JOIN_ROUND
                       : iJoin == kLineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                 : CAIRO_LINE_JOIN_MITER;
}

// A null pointer or a count below 1 leaves no dashes, which means a solid line.
void VUX2DGSkiaDrawing::SetDashStyle(int iCount, const float* iLengths) {
    _state->pen.dashes.assign(iLengths, iLengths + (iLengths ? std::max(iCount, 0) : 0));
}

void VUX2DGSkiaDrawing::SetBlendingMode(VUX2DGTransferMode iMode) { _state->blending = ToCairo(iMode); }

void VUX2DGSkiaDrawing::SetGradient(const VUXPrintGradient* iGradient) {
    CanvasState& state = *_state;
    // With both modes set to gradient, a first call with A gives A to fill and stroke, and a
    // second with B changes just the stroke. Once a shape has been painted the flag is down, and
    // the next gradient goes to both again.
    const bool onlyStroke =
        state.hasFreshGradient && state.fill.mode == kFillModeGradient && state.stroke.mode == kFillModeGradient;
    state.stroke.gradient = iGradient ? VUXAdopt(iGradient->Clone()) : nullptr;
    if (!onlyStroke) state.fill.gradient = state.stroke.gradient;
    state.hasFreshGradient = true;
}

void VUX2DGSkiaDrawing::SetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode,
                                   const Vector& iU, const Vector& iV, const Point&) {
    // A corner to the left of the canvas or below it arrives wrapped round. Beyond the canvas a tile is blank, and
    // only the period matters.
    const PixelBox& canvas = _context->mask.Box();
    // Unsigned subtraction undoes the wrap: a left side of -10 arrives as 4294967286, and with a
    // right side of 20 the difference is 30. The cap limits the memory of the tile.
    const auto side = [](unsigned iFrom, unsigned iTo, int iCanvasSide) {
        return static_cast<int>(std::min(iTo - iFrom, 2u * iCanvasSide));
    };
    const Point corner(static_cast<int>(iX0), static_cast<int>(iY0));

    CanvasRaster tile;
    const CanvasContext context = tile.Open({0, 0, side(iX0, iX1, canvas.Width()), side(iY0, iY1, canvas.Height())});
    // Moves the rectangle's corner to (0, 0), where PlacedSource needs it. This comes before
    // cairo_set_source, because the source is tied to the transform in force at that call.
    cairo_translate(context.get(), -corner.x, -corner.y);
    cairo_set_source(context.get(), _context->mask.Pixels().Source().get());
    cairo_paint(context.get());
    _state->fill.tile = PlacedSource(tile, Placement(iU, iV, corner), iMode);
}

void VUX2DGSkiaDrawing::SetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const Vector& iU,
                                   const Vector& iV, const Point& iOrigin) {
    _state->fill.tile = iImage ? PlacedSource(CanvasRaster(*iImage), Placement(iU, iV, iOrigin), iMode) : nullptr;
}

// Shapes

void VUX2DGSkiaDrawing::ApplyFillMode(VUXPrintFillMode iMode) {
    SetFillMode(iMode);
    _state->strokesShapes = false;
}

void VUX2DGSkiaDrawing::ApplyStrokeMode(VUXPrintEdgeMode iMode) {
    SetStrokeMode(iMode);
    _state->strokesShapes = true;
}

void VUX2DGSkiaDrawing::DrawShape(const CanvasPath& iPath) { _state->strokesShapes ? Stroke(iPath) : Fill(iPath); }

// Points stay as given until this moment, so a transform added between MoveTo and DrawFill still
// moves them.
void VUX2DGSkiaDrawing::Fill(const CanvasPath& iPath) {
    CanvasState& state = *_state;
    CanvasBitmap& bitmap = Bitmap();
    const CanvasPath path = iPath.InPixels(bitmap.Transform());
    state.hasFreshGradient = false;
    if (state.buildsClip) return bitmap.AddClipShape(path, state.fillRule);

    bitmap.Draw(path.Bounds(), state.blending,
                [&](cairo_t* iContext) { FillWith(iContext, state.fill, path, state.fillRule, bitmap.Transform()); });
    // With a stroke to come, the fill must not knock out its inner half; Stroke sees to both.
    if (state.knockout == kCanvasKnockoutFill) {
        bitmap.KnockOut(path.Bounds(), [&](cairo_t* iContext) { FillWith(iContext, {}, path, state.fillRule, {}); });
    }
}

void VUX2DGSkiaDrawing::Stroke(const CanvasPath& iPath) {
    CanvasState& state = *_state;
    // A clip is made of areas, so a stroke stands in for the fill only when there is none. A shape
    // that is both filled and stroked is thus gathered once.
    if (state.buildsClip) return state.fill.mode == kFillModeNone ? Fill(iPath) : void();

    CanvasBitmap& bitmap = Bitmap();
    const VUXMath3x3Matrix& transform = bitmap.Transform();
    const CanvasPath path = iPath.InPixels(transform, CanvasPath::Use::Stroke);
    const PixelBox bounds = state.pen.Bounds(path, transform);
    state.hasFreshGradient = false;

    bitmap.Draw(bounds, state.blending, [&](cairo_t* iContext) {
        if (state.stroke.SetAsSource(iContext, transform)) state.pen.Stroke(iContext, path, transform);
    });
    if (!(state.knockout & kCanvasKnockoutStroke)) return;
    bitmap.KnockOut(bounds, [&](cairo_t* iContext) {
        // The fill comes first because the pen's Stroke leaves its transform on the context, and
        // FillWith appends a path in pixels.
        if (state.knockout & kCanvasKnockoutFill) FillWith(iContext, {}, path, state.fillRule, {});
        state.pen.Stroke(iContext, path, transform);
    });
}

void VUX2DGSkiaDrawing::DrawLine(const Point& iFrom, const Point& iTo) { DrawPolyline(std::array{iFrom, iTo}); }

void VUX2DGSkiaDrawing::DrawPolyline(std::span<const Point> iPoints) { DrawShape(PolylinePath(iPoints)); }

void VUX2DGSkiaDrawing::DrawPolygon(std::span<const Point> iPoints) {
    CanvasPath path = PolylinePath(iPoints);
    path.Close();
    DrawShape(path);
}

void VUX2DGSkiaDrawing::DrawCircle(const Point& iCenter, float iRadius) { DrawEllipse(iCenter, iRadius, iRadius, 0); }

void VUX2DGSkiaDrawing::DrawEllipse(const Point& iCenter, float iRadiusX, float iRadiusY, float iTiltDegrees) {
    CanvasPath path;
    // Angles turn the other way in CanvasPath, hence the minus signs: a tilt of 90 degrees becomes
    // -pi / 2.
    path.ArcTo(Widened(iCenter), iRadiusX, iRadiusY, -iTiltDegrees * VUXDegreeToRadian, 0, -VUX2PI);
    path.Close();
    DrawShape(path);
}

void VUX2DGSkiaDrawing::DrawRectangle(const VUX2DGRect& iRect) {
    DrawShape(CanvasPath::Rectangle(iRect.x, iRect.y, iRect.width, iRect.height));
}

void VUX2DGSkiaDrawing::DrawRoundRectangle(const VUX2DGRect& iRect, float iRadiusX, float iRadiusY) {
    const double radiusX = std::min(iRadiusX, iRect.width / 2);
    const double radiusY = std::min(iRadiusY, iRect.height / 2);
    if (radiusX <= 0 || radiusY <= 0) return DrawRectangle(iRect);

    const double left = iRect.x + radiusX;
    const double right = iRect.x + iRect.width - radiusX;
    const double bottom = iRect.y + radiusY;
    const double top = iRect.y + iRect.height - radiusY;
    CanvasPath path;
    path.MoveTo({left, top + radiusY});
    double angle = VUXPIBY2;
    // The corners go clockwise from the top edge, a quarter turn each: pi / 2 to 0, then to -pi /
    // 2, -pi and -3 pi / 2, back at the start. ArcTo also draws the straight edge that leads to
    // each arc.
    for (const VUXMathPoint2D& center : {VUXMathPoint2D{right, top}, {right, bottom}, {left, bottom}, {left, top}}) {
        path.ArcTo(center, radiusX, radiusY, 0, angle, -VUXPIBY2);
        angle -= VUXPIBY2;
    }
    path.Close();
    DrawShape(path);
}

// The picture becomes a tile that fills its own rectangle, so alpha, blending, clip and knockout
// apply as to a shape, whatever the fill mode was. Clamping keeps the opposite edge from bleeding
// in at the border. An image 100 pixels wide with a pixel size of 0.5 covers 50.
void VUX2DGSkiaDrawing::DrawBitmap(const Point& iCorner, const VUXPixelImage* iImage) {
    if (!iImage) return;
    const Vector u(iImage->GetXPixelSize(), 0);
    const Vector v(0, iImage->GetYPixelSize());

    CanvasPaint picture = _state->fill;
    picture.mode = kFillModePattern;
    picture.tile = PlacedSource(CanvasRaster(*iImage), Placement(u, v, iCorner), kPatternModeClamp);
    const Override paint(_state->fill, std::move(picture));
    Fill(CanvasPath::Rectangle(iCorner.x, iCorner.y, u.x * iImage->GetWidth(), v.y * iImage->GetHeight()));
}

// The current path

void VUX2DGSkiaDrawing::MoveTo(const Point& iPoint) { _state->path.MoveTo(Widened(iPoint)); }

void VUX2DGSkiaDrawing::LineTo(const Point& iPoint) { _state->path.LineTo(Widened(iPoint)); }

void VUX2DGSkiaDrawing::CurveToCubic(const Point& iControl1, const Point& iControl2, const Point& iEnd) {
    _state->path.CubicTo(Widened(iControl1), Widened(iControl2), Widened(iEnd));
}

void VUX2DGSkiaDrawing::CurveToQuad(const Point& iControl, const Point& iEnd) {
    _state->path.QuadraticTo(Widened(iControl), Widened(iEnd));
}

void VUX2DGSkiaDrawing::ArcTo(const Point& iCenter, float iRadiusX, float iRadiusY, float iTilt, float iStart,
                              float iSweep) {
    _state->path.ArcTo(Widened(iCenter), iRadiusX, iRadiusY, -iTilt, -iStart, -iSweep);
}

void VUX2DGSkiaDrawing::ClosePath() { _state->path.Close(); }

void VUX2DGSkiaDrawing::DiscardPath() { _state->path = {}; }

// The path is taken out before it is painted, so the next one starts afresh. DrawFillPreserve
// leaves it in place for a DrawStroke of the same outline.
void VUX2DGSkiaDrawing::DrawFill() { Fill(std::exchange(_state->path, {})); }

void VUX2DGSkiaDrawing::DrawFillPreserve() { Fill(_state->path); }

void VUX2DGSkiaDrawing::DrawStroke() { Stroke(std::exchange(_state->path, {})); }

// Text

void VUX2DGSkiaDrawing::SetFontAttributes(const VUX2DGFontAttributes& iAttributes) {
    _state->font.path = iAttributes.fontPath;
}

void VUX2DGSkiaDrawing::SetTextHeight(float iHeight) { _state->font.height = iHeight; }

void VUX2DGSkiaDrawing::SetTextWeight(VUX2DGTextWeight iWeight) { _state->font.weight = iWeight; }

void VUX2DGSkiaDrawing::SetTextAlign(VUX2DGTextAlign iAlign) { _state->font.align = iAlign; }

void VUX2DGSkiaDrawing::SetTextStyleFlags(VUX2DGTextStyle iStyle) { _state->font.style = iStyle; }

int VUX2DGSkiaDrawing::GetTextAdvanceWidth(const VUXUnicodeString& iText) const {
    // The bitmap's transform plays no part here, and without a font the width is 0.
    return VUXToInt(std::round(_state->font.LayOut({}, iText).advance));
}

void VUX2DGSkiaDrawing::DrawTextW(const Point& iPoint, const VUXUnicodeString& iText, bool) {
    constexpr float kStrokeFontWeight = 1.0f / 16;  // Of the text's height.

    CanvasState& state = *_state;
    const CanvasFont::Layout text = state.font.LayOut(iPoint, iText);
    // Contours of a glyph may overlap, and the even-odd rule would cut holes where they do.
    const Override rule(state.fillRule, CAIRO_FILL_RULE_WINDING);
    if (state.fill.mode != kFillModeNone) {
        if (text.isStrokeFont) {
            // A stroke font has lines without area, so it is filled by stroking with the fill's
            // paint and a pen of 1/16 of the height: 0.75 for a height of 12. Both overrides end
            // with this block, before the caller's own stroke is drawn.
            const Override paint(state.stroke, state.fill);
            const Override pen(
                state.pen, {kStrokeFontWeight * state.font.height, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_JOIN_ROUND, {}});
            Stroke(text.glyphs);
        } else {
            Fill(text.glyphs);
        }
        Fill(text.decoration);
    }
    if (state.stroke.mode != kFillModeNone) {
        Stroke(text.glyphs);
        Stroke(text.decoration);
    }
}

// The stack

int VUX2DGSkiaDrawing::Save(int iFlags) {
    // The level belongs to the selected bitmap. Restore has to come under the same SetDrawingMask
    // choice, or it would unwind the other stack.
    return Bitmap().Save(iFlags & kCanvasSaveTransform, iFlags & kCanvasSaveClip);
}

// Taking the settings resets them, so they must be given anew before each layer.
int VUX2DGSkiaDrawing::SaveLayer() { return Bitmap().SaveLayer(std::exchange(_state->nextLayer, {})); }

void VUX2DGSkiaDrawing::Restore(int iLevel) { Bitmap().Restore(iLevel); }

void VUX2DGSkiaDrawing::AddTransform(const Vector& iU, const Vector& iV, const Point& iOrigin) {
    Bitmap().AddTransform(Placement(iU, iV, iOrigin));
}

void VUX2DGSkiaDrawing::SetBuildingClipPath(bool iOn) { _state->buildsClip = iOn; }

// This does not end the gathering: until SetBuildingClipPath(false), shapes still paint nothing.
void VUX2DGSkiaDrawing::ApplyClip() { Bitmap().ApplyClip(); }

void VUX2DGSkiaDrawing::SetKnockout(int iFlags) {
    _state->knockout = iFlags;
    // The flags are kept once for both bitmaps, but the knockout ends just on the selected one.
    if (iFlags == 0) Bitmap().EndKnockout();
}

void VUX2DGSkiaDrawing::SetLayerAlpha(float iAlpha) { _state->nextLayer.alpha = iAlpha; }

void VUX2DGSkiaDrawing::SetLayerBlendingMode(VUX2DGTransferMode iMode) { _state->nextLayer.mode = iMode; }

// Shares the mode with SetLayerBlendingMode, so the later call wins, but the mask flag stays up
// until SaveLayer takes it or Reset drops it.
void VUX2DGSkiaDrawing::SetLayerMaskMode(VUX2DGTransferMode iMode) {
    _state->nextLayer.mode = iMode;
    _state->nextLayer.belowIsMask = true;
}

// The filter is retained until SaveLayer passes it on, another replaces it or Reset drops it.
void VUX2DGSkiaDrawing::SetLayerFilter(VUXPrtFilterContainerElt* iFilter, VUXMath3x3Matrix) {
    _state->nextLayer.filter = VUXRetain(iFilter);
}
