// Drawing a support off-screen, and cutting the picture down to the printed area.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "host/images/VUXImageModifiers.h"
#include "host/scene/offscreen/VUXRasterSupport.h"
#include "scene/images/PrintViewModes.h"
#include "scene/images/SupportMetrics.h"
#include "scene/images/VUXPrintSupportImageBase.h"
#include "scene/raster/VUXPrintRasterUtilities.h"

namespace {

/// Stands in for a white background, so that white in the drawing can be told from it.
constexpr int kNearWhite = 254;
constexpr int kSmoothingKernel = 3;

void PushBackground(const VUXPrintParameters& iParameters, VUXSupport& ioSupport) {
    const VUXRef<VUXVisInfiniteEnvPrintOverload> overload = VUXAdopt(VUXVisInfiniteEnvPrintOverload::Create());
    if (!overload) return;
    float red, green, blue;
    iParameters.GetBackgroundColor(red, green, blue);
    // The swap to near-white needs both the white-pixel option and a background of exactly 1, 1,
    // 1; other colours are scaled to 255 as they are.
    const bool nearWhite = iParameters.GetWhitePixel() && red == 1 && green == 1 && blue == 1;
    const auto level = [nearWhite](float iComponent) { return nearWhite ? kNearWhite : VUXToInt(iComponent * 255); };
    overload->SetUniformBackgroundMode(level(red), level(green), level(blue), 255, false);
    ioSupport.PushOverloadInfiniteEnvironment(overload.Get());
}

/// Makes what was drawn in white black, and the near-white background white. The image is RGBA.
void DarkenWhiteDrawing(VUXPixelImage& ioImage) {
    // Pixels are compared as whole words. The bytes 254, 254, 254, 255 read as 0xFFFEFEFE on a
    // little-endian machine and as 0xFEFEFEFF on a big-endian one.
    constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    constexpr std::uint32_t kNearWhiteAlphaLast = 0xFFFEFEFE;
    constexpr std::uint32_t kNearWhiteAlphaFirst = 0xFEFEFEFF;
    unsigned char* pixel = ioImage.GetPixelsToModify();
    if (!pixel) return;
    const std::size_t count = static_cast<std::size_t>(ioImage.GetWidth()) * ioImage.GetHeight();
    for (std::size_t i = 0; i < count; ++i, pixel += sizeof kWhite) {
        std::uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        // Only opaque pure white turns black; a blend such as 253 stays as it is. The zeroed alpha
        // does not matter, because Rasterize converts to RGB afterwards.
        if (word == kWhite) {
            std::memset(pixel, 0, sizeof word);
        } else if (word == kNearWhiteAlphaLast || word == kNearWhiteAlphaFirst) {
            std::memset(pixel, 0xFF, sizeof word);
        }
    }
}

// A position of -0.5 is floored to -1 and then clamped to 0. At the other end the limit itself can
// be returned.
int PixelIndex(double iPosition, int iLimit) { return std::max(0, std::min(VUXToInt(std::floor(iPosition)), iLimit)); }

}  // namespace

// Spreads the full _width and _height over the pixels of the capture, so the covered size does not
// depend on the quality: a width of 200 gives 0.2 per pixel at 1000 pixels and 0.1 at 2000. If
// drawing fails, the raster is dropped so that nothing half-made gets printed.
int VUXPrintSupportImageBase::RasterizeLowToHigh(const VUXPrintParameters& iParameters) {
    if (!_support) return 0;
    const vuxprt::CaptureSize size(_rasterKey.quality, _support->GetWidth(), _support->GetHeight());
    _raster = VUXMakeRef<VUXPixelImage>(size.width, size.height, kPixelRGBA);
    if (size.width != 0) _raster->SetXPixelSize(_width / static_cast<float>(size.width));
    if (size.height != 0) _raster->SetYPixelSize(_height / static_cast<float>(size.height));
    const int result = Rasterize(iParameters);
    if (!result) _raster.Reset();
    return result;
}

int VUXPrintSupportImageBase::Rasterize(const VUXPrintParameters& iParameters) {
    if (!_raster || !_support) return 0;
    _raster->ChangeFormat(kPixelRGBA);
    // Being static, the switch is read at the first capture only; later changes have no effect
    // while the process runs.
    static const bool accelerated = !vuxprt::IsSwitchSet("VUXPrintQTRForceGeneric");
    VUXRef<VUXSupport> offScreen = VUXAdopt(createSupport(_support.Get(), _raster.Get(), nullptr, accelerated));
    if (!offScreen) return 0;

    offScreen->SetBlankingPolygonMode(iParameters.GetTextBlanking() != 0);
    vuxprt::SetMulticolorCapping(*_support, iParameters, *offScreen);
    PushBackground(iParameters, *offScreen);
    offScreen->ActivateMirroring(0);
    if (_support->GetWidth() != 0) {
        // The off-screen support has its own pixel count, so its millimetre factor is scaled
        // along: 1500 raster pixels for 1000 of the support multiply it by 1.5.
        const float magnification = static_cast<float>(_raster->GetWidth()) / _support->GetWidth();
        offScreen->SetMMInSupportUnit(offScreen->GetMMInSupportUnit() * magnification);
    }
    // Smoothing comes last, since it would blur the colours that the white-pixel rule looks for.
    const bool smooth = offScreen->GetAntiAliasingMode() >= 1 || offScreen->GetJitterSampleCount() > 1;
    // The settings must be read before they are cleared here; smooth carries the answer past the
    // drawing.
    offScreen->SetAntiAliasingMode(0);
    offScreen->SetJitterSampleCount(0);
    offScreen->Draw();
    offScreen.Reset();

    // DarkenWhiteDrawing steps through four bytes per pixel, so the raster must stay RGBA until it
    // is done.
    _raster->ChangeFormat(kPixelRGBA);
    if (iParameters.GetWhitePixel()) DarkenWhiteDrawing(*_raster);
    _raster->ChangeFormat(kPixelRGB);
    if (smooth) VUXMMediaImageProcessor::Antialiase(_raster.Get(), kSmoothingKernel, nullptr, true);
    return 1;
}

// Cuts the raster to the part of the selected area that the view shows, and returns how far that
// part starts from the low corner of the area. The support, the viewpoint and the raster must
// exist, which the caller checks.
VUXMathVector2Df VUXPrintSupportImageBase::CropRasterToSelection() {
    const vuxprt::SupportMetrics metrics(*_support);
    const VUXMathPoint2Df view1 = metrics.ToModel(*_viewpoint, {0, metrics.height});
    const VUXMathPoint2Df view2 = metrics.ToModel(*_viewpoint, {metrics.width, 0});
    // The view corners are sorted on each axis, so it does not matter which of them the viewpoint
    // maps to the lower coordinate.
    const VUXMathPoint2Df low(std::max(_areaMin.x, std::min(view1.x, view2.x)),
                              std::max(_areaMin.y, std::min(view1.y, view2.y)));
    const VUXMathPoint2Df high(std::min(_areaMax.x, std::max(view1.x, view2.x)),
                               std::min(_areaMax.y, std::max(view1.y, view2.y)));

    // Rows of the raster count from the bottom, pixels of the support from the top.
    const vuxprt::CaptureSize size(_rasterKey.quality, metrics.width, metrics.height);
    // With 1000 raster rows and a magnification of 2, a point at support pixel y = 100 lands on
    // row 1000 - 200 = 800. The magnification must come from the same quality that the raster was
    // made with.
    const auto rasterPixel = [&](const VUXMathPoint2Df& iPoint) {
        const VUXMathPoint2Df pixel = metrics.ToPixel(*_viewpoint, iPoint);
        return std::pair(PixelIndex(pixel.x * size.magnification, size.width),
                         PixelIndex(size.height - pixel.y * size.magnification, size.height));
    };
    const auto [x0, y0] = rasterPixel(low);
    const auto [x1, y1] = rasterPixel(high);
    _raster = VUXAdopt(_raster->CreateSubImage(x0, y0, x1, y1));
    // The cut-out may be null or have no width, hence the tests before dividing. Its pixel size is
    // set anew from the extent that it covers.
    if (_raster && x1 != x0 && metrics.ratio != 0) {
        _raster->SetXPixelSize((high.x - low.x) / static_cast<float>(x1 - x0) / metrics.ratio);
    }
    if (_raster && y1 != y0) _raster->SetYPixelSize((high.y - low.y) / static_cast<float>(y1 - y0));
    return low - _areaMin;
}

int VUXPrintSupportImageBase::RasterizeAccordingToQuality(VUXPrintGenerator* iGenerator,
                                                          const VUXPrintParameters& iParameters) {
    if (!iGenerator || !_support || !_viewpoint) return 0;
    const int result = RasterizeLowToHigh(iParameters);
    // The cut comes only after a successful capture, since a failed one leaves no raster to work
    // on.
    const VUXMathVector2Df offset =
        result == 1 && _selectionGiven && _raster ? CropRasterToSelection() : VUXMathVector2Df();
    if (_raster) iGenerator->DrawBitmap(offset.x, offset.y, 0, _raster.Get());
    // The picture is let go of once it is drawn, so none is kept between calls.
    _raster.Reset();
    return result;
}

int VUXPrintSupportImageBase::RasterizeAccordingToTiling(VUXPrintGenerator* iGenerator,
                                                         const VUXPrintParameters& iParameters) {
    // No tiles are made: the picture goes out in one piece by the quality route.
    return RasterizeAccordingToQuality(iGenerator, iParameters);
}
