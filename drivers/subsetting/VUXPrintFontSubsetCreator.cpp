#include "drivers/subsetting/VUXPrintFontSubsetCreator.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <fstream>
#include <memory>

#include "drivers/subsetting/CffSubset.h"
#include "drivers/subsetting/FontBytes.h"
#include "drivers/subsetting/TrueTypeSubset.h"
#include "framework/common/EnvironmentSwitch.h"
#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXFiles.h"

using namespace vuxprt;

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

constexpr std::string_view kKeptTags[] = {"head", "hhea", "maxp", "OS/2", "hmtx", "cmap", "fpgm", "prep",
                                          "cvt ", "loca", "glyf", "kern", "name", "post", "GPOS", "CFF "};

constexpr std::size_t kOffsetTableSize = 12;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::size_t kUnitsPerEmInHead = 18;
constexpr std::size_t kLocaFormatInHead = 50;
constexpr std::size_t kGlyphCountInMaxp = 4;

class FontFile {
public:
    explicit FontFile(const VUXUnicodeString& iPath) : _stream(VUXNativePath(iPath), std::ios::binary) {
        std::error_code error;
        _size = std::filesystem::file_size(VUXNativePath(iPath), error);
        if (error) _size = 0;
    }

    /// Nothing unless all of it lies in the file.
    std::optional<std::string> Read(std::uint64_t iOffset, std::uint64_t iLength) {
        if (iOffset > _size || iLength > _size - iOffset) return std::nullopt;
        std::string bytes(iLength, '\0');
        if (!_stream.seekg(iOffset).read(bytes.data(), iLength)) return std::nullopt;
        return bytes;
    }

private:
    std::ifstream _stream;
    std::uint64_t _size;
};

/// Tables start on multiples of four bytes.
std::size_t PaddingAfter(std::size_t iLength) { return -iLength % 4; }

/// The sum of the table's big-endian words, the last one padded with zeros.
std::uint32_t CalcTableChecksum(std::string_view iData) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < iData.size(); ++i) {
        sum += std::uint32_t{static_cast<unsigned char>(iData[i])} << 8 * (3 - i % 4);
    }
    return sum;
}

}  // namespace

/// The tables of one subset, on their way from the source file to the stream.
class VUXPrintFontSubsetCreator::Subset {
public:
    bool Load(const VUXUnicodeString& iPath, const std::vector<otf_table>& iTables) {
        FontFile file(iPath);
        for (const otf_table& table : iTables) {
            std::optional<std::string> data = file.Read(table.offset, table.length);
            if (!data) return false;
            _tables.push_back({table.tag, table.checksum, std::move(*data)});
        }
        if (!GetTable("head") || !GetTable("maxp")) return false;

        BigEndianReader head(GetTable("head")->data, kLocaFormatInHead);
        BigEndianReader maxp(GetTable("maxp")->data, kGlyphCountInMaxp);
        _hasLongOffsets = head.ReadSHORT() != 0;
        _glyphCount = maxp.ReadUSHORT();
        return head.Ok() && maxp.Ok();
    }

    bool ModifyGlyfAndLocaTable(std::span<const int> iGlyphs) {
        Table* glyf = GetTable("glyf");
        Table* loca = GetTable("loca");
        if (!glyf || !loca) return false;
        auto outlines = SubsetTrueTypeOutlines({glyf->data, loca->data, _hasLongOffsets, _glyphCount}, iGlyphs);
        if (!outlines) return false;
        glyf->Replace(std::move(outlines->glyf));
        loca->Replace(std::move(outlines->loca));
        return true;
    }

    bool ModifyCFFTable(std::span<const int> iGlyphs) {
        Table& cff = *GetTable("CFF ");
        std::optional<std::string> data = SubsetCffTable(cff.data, iGlyphs);
        if (data && !data->empty()) cff.Replace(std::move(*data));
        return data.has_value();
    }

    void Write(std::ostream& oStream, std::uint32_t iVersion) const {
        oStream << Directory(iVersion);
        for (const Table& table : _tables) oStream << table.data << std::string(PaddingAfter(table.data.size()), '\0');
    }

private:
    struct Table {
        std::string tag;
        std::uint32_t checksum;
        std::string data;

        void Replace(std::string iData) {
            data = std::move(iData);
            checksum = CalcTableChecksum(data);
        }
    };

    Table* GetTable(std::string_view iTag) {
        const auto table = std::ranges::find(_tables, iTag, &Table::tag);
        return table == _tables.end() ? nullptr : &*table;
    }

    listOfChar Directory(std::uint32_t iVersion) const {
        const std::size_t count = _tables.size();
        const std::size_t searchRange = kDirectoryEntrySize * std::bit_floor(count);
        const std::size_t entrySelector = std::bit_width(count) - 1;
        const std::size_t rangeShift = kDirectoryEntrySize * count - searchRange;

        listOfChar bytes;
        WriteFixed(bytes, iVersion);
        for (const std::size_t field : {count, searchRange, entrySelector, rangeShift}) WriteSHORT(bytes, field);

        std::size_t offset = kOffsetTableSize + kDirectoryEntrySize * count;
        for (const Table& table : _tables) {
            bytes += table.tag;
            WriteULONG(bytes, table.checksum);
            WriteULONG(bytes, offset);
            WriteULONG(bytes, table.data.size());
            offset += table.data.size() + PaddingAfter(table.data.size());
        }
        return bytes;
    }

    std::vector<Table> _tables;
    bool _hasLongOffsets = false;
    int _glyphCount = 0;
};

VUXPrintFontSubsetCreator::VUXPrintFontSubsetCreator(const VUXUnicodeString& iFontPath, int iFontOffset)
    : _fontPath(iFontPath) {
    FontFile file(iFontPath);
    const std::optional<std::string> offsetTable = file.Read(iFontOffset, kOffsetTableSize);
    if (!offsetTable) return;
    BigEndianReader header(*offsetTable);
    _version = ReadFixed(header);
    const std::string entries =
        file.Read(iFontOffset + kOffsetTableSize, kDirectoryEntrySize * header.ReadUSHORT()).value_or("");

    for (BigEndianReader entry(entries); !entry.AtEnd();) {
        const otf_table table{std::string(entry.ReadBytes(4)), entry.ReadULONG(), entry.ReadULONG(), entry.ReadULONG()};
        if (std::ranges::count(kKeptTags, table.tag) == 0) continue;
        if (std::ranges::count(_tables, table.tag, &otf_table::tag) > 0) {
            // No sound font lists a table twice, and a hostile one could have it copied sixty thousand times.
            _outlineKind = OutlineKind::None;
            return;
        }
        _tables.push_back(table);
        if (table.tag == "glyf") _outlineKind = OutlineKind::TrueType;
        if (table.tag == "CFF ") _outlineKind = OutlineKind::Cff;
    }
}

int VUXPrintFontSubsetCreator::CreateSubset(std::ostream& oStream, const int* iGlyphIds, int iCount) const {
    const bool isCff = _outlineKind == OutlineKind::Cff;
    if (!oStream || _outlineKind == OutlineKind::None) return kFailure;
    if (isCff && IsSwitchSet("PDF_DEBUG_DISABLE_OTF_SUBSETTING")) return kFailure;

    std::vector<int> glyphs;
    if (iGlyphIds && iCount > 0) {
        glyphs.assign(iGlyphIds, iGlyphIds + iCount);
        glyphs.push_back(0);  // What a reader draws for a missing character.
    }

    Subset subset;
    if (!subset.Load(_fontPath, _tables)) return kFailure;
    if (!(isCff ? subset.ModifyCFFTable(glyphs) : subset.ModifyGlyfAndLocaTable(glyphs))) return kFailure;
    subset.Write(oStream, _version);
    return oStream.flush() ? kSuccess : kFailure;
}

unsigned short GetUnitsPerEM(VUXFont* iFont) {
    constexpr unsigned short kUsualUnitsPerEm = 1000;
    if (!iFont || (iFont->GetType() != kFontKindTrueType && iFont->GetType() != kFontKindOpenType)) {
        return kUsualUnitsPerEm;
    }

    const VUXUnicodeString path = iFont->GetFilePath();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.CStr(), "rb"), std::fclose);
    const auto* face = VUXDynamicCast<VUXOutlineFont>(iFont);
    unsigned offset = 0;
    unsigned length = 0;
    if (!file ||
        FAILED(VUXFont::GetTableEntry(file.get(), "head", offset, length, face ? face->GetFontFaceOffset() : 0))) {
        return kUsualUnitsPerEm;
    }
    const std::optional<std::string> units = FontFile(path).Read(offset + kUnitsPerEmInHead, 2);
    return units ? BigEndianReader(*units).ReadUSHORT() : kUsualUnitsPerEm;
}
