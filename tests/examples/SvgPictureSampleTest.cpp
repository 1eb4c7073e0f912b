/*
 * Renders a small SVG file to PNG and checks its size, its colours and the exit status of refused
 * runs.
 */
#include <gmock/gmock.h>

#include "tests/examples/RunSample.h"
#include "tests/support/ModelScenes.h"

namespace vuxtest {
namespace {

TEST(SvgPictureSample, HasTheDocumentsOwnSizeTimesTheResolution) {
    WriteFile("in.svg", "<svg width='20' height='10'><path d='M0 1H10' stroke='red' stroke-width='2'/></svg>");
    ASSERT_EQ(RunSample("in.svg out.png --dpi 192").status, 0);
    const auto picture = VUXAdopt(VUXPixelImage::CreateFromFileEx(SandboxPath("out.png")));
    ASSERT_EQ(std::pair(picture->GetWidth(), picture->GetHeight()), std::pair(40, 20));
    const Pixel red{255, 0, 0, 255};
    // Rows count from the bottom. The stroke covers 0 to 2 from the top, doubled to four rows: 16
    // to 19 are red, 15 is clear.
    EXPECT_THAT((std::array{PixelAt(*picture, 0, 19), PixelAt(*picture, 19, 16), PixelAt(*picture, 19, 15)}),
                testing::ElementsAre(red, red, Pixel{}));

    EXPECT_EQ(RunSample("in.svg huge.png --dpi 9000000").status, 1);
    EXPECT_FALSE(std::filesystem::exists("huge.png"));
    EXPECT_EQ(RunSample("testpage page.png").status, 2);
}

}  // namespace
}  // namespace vuxtest
