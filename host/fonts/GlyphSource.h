#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/fonts/VUXFontTable.h"

namespace vuxhost {

struct GlyphPoint {
    double x = 0;
    double y = 0;
};

/// One step of a glyph's path, in font units with y upwards. Contours end on their first point; strokes need not.
struct GlyphStep {
    enum class Kind { kMove, kLine, kQuadratic, kCubic };

    Kind kind;
    GlyphPoint end;
    GlyphPoint control1 = {};
    GlyphPoint control2 = {};
};

struct Glyph {
    std::vector<GlyphStep> path;
    int advance = 0;
    int leftBearing = 0;
    int width = 0;
};

struct FontMetrics {
    int unitsPerEm = 0;
    int ascent = 0;
    int descent = 0;
    int capHeight = 0;
};

/// The glyphs of one font file, each read once.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    /// Null when the file cannot be read.
    static std::unique_ptr<GlyphSource> Open(const VUXFontDescription& iFont);

    const FontMetrics& Metrics() const { return _metrics; }

    /// Null for a character that the font lacks.
    const Glyph* Find(char32_t iCharacter);
    /// What the font shows in place of such a character.
    const Glyph& Replacement() const { return _replacement; }

    /// Added to the advance between two characters.
    virtual int Kerning(char32_t /*iLeft*/, char32_t /*iRight*/) const { return 0; }

protected:
    virtual std::optional<Glyph> Load(char32_t iCharacter) const = 0;

    FontMetrics _metrics;
    Glyph _replacement;

private:
    std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
};

/// A Hershey font in its text form: one glyph a line, from the blank on.
std::unique_ptr<GlyphSource> OpenStrokeFont(const std::string& iPath);

/// Any scalable font that FreeType reads.
std::unique_ptr<GlyphSource> OpenOutlineFont(const std::string& iPath, int iFaceIndex);

}  // namespace vuxhost
