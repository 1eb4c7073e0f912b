#pragma once

#include <string>

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXTypes.h"
#include "host/kernel/VUXUnicodeString.h"

/// Makes an SVG document independent of its picture files, by turning the links of its image elements into data URIs.
///
/// JPEG, PNG and BMP pictures keep their format and TIFF ones become JPEG. Any other link, like every other byte of
/// the document, stays as it is. Nothing is written or handed out, and the answer is E_FAIL, when the document is
/// missing or empty or has no link to embed.
class VUXPRT_API VUXSVGConversionUtilities {
public:
    VUXSVGConversionUtilities() = delete;

    /// An output that cannot be written whole keeps its earlier bytes.
    static HRESULT ChangeImageLinkIntoImageEmbed(const VUXUnicodeString& iSvgPath, const VUXUnicodeString& iOutputPath);
    /// The text ends with a zero, and is the caller's to `delete[]`.
    static HRESULT ChangeImageLinkIntoImageEmbed(const VUXUnicodeString& iSvgPath, char*& oText);

private:
    /// Appends the bytes of a file.
    static HRESULT ReadTextFile(const VUXUnicodeString& iPath, VUXUnicodeString& ioText);
    static HRESULT Convert(const VUXUnicodeString& iSvgPath, std::string& oText);
};
