/*
 * Turns the paint, pen and font settings of a drawing into cairo sources, strokes and glyph
 * outlines. Painting starts from a context without a transform and a path already in pixels:
 * SetAsSource comes first, then the path is filled or handed to Stroke. The order matters because
 * cairo ties a source to the transform in force when it is set, and Stroke leaves the pen's
 * transform on the context. LayOut paints nothing; its paths are in the coordinates of its point.
 */
#include "host/canvas/drawing/CanvasState.h"

#include <algorithm>
#include <numeric>

#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXNumbers.h"

namespace vuxhost {
namespace {

constexpr double kMiterLimit = 4;
constexpr double kWidestStroke = 1 << 20;  ///< Pixels.
/// More dashes than this cannot be told apart, and would take minutes to cut.
constexpr double kMostDashes = 1e5;

cairo_extend_t ToCairo(VUXPrintSpreadMethod iSpread) {
    if (iSpread == VUXPrintSpreadMethod::Reflect) return CAIRO_EXTEND_REFLECT;
    return iSpread == VUXPrintSpreadMethod::Repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD;
}

CanvasSource GradientSource(const VUXPrintGradient& iGradient, float iAlpha) {
    const auto& stops = iGradient.GetStops();
    // A cairo pattern matrix leads from the target back to the pattern, hence the inverse. A
    // singular matrix has none and gives no source.
    cairo_matrix_t fromPixels = vuxhost::ToCairo(iGradient.GetMatrix());
    if (stops.empty() || cairo_matrix_invert(&fromPixels) != CAIRO_STATUS_SUCCESS) return nullptr;

    const VUXMathPoint2D& p1 = iGradient.GetPoint1();
    const VUXMathPoint2D& p2 = iGradient.GetPoint2();
    const bool linear = iGradient.IsAKindOf(VUXPrintGradientLinear::ClassName());
    if (linear ? p1 == p2 : iGradient.GetRadius() <= 0) {
        const auto& [red, green, blue, alpha] = stops.back().color;
        return AdoptSource(cairo_pattern_create_rgba(red, green, blue, alpha * iAlpha));
    }

    CanvasSource source =
        AdoptSource(linear ? cairo_pattern_create_linear(p1.x, p1.y, p2.x, p2.y)
                           : cairo_pattern_create_radial(p2.x, p2.y, 0, p1.x, p1.y, iGradient.GetRadius()));
    for (const auto& [offset, color] : stops) {
        cairo_pattern_add_color_stop_rgba(source.get(), offset, color[0], color[1], color[2], color[3] * iAlpha);
    }
    cairo_pattern_set_extend(source.get(), ToCairo(iGradient.GetSpreadMethod()));
    cairo_pattern_set_matrix(source.get(), &fromPixels);
    return source;
}

/// No vector grows by more than this under the transform.
double GreatestStretch(const VUXMath3x3Matrix& iTransform) {
    return std::hypot(std::hypot(iTransform(0, 0), iTransform(1, 0)), std::hypot(iTransform(0, 1), iTransform(1, 1)));
}

/// No vector grows by less.
double LeastStretch(const VUXMath3x3Matrix& iTransform) {
    // The determinant is the product of the greatest and the least stretch, so dividing by a bound
    // above the greatest gives one below the least: scales of 3 and 4 give 12 / 5 = 2.4. A matrix
    // of zeros gives NaN, which Stroke tests for.
    return std::abs(iTransform.Determinant()) / GreatestStretch(iTransform);
}

const VUXFont* FindFont(const VUXUnicodeString& iPath, VUX2DGTextWeight iWeight) {
    constexpr int kLeastBoldWeight = 600;
    const auto& table = FontTable();
    auto row = std::ranges::find(table, iPath.Bytes(), &VUXFontDescription::filePath);
    if (iPath.IsEmpty() || row == table.end()) {
        row = std::ranges::find(table, VUXFont::sGetDefaultFont().Bytes(), &VUXFontDescription::name);
    }
    if (row == table.end()) return nullptr;
    if (iWeight == kCanvasTextBold && row->weight < kLeastBoldWeight && row->kind != kFontKindStroke) {
        return VUXFont::sGetNearestFont(row->familyName, true, row->italic);
    }
    return VUXFont::sGetFont(row->name, 0, true);
}

CanvasPath PathOf(const VUXTextGeometry& iGeometry, bool iClosed) {
    CanvasPath path;
    const float* point = iGeometry.points.data();
    for (const int count : iGeometry.counts) {
        for (int i = 0; i < count; ++i, point += 2) {
            i == 0 ? path.MoveTo({point[0], point[1]}) : path.LineTo({point[0], point[1]});
        }
        if (iClosed) path.Close();
    }
    return path;
}

}  // namespace

bool CanvasPaint::SetAsSource(cairo_t* iContext, const VUXMath3x3Matrix& iTransform) const {
    if (mode == kFillModeGradient) {
        const CanvasSource source = gradient ? GradientSource(*gradient, alpha) : nullptr;
        if (source) cairo_set_source(iContext, source.get());
        return source != nullptr;
    }
    if (mode == kFillModePattern) {
        if (!tile) return false;
        // The transform is in force just while the source is set, which fixes the tile under it.
        // The path that follows is in pixels and needs the identity back.
        const cairo_matrix_t transform = vuxhost::ToCairo(iTransform);
        cairo_set_matrix(iContext, &transform);
        cairo_set_source(iContext, tile.get());
        cairo_identity_matrix(iContext);
        return true;
    }
    cairo_set_source_rgba(iContext, color[0], color[1], color[2], alpha);
    return true;
}

PixelBox CanvasPen::Bounds(const CanvasPath& iPath, const VUXMath3x3Matrix& iTransform) const {
    const double pixels = width * GreatestStretch(iTransform);
    // Written as a negated less-than so that NaN gives an empty box too.
    if (iPath.Verbs().empty() || !(std::abs(pixels) < kWidestStroke)) return {};
    // A miter tip reaches at most 2 widths from its corner, half the limit. A pen below one pixel
    // counts as one: 1 * 4 / 2 + 1 = 3 pixels on each side.
    return iPath.Bounds().Grown(VUXToInt(std::max(pixels, 1.0) * kMiterLimit / 2) + 1);
}

void CanvasPen::Stroke(cairo_t* iContext, const CanvasPath& iPath, const VUXMath3x3Matrix& iTransform) const {
    // The path goes in before the matrix, so the transform shapes the pen and leaves the points
    // alone.
    AppendPath(iContext, iPath);
    const cairo_matrix_t transform = vuxhost::ToCairo(iTransform);
    cairo_set_matrix(iContext, &transform);
    cairo_set_line_width(iContext, width > 0 ? width : 1 / std::sqrt(std::abs(iTransform.Determinant())));
    cairo_set_line_cap(iContext, cap);
    cairo_set_line_join(iContext, join);
    cairo_set_miter_limit(iContext, kMiterLimit);

    const double period = std::accumulate(dashes.begin(), dashes.end(), 0.0) * LeastStretch(iTransform);
    // Multiplied out to avoid dividing by a period of 0. The line stays solid without dashes, with
    // dashes of 0 alone, or with too many: two of 0.01 over 1000 pixels, untransformed, have a
    // period of 0.01414, and 2000 is not below 1414.
    if (std::isfinite(period) && iPath.Length() * dashes.size() < kMostDashes * period) {
        cairo_set_dash(iContext, dashes.data(), static_cast<int>(dashes.size()), 0);
    }
    cairo_stroke(iContext);
}

CanvasFont::Layout CanvasFont::LayOut(const VUXMathPoint2Df& iPoint, const VUXUnicodeString& iText) const {
    // In ems, above the baseline.
    constexpr double kUnderline = -0.15;
    constexpr double kStrikeThrough = 0.25;
    constexpr double kRuleThickness = 0.06;

    const VUXFont* font = FindFont(path, weight);
    if (!font) return {};
    // With 1000 units to the em, an ascent of 900 and a descent of -300, a height of 12 gives an
    // em of 12 * 1000 / 1200 = 10.
    const float em = height * font->GetUnitsPerEm() / std::max(font->GetAscent() - font->GetDescent(), 1);
    VUX2DGeomTextAttributeSet attributes;
    attributes.x = iPoint.x;
    attributes.y = iPoint.y;
    attributes.size = em;
    attributes.anchorRow = static_cast<short>(align);
    attributes.kerning = 1;
    VUX2DGeomTextBoundingBox box;
    font->Compute2DGeomTextBoundingBox(iText, attributes, box);

    Layout layout{PathOf(font->Tess2DText(iText, attributes), font->IsOutline()), !font->IsOutline(), {}, box.width};
    if (style != kCanvasTextPlain) {
        const double rise = style == kCanvasTextUnderline ? kUnderline : kStrikeThrough;
        layout.decoration = CanvasPath::Rectangle(box.outline[0], iPoint.y + rise * em, box.width, kRuleThickness * em);
    }
    return layout;
}

}  // namespace vuxhost
