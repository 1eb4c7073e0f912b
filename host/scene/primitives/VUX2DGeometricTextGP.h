#pragma once

#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXUnicodeString.h"
#include "host/scene/primitives/VUXGraphicPrimitive.h"

/// A string that is part of a drawing: sized in model units, turned and slanted at will.
class VUX2DGeometricTextGP : public VUXGraphicPrimitive {
public:
    struct Data {
        VUXUnicodeString text;
        VUXFont* font = nullptr;  ///< Without one the text shows nothing.
        VUX2DGeomTextAttributeSet attributes;
        VUX2DGeomTextBoundingBox box;  ///< Measured when the primitive was built.
    };

    VUX2DGeometricTextGP(const VUXUnicodeString& iText, const VUX2DGeomTextAttributeSet& iAttributes, VUXFont* iFont);
    /// The same from the fields of the attribute set. The text is always copied.
    VUX2DGeometricTextGP(const float iPosition[2], const VUXUnicodeString& iText, float iSize, int iAnchorRow,
                         int iAnchorColumn, int iCode, VUXFont* iFont, int iCopy, float iAngle, float iScale,
                         float iRatio, float iSlant, int iKerning, int iFontVersion);

    const Data& Get() const { return _data; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override;

private:
    Data _data;
};
