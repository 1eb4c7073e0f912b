/*
 * Checks how a format keyword is chosen from a file name, and how the pictures linked from an SVG
 * are turned into data inside it. The embedding tests share a fixture that fills the sandbox with
 * pictures, and most go through one helper that runs both forms of the conversion, to memory and
 * to a file, and compares them. An empty result from that helper means that both forms failed. One
 * test follows a picture to the end: it is rendered, embedded, decoded by an outside tool and
 * compared pixel by pixel.
 */
#include <array>
#include <memory>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"
#include "model/vector/FormatKeywords.h"
#include "model/vector/VUXSVGConversionUtilities.h"
#include "tests/support/KeptFile.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

TEST(FormatKeywords, FollowTheLastExtensionInEitherCase) {
    // Only what follows the last dot counts, so "a.ps.Tif" is a TIFF and not PS. A name that
    // merely starts with a dot has no extension, hence RASTER for ".svg" but JPEG for ".a.jpg". An
    // unlisted or missing extension still succeeds with RASTER; the empty name alone fails.
    const std::pair<const char*, const char*> kCases[] = {
        {"plot.HPGL2", "HPGL2"}, {"plot.hpgl", "HP-GL"}, {"a.ps.Tif", "TIFF"}, {"a.svg.png", "RASTER"},
        {".svg", "RASTER"},      {"svg", "RASTER"},      {"a.", "RASTER"},     {".a.jpg", "JPEG"}};
    VUXString keyword;
    for (const auto& [name, expected] : kCases) {
        EXPECT_EQ(GetLanguage2DDoc(name, keyword), S_OK);
        EXPECT_EQ(keyword, expected) << name;
    }
    EXPECT_EQ(GetLanguage2DDoc("", keyword), E_FAIL);
}

class SvgEmbedding : public testing::Test {
protected:
    // The same PNG bytes go under four suffixes, so a difference between the embedded results can
    // come only from the names.
    SvgEmbedding() {
        const VUXPixelImage picture(2, 2, kPixelRGB);
        std::vector<unsigned char> png;
        WriteToMemoryPNGPixelImage(&picture, png);
        // The host tells pictures by their content.
        for (const char* name : {"doc/a.png", "doc/sub/b.tif", "doc/c.gif", "doc/d.bmp"}) {
            WriteFile(name, std::string(png.begin(), png.end()));
        }
    }

    /// Both forms must agree. Empty when they fail.
    static std::string Embedded(std::string_view iSvg) {
        const std::string input = WriteFile("doc/in.svg", iSvg), output = SandboxPath("out.svg");
        // A file left by an earlier call in the same test would make a failed conversion look like
        // a success.
        std::filesystem::remove(output);
        char* text = nullptr;
        const HRESULT status = VUXSVGConversionUtilities::ChangeImageLinkIntoImageEmbed(input, text);
        // The text is allocated with new[] and belongs to the caller. The owner is made after the
        // call, because the pointer is null until then.
        const std::unique_ptr<char[]> owner(text);
        EXPECT_EQ(status, text ? S_OK : E_FAIL);
        EXPECT_EQ(VUXSVGConversionUtilities::ChangeImageLinkIntoImageEmbed(input, output), status);
        EXPECT_EQ(std::filesystem::exists(output), text != nullptr);
        EXPECT_EQ(ReadFile(output), text ? text : "");
        return ReadFile(output);
    }
};

TEST_F(SvgEmbedding, ReplacesTheLinksOfImagesAndNothingElse) {
    // The links are relative to the SVG's folder, and a backslash counts as a separator. The ">"
    // inside the quoted id must not end the tag. The link of the "a" element and the GIF stay as
    // they were, while the TIFF name yields JPEG data.
    EXPECT_THAT(
        Embedded(R"(<svg>é<image/><a xlink:href="a.png"/><image id="a>b" xlink:href="a.png"/>)"
                 R"(<image xlink:href="c.gif"/><image xlink:href="sub\b.tif"/><image xlink:href="d.bmp"/></svg>)"),
        testing::MatchesRegex(R"(<svg>é<image/><a xlink:href="a.png"/>)"
                              R"(<image id="a>b" xlink:href="data:image/png;base64,iVBORw0KGg[^"]+"/>)"
                              R"(<image xlink:href="c.gif"/>)"
                              R"(<image xlink:href="data:image/jpeg;base64,/9j/[^"]+"/>)"
                              R"(<image xlink:href="data:image/bmp;base64,Qk[^"]+"/></svg>)"));
}

TEST_F(SvgEmbedding, AnApostropheInACommentHidesNoImage) {
    // Taken for a tag, the "<image" in the comment would open a quoted value at the apostrophe and
    // swallow the real image that follows.
    EXPECT_THAT(Embedded(R"(<!-- the <image element's link --><a xlink:href="a.png"/><image xlink:href="a.png"/>)"),
                testing::HasSubstr(R"(<a xlink:href="a.png"/><image xlink:href="data:image/png)"));
}

TEST_F(SvgEmbedding, AnOutputThatTheDiskCutsKeepsItsEarlierBytes) {
    // The dashes make the output longer than 8000 bytes, whatever the embedded picture adds.
    const std::string input =
        WriteFile("doc/in.svg", "<svg><!--" + std::string(8000, '-') + "--><image xlink:href=\"a.png\"/></svg>");
    const std::string output = SandboxPath("doc/out.svg");
    EXPECT_TRUE(KeepsTheEarlierFileWhenCut(
        output, [&] { return VUXSVGConversionUtilities::ChangeImageLinkIntoImageEmbed(input, output); }));
}

TEST_F(SvgEmbedding, TurnsATiffPictureIntoJpegData) {
    // Quadrants of 16 pixels: red and blue above, green and white below.
    const std::string page = WriteFile("quadrants.ps",
                                       "1 0 0 setrgbcolor 0 16 16 16 rectfill 0 0 1 setrgbcolor 16 16 16 16 rectfill "
                                       "0 1 0 setrgbcolor 0 0 16 16 rectfill 1 setgray 16 0 16 16 rectfill showpage");
    // At 72 dots to the inch a PostScript unit is one pixel, so the page fills the 32 by 32 raster
    // exactly.
    const CommandResult scan = RunCommand("gs -q -r72 -g32x32 -sDEVICE=tiff24nc -o doc/scan.tif " + page);
    ASSERT_EQ(scan.status, 0) << scan.output;

    // The match below keeps iterators into this string, so it must be a named variable that
    // outlives them.
    const std::string svg = Embedded(R"(<svg><image xlink:href="scan.tif"/></svg>)");
    std::smatch data;
    ASSERT_TRUE(std::regex_match(svg, data,
                                 std::regex(R"re(<svg><image xlink:href="data:image/jpeg;base64,([^"]+)"/></svg>)re")))
        << svg;
    WriteFile("picture.base64", data[1].str());
    ASSERT_EQ(RunCommand("base64 -d picture.base64 > picture.jpg").status, 0);
    const auto picture = VUXAdopt(VUXPixelImage::CreateFromFileEx(SandboxPath("picture.jpg")));
    ASSERT_TRUE(picture);
    // The row buffer below has room for exactly 32 pixels of four bytes, so a wrong width must
    // stop the test here.
    ASSERT_EQ(picture->GetWidth(), 32);
    ASSERT_EQ(picture->GetHeight(), 32);

    constexpr int kTolerance = 24;  // The coder's loss, mostly in the colours.
    // Rows count from the top, while PostScript counts upwards, so the squares drawn at height 16
    // are expected in row 8. Four different colours reveal a flipped picture or swapped channels.
    // Each sample sits in the middle of its quadrant, away from the edges where JPEG blurs
    // colours.
    const std::pair<std::pair<int, int>, std::array<int, 3>> kQuadrants[] = {
        {{8, 8}, {255, 0, 0}}, {{24, 8}, {0, 0, 255}}, {{8, 24}, {0, 255, 0}}, {{24, 24}, {255, 255, 255}}};
    std::vector<unsigned char> row(4 * 32);
    for (const auto& [where, color] : kQuadrants) {
        picture->ReadRGBARow(where.second, row.data());
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(row[4 * where.first + channel], color[channel], kTolerance)
                << where.first << ',' << where.second;
        }
    }
}

TEST_F(SvgEmbedding, FailsWhenNothingIsEmbeddedOrWritten) {
    // In turn: an empty file, no image at all, a format that is not embedded, a picture that does
    // not exist, a value without its closing quote, and an empty link. Each must leave no output
    // file.
    for (const char* svg : {"", "<svg/>", R"(<image xlink:href="c.gif"/>)", R"(<image xlink:href="absent.png"/>)",
                            R"(<image xlink:href="a.png)", R"(<image xlink:href=""/>)"}) {
        EXPECT_EQ(Embedded(svg), "") << svg;
    }
    const std::string input = WriteFile("doc/in.svg", R"(<image xlink:href="a.png"/>)");
    EXPECT_TRUE(FAILED(VUXSVGConversionUtilities::ChangeImageLinkIntoImageEmbed(input, "absent/out.svg")));
    EXPECT_EQ(VUXSVGConversionUtilities::ChangeImageLinkIntoImageEmbed("absent.svg", "out.svg"), E_FAIL);
}

}  // namespace
}  // namespace vuxtest
