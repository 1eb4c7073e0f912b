/*
 * Builds GDI fonts from a request that names either the system's message font or a face with its
 * weight, slant and width. Both ways share the step that sets height and angle, and a failed first
 * try is followed by a second without the face. The lookups for faces and weights stand apart and
 * supply values that a request can carry.
 */
#include "drivers/gdi/GdiFonts.h"

#include <utility>

#include "drivers/gdi/GdiSupport.h"
#include "host/canvas/VUXPrintAttributes.h"
#include "host/windows/SystemServices.h"

namespace vuxprt {
namespace {

// Overrides size and angle and leaves the rest of the description alone, so a message font keeps
// its own face and weight. Width 0 lets GDI choose the width that suits the height.
LOGFONTW Placed(LOGFONTW iFont, const FontRequest& iRequest) {
    iFont.lfHeight = iRequest.height;
    iFont.lfWidth = 0;
    iFont.lfEscapement = iFont.lfOrientation = iRequest.escapement;
    iFont.lfClipPrecision = CLIP_LH_ANGLES;
    return iFont;
}

std::unique_ptr<CFont> MakeMessageFont(const FontRequest& iRequest) {
    NONCLIENTMETRICSW metrics = {};
    // The system reads the size of the structure from this field, so it must be set before the
    // call.
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
    const LOGFONTW font = Placed(metrics.lfMessageFont, iRequest);
    return Wrap<CFont>(CreateFontIndirectW(&font));
}

LONG AverageWidth(const CDC& iDC, const CFont& iFont) {
    // The font must be selected while it is measured; the selection is undone on return, before
    // the caller can delete the font.
    const ScopedSelection selection(iDC.m_hDC, iFont.m_hObject);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(iDC.m_hAttribDC, &metrics);
    return metrics.tmAveCharWidth;
}

std::unique_ptr<CFont> MakeFace(const CDC& iDC, const FontRequest& iRequest, const VUXUnicodeString& iFace) {
    LOGFONTW description = Placed({}, iRequest);
    description.lfWeight = iRequest.weight;
    description.lfItalic = iRequest.italic;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_DEVICE_PRECIS;
    // At most 31 characters are copied, and the zeroed description supplies the terminator.
    iFace.ToWide().copy(description.lfFaceName, LF_FACESIZE - 1);
    auto font = Wrap<CFont>(CreateFontIndirectW(&description));
    // At any other factor this font serves only for measuring: an average width of 7 and a factor
    // of 1.5 ask for a second font of width 10.
    if (!font || iRequest.widthFactor == 1.0f) return font;

    // GDI widens a font by its average character width, which only the font at its natural width can tell.
    description.lfWidth = FloorUnits(AverageWidth(iDC, *font) * iRequest.widthFactor);
    description.lfQuality = DRAFT_QUALITY;
    description.lfPitchAndFamily = VARIABLE_PITCH;
    return Wrap<CFont>(CreateFontIndirectW(&description));
}

}  // namespace

const char* BuiltInFace(int iFontId) {
    constexpr const char* kFaces[] = {"Courier New",
                                      "Arial",
                                      "Times New Roman",
                                      "Symbol",
                                      "Avant Garde Book BT",
                                      "Bookman Old Style",
                                      "NewCenturySchlbk-Roman",
                                      "Palatino-Roman",
                                      "Monotype Corsiva",
                                      "Monotype Sorts"};
    // The faces stand in the order of the font numbers, so a new one must keep table and range in
    // step.
    return iFontId >= kTextFontCourier && iFontId <= kTextFontDingbats ? kFaces[iFontId - kTextFontCourier] : "";
}

int WeightOfCode(int iCode) {
    constexpr int kWeights[] = {FW_EXTRALIGHT, FW_LIGHT, FW_NORMAL, FW_BOLD, FW_EXTRABOLD};
    const bool isKnown = iCode >= kTextWeightExtraLight && iCode <= kTextWeightExtraBold;
    // An unknown code becomes normal weight, whereas an unknown name leaves the weight open.
    return isKnown ? kWeights[iCode - kTextWeightExtraLight] : FW_NORMAL;
}

int WeightOfName(const VUXUnicodeString& iName) {
    constexpr std::pair<const char*, int> kWeights[] = {
        {"Thin", FW_THIN},     {"Light", FW_LIGHT}, {"Regular", FW_NORMAL}, {"Medium", FW_MEDIUM},
        {"Demi", FW_SEMIBOLD}, {"Bold", FW_BOLD},   {"Black", FW_HEAVY},    {"Heavy", FW_HEAVY}};
    for (const auto& [name, weight] : kWeights) {
        if (iName == name) return weight;
    }
    return FW_DONTCARE;
}

std::unique_ptr<CFont> MakeFont(const CDC& iDC, const FontRequest& iRequest) {
    auto font = iRequest.isMessageFont ? MakeMessageFont(iRequest) : MakeFace(iDC, iRequest, iRequest.face);
    // The second try takes the weight, slant and width factor of the request even when it was the
    // message font that failed.
    return font ? std::move(font) : MakeFace(iDC, iRequest, "");
}

}  // namespace vuxprt
