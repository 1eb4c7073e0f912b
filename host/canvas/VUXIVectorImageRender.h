#pragma once

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXUnicodeString.h"

class VUXPixelImage;
class VUXPrtModel;

namespace mm {
enum VectorType : int { SVG = 0, PS = 1, HPGL2 = 2, CGM = 3, KSVG = 4, UNKNOWN_TYPE = 5 };
}

/// Turns vector documents into pixel images. The host creates one by the class name "VUXVectorImageRenderImpl".
///
/// Models and images that are handed out stay the render's, until it next loads or renders: add a reference to keep
/// one longer. A pointer to hand one out through may be null.
class VUXIVectorImageRender : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// Both replace the model, also by an empty one when the document cannot be read. Types other than SVG and KSVG
    /// give E_NOTIMPL.
    virtual HRESULT LoadFromFile(const VUXUnicodeString& iPath, mm::VectorType iType, VUXPrtModel** oModel) = 0;
    virtual HRESULT LoadFromBuffer(const char* iBytes, unsigned int iLength, mm::VectorType iType,
                                   VUXPrtModel** oModel) = 0;
    /// An RGBA image of the set size, with the drawing fitted and centred within the margins.
    virtual HRESULT RenderToPixelImage(VUXPixelImage** oImage) = 0;
    /// Takes a reference on the model and renders it.
    virtual HRESULT SetModel(VUXPrtModel* iModel, VUXPixelImage** oImage) = 0;

    /// Width, then height. At first that of an A4 sheet.
    virtual HRESULT SetSizeInPixels(const int iSize[2]) = 0;
    virtual HRESULT GetSizeInPixels(int oSize[2]) = 0;
    /// Top, bottom, left and right. At first 1 each.
    virtual HRESULT SetMarginsInPixels(const int iMargins[4]) = 0;
    virtual HRESULT GetMarginsInPixels(int oMargins[4]) = 0;
    /// 0, as at first, takes line widths for pixels; 1 scales them with the drawing; 2 draws the thinnest line.
    virtual HRESULT SetLineWidthSpecificationMode(unsigned char iMode) = 0;
    /// Sets the size to that of the model's first image times iScale.
    virtual HRESULT SetScale(double iScale) = 0;
};
