#include <fstream>
#include <string>
#include <string_view>

#include "host/fonts/GlyphSource.h"

namespace vuxhost {
namespace {

// A line holds a glyph number and a count, then pairs of letters: the left and right edges, and the points. A letter
// stands for its distance from 'R', and y runs downwards.
constexpr std::size_t kHeaderLength = 8;
constexpr char kZero = 'R';
constexpr std::string_view kPenUp = " R";
constexpr int kBaseline = 9;

/// Lettering on drawings is sized by its capitals, so they are the em.
constexpr FontMetrics kMetrics = {.unitsPerEm = 21, .ascent = 25, .descent = -7, .capHeight = 21};

constexpr char32_t kFirstCharacter = U' ';
constexpr char32_t kLastCharacter = U'~';

std::optional<Glyph> ParseGlyph(std::string_view iLine) {
    if (iLine.size() < kHeaderLength + 2) return std::nullopt;
    const int left = iLine[kHeaderLength];
    Glyph glyph;
    glyph.advance = glyph.width = iLine[kHeaderLength + 1] - left;
    bool isPenDown = false;
    for (std::size_t i = kHeaderLength + 2; i + 1 < iLine.size(); i += 2) {
        const bool liftsPen = iLine.substr(i, 2) == kPenUp;
        if (!liftsPen) {
            const GlyphPoint point{static_cast<double>(iLine[i] - left),
                                   static_cast<double>(kBaseline - (iLine[i + 1] - kZero))};
            glyph.path.push_back({isPenDown ? GlyphStep::Kind::kLine : GlyphStep::Kind::kMove, point});
        }
        isPenDown = !liftsPen;
    }
    return glyph;
}

class StrokeGlyphs : public GlyphSource {
public:
    explicit StrokeGlyphs(std::vector<std::string> iLines) : _lines(std::move(iLines)) {
        _metrics = kMetrics;
        _replacement = StrokeGlyphs::Load(U'?').value_or(Glyph());
    }

private:
    std::optional<Glyph> Load(char32_t iCharacter) const override {
        // The signs of a dimension, which the files do not have.
        switch (iCharacter) {
            case U'°':
                return ParseGlyph("        LXQFOGNINKOMQNSNUMVKVIUGSFQF");
            case U'±':
                return ParseGlyph("        G]RGRW RJOZO RJ[Z[");
            case U'×':
                return ParseGlyph("        H\\LLXX RXLLX");
            case U'Ø':
            case U'⌀':
                return ParseGlyph("        F^PIMJKLJOJSKVMXPYTYWXYVZSZOYLWJTIPI RYGK[");
        }
        const std::size_t index = iCharacter - kFirstCharacter;
        if (iCharacter < kFirstCharacter || iCharacter > kLastCharacter || index >= _lines.size()) return std::nullopt;
        return ParseGlyph(_lines[index]);
    }

    std::vector<std::string> _lines;
};

}  // namespace

std::unique_ptr<GlyphSource> OpenStrokeFont(const std::string& iPath) {
    std::ifstream file(iPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines.empty() ? nullptr : std::make_unique<StrokeGlyphs>(std::move(lines));
}

}  // namespace vuxhost
