/*
 * Looks fonts up in the list the host supplies and reads embedding rights from font files. The
 * name lookup and the family listing both walk ListHostFonts and choose the names that matter by
 * the kind of font. The embedding test starts from a font object instead and opens the file behind
 * it. Nothing is stored here between calls.
 */
#include "framework/helpers/FontHelpers.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "framework/common/BigEndian.h"
#include "framework/common/HostFonts.h"
#include "host/fonts/VUXFont.h"

using namespace vuxprt;

namespace {

constexpr int kPlainStyle = 0;
constexpr int kFontMapping = 3;
constexpr unsigned kAnyCode = 0xFFFFFFFF;

/// The host's own symbol font may always be embedded.
constexpr const char* kSymbolFontName = "SymbC.ttf";
/// Where the "OS/2" table keeps the embedding rights, and the one value of them that forbids.
constexpr unsigned kFsTypeOffset = 8;
constexpr unsigned kRestrictedLicence = 2;

// Stroke fonts match by family name alone; the other three names count only for the remaining
// kinds.
bool IsCalled(const HostFont& iFont, const VUXUnicodeString& iName) {
    const VUXOutlineFontInformation& names = iFont.names;
    if (iName == names.familyName) return true;
    return iFont.kind != kFontKindStroke &&
           (iName == names.typefaceName || iName == names.fullName || iName == names.postScriptName);
}

bool IsSfnt(int iKind) { return iKind == kFontKindTrueType || iKind == kFontKindOpenType; }

std::optional<unsigned> ReadFsType(const VUXUnicodeString& iPath, unsigned iFaceOffset) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(iPath.CStr(), "rb"), std::fclose);
    unsigned offset = 0;
    unsigned length = 0;
    if (!file || FAILED(VUXFont::GetTableEntry(file.get(), "OS/2", offset, length, iFaceOffset))) return std::nullopt;

    // Ten bytes: the 8 before the value and its own 2. A shorter table counts as one that does not
    // say.
    char head[kFsTypeOffset + sizeof(std::uint16_t)];
    if (length < sizeof head || std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0) return std::nullopt;
    if (std::fread(head, sizeof head, 1, file.get()) != 1) return std::nullopt;
    return BigEndianReader({head, sizeof head}, kFsTypeOffset).ReadUSHORT();
}

}  // namespace

VUXFont* VUXPrintGetFontFromName(const VUXUnicodeString& iName) {
    VUXUnicodeString name = iName;
    // A negative result leads to the second suffix, so at most one of the two is handled:
    // "Foo(Open Type)" becomes "Foo".
    if (name.ReplaceSubString("(True Type)", "") < 0) name.ReplaceSubString("(Open Type)", "");

    int number = 0;
    for (const HostFont& font : ListHostFonts()) {
        // Counts before the test, so skipped fonts are included and the number is the font's
        // position from 1, which sGetFontName is given.
        ++number;
        if (!IsCalled(font, name)) continue;
        return VUXFont::sGetFont(VUXFont::sGetFontName(number), kPlainStyle, kFontMapping, kAnyCode);
    }
    return nullptr;
}

HRESULT GetFontFullNameList(VUXUnicodeString& iFamily, VUXListValVUXUnicodeString& oNames) {
    // Names the caller already had in the list do not count as success.
    const int known = oNames.Size();
    for (const auto& [kind, names] : ListHostFonts()) {
        if (names.familyName != iFamily) continue;
        if (kind == kFontKindStroke) {
            oNames.Append(names.familyName);
            break;
        }
        if (kind == kFontKindType1) oNames.Append(names.postScriptName);
        if (IsSfnt(kind)) oNames.Append(names.fullName);
    }
    return oNames.Size() > known ? S_OK : E_FAIL;
}

// S_FALSE passes SUCCEEDED, so a caller has to compare with S_OK to learn that embedding is
// allowed.
HRESULT IsEmbeddingAllowed(VUXFont* iFont) {
    if (!iFont || !IsSfnt(iFont->GetType())) return E_FAIL;
    VUXString name;
    VUXUnicodeString path;
    iFont->Get(name, path);
    if (name == kSymbolFontName) return S_OK;

    const auto* outlineFont = VUXDynamicCast<VUXOutlineFont>(iFont);
    const std::optional<unsigned> rights = ReadFsType(path, outlineFont ? outlineFont->GetFontFaceOffset() : 0);
    if (!rights) return E_FAIL;
    return *rights == kRestrictedLicence ? S_FALSE : S_OK;
}
