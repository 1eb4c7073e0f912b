/*
 * Loads the pictures of image elements and places them as bitmaps on the page. BuildImage asks
 * LoadImage for the pixels, which come from `_images` or, the first time, from a data link or a
 * file through ReadImage. It then fits them into the element's viewport, and PlaceBitmap turns the
 * result into model coordinates. The pixels loaded count against `_pixelsLeft`, which the images
 * of pattern tiles draw on as well.
 */
#include <charconv>

#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/svg/SvgBuilder.h"
#include "host/kernel/VUXFiles.h"

namespace vuxhost::svg {
namespace {

/// Skips whatever is no digit of the alphabet, such as line breaks and padding.
std::vector<unsigned char> DecodeBase64(std::string_view iText) {
    // A character's position here is its value: "TWFu" gives 19, 22, 5 and 46, which make the
    // bytes 77, 97 and 110.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<unsigned char> bytes;
    unsigned int bits = 0, bitCount = 0;
    for (const char character : iText) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) continue;
        bits = bits << 6 | static_cast<unsigned int>(digit);
        bitCount += 6;
        // After two digits there are 12 bits: the upper 8 go out and 4 wait for the next digit.
        // Older bits stay above them in `bits`, but the cast cuts them off. Fewer than 8 bits left
        // at the end are dropped.
        if (bitCount >= 8) bytes.push_back(static_cast<unsigned char>(bits >> (bitCount -= 8)));
    }
    return bytes;
}

std::string DecodePercentEscapes(std::string_view iText) {
    std::string decoded;
    for (const char *next = iText.data(), *end = next + iText.size(); next != end;) {
        unsigned char byte = 0;
        // Both digits must be read, or the percent sign stands for itself: "%20" becomes a space,
        // while "%2G" stays as it is.
        const bool escaped =
            *next == '%' && end - next >= 3 && std::from_chars(next + 1, next + 3, byte, 16).ptr == next + 3;
        decoded += escaped ? static_cast<char>(byte) : *next;
        next += escaped ? 3 : 1;
    }
    return decoded;
}

/// The file that a link names, unless it lies outside the folder of the document: a drawing from elsewhere must not
/// put the user's own pictures on the page.
std::optional<VUXUnicodeString> LinkedFile(const VUXUnicodeString& iDocumentPath, std::string_view iHref) {
    namespace fs = std::filesystem;
    if (iDocumentPath.IsEmpty()) return std::nullopt;
    if (constexpr std::string_view kScheme = "file://"; iHref.starts_with(kScheme)) iHref.remove_prefix(kScheme.size());
    std::error_code error;
    // Links and dots are resolved on both sides, so that the comparison below is between real
    // places.
    const fs::path folder = fs::canonical(fs::absolute(VUXNativePath(iDocumentPath), error).parent_path(), error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(folder / VUXNativePath(DecodePercentEscapes(iHref)), error);
    // Compares whole path components, so a folder "art" does not take in a file of its neighbour
    // "artwork".
    if (error || std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first != folder.end())
        return std::nullopt;
    return file.string();
}

VUXPixelImage* ReadImage(const VUXUnicodeString& iDocumentPath, std::string_view iHref) {
    // The condition runs first and takes the part before the comma off `iHref`, which leaves the
    // data for decoding.
    if (iHref.starts_with("data:"))
        return TakeItem(iHref, ',').ends_with(";base64") ? VUXPixelImage::CreateFromMemory(DecodeBase64(iHref))
                                                         : nullptr;
    const std::optional<VUXUnicodeString> file = LinkedFile(iDocumentPath, iHref);
    return file ? VUXPixelImage::CreateFromFileEx(*file) : nullptr;
}

Element PlaceBitmap(VUXRef<VUXPixelImage> iImage, const Box& iBox, const VUXMath3x3Matrix& iToPage) {
    // The page's y axis points up and the document's down, so a negative y scale is an upright
    // picture, which needs no transform.
    if (KeepsAxes(iToPage) && iToPage(0, 0) > 0 && iToPage(1, 1) < 0) {
        const Box placed = ToBox(MapBox(iToPage, iBox));
        return VUXMakeRef<VUXPrtBitmapImageElt>(std::move(iImage), VUXMathPoint2D(placed.x, placed.y), placed.width,
                                                placed.height);
    }
    const Frame frame(iToPage);
    auto bitmap =
        VUXMakeRef<VUXPrtBitmapImageElt>(std::move(iImage), frame.Map(VUXMathPoint2D(iBox.x, iBox.y + iBox.height)),
                                         iBox.width * frame.Scale(), iBox.height * frame.Scale());
    bitmap->SetTransformAttributes(frame.Remainder());
    return bitmap;
}

}  // namespace

VUXRef<VUXPixelImage> Builder::LoadImage(Node iElement) {
    // The entry is made before reading, so a picture that fails stays null and is not tried again.
    const auto [entry, isNew] = _images.try_emplace(iElement);
    VUXRef<VUXPixelImage>& image = entry->second;
    // The size is known only after loading, so the last picture admitted may take the allowance
    // below zero.
    if (isNew && _pixelsLeft > 0) {
        image = VUXAdopt(ReadImage(_path, Href(iElement)));
        if (image) _pixelsLeft -= static_cast<double>(image->GetWidth()) * image->GetHeight();
    }
    return image;
}

Element Builder::BuildImage(Node iElement, const Context& iContext) {
    VUXRef<VUXPixelImage> image = iContext.style.visible ? LoadImage(iElement) : nullptr;
    if (!image) return nullptr;
    const Box pixels{0, 0, static_cast<double>(image->GetWidth()), static_cast<double>(image->GetHeight())};
    const std::optional<double> width = iContext.Find(iElement, "width", Axis::X);
    const std::optional<double> height = iContext.Find(iElement, "height", Axis::Y);
    // With one side given the other follows: a picture of 400 by 200 with a width of 100 gets a
    // scale of 0.25 and a height of 50.
    const double scale = width ? *width / pixels.width : height ? *height / pixels.height : 1;
    const Box viewport = iContext.BoxOf(iElement, VUXMathVector2D(pixels.width, pixels.height) * scale);
    if (!viewport.HasArea()) return nullptr;

    const std::string_view aspectRatio = Attribute(iElement, "preserveAspectRatio");
    const Box box = ToBox(MapBox(FitViewBox(pixels, viewport, aspectRatio), pixels));
    if (!box.HasArea() || !IsWithinReach(box, iContext.toPage)) return nullptr;
    Element bitmap = PlaceBitmap(std::move(image), box, iContext.toPage);
    // A picture that is to cover the viewport may reach beyond it, and the excess is cut off.
    return aspectRatio.ends_with("slice") ? ClipToBox(std::move(bitmap), viewport, iContext.toPage) : bitmap;
}

}  // namespace vuxhost::svg
