#pragma once

#include "framework/generator/VUXRasterizationData.h"
#include "host/images/VUXImageModifiers.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"

namespace vuxprt {

/// A raster taken out of a generator, with the ownership of its image.
struct RasterLayer {
    VUXRef<VUXPixelImage> image;  ///< Null in an empty layer.
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;

    static RasterLayer Adopt(const VUXRasterizationData& iData) {
        return {VUXAdopt(iData.image), iData.xMin, iData.yMin, iData.xMax, iData.yMax};
    }
    VUXRasterizationData Data() const { return {image.Get(), xMin, yMin, xMax, yMax}; }
};

/// The part of a layer within a box, zoomed to the layer's width in pixels unless that makes it very tall.
/// Empty when there is no such part.
RasterLayer CropRasterizationData(const RasterLayer& iSource, float iX0, float iY0, float iX1, float iY1);

/// Cuts a layer down to what a clip path or mask lets through. An empty clip layer changes nothing.
void ApplyClipPathMask(RasterLayer& ioContent, const RasterLayer& iClip, VUXMMIMaskType iType);

}  // namespace vuxprt
