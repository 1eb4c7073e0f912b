/*
 * Keeps a text with its position and format, and replays them to the render's immediate text
 * operations when drawn. Annotation texts pass their stored values one by one, whereas the
 * free-type text passes itself and is read back through its getters. The free-type text also
 * estimates its extent, first relative to its position and then in the plane.
 */
#include "host/scene/primitives/VUXTextPrimitives.h"

#include "host/scene/render/VUXRender.h"

namespace {

/// The mean width of a character over its height.
constexpr float kCharacterAspect = 0.5f;

}  // namespace

// The two attribute sets are accepted but not stored, and `Draw` passes null for both.
VUX2DAnnotationTextGP::VUX2DAnnotationTextGP(const float iPosition[2], const VUXUnicodeString& iText,
                                             VUXAnchorPoint iAnchor, float iSize, int iMode,
                                             const VUXGraphicAttributeSet*, const VUXGraphicAttributeSet*)
    : _position{iPosition[0], iPosition[1]}, _text(iText), _anchor(iAnchor), _size(iSize), _mode(iMode) {}

void VUX2DAnnotationTextGP::Draw(VUXRender& ioRender) {
    ioRender.ImmediateDraw2DAnnotationText(_position.data(), _text, _anchor, _size, _mode, nullptr, nullptr);
}

VUX3DAnnotationTextGP::VUX3DAnnotationTextGP(const float iPosition[3], const VUXUnicodeString& iText,
                                             VUXAnchorPoint iAnchor, float iSize, int iMode)
    : _position{iPosition[0], iPosition[1], iPosition[2]}, _text(iText), _anchor(iAnchor), _size(iSize), _mode(iMode) {}

void VUX3DAnnotationTextGP::Draw(VUXRender& ioRender) {
    ioRender.ImmediateDraw3DAnnotationText(_position.data(), _text, _anchor, _size, _mode);
}

VUXFreeTypeTextGP::VUXFreeTypeTextGP(const VUXMathPointf& iPosition, const VUXUnicodeString& iText,
                                     const VUXFreeTypeTextFormat& iFormat, std::optional<VUXTextureFont> iFont)
    : _position(iPosition), _text(iText), _format(iFormat), _font(std::move(iFont)) {}

// An estimate from the character count, with no glyph measured and the font not consulted. With 8
// characters and a height of 10, the second corner is (40, 10, 0); an empty text has zero width
// but keeps its height.
void VUXFreeTypeTextGP::GetBoundingBox(VUXMathPointf& oCorner1, VUXMathPointf& oCorner2) const {
    oCorner1 = {};
    oCorner2 = {_text.Length() * kCharacterAspect * _format.height, _format.height, 0};
}

void VUXFreeTypeTextGP::Draw(VUXRender& ioRender) { ioRender.ImmediateDrawFreeTypeText(this); }

// Shifts the relative corners by the position. The box takes both x values before both y values:
// the 40 by 10 text at (100, 50) gives 100, 140, 50, 60.
VUX2DBoundingBox VUXFreeTypeTextGP::GetBoundingBox() const {
    VUXMathPointf low;
    VUXMathPointf high;
    GetBoundingBox(low, high);
    return {_position.x + low.x, _position.x + high.x, _position.y + low.y, _position.y + high.y};
}
