#include <gtest/gtest.h>

#include "host/kernel/VUXUnicodeString.h"
#include "tests/examples/RunSample.h"
#include "tests/support/PrintedPage.h"
#include "tests/support/Scenes.h"

namespace vuxtest {
namespace {

VUXRef<VUXPixelImage> Capture(const std::string& iArguments) {
    const CommandResult run = RunSample(iArguments + " out.png");
    EXPECT_EQ(run.status, 0) << run.output;
    return VUXAdopt(VUXPixelImage::CreateFromFileEx(SandboxPath("out.png")));
}

TEST(SceneSample, SheetPrintsFullSizeAndUprightWithItsTexts) {
    ASSERT_EQ(RunSample("sheet out.pdf --landscape").status, 0);
    // The sheet of 275 by 188 mm is centred, from (11, 11).
    const PrintedPage page("out.pdf");
    EXPECT_TRUE(page.Ink().value().IsNear({11, 11, 286, 199}, 0.25)) << *page.Ink();
    // The bore of the front view, 30 mm across, around (84, 125).
    EXPECT_TRUE(page.HasInkAt(84 + 9, 125 + 12));
    EXPECT_FALSE(page.Ink({86, 127, 93, 134}));
    // Hatching fills the plate of the section, from x = 155, and stops at its edge.
    EXPECT_TRUE(page.Ink({157, 156, 165, 164}));
    EXPECT_FALSE(page.Ink({169, 156, 188, 166}));
    // The capitals of the title stand on y = 39.5 and are 0.73 of its 7 mm em high.
    const PageBox title = page.Ink({142, 37, 246, 47}).value();
    EXPECT_NEAR(title.bottom, 39.5, 0.25);
    EXPECT_NEAR(title.top, 44.6, 0.25);
}

TEST(SceneSample, SheetAsPictureHasItsInkWhereThePdfHas) {
    ASSERT_EQ(RunSample("sheet out.pdf --landscape").status, 0);
    const PrintedPage page("out.pdf");
    const auto picture = Capture("sheet");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->GetWidth(), 2000);

    // The image reaches half a millimetre beyond the sheet.
    const double pixel = 276.0 / 2000;
    int dark = 0, unmatched = 0;
    for (int y = 0; y < picture->GetHeight(); y += 3) {
        for (int x = 0; x < picture->GetWidth(); x += 3) {
            if (PixelAt(*picture, x, y)[1] > 100) continue;
            ++dark;
            const double left = 10.5 + x * pixel, bottom = 10.5 + y * pixel;
            unmatched += !page.Ink({left - 0.5, bottom - 0.5, left + 0.6, bottom + 0.6});
        }
    }
    EXPECT_GT(dark, 5000);
    EXPECT_LT(unmatched, dark / 100);
}

TEST(SceneSample, SolidPrintsAsAWireframeAndIsShadedInAPicture) {
    ASSERT_EQ(RunSample("solid out.pdf").status, 0);
    // Seen from -57 degrees, the corner centres lie 31 (sin 57 + cos 57) = 42.88 mm to each side, plus a radius of 11.
    const PageBox ink = PrintedPage("out.pdf").Ink().value();
    EXPECT_NEAR(ink.left, 105 - 53.88 - 0.18, 0.2);
    EXPECT_NEAR(ink.right, 105 + 53.88 + 0.18, 0.2);

    // 50 DPI asks for fewer pixels than the viewer has.
    const auto picture = Capture("solid --dpi 50");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->GetWidth(), 800);
    EXPECT_EQ(PixelAt(*picture, 5, 5), kWhitePixel);
    const Pixel face = PixelAt(*picture, 350, 190);
    EXPECT_GT(face[2], face[0] + 20);
}

}  // namespace
}  // namespace vuxtest
