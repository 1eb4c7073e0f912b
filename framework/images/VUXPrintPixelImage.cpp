/*
 * Draws a pixel image as a single bitmap and derives its printed size from the pixel counts and
 * the size of a pixel.
 */
#include "framework/images/VUXPrintPixelImage.h"

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/images/PrintRoad.h"

VUXImplementClass(VUXPrintPixelImage, VUXPrintImage);

// Both members point to the same pixels, but only the owning one holds a reference, and it stays
// null when iOwns is 0.
VUXPrintPixelImage::VUXPrintPixelImage(VUXPixelImage* iImage, const char* iDescription, int iOwns)
    : _ownedPixels(VUXAdopt(iOwns ? iImage : nullptr)), _pixels(iImage) {
    VUXPrintImage::SetDescription(iDescription ? iDescription : "Raster");
}

int VUXPrintPixelImage::GetSize(float& oWidth, float& oHeight) {
    if (!_pixels) return 0;
    // For example, 1000 pixels of 0.25 mm make 250 mm.
    oWidth = _pixels->GetWidth() * _pixels->GetXPixelSize();
    oHeight = _pixels->GetHeight() * _pixels->GetYPixelSize();
    return 1;
}

int VUXPrintPixelImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                               unsigned short iFlags) {
    if (!iGenerator) return 0;
    VUXUnicodeString title;
    GetTitle(title);
    vuxprt::OpenPage(*iGenerator, iParameters, title, iFlags);
    iGenerator->DrawBitmap(0, 0, 0, _pixels);
    vuxprt::ClosePage(*iGenerator, iFlags);
    return 1;
}

int VUXPrintPixelImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    return VUXPrintPixelImage::Decode(iGenerator, iParameters, kFirstPage | kLastPage);
}

// Detach gives up the new reference without releasing it, so the caller has to.
VUXPixelImage* VUXPrintPixelImage::GetVUXPixelImage() { return VUXRetain(_pixels).Detach(); }
