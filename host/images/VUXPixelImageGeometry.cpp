/*
 * Turns, resamples and cuts images, each time into a new image made by CreateAlike, which also
 * refuses impossible sizes. Turning copies bytes directly by walking the source buffer with signed
 * strides. Zooming first works out, for each axis, which source pixels make up a result pixel,
 * then averages RGBA rows with those weights. Bilevel images have no buffer to walk, so they are
 * turned by way of a grey copy and cut through RGBA rows.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/images/PixelMath.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"

using namespace vuxhost;

namespace {

/// Copies the pixels of a byte format into an image that has the turned size.
void TurnPixels(const VUXPixelImage& iSource, int iQuarters, VUXPixelImage& oTurned) {
    // Needs a byte format: a bilevel image would give a step of 0 and a null buffer.
    const std::ptrdiff_t step = iSource.GetbytesPerPixel();
    const std::ptrdiff_t stride = step * iSource.GetWidth();
    const std::ptrdiff_t lastColumn = stride - step;
    const std::ptrdiff_t lastRow = stride * (iSource.GetHeight() - 1);
    struct Walk {
        std::ptrdiff_t start, alongRow, toNextRow;
    };
    // Indexed by counter-clockwise quarter turns. For a grey image 3 wide and 2 high, one quarter
    // starts at offset 2, adds 3 along a row and subtracts 1 for the next, which yields offsets 2
    // 5, 1 4 and 0 3.
    const Walk walks[] = {{0, step, stride},
                          {lastColumn, stride, -step},
                          {lastRow + lastColumn, -step, -stride},
                          {lastRow, -stride, step}};
    const Walk& walk = walks[iQuarters];

    const unsigned char* in = iSource.GetPixelsToRead();
    unsigned char* out = oTurned.GetPixelsToModify();
    for (int y = 0; y < oTurned.GetHeight(); ++y) {
        std::ptrdiff_t offset = walk.start + y * walk.toNextRow;
        for (int x = 0; x < oTurned.GetWidth(); ++x, offset += walk.alongRow) {
            for (std::ptrdiff_t channel = 0; channel < step; ++channel) *out++ = in[offset + channel];
        }
    }
}

/// A source pixel and the share that it has in a zoomed one.
struct Tap {
    int index;
    // The weights that make up one zoomed pixel add up to 1 along an axis.
    float weight;
};

/// For each pixel along one axis, the source pixels that make it.
std::vector<std::vector<Tap>> ZoomTaps(int iSourceCount, int iCount, int iMode) {
    // Sharp mode repeats pixels from equal size upwards and averages only when shrinking.
    const bool isNearest = iMode == kZoomNearest || (iMode == kZoomSharp && iCount >= iSourceCount);
    std::vector<std::vector<Tap>> taps(iCount);
    for (int i = 0; i < iCount; ++i) {
        if (isNearest) {
            taps[i].push_back({NearestIndex(i, iCount, iSourceCount), 1});
            continue;
        }
        // In these units a source pixel is iCount long and a zoomed one iSourceCount, so overlaps are exact.
        const std::int64_t start = std::int64_t{i} * iSourceCount;
        // Going from 3 pixels to 2, zoomed pixel 0 covers 0 to 3 and source pixels are 2 long, so
        // source 0 overlaps by 2 and source 1 by 1, with weights 2/3 and 1/3. The 64-bit products
        // keep long sides from overflowing.
        const std::int64_t end = start + iSourceCount;
        for (std::int64_t source = start / iCount; source * iCount < end; ++source) {
            const std::int64_t overlap = std::min(end, (source + 1) * iCount) - std::max(start, source * iCount);
            taps[i].push_back({static_cast<int>(source), static_cast<float>(overlap) / iSourceCount});
        }
    }
    return taps;
}

/// A weighted mean of pixels, in which the colour of a pixel counts as much as the pixel shows.
class PixelMean {
public:
    void Add(Rgba iPixel, float iWeight) {
        // A pixel that does not show at all keeps a trace of weight, for users that drop alpha later.
        constexpr float kTrace = 1e-3f;
        // Weighting by alpha keeps hidden colours from bleeding in: half opaque red and half
        // transparent white stays red, with alpha 128. The trace also keeps the sum above zero,
        // which Get divides by.
        const float shown = iWeight * (iPixel.alpha + kTrace);
        _red += shown * iPixel.red;
        _green += shown * iPixel.green;
        _blue += shown * iPixel.blue;
        _shown += shown;
    }

    // Needs at least one Add before it, or it divides zero by zero; ZoomTaps gives each pixel a
    // tap. The sum of the shown weights is itself the mean alpha.
    Rgba Get() const { return {Round(_red / _shown), Round(_green / _shown), Round(_blue / _shown), Round(_shown)}; }

private:
    // The cap matters because the trace and the rounding lift full alpha above 255, which must not
    // reach the cast.
    static unsigned char Round(float iValue) { return static_cast<unsigned char>(std::min(iValue + 0.5f, 255.0f)); }

    float _red = 0;
    float _green = 0;
    float _blue = 0;
    float _shown = 0;
};

void ZoomPixels(const VUXPixelImage& iSource, int iMode, VUXPixelImage& oZoomed) {
    const auto columns = ZoomTaps(iSource.GetWidth(), oZoomed.GetWidth(), iMode);
    const auto rows = ZoomTaps(iSource.GetHeight(), oZoomed.GetHeight(), iMode);
    RgbaRow source(iSource.GetWidth());
    RgbaRow zoomed(oZoomed.GetWidth());
    std::vector<PixelMean> means;
    for (int y = 0; y < oZoomed.GetHeight(); ++y) {
        // The sums start afresh for each zoomed row.
        means.assign(columns.size(), {});
        for (const Tap& row : rows[y]) {
            source.Read(iSource, row.index);
            for (std::size_t x = 0; x < columns.size(); ++x) {
                // The product of the two weights is the share of area that the source pixel has in
                // the zoomed one.
                for (const Tap& column : columns[x]) means[x].Add(source[column.index], row.weight * column.weight);
            }
        }
        std::ranges::transform(means, zoomed.begin(), &PixelMean::Get);
        zoomed.Write(oZoomed, y);
    }
}

}  // namespace

VUXPixelImage* VUXPixelImage::CreateRotatedImage(int iDegrees) const {
    if (iDegrees % 90 != 0) return nullptr;
    if (_format == kPixelBilevel) {
        // Grey holds black and white exactly, so the way there and back loses nothing. The adopted
        // references release both intermediate images.
        const auto grey = VUXAdopt(Duplicate(kPixelGrey));
        const auto turned = VUXAdopt(grey ? grey->CreateRotatedImage(iDegrees) : nullptr);
        return turned ? turned->Duplicate(kPixelBilevel) : nullptr;
    }

    // Adding 4 brings negative turns into range: -90 gives -1, then 3 quarters counter-clockwise.
    const int quarters = (iDegrees / 90 % 4 + 4) % 4;
    const bool isSideways = quarters % 2 == 1;
    VUXPixelImage* turned = CreateAlike(isSideways ? _height : _width, isSideways ? _width : _height, _format);
    if (!turned) return nullptr;
    if (isSideways) std::swap(turned->_xPixelSize, turned->_yPixelSize);
    TurnPixels(*this, quarters, *turned);
    return turned;
}

VUXPixelImage* VUXPixelImage::CreateZoomedImage(int iWidth, int iHeight, int iMode) const {
    if (iWidth == _width && iHeight == _height) return Duplicate();
    VUXPixelImage* zoomed = CreateAlike(iWidth, iHeight, _format);
    if (!zoomed) return nullptr;
    // The physical size is kept: 100 pixels of 0.2 mm zoomed to 50 become 0.4 mm each. CreateAlike
    // has already refused a zero width.
    zoomed->_xPixelSize = _xPixelSize * _width / iWidth;
    zoomed->_yPixelSize = _yPixelSize * _height / iHeight;
    ZoomPixels(*this, iMode, *zoomed);
    return zoomed;
}

VUXPixelImage* VUXPixelImage::CreateSubImage(int iX0, int iY0, int iX1, int iY1) const {
    const int left = std::clamp(iX0, 0, _width);
    const int right = std::clamp(iX1, 0, _width);
    // Flips rows counted from the bottom: with height 10, iY0 = 2 and iY1 = 5 give rows 5 to 7
    // from the top. Reversed or outside ranges leave no positive size, so CreateAlike returns
    // null.
    const int top = _height - std::clamp(iY1, 0, _height);
    const int bottom = _height - std::clamp(iY0, 0, _height);
    VUXPixelImage* part = CreateAlike(right - left, bottom - top, _format);
    if (!part) return nullptr;

    if (_format == kPixelBilevel) {
        // The left edge can fall inside a byte, so bilevel rows are cut as whole pixels.
        RgbaRow row(_width);
        for (int y = top; y < bottom; ++y) {
            row.Read(*this, y);
            row.Write(*part, y - top, left);
        }
        return part;
    }
    const unsigned char* firstColumn = _pixels + left * GetbytesPerPixel();
    for (int y = top; y < bottom; ++y) {
        // The part has shorter rows than the source, so each side advances by its own row size.
        std::memcpy(part->_pixels + (y - top) * part->RowBytes(), firstColumn + y * RowBytes(), part->RowBytes());
    }
    return part;
}
