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
/// Far beyond any real font. Font DICTs that all point to the same data could otherwise ask for gigabytes of copies.
constexpr std::size_t kMostPrivateBytes = 64 << 20;

/// Nothing for a damaged section. It is measured on the rest of the table, from the section's start on.
using SectionSize = std::optional<std::size_t>;

SectionSize SizeRead(const BigEndianReader& iReader) { return iReader.Ok() ? iReader.Position() : SectionSize(); }

SectionSize GetSize_Encodings(std::string_view iData) {
    constexpr int kHasSupplements = 0x80;
    BigEndianReader reader(iData);
    const int first = reader.ReadUCHAR();
    const int format = first & ~kHasSupplements;
    if (format > 1) return std::nullopt;
    reader.Skip((format + 1) * reader.ReadUCHAR());
    if (first & kHasSupplements) reader.Skip(3 * reader.ReadUCHAR());
    return SizeRead(reader);
}

SectionSize GetSize_charsets(std::string_view iData, int iGlyphCount) {
    BigEndianReader reader(iData);
    // The format is also the size of a range's count. Glyph 0 has no name.
    const int format = reader.ReadUCHAR();
    if (format > 2) return std::nullopt;
    for (int named = 1; named < iGlyphCount && reader.Ok(); named += 1 + reader.ReadUnsigned(format)) reader.Skip(2);
    return SizeRead(reader);
}

SectionSize GetSize_FDSelect(std::string_view iData, int iGlyphCount) {
    BigEndianReader reader(iData);
    const int format = reader.ReadUCHAR();
    if (format != 0 && format != 3) return std::nullopt;
    reader.Skip(format == 0 ? iGlyphCount : 3 * reader.ReadUSHORT() + 2);
    return SizeRead(reader);
}

/// A Top DICT or a font DICT, with the private data that it points to.
struct DICT_data {
    CffDict dict;
    listOfChar privateDict;
    std::string_view localSubrs;
};

/// The INDEX of the fonts' dictionaries.
listOfChar WriteTopDICT(std::span<const DICT_data> iFonts) {
    std::vector<listOfChar> dicts;
    for (const DICT_data& font : iFonts) dicts.push_back(font.dict.Write());
    return WriteINDEXData(std::vector<std::string_view>(dicts.begin(), dicts.end()));
}

/// The local subroutines will follow their dictionary directly.
listOfChar WritePrivateDICT(CffDict iDict) {
    if (iDict.Value(Subrs) != 0) iDict.Set(Subrs, {static_cast<int>(iDict.Write().size())});
    return iDict.Write();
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
        if (_top.dict.Value(CharstringType, kType2) != kType2) return std::string();

        _output += WriteINDEXData({names.entries.data(), 1});
        const std::size_t topPosition = Append(WriteTopDICT({&_top, 1}));
        CopyINDEXData(front);  // The strings.
        CopyINDEXData(front);  // The global subroutines.
        AppendGlyphSections(iGlyphs);
        Overwrite(topPosition, WriteTopDICT({&_top, 1}));
        if (!_ok || !front.Ok()) return std::nullopt;
        return std::move(_output);
    }

private:
    void AppendGlyphSections(std::span<const int> iGlyphs) {
        const CffIndex charStrings = ReadIndexAt(_top.dict.Value(CharStrings));
        const int glyphCount = static_cast<int>(charStrings.entries.size());
        if (glyphCount == 0) _ok = false;

        if (_top.dict.Value(Encoding) >= kLeastEncodingOffset) {
            CopySection(Encoding, GetSize_Encodings(From(Encoding)));
        }
        if (_top.dict.Value(Charset) >= kLeastCharsetOffset) {
            CopySection(Charset, GetSize_charsets(From(Charset), glyphCount));
        }
        _top.dict.Set(CharStrings, {Append(KeepGlyphs(charStrings, iGlyphs))});
        AppendPrivateData(_top);
        if (_top.dict.Operands(Ros).empty()) return;

        CopySection(FdSelect, GetSize_FDSelect(From(FdSelect), glyphCount));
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
        for (const std::string_view entry : index.entries) {
            fonts.push_back(ReadFont(entry));
            if (!_ok) return;
        }
        const int position = Append(WriteTopDICT(fonts));
        for (DICT_data& font : fonts) AppendPrivateData(font);
        Overwrite(position, WriteTopDICT(fonts));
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

    void TreatPrivateDICT(int iSize, int iOffset, DICT_data& ioFont) {
        BigEndianReader reader(_table, iOffset);
        CffDict dict = Checked(CffDict::ReadPrivateDICT(reader.ReadBytes(iSize)));
        _ok &= reader.Ok();
        if (const std::int64_t subrs = dict.Value(Subrs)) ioFont.localSubrs = ReadIndexAt(iOffset + subrs).whole;
        ioFont.privateDict = WritePrivateDICT(std::move(dict));
        _privateBytes += ioFont.privateDict.size() + ioFont.localSubrs.size();
        _ok &= _privateBytes <= kMostPrivateBytes;
    }

    void AppendPrivateData(DICT_data& ioFont) {
        ioFont.dict.Set(Private, {static_cast<int>(ioFont.privateDict.size()), Append(ioFont.privateDict)});
        Append(ioFont.localSubrs);
    }

    /// Copies the section that an operator of the Top DICT points to, and points the operator to the copy.
    void CopySection(CffOperator iOperator, SectionSize iSize) {
        _ok &= iSize.has_value();
        _top.dict.Set(iOperator, {Append(From(iOperator).substr(0, iSize.value_or(0)))});
    }

    void CopyINDEXData(BigEndianReader& ioReader) { Append(ReadINDEXData(ioReader).whole); }

    CffIndex ReadIndexAt(std::int64_t iOffset) {
        BigEndianReader reader(From(iOffset));
        CffIndex index = ReadINDEXData(reader);
        _ok &= reader.Ok();
        return index;
    }

    /// The rest of the table. Empty outside it and at 0, the offset of a section that the font fails to name.
    std::string_view From(std::int64_t iOffset) const {
        return iOffset > 0 && iOffset < std::ssize(_table) ? _table.substr(iOffset) : std::string_view();
    }
    std::string_view From(CffOperator iOperator) const { return From(_top.dict.Value(iOperator)); }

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
    listOfChar _output;
    std::size_t _privateBytes = 0;
    bool _ok = true;
};

}  // namespace

std::optional<std::string> SubsetCffTable(std::string_view iTable, std::span<const int> iGlyphs) {
    return CffRewriter(iTable).Rewrite(iGlyphs);
}

}  // namespace vuxprt
