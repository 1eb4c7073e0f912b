/*
 * Holds a text with its attributes and measures it once, at construction, so the bounding box
 * needs no render. Both constructors end in the same one, which does the measuring. Drawing passes
 * the primitive to the render together with the current viewpoint and viewport.
 */
#include "host/scene/primitives/VUX2DGeometricTextGP.h"

#include "host/scene/render/VUXRender.h"

VUX2DGeometricTextGP::VUX2DGeometricTextGP(const VUXUnicodeString& iText, const VUX2DGeomTextAttributeSet& iAttributes,
                                           VUXFont* iFont)
    : _data{iText, iFont, iAttributes, {}} {
    // The font is kept as a plain pointer, neither retained nor released here, so it must outlive
    // the primitive.
    if (iFont) iFont->Compute2DGeomTextBoundingBox(iText, iAttributes, _data.box);
}

// The factor turns font units into model units: size 10 with 1000 units per em gives 0.01. Without
// a font it is 1. The position is read unchecked and must not be null.
VUX2DGeometricTextGP::VUX2DGeometricTextGP(const float iPosition[2], const VUXUnicodeString& iText, float iSize,
                                           int iAnchorRow, int iAnchorColumn, int iCode, VUXFont* iFont, int,
                                           float iAngle, float iScale, float iRatio, float iSlant, int iKerning,
                                           int iFontVersion)
    : VUX2DGeometricTextGP(iText,
                           {.x = iPosition[0],
                            .y = iPosition[1],
                            .size = iSize,
                            .anchorRow = static_cast<short>(iAnchorRow),
                            .anchorColumn = static_cast<short>(iAnchorColumn),
                            .code = static_cast<short>(iCode),
                            .angle = iAngle,
                            .scale = iScale,
                            .ratio = iRatio,
                            .slant = iSlant,
                            .factor = iFont ? iSize / iFont->GetUnitsPerEm() : 1.0f,
                            .kerning = iKerning,
                            .fontVersion = iFontVersion},
                           iFont) {}

void VUX2DGeometricTextGP::Draw(VUXRender& ioRender) {
    ioRender.Draw2DGeometricText(*this, ioRender.GetViewpoint(), ioRender.GetViewport());
}

VUX2DBoundingBox VUX2DGeometricTextGP::GetBoundingBox() const {
    // Without a font nothing was measured, so the outline means nothing.
    return _data.font ? VUX2DBoundingBox(_data.box.outline) : VUX2DBoundingBox();
}
