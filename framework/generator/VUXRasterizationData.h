#pragma once

#include "framework/common/VUXPrtExport.h"

class VUXPixelImage;

/// A raster and the two corners of the box that it covers. The record holds no reference on the image.
class VUXPRT_API VUXRasterizationData {
public:
    VUXRasterizationData() = default;
    VUXRasterizationData(VUXPixelImage* iImage, float iXMin, float iYMin, float iXMax, float iYMax)
        : image(iImage), xMin(iXMin), yMin(iYMin), xMax(iXMax), yMax(iYMax) {}
    VUXRasterizationData(const VUXRasterizationData&) = default;
    VUXRasterizationData& operator=(const VUXRasterizationData&) = default;
    virtual ~VUXRasterizationData();

    VUXPixelImage* image = nullptr;  ///< Null in an empty record.
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;
};
