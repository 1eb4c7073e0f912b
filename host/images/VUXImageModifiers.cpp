/*
 * Changes pixel images as a whole: fills transparent pixels, converts to padded bitmap rows,
 * smooths and masks. Most of the work runs row by row through an RGBA buffer, which hides the
 * image's own format. Smoothing instead works on the stored bytes in place, taking them as evenly
 * spaced channels. The conversion to bitmap rows has two steps that share state: the first
 * remembers the image and its size, the second reads from it.
 */
#include "host/images/VUXImageModifiers.h"

#include <algorithm>
#include <vector>

#include "host/images/PixelMath.h"
#include "host/images/VUXPixelImage.h"

using namespace vuxhost;

namespace {

/// The weights across the kernel. The centre counts as much as all the rest, twice over, so thin lines stay dark.
std::vector<int> KernelWeights(int iRadius) {
    std::vector<int> weights(2 * iRadius + 1, 1);
    // Radius 1 gives 1, 4, 1 and radius 2 gives 1, 1, 8, 1, 1. The sum is 6 * radius, which
    // SmoothLine relies on as its divisor, so the radius must not be 0.
    weights[iRadius] = 4 * iRadius;
    return weights;
}

/// Smooths the iCount bytes that lie iStep apart from ioFirst on; the ends are taken to go on unchanged.
void SmoothLine(unsigned char* ioFirst, int iCount, std::size_t iStep, const std::vector<int>& iWeights,
                std::vector<unsigned char>& ioScratch) {
    const int radius = static_cast<int>(iWeights.size() / 2);
    const int total = 6 * radius;
    ioScratch.resize(iCount + 2 * radius);
    // The line is copied first because results overwrite it while later positions still need the
    // old values. Clamping repeats the end bytes into the margins.
    for (int i = -radius; i < iCount + radius; ++i)
        ioScratch[i + radius] = ioFirst[std::clamp(i, 0, iCount - 1) * iStep];
    for (int i = 0; i < iCount; ++i) {
        // Starting at half the divisor rounds the quotient to the nearest value.
        int sum = total / 2;
        for (std::size_t k = 0; k < iWeights.size(); ++k) sum += iWeights[k] * ioScratch[i + k];
        ioFirst[i * iStep] = static_cast<unsigned char>(sum / total);
    }
}

}  // namespace

void VUXMMPIPixelImageModifier::ChangeFullyTransparentToColor(VUXPixelImage& ioImage, const VUXMMPIPixelColor& iColor) {
    const Rgba color{iColor.GetUCHARi(0), iColor.GetUCHARi(1), iColor.GetUCHARi(2), kOpaque};
    TransformPixels(ioImage, [&](Rgba iPixel) { return iPixel.alpha == 0 ? color : iPixel; });
}

// Resets the object first, so that after a failure ConvertBuffer refuses to run instead of using
// an earlier image.
HRESULT VUXMMPIPaddedBGR::ComputePaddedBGR(const VUXPixelImage* iImage) {
    *this = {};
    if (IsEmpty(iImage)) return E_FAIL;
    _image = iImage;
    iImage->GetSize(_width, _height);
    return S_OK;
}

HRESULT VUXMMPIPaddedBGR::ConvertBuffer(unsigned char* oBuffer) const {
    if (!_image || !oBuffer) return E_FAIL;
    RgbaRow row(_width);
    for (int y = 0; y < _height; ++y) {
        row.Read(*_image, _height - 1 - y);
        unsigned char* out = oBuffer + y * GetRowLength();
        for (const Rgba pixel : row) {
            *out++ = pixel.blue;
            *out++ = pixel.green;
            *out++ = pixel.red;
        }
        // Zeroes the padding: five pixels take 15 bytes, so one more makes 16.
        std::fill(out, oBuffer + (y + 1) * GetRowLength(), 0);
    }
    return S_OK;
}

HRESULT VUXMMediaImageProcessor::Antialiase(VUXPixelImage* ioImage, int iKernelSize, ProgressCallback, bool) {
    constexpr int kWidestKernel = 63;
    if (IsEmpty(ioImage) || !ioImage->GetPixelsToModify()) return E_FAIL;
    // The lower limit keeps the radius at 1 or more, without which SmoothLine would divide by
    // zero.
    if (iKernelSize < 3 || iKernelSize > kWidestKernel) return E_INVALIDARG;

    const std::vector<int> weights = KernelWeights(iKernelSize / 2);
    const std::size_t step = ioImage->GetbytesPerPixel();
    // Rows are taken to follow one another without gaps.
    const std::size_t stride = step * ioImage->GetWidth();
    unsigned char* pixels = ioImage->GetPixelsToModify();
    std::vector<unsigned char> scratch;
    for (int y = 0; y < ioImage->GetHeight(); ++y) {
        for (std::size_t channel = 0; channel < step; ++channel) {
            SmoothLine(pixels + y * stride + channel, ioImage->GetWidth(), step, weights, scratch);
        }
    }
    // Smoothing the columns of the smoothed rows gives the square kernel at the cost of two narrow
    // passes. Each byte column holds one channel, so the step is a whole row.
    for (std::size_t column = 0; column < stride; ++column) {
        SmoothLine(pixels + column, ioImage->GetHeight(), stride, weights, scratch);
    }
    return S_OK;
}

// Works on an RGBA copy, so iImage stays as it is, and changes nothing but alpha. The caller gets
// the new image to own.
VUXPixelImage* VUXMMediaImageProcessor::Mask(const VUXPixelImage* iImage, const VUXPixelImage* iMask,
                                             VUXMMIMaskType iType, ProgressCallback) {
    VUXPixelImage* masked = IsEmpty(iImage) || IsEmpty(iMask) ? nullptr : iImage->Duplicate(kPixelRGBA);
    if (!masked) return nullptr;

    const int width = masked->GetWidth();
    RgbaRow content(width);
    RgbaRow mask(iMask->GetWidth());
    constexpr int kFull = kOpaque * kOpaque;
    for (int y = 0; y < masked->GetHeight(); ++y) {
        content.Read(*masked, y);
        mask.Read(*iMask, NearestIndex(y, masked->GetHeight(), iMask->GetHeight()));
        for (int x = 0; x < width; ++x) {
            const Rgba over = mask[NearestIndex(x, width, iMask->GetWidth())];
            const int shown = over.alpha * (iType == kMaskByLuminance ? Luminance(over) : kOpaque);
            // Both factors of shown run to 255, hence the division by 255 squared, rounded. Opaque
            // content under a coverage of 128 gets (255 * 32640 + 32512) / 65025 = 128.
            content[x].alpha = static_cast<unsigned char>((content[x].alpha * shown + kFull / 2) / kFull);
        }
        content.Write(*masked, y);
    }
    return masked;
}
