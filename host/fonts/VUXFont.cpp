/*
 * Answers questions about fonts from two sources: rows of the font table for names, files and
 * styles, and the font's GlyphSource for metrics and outlines. The static calls take a position or
 * a name, and lookups by name go on to the registry. A font keeps its own copy of its description,
 * so it can still answer after the table has been replaced. Tables inside a font file are located
 * by reading its big-endian directory directly, without the glyph source.
 */
#include "host/fonts/VUXFont.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "host/fonts/FontRegistry.h"
#include "host/fonts/GlyphSource.h"
#include "host/fonts/InstalledFonts.h"

using namespace vuxhost;

VUXImplementClass(VUXFont, VUXBaseUnknown);
VUXImplementClass(VUXOutlineFont, VUXFont);
VUXImplementClass(VUXTrueTypeFont, VUXOutlineFont);
VUXImplementClass(VUXOpenTypeFont, VUXOutlineFont);

namespace {

constexpr int kCurrentFontVersion = 1;

constexpr short kStyleBold = 1;
constexpr short kStyleItalic = 2;
constexpr int kLightestBoldWeight = 600;

// An sfnt file starts with a header and a directory; a collection with a header and the offsets of its faces.
constexpr long kSfntHeaderSize = 12;
// The count is placed from the start of a directory, the two fields below from the start of a
// table record.
constexpr long kTableCountOffset = 4;
constexpr long kTableRecordSize = 16;
constexpr long kTableOffsetField = 8;
constexpr long kTableLengthField = 12;
constexpr long kTagSize = 4;

// Gives null for a position outside the table, which is how the callers detect a bad index. The
// row belongs to the table and is not to be kept.
const VUXFontDescription* RowAt(int iIndex) {
    return iIndex >= 0 && iIndex < VUXFont::sGetFontCount() ? &FontTable()[iIndex] : nullptr;
}

// Each number is the highest weight of its band, so the bands must stay in ascending order for the
// first match to be right. 400 passes 150 and 350 and stops at 450, "Regular"; 700 stops at 850,
// "Bold"; 900 passes them all and is "Black".
const char* WeightName(int iWeight) {
    constexpr std::pair<int, const char*> kHeaviest[] = {{150, "Thin"},   {350, "Light"}, {450, "Regular"},
                                                         {550, "Medium"}, {650, "Demi"},  {850, "Bold"}};
    const auto* band = std::ranges::find_if(kHeaviest, [&](const auto& iBand) { return iWeight <= iBand.first; });
    return band == std::end(kHeaviest) ? "Black" : band->second;
}

VUXTrueTypeInformation SystemFaceOf(const VUXFontDescription& iFont) {
    return {iFont.familyName, iFont.weight, iFont.italic};
}

// Reads at most four bytes at a position counted from the start of the file. The bytes 0x01 0x02
// give 0x0102 = 258. A failed seek or a short read gives no value, which callers can tell from a
// stored 0.
std::optional<unsigned> ReadBigEndian(std::FILE* iFile, long iOffset, int iByteCount) {
    if (std::fseek(iFile, iOffset, SEEK_SET) != 0) return std::nullopt;
    unsigned value = 0;
    for (int i = 0; i < iByteCount; ++i) {
        const int byte = std::fgetc(iFile);
        if (byte == EOF) return std::nullopt;
        value = value << 8 | static_cast<unsigned>(byte);
    }
    return value;
}

// The array has one zeroed byte more than a tag, which ends the string for strcmp. The whole tag
// must match, so a shorter name needs its padding, as in "cvt ".
bool HasTagAt(std::FILE* iFile, long iOffset, const char* iTag) {
    std::array<char, kTagSize + 1> tag{};
    return std::fseek(iFile, iOffset, SEEK_SET) == 0 && std::fread(tag.data(), kTagSize, 1, iFile) == 1 &&
           std::strcmp(tag.data(), iTag) == 0;
}

VUXGlyphPoint Flagged(GlyphPoint iPoint, unsigned short iFlags) {
    return {static_cast<float>(iPoint.x), static_cast<float>(iPoint.y), iFlags};
}

}  // namespace

// The second member reads _description, since the parameter has been moved from by then. This
// relies on _description being declared before _trueTypeInformation.
VUXFont::VUXFont(VUXFontDescription iDescription, std::unique_ptr<GlyphSource> iGlyphs)
    : _description(std::move(iDescription)),
      _trueTypeInformation(SystemFaceOf(_description)),
      _glyphs(std::move(iGlyphs)) {}

VUXFont::~VUXFont() = default;

int VUXFont::sGetFontCount() { return static_cast<int>(FontTable().size()); }

HRESULT VUXFont::sGetFontGeneralInformation(int iIndex, VUXUnicodeString& oName, int& oKind, VUXUnicodeString& oFile) {
    const VUXFontDescription* row = RowAt(iIndex);
    if (!row) return E_INVALIDARG;
    oName = row->name;
    oKind = row->kind;
    oFile = row->filePath;
    return S_OK;
}

HRESULT VUXFont::sGetFontOtherGeneralInformation(int iIndex, VUXOutlineFontInformation& oInformation) {
    const VUXFontDescription* row = RowAt(iIndex);
    if (!row || row->kind == kFontKindStroke) return E_INVALIDARG;
    // A row without a full name shows its family name, both as the typeface and as the full name.
    const std::string& fullName = row->fullName.empty() ? row->familyName : row->fullName;
    oInformation = {.typefaceName = fullName,
                    .familyName = row->familyName,
                    .weightName = WeightName(row->weight),
                    .italic = row->italic,
                    .filePath = row->filePath,
                    .fullName = fullName,
                    .postScriptName = row->postScriptName};
    return S_OK;
}

VUXString VUXFont::sGetFontName(int iNumber) {
    // Number 1 is row 0. Testing the sign first also keeps the subtraction from overflowing on the
    // lowest int.
    const VUXFontDescription* row = iNumber > 0 ? RowAt(iNumber - 1) : nullptr;
    return row ? row->name : "";
}

VUXString VUXFont::sGetDefaultFont() { return DefaultFontName(); }

VUXFont* VUXFont::sGetFont(const VUXString& iName, unsigned /*iCode*/, bool iOrDefault) {
    VUXFont* font = FindFont(iName.Bytes());
    return font || !iOrDefault ? font : FindFont(DefaultFontName());
}

// Never falls back to the default font, so an unknown name gives null.
VUXFont* VUXFont::sGetFont(const VUXString& iName, int /*iStyle*/, int /*iMapping*/, unsigned iCode) {
    return sGetFont(iName, iCode, false);
}

VUXFont* VUXFont::sGetNearestFont(const VUXString& iFamily, bool iBold, bool iItalic) {
    return FindNearestFont(iFamily.Bytes(), iBold, iItalic);
}

int VUXFont::sGetVisuFontCurrentVersion() { return kCurrentFontVersion; }

// The two bits are independent: code 3 sets both, code 0 neither.
void VUXFont::sGetFontStyle(short iStyleCode, bool& oBold, bool& oItalic) {
    oBold = (iStyleCode & kStyleBold) != 0;
    oItalic = (iStyleCode & kStyleItalic) != 0;
}

HRESULT VUXFont::GetTableEntry(std::FILE* iFile, const char* iTag, unsigned& oOffset, unsigned& oLength,
                               unsigned iFaceOffset) {
    if (!iFile || !iTag) return E_INVALIDARG;
    long directory = iFaceOffset;
    // A collection has no directory at its start; its first face stands for it.
    if (HasTagAt(iFile, directory, "ttcf"))
        directory = ReadBigEndian(iFile, directory + kSfntHeaderSize, 4).value_or(0);
    // A count that cannot be read becomes 0, which skips the loop and ends in E_FAIL.
    const long tableCount = ReadBigEndian(iFile, directory + kTableCountOffset, 2).value_or(0);
    for (long i = 0; i < tableCount; ++i) {
        // Records follow the header without gaps: with the directory at 0, record 2 starts at 12 +
        // 2 * 16 = 44.
        const long record = directory + kSfntHeaderSize + i * kTableRecordSize;
        if (!HasTagAt(iFile, record, iTag)) continue;
        const std::optional<unsigned> offset = ReadBigEndian(iFile, record + kTableOffsetField, 4);
        const std::optional<unsigned> length = ReadBigEndian(iFile, record + kTableLengthField, 4);
        // A record cut off by the end of the file counts as a failure. Both numbers are read
        // before either is stored, so the outputs change only on success.
        if (!offset || !length) break;
        oOffset = *offset;
        oLength = *length;
        return S_OK;
    }
    return E_FAIL;
}

VUXString VUXFont::GetName() const { return _description.name; }

VUXUnicodeString VUXFont::GetFilePath() const { return _description.filePath; }

void VUXFont::Get(VUXString& oName, VUXUnicodeString& oFilePath) const {
    oName = GetName();
    oFilePath = GetFilePath();
}

// Compares file and face rather than name, so a row that lists the same face under another name in
// a new table is still found.
int VUXFont::GetIndex() const {
    const auto row = std::ranges::find_if(FontTable(), [this](const VUXFontDescription& iRow) {
        return iRow.filePath == _description.filePath && iRow.faceIndex == _description.faceIndex;
    });
    return row == FontTable().end() ? -1 : static_cast<int>(row - FontTable().begin());
}

// The inverse of sGetFontStyle, with every weight from 600 up counted as bold: weight 700 in
// italic gives 1 | 2 = 3.
short VUXFont::GetStyleCode() const {
    return static_cast<short>((_description.weight >= kLightestBoldWeight ? kStyleBold : 0) |
                              (_description.italic ? kStyleItalic : 0));
}

const VUXTrueTypeInformation* VUXFont::GetTrueTypeInformation() const {
    return GetType() == kFontKindType1 ? &_trueTypeInformation : nullptr;
}

short VUXFont::GetUnitsPerEm() const { return static_cast<short>(_glyphs->Metrics().unitsPerEm); }

short VUXFont::GetAscent() const { return static_cast<short>(_glyphs->Metrics().ascent); }

short VUXFont::GetDescent() const { return static_cast<short>(_glyphs->Metrics().descent); }

// A collection lists four-byte directory offsets after its header, so that of face 2 is read at 12
// + 4 * 2 = 20. A file that cannot be opened or read also gives 0.
unsigned VUXOutlineFont::GetFontFaceOffset() const {
    const auto close = [](std::FILE* iFile) { std::fclose(iFile); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(GetFilePath().CStr(), "rb"));
    if (!file || !HasTagAt(file.get(), 0, "ttcf")) return 0;
    return ReadBigEndian(file.get(), kSfntHeaderSize + 4L * GetDescription().faceIndex, 4).value_or(0);
}

// Turns steps into points whose flags join neighbouring pieces: a point gets its end flag when
// added and its start flag when the next piece leaves it. A triangle A, B, C and back to A gives
// the flags 64 + 1, 4 + 1, 4 + 1 and 4 + 128.
std::vector<VUXGlyphPoint> VUXTrueTypeFont::GetGlyphOutlineW(char32_t iCharacter) const {
    const Glyph* glyph = GetGlyphs().Find(iCharacter);
    if (!glyph) return {};
    std::vector<VUXGlyphPoint> outline;
    for (const GlyphStep& step : glyph->path) {
        if (step.kind == GlyphStep::Kind::kMove) {
            if (!outline.empty()) outline.back().flags |= VUXGlyphPoint::kContourEnd;
            outline.push_back(Flagged(step.end, VUXGlyphPoint::kContourStart));
        } else if (step.kind == GlyphStep::Kind::kQuadratic) {
            // Needs a point to start from, so a path must begin with a move.
            outline.back().flags |= VUXGlyphPoint::kCurveStart;
            outline.push_back(Flagged(step.control1, VUXGlyphPoint::kCurveInner));
            outline.push_back(Flagged(step.end, VUXGlyphPoint::kCurveEnd));
        } else {
            outline.back().flags |= VUXGlyphPoint::kLineStart;
            outline.push_back(Flagged(step.end, VUXGlyphPoint::kLineEnd));
        }
    }
    if (!outline.empty()) outline.back().flags |= VUXGlyphPoint::kContourEnd;
    return outline;
}

// The right bearing is what the advance leaves over: 600 - 50 - 480 = 70, or less than 0 when the
// glyph overhangs. A character that the font lacks is measured by its replacement, though
// GetGlyphOutlineW gives nothing for it.
VUXGlyphMetrics VUXTrueTypeFont::GetGlyphMetrics(char32_t iCharacter) const {
    const Glyph* found = GetGlyphs().Find(iCharacter);
    const Glyph& glyph = found ? *found : GetGlyphs().Replacement();
    return {glyph.leftBearing, glyph.width, glyph.advance - glyph.leftBearing - glyph.width};
}

HRESULT VUXTrueTypeFont::sReadTrueTypeInformation(const VUXUnicodeString& iFilePath,
                                                  VUXTrueTypeInformation& oInformation) {
    // Describing a file reads all of its character map, and text asks for every string.
    const auto row = std::ranges::find_if(FontTable(), [&](const VUXFontDescription& iRow) {
        // Only face 0 will do, since the answer is about the first face of the file.
        return iRow.kind != kFontKindStroke && iRow.faceIndex == 0 && iRow.filePath == iFilePath.Bytes();
    });
    const std::optional<VUXFontDescription> font =
        row != FontTable().end() ? *row : DescribeFontFile(iFilePath.Bytes());
    if (!font) return E_FAIL;
    oInformation = SystemFaceOf(*font);
    return S_OK;
}

// On failure oFont is set to null rather than left as it was.
HRESULT VUXFontGetFontForVersion(const VUXString& iName, VUXFont*& oFont, int /*iVersion*/) {
    oFont = FindFont(iName.Bytes());
    return oFont ? S_OK : E_FAIL;
}
