#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"

class VUXPrintParameters;

/// Offered by a raster generator, so that its need of memory can be checked before a job. Resolutions are DPI.
class VUXPRT_API VUXIPrtRasterGeneratorImageInfo : public VUXBaseUnknown {
    VUXDeclareInterface;

    virtual HRESULT GetResolution(const VUXPrintParameters& iParameters, double& oResolution) = 0;
    /// The resolution at which the page fits into iAvailableBytes.
    virtual HRESULT GetDegradedResolution(const VUXPrintParameters& iParameters, int iBitsPerPixel, int iAvailableBytes,
                                          double& oResolution) = 0;
    /// The page in pixels and in millimetres.
    virtual HRESULT GetImageSize(const VUXPrintParameters& iParameters, double iResolution, int& oColumns, int& oRows,
                                 double& oWidth, double& oHeight) = 0;
    virtual HRESULT GetBitsPerPixel(const VUXPrintParameters& iParameters, int& oBitsPerPixel) = 0;
    virtual HRESULT SetDegradedResolution(const VUXPrintParameters& iParameters, double iResolution) = 0;
};
