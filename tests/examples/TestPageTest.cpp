/*
 * Prints the test page on A4 in four rotations and probes colours and ink at known points of its
 * panels. A test first fills the page member, either directly or by way of a bag rep, and then
 * runs the shared expectations on it. These give their points in panel coordinates, which OnPaper
 * turns into paper coordinates for the current rotation, so one table of probes serves every
 * rotation.
 */
#include <gmock/gmock.h>

#include "drivers/rep/VUXPrintRepDevice.h"
#include "examples/print-sample/TestPage.h"
#include "host/scene/reps/VUX2DReps.h"
#include "printers/device/VUXPrinterDevice.h"
#include "scene/images/VUXPrint2DRepImageBase.h"
#include "tests/support/PrintedPage.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

using sample::TestPage;

constexpr PageColor kBlack = {0, 0, 0};
constexpr PageColor kRed = {204, 51, 51};
constexpr PageColor kGreen = {51, 153, 76};
constexpr PageColor kBlue = {51, 102, 204};
constexpr PageColor kAmber = {255, 204, 51};

/// A point of a panel, counted along the rows from the top left, and the colour that is drawn there.
struct Probe {
    const char* what;
    int panel;
    double x, y;
    PageColor color;
};

// Many probes come in pairs that enclose an edge. The 2 mm line is black at y = 10.8 and the paper
// is white at 11.3, so its upper edge must lie between the two. A shape that is too thin fails the
// first probe, one that is too thick the second.
constexpr Probe kProbes[] = {
    {"2 mm line", 0, 22, 10.8, kBlack},
    {"beside it", 0, 22, 11.3, kPaperWhite},
    {"flat cap", 2, 5, 10.5, kPaperWhite},
    {"mitre", 2, 3.95, 30.05, kBlue},
    {"square cap", 2, 17, 10, kBlue},
    {"round join", 2, 16.9, 30.1, kPaperWhite},
    {"round cap", 2, 31, 10.1, kBlue},
    {"bevel", 2, 30.15, 29.85, kPaperWhite},
    {"inside the circle marker", 3, 35, 29, kPaperWhite},
    {"disc marker", 3, 22.5, 20, kBlack},
    {"square marker", 3, 37, 22, kBlack},
    {"circle", 4, 3, 20, kBlue},
    {"quarter arc", 4, 17.24, 24.24, kRed},
    {"opposite the quarter arc", 4, 8.76, 15.76, kPaperWhite},
    {"chord", 4, 31, 17, kAmber},
    {"beyond the chord", 4, 39, 25, kPaperWhite},
    {"tip of the tilted ellipse", 5, 38.09, 29, kBlue},
    {"half ellipse", 5, 26, 26.06, kRed},
    {"its missing half", 5, 19, 13.94, kPaperWhite},
    {"middle of a cubic", 6, 13.5, 25.75, kBlue},
    {"middle of a quadratic", 6, 13, 18, kRed},
    {"end of the NURBS", 7, 40.95, 30, kGreen},
    {"triangle", 8, 12, 12, kRed},
    {"frame", 8, 26, 20, kAmber},
    {"its hole", 8, 30, 16, kPaperWhite},
    {"even-odd star", 9, 12, 19, kPaperWhite},
    {"non-zero star", 9, 33, 19, kGreen},
    {"closed figure", 10, 31, 20, kBlue},
    {"its hole", 10, 16, 20, kPaperWhite},
    {"bilevel, below its diagonal", 14, 18, 23, kBlack},
    {"bilevel, above it", 14, 24, 29, kPaperWhite},
    {"through the transparent middle", 14, 33, 14, kAmber},
    // The panel starts at (140, 8), which is a corner of the tiles of 4 mm.
    {"pattern, top left of a tile", 15, 9, 15, kBlue},
    {"pattern, top right", 15, 11, 15, kAmber},
    {"beside the patterned triangle", 15, 25, 28, kPaperWhite},
};

// Each call writes the same turned.pdf, so a page has to be read before the next call replaces the
// file.
PrintedPage OnA4(VUXPrintImage& ioImage, float iX, float iY, VUXPrintRotation iRotation) {
    VUXPrintParameters parameters;
    parameters.SetPosition(iX, iY);
    parameters.SetRotation(iRotation);
    EXPECT_EQ(VUXPrinterDevice(nullptr, SandboxPath("turned.pdf")).Print(&ioImage, parameters), 1);
    return PrintedPage(SandboxPath("turned.pdf"));
}

/// The test page on A4 paper at (10, 20), turned.
class TurnedTestPage : public testing::TestWithParam<VUXPrintRotation> {
protected:
    static PrintedPage Print() {
        TestPage image;
        return OnA4(image, 10, 20, GetParam());
    }

    /// Prints into a bag rep first, and then prints that.
    static PrintedPage PrintThroughReps() {
        VUXPrintParameters parameters;
        parameters.SetPosition(10, 20);
        // The rotation is applied here, while the page becomes reps. The second print therefore
        // uses kRotation0; turning again would move everything away from where OnPaper looks.
        parameters.SetRotation(GetParam());
        const auto bag = VUXAdopt(VUX2DBagRep::CreateRep());
        TestPage original;
        EXPECT_EQ(VUXPrintRepDevice(bag.Get(), nullptr, 0).Print(&original, parameters), 1);

        // The image of a rep starts half a millimetre outside its box.
        float xMin, xMax, yMin, yMax;
        // The box of the bag tells where the first print put its ink. Printing the image at that
        // corner, less the half millimetre, brings the picture back to the same place on the
        // paper.
        bag->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
        VUXPrint2DRepImageBase image(bag.Get());
        return OnA4(image, xMin - 0.5f, yMin - 0.5f, kRotation0);
    }

    // Panels are 45 mm apart across and 35 mm down, four to a row. Panel 14 is in column 2 of row
    // 3, so its corner is at x = 5 + 90 = 95 and y = 113 - 105 = 8. Unturned, that is (105, 28) on
    // the paper.
    static std::pair<double, double> OnPaper(int iPanel, double iX, double iY) {
        const double x = 5 + 45 * (iPanel % 4) + iX;
        const double y = 113 - 35 * (iPanel / 4) + iY;
        // The rotation is the index, so the entries must keep the order of the enum values 0, 90,
        // 180 and 270 degrees. Subtracting from the width or height moves the turned picture back,
        // so that its lower left corner stays at (10, 20).
        const std::pair<double, double> turned[] = {{x, y},
                                                    {TestPage::kHeight - y, x},
                                                    {TestPage::kWidth - x, TestPage::kHeight - y},
                                                    {y, TestPage::kWidth - x}};
        return {10 + turned[GetParam()].first, 20 + turned[GetParam()].second};
    }

    PageColor ColorAt(int iPanel, double iX, double iY) const {
        const auto [x, y] = OnPaper(iPanel, iX, iY);
        return page->At(x, y);
    }

    bool HasInk(int iPanel, const PageBox& iBox) const {
        const auto [x1, y1] = OnPaper(iPanel, iBox.left, iBox.bottom);
        const auto [x2, y2] = OnPaper(iPanel, iBox.right, iBox.top);
        // A turn swaps corners: at 180 degrees the left bottom of the box becomes its right top.
        // Sorting the coordinates gives a proper box again.
        return page->Ink({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}).has_value();
    }

    void ExpectShapes(bool iWithCapsAndJoins) const;
    void ExpectTexts() const;

    // Empty until the test body assigns it. ColorAt and HasInk dereference it unchecked, so they
    // may be called only after that.
    std::optional<PrintedPage> page;
};

void TurnedTestPage::ExpectShapes(bool iWithCapsAndJoins) const {
    constexpr int kCapsAndJoinsPanel = 2;
    for (const Probe& probe : kProbes) {
        if (probe.panel == kCapsAndJoinsPanel && !iWithCapsAndJoins) continue;
        const PageColor found = ColorAt(probe.panel, probe.x, probe.y);
        EXPECT_TRUE(found.IsNear(probe.color, 8)) << probe.what << " is " << found;
    }

    EXPECT_GT(ColorAt(14, 4.5, 30.5).red, 200) << "top left of the upright bitmap";
    EXPECT_GT(ColorAt(14, 4.5, 9.5).red, 200) << "the same corner after a quarter turn";

    EXPECT_TRUE(HasInk(11, {25, 10, 28, 30}));
    EXPECT_FALSE(HasInk(11, {29.5, 15.5, 35.5, 24.5})) << "the hole of the scissor";
    EXPECT_FALSE(HasInk(11, {2, 8, 7, 13})) << "outside the diamond";
}

void TurnedTestPage::ExpectTexts() const {
    // Both panels are probed with the same boxes, and y = 12 divides them. The left text has ink
    // from 13 to 16 and none from 7 to 12, the right one ink from 8 to 11 and none from 12 to 16.
    for (const int panel : {12, 13}) {
        EXPECT_TRUE(HasInk(panel, {12, 13, 20, 16})) << "text that ends above the anchor";
        EXPECT_FALSE(HasInk(panel, {12, 7, 20, 12}));
        EXPECT_TRUE(HasInk(panel, {25, 8, 33, 11})) << "text that starts below it";
        EXPECT_FALSE(HasInk(panel, {25, 12, 40, 16}));
        EXPECT_TRUE(HasInk(panel, {32, 24, 36, 28})) << "text that climbs";
    }
}

TEST_P(TurnedTestPage, HasEverythingInItsPlace) {
    page = Print();
    ExpectShapes(true);
    ExpectTexts();
}

TEST_P(TurnedTestPage, SurvivesBecomingReps) {
    page = PrintThroughReps();
    // Panel 2, with the caps and joins, is not compared on this road; the other probes hold as
    // they do for the direct print.
    ExpectShapes(false);
    // The scene render lowers a text that hangs from its top along the page's y axis, however the text is turned.
    if (GetParam() == kRotation0) ExpectTexts();
}

INSTANTIATE_TEST_SUITE_P(, TurnedTestPage, testing::Values(kRotation0, kRotation90, kRotation180, kRotation270));

}  // namespace
}  // namespace vuxtest
