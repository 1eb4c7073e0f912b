#pragma once

#include "framework/images/VUXPrintImage.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"

/// Prints a pixel image, such as a screenshot, as one bitmap.
class VUXPRT_API VUXPrintPixelImage : public VUXPrintImage {
    VUXDeclareClass;

    /// With iOwns the caller's reference is taken over; otherwise the pixels must outlive this image and its copies,
    /// which share them. A null description gives "Raster".
    VUXPrintPixelImage(VUXPixelImage* iImage, const char* iDescription, int iOwns);

    int GetSize(float& oWidth, float& oHeight) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;

    /// Adds a reference for the caller; null when there is no image.
    virtual VUXPixelImage* GetVUXPixelImage();

private:
    VUXRef<VUXPixelImage> _ownedPixels;
    VUXPixelImage* _pixels;
};
