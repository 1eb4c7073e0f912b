#include "drivers/subsetting/CffSubset.h"

#include <algorithm>

#include "drivers/subsetting/CffStructures.h"

namespace vuxprt {
namespace {

using enum CffOperator;

constexpr int kType2 = 2;
constexpr std::string_view kEmptyGlyph = "\x0E";  ///< endchar
/// Lower values name predefined tables.
constexpr int kLeastEncodingOffset = 2;
constexpr int kLeastCharsetOffset = 3;
/// FDSelect names a font DICT with one byte.
constexpr std::size_t kMostFontDicts = 256;

void SkipEncoding(BigEndianReader& ioReader, int) {
    constexpr int kHasSupplements = 0x80;
    const int first = ioReader.ReadUCHAR();
    const int format = first & ~kHasSupplements;
    if (format > 1) ioReader.Fail();
    ioReader.Skip((format + 1) * ioReader.ReadUCHAR());
    if (first & kHasSupplements) ioReader.Skip(3 * ioReader.ReadUCHAR());
}

void SkipCharset(BigEndianReader& ioReader, int iGlyphCount) {
    // The format is also the size of a range's count. Glyph 0 has no name.
    const int format = ioReader.ReadUCHAR();
    if (format > 2) ioReader.Fail();
    for (int named = 1; named < iGlyphCount && ioReader.Ok(); named += 1 + ioReader.ReadUnsigned(format))
        ioReader.Skip(2);
}

void SkipFdSelect(BigEndianReader& ioReader, int iGlyphCount) {
    const int format = ioReader.ReadUCHAR();
    if (format != 0 && format != 3) ioReader.Fail();
    ioReader.Skip(format == 0 ? iGlyphCount : 3 * ioReader.ReadUSHORT() + 2);
}

/// A Top DICT or a font DICT, with the private data that it points to.
struct DICT_data {
    CffDict dict;
    std::string privateDict;
    std::string_view localSubrs;
};

std::string WriteDictIndex(std::span<const DICT_data> iFonts) {
    std::vector<std::string> dicts;
    for (const DICT_data& font : iFonts) dicts.push_back(font.dict.Write());
    return WriteINDEXData(std::vector<std::string_view>(dicts.begin(), dicts.end()));
}

/// Reads the sections of a font and lays them out again around new charstrings.
class CffRewriter {
public:
    explicit CffRewriter(std::string_view iTable) : _table(iTable) {}

    std::optional<std::string> Rewrite(std::span<const int> iGlyphs) {
        constexpr int kVersionSize = 2;
        const int headerSize = BigEndianReader(_table, kVersionSize).ReadUCHAR();
        BigEndianReader front(_table);
        _output = front.ReadBytes(headerSize);
        const CffIndex names = ReadINDEXData(front);
        const CffIndex topDicts = ReadINDEXData(front);
        if (!front.Ok() || headerSize < 1 || names.entries.empty() || topDicts.entries.empty()) return std::nullopt;

        _top = ReadFont(topDicts.entries.front());
        if (!_ok) return std::nullopt;
        if (_top.dict.Value(CharstringType, kType2) != kType2) return std::string(_table);

        _output += WriteINDEXData({names.entries.data(), 1});
        const std::size_t topPosition = Append(WriteDictIndex({&_top, 1}));
        Append(ReadINDEXData(front).whole);  // The strings.
        Append(ReadINDEXData(front).whole);  // The global subroutines.
        AppendGlyphSections(iGlyphs);
        Overwrite(topPosition, WriteDictIndex({&_top, 1}));
        if (!_ok || !front.Ok()) return std::nullopt;
        return std::move(_output);
    }

private:
    void AppendGlyphSections(std::span<const int> iGlyphs) {
        const CffIndex charStrings = ReadIndexAt(_top.dict.Value(CharStrings));
        const int glyphCount = static_cast<int>(charStrings.entries.size());
        if (glyphCount == 0) _ok = false;

        if (_top.dict.Value(Encoding) >= kLeastEncodingOffset) CopySection(Encoding, SkipEncoding, glyphCount);
        if (_top.dict.Value(Charset) >= kLeastCharsetOffset) CopySection(Charset, SkipCharset, glyphCount);
        _top.dict.Set(CharStrings, {Append(KeepGlyphs(charStrings, iGlyphs))});
        AppendPrivateData(_top);
        if (_top.dict.Operands(Ros).empty()) return;

        CopySection(FdSelect, SkipFdSelect, glyphCount);
        AppendFontDicts();
    }

    static std::string KeepGlyphs(const CffIndex& iCharStrings, std::span<const int> iGlyphs) {
        std::vector<std::string_view> glyphs(iCharStrings.entries.size(), kEmptyGlyph);
        std::vector<bool> kept(glyphs.size());
        for (const int id : iGlyphs) {
            if (id < 0 || id >= std::ssize(glyphs)) continue;
            glyphs[id] = iCharStrings.entries[id];
            kept[id] = true;
        }
        const bool keepsAll = std::find(kept.begin(), kept.end(), false) == kept.end();
        return keepsAll ? std::string(iCharStrings.whole) : WriteINDEXData(glyphs);
    }

    void AppendFontDicts() {
        const CffIndex index = ReadIndexAt(_top.dict.Value(FdArray));
        if (index.entries.empty() || index.entries.size() > kMostFontDicts) _ok = false;
        if (!_ok) return;

        std::vector<DICT_data> fonts;
        for (const std::string_view entry : index.entries) fonts.push_back(ReadFont(entry));
        const int position = Append(WriteDictIndex(fonts));
        for (DICT_data& font : fonts) AppendPrivateData(font);
        Overwrite(position, WriteDictIndex(fonts));
        _top.dict.Set(FdArray, {position});
    }

    DICT_data ReadFont(std::string_view iDict) {
        DICT_data font;
        font.dict = Checked(CffDict::ReadTopDICT(iDict));
        if (const std::span<const int> place = font.dict.Operands(Private); !place.empty()) {
            TreatPrivateDICT(place[0], place[1], font);
        }
        return font;
    }

    /// The local subroutines will follow their dictionary directly.
    void TreatPrivateDICT(int iSize, int iOffset, DICT_data& ioFont) {
        BigEndianReader reader(_table, iOffset);
        CffDict dict = Checked(CffDict::ReadPrivateDICT(reader.ReadBytes(iSize)));
        _ok &= reader.Ok();
        if (const std::int64_t subrs = dict.Value(Subrs)) {
            ioFont.localSubrs = ReadIndexAt(iOffset + subrs).whole;
            dict.Set(Subrs, {static_cast<int>(dict.Write().size())});
        }
        ioFont.privateDict = dict.Write();
    }

    void AppendPrivateData(DICT_data& ioFont) {
        ioFont.dict.Set(Private, {static_cast<int>(ioFont.privateDict.size()), Append(ioFont.privateDict)});
        Append(ioFont.localSubrs);
    }

    /// Copies the section that an operator points to, as far as iSkip reads, and points the operator to the copy.
    void CopySection(CffOperator iOperator, void (*iSkip)(BigEndianReader&, int), int iGlyphCount) {
        BigEndianReader reader = ReaderAt(_top.dict.Value(iOperator));
        const std::size_t start = reader.Position();
        iSkip(reader, iGlyphCount);
        _ok &= reader.Ok();
        _top.dict.Set(iOperator, {Append(reader.Since(start))});
    }

    CffIndex ReadIndexAt(std::int64_t iOffset) {
        BigEndianReader reader = ReaderAt(iOffset);
        CffIndex index = ReadINDEXData(reader);
        _ok &= reader.Ok();
        return index;
    }

    /// An offset of 0 is that of a section which the font fails to name.
    BigEndianReader ReaderAt(std::int64_t iOffset) const {
        BigEndianReader reader(_table, iOffset);
        if (iOffset <= 0) reader.Fail();
        return reader;
    }

    CffDict Checked(std::optional<CffDict> iDict) {
        _ok &= iDict.has_value();
        return std::move(iDict).value_or(CffDict());
    }

    /// Answers where the bytes start.
    int Append(std::string_view iBytes) {
        _output += iBytes;
        return static_cast<int>(_output.size() - iBytes.size());
    }

    void Overwrite(std::size_t iPosition, const std::string& iBytes) {
        _output.replace(iPosition, iBytes.size(), iBytes);
    }

    std::string_view _table;
    DICT_data _top;
    std::string _output;
    bool _ok = true;
};

}  // namespace

std::optional<std::string> SubsetCffTable(std::string_view iTable, std::span<const int> iGlyphs) {
    return CffRewriter(iTable).Rewrite(iGlyphs);
}

}  // namespace vuxprt
