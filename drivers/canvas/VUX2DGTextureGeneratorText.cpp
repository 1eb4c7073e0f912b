// The canvas generator's text, which the canvas draws itself.

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXNumbers.h"

namespace {

// Relies on the anchors of one column having consecutive values from bottom to top, so that a
// range test covers them all. Any other code, known or not, aligns left.
VUX2DGTextAlign AlignmentOf(int iAnchor) {
    if (iAnchor >= kTextAnchorCentreBottom && iAnchor <= kTextAnchorCentreTop) return kCanvasTextCentre;
    if (iAnchor >= kTextAnchorRightBottom && iAnchor <= kTextAnchorRightTop) return kCanvasTextRight;
    return kCanvasTextLeft;
}

// The code is compared as a whole and not as flags, so one style applies at a time and unknown
// ones come out plain.
VUX2DGTextStyle StyleOf(int iStyle) {
    if (iStyle == kTextStyleUnderline) return kCanvasTextUnderline;
    return iStyle == kTextStyleStrikeThrough ? kCanvasTextStrikeThrough : kCanvasTextPlain;
}

}  // namespace

void VUX2DGTextureGenerator::GetPrintTextManagement(VUXFont*, const VUXUnicodeString&, VUXPrintTextSupport& oSupport,
                                                    VUXPrintTextClipping& oClipping) {
    // The answer is the same for all fonts and texts, so neither is looked at.
    oSupport = kTextSupportNative;
    oClipping = kTextClippingPolygon;
}

void VUX2DGTextureGenerator::DrawGeometricText(float iX, float iY, const VUXUnicodeString& iText) {
    if (iText.IsEmpty()) return;
    // The current colours are selected again just before the text is drawn, each only if its mode
    // will use it.
    if (_fillMode != kFillModeNone) DrvSelectFillColor(_fillColor);
    if (_edgeMode != kEdgeModeNone) DrvSelectDrawColor(_drawColor);
    if (!HasDrawing()) return;

    // Both modes are set up front because a single call draws the text, where FillAndStroke would
    // issue a shape twice.
    _pDrawing->SetFillMode(_fillMode);
    _pDrawing->SetStrokeMode(_edgeMode);
    _pDrawing->DrawTextW(ToCanvas(iX, iY), iText, true);
}

int VUX2DGTextureGenerator::GetTextAdvanceWidth(const VUXUnicodeString& iText) {
    return HasDrawing() ? _pDrawing->GetTextAdvanceWidth(iText) : 0;
}

void VUX2DGTextureGenerator::DrvSetTextAttribute(VUXPrintTextAttribute, VUXFont* iFont) {
    // The kind is not examined, as this overload sets nothing but the font. A null font is passed
    // on as an empty path.
    if (HasDrawing()) _pDrawing->SetFontAttributes({iFont ? iFont->GetFilePath() : VUXUnicodeString()});
}

void VUX2DGTextureGenerator::DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) {
    if (!HasDrawing()) return;
    // Attributes that are codes travel as floats and are converted here; the height keeps its
    // fraction by using iValue directly.
    const int code = VUXToInt(iValue);
    switch (iKind) {
        case kTextHeight:
            return _pDrawing->SetTextHeight(iValue);
        case kTextWeight:
            // Only two weights exist on the canvas, so everything heavier than normal becomes
            // bold.
            return _pDrawing->SetTextWeight(code > kTextWeightNormal ? kCanvasTextBold : kCanvasTextNormal);
        case kTextAnchor:
            return _pDrawing->SetTextAlign(AlignmentOf(code));
        case kTextStyle:
            return _pDrawing->SetTextStyleFlags(StyleOf(code));
        default:
            return;
    }
}
