// Fonts, annotation texts and geometric texts.

#include <cmath>

#include "drivers/rep/VUXPrintRepGenerator.h"
#include "framework/generator/text/TextUtilities.h"
#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXNumbers.h"
#include "host/scene/primitives/VUX2DGeometricTextGP.h"
#include "host/scene/primitives/VUXTextPrimitives.h"

using namespace vuxprt;

namespace {

constexpr float kUprightTolerance = 0.001f;  // degrees
/// The attribute kind that sets the kerning switch of text primitives here; kTextKerning does not.
constexpr auto kPrimitiveKerning = static_cast<VUXPrintTextAttribute>(41);
constexpr int kScissorOff = 0;
constexpr int kScissorOn = 1;

/// Annotations have no anchor at half height: the baseline stands for it.
VUXAnchorPoint AnchorPointOf(short iHorizontal, short iVertical) {
    // The left anchor of the row is picked first and the horizontal alignment is added to it. This
    // holds only while the anchors of each row follow one another in the order of the horizontal
    // alignment values.
    const VUXAnchorPoint left = iVertical == kTextAlignBottom ? kAnchorBottomLeft
                                : iVertical == kTextAlignTop  ? kAnchorTopLeft
                                                              : kAnchorBaseLeft;
    return static_cast<VUXAnchorPoint>(left + iHorizontal);
}

}  // namespace

void VUXPrintRepGenerator::DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) {
    // The base class keeps the shared attributes, such as height and slant, in _text. The switch
    // below adds those that only this class stores.
    VUXPrintGenerator::DrvSetTextAttribute(iKind, iValue);
    const int number = VUXToInt(iValue);
    switch (iKind) {
        case kTextFont:
            _fontNumber = number;
            break;
        case kTextWeight:
            // A weight outside the known range leaves the boldness as it was.
            if (number >= kTextWeightExtraLight && number <= kTextWeightExtraBold) _isBold = number >= kTextWeightBold;
            break;
        case kPrimitiveKerning:
            _textKerning = number;
            break;
        case kTextFontVersion:
            _fontVersion = number;
            break;
        default:
            break;
    }
}

// Any font set, numbered font or rotation rules an annotation out. GetPrintTextManagement and
// DrvDrawText both ask this, so that the support announced is the one used.
bool VUXPrintRepGenerator::IsAnnotationText() const {
    return !_font && _fontNumber == kTextFontDefault && _text.orientation == 0;
}

VUXFont* VUXPrintRepGenerator::ResolveFont() const {
    // A font that was set directly wins over the font number, and the weight, slant and version
    // then play no part in the choice.
    return _font ? _font : FindNumberedFont(_fontNumber, _isBold, _text.slant != 0, _fontVersion);
}

bool VUXPrintRepGenerator::HasNativeText(const VUXFont& iFont) const {
    const bool isSlanted = std::abs(_text.slant) > kUprightTolerance;
    return iFont.IsOutline() && !(isSlanted && iFont.IsAKindOf(VUXTrueTypeFont::ClassName()));
}

// These answers mirror the branches of DrvDrawText: none where it returns without drawing,
// geometry where it leaves the text to the base class. Change the two together.
void VUXPrintRepGenerator::GetPrintTextManagement(VUXFont*, const VUXUnicodeString&, VUXPrintTextSupport& oSupport,
                                                  VUXPrintTextClipping& oClipping) {
    if (IsAnnotationText()) {
        oSupport = kTextSupportNative;
        oClipping = kTextClippingNone;
        return;
    }
    const VUXFont* font = ResolveFont();
    oSupport = !font ? kTextSupportNone : HasNativeText(*font) ? kTextSupportNative : kTextSupportGeometry;
    oClipping = kTextClippingPolygon;
}

void VUXPrintRepGenerator::DrvDrawText(float iX, float iY, const VUXUnicodeString& iText) {
    if (!IsPageOpen()) return;
    const float position[] = {iX, iY};
    if (IsAnnotationText()) {
        // Annotations are announced as needing no clipping, so this one goes straight to the layer
        // and not through AddClippedText.
        const VUXAnchorPoint anchor = AnchorPointOf(_text.horizontalAlignment, _text.verticalAlignment);
        return AddGP(new VUX2DAnnotationTextGP(position, iText, anchor, _text.height, 0, nullptr, nullptr),
                     ColorAttributes(_drawInk));
    }
    VUXFont* font = ResolveFont();
    if (!font) return;
    if (!HasNativeText(*font)) return VUXPrintGenerator::DrvDrawText(iX, iY, iText);

    // The scope needs a name to last until the method ends. It thus covers both the making of the
    // primitive and the measuring of its box in AddClippedText.
    const PrintSlantScope printSlant;
    AddClippedText(CreateGeometricText(position, iText, *font));
}

VUXRef<VUXGraphicPrimitive> VUXPrintRepGenerator::CreateGeometricText(const float iPosition[2],
                                                                      const VUXUnicodeString& iText,
                                                                      VUXFont& iFont) const {
    // The same cosine enters the size and the width ratio, so a change to one of them has to take
    // the other into account.
    const float cosine = SlantCosine(_text.slant);
    return VUXMakeRef<VUX2DGeometricTextGP>(iPosition, iText, SlantedSize(GlyphSize(iFont, _text.height), cosine),
                                            _text.horizontalAlignment, _text.verticalAlignment, _text.code, &iFont, 0,
                                            _text.orientation, _text.scale, _text.widthRatio * cosine, _text.slant,
                                            _textKerning, _fontVersion);
}

void VUXPrintRepGenerator::AddClippedText(VUXRef<VUXGraphicPrimitive> iText) {
    const std::span<const float> ring = GetScissorPolygon();
    // The ring holds x and y in turn and repeats its first corner at the end: 10 floats are 5
    // points and 4 corners. An empty ring gives -1, which means no clipping; the cast comes before
    // the subtraction so that this cannot wrap round.
    const int cornerCount = static_cast<int>(ring.size() / 2) - 1;
    if (cornerCount < 1) return AddMeasuredGP(std::move(iText), ColorAttributes(_drawInk));

    const auto scissor = VUXAdopt(VUX2DScissorBagRep::CreateRep(cornerCount, ring.data(), kScissorOff));
    // If the scissor cannot be made, the text is left out and not shown unclipped.
    if (!scissor) return;
    scissor->SetScissorOption(kScissorOn);
    // The text gets a custom rep of its own under the scissor, so that the clipping touches no
    // other primitive of the page.
    const auto holder = VUXAdopt(VUX2DCustomRep::CreateRep());
    // Read before Detach, after which iText no longer holds the primitive.
    holder->AddBoundingElement(iText->GetBoundingBox());
    holder->AddGP(iText.Detach(), ColorAttributes(_drawInk));
    scissor->AddChild(*holder);
    AddChild(*scissor);
}
