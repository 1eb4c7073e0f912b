/*
 * Gives the codecs a common size limit, a way to create the image they decode into, resolution
 * conversion and a note of why a kind of file was refused.
 */
#include "host/images/codecs/Codecs.h"

#include <utility>

#include "host/kernel/VUXNumbers.h"

namespace vuxhost {
namespace {

// Each thread has its own reason, which stays until it is replaced or forgotten.
thread_local std::string tRefusedKind;

}  // namespace

void RefuseKind(std::string iReason) { tRefusedKind = std::move(iReason); }

void ForgetRefusedKind() { tRefusedKind.clear(); }

const std::string& RefusedKind() { return tRefusedKind; }

bool IsDecodableSize(std::int64_t iWidth, std::int64_t iHeight) {
    constexpr std::int64_t kMostPixels = 1 << 28;  // An A0 sheet at 400 DPI.
    // Dividing keeps huge sizes from overflowing; the height is tested first, so it is never zero
    // here.
    return iWidth > 0 && iHeight > 0 && iWidth <= kMostPixels / iHeight;
}

VUXRef<VUXPixelImage> CreateDecodingTarget(std::int64_t iWidth, std::int64_t iHeight, VUXPixelImageFormat iFormat) {
    if (!IsDecodableSize(iWidth, iHeight)) return nullptr;
    return VUXAdopt(VUXPixelImage::Create(static_cast<int>(iWidth), static_cast<int>(iHeight), iFormat));
}

void SetResolution(VUXPixelImage& ioImage, double iColumns, double iRows, double iUnit) {
    // If either value is missing, both pixel sizes stay unchanged.
    if (iColumns <= 0 || iRows <= 0) return;
    ioImage.SetXPixelSize(static_cast<float>(iUnit / iColumns));
    ioImage.SetYPixelSize(static_cast<float>(iUnit / iRows));
}

// SetResolution ignores the 0 given for an unusable size.
int PixelsPerUnit(float iPixelSize, double iUnit) { return iPixelSize > 0 ? VUXToInt(iUnit / iPixelSize + 0.5) : 0; }

}  // namespace vuxhost
