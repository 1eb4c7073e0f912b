/*
 * Cuts rasters to a box and masks one by another. ApplyClipPathMask crops both layers to the box
 * they share through CropRasterizationData, so that the mask works on images of the same area, and
 * puts the outcome in place of the content.
 */
#include "model/render/RasterLayer.h"

#include <algorithm>

#include "host/kernel/VUXNumbers.h"

namespace vuxprt {
namespace {

/// In pixels. A thin upright strip, zoomed to the full width, would take gigabytes.
constexpr int kMaxCroppedHeight = 16384;

int Rounded(float iValue) { return VUXToInt(iValue + 0.5f); }

/// The pixel, of iCount between iMin and iMax, at which a coordinate lies.
float PixelAt(float iCoordinate, float iMin, float iMax, int iCount) {
    // Clamped, so a box reaching beyond the layer takes only the pixels there are: with 100 pixels
    // between 0 and 10, coordinate 2.5 gives 25 and 12 gives 100.
    return static_cast<float>(iCount) * std::clamp((iCoordinate - iMin) / (iMax - iMin), 0.0f, 1.0f);
}

}  // namespace

RasterLayer CropRasterizationData(const RasterLayer& iSource, float iX0, float iY0, float iX1, float iY1) {
    if (!iSource.image || iSource.xMax == iSource.xMin || iSource.yMax == iSource.yMin) return {};
    int width = 0, height = 0;
    iSource.image->GetSize(width, height);
    const float left = PixelAt(iX0, iSource.xMin, iSource.xMax, width);
    const float right = PixelAt(iX1, iSource.xMin, iSource.xMax, width);
    const float bottom = PixelAt(iY0, iSource.yMin, iSource.yMax, height);
    const float top = PixelAt(iY1, iSource.yMin, iSource.yMax, height);
    const auto part =
        VUXAdopt(iSource.image->CreateSubImage(Rounded(left), Rounded(bottom), Rounded(right), Rounded(top)));
    if (!part) return {};

    // The height follows the box's proportions at the full source width: 1000 pixels and a box 1
    // wide and 100 high ask for 100000 rows, which become 16384 with a width of 164.
    if (right != left) height = Rounded((iY1 - iY0) / (iX1 - iX0) * static_cast<float>(width));
    if (height > kMaxCroppedHeight) {
        width = std::max(Rounded(static_cast<float>(width) * kMaxCroppedHeight / static_cast<float>(height)), 1);
        height = kMaxCroppedHeight;
    }
    return {VUXAdopt(part->CreateZoomedImage(width, height, kZoomSmooth)), iX0, iY0, iX1, iY1};
}

void ApplyClipPathMask(RasterLayer& ioContent, const RasterLayer& iClip, VUXMMIMaskType iType) {
    if (!ioContent.image || !iClip.image) return;
    // The shared box has to be worked out before ioContent is overwritten below.
    const float x0 = std::max(ioContent.xMin, iClip.xMin), y0 = std::max(ioContent.yMin, iClip.yMin);
    const float x1 = std::min(ioContent.xMax, iClip.xMax), y1 = std::min(ioContent.yMax, iClip.yMax);
    const RasterLayer clip = CropRasterizationData(iClip, x0, y0, x1, y1);
    ioContent = CropRasterizationData(ioContent, x0, y0, x1, y1);
    if (!ioContent.image || !clip.image) return;
    if (VUXPixelImage* masked = VUXMMediaImageProcessor::Mask(ioContent.image.Get(), clip.image.Get(), iType, nullptr))
        ioContent.image = VUXAdopt(masked);
}

}  // namespace vuxprt
