#pragma once

#include "scene/images/VUXPrintSupportImageBase.h"

/// The print image of a 2D rep that no viewer shows. A unit of the rep is a millimetre, and the image is the rep's
/// bounding box with half a millimetre to spare on every side.
class VUXPRT_API VUXPrint2DRepImageBase : public VUXPrintImage {
public:
    /// The rep is measured now and held by the viewpoint. A null rep gives an image without size that prints nothing.
    explicit VUXPrint2DRepImageBase(VUX2DRep* iRep);
    /// A copy shows the same rep on a support and a viewpoint of its own.
    VUXPrint2DRepImageBase(const VUXPrint2DRepImageBase& iOther);
    VUXPrint2DRepImageBase& operator=(const VUXPrint2DRepImageBase& iOther);
    ~VUXPrint2DRepImageBase() override;

    int GetSize(float& oWidth, float& oHeight) override;
    /// Both make a new support image, then call the `GenericDecode` of the same form.
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;

    /// Both decode the current support image under this image's title; 0 when there is none.
    virtual int GenericDecode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                              unsigned short iFlags);
    virtual int GenericDecode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters);

    /// Null without a rep; no reference is added.
    VUXSupport* GetSupport() const { return _support.Get(); }
    VUX2DViewpoint* GetViewpoint() const { return _viewpoint.Get(); }

    /// The rep as an RGBA image whose longer side has iSize + 1 pixels, for the caller to release; null on failure.
    VUXPixelImage* Rasterize(int iSize);

protected:
    VUX2DRep* _rep;
    VUXRef<VUXSupport> _support;
    VUXRef<VUX2DViewpoint> _viewpoint;
    VUXRef<VUXPrintSupportImageBase> _supportImage;

private:
    void CreateSupportImage();
    /// Gives the support image this image's title; false when there is nothing to decode.
    bool PrepareSupportImage();
};
