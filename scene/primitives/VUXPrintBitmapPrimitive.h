#pragma once

#include "framework/geometry/Point2f.h"
#include "host/images/VUXPixelImage.h"
#include "scene/primitives/VUXPrintPrimitive.h"

/// A pixel image, placed by its lower left corner on the page.
class VUXPrintBitmapPrimitive : public VUXPrintPrimitive {
public:
    /// Keeps a copy of iSource in iFormat, when one can be made.
    VUXPrintBitmapPrimitive(vuxprt::Point2f iPosition, int iQuarterTurns, const VUXPixelImage* iSource,
                            VUXPixelImageFormat iFormat, const vuxprt::PrimitiveStyle& iStyle)
        : VUXPrintPrimitive(iStyle, VUXPrintPrimitiveType::Bitmap),
          _position(iPosition),
          _quarterTurns(iQuarterTurns),
          _image(VUXAdopt(iSource ? iSource->Duplicate(iFormat) : nullptr)) {}

    vuxprt::Point2f GetPosition() const { return _position; }
    int GetQuarterTurns() const { return _quarterTurns; }
    const VUXPixelImage* GetImage() const { return _image.Get(); }
    void ReleaseImage() { _image.Reset(); }

private:
    vuxprt::Point2f _position;
    int _quarterTurns;
    VUXRef<VUXPixelImage> _image;
};
