#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXTypes.h"

class VUXUnicodeString;

/// The channels of a pixel, one byte each, alpha last and not premultiplied.
enum VUXPixelImageFormat : int {
    kPixelGrey = 0,
    kPixelGreyAlpha = 1,
    kPixelRGB = 2,
    kPixelRGBA = 3,
    kPixelBilevel = 4,  ///< One bit a pixel, kept as coded rows: such an image has no pixel buffer.
    kPixelUnknown = 5,  ///< No pixels at all.
};

/// Who frees the buffer that an image is built over.
enum VUXDeallocatePixels : int {
    kImageDeletesPixels = 0,  ///< The image takes over a buffer made with `new[]`.
    kCallerKeepsPixels = 2,   ///< The buffer stays the caller's and must outlive the image.
};

enum VUXZoomMode : int {
    kZoomNearest = 0,
    kZoomSmooth = 1,  ///< Each pixel is the mean of the area that it covers.
    kZoomSharp = 2,   ///< As smooth when shrinking; repeats pixels when enlarging.
};

enum VUXInsertionMode : int {
    kInsertOpaque = 0,
    kInsertKeyed = 1,  ///< Leaves out the pixels (254, 254, 254), which in a bilevel image are the white ones.
    kInsertBlended = 2,
};

class VUXMMPIPixelColorSpec {
public:
    explicit VUXMMPIPixelColorSpec(bool iHasAlpha) : _hasAlpha(iHasAlpha) {}
    bool HasAlphaI() const { return _hasAlpha; }

private:
    bool _hasAlpha;
};

class VUXMMPIPixelImageSpec {
public:
    explicit VUXMMPIPixelImageSpec(VUXMMPIPixelColorSpec iColor) : _color(iColor) {}
    VUXMMPIPixelColorSpec GetPixelColorSpec() const { return _color; }

private:
    VUXMMPIPixelColorSpec _color;
};

/// A counted raster image with a physical pixel size. In memory its rows run from top to bottom, without padding.
///
/// Every `Create...` operation and `Duplicate` hands the caller one reference, or null for an impossible size.
class VUXPixelImage : public VUXBaseUnknown {
    VUXDeclareClass;

    static constexpr float kDefaultPixelSize = 25.4f / 96;  ///< Millimetres.

    /// An image of zero bytes (a bilevel one is white), or one over iPixels. With an impossible size it is 0 by 0
    /// and has no pixels.
    VUXPixelImage(int iWidth, int iHeight, VUXPixelImageFormat iFormat, const unsigned char* iPixels = nullptr,
                  VUXDeallocatePixels iDeallocation = kImageDeletesPixels);
    ~VUXPixelImage() override;
    VUXPixelImage(const VUXPixelImage&) = delete;
    VUXPixelImage& operator=(const VUXPixelImage&) = delete;

    static VUXPixelImage* Create(int iWidth, int iHeight, VUXPixelImageFormat iFormat);
    /// Reads a PNG, JPEG, BMP or TIFF file, told apart by content; null when it is none of them or is damaged. The
    /// last two arguments change nothing here: files are only ever read, and only the first picture of a TIFF file.
    static VUXPixelImage* CreateFromFileEx(const VUXUnicodeString& iPath, int iReadOnly = 1, int iPage = 0);
    /// The same for the bytes of such a file.
    static VUXPixelImage* CreateFromMemory(std::span<const unsigned char> iBytes);

    void GetSize(int& oWidth, int& oHeight) const;
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    VUXPixelImageFormat GetFormat() const { return _format; }
    VUXMMPIPixelImageSpec getSpec() const;
    int GetBitsPerPixel() const;
    /// 0 for a bilevel image.
    int GetbytesPerPixel() const;

    /// The size of one pixel, in millimetres unless the image's user says otherwise.
    float GetXPixelSize() const { return _xPixelSize; }
    float GetYPixelSize() const { return _yPixelSize; }
    void SetXPixelSize(float iSize) { _xPixelSize = iSize; }
    void SetYPixelSize(float iSize) { _yPixelSize = iSize; }

    /// Null for a bilevel image: use `ReadRGBARow`, `CreateUncompressedBitmap` or a copy in another format.
    const unsigned char* GetPixelsToRead() const { return _pixels; }
    unsigned char* GetPixelsToModify() { return _pixels; }

    /// One row of any format as 4 bytes a pixel. The row counts from the top and must exist.
    void ReadRGBARow(int iRow, unsigned char* oPixels) const;
    void WriteRGBARow(int iRow, const unsigned char* iPixels);

    /// A row of a bilevel image as `CCITT::encode` codes it; an empty one is white.
    std::vector<unsigned char>& GetRowRuns(int iRow) { return _rowRuns.at(iRow); }
    const std::vector<unsigned char>& GetRowRuns(int iRow) const { return _rowRuns.at(iRow); }
    /// The rows of a bilevel image, most significant bit first and 1 for white; empty for another format. With both
    /// switches on (rows from the bottom, padded to four bytes) these are the bits of a device-independent bitmap.
    std::vector<unsigned char> CreateUncompressedBitmap(int iBottomUp, int iPadded) const;

    VUXPixelImage* Duplicate() const;
    VUXPixelImage* Duplicate(VUXPixelImageFormat iFormat) const;
    /// Turned counter-clockwise by a multiple of 90 degrees; a quarter turn exchanges the pixel sizes.
    VUXPixelImage* CreateRotatedImage(int iDegrees) const;
    /// Resampled to a new count of pixels with a `VUXZoomMode`; the physical size stays.
    VUXPixelImage* CreateZoomedImage(int iWidth, int iHeight, int iMode) const;
    /// The columns [iX0, iX1) and the rows [iY0, iY1), **counted from the bottom** and cut to the image; null when
    /// nothing is left.
    VUXPixelImage* CreateSubImage(int iX0, int iY0, int iX1, int iY1) const;

    /// Converts in place; a caller's buffer is let go unchanged. Alpha is dropped without blending, except that a
    /// bilevel image is what the picture looks like on white paper, cut at mid grey.
    HRESULT ChangeFormat(VUXPixelImageFormat iFormat);
    /// Lays the image over a colour, which leaves every pixel opaque.
    void ChangeTransparencyToColor(unsigned char iRed, unsigned char iGreen, unsigned char iBlue);
    /// Draws iImage pixel for pixel with a `VUXInsertionMode`, its first row and column at row iY (from the top) and
    /// column iX. What falls outside is left out.
    void InsertPixelImage(int iX, int iY, const VUXPixelImage* iImage, int iMode);

private:
    std::size_t RowBytes() const;
    bool Allocate();
    /// A blank image with this one's pixel sizes.
    VUXPixelImage* CreateAlike(int iWidth, int iHeight, VUXPixelImageFormat iFormat) const;

    int _width;
    int _height;
    VUXPixelImageFormat _format;
    float _xPixelSize = kDefaultPixelSize;
    float _yPixelSize = kDefaultPixelSize;
    unsigned char* _pixels = nullptr;
    std::unique_ptr<unsigned char[]> _ownedPixels;
    std::vector<std::vector<unsigned char>> _rowRuns;
};
