/*
 * Turns the drawing of a device context into Cairo operations. A drawing call first brings the
 * clip up to date, then maps its points through device pixels to the surface, sets a source and
 * paints. Strokes on a vector surface are the exception: they gather in Cairo's current path until
 * the style or clip changes, enough points have come together, another kind of shape arrives or
 * the surface is closed. Whatever else uses the current path must therefore paint the waiting
 * strokes first. Pixel output strokes at once and without smoothing.
 */
#include "host/windows/backends/CairoBackend.h"

#include <utility>

#include "host/windows/backends/TypeFace.h"

namespace vuxhost {
namespace {

/// Cairo keeps coordinates in 24.8 fixed point, and subtracts them from each other.
constexpr double kFarthest = 2e6;

/// Longer paths save nothing more and slow down the programs that show them.
constexpr std::size_t kMostPendingPoints = 256;

/// Cairo's images end at 32767 pixels a side.
constexpr int kTileSide = 16384;

/// Larger letters, in surface units, are more than FreeType can scale.
constexpr double kLargestEm = 16384;

constexpr std::uint32_t kOpaque = 0xFF000000;

// A coordinate of 5e6 becomes 2e6. Each axis is held back by itself, so a line to a very distant
// point may change its slope.
DevicePoint Tamed(DevicePoint iPoint) {
    return {std::clamp(iPoint.x, -kFarthest, kFarthest), std::clamp(iPoint.y, -kFarthest, kFarthest)};
}

void MoveTo(cairo_t* ioCairo, DevicePoint iPoint) {
    const DevicePoint point = Tamed(iPoint);
    cairo_move_to(ioCairo, point.x, point.y);
}

void LineTo(cairo_t* ioCairo, DevicePoint iPoint) {
    const DevicePoint point = Tamed(iPoint);
    cairo_line_to(ioCairo, point.x, point.y);
}

void CurveTo(cairo_t* ioCairo, DevicePoint iFirst, DevicePoint iSecond, DevicePoint iEnd) {
    const DevicePoint first = Tamed(iFirst), second = Tamed(iSecond), end = Tamed(iEnd);
    cairo_curve_to(ioCairo, first.x, first.y, second.x, second.y, end.x, end.y);
}

// The corners are mapped one by one, so a mapping that turns or mirrors still gives the right
// outline.
void AddRectangle(cairo_t* ioCairo, const Affine& iMapping, const DeviceBox& iBox) {
    MoveTo(ioCairo, iMapping.Map(iBox.left, iBox.top));
    LineTo(ioCairo, iMapping.Map(iBox.right, iBox.top));
    LineTo(ioCairo, iMapping.Map(iBox.right, iBox.bottom));
    LineTo(ioCairo, iMapping.Map(iBox.left, iBox.bottom));
    cairo_close_path(ioCairo);
}

void AddPath(cairo_t* ioCairo, const Affine& iMapping, const Path& iPath) {
    iPath.ForEachRun([&](Path::Verb iVerb, std::span<const POINT> iPoints) {
        switch (iVerb) {
            case Path::Verb::kMove:
                return MoveTo(ioCairo, iMapping.Map(iPoints[0]));
            case Path::Verb::kLines:
                for (const POINT point : iPoints) LineTo(ioCairo, iMapping.Map(point));
                return;
            case Path::Verb::kCurves:
                // Three points make one curve, which starts where the last one ended: six points
                // give two curves. The length of the run must be a multiple of three.
                for (std::size_t i = 0; i < iPoints.size(); i += 3)
                    CurveTo(ioCairo, iMapping.Map(iPoints[i]), iMapping.Map(iPoints[i + 1]),
                            iMapping.Map(iPoints[i + 2]));
                return;
            case Path::Verb::kClose:
                return cairo_close_path(ioCairo);
        }
    });
}

void UseColor(cairo_t* ioCairo, COLORREF iColor) {
    cairo_set_source_rgb(ioCairo, GetRValue(iColor) / 255.0, GetGValue(iColor) / 255.0, GetBValue(iColor) / 255.0);
}

// Cairo's matrix lists yx before xy, so the order here matters.
cairo_matrix_t ToCairo(const Affine& iMapping) {
    return {iMapping.xx, iMapping.yx, iMapping.xy, iMapping.yy, iMapping.x0, iMapping.y0};
}

// Round is what remains when neither flat nor square is set, as for a style without any cap bits.
cairo_line_cap_t CapOf(DWORD iPenStyle) {
    const DWORD cap = iPenStyle & PS_ENDCAP_MASK;
    if (cap == PS_ENDCAP_FLAT) return CAIRO_LINE_CAP_BUTT;
    return cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t JoinOf(DWORD iPenStyle) {
    const DWORD join = iPenStyle & PS_JOIN_MASK;
    if (join == PS_JOIN_MITER) return CAIRO_LINE_JOIN_MITER;
    return join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_ROUND;
}

/// A pixel of a keyed or blended picture as Cairo wants it, with its colour multiplied by its alpha.
std::uint32_t WithAlpha(const Blit& iBlit, std::uint32_t iPixel) {
    if (iBlit.kind == Blit::Kind::kKeyed) {
        // The pixel has red in bits 16 to 23 while a COLORREF has it in the lowest byte, so pure
        // red 0xFF0000 becomes 0x0000FF before it is compared with the key. The top byte of the
        // pixel plays no part.
        const COLORREF color = RGB(iPixel >> 16 & 0xFF, iPixel >> 8 & 0xFF, iPixel & 0xFF);
        return color == iBlit.key ? 0 : iPixel | kOpaque;
    }
    // A blend takes the colour as already multiplied, which makes no sense above the alpha.
    const std::uint32_t alpha = iBlit.blend.AlphaFormat & AC_SRC_ALPHA ? iPixel >> 24 : 0xFF;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = shift == 24 ? alpha : std::min(iPixel >> shift & 0xFF, alpha);
        // The product is divided before the shift puts it in its byte. With alpha 128 and constant
        // alpha 128, a channel of 200 is first cut to 128 and then becomes 128 * 128 / 255 = 64.
        result |= channel * iBlit.blend.SourceConstantAlpha / 0xFF << shift;
    }
    return result;
}

// Copies one part of the picture into a new image, in coordinates of the picture. A plain stretch
// ignores alpha; the other kinds need an image that has it.
CairoPtr<cairo_surface_t> ToImage(const Blit& iBlit, const RECT& iPart) {
    const bool opaque = iBlit.kind == Blit::Kind::kStretch;
    const int width = iPart.right - iPart.left;
    CairoPtr<cairo_surface_t> image(
        cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, iPart.bottom - iPart.top));
    unsigned char* row = cairo_image_surface_get_data(image.get());
    // Cairo gives no data for an image it could not create, and then nothing is copied. Rows are
    // as far apart as Cairo's stride says.
    for (int y = iPart.top; row && y < iPart.bottom; ++y, row += cairo_image_surface_get_stride(image.get())) {
        const std::span pixels(reinterpret_cast<std::uint32_t*>(row), width);
        iBlit.picture.ReadRow(iPart.left, y, pixels);
        for (std::uint32_t& pixel : pixels) pixel = opaque ? pixel | kOpaque : WithAlpha(iBlit, pixel);
    }
    // The pixels were written without Cairo's knowledge, so it has to be told before it uses them.
    cairo_surface_mark_dirty(image.get());
    return image;
}

/// Makes iImage the source, placed by iPlacement.
void UseImage(cairo_t* ioCairo, cairo_surface_t* iImage, const Affine& iPlacement, cairo_extend_t iExtend,
              cairo_filter_t iFilter) {
    const cairo_matrix_t placement = ToCairo(iPlacement);
    // Cairo ties a source to the matrix in force when the source is set. So the placement is set
    // first and the identity is restored afterwards, which leaves the image placed while paths go
    // on in surface coordinates.
    cairo_set_matrix(ioCairo, &placement);
    cairo_set_source_surface(ioCairo, iImage, 0, 0);
    cairo_identity_matrix(ioCairo);
    cairo_pattern_set_extend(cairo_get_source(ioCairo), iExtend);
    cairo_pattern_set_filter(cairo_get_source(ioCairo), iFilter);
}

}  // namespace

// An open surface must be closed first, since waiting strokes live in the path of the old context
// and would go with it. The context holds its own reference to iSurface, so the caller may release
// its own.
void CairoBackend::Open(cairo_surface_t* iSurface, const Affine& iToSurface, const DeviceBox& iReach) {
    _cairo.reset(cairo_create(iSurface));
    _toSurface = iToSurface;
    _reach = iReach;
    // With no known clip, the first Prepare is bound to set one.
    _clip.reset();
    _pendingStyle.reset();
    if (_output == Output::kPixels) cairo_set_antialias(_cairo.get(), CAIRO_ANTIALIAS_NONE);
}

bool CairoBackend::Close() {
    if (!_cairo) return true;
    StrokePending();
    // Cairo keeps the first error of a context, so one look at the end covers everything since
    // Open. The exchange leaves _cairo empty, and the old context is released once its status has
    // been read.
    return cairo_status(std::exchange(_cairo, nullptr).get()) == CAIRO_STATUS_SUCCESS;
}

bool CairoBackend::Prepare(const DrawingState& iState) {
    const DeviceBox clip = iState.clip ? iState.clip->Within(_reach) : _reach;
    if (!_cairo || clip.IsEmpty()) return false;
    if (clip != _clip) {
        // The waiting strokes belong under the old clip, and their path would otherwise become
        // part of the new clip's rectangle.
        StrokePending();
        // Cairo can merely narrow a clip, so the old one has to go before a larger one can be set.
        cairo_reset_clip(_cairo.get());
        AddRectangle(_cairo.get(), _toSurface, clip);
        cairo_clip(_cairo.get());
        _clip = clip;
    }
    return true;
}

// For every shape but a stroke. Painting the waiting strokes first keeps the order of drawing and
// leaves the current path empty for the new shape.
bool CairoBackend::PrepareAfterStrokes(const DrawingState& iState) {
    StrokePending();
    return Prepare(iState);
}

CairoBackend::StrokeStyle CairoBackend::StrokeStyleOf(const DrawingState& iState) const {
    // The pen's width is in device pixels: 3 pixels at a scale of 0.5 are 1.5 units on the
    // surface. The absolute value allows for a mirrored axis.
    const double width = std::min(iState.PenWidth() * std::abs(_toSurface.xx), kFarthest);
    return {iState.pen->color, iState.pen->style, width, iState.miterLimit};
}

void CairoBackend::StrokeCurrentPath(const StrokeStyle& iStyle) {
    cairo_t* const cairo = _cairo.get();
    UseColor(cairo, iStyle.color);
    cairo_set_line_width(cairo, iStyle.width);
    cairo_set_line_cap(cairo, CapOf(iStyle.flags));
    cairo_set_line_join(cairo, JoinOf(iStyle.flags));
    cairo_set_miter_limit(cairo, iStyle.miterLimit);
    // This also empties the current path, which the next shape relies on.
    cairo_stroke(cairo);
}

void CairoBackend::StrokePending() {
    if (_pendingStyle) StrokeCurrentPath(*_pendingStyle);
    _pendingStyle.reset();
    _pendingPoints = 0;
}

void CairoBackend::Stroke(const DrawingState& iState, const Path& iPath, bool) {
    // A null pen returns before anything is touched, so it does not break up a series of waiting
    // strokes.
    if (iState.pen->IsNull() || !Prepare(iState)) return;
    const StrokeStyle style = StrokeStyleOf(iState);
    if (style != _pendingStyle) StrokePending();
    AddPath(_cairo.get(), iState.toDevice.Then(_toSurface), iPath);
    _pendingStyle = style;
    _pendingPoints += iPath.Points().size();
    // On a vector surface three paths of 100 points in one style bring the count to 100, 200 and
    // 300, and the third call paints them all as one.
    if (_output == Output::kPixels || _pendingPoints >= kMostPendingPoints) StrokePending();
}

void CairoBackend::UseBrush(const DrawingState& iState) {
    const Brush& brush = *iState.brush;
    if (!brush.tile) return UseColor(_cairo.get(), brush.color);
    Blit tile;
    tile.picture = brush.tile->view;
    // A larger tile is cut to this size, which keeps its image within Cairo's limits.
    const RECT part = {0, 0, std::min(tile.picture.width, kTileSide), std::min(tile.picture.height, kTileSide)};
    // Whole tiles make no difference, and a far origin would overflow.
    Affine origin;
    // With a tile 8 pixels wide, an origin of 1000003 becomes 3 and the pattern falls in the same
    // place.
    origin.x0 = iState.brushOrigin.x % tile.picture.width;
    origin.y0 = iState.brushOrigin.y % tile.picture.height;
    UseImage(_cairo.get(), ToImage(tile, part).get(), origin.Then(_toSurface), CAIRO_EXTEND_REPEAT,
             CAIRO_FILTER_NEAREST);
}

void CairoBackend::PaintCurrentPath(const DrawingState& iState, bool iFills) {
    cairo_t* const cairo = _cairo.get();
    if (iFills && !iState.brush->IsNull()) {
        UseBrush(iState);
        cairo_set_fill_rule(cairo, iState.fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        // The path is kept because the pen still has to follow it.
        cairo_fill_preserve(cairo);
    }
    if (!iState.pen->IsNull()) StrokeCurrentPath(StrokeStyleOf(iState));
    // Without a pen the filled path would still be there and would join the next shape.
    cairo_new_path(cairo);
}

void CairoBackend::Fill(const DrawingState& iState, const Polygons& iPolygons) {
    if (!PrepareAfterStrokes(iState)) return;
    const Affine mapping = iState.toDevice.Then(_toSurface);
    std::span<const POINT> rest = iPolygons.points;
    for (const INT count : iPolygons.counts) {
        // Without this the first LineTo would draw a line from the previous polygon's start.
        cairo_new_sub_path(_cairo.get());
        for (const POINT point : rest.first(count)) LineTo(_cairo.get(), mapping.Map(point));
        cairo_close_path(_cairo.get());
        // The polygons share one list of points: counts of 4 and 3 take the first four points,
        // then the next three. The counts must not add up to more than there are points.
        rest = rest.subspan(count);
    }
    PaintCurrentPath(iState, true);
}

void CairoBackend::DrawArc(const DrawingState& iState, const EllipticArc& iArc) {
    if (!PrepareAfterStrokes(iState)) return;
    const std::vector<DevicePoint> points = iArc.Curves(iState.toDevice.Then(_toSurface));
    MoveTo(_cairo.get(), points[0]);
    // The first point is the start and each further three make a curve, so 13 points are four
    // curves.
    for (std::size_t i = 1; i < points.size(); i += 3) CurveTo(_cairo.get(), points[i], points[i + 1], points[i + 2]);
    if (iArc.chord || iArc.IsWhole()) cairo_close_path(_cairo.get());
    // An arc that is not a chord is just outlined, even when it is whole and has been closed.
    PaintCurrentPath(iState, iArc.chord);
}

void CairoBackend::DrawPicture(const DrawingState& iState, const Blit& iBlit) {
    const Affine placement = iBlit.Placement(iState.toDevice);
    // A picture squeezed to a line, or placed by infinite or undefined numbers, has no mapping
    // that Cairo could invert. Such a matrix would put the context in an error state.
    if (!std::isnormal(placement.Determinant()) || !PrepareAfterStrokes(iState)) return;
    const DibView& picture = iBlit.picture;
    for (int top = 0, height = 0; top < picture.height; top += height) {
        // A picture 40000 pixels high is painted in bands of 16384, 16384 and 7232. The loop steps
        // by the height found here.
        height = std::min(kTileSide, picture.height - top);
        for (int left = 0, width = 0; left < picture.width; left += width) {
            width = std::min(kTileSide, picture.width - left);
            PaintTile(iState, iBlit, placement, {left, top, left + width, top + height});
        }
    }
}

void CairoBackend::PaintTile(const DrawingState& iState, const Blit& iBlit, const Affine& iPlacement,
                             const RECT& iTile) {
    const DeviceBox pixels = {0, 0, static_cast<double>(iTile.right - iTile.left),
                              static_cast<double>(iTile.bottom - iTile.top)};
    // Moves the tile's own pixels, which start at 0, 0, to where they lie in the picture.
    const Affine shift = {1, 0, 0, 1, static_cast<double>(iTile.left), static_cast<double>(iTile.top)};
    const Affine toDevice = shift.Then(iPlacement);
    // Skips a tile outside the clip before its pixels are copied. The clip is known here, since
    // DrawPicture goes on only after Prepare succeeds.
    if (toDevice.MapBox(0, 0, pixels.right, pixels.bottom).Within(*_clip).IsEmpty()) return;

    cairo_t* const cairo = _cairo.get();
    const Affine toSurface = toDevice.Then(_toSurface);
    const CairoPtr<cairo_surface_t> image = ToImage(iBlit, iTile);
    if (_output == Output::kVectors) {
        UseImage(cairo, image.get(), toSurface, CAIRO_EXTEND_NONE, CAIRO_FILTER_NEAREST);
        cairo_paint(cairo);
    } else {
        const bool averages = iState.stretchMode == HALFTONE && toDevice.MeanScale() < 1;
        // The source goes on past its edge pixels, so filtering does not mix in transparency
        // there; the rectangle filled next keeps the painting within the tile. Averaging is for
        // halftone mode when the picture shrinks.
        UseImage(cairo, image.get(), toSurface, CAIRO_EXTEND_PAD, averages ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        AddRectangle(cairo, toSurface, pixels);
        cairo_fill(cairo);
    }
    UseColor(cairo, 0);  // Lets go of the image.
}

void CairoBackend::DrawText(const DrawingState& iState, const TextRun& iRun) {
    const TypeFace& face = iState.font->Face();
    const Affine placement = iRun.placement.Then(_toSurface);
    Affine em = face.EmSquare().Then(placement);
    // The font matrix carries size and slant alone, as each glyph brings its own position.
    em.x0 = em.y0 = 0;
    // The longer side of the letter square on the surface decides whether the text is too large to
    // draw.
    const double emSide = std::max(std::hypot(em.xx, em.yx), std::hypot(em.xy, em.yy));
    if (!std::isnormal(em.Determinant()) || emSide > kLargestEm || !PrepareAfterStrokes(iState)) return;

    cairo_t* const cairo = _cairo.get();
    if (iState.backgroundMode == OPAQUE) {
        UseColor(cairo, RGB(255, 255, 255));
        // The box is given in the run's own space, with the baseline at y 0, so it turns with the
        // text.
        AddRectangle(cairo, placement, {0, -iRun.ascent, iRun.width, iRun.descent});
        cairo_fill(cairo);
    }

    std::vector<cairo_glyph_t> glyphs;
    double pen = 0;
    auto advance = iRun.advances.begin();
    // There must be an advance for each glyph. Advances of 10, 12 and 8 put the glyphs at 0, 10
    // and 22; a placeholder is not drawn but still takes its advance.
    for (const TypeFace::Glyph& glyph : face.Glyphs(iRun.text)) {
        const DevicePoint at = Tamed(placement.Map(pen, 0));
        if (!glyph.isPlaceholder) glyphs.push_back({glyph.index, at.x, at.y});
        pen += *advance++;
    }
    const cairo_matrix_t fontMatrix = ToCairo(em);
    cairo_set_font_face(cairo, face.CairoFace());
    cairo_set_font_options(cairo, face.CairoOptions());
    cairo_set_font_matrix(cairo, &fontMatrix);
    UseColor(cairo, iState.textColor);
    cairo_show_glyphs(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
}

}  // namespace vuxhost
