/*
 * Runs the print-sample program on picture files and checks what it prints and what it refuses.
 * MakeFlags draws one flag and converts it to each format with outside tools. The flag is printed
 * to PDF, EMF and SVG, and its size, place and colours are measured on the rendered page. Missing,
 * damaged and unsupported pictures must end with status 1, one line of explanation and no output
 * file.
 */
#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/examples/RunSample.h"
#include "tests/support/PrintedPage.h"

namespace vuxtest {
namespace {

// One pixel is 0.25 mm, so the tolerance of 0.6 mm below is a little over two pixels.
constexpr int kPixelsPerMillimetre = 4;
constexpr int kColorTolerance = 12;

/// A picture twice as wide as high, blue with a red upper left quarter and a white patch at the lower right, as
/// "flag.svg", "flag.png", "flag.jpg", and "flag.tif" and "flag.tiff" in LZW.
void MakeFlags() {
    WriteFile("flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64">
                               <rect width="128" height="64" fill="blue"/><rect width="64" height="32" fill="red"/>
                               <rect x="72" y="36" width="48" height="24" fill="white"/>
                             </svg>)");
    // The commands are chained, so the first tool that fails sets the status. The JPEG and the
    // TIFF are made from flag.pdf, which stays behind and later serves as a file of a foreign
    // format.
    const CommandResult result = RunCommand(
        "rsvg-convert -o flag.png flag.svg && rsvg-convert -f pdf -o flag.pdf flag.svg && "
        "pdftoppm -jpeg -singlefile -scale-to-x 128 -scale-to-y 64 flag.pdf flag && "
        "gs -q -r96 -sDEVICE=tiff24nc -sCompression=lzw -o flag.tif flag.pdf && cp flag.tif flag.tiff");
    ASSERT_EQ(result.status, 0) << result.output;
}

void ExpectFittedFlag(const std::string& iPdf) {
    SCOPED_TRACE(iPdf);
    const PrintedPage page(SandboxPath(iPdf), 1, kPixelsPerMillimetre);
    const PageBox ink = page.Ink().value_or(PageBox());
    // From 10 to 200 mm the flag is 190 wide, hence 95 high at its proportion of two to one.
    EXPECT_NEAR(ink.left, 10, 0.6);
    EXPECT_NEAR(ink.right, 200, 0.6);
    EXPECT_NEAR(ink.top - ink.bottom, 95, 0.6);
    // Page heights count upwards. The four points tell the quarters apart, so a mirrored or
    // upturned picture fails. The last one lies 140 mm from the left and 75 from the top, which is
    // (94, 50) in the drawing and inside the white patch.
    EXPECT_TRUE(page.At(50, ink.top - 20).IsNear({255, 0, 0}, kColorTolerance));
    EXPECT_TRUE(page.At(50, ink.bottom + 20).IsNear({0, 0, 255}, kColorTolerance));
    EXPECT_TRUE(page.At(150, ink.top - 20).IsNear({0, 0, 255}, kColorTolerance));
    EXPECT_TRUE(page.At(150, ink.bottom + 20).IsNear(kPaperWhite, kColorTolerance));
}

TEST(FileSample, FilesAreFittedToThePaper) {
    MakeFlags();
    for (const std::string input : {"flag.svg", "flag.png", "flag.jpg", "flag.tif"}) {
        SCOPED_TRACE(input);
        for (const char* output : {" out.pdf", " out.emf", " out.svg"}) ASSERT_EQ(RunSample(input + output).status, 0);
        ExpectFittedFlag("out.pdf");
        // For the metafile it is enough that another program accepts it; the SVG is rendered and
        // measured like the PDF.
        EXPECT_EQ(RunCommand("emf2svg-conv -i out.emf -o metafile.svg").status, 0);
        RunCommand("rsvg-convert -f pdf -o drawn.pdf out.svg");
        ExpectFittedFlag("drawn.pdf");
    }
}

TEST(FileSample, ABadFileGivesOneLineAndNoOutput) {
    MakeFlags();
    for (const std::string type : {".svg", ".png", ".jpg", ".tiff"}) {
        const std::string whole = ReadFile(SandboxPath("flag" + type));
        WriteFile("empty" + type, "");
        // Thirty bytes take the closing tag from the SVG, and from the PNG its 12-byte end chunk
        // and some of what precedes it.
        WriteFile("cut" + type, whole.substr(0, whole.size() - 30));
        WriteFile("foreign" + type, ReadFile(SandboxPath("flag.pdf")));
        for (const std::string& input : {"absent" + type, "empty" + type, "cut" + type, "foreign" + type}) {
            const CommandResult run = RunSample(input + " out.pdf");
            EXPECT_EQ(run.status, 1) << input;
            const char* reason =
                input.starts_with("absent") ? "No such file or directory" : "Damaged, or not of that format";
            EXPECT_EQ(run.output, "print-sample: cannot read '" + input + "': " + reason + "\n");
            // remove returns false when there was nothing to delete; if a file was left, it is
            // gone before the next case.
            EXPECT_FALSE(std::filesystem::remove(SandboxPath("out.pdf"))) << input;
        }
    }
}

/// A little-endian TIFF file of one grey pixel in a 32-bit float, its directory after its header and its pixel last.
std::string OneFloatPixel() {
    constexpr std::uint16_t kLong = 4;
    // Entries must ascend by tag. 258 gives 32 bits per sample and 339 declares them floating
    // point; 273 is filled in below.
    const std::pair<std::uint16_t, std::uint32_t> tags[] = {
        {256, 1}, {257, 1}, {258, 32}, {259, 1}, {262, 1}, {273, 0}, {278, 1}, {279, 4}, {339, 3},
    };
    std::string file = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put = [&file](std::uint32_t iValue, int iBytes) {
        for (int i = 0; i < iBytes; ++i) file.push_back(static_cast<char>(iValue >> (8 * i)));
    };
    put(std::size(tags), 2);
    // Header 8, count 2, nine entries of 12 and the link to a next directory 4: the pixel stands
    // at 122.
    const std::uint32_t pixelAt = 8 + 2 + 12 * std::size(tags) + 4;
    for (const auto& [tag, value] : tags) {
        put(tag, 2);
        put(kLong, 2);
        put(1, 4);
        put(tag == 273 ? pixelAt : value, 4);  // The strip's offset.
    }
    put(0, 4);
    put(0x3F000000, 4);  // One half.
    return file;
}

TEST(FileSample, APictureOfAKindThatIsNotReadIsNamed) {
    // The file is well formed, so the message must name the unsupported kind and not call the file
    // damaged.
    WriteFile("float.tif", OneFloatPixel());
    const CommandResult run = RunSample("float.tif out.pdf");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "print-sample: cannot read 'float.tif': TIFF with 32-bit float samples is not read\n");
    EXPECT_FALSE(std::filesystem::remove(SandboxPath("out.pdf")));
}

}  // namespace
}  // namespace vuxtest
