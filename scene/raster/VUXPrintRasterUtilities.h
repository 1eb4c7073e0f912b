#pragma once

#include "framework/common/VUXPrtExport.h"

// The size rules of raster capture, for the library and for print dialogs. Paper is measured in millimetres. Errors are
// reported as warnings of the print properties manager.

enum eRasterizationStatus : int {
    kRasterizationRefused = 0,
    kRasterizationAccepted = 1,
    kRasterizationAdjusted = 2,  ///< Accepted once the value was clamped.
};

/// The pixels that a view of iWidth by iHeight pixels is captured with. Quality 0 keeps its size and quality 100 brings
/// the longer side to 2000, which is also the limit. Each side is then raised to the next multiple of 4 above it.
VUXPRT_API void GetResolutionSupport(int iQuality, float iWidth, float iHeight, int& oWidth, int& oHeight);

/// The same size, and the resolution it gives on paper, which must reach 1 DPI. oDPI is left alone when a side of the
/// paper or the scale is 0.
VUXPRT_API eRasterizationStatus GetDPIInfo(int iQuality, float iWidth, float iHeight, float iPaperWidth,
                                           float iPaperHeight, float iScale, int& oWidth, int& oHeight, float& oDPI,
                                           unsigned char iReportError, unsigned char iAdjust);

/// The pixels along the longer side of the paper at a resolution, which must not exceed `GetMaxResolution`.
VUXPRT_API eRasterizationStatus GetResolutionInfo(float iWidth, float iHeight, float iScale, float iDPI, float& oPixels,
                                                  unsigned char iReportError, unsigned char iAdjust);

/// The longest side of a capture, in pixels: the value of CAPTURE_MAX_PIXEL, else 30000.
VUXPRT_API float GetMaxResolution();

/// Whether that many pixels give less than 1 DPI on the paper. oDPI is left alone when a side or the scale is 0.
VUXPRT_API unsigned char IsDPITooSmall(float iPaperWidth, float iPaperHeight, float iScale, int iWidth, int iHeight,
                                       float& oDPI);

namespace vuxprt {

/// The size of a capture, before any rounding to multiples of 4.
struct CaptureSize {
    CaptureSize(int iQuality, float iViewWidth, float iViewHeight);

    int width;
    int height;
    double magnification;  ///< Pixels of the capture for one of the view.
};

}  // namespace vuxprt
