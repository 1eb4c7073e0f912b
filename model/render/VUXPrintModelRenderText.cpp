// The model render's text.

#include <string_view>
#include <tuple>

#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXChecks.h"
#include "host/math/VUXMathConstants.h"
#include "model/render/DrawStyle.h"
#include "model/render/RenderScopes.h"
#include "model/render/TextSetting.h"
#include "model/render/VUXPrintModelRender.h"

using namespace vuxprt;

namespace {

// A font set on the text wins. Otherwise the lookup starts from the default font and the text's
// font version, and a negative status gives null. The condition is evaluated before font is read,
// so the returned pointer is the one that the lookup stored.
VUXFont* FontOf(const VUXPrtTextAttributes& iAttributes) {
    VUXFont* font = iAttributes.GetFont();
    if (font) return font;
    return VUXFontGetFontForVersion(VUXFont::sGetDefaultFont(), font, iAttributes.GetFontVersion()) < 0 ? nullptr
                                                                                                        : font;
}

void SendTextAttributes(VUXPrintGenerator& ioGenerator, const VUXPrtTextAttributes& iAttributes,
                        const TextSetting& iSetting) {
    const auto send = [&](VUXPrintTextAttribute iKind, double iValue) {
        ioGenerator.SetTextAttribute(iKind, static_cast<float>(iValue));
    };
    send(kTextAnchor, iAttributes.GetAnchor());
    // The setting keeps its angles in radians and the generator takes degrees: a quarter turn of
    // pi / 2 is sent as 90.
    send(kTextOrientation, iSetting.direction * VUXRadianToDegree);
    send(kTextWidthRatio, iSetting.expansion);
    send(kTextExtraSpacing, iSetting.extraSpacing);
    // The spacing is sent as a share of the character width. Height 10 and expansion 0.5 make a
    // width of 5, so a spacing of 1 gives 0.2. A zero width sends no scale, as it would divide by
    // zero.
    if (const double width = iSetting.height * iSetting.expansion; width != 0)
        send(kTextScale, iSetting.extraSpacing / width);
    send(kTextFontVersion, iAttributes.GetFontVersion());
    ioGenerator.SetTextAttribute(kTextFont, FontOf(iAttributes));
    send(kTextHeight, iSetting.height);
    send(kTextSlant, iSetting.slant * VUXRadianToDegree);
    // After the font, which brings a weight of its own.
    send(kTextWeight, iAttributes.GetWeight());
    send(kTextStyle, iAttributes.GetStyle());
}

/// A closed ring; empty for a text without a clipping box.
std::vector<float> ClippingRing(const VUXPrtTextElt& iText) {
    double x = 0, y = 0, width = 0, height = 0;
    if (iText.GetClippingBox(x, y, width, height) != 1) return {};
    // Five points for four corners, as the first is repeated to close the ring.
    const VUXMathPoint2D ring[] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}, {x, y}};
    return ToFloats(ring);
}

}  // namespace

int VUXPrintModelRender::DrawText(VUXPrtTextElt* ipTextElt) {
    if (!CanDraw(ipTextElt, "ipTextElt")) return 0;
    if (DrawsNothing(ipTextElt->GetDrawStyle())) return 1;
    InitTextPaint(ipTextElt);
    // A text without a position goes on from where the previous one ended, which _textPosition
    // remembers between calls. The shift below is added in both cases.
    if (!ipTextElt->PositionUndefined()) _textPosition = ipTextElt->GetPosition(0);
    _textPosition = _textPosition + ipTextElt->GetShift(0);

    const ElementScope transform(_transformAttributes, _p2DGenerator, ipTextElt->GetTransformAttributes());
    // A text with children is just a container: its own string is not drawn, and the children move
    // the position on.
    if (ipTextElt->GetChildren().Size() > 0) return DrawTextChildren(*ipTextElt);
    DrawString(*ipTextElt);
    // Asked after DrawString, which has sent the font and height of this text. An advance of 120
    // at a scale of 2 moves the next text by 60, and y stays the same.
    _textPosition.x +=
        static_cast<float>(_paGenerator->GetTextAdvanceWidth(ipTextElt->GetText())) / _paGenerator->GetScale();
    return 1;
}

void VUXPrintModelRender::InitTextPaint(VUXPrtTextElt* ipTextElt) {
    const int style = ipTextElt->GetDrawStyle();
    // Inside a closed figure the text is not filled as a part of its own.
    const Parts parts{WantsFill(style) && !_closedFigureMode, WantsStroke(style)};
    if (parts.fill) std::ignore = VUX_CHECK_TRUE(InitFillAttributes(ipTextElt->GetFillAttributes(), ipTextElt));
    if (parts.stroke) std::ignore = VUX_CHECK_TRUE(InitStrokeAttributes(ipTextElt->GetStrokeAttributes(), ipTextElt));

    // Other generators write text in the draw colour.
    if (!_use2DGenerator && WantsFill(style)) {
        // The test above looks at the style and not at parts.fill, so text inside a closed figure
        // gets its colour too.
        const VUXPrtFillAttributes& fillAttributes = ipTextElt->GetFillAttributes();
        SelectDrawColor(fillAttributes.GetFillColorIndex());
        std::ignore = VUX_CHECK_TRUE(InitFillAttributes(fillAttributes, ipTextElt));
    }
    SwitchOffOtherParts(parts);
}

int VUXPrintModelRender::DrawTextChildren(const VUXPrtTextElt& iContainer) {
    for (const auto& pChildGPElt : iContainer.GetChildren()) {
        // A null child ends the run: later children are not drawn, and DrawText returns the 0.
        if (!VUX_CHECK_POINTER(pChildGPElt)) return 0;
        // Compares the characters of the class names, not their addresses. Children of other
        // classes are passed over without an error.
        if (std::string_view(pChildGPElt->IsA()) == VUXPrtTextElt::ClassName()) Draw(pChildGPElt.Get());
    }
    return 1;
}

void VUXPrintModelRender::DrawString(const VUXPrtTextElt& iText) {
    TextSetting setting(_textPosition, iText.GetTextAttributes());
    // The canvas carries the transform itself; for other generators it has to go into the setting
    // before the attributes are sent.
    if (!_use2DGenerator) setting.Transform(_transformAttributes);
    SendTextAttributes(*_paGenerator, iText.GetTextAttributes(), setting);

    const std::vector<float> scissor = _use2DGenerator ? std::vector<float>() : ClippingRing(iText);
    // Begin and end test the same unchanged ring, so they stay paired.
    if (!scissor.empty()) _paGenerator->BeginDrawScissor(PointCount(scissor), scissor.data());
    _paGenerator->DrawGeometricText(setting.position.x, setting.position.y, iText.GetText());
    if (!scissor.empty()) _paGenerator->EndDrawScissor();
}
