/*
 * Reads and writes whole picture files by choosing a codec and giving the writers a common way to
 * fail. Reading goes by the first bytes of the data, not by the file name, and a path is just
 * loaded and passed on to the reader for memory. Both readers first clear the refusal reason,
 * which can be asked for after a null result.
 */
#include "host/images/VUXImageFiles.h"

#include <string_view>

#include "host/images/PixelMath.h"
#include "host/images/codecs/Codecs.h"
#include "host/kernel/VUXFiles.h"

using namespace vuxhost;

namespace {

// Clears oBytes before the checks and again when the encoder fails, so a failed write leaves no
// half-made file behind.
template <class Encoder>
HRESULT WriteToMemory(const VUXPixelImage* iImage, std::vector<unsigned char>& oBytes, Encoder iEncode) {
    oBytes.clear();
    if (IsEmpty(iImage)) return E_INVALIDARG;
    if (iEncode(*iImage, oBytes)) return S_OK;
    oBytes.clear();
    return E_FAIL;
}

}  // namespace

VUXPixelImage* VUXPixelImage::CreateFromMemory(std::span<const unsigned char> iBytes) {
    ForgetRefusedKind();
    const std::string_view start(reinterpret_cast<const char*>(iBytes.data()), iBytes.size());
    if (start.starts_with("\x89PNG")) return DecodePng(iBytes).Detach();
    if (start.starts_with("\xFF\xD8")) return DecodeJpeg(iBytes).Detach();
    if (start.starts_with("BM")) return DecodeBmp(iBytes).Detach();
    // Either byte order, in the classic form and the big one.
    using namespace std::string_view_literals;
    // The sv literals keep the zero bytes. As plain C strings "MM\0*" would shrink to "MM" and
    // match far too much.
    for (const std::string_view tiff : {"II*\0"sv, "MM\0*"sv, "II+\0"sv, "MM\0+"sv}) {
        if (start.starts_with(tiff)) return DecodeTiff(iBytes).Detach();
    }
    return nullptr;
}

// The reason is cleared here as well, because a file that cannot be read does not reach
// CreateFromMemory and would otherwise leave the reason of an earlier picture standing.
VUXPixelImage* VUXPixelImage::CreateFromFileEx(const VUXUnicodeString& iPath, int, int) {
    ForgetRefusedKind();
    const std::optional<std::string> bytes = VUXReadFile(iPath);
    return bytes ? CreateFromMemory({reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()}) : nullptr;
}

HRESULT WriteToMemoryJPEGPixelImage(const VUXPixelImage* iImage, std::vector<unsigned char>& oBytes, int iQuality) {
    return WriteToMemory(iImage, oBytes, [=](const VUXPixelImage& iPixels, std::vector<unsigned char>& oFile) {
        return EncodeJpeg(iPixels, iQuality, oFile);
    });
}

HRESULT WriteToMemoryPNGPixelImage(const VUXPixelImage* iImage, std::vector<unsigned char>& oBytes) {
    return WriteToMemory(iImage, oBytes, EncodePng);
}

HRESULT WriteToMemoryBMPPixelImage(const VUXPixelImage* iImage, std::vector<unsigned char>& oBytes) {
    return WriteToMemory(iImage, oBytes, EncodeBmp);
}

VUXUnicodeString GetRefusedPictureKind() { return RefusedKind(); }

VUXUnicodeString GetExtensionFromFile(const VUXUnicodeString& iPath) {
    const VUXUnicodeString name = VUXSplitPath(iPath).name;
    // The last dot counts, so "scan.old.TIF" gives "tiff"; a name without a dot gives an empty
    // string.
    const int dot = name.FindLast(".");
    if (dot < 0) return {};
    const VUXUnicodeString extension = name.Substring(dot + 1).Lowercased();
    if (extension == "jpg" || extension == "jpe") return "jpeg";
    return extension == "tif" ? "tiff" : extension;
}
