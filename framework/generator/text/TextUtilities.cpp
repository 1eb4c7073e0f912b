#include "framework/generator/text/TextUtilities.h"

#include <iterator>

#include "host/canvas/VUXPrintAttributes.h"
#include "host/fonts/VUXFont.h"

namespace vuxprt {
namespace {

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
    const int index = iAnchor - kTextAnchorLeftBottom;
    return TextAlignment{kHorizontal[index / std::ssize(kVertical)], kVertical[index % std::ssize(kVertical)]};
}

VUXFont* FindNumberedFont(int iNumber, bool iBold, bool iItalic, int iFontVersion) {
    if (iNumber < kTextFontDefault || iNumber > kTextFontDingbats) return nullptr;
    VUXFont* font = nullptr;
    const HRESULT status = VUXFontGetFontForVersion(NumberedFontName(iNumber, iBold, iItalic), font, iFontVersion);
    return FAILED(status) ? nullptr : font;
}

}  // namespace vuxprt
