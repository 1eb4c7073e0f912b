/*
 * Checks the font subset creator in two ways: FreeType's outlines of a subset are compared with
 * those of its source, and small hand-built fonts are compared byte by byte. Sfnt, Index and the
 * builders on top of them turn tables and CFF parts into font bytes. SubsetOf writes these to a
 * file, runs the creator on it and returns the result, which ExpectOnlyGlyphs or TablesOf then
 * takes apart. A subset keeps the glyph count and the glyph ids of its source, so a dropped glyph
 * remains as an empty outline. A refused font shows as an empty string.
 */
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include <freetype/freetype.h>
#include <gmock/gmock.h>

#include "drivers/subsetting/CffStructures.h"
#include "drivers/subsetting/VUXPrintFontSubsetCreator.h"
#include "framework/common/BigEndian.h"
#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXEnvironment.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace std::string_literals;
using namespace vuxtest;
using Tables = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kTrueTypeFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCffFont = "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf";

/// FreeType's reading of a font.
class Face {
public:
    // FreeType reads a memory face straight from the given buffer without copying it, so the bytes
    // are moved into a member that lives as long as the face.
    explicit Face(std::string iBytes) : _bytes(std::move(iBytes)) {
        FT_Init_FreeType(&_library);
        EXPECT_EQ(
            FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(_bytes.data()), _bytes.size(), 0, &_face), 0);
    }
    // Closing the library also frees the faces opened with it, so _face needs no call of its own.
    ~Face() { FT_Done_FreeType(_library); }

    // Zero for a font that could not be opened, so ExpectOnlyGlyphs stops at the count and never
    // loads a glyph from a null face.
    int GlyphCount() const { return _face ? _face->num_glyphs : 0; }
    int GlyphOf(char32_t iCharacter) const { return FT_Get_Char_Index(_face, iCharacter); }

    std::vector<FT_Pos> Outline(int iGlyph) const {
        // Unscaled loading gives font units without hinting, so two fonts compare exactly. A
        // composite arrives with its components merged, so a lost component shows as missing
        // points.
        EXPECT_EQ(FT_Load_Glyph(_face, iGlyph, FT_LOAD_NO_SCALE), 0) << iGlyph;
        std::vector<FT_Pos> coordinates;
        const FT_Outline& outline = _face->glyph->outline;
        for (const auto& [x, y] : std::span(outline.points, outline.n_points))
            coordinates.insert(coordinates.end(), {x, y});
        return coordinates;
    }

private:
    std::string _bytes;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

// Each number takes iSize bytes, high byte first: Bytes(2, {1, 0x5000}) gives 00 01 50 00.
std::string Bytes(int iSize, std::initializer_list<std::size_t> iNumbers) {
    std::string bytes;
    for (const std::size_t number : iNumbers) vuxprt::AppendBigEndian(bytes, number, iSize);
    return bytes;
}

/// A font whose directory will stand at iPosition in its file. Every checksum is 7.
std::string Sfnt(const Tables& iTables, std::string iVersion = "\0\1\0\0"s, std::size_t iPosition = 0) {
    std::string directory = iVersion + Bytes(2, {iTables.size(), 0, 0, 0});
    std::string data;
    for (const auto& [tag, bytes] : iTables) {
        // Offsets count from the start of the file, and the tables follow each other unpadded.
        // With six tables at position 0 the first starts at 12 + 96 = 108, and after 54 bytes of
        // "head" the next at 162.
        directory += tag + Bytes(4, {7, iPosition + 12 + 16 * iTables.size() + data.size(), bytes.size()});
        data += bytes;
    }
    return directory + data;
}

Tables TablesOf(const std::string& iFont) {
    Tables tables;
    const int count = vuxprt::BigEndianReader(iFont, 4).ReadUSHORT();
    for (int i = 0; i < count; ++i) {
        // An entry holds tag, checksum, offset and length in four bytes each; reading starts past
        // the first two. The directory must stand at the start of the file, so a collection cannot
        // be read this way.
        vuxprt::BigEndianReader entry(iFont, 12 + 16 * i + 8);
        const std::size_t offset = entry.ReadULONG();
        tables.emplace_back(iFont.substr(12 + 16 * i, 4), iFont.substr(offset, entry.ReadULONG()));
    }
    return tables;
}

// The tag must be present, since the search result is used without comparing it with the end.
std::string& TableOf(Tables& ioTables, const std::string& iTag) {
    return std::ranges::find(ioTables, iTag, &Tables::value_type::first)->second;
}

/// Empty when the creator fails, in which case it must have written nothing.
std::string SubsetOf(const std::string& iFont, const std::vector<int>& iGlyphs, int iOffset = 0) {
    std::ostringstream subset;
    const VUXPrintFontSubsetCreator creator(WriteFile("font", iFont), iOffset);
    const int result = creator.CreateSubset(subset, iGlyphs.data(), iGlyphs.size());
    EXPECT_EQ(result, subset.str().empty() ? 1 : 0);
    return subset.str();
}

void ExpectOnlyGlyphs(const std::string& iSubset, const Face& iSource, const std::set<int>& iKept) {
    const Face subset(iSubset);
    ASSERT_EQ(subset.GlyphCount(), iSource.GlyphCount());
    for (int id = 0; id < subset.GlyphCount(); ++id) {
        EXPECT_EQ(subset.Outline(id), iKept.contains(id) ? iSource.Outline(id) : std::vector<FT_Pos>()) << id;
    }
}

/// Four glyphs with short offsets; the last is a composite of glyph 2 and of itself.
Tables TinyTrueType() {
    // Thirteen numbers make 26 bytes. Flags 0x29 announce word arguments, a scale (0x4000 is 1.0)
    // and a further component, so a reader must step over the scale to find glyph 3, the glyph
    // itself. Following components without remembering those already seen would not end.
    const std::string composite = Bytes(2, {0xFFFF, 0, 0, 0, 0, 0x29, 2, 0, 0, 0x4000, 0, 3, 0});
    // Short offsets are stored halved: 0, 1, 2, 4, 17 mean bytes 0, 2, 4, 8 and 34, which is 8
    // bytes of simple glyphs plus the composite's 26.
    return {{"head", std::string(54, '\0')},      {"GSUB", "dropped"},
            {"maxp", Bytes(2, {0, 0x5000, 4})},   {"loca", Bytes(2, {0, 1, 2, 4, 17})},
            {"glyf", "\0a\0b\0ccc"s + composite}, {"name", "fives"}};
}

std::string Index(const std::vector<std::string>& iEntries) {
    std::string offsets = "\1";
    std::string data;
    // Offsets count from 1 and the last marks the end: "a" and "bb" give 1, 2, 4. They take one
    // byte each, so the data may not exceed 254 bytes.
    for (const std::string& entry : iEntries) offsets += static_cast<char>((data += entry).size() + 1);
    return Bytes(2, {iEntries.size()}) + (iEntries.empty() ? "" : "\1" + offsets + data);
}

/// A CID-keyed font of three triangles, each closed by a local subroutine.
std::string CidKeyedFont(int iFontDictCount) {
    // The three-byte form is used whatever the value, so the Top DICT's length does not depend on
    // the offsets in it.
    const auto number = [](std::size_t iValue) { return "\x1C" + Bytes(2, {iValue}); };
    const auto triangle = [&](int iSide) {
        return number(0) + "\x16" + number(iSide) + "\x06" +
               "\x20\x0A\x0E";  // hmoveto, hlineto, callsubr -107, endchar
    };
    const std::string charset = Bytes(1, {2}) + Bytes(2, {1, 1});
    // Format 0 with one byte per glyph: glyph 2 uses the second Font DICT when there is one, the
    // others use the first.
    const std::string fdSelect = Bytes(1, {0, 0, 0, iFontDictCount > 1});
    const std::string glyphs = Index({triangle(100), triangle(200), triangle(300)});
    // The Private DICT is 4 bytes long and its subroutines start 6 bytes after its start, so two
    // stray bytes lie between them.
    const std::string privateData = number(6) + "\x13" + "??" + Index({number(50) + "\x07\x0B"});  // vlineto, return

    constexpr std::size_t kBody = 100;
    const std::size_t privateAt = kBody + charset.size() + fdSelect.size() + glyphs.size();
    // 391 and 392 are the first ids past the standard strings, so they name "Test" and "Identity".
    const std::string top = number(391) + number(392) + number(0) + "\x0C\x1E" + number(kBody) + "\x0F" +
                            number(kBody + charset.size()) + "\x0C\x25" + number(privateAt - glyphs.size()) + "\x11" +
                            number(privateAt + privateData.size()) + "\x0C\x24";
    std::string cff = "\1\0\4\1"s + Index({"Tiny"}) + Index({top}) + Index({"Test", "Identity"}) + Index({});
    // The front takes 67 bytes and is filled up to 100, where the offsets in the Top DICT expect
    // the charset.
    cff.resize(kBody);
    cff += charset + fdSelect + glyphs + privateData +
           Index(std::vector(iFontDictCount, number(4) + number(privateAt) + "\x12"));

    Tables tables = TablesOf(ReadFile(kCffFont));
    TableOf(tables, "CFF ") = cff;
    TableOf(tables, "maxp") = Bytes(2, {0, 0x5000, 3});
    return Sfnt(tables, "OTTO");
}

TEST(FontSubset, KeepsTheOutlinesOfTheAskedGlyphsAndTheirComponents) {
    const std::string font = ReadFile(kTrueTypeFont);
    const Face source(font);
    const std::set kept = {0, source.GlyphOf('Q'), source.GlyphOf(U'é'), source.GlyphOf('e'), source.GlyphOf(U'´')};
    // Only é is asked for, yet its parts e and ´ must be kept as well. The repeated Q and the ids
    // outside the font must do no harm.
    const std::vector asked = {source.GlyphOf(U'é'), source.GlyphOf('Q'), source.GlyphOf('Q'), -1, 1 << 20};
    ExpectOnlyGlyphs(SubsetOf(font, asked), source, kept);

    // The collection header takes 16 bytes, so the font's directory stands at 16 while its table
    // offsets still count from the start of the file.
    const std::string collection = "ttcf" + Bytes(4, {0x10000, 1, 16}) + Sfnt(TablesOf(font), "\0\1\0\0"s, 16);
    ExpectOnlyGlyphs(SubsetOf(collection, asked, 16), source, kept);
}

TEST(FontSubset, KeepsCffGlyphsOfPlainAndCidKeyedFonts) {
    for (const std::string& font : {ReadFile(kCffFont), CidKeyedFont(1), CidKeyedFont(2)}) {
        const Face source(font);
        // Were glyph 2 empty in the source, keeping and dropping it would look the same.
        ASSERT_FALSE(source.Outline(2).empty());
        ExpectOnlyGlyphs(SubsetOf(font, {2, 70000}), source, {0, 2});
    }
    EXPECT_EQ(SubsetOf(CidKeyedFont(0), {1}), "");

    // Set only after the loop, where this same font has to be subset successfully.
    VUXPutEnv("PDF_DEBUG_DISABLE_OTF_SUBSETTING=1");
    EXPECT_EQ(SubsetOf(CidKeyedFont(1), {1}), "");
}

TEST(FontSubset, WritesTheKeptTablesInOrderPaddedAndWithNewChecksumsOnlyWhereTheyChanged) {
    Tables source = TinyTrueType();
    const std::string subset = SubsetOf(Sfnt(source), {3});
    const std::string composite = TableOf(source, "glyf").substr(8);

    // "GSUB" is gone, so five tables remain: the search fields are 4 * 16 = 64, 2 and 80 - 64 =
    // 16, and the data starts at 12 + 80 = 92. "head" is unchanged and keeps checksum 7.
    EXPECT_EQ(subset.substr(0, 28), Bytes(2, {1, 0, 5, 64, 2, 16}) + "head" + Bytes(4, {7, 92, 54}));
    // The new loca is 0, 1, 1, 3, 16: the words 0x00000001, 0x00010003 and 0x00100000.
    EXPECT_EQ(subset.substr(44, 16), "loca" + Bytes(4, {0x110004, 156, 10}));
    Tables tables = TablesOf(subset);
    EXPECT_EQ(TableOf(tables, "glyf"), "\0a\0ccc"s + composite);
    EXPECT_TRUE(subset.ends_with("fives\0\0\0"s));
}

/// A font with that CFF table and no more of the others than the creator needs.
std::string AroundCff(const std::string& iCff) {
    return Sfnt({{"CFF ", iCff}, {"head", std::string(54, '\0')}, {"maxp", Bytes(2, {0, 0x5000, 3})}}, "OTTO");
}

std::string CffFront(const std::string& iTopDict) {
    return "\1\0\4\1"s + Index({"A"}) + Index({iTopDict}) + Index({}) + Index({});
}

std::string LongOperand(std::size_t iValue) { return "\x1D" + Bytes(4, {iValue}); }

TEST(FontSubset, LaysCffSectionsOutInOrderWithOffsetsOfFiveBytes) {
    const auto small = [](int iValue) { return std::string(1, static_cast<char>(iValue + 139)); };
    const std::string encoding = "\x81\1ab\1cde";  // One range and one supplement.
    const std::string subrs = Index({"\x0B"});

    // The front takes 19 bytes and the Top DICT, which has 9 here and 29 afterwards. The charset is predefined.
    const std::string top = small(1) + "\x0F" + small(49) + "\x10" + small(37) + "\x11" + small(2) + small(28) + "\x12";
    // Private DICT at 28, subroutines at 28 + 3 = 31, glyphs at 37, encoding at 49.
    const std::string source = CffFront(top) + small(3) + "\x13?" + subrs + Index({"a", "bb", "cc"}) + encoding;
    // After a front of 19 + 29 = 48 bytes come the encoding at 48, the glyphs at 56 and the
    // Private DICT at 67. Dropped glyph 1 becomes a lone endchar, and the stray "?" disappears.
    const std::string expected = CffFront(LongOperand(1) + "\x0F" + LongOperand(48) + "\x10" + LongOperand(56) +
                                          "\x11" + LongOperand(6) + LongOperand(67) + "\x12") +
                                 encoding + Index({"a", "\x0E", "cc"}) + LongOperand(6) + "\x13" + subrs;

    const std::string subset = SubsetOf(AroundCff(source), {2});
    EXPECT_EQ(TablesOf(subset).at(0).second, expected);
    EXPECT_EQ(SubsetOf(AroundCff(expected), {2}), subset) << "the checksum is new even when the bytes are not";

    // With charstrings of type 1 the table is expected back unchanged, trailing bytes included.
    const std::string typeOne = CffFront(small(1) + "\x0C\x06") + "anything";
    EXPECT_EQ(TablesOf(SubsetOf(AroundCff(typeOne), {2})).at(0).second, typeOne);
}

TEST(FontSubset, RefusesToCopySharedSubroutinesWithoutEnd) {
    const auto subsetWith = [](int iFontDictCount) {
        // The front takes 19 bytes and the Top DICT's 25. FDSelect takes 2, the glyphs 6 and the Private DICT 6.
        const std::string subrs = vuxprt::WriteINDEXData(std::array<std::string_view, 1>{std::string(1 << 20, 'x')});
        const std::string top = "\x8B\x8B\x8B\x0C\x1E" + LongOperand(44) + "\x0C\x25" + LongOperand(46) + "\x11" +
                                LongOperand(58 + subrs.size()) + "\x0C\x24";
        const std::string fontDict = LongOperand(6) + LongOperand(52) + "\x12";
        return SubsetOf(AroundCff(CffFront(top) + "\0\0"s + Index({"a"}) + LongOperand(6) + "\x13" + subrs +
                                  vuxprt::WriteINDEXData(std::vector<std::string_view>(iFontDictCount, fontDict))),
                        {0});
    };
    // Each Font DICT gets its own copy of the shared megabyte, so two give 2 MiB. With 256, a
    // source of about one megabyte would grow to 256, and the creator must refuse.
    EXPECT_EQ(subsetWith(2).size() >> 20, 2u);
    EXPECT_EQ(subsetWith(256).size(), 0u);
}

TEST(FontSubset, RefusesDamagedFonts) {
    const std::pair<const char*, std::string> damages[] = {
        {"head", "short"},
        {"loca", Bytes(2, {0, 1, 2, 4})},
        {"loca", Bytes(2, {0, 1, 2, 4, 3})},
        {"loca", Bytes(2, {0, 1, 2, 4, 99})},
        {"loca", Bytes(2, {0, 1, 2, 4, 12})},   // The composite is cut.
        {"loca", Bytes(2, {0, 17, 0, 4, 17})},  // Glyphs overlap.
    };
    for (const auto& [tag, bytes] : damages) {
        Tables tables = TinyTrueType();
        TableOf(tables, tag) = bytes;
        EXPECT_EQ(SubsetOf(Sfnt(tables), {3}), "") << tag;
    }

    const std::string font = Sfnt(TinyTrueType());
    // The last table is unpadded, so even the loss of one byte cuts "name", which the creator only
    // copies.
    for (std::size_t size = 0; size < font.size(); ++size) EXPECT_EQ(SubsetOf(font.substr(0, size), {3}), "");
    EXPECT_EQ(SubsetOf(font, {}), "");

    Tables cid = TablesOf(CidKeyedFont(1));
    // The CFF table has 177 bytes and stays. Its Font DICT INDEX comes last, so the first byte
    // removed below already damages it.
    std::erase_if(cid, [](const auto& iTable) { return iTable.second.size() > 300; });
    for (std::string& cff = TableOf(cid, "CFF "); !cff.empty();) {
        cff.pop_back();
        EXPECT_EQ(SubsetOf(Sfnt(cid), {1}), "") << cff.size();
    }
}

TEST(FontSubset, ReportsAStreamThatFails) {
    const int glyph = 1;
    // Writes to /dev/full fail for lack of space, but the stream buffers, so with a font this
    // small the error may show only at a flush.
    std::ofstream full("/dev/full");
    EXPECT_EQ(VUXPrintFontSubsetCreator(WriteFile("font", Sfnt(TinyTrueType())), 0).CreateSubset(full, &glyph, 1), 1);
}

TEST(FontSubset, UnitsPerEmComeFromTheFileOfAnOutlineFont) {
    EXPECT_EQ(GetUnitsPerEM(VUXFont::sGetFont("DejaVuSans.ttf", 0, false)), 2048);
    EXPECT_EQ(GetUnitsPerEM(VUXFont::sGetFont(vuxhost::kStrokeFontName, 0, false)), 1000);
}

}  // namespace
