// What the reader makes of sizes, links and hostile documents. Its pictures are checked where they are rendered.

#include <gmock/gmock.h>

#include "host/canvas/model/VUXPrintModelBoundingBoxComputer.h"
#include "host/canvas/model/VUXPrtPathElt.h"
#include "host/canvas/svg/SvgReader.h"
#include "host/images/VUXImageFiles.h"
#include "tests/support/ModelScenes.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace vuxtest;
using std::string;

// Reads a document from memory and returns its page, or null when the reader refuses it. The
// document must hold exactly one image after success and none after a failure.
VUXRef<VUXPrtImageElt> Read(const string& iDocument, double iPixelSize = 1, const string& iPath = "") {
    VUXPrintInputBufferStream stream(iDocument.data(), static_cast<int>(iDocument.size()), "SVG");
    SvgReader reader(&stream);
    reader.SetPixelSize(iPixelSize);
    reader.SetCurrentPath(iPath);
    VUXPrtModel model;
    const HRESULT status = reader.Read(model);
    EXPECT_EQ(model.GetImages()->Size(), status == S_OK);
    // Images are counted from 1. The page needs a reference of its own because the model ends with
    // this function.
    return status == S_OK ? VUXRetain((*model.GetImages())[1]) : nullptr;
}

string Svg(const string& iBody) { return "<svg width='100' height='100'>" + iBody + "</svg>"; }

string Repeated(const string& iText, int iCount) {
    string text;
    while (iCount-- > 0) text += iText;
    return text;
}

// Collects matching elements depth first, a parent before its children. The pointers are borrowed,
// so the caller must keep the root alive while using them.
template <class Element>
std::vector<Element*> FindAll(VUXPrtGraphicPrimitiveElt* iRoot) {
    std::vector<Element*> found;
    if (auto* element = VUXDynamicCast<Element>(iRoot)) found.push_back(element);
    if (const auto* parent = VUXDynamicCast<VUXPrtNodeTreeElt>(iRoot))
        for (const auto& child : parent->GetChildren())
            std::ranges::copy(FindAll<Element>(child.Get()), back_inserter(found));
    return found;
}

TEST(SvgReader, SizesThePageInPixels) {
    // An inch has 96 pixels, so 36pt, half an inch, make 48. A missing height follows from the
    // viewBox: 96 wide at 4 to 1 gives 24. Percentages take the size of the viewBox, and without
    // either the content decides: 5 + 20 = 25.
    const std::pair<const char*, VUXMathVector2D> cases[] = {
        {"<svg width='1in' height='36pt'/>", {96, 48}},
        {"<svg width='25.4mm' viewBox='0 0 4 1'/>", {96, 24}},
        {"<svg width='100%' height='100%' viewBox='5 5 40 30'/>", {40, 30}},
        {"<s:svg xmlns:s='http://www.w3.org/2000/svg'><s:rect x='5' width='20' height='10'/></s:svg>", {25, 10}},
    };
    for (const auto& [document, expected] : cases) {
        VUXMathVector2D size;
        Read(document)->GetSize(size.x, size.y);
        EXPECT_NEAR((size - expected).Norm(), 0, 1e-9) << document;
    }
}

TEST(SvgReader, WorksScalesIntoGeometryAndWidthsWithYUpwards) {
    // The viewBox enlarges by 10 and the pixel size halves that, so the factor is 5. The page is
    // 50 high and y points upwards: y1 = 1 becomes 50 - 5 = 45, y2 = 3 becomes 35, and the stroke
    // width of .5 becomes 2.5.
    const auto page = Read(
        "<svg width='100' height='100' viewBox='0 0 10 10'><title>Plan</title>"
        "<line x1='1' y1='1' x2='2' y2='3' stroke='red' stroke-width='.5' stroke-dasharray='1'/></svg>",
        0.5);
    EXPECT_EQ(page->GetTitle(), "Plan");
    const VUXPrtLineElt* line = FindAll<VUXPrtLineElt>(page.Get()).at(0);
    EXPECT_EQ(line->GetStartPoint(), VUXMathPoint2D(5, 45));
    EXPECT_EQ(line->GetEndPoint(), VUXMathPoint2D(10, 35));
    EXPECT_EQ(line->GetStrokeAttributes().GetStrokeWidth(), 2.5);
}

TEST(SvgReader, KeepsIdsTitlesAndLinks) {
    const auto page =
        Read(Svg("<a id='out' xlink:href='https://example.org'><title>Tip</title><circle r='1'/></a>"
                 "<a href='#out'><circle r='1'/></a>"));
    const auto groups = FindAll<VUXPrtGroupElt>(page.Get());
    // The page brings a group of its own, so the two links are at 1 and 2.
    ASSERT_EQ(groups.size(), 3u);
    VUXPrintLinkURI link;
    groups[1]->GetGroupAttributes().GetLinkURI(link);
    EXPECT_EQ(link.GetBaseURL(), "https://example.org");
    EXPECT_EQ(groups[1]->GetId(), "out");
    EXPECT_EQ(groups[1]->GetTitle(), "Tip");
    // A link within the document names an element and not an address.
    groups[2]->GetGroupAttributes().GetLinkURI(link);
    EXPECT_EQ(link.GetElementId(), "out");
}

TEST(SvgReader, LinksImagesOnlyWithinTheFolderOfTheDocument) {
    std::vector<unsigned char> png;
    // A real picture is used, so that a refused link to it is refused for its place and not for
    // its content.
    WriteToMemoryPNGPixelImage(VUXAdopt(VUXPixelImage::Create(2, 2, kPixelRGB)).Get(), png);
    WriteFile("drawing/art/a b.png", string(png.begin(), png.end()));
    const string outside = WriteFile("private.png", string(png.begin(), png.end()));
    // The link lies inside the folder but leads out of it, so comparing names alone would let it
    // pass.
    std::filesystem::create_symlink(outside, SandboxPath("drawing/link.png"));

    const auto images = [](const string& iHref, const string& iPath = SandboxPath("drawing/plan.svg")) {
        return FindAll<VUXPrtBitmapImageElt>(Read(Svg("<image href='" + iHref + "'/>"), 1, iPath).Get()).size();
    };
    // Percent escapes are decoded before the file is looked up.
    EXPECT_EQ(images("art/a%20b.png"), 1u);
    // A document without a path has no folder, so not even an absolute name is followed.
    EXPECT_EQ(images(outside, ""), 0u);
    for (const string& href :
         {outside, "file://" + outside, string("../private.png"), string("link.png"), string("none.png")})
        EXPECT_EQ(images(href), 0u) << href;
}

TEST(SvgReader, RefusesWhatIsNoUsableDocument) {
    string bomb = "<defs><rect id='0' width='1' height='1'/>";
    // Each group uses the one before it twice, so the last would unfold into 2 to the power of 39
    // rectangles. The reader must give up instead of building them.
    for (int i = 1; i < 40; ++i)
        bomb +=
            "<g id='" + std::to_string(i) + "'>" + Repeated("<use href='#" + std::to_string(i - 1) + "'/>", 2) + "</g>";
    for (const string& document :
         {string(), string("<svg><g></svg>"), string("<html/>"), string("<svg width='0' height='5'/>"),
          string("<svg width='1e30' height='5'/>"), Svg(bomb + "</defs><use href='#39'/>")})
        EXPECT_FALSE(Read(document)) << document.substr(0, 40);
}

TEST(SvgReader, MakesPathsOfShapesThatWouldNotSurviveBeingCutToThePage) {
    // The page is 100 by 100. A rectangle of 500 by 500 is still a rectangle after the cut and
    // needs no path, while one with rounded corners does.
    const std::pair<string, std::size_t> cases[] = {
        {"<circle r='5'/>", 1},
        {"<ellipse rx='1e9' ry='5'/>", 1},
        {"<rect x='2' y='2' width='1e9' height='1e9' rx='1'/>", 1},
        {"<circle r='5' fill='none' stroke='red'/><circle cy='4' r='2'/><rect width='500' height='500'/>", 0},
    };
    for (const auto& [body, pathCount] : cases)
        EXPECT_EQ(FindAll<VUXPrtPathElt>(Read(Svg(body)).Get()).size(), pathCount) << body;
}

TEST(SvgReader, PassesOverCyclesDepthsAndAbsurdNumbers) {
    const string dot = "<circle r='1'/>";
    // A reference that leads back to itself is dropped, and the shape around it is still drawn
    // where it can be. In the case with 50000 nested groups the inner circle lies too deep, but
    // the one after the groups is found, so reading goes on. Shapes whose numbers are too large,
    // not a number or scaled to nothing are left out without failing the page.
    const std::pair<string, std::size_t> cases[] = {
        {"<g id='a'>" + dot + "<use href='#a'/></g>", 1},
        {"<use id='a' href='#b'/><use id='b' href='#a'/>", 0},
        {"<clipPath id='a' clip-path='url(#a)'>" + dot + "</clipPath><circle r='1' clip-path='url(#a)'/>", 1},
        {"<mask id='a'><circle r='1' fill='#fff' mask='url(#a)'/></mask><circle r='1' mask='url(#a)'/>", 1},
        {"<pattern id='a' width='1' height='1'><circle r='1' fill='url(#a)'/></pattern><circle r='1' fill='url(#a)'/>",
         1},
        {"<linearGradient id='a' href='#a'/><circle r='1' fill='url(#a)'/>", 0},
        {Repeated("<g>", 50000) + dot + Repeated("</g>", 50000) + dot, 1},
        {"<circle r='1e300'/><circle r='nan'/><circle r='1' transform='scale(0)'/><circle r='1' "
         "transform='scale(1e200)'/>",
         0},
    };
    for (const auto& [body, shapeCount] : cases) {
        const auto page = Read(Svg(body));
        // Ends the test here, since the next line would use a null page.
        ASSERT_TRUE(page) << body.substr(0, 60);
        EXPECT_EQ(FindAll<VUXPrtShapeElt>(page.Get()).size(), shapeCount) << body.substr(0, 60);
    }
}

}  // namespace
