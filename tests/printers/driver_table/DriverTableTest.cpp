/*
 * Checks the table of printer drivers from its two sources, the built-in rows and the Drivers.cfg
 * lines of a configured folder. Created() asks for a generator by keyword and gives the language
 * it reports, so a test sees which class a row leads to. The second test registers fake drivers
 * before it writes the lines that name them.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "host/kernel/VUXDictionary.h"
#include "printers/driver_table/VUXPrintDriverManager.h"
#include "printers/manager/VUXPrintersSettingsCtl.h"
#include "tests/printers/PrinterFixtures.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

using Drivers = VUXPrintDriverManager;

/// The language of the generator that a keyword gives.
std::string Created(const char* iKeyword) {
    const auto generator = VUXAdopt(Drivers::GetGenerator(iKeyword));
    return generator ? generator->GetLanguage().Bytes() : "nothing";
}

TEST(DriverTable, HasItsBuiltInRowsAndIgnoresTheCurrentDirectory) {
    WriteFile("Drivers.cfg", "PLANTED:CgmDriver:VUXPrintCGMGenerator:Planted\n");
    WriteFile("VUXPrintDriverManager.messages", "EPS = Translated\n");
    setenv("VUXMsgCatalogPath", SandboxDirectory().c_str(), 1);

    // The planted row would make it 13.
    EXPECT_EQ(Drivers::GetAvailableLanguages().Size(), 12);
    EXPECT_EQ(Drivers::GetDescription("HPGL"), "Generic HP-GL");
    EXPECT_EQ(Drivers::GetDescription("EPS"), "Translated");
    EXPECT_EQ(Drivers::GetDescription("HP-GL"), "Unknown");
    EXPECT_EQ(Created("EPS"), "EPS");
    EXPECT_EQ(Created("EMF"), "EMF");
    EXPECT_EQ(Created("HP4000GL2"), "nothing");
    EXPECT_EQ(Created("HP-GL"), "nothing");
}

TEST(DriverTable, AddsTheWellFormedLinesOfTheConfiguration) {
    RegisterFakeDrivers();
    // Static, so that the factory below can use it without a capture.
    static const auto stranger = VUXMakeRef<VUXPrintParameters>();
    VUXFillDictionary::Register("Stranger", "Other", [](void*) -> void* { return VUXRef(stranger).Detach(); });
    WriteFile("site/Drivers.cfg",
              "HOUSE:CgmDriver:VUXPrintCGMGenerator:House plotter\r\n\n"
              "SHORT:CgmDriver:VUXPrintCGMGenerator\n"
              "GAP::VUXPrintCGMGenerator:Gap:path\n"
              "EPS:CgmDriver:VUXPrintCGMGenerator:Second\n"
              "ODD:Other:Stranger:No generator\n"
              "FAR:Hpgl2Driver:VUXPrintHPGL2Generator:Far:/opt/lib:ignored");
    VUXPrinterManager::GetPrintersSettingsCtl()->SetDriverCfgPath(SandboxPath("site"));

    const VUXListValVUXString& languages = Drivers::GetAvailableLanguages();
    // SHORT has three fields and GAP an empty second one, so both are dropped; the blank line, the
    // CR and FAR's extra field do no harm.
    EXPECT_EQ(std::vector(languages.begin() + 12, languages.end()),
              (std::vector<VUXString>{"HOUSE", "EPS", "ODD", "FAR"}));
    EXPECT_EQ(Drivers::GetDescription("HOUSE"), "House plotter");
    // The built-in row for EPS wins, though the second one is listed.
    EXPECT_EQ(Drivers::GetDescription("EPS"), "Generic PostScript");
    EXPECT_EQ(Created("HOUSE") + Created("EPS") + Created("FAR"), "CGMEPSHPGL2");
    EXPECT_EQ(Created("ODD"), "nothing");
    // The object made for ODD is no generator; the reference that its factory detached must be
    // given back.
    EXPECT_EQ(stranger->GetReferenceCount(), 1U);
}

}  // namespace
}  // namespace vuxtest
