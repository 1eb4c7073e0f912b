/*
 * Checks the values that driver property objects start with and how they change: font lists
 * derived from the installed fonts, CGM settings taken from the environment, and the table of
 * pens. Fonts are installed before an object is made, because its lists are drawn up at that
 * moment. Lists are then read through their getters and compared as texts. A replaced allocation
 * function lets the last test make objects that have no record behind them.
 */
#include <cstdlib>
#include <new>
#include <numeric>

#include <gmock/gmock.h>

#include "host/fonts/VUXFontTable.h"
#include "printers/properties/VUXPrintCGMProperties.h"
#include "printers/properties/VUXPrintHPGL2Properties.h"
#include "printers/properties/VUXPrintPDFProperties.h"
#include "printers/properties/VUXPrintRastProperties.h"
#include "printers/properties/VUXPrintSVGProperties.h"
#include "tests/printers/PropertiesFixtures.h"

namespace {
bool gRefuseAllocations = false;
}

// Replaces the non-throwing form for the whole test program, so while the flag is set such
// requests get null. Otherwise the memory comes from the ordinary operator and is released in the
// usual way.
void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept {
    return gRefuseAllocations ? nullptr : ::operator new(iSize);
}

namespace vuxtest {
namespace {

using Cgm = VUXPrintCGMProperties;
using Pdf = VUXPrintPDFProperties;
using Svg = VUXPrintSVGProperties;

// Six entries give five names, since "Zeta" occurs both as a stroke font and as a TrueType family.
// Entries without a family name are listed by their name without ".font".
void InstallFonts() {
    vuxhost::SetFontTable({
        {.name = "Zeta.font"},
        {.name = "z.ttf", .kind = kFontKindTrueType, .familyName = "Zeta"},
        {.name = "c.pfb", .kind = kFontKindType1, .familyName = "Courier10 BT"},
        {.name = "t.ttf", .kind = kFontKindTrueType, .familyName = "Times New Roman (TrueType)"},
        {.name = "a.ttf", .kind = kFontKindOther, .familyName = "Arial"},
        {.name = "Courier New (TrueType).font"},
    });
}

// The space sorts before the digit, so "Courier New" precedes "Courier10".
const Texts kFonts = {"Arial", "Courier New (TrueType)", "Courier10 BT", "Times New Roman (TrueType)", "Zeta"};
const std::string kDrawn = "Discretized";

// Actions stand in the order of the fonts. CGM keeps only the Type 1 font under its own name, SVG
// only the font of the other kind, and PDF embeds the Type 1 and the TrueType font; what remains
// is drawn.
TEST(FontLists, AreSortedWithoutRepeatsAndGetTheActionsOfTheirFormat) {
    InstallFonts();
    EXPECT_EQ(ListOf(Cgm(), &Cgm::GetCGMListOfFont), kFonts);
    EXPECT_EQ(ListOf(Cgm(), &Cgm::GetCGMListOfAction), (Texts{kDrawn, kDrawn, "Courier10 BT", kDrawn, kDrawn}));
    EXPECT_EQ(ListOf(Svg(), &Svg::GetSVGListOfFont), kFonts);
    EXPECT_EQ(ListOf(Svg(), &Svg::GetSVGListOfAction), (Texts{"Arial", kDrawn, kDrawn, kDrawn, kDrawn}));

    // "Zeta" is a stroke font first, and a stroke font is no substitute whatever its name.
    const Pdf pdf;
    EXPECT_EQ(ListOf(pdf, &Pdf::GetPDFListOfFont), kFonts);
    EXPECT_EQ(ListOf(pdf, &Pdf::GetPDFListOfAction),
              (Texts{kDrawn, kDrawn, "Not Substituted", "Not Substituted", kDrawn}));
    EXPECT_EQ(ListOf(pdf, &Pdf::GetPDFListOfEmbedding),
              (Texts{"NotEmbedded", "NotEmbedded", "Embedded", "Embedded", "NotEmbedded"}));
    const Texts substitutes = ListOf(pdf, &Pdf::GetPDFListOfSubFont);
    ASSERT_EQ(substitutes.size(), 15U);
    EXPECT_EQ(substitutes[0], "Times New Roman (TrueType)");
    EXPECT_EQ(substitutes[1], "Times-Roman");
}

TEST(FontLists, GettersAppendAndSettersReplace) {
    InstallFonts();
    const Cgm cgm;
    VUXListValVUXUnicodeString list = {"kept"}, substitutes;
    // With one of the two lists missing nothing is appended: "kept" is later followed by the four
    // fonts once, not twice.
    cgm.GetCGMListOfSubFont(&list, nullptr);
    cgm.GetCGMListOfFont(nullptr);
    cgm.GetCGMListOfSubFont(&list, &substitutes);
    EXPECT_EQ(LinesOf(list), (Texts{"kept", "Courier10 BT", "Swis721 BT", "Dutch801 Rm BT", "SymbolMono BT"}));
    EXPECT_EQ(LinesOf(substitutes), (Texts{"Courier", "Helvetica", "Times", "Symbol"}));

    Pdf pdf;
    list = {"a", "b"};
    pdf.SetPDFListOfAction(&list);
    // A null list leaves the earlier one in place.
    pdf.SetPDFListOfAction(nullptr);
    EXPECT_EQ(ListOf(pdf, &Pdf::GetPDFListOfAction), (Texts{"a", "b"}));
    // Setting two actions also brings the embeddings down to two, from the five that the installed
    // fonts gave.
    EXPECT_EQ(ListOf(pdf, &Pdf::GetPDFListOfEmbedding).size(), 2U);
}

TEST(FontLists, ACopiedRecordListsTheFontsAnewAndAnAssignedOneKeepsItsOwn) {
    InstallFonts();
    VUXPrintCGMAttributes source;
    source.scale = 2;
    // The table changes after the source was made, so the lengths below tell where each list came
    // from: 5 from the source, 1 from the new table.
    vuxhost::SetFontTable({{.name = "Only.font"}});
    const VUXPrintCGMAttributes copy(source);
    EXPECT_EQ(LinesOf(copy.fonts), Texts{"Only"});
    // The copy takes the five actions and the scale, but counts and lists the fonts afresh.
    EXPECT_EQ(std::tuple(copy.fontCount, copy.actions.Size(), copy.scale), std::tuple(1, 5, 2.0f));
    VUXPrintCGMAttributes assigned;
    assigned = source;
    // Assignment takes the count of 5 from the source while the target keeps its own list of one
    // font.
    EXPECT_EQ(std::pair(assigned.fontCount, assigned.fonts.Size()), std::pair(5, 1));
}

// In the case with CGMV1 and WEB_CGM the latter wins: version 4 and profile 6, where application 1
// by itself gives version 1 and profile 2. That application also brings the requested level 2 down
// to 1.
TEST(CgmProperties, TheEnvironmentIsAppliedOnRequestAndLaterRulesWin) {
    const char* ata = "Norrow CGM Driver - ATA SPEC 100 LEVEL 1 CLASS 2";
    const char* web =
        "\"ProfileId:WebCGM\",\"ProfileEd:1.0\",\"Source:Created by Norrow\",\"Date:20001203\","
        "\"ColourClass:colour\"";
    const struct {
        int level, application;
        Texts switches;
        /// Version, profile, level, discretized, escape, VDC type, discretized text, 64 bits.
        std::vector<int> expected;
        const char* description = " ";
    } cases[] = {
        {1, 0, {}, {3, 1, 1, 0, 0, 1, 0, 0}},
        {0, 0, {"CGMV1"}, {1, 1, 0, 1, 0, 1, 0, 0}},
        {1, 0, {"CGMV1", "CGMSOFT", "SPLINE"}, {3, 1, 4, 0, 0, 1, 0, 0}},
        {2, 1, {}, {1, 2, 1, 1, 0, 1, 0, 0}, ata},
        {1, 1, {"CGMV1", "WEB_CGM"}, {4, 6, 1, 1, 0, 1, 0, 0}, web},
        {2, 2, {}, {3, 2, 1, 0, 1, 1, 0, 0}},
        {1, 2, {"ESCAPE_WITH_TEXT", "CGMSOFT"}, {3, 2, 3, 0, 2, 1, 0, 0}},
        {1, 3, {"VUXPRINTCGM_TEXT_TESSELATION", "CGM64BITS"}, {3, 2, 4, 0, 0, 0, 1, 1}},
    };
    for (const auto& [level, application, switches, expected, description] : cases) {
        // Level and application belong to the manager and not to one object, so each case sets
        // both anew.
        VUXPrintPropertiesManager::SetSemanticalLevel(static_cast<VUXPrintSemanticalLevel>(level));
        VUXPrintPropertiesManager::SetPlannedApplication(static_cast<VUXPrintApplicationName>(application));
        // The value "0" still switches the rule on: being set is what counts.
        for (const std::string& name : switches) setenv(name.c_str(), "0", 1);
        Cgm cgm;
        // Making the object does not apply the environment; the version stays 3 until the call
        // below.
        EXPECT_EQ(cgm.GetCGMVersion(), 3);
        cgm.EnvironmentTakingIntoAccount();
        EXPECT_EQ((std::vector<int>{cgm.GetCGMVersion(), cgm.GetCGMProfile(), cgm.GetSemanticalLevel(),
                                    cgm.GetCGMDiscretized(), cgm.GetCGMEscapeWithText(), cgm.GetCGMVDCType(),
                                    cgm.GetCGMDiscretizedText(), cgm.GetCGM64Bits()}),
                  expected);
        EXPECT_EQ(cgm.GetCGMMetafileDescription(), description);
        // Left in place, the variables would carry over into the following cases.
        for (const std::string& name : switches) unsetenv(name.c_str());
    }
}

TEST(PenTable, StartsWithEightActivePensAndNeverHoldsMoreThan32) {
    VUXPrintHPGLProperties hpgl;
    std::array<float, 32> red, green, blue, widths;
    std::array<int, 32> active;
    ASSERT_EQ(hpgl.GetNbPen(), 32);
    hpgl.GetPenColor(red.data(), green.data(), blue.data());
    hpgl.GetPenWidth(widths.data());
    hpgl.GetPenActivation(active.data());
    // The eight starting colours are followed by zeros, which the shorter initialisers supply for
    // the other 24 pens.
    EXPECT_EQ(red, (std::array<float, 32>{255, 0, 255, 0, 255, 0, 255, 0}));
    EXPECT_EQ(green, (std::array<float, 32>{255, 0, 0, 255, 255, 0, 0, 255}));
    EXPECT_EQ(blue, (std::array<float, 32>{255, 0, 0, 0, 0, 255, 255, 255}));
    EXPECT_EQ(active, (std::array<int, 32>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_THAT(widths, testing::Each(0.35f));

    std::iota(red.begin(), red.end(), 1.0f);
    // The count is held between 0 and 32: 1000 becomes 32 and -1 becomes 0.
    for (const auto& [given, kept] : {std::pair(1000, 32), {-1, 0}, {4, 4}}) {
        hpgl.SetPenProperties(given, red.data(), red.data(), red.data(), red.data(), active.data());
        EXPECT_EQ(hpgl.GetNbPen(), kept);
    }
    hpgl.GetPenWidth(widths.data());
    // The first round stored a width of 5 for the fifth pen. After the table shrinks to four pens
    // it reads 0.35 again, so dropped pens return to their defaults.
    EXPECT_EQ(std::pair(widths[3], widths[4]), std::pair(4.0f, 0.35f));
}

TEST(PenTable, CopiesOfHpgl2PropertiesHaveTheirOwn) {
    VUXPrintHPGL2Properties source, assigned;
    source.SetQuality(50);
    source.GetHPGLProperties()->SetOriginLocation(7);
    // Taken before the assignment, to show that the pen object stays the same and only its
    // contents are replaced.
    const VUXPrintHPGLProperties* pens = assigned.GetHPGLProperties();
    assigned = source;
    const VUXPrintHPGL2Properties copy(source);
    // Changed after both copies were made; a shared pen table would now show 8 instead of 7.
    source.GetHPGLProperties()->SetOriginLocation(8);
    EXPECT_EQ(assigned.GetHPGLProperties(), pens);
    EXPECT_EQ(std::pair(assigned.GetQuality(), pens->GetOriginLocation()), std::pair(50, 7));
    EXPECT_EQ(Marshalled(copy), Marshalled(assigned));
}

TEST(Properties, WithoutARecordAnswerFallbacksAndMarshalNoItems) {
    gRefuseAllocations = true;
    Cgm cgm;
    const VUXPrintRastProperties raster;
    const VUXPrintHPGL2Properties hpgl2;
    // Lifted once the objects exist, so that the calls below can allocate normally while the three
    // objects stay without a record.
    gRefuseAllocations = false;
    cgm.SetCGMScale(3);
    cgm.EnvironmentTakingIntoAccount();
    // The setter had nowhere to store its 3, so the getter answers with the fallback of 1.
    EXPECT_EQ(cgm.GetCGMScale(), 1);
    // The fallbacks are not the defaults of a new record: the CGM version is 1 here instead of 3,
    // and the resolution 0 instead of 150.
    EXPECT_EQ((std::vector<int>{cgm.GetCGMVersion(), cgm.GetCGMProfile(), cgm.GetCGMColorCompressionType(),
                                raster.GetDpi(), raster.GetCompression()}),
              (std::vector{1, 0, 1, 0, 1}));
    EXPECT_EQ(hpgl2.GetHPGLProperties(), nullptr);
    EXPECT_EQ(Marshalled(cgm), StreamOf("CGM", {}));
}

}  // namespace
}  // namespace vuxtest
