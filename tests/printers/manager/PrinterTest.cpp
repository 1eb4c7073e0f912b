/*
 * Checks what a printer object reports about its forms and margins, first against a simulated
 * Windows spooler and then against printers set up from a description. A test installs a fake
 * driver and gives a printer the driver's name; the form list or the measured margins are then
 * obtained through that name. Expected values are compared as short texts, and the count of open
 * Windows handles shows whether queries clean up after themselves.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "tests/printers/PrinterFixtures.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

using vuxhost::WindowsCall;

// The device name is the only link between the printer and the fake driver. Nothing is retrieved
// here, so a test can still make a Windows call fail before the first query.
VUXPrinter Installed(const vuxhost::InstalledPrinter& iDriver) {
    vuxhost::InstallPrinter(iDriver);
    VUXPrinter printer;
    printer.SetDeviceName(iDriver.name);
    return printer;
}

Texts FormNames(VUXPrinter& ioPrinter) {
    Texts names;
    for (const VUXPrintForm& form : ioPrinter.GetFormsList()) names.push_back(form.GetName().Bytes());
    return names;
}

Margins PhysicalMarginsOf(const VUXPrinter& iPrinter) {
    Margins margins;
    iPrinter.GetPhysicalMargins(margins[0], margins[1], margins[2], margins[3]);
    return margins;
}

// Driver sizes are tenths of a millimetre. Code 9 yields A4 although the driver says "Plain", and
// the measured 209.9x296.9 is kept. Code 301 is recognised by size: 595x840 is close enough to A1,
// while 601x841 stays USER.
TEST(Printer, NamesADriversPapersByCodeThenBySize) {
    VUXPrinter printer = Installed({.papers = {{9, "Plain", 2099, 2969},
                                               {300, "Banner", 1000, 9000},
                                               {256, "Custom", 500, 600},
                                               {301, "", 5950, 8400},
                                               {302, "", 6010, 8410}},
                                    .defaultPaper = 300,
                                    .defaultOrientation = DMORIENT_LANDSCAPE,
                                    .maxExtent = {8410, 11890}});

    EXPECT_EQ(FormNames(printer), (Texts{"A4 ISO", "USER", "USER", "A1 ISO", "USER"}));
    const VUXListValVUXPrintForm& forms = printer.GetFormsList();
    // The list counts from 1, so forms[4] is the fourth paper, code 301.
    EXPECT_EQ(FormText(forms[1]), "A4 ISO 209.9x296.9 portrait");
    EXPECT_EQ(forms[2].GetUnicodeName(), "Banner");
    EXPECT_EQ(forms[4].GetCode(), 301);
    EXPECT_EQ(FormText(printer.GetDefaultForm()), "USER 100x900 landscape");
    EXPECT_EQ(printer.GetDefaultForm().GetCode(), 300);
    EXPECT_EQ(FormText(printer.GetMaxForm()), "A0 ISO 841x1189 portrait");
    EXPECT_EQ(vuxhost::OpenWindowsHandles(), 0);
}

TEST(Printer, StoredMarginsOverrideTheMeasuredOnes) {
    // Ten dots to the millimetre.
    VUXPrinter printer =
        Installed({.dotsPerInch = 254, .unprintable = {.left = 0, .top = 42, .right = 26, .bottom = 70}});
    ASSERT_EQ(printer.RetrieveDescription(), 1);
    // 0, 26, 42 and 70 dots are 0, 2.6, 4.2 and 7 mm; rounded and raised by one they give 1, 4, 5
    // and 8.
    EXPECT_EQ(MarginsOf(printer), (Margins{1, 4, 5, 8}));

    printer.SetDefaultMargins(11, 12, 13, 14.5f);
    EXPECT_EQ(MarginsOf(printer), (Margins{11, 12, 13, 14.5f}));
    EXPECT_EQ(PhysicalMarginsOf(printer), (Margins{1, 4, 5, 8}));
}

TEST(Printer, AFailingSpoolerLeavesNoFormsAndNothingOpen) {
    for (const WindowsCall call : {WindowsCall::kOpenPrinter, WindowsCall::kDocumentProperties,
                                   WindowsCall::kGetPrinter, WindowsCall::kDeviceCapabilities}) {
        VUXPrinter printer = Installed({});
        vuxhost::FailWindowsCall(call);
        EXPECT_EQ(printer.RetrieveDescription(), 0);
        // The list is asked of a copy, so a failed retrieval must not leave forms that copying
        // would carry along.
        EXPECT_TRUE(VUXPrinter(printer).GetFormsList().IsEmpty());
        EXPECT_EQ(vuxhost::OpenWindowsHandles(), 0);
        // The failure outlasts the printer and has to be lifted before the next call is tried.
        vuxhost::FailWindowsCall(call, false);
    }
}

// A3 would fit 420x297 only when turned, so it is absent. At 170x230 B5 is too wide with 176 mm,
// which leaves C5 with 162x229.
TEST(Printer, ADescribedPrinterOffersTheStandardFormsThatFitUnturned) {
    VUXPrinter printer = DescribedBy("nowhere");
    printer.SetMaxForm(VUXPrintForm("USER", 420, 297));
    EXPECT_EQ(FormNames(printer), (Texts{"A4 ISO", "A ANSI", "Letter", "B5", "C5"}));
    printer.SetMaxForm(VUXPrintForm("USER", 170, 230));
    EXPECT_EQ(FormNames(printer), Texts{"C5"});

    setenv("VUXRecordMode", "replay", 1);
    printer.RetrieveDescription();
    EXPECT_EQ(printer.GetFormsList().Size(), 21);
}

TEST(Printer, AnExternalPrinterIsNeverReadOrWritten) {
    // The description file exists, so the zeros below come from the external mark and not from a
    // missing file.
    VUXPrinter printer = DescribedBy(WriteFile("p.xml", "<printer name='N'/>"));
    printer.SetExternal();
    EXPECT_EQ(printer.RetrieveDescription() + printer.RetrieveGenerator() + printer.RetrieveScript() +
                  printer.SaveDescription(),
              0);
    EXPECT_TRUE(printer.GetFormsList().IsEmpty());
}

}  // namespace
}  // namespace vuxtest
