/*
 * Each test prints one picture by two roads to PDF and compares the inked areas of the two pages.
 * One road is the direct PDF; the other goes through PostScript, SVG or a QXML document and back
 * to PDF, so the same page reader judges both. UnmatchedInk looks in one direction only, so each
 * test calls it twice with the pages swapped.
 */
#include <gtest/gtest.h>

#include "drivers/qxml/VUXPrintXMLDevice.h"
#include "drivers/qxml/VUXPrintXMLImage.h"
#include "examples/print-sample/TestPage.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/xml/VUXDomBuilder.h"
#include "printers/device/VUXPrinterDevice.h"
#include "printers/manager/VUXPrinterManager.h"
#include "tests/support/PrintedPage.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

// A pixel is a quarter of a millimetre wide, so the slack below amounts to two pixels.
constexpr int kPixelsPerMillimetre = 4;

/// The share of the square millimetres with ink on iFirst that have none on iSecond.
double UnmatchedInk(const PrintedPage& iFirst, const PrintedPage& iSecond) {
    // A square of 1 mm is looked up as one of 2 mm on the second page, so small shifts of an edge
    // between two renderers do not count as lost ink.
    constexpr double kSlack = 0.5;
    int inked = 0;
    int unmatched = 0;
    for (double y = 0; y + 1 < iFirst.Height(); ++y) {
        for (double x = 0; x + 1 < iFirst.Width(); ++x) {
            if (!iFirst.Ink({x, y, x + 1, y + 1})) continue;
            ++inked;
            if (!iSecond.Ink({x - kSlack, y - kSlack, x + 1 + kSlack, y + 1 + kSlack})) ++unmatched;
        }
    }
    // A first page without ink gives 1, the worst share, so a blank print fails the limits instead
    // of passing as a perfect match.
    return inked > 0 ? static_cast<double>(unmatched) / inked : 1;
}

TEST(PostscriptSample, GhostscriptDrawsThePictureOfThePdf) {
    for (const std::string input : {"testpage", "sheet", "solid"}) {
        const std::string print = (BinaryDirectory() / "print-sample").string() + " " + input + " --landscape ";
        // Without /None, pdfwrite may turn a page to suit its text, and the landscape pages would
        // no longer lie on each other.
        const CommandResult result = RunCommand(print + "direct.pdf && " + print + "out.ps && " +
                                                "gs -q -dAutoRotatePages=/None -sDEVICE=pdfwrite -o drawn.pdf out.ps");
        ASSERT_EQ(result.status, 0) << result.output;

        const PrintedPage direct(SandboxPath("direct.pdf"), 1, kPixelsPerMillimetre);
        const PrintedPage drawn(SandboxPath("drawn.pdf"), 1, kPixelsPerMillimetre);
        // This direction finds ink that the detour lost, the next one ink that it added.
        EXPECT_LT(UnmatchedInk(direct, drawn), 0.01) << input;
        EXPECT_LT(UnmatchedInk(drawn, direct), 0.01) << input;
    }
}

TEST(SvgSample, AnotherReaderDrawsThePictureOfThePdf) {
    for (const std::string options : {" sheet --landscape ", " sheet --paper 'A3 ISO' ", " testpage "}) {
        const std::string print = (BinaryDirectory() / "print-sample").string() + options;
        const CommandResult result =
            RunCommand(print + "direct.pdf && " + print + "out.svg && rsvg-convert -f pdf -o drawn.pdf out.svg");
        ASSERT_EQ(result.status, 0) << result.output;

        const PrintedPage direct(SandboxPath("direct.pdf"), 1, kPixelsPerMillimetre);
        const PrintedPage drawn(SandboxPath("drawn.pdf"), 1, kPixelsPerMillimetre);
        EXPECT_LT(UnmatchedInk(direct, drawn), 0.01) << options;
        EXPECT_LT(UnmatchedInk(drawn, direct), 0.01) << options;
    }
}

TEST(XmlImage, AJobReadBackIsThePictureThatWasWritten) {
    VUXPrintParameters parameters;
    parameters.SetMargins(0, 0, 0, 0);
    const auto printPdf = [&](VUXPrintImage& ioImage, const std::string& iPath) {
        VUXPrinterDevice device(VUXPrinterManager::GetPrinterList()[1], iPath);
        EXPECT_EQ(device.Print(&ioImage, parameters), 1);
        return PrintedPage(iPath, 1, kPixelsPerMillimetre);
    };
    VUXIDOMDocument_var document;
    VUXIDOMElement_var root;
    VUXIDOMImplementation().CreateDocument("", "report", nullptr, document);
    document->GetDocumentElement(root);
    sample::TestPage page;
    // The job has to be in the document before it is printed from there: the image below takes the
    // same root and the same name.
    ASSERT_EQ(VUXPrintXMLDevice(root, "QXML").Print(&page, parameters), 1);
    VUXPrintXMLImage job(root, "QXML");

    const PrintedPage direct = printPdf(page, SandboxPath("direct.pdf"));
    const PrintedPage drawn = printPdf(job, SandboxPath("drawn.pdf"));
    EXPECT_LT(UnmatchedInk(direct, drawn), 0.01);
    // QXML keeps no alpha, so the clear parts of two bitmaps come back black.
    EXPECT_LT(UnmatchedInk(drawn, direct), 0.04);
}

}  // namespace
}  // namespace vuxtest
