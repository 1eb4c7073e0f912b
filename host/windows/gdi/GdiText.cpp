// Measuring and placing text.

#include <numeric>

#include "host/math/VUXMathConstants.h"
#include "host/windows/Gdi.h"
#include "host/windows/backends/TypeFace.h"
#include "host/windows/gdi/DeviceContext.h"

using namespace vuxhost;

namespace {

// Measures strings and turns them into placed runs for the backend. NaturalAdvances serves both
// measuring and drawing, so the extent told to a caller agrees with the advances of the drawn
// text, unless ExtTextOutW is given others. That function gathers the run, and Placement merges
// alignment, escapement and mapping into a single transform.
constexpr double kRadiansPerTenthOfDegree = VUXPI / 1800;

std::vector<INT> NaturalAdvances(const DrawingState& iState, WideView iText) {
    std::vector<INT> advances;
    // Each advance is rounded by itself, so two of 5.4 make 10 and not 11. A placeholder keeps its
    // entry, with neither width nor extra spacing, so that the advances stay in step with the
    // glyphs.
    for (const TypeFace::Glyph& glyph : iState.font->Face().Glyphs(iText))
        advances.push_back(glyph.isPlaceholder ? 0 : RoundToLong(glyph.advance + iState.characterExtra));
    return advances;
}

double Sum(const std::vector<INT>& iAdvances) { return std::accumulate(iAdvances.begin(), iAdvances.end(), 0.0); }

/// From the reference point to the start of the baseline, in the text's own frame.
Affine AlignmentShift(UINT iAlignment, const TextRun& iRun) {
    Affine shift;
    // TA_CENTER (6) contains the bit of TA_RIGHT (2), and TA_BASELINE (24) that of TA_BOTTOM (8),
    // so each serves as the mask of its direction.
    const UINT horizontal = iAlignment & TA_CENTER;
    const UINT vertical = iAlignment & TA_BASELINE;
    // A run 100 wide starts at -50 when centred, at -100 when aligned right and at 0 otherwise.
    if (horizontal != TA_LEFT) shift.x0 = horizontal == TA_CENTER ? -iRun.width / 2 : -iRun.width;
    if (vertical != TA_BASELINE) shift.y0 = vertical == TA_BOTTOM ? -iRun.descent : iRun.ascent;
    return shift;
}

/// The world transform moves the reference point; only the size of the letters follows the rest of the mapping.
Affine Placement(const DrawingState& iState, const TextRun& iRun) {
    const Affine page = iState.mapping.PageToDevice();
    // lfEscapement counts tenths of a degree: 900 becomes a quarter turn.
    const double escapement = iState.font->description.lfEscapement * kRadiansPerTenthOfDegree;
    const double angle = page.Determinant() < 0 ? -escapement : escapement;
    const Affine turn = {std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle)};
    const DevicePoint reference = iState.toDevice.Map(iRun.reference);
    // The signs of the page scale are dropped, so a y axis that points up moves the reference
    // point but doesn't mirror the letters.
    const Affine toDevice = {std::abs(page.xx), 0, 0, std::abs(page.yy), reference.x, reference.y};
    // The order matters: the shift happens along the text's own baseline, the turn is then about
    // the reference point, and scaling and moving to the device come last.
    return AlignmentShift(iState.textAlignment, iRun).Then(turn).Then(toDevice);
}

}  // namespace

BOOL TextOutW(HDC iDC, int iX, int iY, LPCWSTR iText, int iLength) {
    // Checked before the conversion to UINT, which would make a huge length of -1.
    return iLength >= 0 && ExtTextOutW(iDC, iX, iY, 0, nullptr, iText, iLength, nullptr);
}

BOOL ExtTextOutW(HDC iDC, int iX, int iY, UINT iOptions, const RECT*, LPCWSTR iText, UINT iLength,
                 const INT* iAdvances) {
    const auto* const dc = Find<DeviceContext>(iDC);
    if (!dc || iOptions != 0 || (iLength > 0 && !iText)) return FALSE;
    if (iLength == 0) return TRUE;

    const DrawingState& state = dc->state;
    TextRun run = {};
    run.reference = {iX, iY};
    run.text = {iText, iLength};
    // Advances from the caller are used as they are, without characterExtra, and must have iLength
    // entries.
    run.advances = iAdvances ? std::vector(iAdvances, iAdvances + iLength) : NaturalAdvances(state, run.text);
    run.width = Sum(run.advances);
    run.ascent = state.font->Face().Ascent();
    run.descent = state.font->Face().Descent();
    // Comes last, because Placement reads the reference, width, ascent and descent of the run.
    run.placement = Placement(state, run);
    dc->backend->DrawText(state, run);
    return TRUE;
}

BOOL GetTextMetricsW(HDC iDC, TEXTMETRICW* oMetrics) {
    const auto* const dc = Find<DeviceContext>(iDC);
    if (!dc || !oMetrics) return FALSE;
    const Font& font = *dc->state.font;
    const TypeFace& face = font.Face();
    *oMetrics = {};
    oMetrics->tmHeight = RoundToLong(face.Ascent() + face.Descent());
    oMetrics->tmAscent = RoundToLong(face.Ascent());
    // Taken as a difference, so that both parts add up to the height. An ascent of 10.4 and a
    // descent of 3.4 give 14, 10 and 4, though 3.4 alone would round to 3.
    oMetrics->tmDescent = oMetrics->tmHeight - oMetrics->tmAscent;
    oMetrics->tmAveCharWidth = RoundToLong(face.AverageWidth());
    oMetrics->tmWeight = font.description.lfWeight == FW_DONTCARE ? FW_NORMAL : font.description.lfWeight;
    oMetrics->tmItalic = font.description.lfItalic;
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC iDC, LPCWSTR iText, int iLength, SIZE* oExtent) {
    const auto* const dc = Find<DeviceContext>(iDC);
    if (!dc || !oExtent || iLength < 0 || (iLength > 0 && !iText)) return FALSE;
    // The height belongs to the font and not to the text, so an empty string is 0 wide but has the
    // full height.
    const TypeFace& face = dc->state.font->Face();
    *oExtent = {RoundToLong(Sum(NaturalAdvances(dc->state, WideView(iText, iLength)))),
                RoundToLong(face.Ascent() + face.Descent())};
    return TRUE;
}

BOOL GetCharABCWidthsW(HDC iDC, UINT iFirst, UINT iLast, ABC* oWidths) {
    const auto* const dc = Find<DeviceContext>(iDC);
    // The limit keeps the cast to WCHAR exact. As code is a UINT, it can pass the largest WCHAR
    // and end the loop instead of wrapping around.
    if (!dc || !oWidths || iFirst > iLast || iLast > std::numeric_limits<WCHAR>::max()) return FALSE;
    for (UINT code = iFirst; code <= iLast; ++code) {
        // front() relies on getting at least one glyph for a single character.
        const TypeFace::Glyph glyph = dc->state.font->Face().Glyphs(WideString(1, static_cast<WCHAR>(code))).front();
        // The last width is what remains of the advance after the rounded parts, so the sum stays
        // close to it. A bearing of 1.4, ink of 7.4 and an advance of 10.2 give 1, 7 and 2, which
        // make 10.
        const LONG before = RoundToLong(glyph.bearing);
        const LONG ink = RoundToLong(glyph.inkWidth);
        *oWidths++ = {before, static_cast<UINT>(ink), RoundToLong(glyph.advance - before - ink)};
    }
    return TRUE;
}
