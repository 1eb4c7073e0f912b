/*
 * Translates the numeric font, anchor and slant settings of text into host fonts, alignments and
 * glyph sizes. The functions keep no state; SlantCosine yields the factor that SlantedSize
 * expects.
 */
#include "framework/generator/text/TextUtilities.h"

#include <cmath>
#include <iterator>

#include "host/canvas/VUXPrintAttributes.h"
#include "host/fonts/VUXFont.h"
#include "host/math/VUXMathConstants.h"

namespace vuxprt {
namespace {

/// Below this cosine of the slant, making up for the lost height would blow the glyphs up.
constexpr float kMinSlantCosine = 0.1f;

// The style letters go bold before italic, so Times in both gives "DutchBI.pfb"; the default and
// symbol fonts ignore the styles.
VUXString NumberedFontName(int iNumber, bool iBold, bool iItalic) {
    if (iNumber == kTextFontDefault) return VUXFont::sGetDefaultFont();
    if (iNumber == kTextFontSymbol) return "SymbP.pfb";
    const VUXString family = iNumber == kTextFontCourier ? "Coure" : iNumber == kTextFontTimes ? "Dutch" : "Swiss";
    return family + (iBold ? "B" : "") + (iItalic ? "I" : "") + ".pfb";
}

}  // namespace

std::optional<TextAlignment> AlignmentOfAnchor(int iAnchor) {
    constexpr short kHorizontal[] = {kTextAlignLeft, kTextAlignCentre, kTextAlignRight};
    constexpr short kVertical[] = {kTextAlignBottom, kTextAlignBase, kTextAlignHalf, kTextAlignTop};
    if (iAnchor < kTextAnchorLeftBottom || iAnchor > kTextAnchorRightTop) return std::nullopt;
    // Relies on the codes being consecutive, with four vertical places for each horizontal one:
    // index 6 gives 6 / 4 = 1, centre, and 6 % 4 = 2, half.
    const int index = iAnchor - kTextAnchorLeftBottom;
    return TextAlignment{kHorizontal[index / std::ssize(kVertical)], kVertical[index % std::ssize(kVertical)]};
}

VUXFont* FindNumberedFont(int iNumber, bool iBold, bool iItalic, int iFontVersion) {
    if (iNumber < kTextFontDefault || iNumber > kTextFontDingbats) return nullptr;
    VUXFont* font = nullptr;
    const HRESULT status = VUXFontGetFontForVersion(NumberedFontName(iNumber, iBold, iItalic), font, iFontVersion);
    return FAILED(status) ? nullptr : font;
}

float GlyphSize(const VUXFont& iFont, float iHeight) {
    const int lineHeight = iFont.GetAscent() - iFont.GetDescent();
    // With 1000 units per em, ascent 900 and descent -300, a height of 12 gives an em of 10.
    return lineHeight == 0 ? 0.0f : iFont.GetUnitsPerEm() * iHeight / static_cast<float>(lineHeight);
}

// The absolute value gives 1 for a slant of 180 degrees, so mirrored text keeps its size.
float SlantCosine(float iSlant) { return static_cast<float>(std::abs(std::cos(iSlant * VUXDegreeToRadian))); }

float SlantedSize(float iSize, float iSlantCosine) {
    return iSlantCosine > kMinSlantCosine ? iSize / iSlantCosine : iSize;
}

}  // namespace vuxprt
