/*
 * Reads outlines and metrics from a font file through FreeType, in the font's own unscaled units.
 * OpenOutlineFont opens a face, turns away what has no scalable outlines and gives the face to an
 * OutlineGlyphs. From then on a character becomes a glyph index, the index is loaded into the
 * face's single glyph slot, and the slot's outline is copied out as a path of steps. Each load
 * overwrites that slot, so its contents must be taken before the next one.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "host/fonts/GlyphSource.h"

namespace vuxhost {
namespace {

using Face = std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)>;

/// Symbol fonts keep their 8-bit characters in this private page.
constexpr char32_t kSymbolPage = 0xF000;
constexpr char32_t kSymbolPageSize = 0x100;

/// FreeType's implied points lie half-way between two others; doubled, they are still whole numbers.
constexpr int kPrecisionShift = 1;

/// Never shut down: fonts live as long as the process.
FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

// Undoes the doubling by kPrecisionShift: an implied point at 101.5 units arrives as 203 and
// leaves as 203 / 2 = 101.5.
GlyphPoint PointOf(const FT_Vector* iVector) {
    constexpr double kUnit = 1 << kPrecisionShift;
    return {static_cast<double>(iVector->x) / kUnit, static_cast<double>(iVector->y) / kUnit};
}

// FreeType stops the decomposition at the first non-zero result, so this returns 0 to go on.
int AddStep(void* ioPath, const GlyphStep& iStep) {
    static_cast<std::vector<GlyphStep>*>(ioPath)->push_back(iStep);
    return 0;
}

std::vector<GlyphStep> PathOf(FT_Outline& iOutline) {
    using Kind = GlyphStep::Kind;
    using Vector = const FT_Vector*;
    const FT_Outline_Funcs steps = {
        .move_to =
            [](Vector iEnd, void* ioPath) {
                return AddStep(ioPath, {Kind::kMove, PointOf(iEnd)});
            },
        .line_to =
            [](Vector iEnd, void* ioPath) {
                return AddStep(ioPath, {Kind::kLine, PointOf(iEnd)});
            },
        .conic_to =
            [](Vector iControl, Vector iEnd, void* ioPath) {
                return AddStep(ioPath, {Kind::kQuadratic, PointOf(iEnd), PointOf(iControl)});
            },
        .cubic_to =
            [](Vector iFirst, Vector iSecond, Vector iEnd, void* ioPath) {
                return AddStep(ioPath, {Kind::kCubic, PointOf(iEnd), PointOf(iFirst), PointOf(iSecond)});
            },
        .shift = kPrecisionShift,
        .delta = 0,
    };
    std::vector<GlyphStep> path;
    // A failure can come after some steps were added, so the partial path is dropped and the glyph
    // is blank.
    if (FT_Outline_Decompose(&iOutline, &steps, &path) != 0) path.clear();
    return path;
}

class OutlineGlyphs : public GlyphSource {
public:
    explicit OutlineGlyphs(Face iFace) : _face(std::move(iFace)) {
        // FreeType selects a Unicode map by itself when there is one. Without a selected map every
        // character would give index 0, so the first map is taken instead.
        if (!_face->charmap && _face->num_charmaps > 0) FT_Set_Charmap(_face.get(), _face->charmaps[0]);
        // The ascender stands in for the capital height until an H is found.
        _metrics = {_face->units_per_EM, _face->ascender, _face->descender, _face->ascender};
        // The returned glyph is ignored: the call is made to fill the slot, where horiBearingY is
        // the top of the H above the baseline.
        if (const FT_UInt capital = IndexOf(U'H'); capital != 0 && LoadIndex(capital)) {
            _metrics.capHeight = static_cast<int>(_face->glyph->metrics.horiBearingY);
        }
        _replacement = LoadIndex(0).value_or(Glyph());
    }

    int Kerning(char32_t iLeft, char32_t iRight) const override {
        FT_Vector kerning{};
        FT_Get_Kerning(_face.get(), IndexOf(iLeft), IndexOf(iRight), FT_KERNING_UNSCALED, &kerning);
        return static_cast<int>(kerning.x);
    }

private:
    FT_UInt IndexOf(char32_t iCharacter) const {
        const FT_UInt index = FT_Get_Char_Index(_face.get(), iCharacter);
        // A character below 0x100 that the map lacks gets a second try in the symbol page: 0x41 is
        // looked up again as 0xF041.
        if (index != 0 || iCharacter >= kSymbolPageSize) return index;
        return FT_Get_Char_Index(_face.get(), kSymbolPage + iCharacter);
    }

    std::optional<Glyph> LoadIndex(FT_UInt iIndex) const {
        if (FT_Load_Glyph(_face.get(), iIndex, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
        const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
        return Glyph{PathOf(_face->glyph->outline), static_cast<int>(metrics.horiAdvance),
                     static_cast<int>(metrics.horiBearingX), static_cast<int>(metrics.width)};
    }

    std::optional<Glyph> Load(char32_t iCharacter) const override {
        const FT_UInt index = IndexOf(iCharacter);
        return index == 0 ? std::nullopt : LoadIndex(index);
    }

    Face _face;
};

}  // namespace

std::unique_ptr<GlyphSource> OpenOutlineFont(const std::string& iPath, int iFaceIndex) {
    FT_Face opened = nullptr;
    if (FT_New_Face(Library(), iPath.c_str(), iFaceIndex, &opened) != 0) return nullptr;
    // The face is owned from here on, so the early return below closes it too.
    Face face(opened, FT_Done_Face);
    // Layout divides by the units per em, so a face that reports 0 is refused.
    if (!FT_IS_SCALABLE(face.get()) || face->units_per_EM == 0) return nullptr;
    return std::make_unique<OutlineGlyphs>(std::move(face));
}

}  // namespace vuxhost
