#include "model/vector/VUXSVGConversionUtilities.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "drivers/qxml/SvgValues.h"
#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXRef.h"

namespace {

constexpr std::string_view kImageTag = "<image";
constexpr std::string_view kLinkOpening = "xlink:href=\"";
constexpr std::size_t kNowhere = std::string_view::npos;
constexpr int kJpegQuality = 75;

/// Where the tag that starts at iStart ends: at its first ">" outside attribute values, or else with the text.
/// Only a quote after "=" opens a value, for a comment may hold both "<image" and an apostrophe.
std::size_t FindTagEnd(std::string_view iText, std::size_t iStart) {
    std::size_t position = iText.find_first_of(">=", iStart);
    while (position != kNowhere && iText[position] == '=') {
        position = iText.find_first_not_of(" \t\r\n", position + 1);
        if (position != kNowhere && (iText[position] == '"' || iText[position] == '\'')) {
            position = iText.find(iText[position], position + 1);
        }
        position = iText.find_first_of(">=", position);
    }
    return std::min(position, iText.size());
}

/// The links of the image elements, as views into the text.
std::vector<std::string_view> FindImageLinks(std::string_view iText) {
    std::vector<std::string_view> links;
    for (std::size_t start = iText.find(kImageTag); start != kNowhere;) {
        const std::size_t end = FindTagEnd(iText, start);
        const std::string_view tag = iText.substr(start, end - start);
        if (const std::size_t opening = tag.find(kLinkOpening); opening != kNowhere) {
            const std::string_view rest = tag.substr(opening + kLinkOpening.size());
            const std::size_t length = rest.find('"');
            if (length == kNowhere) break;
            links.push_back(rest.substr(0, length));
        }
        start = iText.find(kImageTag, end);
    }
    return links;
}

std::optional<VUXUnicodeString> ResolveLink(const VUXUnicodeString& iLink, const VUXUnicodeString& iDirectory) {
    if (iLink.Bytes().find('\\', 1) != kNowhere && VUXFileExists(iLink)) return iLink;
    // Without a directory in front, a link that starts with a separator would be read from the root.
    const VUXUnicodeString beside = VUXMakePath(iDirectory.IsEmpty() ? "." : iDirectory, iLink);
    return VUXFileExists(beside) ? std::optional(beside) : std::nullopt;
}

/// Empty for a type that is not embedded, or when its writer fails.
std::vector<unsigned char> Encode(const VUXPixelImage& iPicture, const VUXUnicodeString& iType) {
    std::vector<unsigned char> bytes;
    HRESULT status = E_INVALIDARG;
    if (iType == "jpeg") status = WriteToMemoryJPEGPixelImage(&iPicture, bytes, kJpegQuality);
    if (iType == "png") status = WriteToMemoryPNGPixelImage(&iPicture, bytes);
    if (iType == "bmp") status = WriteToMemoryBMPPixelImage(&iPicture, bytes);
    if (FAILED(status)) bytes.clear();
    return bytes;
}

std::optional<std::string> DataUriOf(const VUXUnicodeString& iLink, const VUXUnicodeString& iDirectory) {
    const std::optional<VUXUnicodeString> path = ResolveLink(iLink, iDirectory);
    const VUXRef<VUXPixelImage> picture = VUXAdopt(path ? VUXPixelImage::CreateFromFileEx(*path) : nullptr);
    if (!picture) return std::nullopt;

    VUXUnicodeString type = GetExtensionFromFile(iLink).Lowercased();
    if (type == "tiff") type = "jpeg";
    const std::vector<unsigned char> bytes = Encode(*picture, type);
    if (bytes.empty()) return std::nullopt;
    return "data:image/" + type.Bytes() + ";base64," + vuxprt::svg::Base64(bytes);
}

/// Nothing when no link could be embedded.
std::optional<std::string> EmbedImages(std::string_view iText, const VUXUnicodeString& iDirectory) {
    std::string result;
    auto copied = iText.begin();
    for (const std::string_view link : FindImageLinks(iText)) {
        const std::optional<std::string> uri = DataUriOf(VUXUnicodeString(link), iDirectory);
        if (!uri) continue;
        const auto start = iText.begin() + (link.data() - iText.data());
        result.append(copied, start).append(*uri);
        copied = start + link.size();
    }
    if (result.empty()) return std::nullopt;
    result.append(copied, iText.end());
    return result;
}

}  // namespace

HRESULT VUXSVGConversionUtilities::ReadTextFile(const VUXUnicodeString& iPath, VUXUnicodeString& ioText) {
    const std::optional<std::string> bytes = VUXReadFile(iPath);
    ioText = bytes ? ioText + *bytes : VUXUnicodeString();
    return bytes ? S_OK : E_FAIL;
}

HRESULT VUXSVGConversionUtilities::Convert(const VUXUnicodeString& iSvgPath, std::string& oText) {
    VUXUnicodeString text;
    if (const HRESULT status = ReadTextFile(iSvgPath, text); FAILED(status)) return status;
    std::optional<std::string> converted = EmbedImages(text.Bytes(), VUXSplitPath(iSvgPath).directory);
    if (!converted) return E_FAIL;
    oText = std::move(*converted);
    return S_OK;
}

HRESULT VUXSVGConversionUtilities::ChangeImageLinkIntoImageEmbed(const VUXUnicodeString& iSvgPath,
                                                                 const VUXUnicodeString& iOutputPath) {
    std::string text;
    const HRESULT status = Convert(iSvgPath, text);
    // The output may be the user's earlier copy: a write that fails half way must leave it as it was.
    return FAILED(status) ? status : VUXStoreFile(iOutputPath, text);
}

HRESULT VUXSVGConversionUtilities::ChangeImageLinkIntoImageEmbed(const VUXUnicodeString& iSvgPath, char*& oText) {
    std::string text;
    if (const HRESULT status = Convert(iSvgPath, text); FAILED(status)) return status;
    oText = new char[text.size() + 1];
    std::copy_n(text.c_str(), text.size() + 1, oText);
    return S_OK;
}
