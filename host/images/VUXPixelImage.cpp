/*
 * Stores a raster either as one unpadded byte buffer or, when bilevel, as a list of coded runs for
 * each row, and converts between the two. Format conversion, blending and insertion pass through
 * RGBA one row at a time: ReadRGBARow expands a row and WriteRGBARow packs it again, so both must
 * agree on the byte layout of each format. Allocate picks the storage while an image is being
 * constructed; if it fails the image stays 0 by 0, and Create answers null. Operations that need a
 * second image get it from CreateAlike, then return it or, in ChangeFormat, take over its storage.
 */
#include "host/images/VUXPixelImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "host/images/CCITT.h"
#include "host/images/PixelMath.h"
#include "host/kernel/VUXRef.h"

using namespace vuxhost;

VUXImplementClass(VUXPixelImage, VUXBaseUnknown);

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kInsertionKey{254, 254, 254, 255};
constexpr int kMidGrey = 128;

/// Callers count bytes in an int.
constexpr std::uint64_t kMostBytes = std::numeric_limits<std::int32_t>::max();
/// Keeps the rows that are worked on as RGBA, and the table of a bilevel image's rows, small.
constexpr int kLongestSide = 1 << 22;

// The byte formats are numbered one below their channel count, so kPixelRGB (2) gives 8 * 3 = 24
// bits. An unknown format gives 0, which Allocate turns into a refusal.
int BitsPerPixel(VUXPixelImageFormat iFormat) {
    if (iFormat == kPixelBilevel) return 1;
    return iFormat >= kPixelGrey && iFormat <= kPixelRGBA ? 8 * (iFormat + 1) : 0;
}

void DecodeBilevelRow(std::span<const unsigned char> iRuns, std::span<Rgba> oPixels) {
    std::vector<unsigned char> bits((oPixels.size() + 7) / 8);
    CCITT::decode(iRuns, static_cast<int>(oPixels.size()), bits.data());
    // A set bit is black and the leftmost pixel is the highest bit: column 10 is tested with 0x80
    // >> 2 = 0x20 in byte 1.
    for (std::size_t x = 0; x < oPixels.size(); ++x) oPixels[x] = bits[x / 8] & (0x80 >> x % 8) ? kBlack : kWhite;
}

std::vector<unsigned char> EncodeBilevelRow(std::span<const Rgba> iPixels) {
    std::vector<unsigned char> bits((iPixels.size() + 7) / 8);
    for (std::size_t x = 0; x < iPixels.size(); ++x) {
        // Blending over white first makes transparent pixels count as paper, whatever colour they
        // hide. A luminance of 127 becomes black and 128 stays white.
        if (Luminance(Over(iPixels[x], kWhite)) < kMidGrey) bits[x / 8] |= 0x80 >> x % 8;
    }
    return CCITT::encode(bits.data(), static_cast<int>(iPixels.size()));
}

}  // namespace

VUXPixelImage::VUXPixelImage(int iWidth, int iHeight, VUXPixelImageFormat iFormat, const unsigned char* iPixels,
                             VUXDeallocatePixels iDeallocation)
    : _width(iWidth), _height(iHeight), _format(iFormat), _pixels(const_cast<unsigned char*>(iPixels)) {
    // Ownership is taken before Allocate can fail, so a buffer that was handed over is freed even
    // when the size is refused.
    if (iDeallocation == kImageDeletesPixels) _ownedPixels.reset(_pixels);
    if (Allocate()) return;
    _width = _height = 0;
    _pixels = nullptr;
    _ownedPixels.reset();
}

VUXPixelImage::~VUXPixelImage() = default;

// Rounds up to whole bytes: 10 bilevel pixels take (10 + 7) / 8 = 2 bytes.
std::size_t VUXPixelImage::RowBytes() const { return (static_cast<std::size_t>(_width) * GetBitsPerPixel() + 7) / 8; }

bool VUXPixelImage::Allocate() {
    // The sides must be checked before RowBytes is called, because it would turn a negative width
    // into a huge unsigned one.
    if (std::min(_width, _height) <= 0 || std::max(_width, _height) > kLongestSide) return false;
    const std::uint64_t bytes = static_cast<std::uint64_t>(RowBytes()) * _height;
    // Zero bytes can only come from a format without a pixel size, since both sides are positive
    // here.
    if (bytes == 0 || bytes > kMostBytes) return false;

    if (_format == kPixelBilevel) {
        // Each row starts as an empty run list, which stands for white. A buffer passed for a
        // bilevel image is not used as pixels.
        _rowRuns.resize(_height);
        _pixels = nullptr;
        return true;
    }
    if (!_pixels) {
        // The trailing parentheses zero the buffer, and nothrow turns a lack of memory into a null
        // that the return value reports.
        _ownedPixels.reset(new (std::nothrow) unsigned char[bytes]());
        _pixels = _ownedPixels.get();
    }
    return _pixels != nullptr;
}

VUXPixelImage* VUXPixelImage::Create(int iWidth, int iHeight, VUXPixelImageFormat iFormat) {
    VUXRef<VUXPixelImage> image = VUXMakeRef<VUXPixelImage>(iWidth, iHeight, iFormat);
    // Detach passes the single reference to the caller; an image without pixels is instead
    // released by the local reference.
    return IsEmpty(image.Get()) ? nullptr : image.Detach();
}

VUXPixelImage* VUXPixelImage::CreateAlike(int iWidth, int iHeight, VUXPixelImageFormat iFormat) const {
    VUXPixelImage* image = IsEmpty(this) ? nullptr : Create(iWidth, iHeight, iFormat);
    if (image) {
        image->_xPixelSize = _xPixelSize;
        image->_yPixelSize = _yPixelSize;
    }
    return image;
}

void VUXPixelImage::GetSize(int& oWidth, int& oHeight) const {
    oWidth = _width;
    oHeight = _height;
}

VUXMMPIPixelImageSpec VUXPixelImage::getSpec() const {
    return VUXMMPIPixelImageSpec(VUXMMPIPixelColorSpec(_format == kPixelGreyAlpha || _format == kPixelRGBA));
}

int VUXPixelImage::GetBitsPerPixel() const { return BitsPerPixel(_format); }

int VUXPixelImage::GetbytesPerPixel() const { return BitsPerPixel(_format) / 8; }

void VUXPixelImage::ReadRGBARow(int iRow, unsigned char* oPixels) const {
    const std::span<Rgba> pixels(reinterpret_cast<Rgba*>(oPixels), _width);
    if (_format == kPixelBilevel) return DecodeBilevelRow(_rowRuns[iRow], pixels);

    const unsigned char* in = _pixels + iRow * RowBytes();
    // The lambdas below hold `in` by reference, so each call sees the pointer as the previous step
    // left it. The step must equal the format's bytes per pixel.
    const auto convert = [&](int iStep, auto iPixelAt) {
        for (Rgba& pixel : pixels) {
            pixel = iPixelAt();
            in += iStep;
        }
    };
    switch (_format) {
        case kPixelGrey:
            return convert(1, [&] { return Rgba{in[0], in[0], in[0], kOpaque}; });
        case kPixelGreyAlpha:
            return convert(2, [&] { return Rgba{in[0], in[0], in[0], in[1]}; });
        case kPixelRGB:
            return convert(3, [&] { return Rgba{in[0], in[1], in[2], kOpaque}; });
        default:
            std::memcpy(oPixels, in, RowBytes());
    }
}

void VUXPixelImage::WriteRGBARow(int iRow, const unsigned char* iPixels) {
    const std::span<const Rgba> pixels(reinterpret_cast<const Rgba*>(iPixels), _width);
    if (_format == kPixelBilevel) {
        _rowRuns[iRow] = EncodeBilevelRow(pixels);
        return;
    }
    // These two flags decide how many bytes a pixel takes, from 1 for grey to 4 for RGBA, which
    // has to match the steps in ReadRGBARow.
    const bool hasColor = _format == kPixelRGB || _format == kPixelRGBA;
    const bool hasAlpha = getSpec().GetPixelColorSpec().HasAlphaI();
    unsigned char* out = _pixels + iRow * RowBytes();
    for (const Rgba pixel : pixels) {
        if (hasColor) {
            *out++ = pixel.red;
            *out++ = pixel.green;
            *out++ = pixel.blue;
        } else {
            *out++ = Luminance(pixel);
        }
        if (hasAlpha) *out++ = pixel.alpha;
    }
}

std::vector<unsigned char> VUXPixelImage::CreateUncompressedBitmap(int iBottomUp, int iPadded) const {
    if (_format != kPixelBilevel) return {};
    // Padding rounds up to a multiple of four: 10 pixels need 2 bytes, and 4 when padded.
    const std::size_t stride = iPadded ? (RowBytes() + 3) / 4 * 4 : RowBytes();
    std::vector<unsigned char> bits(stride * _height);
    for (int y = 0; y < _height; ++y) {
        CCITT::decode(_rowRuns[y], _width, &bits[stride * (iBottomUp ? _height - 1 - y : y)]);
    }
    // The decoder sets bits for black while callers expect 1 for white, so everything is inverted,
    // the padding included.
    for (unsigned char& byte : bits) byte = ~byte;
    return bits;
}

VUXPixelImage* VUXPixelImage::Duplicate() const { return Duplicate(_format); }

VUXPixelImage* VUXPixelImage::Duplicate(VUXPixelImageFormat iFormat) const {
    VUXPixelImage* copy = CreateAlike(_width, _height, iFormat);
    if (!copy) return nullptr;
    if (iFormat != _format) {
        RgbaRow row(_width);
        for (int y = 0; y < _height; ++y) {
            row.Read(*this, y);
            row.Write(*copy, y);
        }
    } else if (_format == kPixelBilevel) {
        // Equal formats copy the storage itself, so coded rows need no decoding.
        copy->_rowRuns = _rowRuns;
    } else {
        std::memcpy(copy->_pixels, _pixels, RowBytes() * _height);
    }
    return copy;
}

HRESULT VUXPixelImage::ChangeFormat(VUXPixelImageFormat iFormat) {
    if (iFormat == _format) return S_OK;
    // All work happens on a copy, so a failed conversion leaves this image as it was.
    const auto converted = VUXAdopt(Duplicate(iFormat));
    if (!converted) return E_FAIL;
    _format = iFormat;
    _pixels = converted->_pixels;
    // The move frees the old buffer only if this image owned it, and leaves the temporary copy
    // nothing to free.
    _ownedPixels = std::move(converted->_ownedPixels);
    _rowRuns = std::move(converted->_rowRuns);
    return S_OK;
}

void VUXPixelImage::ChangeTransparencyToColor(unsigned char iRed, unsigned char iGreen, unsigned char iBlue) {
    if (!getSpec().GetPixelColorSpec().HasAlphaI()) return;
    const Rgba ground{iRed, iGreen, iBlue, kOpaque};
    TransformPixels(*this, [&](Rgba iPixel) { return Over(iPixel, ground); });
}

void VUXPixelImage::InsertPixelImage(int iX, int iY, const VUXPixelImage* iImage, int iMode) {
    if (IsEmpty(iImage)) return;
    const auto endWithin = [](int iStart, int iCount, int iLimit) {
        // The sum is made in 64 bits, since a start near the largest int plus a width would
        // overflow.
        return static_cast<int>(std::min<std::int64_t>(std::int64_t{iStart} + iCount, iLimit));
    };
    // Ends are exclusive. An image 5 wide at iX = -2 in a target 10 wide ends at 3, so target
    // columns 0 to 2 take source columns 2 to 4.
    const int right = endWithin(iX, iImage->_width, _width);
    const int bottom = endWithin(iY, iImage->_height, _height);
    // White in a bilevel row decodes to 255, not 254, so it needs its own key.
    const Rgba key = iImage->_format == kPixelBilevel ? kWhite : kInsertionKey;

    RgbaRow source(iImage->_width);
    RgbaRow target(_width);
    for (int y = std::max(iY, 0); y < bottom; ++y) {
        source.Read(*iImage, y - iY);
        // The whole target row is read first, so that columns outside the inserted part and keyed
        // pixels are written back with their old values.
        target.Read(*this, y);
        for (int x = std::max(iX, 0); x < right; ++x) {
            const Rgba pixel = source[x - iX];
            if (iMode == kInsertKeyed && pixel == key) continue;
            target[x] = iMode == kInsertBlended ? Over(pixel, target[x]) : pixel;
        }
        target.Write(*this, y);
    }
}
