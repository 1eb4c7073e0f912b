/*
 * Derives a format keyword from the extension of a file name by looking up its lower-case form in
 * a fixed table.
 */
#include "model/vector/FormatKeywords.h"

#include "host/kernel/VUXUnicodeString.h"

namespace {

struct KeywordRow {
    const char* extension;
    const char* keyword;
};

constexpr KeywordRow kKeywords[] = {
    {"cgm", "CGM"}, {"gl2", "HPGL2"}, {"hpgl2", "HPGL2"}, {"gl", "HP-GL"}, {"hpgl", "HP-GL"}, {"ps", "PS"},
    {"svg", "SVG"}, {"tif", "TIFF"},  {"rgb", "RGB"},     {"jpg", "JPEG"}, {"bmp", "BMP"},    {"mng", "MNG"},
};

/// A leading dot starts no extension.
VUXUnicodeString LowerCaseExtensionOf(const VUXUnicodeString& iName) {
    // The last dot counts, so "plan.v2.SVG" gives "svg".
    const int dot = iName.FindLast(".");
    return dot > 0 ? iName.Substring(dot + 1).Lowercased() : VUXUnicodeString();
}

}  // namespace

HRESULT GetLanguage2DDoc(const VUXString& iFileName, VUXString& oKeyword) {
    // Returns before oKeyword is touched.
    if (iFileName.IsEmpty()) return E_FAIL;
    const VUXUnicodeString extension = LowerCaseExtensionOf(iFileName.Bytes());
    oKeyword = "RASTER";
    for (const KeywordRow& row : kKeywords) {
        // No extension occurs twice in the table, so running on after a match changes nothing.
        if (extension == row.extension) oKeyword = row.keyword;
    }
    return S_OK;
}
