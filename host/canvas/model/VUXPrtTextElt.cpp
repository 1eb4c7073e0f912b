/*
 * Holds a string with its placement and works out the box it covers. GetCell scales font measures
 * to the text height and shifts the box so that the anchor lies at the origin. Position, shift and
 * clipping box are stored separately and do not enter into that result.
 */
#include "host/canvas/model/VUXPrtTextElt.h"

#include "host/fonts/VUXFont.h"

VUXImplementClass(VUXPrtTextElt, VUXPrtShapeElt);

VUXPrtTextElt::VUXPrtTextElt(const VUXUnicodeString& iText) : _text(iText) { SetDrawStyle(VUXPrtDrawStyle::kFill); }

VUXMathPoint2D VUXPrtTextElt::GetPosition(int iIndex) const {
    // An unset position reads as zero too; PositionUndefined tells the two apart.
    return iIndex == 0 && _position ? *_position : VUXMathPoint2D();
}

VUXMathVector2D VUXPrtTextElt::GetShift(int iIndex) const { return iIndex == 0 ? _shift : VUXMathVector2D(); }

vuxhost::Bounds VUXPrtTextElt::GetCell() const {
    const VUXFont* font = _attributes.GetFont();
    if (!font) font = VUXFont::sGetFont(VUXFont::sGetDefaultFont(), 0, true);
    // Equal ascent and descent would lead to a division by zero below.
    if (!font || font->GetAscent() == font->GetDescent()) return {0, 0, 0, 0};

    const double height = _attributes.GetHeight();
    // With ascent 800, descent -200 and height 4, a font unit is 0.004, and a baseline anchor puts
    // the box from -0.8 to 3.2.
    const double fontUnit = height / (font->GetAscent() - font->GetDescent());
    VUX2DGeomTextBoundingBox box;
    font->Compute2DGeomTextBoundingBox(_text, {.fontVersion = 1}, box);
    const double width = box.width * font->GetUnitsPerEm() * fontUnit * _attributes.GetExpansion();

    // Anchors come in rows of four: bottom, baseline, half height and top, for the left, the centre and the right.
    const int anchor =
        std::clamp(_attributes.GetAnchor(), kTextAnchorLeftBottom, kTextAnchorRightTop) - kTextAnchorLeftBottom;
    const double bottoms[] = {0, font->GetDescent() * fontUnit, -height / 2, -height};
    // Index 5 is the centred baseline: 5 / 4 = 1 gives -width / 2, and 5 % 4 = 1 picks the
    // descender line.
    const double left = -width * (anchor / 4) / 2;
    const double bottom = bottoms[anchor % 4];
    return {left, bottom, left + width, bottom + height};
}

int VUXPrtTextElt::GetClippingBox(double& oX, double& oY, double& oWidth, double& oHeight) const {
    if (!_clippingBox) return 0;
    oX = _clippingBox->x;
    oY = _clippingBox->y;
    oWidth = _clippingBox->width;
    oHeight = _clippingBox->height;
    return 1;
}

void VUXPrtTextElt::SetClippingBox(double iX, double iY, double iWidth, double iHeight) {
    _clippingBox = Box{iX, iY, iWidth, iHeight};
}
