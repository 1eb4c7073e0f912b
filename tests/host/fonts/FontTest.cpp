/*
 * Looks up fonts by their various names, swaps the font table for an application's own, locates
 * tables within a font file, and measures or outlines short texts. The tests go through the Font
 * helper, which reads the table that SetFontTable replaces, and they expect the DejaVu faces to be
 * installed.
 */
#include <cstdio>

#include <gmock/gmock.h>

#include "host/fonts/VUXFont.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

// With false as the last argument an unknown name gives null; with true it would give the default
// font. Tests that dereference the result at once depend on the name being found.
VUXFont* Font(const char* iName) { return VUXFont::sGetFont(iName, 0, false); }

float Width(const VUXFont& iFont, const char* iText, const VUX2DGeomTextAttributeSet& iAttributes) {
    VUX2DGeomTextBoundingBox box;
    iFont.Compute2DGeomTextBoundingBox(iText, iAttributes, box);
    return box.width;
}

TEST(Fonts, AreFoundByAnyOfTheirNames) {
    VUXFont* regular = Font("DejaVuSans.ttf");
    ASSERT_TRUE(regular && regular->IsAKindOf(VUXTrueTypeFont::ClassName()));
    EXPECT_EQ(VUXFont::sGetDefaultFont(), "DejaVuSans.ttf");
    EXPECT_EQ(Font("DejaVu Sans"), regular);
    EXPECT_EQ(Font("DejaVu Sans Bold"), VUXFont::sGetNearestFont("DejaVu Sans", true, false));
    // The names in the list are tried in order, and unknown ones are passed over.
    EXPECT_EQ(Font("DejaVu Serif"), VUXFont::sGetNearestFont("No Such, DejaVu Serif, monospace", false, false));
    // GetIndex counts from 0, but sGetFontName counts from 1.
    EXPECT_EQ(VUXFont::sGetFontName(regular->GetIndex() + 1), "DejaVuSans.ttf");

    EXPECT_EQ(Font("No such font"), nullptr);
    EXPECT_EQ(VUXFont::sGetFont("No such font", 0, true), regular);

    VUXOutlineFontInformation information;
    ASSERT_EQ(VUXFont::sGetFontOtherGeneralInformation(Font("DejaVuSans-Bold")->GetIndex(), information), S_OK);
    EXPECT_EQ(information.familyName, "DejaVu Sans");
    EXPECT_EQ(information.weightName, "Bold");
}

TEST(Fonts, BuiltInNamesStandForInstalledFaces) {
    const VUXFont* font = Font("DutchB.pfb");
    ASSERT_TRUE(font && font->GetTrueTypeInformation());
    // The font keeps the kind of the built-in name, though its outlines come from a TrueType face.
    EXPECT_EQ(font->GetType(), kFontKindType1);
    EXPECT_EQ(font->GetTrueTypeInformation()->weight, 700);
    // Equal widths for a narrow and a wide letter show that the face is monospaced.
    EXPECT_EQ(Width(*Font("Coure.pfb"), "i", {}), Width(*Font("Coure.pfb"), "M", {}));
}

TEST(Fonts, AnApplicationsOwnTableReplacesTheInstalledOne) {
    const VUXFont* installed = Font("DejaVuSans.ttf");
    const std::string copy = WriteFile("own.ttf", ReadFile(installed->GetFilePath().Bytes()));
    vuxhost::SetFontTable({{.name = "own.ttf", .kind = kFontKindTrueType, .filePath = copy},
                           {.name = "bad.ttf", .kind = kFontKindTrueType, .filePath = WriteFile("bad.ttf", "text")}});
    EXPECT_EQ(VUXFont::sGetDefaultFont(), "own.ttf");
    EXPECT_EQ(Font("bad.ttf"), nullptr);
    // A font dropped from the table loses its index, but pointers to it stay valid and its metrics
    // can still be read.
    EXPECT_EQ(installed->GetIndex(), -1);
    EXPECT_EQ(installed->GetUnitsPerEm(), 2048);

    VUXTrueTypeInformation face;
    EXPECT_EQ(VUXTrueTypeFont::sReadTrueTypeInformation(installed->GetFilePath(), face), S_OK);
    EXPECT_EQ(face.familyName, "DejaVu Sans");
    EXPECT_EQ(VUXTrueTypeFont::sReadTrueTypeInformation(SandboxPath("missing.ttf"), face), E_FAIL);
}

TEST(Fonts, TablesAreLocatedInTheFile) {
    std::string bytes = ReadFile(Font("DejaVuSans.ttf")->GetFilePath().Bytes());
    const auto locate = [&](const char* iTag, unsigned& oOffset, unsigned& oLength) {
        // Writes the bytes anew on each call, so the shortening below reaches the file.
        std::FILE* file = std::fopen(WriteFile("font.ttf", bytes).c_str(), "rb");
        const HRESULT status = VUXFont::GetTableEntry(file, iTag, oOffset, oLength);
        std::fclose(file);
        return status;
    };
    unsigned offset = 0, length = 0;
    ASSERT_EQ(locate("head", offset, length), S_OK);
    EXPECT_EQ(length, 54u);
    EXPECT_EQ(bytes.substr(offset + 12, 4), "\x5F\x0F\x3C\xF5") << "the head table's magic number";
    EXPECT_EQ(locate("none", offset, length), E_FAIL);
    // Leaves the 12-byte header and half of the first 16-byte table record, so the directory
    // itself is cut short.
    bytes.resize(20);
    EXPECT_EQ(locate("head", offset, length), E_FAIL);
}

TEST(TextLayout, TheBoxSurroundsTheCell) {
    VUX2DGeomTextBoundingBox box;
    Font(vuxhost::kStrokeFontName)
        ->Compute2DGeomTextBoundingBox("II", {.x = 100, .y = 50, .size = 21, .anchorRow = kTextAlignRight}, box);
    // Right alignment puts x = 100 at the right edge, and two letters of 8 reach back to 84. The
    // box runs from 7 below the anchor to 25 above it, and its first corner is repeated at the
    // end.
    EXPECT_THAT(box.outline, testing::Pointwise(testing::FloatEq(), {84, 43, 100, 43, 100, 75, 84, 75, 84, 43}));
}

TEST(TextLayout, OnTheScreenASlantLeansByItsSine) {
    const VUXTextGeometry stem = Font(vuxhost::kStrokeFontName)->Tess2DText("I", {.size = 21, .slant = 30});
    // The top moves by 21 sin 30 = 10.5, from 4 to 14.5; a true slant by the tangent would move it
    // by about 12.1.
    EXPECT_THAT(stem.points, testing::Pointwise(testing::FloatEq(), {14.5, 21.0, 4.0, 0.0}));
}

TEST(TextLayout, KerningIsOptional) {
    const VUXFont& font = *Font("DejaVuSans.ttf");
    EXPECT_FLOAT_EQ(Width(font, "AV", {}), Width(font, "A", {}) + Width(font, "V", {}));
    EXPECT_LT(Width(font, "AV", {.kerning = 1}), Width(font, "AV", {}));
}

TEST(TextLayout, MissingCharactersAreBorrowed) {
    const VUXFont& font = *Font(vuxhost::kStrokeFontName);
    const VUXTextGeometry question = font.Tess2DText("?", {});
    EXPECT_NE(font.Tess2DText("é", {}).points, question.points);
    // A character that no font can lend is drawn as a question mark.
    EXPECT_EQ(font.Tess2DText("\U0010FFF0", {}).points, question.points);
}

}  // namespace
}  // namespace vuxtest
