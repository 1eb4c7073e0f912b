/*
 * Computes how many pixels a capture gets and whether that suits the paper. CaptureSize scales the
 * view, GetResolutionSupport rounds the result up and GetDPIInfo checks it against the paper;
 * GetResolutionInfo goes the other way, from a resolution to pixels. When a limit is broken, both
 * checks can post a warning, and the adjust flag chooses between refusing and clamping.
 */
#include "scene/raster/VUXPrintRasterUtilities.h"

#include <algorithm>
#include <limits>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "host/kernel/VUXCatalog.h"

namespace {

constexpr double kReferencePixels = 2000;
constexpr float kDefaultMaxPixels = 30000;
constexpr double kMillimetresPerFoot = 304.8;
constexpr double kInchesPerFoot = 12;

constexpr const char* kTooLargeText =
    "Cannot print : the image dimensions are too large. \n"
    "The following actions may solve this problem : \n"
    "   - decreasing the scale\n"
    "   - choosing \"Fit in page\" and a reasonable paper size\n"
    "   - unchecking \"Use image format\" option";
constexpr const char* kCustomQualityHint = "\n   - choosing a custom quality";

void Report(const char* iKey, const VUXUnicodeString& iFallback) {
    VUXPrintPropertiesManager::AddInfo(kPrintInfoWarning, VUXCatalogMessage("VUXPrintDialog", iKey, iFallback));
}

// The result is strictly larger: 100 becomes 104, and so does 101. The cap keeps the addition from
// overflowing near the largest int.
int NextMultipleOf4(int iPixels) { return std::min(iPixels, std::numeric_limits<int>::max() - 4) / 4 * 4 + 4; }

}  // namespace

vuxprt::CaptureSize::CaptureSize(int iQuality, float iViewWidth, float iViewHeight) {
    const double longer = std::max(iViewWidth, iViewHeight);
    // A view of 1000 by 500 at quality 50 aims at 1000 + 1000 * 50 / 100 = 1500 and becomes 1500
    // by 750. One of 4000 by 1000 shrinks to 2000 by 500 whatever the quality.
    const double target =
        longer < kReferencePixels ? longer + (kReferencePixels - longer) * iQuality / 100 : kReferencePixels;
    magnification = longer != 0 ? target / longer : 1;
    // Dividing last keeps the longer side from falling a hair short of its target and losing a pixel.
    const auto pixels = [&](float iSide) { return VUXToInt(longer != 0 ? target * iSide / longer : iSide); };
    width = pixels(iViewWidth);
    height = pixels(iViewHeight);
}

void GetResolutionSupport(int iQuality, float iWidth, float iHeight, int& oWidth, int& oHeight) {
    const vuxprt::CaptureSize size(iQuality, iWidth, iHeight);
    oWidth = NextMultipleOf4(size.width);
    oHeight = NextMultipleOf4(size.height);
}

eRasterizationStatus GetDPIInfo(int iQuality, float iWidth, float iHeight, float iPaperWidth, float iPaperHeight,
                                float iScale, int& oWidth, int& oHeight, float& oDPI, unsigned char iReportError,
                                unsigned char iAdjust) {
    GetResolutionSupport(iQuality, iWidth, iHeight, oWidth, oHeight);
    if (!IsDPITooSmall(iPaperWidth, iPaperHeight, iScale, oWidth, oHeight, oDPI)) return kRasterizationAccepted;
    if (iReportError) Report("SmallDPIError", VUXUnicodeString(kTooLargeText) + kCustomQualityHint);
    if (!iAdjust) return kRasterizationRefused;
    // Only the resolution is clamped; the pixel sizes stay as computed.
    oDPI = 1;
    return kRasterizationAdjusted;
}

eRasterizationStatus GetResolutionInfo(float iWidth, float iHeight, float iScale, float iDPI, float& oPixels,
                                       unsigned char iReportError, unsigned char iAdjust) {
    const float longer = std::max(iWidth * iScale, iHeight * iScale);
    if (longer == 0) return kRasterizationRefused;
    // Feet cancel out: 300 DPI over 297 mm is 300 * 12 / 304.8 * 297, about 3508 pixels.
    oPixels = static_cast<float>(iDPI * kInchesPerFoot / kMillimetresPerFoot * longer);
    const float maxPixels = GetMaxResolution();
    if (!(oPixels > maxPixels)) return kRasterizationAccepted;
    if (iReportError) Report("HighResolutionError", kTooLargeText);
    if (!iAdjust) return kRasterizationRefused;
    oPixels = maxPixels;
    return kRasterizationAdjusted;
}

float GetMaxResolution() { return vuxprt::SwitchValue<float>("CAPTURE_MAX_PIXEL").value_or(kDefaultMaxPixels); }

unsigned char IsDPITooSmall(float iPaperWidth, float iPaperHeight, float iScale, int iWidth, int iHeight, float& oDPI) {
    if (iPaperWidth == 0 || iPaperHeight == 0 || iScale == 0) return 0;
    const double scale = iScale;
    // The weaker side decides: 1000 by 700 pixels on 297 by 210 mm at scale 1 give 3.37 and 3.33
    // pixels per millimetre, hence about 84.7 DPI.
    const double pixelsPerMillimetre = std::min(iHeight / (iPaperHeight * scale), iWidth / (iPaperWidth * scale));
    oDPI = static_cast<float>(pixelsPerMillimetre * kMillimetresPerFoot / kInchesPerFoot);
    return oDPI < 1;
}
