// What comes out of the GDI generator: printed pages and metafiles on disk.

#include <filesystem>
#include <numbers>

#include <gmock/gmock.h>

#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXDictionary.h"
#include "host/windows/SpoolerControl.h"
#include "printers/device/VUXPrinterDevice.h"
#include "tests/support/DrawnImage.h"
#include "tests/support/EmfFile.h"
#include "tests/support/PrintedPage.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr PageColor kBlack = {0, 0, 0};
constexpr PageColor kRed = {255, 0, 0};
constexpr PageColor kBlue = {0, 0, 255};

// The PDF is read back while the device still exists, so Print must have finished the file by the
// time it returns 1. Each call writes the same page.pdf.
PrintedPage PrintOnPaper(const DrawnImage::Drawing& iDraw, const VUXPrintParameters& iParameters = {}) {
    DrawnImage image(100, 100, iDraw);
    VUXPrinterDevice device(nullptr, SandboxPath("page.pdf"));
    EXPECT_EQ(device.Print(&image, iParameters), 1);
    return PrintedPage(SandboxPath("page.pdf"));
}

/// Two pixels of 10 mm, red above nothing, drawn over a blue bar.
void DrawOverBlue(VUXPrintGenerator& g) {
    // The alphas are 100 and 0. The red pixel is only partly opaque, yet the tests expect pure
    // red, and the hidden pixel is green so that it would show if its alpha were ignored.
    constexpr unsigned char kPixels[] = {255, 0, 0, 100, 0, 255, 0, 0};
    VUXPixelImage image(1, 2, kPixelRGBA, kPixels, kCallerKeepsPixels);
    image.SetXPixelSize(10);
    image.SetYPixelSize(10);
    g.DefineColor(1, 0, 0, 1);
    g.SelectFillColor(1);
    // The bar is exactly as large as the picture, 10 wide and 2 times 10 high. The red pixel lies
    // over y 30 to 40 and the transparent one over 20 to 30, hence the probes at (25, 35) and (25,
    // 25).
    g.FillRectangle(20, 20, 30, 40);
    g.DrawBitmap(20, 20, 0, &image);
}

TEST(GdiOnPaper, ArcRunsCounterClockwiseFromStartToEnd) {
    const PrintedPage page = PrintOnPaper([](VUXPrintGenerator& g) {
        g.SetDrawWidth(1);
        g.DrawArcCircle(50, 50, 20, 0, std::numbers::pi_v<float> / 2, 0);
    });
    // The stroke adds half its width to the radius, 50 + 20 + 0.5 = 70.5, and flat ends keep the
    // other two sides at 50. An arc run the other way would put ink left of the centre and below
    // it.
    EXPECT_TRUE(page.Ink().value().IsNear({50, 50, 70.5, 70.5}, 0.15)) << *page.Ink();
    EXPECT_EQ(page.At(64.14, 64.14), kBlack);
}

TEST(GdiOnPaper, ACircularArcBoundsAClosedFigure) {
    const PrintedPage page = PrintOnPaper([](VUXPrintGenerator& g) {
        g.BeginClosedFigure();
        g.DrawArcCircle(50, 50, 20, 0, std::numbers::pi_v<float>, 0);
        g.EndClosedFigure();
    });
    // The outline passes 20 from the centre, so ink 10 above it comes from the filling.
    EXPECT_EQ(page.At(50, 60), kBlack);
}

TEST(GdiOnPaper, LaterShapesCoverEarlierOnesAndAllStopAtTheDrawingsEdge) {
    const PrintedPage page = PrintOnPaper([](VUXPrintGenerator& g) {
        // The first line runs to x = 150, past the drawing's 100, so the ink box must end at 100.
        // At (60, 50) both lines and the rectangle meet, and only the last shape may show.
        constexpr float kAcross[] = {20, 50, 150, 50}, kUp[] = {60, 20, 60, 80};
        g.DefineColor(1, 1, 0, 0);
        g.DefineColor(2, 0, 0, 1);
        g.SetDrawWidth(2);
        g.DrawPolyline(2, kAcross);
        g.SelectFillColor(1);
        g.FillRectangle(30, 40, 70, 60);
        g.SelectDrawColor(2);
        g.DrawPolyline(2, kUp);
    });
    EXPECT_EQ(page.At(25, 50), kBlack);
    EXPECT_EQ(page.At(40, 50), kRed);
    EXPECT_EQ(page.At(60, 50), kBlue);
    EXPECT_TRUE(page.Ink().value().IsNear({20, 20, 100, 80}, 0.15)) << *page.Ink();
}

TEST(GdiOnPaper, PrinterThatBlendsLeavesTransparentPixelsOut) {
    const PrintedPage page = PrintOnPaper(DrawOverBlue);
    EXPECT_EQ(page.At(25, 35), kRed);
    EXPECT_EQ(page.At(25, 25), kBlue);
}

TEST(GdiOnPaper, PrinterThatCannotBlendPaintsThemInTheBackgroundColour) {
    vuxhost::InstallPrinter({.blends = false});
    VUXPrintParameters parameters;
    parameters.SetBackgroundColor(0.5f, 0.5f, 0.5f);
    const PrintedPage page = PrintOnPaper(DrawOverBlue, parameters);
    EXPECT_EQ(page.At(25, 35), kRed);
    // Half of 255 is 127.5 and is expected as 128, so the background is rounded and not cut off.
    EXPECT_EQ(page.At(25, 25), (PageColor{128, 128, 128}));
}

TEST(GdiOnPaper, PrinterThatCannotStretchGetsNoBitmap) {
    vuxhost::InstallPrinter({.stretchesBitmaps = false});
    EXPECT_EQ(PrintOnPaper(DrawOverBlue).At(25, 35), kBlue);
}

TEST(GdiOnPaper, AbsurdGeometryLeavesTheRestOfThePageIntact) {
    setenv("VUX_PRINT_WITHOUT_2D_CLIPPING", "1", 1);
    const PrintedPage page = PrintOnPaper([](VUXPrintGenerator& g) {
        // The same eight numbers serve as four polyline points and as the control points of one
        // Bezier curve. The square drawn after them shows that the generator can still draw.
        constexpr float kFar[] = {-1e30f, -1e30f, 1e30f, -1e30f, 1e9f, -5, std::numeric_limits<float>::infinity(), -9};
        g.DrawPolyline(4, kFar);
        g.DrawPolyBezier(4, kFar);
        g.DrawArcCircle(50, 50, 1e30f, 0, 6, 0);
        g.FillRectangle(20, 20, 30, 30);
    });
    EXPECT_EQ(page.At(25, 25), kBlack);
}

TEST(GdiOnPaper, EveryPageHasItsBannerAndLogoOutsideTheDrawing) {
    std::vector<unsigned char> logo;
    WriteToMemoryPNGPixelImage(VUXMakeRef<VUXPixelImage>(4, 2, kPixelRGB).Get(), logo);
    VUXPrintParameters parameters;
    parameters.SetPosition(50, 100);
    parameters.SetBanner("Page $PAGE");
    parameters.SetBannerPosition(kBannerBottom);
    parameters.SetLogoVisibility(1);
    parameters.SetLogoFileNameUnicode(WriteFile("logo.png", std::string(logo.begin(), logo.end())));

    // The rectangle passes the drawing's right edge at 100. With the drawing placed at (50, 100),
    // what is left covers 140 to 150 in both directions on the page.
    const auto overflow = [](VUXPrintGenerator& g) { g.FillRectangle(90, 40, 120, 50); };
    DrawnImage first(100, 100, overflow), second(100, 100, overflow);
    VUXListPtrVUXPrintImage images = {&first, &second};
    const std::string path = SandboxPath("pages.pdf");
    ASSERT_EQ(VUXPrinterDevice(nullptr, path).Print(&images, parameters), 1);

    ASSERT_EQ(PrintedPage::CountPages(path), 2);
    for (const int number : {1, 2}) {
        const PrintedPage page(path, number);
        EXPECT_TRUE(page.Ink({11, 11, 40, 16})) << number;
        EXPECT_TRUE(page.Ink({100, 0, 210, 50}).value().IsNear({179, 11, 199, 21}, 0.2)) << number;
        EXPECT_TRUE(page.Ink({0, 50, 210, 297}).value().IsNear({140, 140, 150, 150}, 0.2)) << number;
    }
}

class EmfGenerator : public testing::Test {
protected:
    const VUXRef<VUXPrintFileGenerator> generator =
        VUXAdopt(static_cast<VUXPrintFileGenerator*>(VUXCreateExternalObject("VUXPrintEMFGenerator")));
    const std::string path = SandboxPath("drawing.emf");
    DrawnImage line{100, 100, [](VUXPrintGenerator& g) { g.DrawLine(20, 30, 70.8f, 30); }};
};

TEST_F(EmfGenerator, WritesAMetafileThatKeepsTheLastStroke) {
    ASSERT_EQ(VUXPrintFileDevice(path, generator.Get()).Print(&line, {}), 1);

    const EmfFile emf(ReadFile(path));
    const EmfEntry header = emf.Only(kEmfHeader);
    // The description has null characters inside it. The s suffix keeps the literal's full length,
    // which a plain pointer would cut at the first null.
    EXPECT_EQ(header.Text(header.At(64), header.At(60)), u"OBRIX L5 Enhanced Metafile Generator\0Metafile\0\0"s);
    EXPECT_EQ(emf.Only(kEmfMapMode).At(8), MM_HIMETRIC);
    EXPECT_THAT(emf.Only(kEmfWindowOrg).Ints(8, 2), ElementsAre(0, 1));
    EXPECT_THAT(emf.Only(kEmfMoveTo).Ints(8, 2), ElementsAre(2000, 3000));
    EXPECT_EQ(emf.Count(kEmfStrokePath), 1u);
    // The frame is the line's, and half a pixel of 0.26 mm more at each end.
    EXPECT_NEAR(header.At(32) - header.At(24), 5080 + 26, 2);
}

TEST_F(EmfGenerator, SecondJobFailsUntilItIsAttachedAgain) {
    VUXPrintFileDevice device(path, generator.Get());
    ASSERT_EQ(device.Print(&line, {}), 1);
    const std::string first = ReadFile(path);
    EXPECT_EQ(device.Print(&line, {}), 0);
    EXPECT_EQ(ReadFile(path), first);

    // A new device attaches the same generator again, and the identical bytes show that nothing of
    // the first job is carried over.
    EXPECT_EQ(VUXPrintFileDevice(SandboxPath("again.emf"), generator.Get()).Print(&line, {}), 1);
    EXPECT_EQ(ReadFile(SandboxPath("again.emf")), first);
}

TEST_F(EmfGenerator, FileThatCannotBeWrittenFailsTheJob) {
    EXPECT_EQ(VUXPrintFileDevice(SandboxPath("absent/drawing.emf"), generator.Get()).Print(&line, {}), 0);
    // Opening /dev/full succeeds and writing to it fails, whereas the path above fails at opening.
    // The last check makes sure that the failed job did not delete its target.
    EXPECT_EQ(VUXPrintFileDevice("/dev/full", generator.Get()).Print(&line, {}), 0);
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace vuxtest
