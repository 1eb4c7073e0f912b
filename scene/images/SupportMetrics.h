#pragma once

#include "host/scene/supports/VUXSupport.h"
#include "host/scene/supports/VUXVizViewer.h"
#include "host/scene/viewpoints/VUX2DViewpoint.h"

namespace vuxprt {

/// The measures of a support that the conversions of a viewpoint ask for.
struct SupportMetrics {
    explicit SupportMetrics(const VUXSupport& iSupport)
        : width(iSupport.GetWidth()),
          height(iSupport.GetHeight()),
          millimetre(iSupport.GetMMInSupportUnit()),
          ratio(iSupport.GetRatioWH()) {}
    /// A viewer has its own say on its size and its millimetre.
    explicit SupportMetrics(const VUXVizViewer& iViewer) : SupportMetrics(iViewer.GetSupport()) {
        iViewer.GetGraphicSize(width, height);
        millimetre = iViewer.GetMMInSupportUnit();
    }

    VUXMathPoint2Df ToPixel(const VUXViewpoint& iViewpoint, const VUXMathPointf& iPoint) const {
        VUXMathPoint2Df pixel;
        iViewpoint.ComputePixelFromModel(iPoint, pixel, width, height, millimetre, ratio);
        return pixel;
    }
    VUXMathPoint2Df ToPixel(const VUX2DViewpoint& iViewpoint, const VUXMathPoint2Df& iPoint) const {
        return ToPixel(iViewpoint, VUXMathPointf(iPoint.x, iPoint.y, 0));
    }
    VUXMathPoint2Df ToModel(const VUX2DViewpoint& iViewpoint, const VUXMathPoint2Df& iPixel) const {
        VUXMathPoint2Df point;
        iViewpoint.ComputeModelFromPixel(iPixel.x, iPixel.y, point, width, height, millimetre, ratio);
        return point;
    }

    float width;   ///< Pixels.
    float height;  ///< Pixels.
    float millimetre;
    float ratio;
};

}  // namespace vuxprt
