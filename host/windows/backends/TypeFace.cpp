/*
 * Matches a LOGFONTW to a Cairo font face and measures its characters in logical units. The
 * constructor picks the face, builds one unhinted scaled font as a ruler and derives the em size
 * and the line metrics from it. Glyphs then walks UTF-16 text and has Measure read each
 * character's extents off that ruler, scaled by the em width.
 */
#include "host/windows/backends/TypeFace.h"

#include <cairo-ft.h>

namespace vuxhost {
namespace {

/// Glyphs are measured once at this size, where rounding does not matter, and scaled.
constexpr double kRulerEm = 2048;
constexpr double kDefaultEm = 12;

bool IsHighSurrogate(WCHAR iUnit) { return (iUnit & 0xFC00) == 0xD800; }
bool IsLowSurrogate(WCHAR iUnit) { return (iUnit & 0xFC00) == 0xDC00; }

CairoPtr<cairo_font_face_t> FindFace(const LOGFONTW& iDescription) {
    const auto create = [&](const std::string& iFamily) {
        return CairoPtr<cairo_font_face_t>(cairo_toy_font_face_create(
            iFamily.c_str(), iDescription.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
            iDescription.lfWeight >= FW_SEMIBOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
    };
    auto face = create(ToUtf8(FieldText(iDescription.lfFaceName).c_str()));
    // A refused name, such as one that is not valid UTF-8, yields a face in an error state and not
    // a null pointer, hence the status check. The second face keeps the slant and weight.
    return cairo_font_face_status(face.get()) == CAIRO_STATUS_SUCCESS ? std::move(face) : create("");
}

}  // namespace

TypeFace::TypeFace(const LOGFONTW& iDescription)
    : _face(FindFace(iDescription)), _options(cairo_font_options_create()) {
    cairo_font_options_set_hint_style(_options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(_options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(_options.get(), CAIRO_ANTIALIAS_GRAY);
    const cairo_matrix_t size = {kRulerEm, 0, 0, kRulerEm, 0, 0};
    const cairo_matrix_t identity = {1, 0, 0, 1, 0, 0};
    _ruler.reset(cairo_scaled_font_create(_face.get(), &size, &identity, _options.get()));

    cairo_font_extents_t extents;
    cairo_scaled_font_extents(_ruler.get(), &extents);
    const double cellPerEm = (extents.ascent + extents.descent) / kRulerEm;
    const double height = iDescription.lfHeight;
    // A negative height is the em height itself, a positive one the height of the cell. With a
    // cell of 1.25 em, -20 gives an em of 20, but 20 gives 16.
    _emHeight = height < 0 ? -height : height > 0 && cellPerEm > 0 ? height / cellPerEm : kDefaultEm;
    _ascent = extents.ascent / kRulerEm * _emHeight;
    _descent = extents.descent / kRulerEm * _emHeight;

    // _emWidth still has its initial value of 1 here, so Measure answers in ems. This has to come
    // before the assignment below.
    const double averagePerEm = Measure(U'x').advance;
    const bool hasOwnWidth = iDescription.lfWidth != 0 && averagePerEm > 0;
    // If x advances 0.5 em, a width of 8 makes the em 16 wide. The sign is ignored, and no width
    // keeps the font's own proportions.
    _emWidth = hasOwnWidth ? std::fabs(iDescription.lfWidth) / averagePerEm : _emHeight;
    _averageWidth = averagePerEm * _emWidth;
}

std::vector<TypeFace::Glyph> TypeFace::Glyphs(WideView iText) const {
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < iText.size(); ++i) {
        if (i + 1 < iText.size() && IsHighSurrogate(iText[i]) && IsLowSurrogate(iText[i + 1])) {
            // The pair D83D DE00 becomes 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. The placeholder
            // after it keeps glyph indices equal to code unit indices.
            glyphs.push_back(Measure(0x10000 + ((iText[i] & 0x3FF) << 10 | (iText[i + 1] & 0x3FF))));
            glyphs.push_back({.isPlaceholder = true});
            ++i;
        } else {
            glyphs.push_back(Measure(iText[i]));
        }
    }
    return glyphs;
}

TypeFace::Glyph TypeFace::Measure(char32_t iCharacter) const {
    // Cairo's own look-up would put the font in an error state for good on a code that is not a character.
    const FT_Face face = cairo_ft_scaled_font_lock_face(_ruler.get());
    if (!face) return {};
    // A character that the font lacks gets index 0, the missing glyph, and is measured as that.
    const cairo_glyph_t glyph = {FT_Get_Char_Index(face, iCharacter), 0, 0};
    cairo_ft_scaled_font_unlock_face(_ruler.get());

    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(_ruler.get(), &glyph, 1, &extents);
    const double scale = _emWidth / kRulerEm;
    return {glyph.index, extents.x_bearing * scale, extents.width * scale, extents.x_advance * scale};
}

}  // namespace vuxhost
