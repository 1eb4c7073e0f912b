#pragma once

#include <array>
#include <cstddef>

#include "host/kernel/VUXTypes.h"

class VUXPixelImage;

/// A colour by channel: 0 red, 1 green, 2 blue.
class VUXMMPIPixelColor {
public:
    void SetUCHARi(int iChannel, unsigned char iValue) { _channels.at(iChannel) = iValue; }
    unsigned char GetUCHARi(int iChannel) const { return _channels.at(iChannel); }

private:
    std::array<unsigned char, 3> _channels{};
};

class VUXMMPIPixelImageModifier {
public:
    /// Makes the pixels of alpha 0 opaque in iColor and leaves all others.
    static void ChangeFullyTransparentToColor(VUXPixelImage& ioImage, const VUXMMPIPixelColor& iColor);
};

/// Converts an image of any format to the bits of a 24-bit device-independent bitmap: blue, green, red, rows from the
/// bottom, each padded to four bytes. Alpha is dropped.
class VUXMMPIPaddedBGR {
public:
    /// Works out the layout; fails for a null or empty image. The image must live until `ConvertBuffer`.
    HRESULT ComputePaddedBGR(const VUXPixelImage* iImage);
    /// Fills `GetByteSize()` bytes.
    HRESULT ConvertBuffer(unsigned char* oBuffer) const;

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    std::size_t GetRowLength() const { return (static_cast<std::size_t>(_width) * 3 + 3) / 4 * 4; }
    std::size_t GetByteSize() const { return GetRowLength() * _height; }

private:
    const VUXPixelImage* _image = nullptr;
    int _width = 0;
    int _height = 0;
};

enum VUXMMIMaskType : int {
    kMaskByLuminance = 0,  ///< Content shows where the mask is light and opaque.
    kMaskByCoverage = 1,   ///< Content shows where the mask is opaque.
};

/// Filters over whole images. They are quick enough never to call a progress callback.
class VUXMMediaImageProcessor {
public:
    using ProgressCallback = void (*)(int iPercent);

    /// Smooths ioImage in place with a centre-weighted square kernel, iKernelSize pixels wide (odd). The last argument
    /// changes nothing here.
    static HRESULT Antialiase(VUXPixelImage* ioImage, int iKernelSize, ProgressCallback iProgress, bool iInPlace);
    /// A new RGBA image: iImage seen through iMask, which is stretched over it. Null when either is null or empty.
    static VUXPixelImage* Mask(const VUXPixelImage* iImage, const VUXPixelImage* iMask, VUXMMIMaskType iType,
                               ProgressCallback iProgress);
};
