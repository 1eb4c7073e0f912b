// The raster decodings: which capture to make, when to reuse one, and what to do when there is none.

#include <algorithm>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/common/Units.h"
#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/interfaces/VUXIPrtRasterGeneratorImageInfo.h"
#include "host/images/VUXPixelManager.h"
#include "host/scene/offscreen/VUXRasterSupport.h"
#include "scene/images/VUXPrintSupportImageBase.h"
#include "scene/raster/MonochromeScene.h"
#include "scene/raster/VUXPrintRasterUtilities.h"

using vuxprt::IsSwitchSet;
using vuxprt::kMillimetresPerInch;

namespace {

// The thresholds belong to the upper step: 999 pixels give 0, 1000 give 50, 1999 still 50 and 2000
// give 100.
int QualityForPixels(int iLongerSide) { return iLongerSide < 1000 ? 0 : iLongerSide < 2000 ? 50 : 100; }

// Both limits start at -1 and must come back as 0 or more to count; with either still negative the
// limit is unknown and the answer is false, so DecodeWithinLimits does not tile. One side too long
// is enough: 5000 x 3000 exceeds a limit of 4096 x 4096.
bool ExceedsOffScreenBuffer(int iWidth, int iHeight) {
    int maxWidth = -1;
    int maxHeight = -1;
    GetMaxPBufferSize(maxWidth, maxHeight);
    return maxWidth >= 0 && maxHeight >= 0 && (iWidth > maxWidth || iHeight > maxHeight);
}

/// Automated runs of the web viewer print whatever the resolution.
bool AcceptsAnyResolution() {
    // A function static is read once, at the first call; a later change of the environment is not
    // seen.
    static const bool automatedRun = IsSwitchSet("VKS_QTR_IN");
    static const bool webViewer = IsSwitchSet("WEB_VIEW_AND_PRINT");
    return automatedRun && webViewer;
}

/// What a raster generator needs for one page.
struct PageNeeds {
    double resolution = 0;
    int bitsPerPixel = 24;
    int bytes = 0;  ///< -1 when an int cannot count them.
};

// The resolution is asked first because the image size is computed from it. A failed call or a
// resolution of 0 or less gives nullopt, which the caller turns into a refusal.
std::optional<PageNeeds> AskPageNeeds(VUXIPrtRasterGeneratorImageInfo& ioInfo, const VUXPrintParameters& iParameters) {
    PageNeeds needs;
    int columns = 0, rows = 0;
    double width = 0, height = 0;
    if (FAILED(ioInfo.GetResolution(iParameters, needs.resolution)) || needs.resolution <= 0 ||
        FAILED(ioInfo.GetImageSize(iParameters, needs.resolution, columns, rows, width, height)) ||
        FAILED(ioInfo.GetBitsPerPixel(iParameters, needs.bitsPerPixel))) {
        return std::nullopt;
    }
    // The product is taken in double because an int could overflow before the check on the next
    // line. A page of 30000 x 30000 at 24 bits has 720,000 bits per column and needs 2,700,000,000
    // bytes, above the 2,147,483,647 of a 32-bit int, so bytes becomes -1; 10000 x 10000 needs
    // 300,000,000 and is counted.
    const double bitsPerColumn = static_cast<double>(rows) * needs.bitsPerPixel;
    const bool countable = columns * 0.125 * bitsPerColumn <= std::numeric_limits<int>::max();
    needs.bytes = countable ? VUXToInt(columns / 8 * bitsPerColumn) : -1;
    return needs;
}

int AvailableBytes(int iWantedBytes) {
    constexpr int kInteractiveProbe = 3;
    constexpr int kAutomatedProbe = 4;
    static const bool automatedRun = IsSwitchSet("VKS_QTR_IN");
    return VUXPixelManager::GetMaxSizeAllocableMemoryBlocks(automatedRun ? kAutomatedProbe : kInteractiveProbe,
                                                            iWantedBytes);
}

int GiveUpAllocation() {
    VUXPixelManager::ClearAllAllocableMemoryBlocks();
    return 0;
}

}  // namespace

// The braced values go by position, so their order must follow that of the key's members.
VUXPrintSupportImageBase::RasterKey VUXPrintSupportImageBase::RasterKey::Of(const VUXPrintParameters& iParameters) {
    return {iParameters.GetQuality(), iParameters.GetWhitePixel(), iParameters.GetDPI(),
            iParameters.GetUseCustomQuality()};
}

// The resolution counts only under custom quality, and the quality step only without it. A raster
// held for quality 50 at 300 dpi thus serves a request for quality 50 at 600 dpi when neither is
// custom.
bool VUXPrintSupportImageBase::RasterKey::Serves(const RasterKey& iWanted) const {
    return whitePixel == iWanted.whitePixel && customQuality == iWanted.customQuality &&
           (customQuality ? dpi == iWanted.dpi : quality == iWanted.quality);
}

// Makes a fresh capture on each call, even when the held raster would serve, and returns 1 only
// when an image is handed out. A null oImage gives 0; without a support oImage is set to null
// first.
int VUXPrintSupportImageBase::Decode(VUXPixelImage** oImage, const VUXPrintParameters& iParameters) {
    if (!oImage) return 0;
    *oImage = nullptr;
    if (!_support) return 0;
    _raster.Reset();
    // Recorded with the new capture so that a later DecodeRaster can tell whether it may reuse it.
    _rasterKey = RasterKey::Of(iParameters);
    RasterizeLowToHigh(iParameters);
    // The caller receives a duplicate, while the member keeps its raster for reuse.
    if (_raster) *oImage = _raster->Duplicate();
    return *oImage != nullptr;
}

int VUXPrintSupportImageBase::DecodeRaster(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters,
                                           VUXPrintRenderMode iMode) {
    // Leaves before the Begin call, so no End call is owed.
    if (!_support) return kNotDecoded;
    int state = 0;
    const int beginResult = DecodeRasterWithHLRModeBegin(state);

    // A held raster always shows the whole view.
    if (_selectionGiven || !_rasterKey.Serves(RasterKey::Of(iParameters))) _raster.Reset();
    // Stays kDecoded when the held raster serves, even with a null generator, for which nothing is
    // drawn.
    int result = kDecoded;
    if (!_raster) {
        result = DecodeNewCapture(iGenerator, iParameters, iMode);
    } else if (iGenerator) {
        iGenerator->DrawBitmap(0, 0, 0, _raster.Get());
    }

    // Each path after the Begin call must arrive here with the result and the state that it gave,
    // so add no early return in between.
    DecodeRasterWithHLRModeEnd(beginResult, state);
    return result;
}

int VUXPrintSupportImageBase::DecodeNewCapture(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                                               VUXPrintRenderMode iMode) {
    // A named local, so it lives until the function returns and spans the captures and the vector
    // fallback below; an unnamed temporary would end with this statement.
    const vuxprt::MonochromeScene monochrome(*_support, iParameters);
    // Set before the custom branch, because DecodeRasterCustom rewrites the quality in this key.
    _rasterKey = RasterKey::Of(iParameters);
    if (_rasterKey.customQuality) return DecodeRasterCustom(iGenerator, iParameters, iMode);

    static const bool withoutTiling = IsSwitchSet("CAPTURE_WITHOUT_TILING");
    if (VUXPrintPropertiesManager::GetTilingMode() != 0 && !withoutTiling) {
        return DecodeWithinLimits(iGenerator, iParameters);
    }
    return RasterizeAccordingToQuality(iGenerator, iParameters) ? kDecoded : DrawVectors(iGenerator, iParameters);
}

// Asks GetDPIInfo for a resolution, then captures at it, tiled if the off-screen buffer is too
// small. A refused resolution ends in kNotDecoded unless AcceptsAnyResolution; a failed capture
// falls back to vectors.
int VUXPrintSupportImageBase::DecodeWithinLimits(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    int columns = 0, rows = 0;
    float dpi = 0;
    if (GetDPIInfo(_rasterKey.quality, _support->GetWidth(), _support->GetHeight(), _width, _height,
                   iParameters.GetScale(), columns, rows, dpi, true, false) != kRasterizationAccepted) {
        if (!AcceptsAnyResolution()) return kNotDecoded;
        dpi = 1;
    }
    // Changes go into a copy, so the vector fallback still gets the parameters as asked;
    // _rasterKey also keeps describing the request and not this substitute resolution.
    VUXPrintParameters atResolution = iParameters;
    atResolution.SetUseCustomQuality(1);
    atResolution.SetDPI(VUXToInt(dpi));
    const int drawn = ExceedsOffScreenBuffer(columns, rows) ? RasterizeAccordingToTiling(iGenerator, atResolution)
                                                            : RasterizeAccordingToQuality(iGenerator, atResolution);
    return drawn ? kDecoded : DrawVectors(iGenerator, iParameters);
}

// Turns a resolution into one of the three quality steps by the longer side in pixels. For 210 x
// 297 mm, 150 dpi gives about 1754 pixels and quality 50, 300 dpi about 3508 and quality 100.
// Unlike the other routes, a failed capture does not fall back to vectors.
int VUXPrintSupportImageBase::DecodeRasterCustom(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters,
                                                 VUXPrintRenderMode) {
    const double dpi = iParameters.GetDPI();
    const auto pixels = [dpi](float iLength) { return VUXToInt(dpi * iLength / kMillimetresPerInch); };
    _rasterKey.quality = QualityForPixels(std::max(pixels(_width), pixels(_height)));
    iParameters.SetQuality(_rasterKey.quality);
    // Cleared in the local copy alone: the key stays custom, so Serves goes on comparing later
    // requests by their dpi.
    iParameters.SetUseCustomQuality(0);
    return RasterizeAccordingToQuality(iGenerator, iParameters) ? kDecoded : kNotDecoded;
}

int VUXPrintSupportImageBase::DecodeRasterWithHLRModeBegin(int&) { return 0; }

void VUXPrintSupportImageBase::DecodeRasterWithHLRModeEnd(int, int) {}

VUXPrintGenerator* VUXPrintSupportImageBase::GetGenerator(VUXPrintGenerator* iGenerator) { return iGenerator; }

// Clears the earlier information so that the warning stands alone, then answers kAllocationDegrade
// whatever the resolution.
int VUXPrintSupportImageBase::GetAllocationChoice(VUXUnicodeString iDpiText, double) {
    VUXPrintPropertiesManager::ClearInfo();
    VUXPrintPropertiesManager::AddInfo(kPrintInfoWarning,
                                       "DPI too high. The Print will use a degraded DPI = " + iDpiText + ".");
    return kAllocationDegrade;
}

// Returns 1 when printing may go ahead and 0 when it is refused. A generator that is not a raster
// generator needs no page memory check and passes at once; ioParameters is handed on for change
// only when the choice is to degrade.
int VUXPrintSupportImageBase::IsAllocationForRasterGeneratorPossible(VUXPrintGenerator* iGenerator,
                                                                     VUXPrintParameters& ioParameters) {
    VUXPrintGenerator* generator = iGenerator ? GetGenerator(iGenerator) : nullptr;
    if (!generator) return 0;
    if (!generator->IsAKindOf("VUXPrintRasterGenerator")) return 1;
    const auto info = VUXQuery<VUXIPrtRasterGeneratorImageInfo>(generator);
    const std::optional<PageNeeds> needs = info ? AskPageNeeds(*info, ioParameters) : std::nullopt;
    if (!needs) return 0;

    double resolution = needs->resolution;
    const int available = AvailableBytes(needs->bytes);
    // The second test catches the uncountable page: with bytes at -1, an available amount of
    // 200,000,000 is not below it, yet the page has to be degraded. A need of 300,000,000 against
    // the same amount is caught by the first.
    if ((available < needs->bytes || needs->bytes < 0) && available > 0) {
        if (FAILED(info->GetDegradedResolution(ioParameters, needs->bitsPerPixel, available, resolution))) {
            return GiveUpAllocation();
        }
        const int choice = GetAllocationChoice(std::to_string(VUXToInt(resolution)), resolution);
        if (choice == kAllocationCancel) return GiveUpAllocation();
        if (choice == kAllocationUnchanged) VUXPixelManager::ClearAllAllocableMemoryBlocks();
        // Short-circuiting matters here: the degraded resolution is written to the parameters
        // under this choice alone, and a failure to write it refuses the print.
        if (choice == kAllocationDegrade && FAILED(info->SetDegradedResolution(ioParameters, resolution))) {
            return GiveUpAllocation();
        }
    }
    VUXPixelManager::SetDpiForAlloc(VUXToInt(resolution));
    return 1;
}
