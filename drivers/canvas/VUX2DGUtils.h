#pragma once

#include "framework/common/VUXPrtExport.h"

class VUX2DRep;
class VUXGraphicMaterial;
class VUXMath3x3Matrix;
class VUXPrintGradient;
class VUXRasterizationData;

/// Turns the products of 2D drawing into objects of the host's scene graph.
class VUXPRT_API VUX2DGUtils {
public:
    /// A bag that shows the raster as a texture over its box; null without an image. The caller owns it.
    static VUX2DRep* AddRaster(const VUXRasterizationData& iRaster);

    /// A material whose shader draws the first ten stops of the gradient; null without one. The caller owns it.
    /// iTransform leads from the gradient's coordinates to those of the rep that will carry the material.
    static VUXGraphicMaterial* CreateMaterialFromGradient(const VUXPrintGradient* iGradient,
                                                          const VUXMath3x3Matrix& iTransform);
};
