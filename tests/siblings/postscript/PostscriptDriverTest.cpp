/*
 * Checks the PostScript driver by what an interpreter makes of its output, and by a few lines of
 * the file itself. Each test hands a drawing function to one helper, which runs it as a job,
 * converts the file to PDF and returns the path. The pages of that PDF are then probed for size,
 * ink and colour at points in millimetres. Jobs share the same file names, so a page has to be
 * read before the next job runs.
 */
#include <functional>

#include <gmock/gmock.h>

#include "framework/devices/VUXPrintFileDevice.h"
#include "host/images/VUXPixelImage.h"
#include "printers/driver_table/VUXPrintDriverManager.h"
#include "printers/properties/VUXPrintEPSProperties.h"
#include "tests/support/PrintedPage.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

constexpr PageColor kRed = {255, 0, 0};
constexpr PageColor kBlue = {0, 0, 255};
constexpr PageColor kBlack = {0, 0, 0};

/// Runs a job into "job.ps", has Ghostscript interpret that and answers the path of the resulting PDF.
std::string Interpreted(const std::function<void(VUXPrintGenerator&)>& iDraw, const char* iTitle = "", int iEpsf = 0) {
    const auto generator = VUXAdopt(VUXPrintDriverManager::GetGenerator("EPS"));
    // The choice of an encapsulated file is made before the job begins, because the file's first
    // line already depends on it.
    VUXDynamicCast<VUXPrintEPSProperties>(generator->GetProperties())->SetEPSF(iEpsf);
    VUXPrintFileDevice device(SandboxPath("job.ps"), generator.Get());
    device.Begin(PlainA4());
    generator->Begin(PlainA4(), iTitle);
    generator->DefineColor(1, 1, 0, 0);
    generator->DefineColor(2, 0, 0, 1);
    iDraw(*generator);
    generator->End();
    // The device ends after the generator, and both before Ghostscript starts, so that the
    // interpreter reads a finished file.
    device.End();
    // The names are relative, so the command has to run with the sandbox as its working directory.
    const CommandResult result = RunCommand("gs -q -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -o job.pdf job.ps");
    // An ASSERT would not compile here, as it returns without a value; after a failure the path is
    // still handed back.
    EXPECT_EQ(result.status, 0) << result.output;
    return SandboxPath("job.pdf");
}

TEST(PostscriptDriver, EveryPageHasItsOwnSizeAndTheCurrentPen) {
    const std::string pdf = Interpreted(
        [](VUXPrintGenerator& ioPage) {
            ioPage.SetDrawWidth(2);
            ioPage.SelectDrawColor(1);
            ioPage.DrawLine(20, 30, 120, 30);
            VUXPrintParameters wide = PlainA4();
            wide.GetCurrentForm().SetOrientation(kOrientationLandscape);
            ioPage.StartNewPage(wide);
            // Width and colour are not set again, though showpage resets the graphics state in
            // PostScript, so the driver has to repeat them. The square cap adds half the width of
            // 2 at both ends: 120 to 250 becomes 119 to 251.
            ioPage.SetLineCap(kLineCapSquare);
            ioPage.DrawLine(120, 30, 250, 30);
        },
        "title\nnot-an-operator");

    ASSERT_EQ(PrintedPage::CountPages(pdf), 2);
    // The box spans both pages: A4 is 595 by 842 points upright and 842 by 595 turned.
    EXPECT_THAT(ReadFile("job.ps"), testing::HasSubstr("%%Pages: 2\n%%BoundingBox: 0 0 842 842\n"));
    const PrintedPage first(pdf, 1), second(pdf, 2);
    EXPECT_NEAR(first.Width(), 210, 0.2);
    EXPECT_NEAR(second.Width(), 297, 0.2);
    EXPECT_TRUE(first.Ink().value().IsNear({20, 29, 120, 31}, 0.2)) << *first.Ink();
    EXPECT_TRUE(second.Ink().value().IsNear({119, 29, 251, 31}, 0.2)) << *second.Ink();
    EXPECT_EQ(second.At(200, 30), kRed);
}

TEST(PostscriptDriver, AnEncapsulatedFileSaysSoAndSetsUpNoPage) {
    const PrintedPage page(Interpreted([](VUXPrintGenerator& ioPage) { ioPage.DrawLine(20, 30, 120, 30); }, "", 1));
    EXPECT_TRUE(page.Ink());
    EXPECT_THAT(ReadFile("job.ps"), testing::StartsWith("%!PS-Adobe-3.0 EPSF-3.0\n"));
    // An encapsulated file is placed inside other documents, whose page setpagedevice would
    // change.
    EXPECT_THAT(ReadFile("job.ps"), testing::Not(testing::HasSubstr("setpagedevice")));
}

TEST(PostscriptDriver, FillsLeaveTheirHolesAndLieOverEarlierLines) {
    const PrintedPage page(Interpreted([](VUXPrintGenerator& ioPage) {
        ioPage.SetDrawWidth(2);
        ioPage.SelectDrawColor(1);
        ioPage.DrawLine(5, 30, 55, 30);
        // Two outlines of four points, stored as x and y in turn. Both run the same way round, so
        // the inner square stays open under the even-odd rule but would be filled under the
        // nonzero one.
        const int counts[] = {4, 4};
        const float points[] = {10, 10, 50, 10, 50, 50, 10, 50, 20, 20, 40, 20, 40, 40, 20, 40};
        ioPage.SelectFillColor(2);
        ioPage.FillArea(2, counts, points);
    }));
    EXPECT_EQ(page.At(15, 30), kBlue);
    EXPECT_EQ(page.At(30, 30), kRed);
    EXPECT_EQ(page.At(30, 25), kPaperWhite);
}

TEST(PostscriptDriver, ImagesStandUprightAndShowThePageThroughClearPixels) {
    // Three RGBA pixels: black, white but fully clear, black. Using black and white alone lets the
    // bilevel format hold the same picture.
    constexpr unsigned char kTopRow[] = {0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255};
    constexpr unsigned char kBottomRow[] = {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255};
    for (const VUXPixelImageFormat format : {kPixelGrey, kPixelGreyAlpha, kPixelRGB, kPixelRGBA, kPixelBilevel}) {
        SCOPED_TRACE(format);
        const PrintedPage page(Interpreted([&](VUXPrintGenerator& ioPage) {
            VUXPixelImage image(3, 2, format);
            image.WriteRGBARow(0, kTopRow);
            image.WriteRGBARow(1, kBottomRow);
            image.SetXPixelSize(10);
            image.SetYPixelSize(20);
            ioPage.SelectFillColor(2);
            ioPage.FillRectangle(5, 5, 60, 60);
            ioPage.DrawBitmap(10, 10, 0, &image);
            ioPage.FillRectangle(70, 70, 80, 80);
        }));
        EXPECT_EQ(page.At(15, 40), kBlack);
        EXPECT_EQ(page.At(15, 20), kPaperWhite);
        EXPECT_EQ(page.At(25, 20), kBlack);
        // The clear pixel covers x 20 to 30 and y 30 to 50. A format without alpha keeps its
        // white; the others let the blue rectangle through.
        EXPECT_EQ(page.At(25, 40), format == kPixelGreyAlpha || format == kPixelRGBA ? kBlue : kPaperWhite);
        // Drawn after the image without choosing the colour again, so the bitmap must not disturb
        // the fill colour.
        EXPECT_EQ(page.At(75, 75), kBlue);
    }
}

}  // namespace
}  // namespace vuxtest
