// Images, their masks, and fill patterns.

#include <algorithm>

#include "drivers/qxml/VUXPrintQXMLGenerator.h"
#include "framework/common/EnvironmentSwitch.h"
#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"

using namespace vuxprt;

namespace {

// Lossy setting on purpose limited to the JPEG branch of Encode; the PNG and BMP writers take no
// quality argument.
constexpr int kJpegQuality = 75;

/// Empty when the format is unknown or its writer fails.
std::vector<unsigned char> Encode(const VUXPixelImage& iImage, std::string_view iFormat) {
    std::vector<unsigned char> bytes;
    // Starting from a failure code makes an unknown format end in the same clear() as a writer
    // that fails.
    HRESULT status = E_INVALIDARG;
    if (iFormat == "JPEG") status = WriteToMemoryJPEGPixelImage(&iImage, bytes, kJpegQuality);
    if (iFormat == "PNG") status = WriteToMemoryPNGPixelImage(&iImage, bytes);
    if (iFormat == "BMP") status = WriteToMemoryBMPPixelImage(&iImage, bytes);
    // Any status other than S_OK drops what a writer may already have put into the buffer, so
    // callers need only test for empty.
    if (status != S_OK) bytes.clear();
    return bytes;
}

/// Black where an RGBA image is wholly transparent, white elsewhere; null when it cannot be made.
VUXRef<VUXPixelImage> MaskOf(const VUXPixelImage& iImage) {
    constexpr std::size_t kRgbBytes = 3;
    constexpr std::size_t kRgbaBytes = 4;
    VUXRef<VUXPixelImage> mask = VUXAdopt(VUXPixelImage::Create(iImage.GetWidth(), iImage.GetHeight(), kPixelRGB));
    if (!mask) return nullptr;

    // The cast comes before the product, so that large images are multiplied as std::size_t and
    // not as int.
    const std::size_t count = static_cast<std::size_t>(iImage.GetWidth()) * iImage.GetHeight();
    for (std::size_t i = 0; i < count; ++i) {
        // Alpha is the fourth byte of a pixel and rows are read without padding. For pixel 2 it is
        // byte 11, and the mask bytes written are 6 to 8.
        const unsigned char alpha = iImage.GetPixelsToRead()[kRgbaBytes * i + kRgbBytes];
        // The mask has two levels only: alpha 0 gives black, while alpha 1 already gives white and
        // shows the pixel in full.
        std::fill_n(mask->GetPixelsToModify() + kRgbBytes * i, kRgbBytes, alpha == 0 ? 0 : 255);
    }
    return mask;
}

/// A rectangle of the document, by its upper left corner.
struct Frame {
    float x;
    float y;
    float width;
    float height;
};

svg::Element Place(const svg::Element& iElement, const Frame& iFrame) {
    return iElement.Set("x", iFrame.x).Set("y", iFrame.y).Set("width", iFrame.width).Set("height", iFrame.height);
}

}  // namespace

// When nothing can be encoded the element stays in the tree without an xlink:href.
void VUXPrintQXMLGenerator::EncodeImageDataURI(const Element& iElement, const VUXPixelImage* iImage,
                                               std::string_view iFormat) {
    if (!iElement || !iImage) return;
    const std::vector<unsigned char> bytes = Encode(*iImage, iFormat);
    // The readers of these trees expect this media type whatever the format.
    if (!bytes.empty()) iElement.Set("xlink:href", "data:image/jpg;base64," + svg::Base64(bytes));
}

// The pending path is written first, while the group it was drawn in is still open. No new style
// group is begun, since an image takes no stroke attributes.
void VUXPrintQXMLGenerator::DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) {
    if (!iImage) return;
    FlushPendingPath();
    CloseOutdatedStyleGroup();

    const float width = static_cast<float>(iImage->GetWidth()) * iImage->GetXPixelSize();
    const float height = static_cast<float>(iImage->GetHeight()) * iImage->GetYPixelSize();
    // The page has y upwards and the document y downwards. On a page 297 high, an image 20 high at
    // iY 10 gets its upper edge at 297 - 10 - 20 = 267.
    const Frame frame{iX, _pageHeight - iY - height, width, height};

    std::string maskId;
    if (IsSwitchSet("VUXPRINT_QXML_WITH_MASK_FOR_RGBA") && iImage->GetFormat() == kPixelRGBA) {
        const VUXRef<VUXPixelImage> pixels = MaskOf(*iImage);
        // Without its mask the image is not drawn at all.
        if (!pixels) return;
        maskId = "Mask" + std::to_string(_maskCount++);
        const Element mask = AppendToCurrentElement("defs").Add("mask");
        Place(mask.Set("id", maskId).Set("maskUnits", "userSpaceOnUse"), frame);
        EncodeImageDataURI(Place(mask.Add("image"), frame), pixels.Get(), "JPEG");
    }

    const Element image = Place(AppendToCurrentElement("image"), frame);
    EncodeImageDataURI(image, iImage, "JPEG");
    if (!maskId.empty()) image.Set("mask", svg::Url(maskId));
}

// Names the pattern counted last, so DrvSetPattern must raise the count before it asks for the id,
// and SetFill then refers to that same pattern.
std::string VUXPrintQXMLGenerator::GetPatternId() const { return "Pattern" + std::to_string(_patternCount); }

void VUXPrintQXMLGenerator::DrvSetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV) {
    VUXPrintGenerator::DrvSetPattern(iImage, iU, iV);
    // Only a pattern along the page axes becomes a pattern element. FillsWithTurnedPattern sends
    // the others another way.
    if (!iImage || !iU || !iV || iU[1] != 0 || iV[0] != 0) return;
    PrepareShape();
    ++_patternCount;

    const VUXRef<VUXPixelImage> pixels = VUXAdopt(iImage->Duplicate(kPixelRGB));
    // The cross terms are zero here, so the product is the whole determinant. With iU[0] = 0.5,
    // iU[3] = 1 and iV[1] = 0.25 it is 0.125, and the tile is 0.25 / 0.125 = 2 wide, 0.5 / 0.125 =
    // 4 high and starts at x = -0.25 / 0.125 = -2.
    const float determinant = iU[0] * iV[1];
    if (!pixels || determinant == 0) return;

    // The rows map the page to the unit square of the tile; their inverse places the tile.
    const Frame tile{-(iV[1] * iU[3]) / determinant, -(iU[0] * iV[3]) / determinant, iV[1] / determinant,
                     iU[0] / determinant};
    const Element pattern = AppendToCurrentElement("defs").Add("pattern");
    Place(pattern.Set("id", GetPatternId()).Set("patternUnits", "userSpaceOnUse"), tile);
    // A view box of the tile's own size keeps one unit inside the pattern equal to one unit
    // outside, so the image below fills the tile from 0, 0.
    pattern.Set("viewBox", svg::Numbers({0, 0, tile.width, tile.height}));
    EncodeImageDataURI(Place(pattern.Add("image"), {0, 0, tile.width, tile.height}), pixels.Get(), "JPEG");
}
