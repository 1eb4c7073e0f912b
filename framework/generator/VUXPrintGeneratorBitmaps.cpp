/*
 * Draws an image on the page: DrawBitmap places, turns, recolours and scales it, cuts it to the
 * visible part and hands what is left to the driver. A PageBitmap carries the image through those
 * steps and holds the changed copy. The order matters: Turn starts from the caller's image and
 * would discard earlier changes, and Scale may borrow the caller's pixels, which a later Recolor
 * would overwrite. When one of these three changes fails, an error message is recorded and nothing
 * is drawn.
 */
#include <array>
#include <cstdint>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "host/clipping/VUXPrt2DElements.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXNumbers.h"

namespace {

constexpr int kDegreesPerQuarterTurn = 90;
constexpr int kBrightestByte = 255;

void ReportTooLarge() { VUXPrintPropertiesManager::AddInfo(kPrintInfoError, "Print: Image is too large to print."); }

VUXPixelImageFormat FormatFor(VUXPrintColorMode iMode, VUXPixelImageFormat iFormat) {
    if (iMode != kColorModeGrey && iMode != kColorModeMonochrome) return iFormat;
    // Monochrome passes through grey as well, and an image with alpha keeps its alpha.
    return iFormat == kPixelGreyAlpha || iFormat == kPixelRGBA ? kPixelGreyAlpha : kPixelGrey;
}

/// Corrects every byte, alpha included.
void ApplyGamma(const std::vector<double>& iTable, VUXPixelImage& ioImage) {
    std::array<unsigned char, kBrightestByte + 1> corrected;
    for (std::size_t value = 0; value < corrected.size(); ++value) {
        // Spreads the 256 byte values over a table of any length, rounding down: with two entries,
        // 0 to 254 take the first and 255 the second. An empty table would wrap the subtraction,
        // so Recolor tests for one before calling.
        const double component = iTable[value * (iTable.size() - 1) / kBrightestByte];
        corrected[value] = static_cast<unsigned char>(VUXToInt(component * kBrightestByte));
    }
    // The cast comes first so that the whole product is computed as size_t; 4 bytes by 30000 by
    // 20000 would not fit a 32-bit int.
    const std::size_t size =
        static_cast<std::size_t>(ioImage.GetbytesPerPixel()) * ioImage.GetWidth() * ioImage.GetHeight();
    for (unsigned char& byte : std::span(ioImage.GetPixelsToModify(), size)) byte = corrected[byte];
}

/// The caller's image on its way to the driver. It is copied at its first change, and only then. Each change answers
/// false when that copy cannot be made.
class PageBitmap {
public:
    explicit PageBitmap(const VUXPixelImage& iImage) : _original(iImage) {}

    const VUXPixelImage& Image() const { return _copy ? *_copy : _original; }

    /// A negative number of turns is refused.
    bool Turn(int iQuarterTurns) {
        if (iQuarterTurns <= 0) return iQuarterTurns == 0;
        _copy = VUXAdopt(_original.CreateRotatedImage(iQuarterTurns * kDegreesPerQuarterTurn));
        if (!_copy) return false;
        // An odd number of turns swaps the sides, and the pixel sizes with them: 0.1 by 0.2
        // becomes 0.2 by 0.1.
        const bool isSideways = iQuarterTurns % 2 == 1;
        _copy->SetXPixelSize(isSideways ? _original.GetYPixelSize() : _original.GetXPixelSize());
        _copy->SetYPixelSize(isSideways ? _original.GetXPixelSize() : _original.GetYPixelSize());
        return true;
    }

    /// iKeepsGrey is for a driver that makes its own black and white.
    bool Recolor(VUXPrintColorMode iMode, const std::vector<double>& iGammaTable, bool iKeepsGrey) {
        const VUXPixelImageFormat format = _original.GetFormat();
        if (format == kPixelBilevel) return true;
        const VUXPixelImageFormat wanted = FormatFor(iMode, format);
        if (wanted == format && iGammaTable.empty() && iMode != kColorModeMonochrome) return true;
        if (!Copy()) return false;

        if (wanted != format) _copy->ChangeFormat(wanted);
        // Gamma works on whole bytes, so it runs after the change to grey and before the reduction
        // to bilevel.
        if (!iGammaTable.empty()) ApplyGamma(iGammaTable, *_copy);
        if (iMode == kColorModeMonochrome && !iKeepsGrey) _copy->ChangeFormat(kPixelBilevel);
        return true;
    }

    /// Comes last: it may share the caller's pixels.
    bool Scale(float iScale) {
        if (iScale == 1) return true;
        // Both sizes are read before _copy can change, since the image made below over the
        // borrowed pixels is not given the old pixel sizes.
        const float xSize = Image().GetXPixelSize() * iScale;
        const float ySize = Image().GetYPixelSize() * iScale;
        if (!_copy && _original.GetFormat() != kPixelBilevel) {
            _copy = VUXMakeRef<VUXPixelImage>(_original.GetWidth(), _original.GetHeight(), _original.GetFormat(),
                                              _original.GetPixelsToRead(), kCallerKeepsPixels);
        }
        if (!Copy()) return false;
        _copy->SetXPixelSize(xSize);
        _copy->SetYPixelSize(ySize);
        return true;
    }

private:
    bool Copy() {
        if (!_copy) _copy = VUXAdopt(_original.Duplicate());
        return static_cast<bool>(_copy);
    }

    // Held by reference, so the caller's image must outlive this object.
    const VUXPixelImage& _original;
    VUXRef<VUXPixelImage> _copy;
};

}  // namespace

void VUXPrintGenerator::DrawBitmap(float iX, float iY, int iQuarterTurns, const VUXPixelImage* iImage) {
    if (!iImage) return;
    DrawCurrentPolyline();
    GetDeviceCoordinates(iX, iY);

    const int pageTurns = GetRotation();
    PageBitmap bitmap(*iImage);
    // Added in 64 bits so that a large argument cannot overflow. Three page turns and two of the
    // image make 5, hence 1.
    if (!bitmap.Turn(static_cast<int>((std::int64_t{pageTurns} + iQuarterTurns) % 4))) return ReportTooLarge();

    // On a turned page the caller's corner is no longer the lower left one.
    const VUXPixelImage& turned = bitmap.Image();
    // Measured after the turn but before Scale, or the scale would count twice.
    const float width = static_cast<float>(turned.GetWidth()) * turned.GetXPixelSize() * GetScale();
    const float height = static_cast<float>(turned.GetHeight()) * turned.GetYPixelSize() * GetScale();
    // At 180 degrees a 20 by 10 image placed at (100, 100) moves to (80, 90).
    if (pageTurns == kRotation90 || pageTurns == kRotation180) iX -= width;
    if (pageTurns == kRotation180 || pageTurns == kRotation270) iY -= height;

    const bool keepsGrey = IsAKindOf("VUXPrintRasterGenerator");
    if (!bitmap.Recolor(_parameters.GetColorMode(), _gammaTable, keepsGrey) || !bitmap.Scale(GetScale())) {
        return ReportTooLarge();
    }

    Pieces pieces;
    Clipping2D(VUXMakeRef<VUXPrt2DBITMAP>(iX, iY, &bitmap.Image()).Get(), pieces);
    for (const auto& piece : pieces) {
        const VUXPrt2DElementData data = piece->GetData();
        // A piece without an image is reported, yet the remaining pieces are still drawn; one with
        // no width or height is passed over silently.
        if (!data.image) {
            ReportTooLarge();
        } else if (data.image->GetWidth() > 0 && data.image->GetHeight() > 0) {
            DrvDrawBitmap(data.placement->x, data.placement->y, data.image);
        }
    }
}
