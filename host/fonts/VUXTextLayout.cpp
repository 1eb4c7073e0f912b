/*
 * Sets a string as one line of glyphs and turns it into polylines or a bounding box on the drawing
 * plane. A TextLine first places the glyphs along a baseline in ems, then derives two axes and an
 * anchor that map ems to the plane. Tess2DText flattens each glyph's curves and sends every point
 * through that mapping; the bounding box sends its corners the same way, so both turn and slant
 * alike.
 */
#include "host/fonts/VUXTextLayout.h"

#include <algorithm>
#include <cmath>

#include "host/fonts/FontRegistry.h"
#include "host/fonts/GlyphSource.h"
#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXNumbers.h"
#include "host/math/VUXMathConstants.h"

using namespace vuxhost;

// At 0 slanted text keeps its full height and is only sheared. Otherwise stems keep their length
// and so lose height: at size 10 and a slant of 30 degrees the rise is 8.66 instead of 10.
int PrintSlantMatrix = 0;

namespace {

// How far a flattened curve may stray: five micrometres on paper, within what any size of glyph needs.
constexpr double kTolerance = 0.005;              // mm
constexpr double kFinestTolerance = 1 / 8000.0;   // em
constexpr double kCoarsestTolerance = 1 / 500.0;  // em
constexpr int kMaxSegmentsPerCurve = 64;

/// Callers scale the request for the default spacing like any other; no real spacing comes near it.
constexpr float kLeastRealSpacing = -100.0f;

struct PlacedGlyph {
    const Glyph* glyph;
    double x;     ///< Ems from the start of the baseline.
    double unit;  ///< Ems in one of the glyph's units.
};

// Tries the font itself, then another font that has the character, then the font's replacement
// glyph. Control characters are set as spaces.
PlacedGlyph ChooseGlyph(GlyphSource& iFont, char32_t iCharacter) {
    const double unit = 1.0 / iFont.Metrics().unitsPerEm;
    const char32_t character = iCharacter < U' ' ? U' ' : iCharacter;
    if (const Glyph* own = iFont.Find(character)) return {own, 0, unit};
    GlyphSource* other = FindGlyphsWith(character);
    const Glyph* borrowed = other ? other->Find(character) : nullptr;
    // The capital height is a divisor below, so a lender without one is not used.
    if (!borrowed || other->Metrics().capHeight <= 0) return {&iFont.Replacement(), 0, unit};
    // Scales a borrowed glyph until its capitals match this font's. With capitals of 700 in an em
    // of 1000 here and 1400 there, the unit is 0.001 * 700 / 1400 = 0.0005, and the lender's
    // capitals come out 0.7 em high.
    return {borrowed, 0, unit * iFont.Metrics().capHeight / other->Metrics().capHeight};
}

/// The height of the anchor above the baseline, in font units.
double AnchorHeight(const FontMetrics& iMetrics, short iAlignment) {
    switch (iAlignment) {
        case kTextAlignTop:
            return iMetrics.ascent;
        case kTextAlignCap:
            return iMetrics.capHeight;
        case kTextAlignHalf:
            return iMetrics.capHeight / 2.0;
        case kTextAlignBottom:
            return iMetrics.descent;
        default:
            return 0;
    }
}

/// A string set on its baseline, and the mapping from there to the plane.
class TextLine {
public:
    TextLine(GlyphSource& iFont, const VUXUnicodeString& iText, const VUX2DGeomTextAttributeSet& iAttributes)
        : _origin{iAttributes.x, iAttributes.y} {
        // A negative ratio asks for the natural width.
        const double ratio = iAttributes.ratio < 0 ? 1.0 : iAttributes.ratio;
        const bool isSpaced = iAttributes.scale > kLeastRealSpacing && ratio != 0;
        // The axis along the line multiplies by the ratio, so the spacing is divided by it first
        // and is not stretched with the letters: 0.2 at ratio 0.5 is laid out as 0.4 and drawn as
        // 0.2. The glyphs must be placed before the anchor is worked out, which needs the final
        // width.
        PlaceGlyphs(iFont, iText, isSpaced ? iAttributes.scale / ratio : 0.0, iAttributes.kerning != 0);
        SetAxes(iAttributes, ratio);

        // Despite the names, anchorRow chooses the place along the line and anchorColumn the
        // height.
        const short row = iAttributes.anchorRow;
        _anchor.x = row == kTextAlignCentre ? _width / 2 : row == kTextAlignRight ? _width : 0.0;
        _anchor.y = AnchorHeight(iFont.Metrics(), iAttributes.anchorColumn) / iFont.Metrics().unitsPerEm;
    }

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    double WidthInEms() const { return _width; }
    // Unlike WidthInEms, this includes the size and the ratio.
    double Length() const { return _width * std::hypot(_along.x, _along.y); }

    /// Writes the place of a point given in ems from the start of the baseline.
    void Append(GlyphPoint iPoint, std::vector<float>& ioPairs) const {
        const double x = iPoint.x - _anchor.x;
        const double y = iPoint.y - _anchor.y;
        ioPairs.push_back(static_cast<float>(_origin.x + _along.x * x + _up.x * y));
        ioPairs.push_back(static_cast<float>(_origin.y + _along.y * x + _up.y * y));
    }

private:
    void PlaceGlyphs(GlyphSource& iFont, const VUXUnicodeString& iText, double iSpacing, bool iKerning) {
        char32_t previous = 0;
        for (char32_t character : iText.ToCodePoints()) {
            // Spacing and kerning go only between glyphs, so three glyphs get two gaps and the
            // width has none at either end.
            if (!_glyphs.empty()) {
                const int kerning = iKerning ? iFont.Kerning(previous, character) : 0;
                _width += iSpacing + static_cast<double>(kerning) / iFont.Metrics().unitsPerEm;
            }
            // The reference holds only until the next glyph is added, which may move the vector's
            // contents.
            PlacedGlyph& placed = _glyphs.emplace_back(ChooseGlyph(iFont, character));
            placed.x = _width;
            _width += placed.glyph->advance * placed.unit;
            previous = character;
        }
    }

    // A stem is the vector (lean, rise), turned by the text's angle. At 90 degrees the line runs
    // along (0, size * ratio) and the stem along (-rise, lean). The ratio widens the line but
    // leaves the height alone.
    void SetAxes(const VUX2DGeomTextAttributeSet& iAttributes, double iRatio) {
        const double slant = iAttributes.slant * VUXDegreeToRadian;
        const double lean = std::sin(slant) * iAttributes.size;
        // The sign of the cosine is kept even at full height, so a slant beyond 90 degrees still
        // turns the text over.
        const double rise =
            (PrintSlantMatrix ? std::cos(slant) : std::copysign(1.0, std::cos(slant))) * iAttributes.size;
        const double cosine = std::cos(iAttributes.angle * VUXDegreeToRadian);
        const double sine = std::sin(iAttributes.angle * VUXDegreeToRadian);
        _along = {cosine * iAttributes.size * iRatio, sine * iAttributes.size * iRatio};
        _up = {cosine * lean - sine * rise, sine * lean + cosine * rise};
    }

    std::vector<PlacedGlyph> _glyphs;
    double _width = 0;
    GlyphPoint _origin;
    GlyphPoint _anchor;
    GlyphPoint _along;  ///< One em along the baseline.
    GlyphPoint _up;     ///< One em up a stem.
};

GlyphPoint Between(GlyphPoint iFrom, GlyphPoint iTo, double iShare) {
    return {iFrom.x + (iTo.x - iFrom.x) * iShare, iFrom.y + (iTo.y - iFrom.y) * iShare};
}

// Repeated interpolation between the control points; OnCurve blends two of these to get a cubic.
GlyphPoint OnQuadratic(GlyphPoint iStart, GlyphPoint iControl, GlyphPoint iEnd, double iT) {
    return Between(Between(iStart, iControl, iT), Between(iControl, iEnd, iT), iT);
}

GlyphPoint OnCurve(GlyphPoint iStart, const GlyphStep& iStep, double iT) {
    if (iStep.kind == GlyphStep::Kind::kQuadratic) return OnQuadratic(iStart, iStep.control1, iStep.end, iT);
    return Between(OnQuadratic(iStart, iStep.control1, iStep.control2, iT),
                   OnQuadratic(iStep.control1, iStep.control2, iStep.end, iT), iT);
}

// The second difference of three points, which is 0 when iB lies midway between the others.
double Bend(GlyphPoint iA, GlyphPoint iB, GlyphPoint iC) {
    return std::hypot(iA.x - 2 * iB.x + iC.x, iA.y - 2 * iB.y + iC.y);
}

/// How many equal steps keep the chords within iTolerance of the curve, by the bound on its second derivative.
int SegmentCount(GlyphPoint iStart, const GlyphStep& iStep, double iTolerance) {
    double bend = 0;
    if (iStep.kind == GlyphStep::Kind::kQuadratic) bend = Bend(iStart, iStep.control1, iStep.end);
    if (iStep.kind == GlyphStep::Kind::kCubic) {
        bend =
            3 * std::max(Bend(iStart, iStep.control1, iStep.control2), Bend(iStep.control1, iStep.control2, iStep.end));
    }
    // A chord strays by at most bend / (4 * n * n), solved here for n: a bend of 100 and a
    // tolerance of 1 need sqrt(25) = 5 steps. The factor 3 above fits a cubic to the same formula.
    // Moves and lines have no bend and get one step.
    return std::clamp(VUXToInt(std::ceil(std::sqrt(bend / (4 * iTolerance)))), 1, kMaxSegmentsPerCurve);
}

void AppendGlyph(const TextLine& iLine, const PlacedGlyph& iPlaced, double iTolerance, VUXTextGeometry& ioGeometry) {
    const auto append = [&](GlyphPoint iPoint) {
        iLine.Append({iPlaced.x + iPoint.x * iPlaced.unit, iPoint.y * iPlaced.unit}, ioGeometry.points);
        ++ioGeometry.counts.back();
    };
    GlyphPoint pen;
    for (const GlyphStep& step : iPlaced.glyph->path) {
        // A move opens a new polyline. This must come before any append, which adds to the last
        // count.
        if (step.kind == GlyphStep::Kind::kMove) ioGeometry.counts.push_back(0);
        // The path is in glyph units, so the tolerance is converted from ems: 0.002 em at 0.001 em
        // a unit is 2 units.
        const int segments = SegmentCount(pen, step, iTolerance / iPlaced.unit);
        for (int i = 1; i < segments; ++i) append(OnCurve(pen, step, static_cast<double>(i) / segments));
        // The end is taken as stored rather than computed, so consecutive pieces meet exactly.
        append(step.end);
        pen = step.end;
    }
}

}  // namespace

// The box spans the font's ascent and descent, not the ink of the glyphs, so its height does not
// depend on the text. The first corner is repeated to close the ring, which makes ten floats that
// oBox.outline must have room for.
void VUXFont::Compute2DGeomTextBoundingBox(const VUXUnicodeString& iText, const VUX2DGeomTextAttributeSet& iAttributes,
                                           VUX2DGeomTextBoundingBox& oBox) const {
    const TextLine line(*_glyphs, iText, iAttributes);
    const FontMetrics& metrics = _glyphs->Metrics();
    const double top = static_cast<double>(metrics.ascent) / metrics.unitsPerEm;
    const double bottom = static_cast<double>(metrics.descent) / metrics.unitsPerEm;
    const double right = line.WidthInEms();
    std::vector<float> ring;
    for (GlyphPoint corner : {GlyphPoint{0, bottom}, {right, bottom}, {right, top}, {0, top}, {0, bottom}}) {
        line.Append(corner, ring);
    }
    std::ranges::copy(ring, oBox.outline);
    oBox.width = static_cast<float>(line.Length());
}

VUXTextGeometry VUXFont::Tess2DText(const VUXUnicodeString& iText, const VUX2DGeomTextAttributeSet& iAttributes) const {
    const TextLine line(*_glyphs, iText, iAttributes);
    // The paper tolerance is turned into ems and kept within the two limits. Size 5 gives 0.005 /
    // 5 = 0.001; size 1 would give 0.005 and is held to 0.002; size 100 would give 0.00005 and is
    // held to 0.000125. A size of 0 divides to infinity and ends at the coarsest.
    const double tolerance = std::clamp(kTolerance / std::abs(iAttributes.size), kFinestTolerance, kCoarsestTolerance);
    VUXTextGeometry geometry;
    for (const PlacedGlyph& placed : line.Glyphs()) AppendGlyph(line, placed, tolerance, geometry);
    return geometry;
}
