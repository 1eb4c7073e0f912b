/*
 * Tests the object that loads a vector drawing and renders it to pixels, created by name through
 * the dictionary. A drawing is loaded from a buffer or a file, or set as a model; after that the
 * scale, size and margins decide how large the picture becomes. One group of tests fixes the error
 * codes and the checks reported on the way, the others look at single pixels or compare whole
 * pictures with those of rsvg-convert. Pixel rows are counted from the bottom, which the expected
 * positions depend on.
 */
#include <gmock/gmock.h>

#include "host/canvas/VUXIVectorImageRender.h"
#include "host/images/VUXPixelManager.h"
#include "host/kernel/VUXDictionary.h"
#include "tests/support/CheckReports.h"
#include "tests/support/ModelScenes.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;

class VectorImageRender : public testing::Test {
protected:
    // The length is passed along, so the text needs no terminator and may be empty.
    HRESULT Load(const std::string& iDocument, mm::VectorType iType = mm::SVG) {
        return render->LoadFromBuffer(iDocument.data(), static_cast<unsigned>(iDocument.size()), iType, &model);
    }

    // Adopted, so that the fixture holds the one reference that creation returned.
    VUXRef<VUXIVectorImageRender> render =
        VUXAdopt(static_cast<VUXIVectorImageRender*>(VUXCreateExternalObject("VUXVectorImageRenderImpl")));
    VUXPrtModel* model = nullptr;
    VUXPixelImage* image = nullptr;
    CheckReports reports;
};

TEST_F(VectorImageRender, IsFoundByItsInterfaceAndChoosesTheRasterEngine) {
    EXPECT_EQ(VUXQuery<VUXIVectorImageRender>(render.Get()), render);
    EXPECT_EQ(VUXMMRasterAdministrator::GetAdministrator()->GetFavoriteEngine(), "OpenAPI");
    // The engine chosen above lasts as long as the object: dropping the last reference puts the
    // other one back.
    render.Reset();
    EXPECT_EQ(VUXMMRasterAdministrator::GetAdministrator()->GetFavoriteEngine(), "Snowbound");
}

TEST_F(VectorImageRender, SaysWhatIsWrong) {
    // No model has been loaded yet. The calls up to SetModel each break one rule, and the list
    // below names the failed checks in the same order.
    EXPECT_EQ(render->RenderToPixelImage(&image), E_POINTER);
    // The scale is checked before the model, so this reports the scale although there is no model
    // either.
    EXPECT_EQ(render->SetScale(0), E_INVALIDARG);
    EXPECT_EQ(render->SetScale(1), E_POINTER);
    EXPECT_EQ(render->LoadFromFile("", mm::SVG, &model), E_FAIL);
    EXPECT_EQ(render->LoadFromBuffer(nullptr, 1, mm::SVG, &model), E_POINTER);
    EXPECT_EQ(Load(""), E_FAIL);
    EXPECT_EQ(Load("x", mm::UNKNOWN_TYPE), E_FAIL);
    // Text that cannot be parsed is not a failed check and adds nothing to the reports. It leaves
    // a model without pages behind, which is why rendering now gives E_FAIL where it gave
    // E_POINTER at first.
    EXPECT_EQ(Load("<svg"), E_FAIL);
    EXPECT_EQ(render->RenderToPixelImage(&image), E_FAIL);
    // Accepted without a look at the contents; the missing page list shows up when it is rendered.
    EXPECT_EQ(Load("x", mm::KSVG), S_OK);
    EXPECT_EQ(render->RenderToPixelImage(&image), E_POINTER);
    EXPECT_EQ(render->SetModel(ModelOf({nullptr}).Get(), &image), E_POINTER);
    EXPECT_THAT(reports.TakeExpressions(),
                ElementsAre("_pModel", "i_scale > 0.", "_pModel", "i_filePath.GetLengthInChar() > 0", "i_pBuffer",
                            "i_bufferLength > 0", "i_type != mm::UNKNOWN_TYPE", "pImageList->Size() > 0", "pImageList",
                            "pImageElt"));

    EXPECT_EQ(render->LoadFromFile("missing.svg", mm::SVG, &model), E_FAIL);
    EXPECT_EQ(render->LoadFromFile("missing.svg", mm::KSVG, &model), E_FAIL);
    ASSERT_EQ(Load("<svg width='500000' height='500000'/>"), S_OK);
    // An unsupported type leaves the model loaded before it in place, so the scale can still be
    // set below.
    EXPECT_EQ(render->LoadFromFile("other.ps", mm::PS, &model), E_NOTIMPL);
    EXPECT_EQ(render->SetScale(1), S_OK);
    // 500000 by 500000 is 250 billion pixels, which must end in an error code and not in a crash.
    EXPECT_EQ(render->RenderToPixelImage(&image), E_OUTOFMEMORY);
}

TEST_F(VectorImageRender, FitsTheModelWithinItsMargins) {
    int size[2] = {}, margins[4] = {};
    render->GetMarginsInPixels(margins);
    EXPECT_THAT(margins, ElementsAre(1, 1, 1, 1));
    ASSERT_EQ(Load("<svg width='100.4' height='50'/>"), S_OK);
    render->SetScale(2);
    render->GetSizeInPixels(size);
    // 100.4 times 2 is 200.8, given as 201. The margins are not part of this size.
    EXPECT_THAT(size, ElementsAre(201, 100));

    // The temporary array lives until the end of the statement, long enough for the call to read
    // it.
    render->SetSizeInPixels(std::array{47, 23}.data());
    render->SetMarginsInPixels(std::array{1, 2, 3, 4}.data());
    render->GetMarginsInPixels(margins);
    EXPECT_THAT(margins, ElementsAre(1, 2, 3, 4));
    // The size set above includes the margins, which are top, bottom, left and right in that
    // order. That leaves 47 - 3 - 4 = 40 columns and 23 - 1 - 2 = 20 rows, so the model of 4 by 2
    // is drawn ten times as large. SetModel renders at once.
    ASSERT_EQ(render->SetModel(ModelOf({ModelPage({ModelBox(0, 0, 4, 2, kModelWhite)}, 4, 2)}).Get(), &image), S_OK);
    // Unpainted pixels are zero in all four channels, so a white box can be told from the empty
    // margin.
    const Pixel white{255, 255, 255, 255}, nothing{};
    // The first two are opposite corners of the box, columns 3 to 42 and rows 2 to 21; the other
    // two lie one step outside them.
    EXPECT_THAT(
        (std::array{PixelAt(*image, 3, 2), PixelAt(*image, 42, 21), PixelAt(*image, 2, 1), PixelAt(*image, 43, 22)}),
        ElementsAre(white, white, nothing, nothing));
}

/// How many pixels clearly differ, and how many the second picture paints.
std::pair<int, int> Compare(const VUXPixelImage& iOurs, const VUXPixelImage& iTheirs) {
    // Walks over the size of the second picture, so the first must be at least as large.
    int different = 0, painted = 0;
    for (int y = 0; y < iTheirs.GetHeight(); ++y) {
        for (int x = 0; x < iTheirs.GetWidth(); ++x) {
            const Pixel a = PixelAt(iOurs, x, y), b = PixelAt(iTheirs, x, y);
            int distance = std::abs(a[3] - b[3]);
            // Colours are weighted by their opacity, so they hardly matter where a pixel is almost
            // transparent: red 255 against 0 at opacity 10 makes a distance of just 10.
            for (int i = 0; i < 3; ++i) distance = std::max(distance, std::abs(a[i] * a[3] - b[i] * b[3]) / 255);
            // Up to 48 of 255 is put down to smoothing at the edges.
            different += distance > 48;
            painted += b[3] > 0;
        }
    }
    return {different, painted};
}

TEST_F(VectorImageRender, DrawsSvgAsAnIndependentReaderDoes) {
    // Shared by all the drawings below, which refer to these by id. Several inherit from one
    // another through links, so that is tested along with them.
    const std::string definitions = R"svg(
        <linearGradient id="l"><stop stop-color="red"/><stop offset="100%" style="stop-color:#00f;stop-opacity:.5"/></linearGradient>
        <linearGradient id="l2" xlink:href="#l" gradientUnits="userSpaceOnUse" x2="10" spreadMethod="reflect" gradientTransform="rotate(45)"/>
        <radialGradient id="r" xlink:href="#l" fx=".3" fy=".3"/>
        <pattern id="p" x="-7" y="3" width="10" height="10" patternUnits="userSpaceOnUse"><rect width="5" height="7" fill="teal"/></pattern>
        <pattern id="p2" xlink:href="#p" patternTransform="rotate(90)"/>
        <clipPath id="c" clipPathUnits="objectBoundingBox"><circle cx=".5" cy=".5" r=".4"/><rect width=".3" height=".3"/></clipPath>
        <clipPath id="c2" transform="translate(5)"><path clip-rule="evenodd" d="M0 0h40v40H0zM10 10h9v9h-9z"/></clipPath>
        <mask id="m" width=".8"><rect width="50" height="25" fill="gray"/><circle cx="25" cy="30" r="12" fill="#fff"/></mask>
        <symbol id="s" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="currentColor"/></symbol>)svg";
    // Each body is drawn by itself on a square of 50 by 50. Some are broken on purpose, such as
    // the path with a stray word or the fill that refers to a missing id, and must still match the
    // other reader.
    const char* const bodies[] = {
        R"svg(<rect x="5" y="10%" width="10mm" height="2em" rx="8" fill="rgb(0%, 50%, 100%)" stroke="#0008" stroke-width="4"/>)svg",
        R"svg(<ellipse rx="20" ry="9" transform="translate(25,25) rotate(30) skewX(20)" fill="hsl(120,50%,40%)" stroke="navy" stroke-width="3"/>)svg",
        R"svg(<polyline points="5,5 45,15 5,45 30,45" fill="gold" stroke="black" stroke-width="3" stroke-linejoin="round" stroke-linecap="square"/>)svg",
        R"svg(<polygon points="25,2 40,48 2,18 48,18 10,48" fill-rule="evenodd"/>)svg",
        R"svg(<path d="M5 30a12 6 30 1 1 20-10A8 8 0 0025 40q5 9 9 0t9 0c5-9 0-9-5-15s0-9 5-9V5H30z" fill="pink" stroke="red"/>)svg",
        R"svg(<path d="m5 5 30-.5.5 30L5 40 9 error 0 0"/>)svg",
        R"svg(<g stroke="black" stroke-width="6" stroke-dasharray="9 4 2"><line x2="50" y1="9" y2="9" stroke-dashoffset="3"/>
              <line x2="50" y1="30" y2="30" stroke-dashoffset="-19"/></g>)svg",
        R"svg(<g fill="red" style="fill: green; stroke: blue !important"><circle cx="15" cy="15" r="9" fill="inherit"/>
              <circle cx="35" cy="35" r="9" display="none"/><g visibility="hidden"><circle cx="35" cy="15" r="9"/>
              <circle cx="15" cy="35" r="9" visibility="visible" fill="url(#missing) orange"/></g></g>)svg",
        R"svg(<rect x="8" y="8" width="34" height="34" fill="url(#l)" stroke="url(#r)" stroke-width="9"/>)svg",
        R"svg(<circle cx="-25" cy="12" r="11" transform="scale(-1 2)" fill="url(#l2)"/>)svg",
        R"svg(<circle cx="25" cy="25" r="22" fill="url(#p)" stroke="red"/>)svg",
        R"svg(<rect x="5" y="5" width="40" height="20" fill="url(#p2)"/><rect y="30" width="22" height="15" transform="scale(2 1)" fill="url(#p)"/>)svg",
        R"svg(<g clip-path="url(#c)"><rect x="5" y="5" width="20" height="40"/><rect x="25" y="5" width="20" height="40" fill="red"/></g>)svg",
        R"svg(<rect width="50" height="50" transform="rotate(10)" clip-path="url(#c2)"/>)svg",
        R"svg(<rect width="50" height="50" fill="purple" mask="url(#m)"/>)svg",
        R"svg(<g opacity=".5"><rect width="30" height="30" fill="red"/><rect x="9" y="9" width="30" height="30" fill="blue"/></g>)svg",
        R"svg(<rect width="30" height="30" fill="cyan"/><g style="mix-blend-mode:multiply"><rect x="9" y="9" width="30" height="30" fill="yellow"/>
              <rect x="15" y="15" width="9" height="9" fill="magenta"/></g>)svg",
        R"svg(<use xlink:href="#s" x="5" y="9" width="40" height="30" color="orange"/>)svg",
        R"svg(<svg x="5" y="5" width="30" height="40" viewBox="0 0 10 10" preserveAspectRatio="xMaxYMin slice"><circle cx="5" cy="5" r="6"/></svg>)svg",
        R"svg(<switch><rect systemLanguage="xx" width="50" height="50"/><circle r="30" fill="green"/><circle r="50"/></switch>)svg",
        R"svg(<text x="25" y="30" text-anchor="middle" font-family="DejaVu Sans" font-size="24" transform="rotate(9)">
              H<tspan dy="9" fill="red" font-weight="bold">E</tspan> </text>)svg",
    };
    // Without margins both pictures are 200 by 200 and their pixels lie on top of each other.
    render->SetMarginsInPixels(std::array{0, 0, 0, 0}.data());
    render->SetLineWidthSpecificationMode(1);
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        const std::string path =
            WriteFile("case.svg",
                      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                      "width='50' height='50' font-size='16'><defs>" +
                          definitions + "</defs>" + body + "</svg>");
        // Its zoom has to agree with the scale set below.
        ASSERT_EQ(RunCommand("rsvg-convert --zoom 4 -o " + path + ".png " + path).status, 0);
        const auto reference = VUXAdopt(VUXPixelImage::CreateFromFileEx(path + ".png"));
        // Compare reads four channels, so the reference is brought to that format first.
        reference->ChangeFormat(kPixelRGBA);
        ASSERT_EQ(render->LoadFromFile(path, mm::SVG, nullptr), S_OK);
        // Set after loading, because the scale is refused while there is no model.
        render->SetScale(4);
        ASSERT_EQ(render->RenderToPixelImage(&image), S_OK);

        // Readers place glyphs on the pixel grid each in their own way.
        const auto [different, painted] = Compare(*image, *reference);
        // The limit is a share of the painted area: a body that fills all 40000 pixels may differ
        // in fewer than 400, text in fewer than 8000. If the reference paints nothing the limit is
        // 0 and the test fails, so an empty picture cannot pass by accident.
        EXPECT_LT(different, painted / (std::string_view(body).starts_with("<text") ? 5 : 100));
    }
    // None of the drawings, the broken ones included, may trip an internal check.
    EXPECT_THAT(reports.TakeExpressions(), ElementsAre());
}

TEST_F(VectorImageRender, DrawsATurnedPatternHoweverFine) {
    const auto draw = [&](const std::string& iPeriod) {
        // The view box of 2 by 2 is stretched to one period, and the red rectangle covers its left
        // half. The other half stays transparent, so opacity alone tells the two apart.
        ASSERT_EQ(Load("<svg width='400' height='400'><pattern id='p' patternUnits='userSpaceOnUse' viewBox='0 0 2 2' "
                       "patternTransform='rotate(45)' width='" +
                       iPeriod + "' height='" + iPeriod +
                       "'><rect width='1' height='2' fill='red'/></pattern>"
                       "<rect width='400' height='400' fill='url(#p)'/></svg>"),
                  S_OK);
        render->SetMarginsInPixels(std::array{0, 0, 0, 0}.data());
        render->SetScale(1);
        ASSERT_EQ(render->RenderToPixelImage(&image), S_OK);
    };
    // Red where the document's x + y, modulo 10, is below 5: 202 in the first of these pixels, 207 in the second.
    draw("7.0710678");
    // Row 299 from the bottom has its centre at 400 - 299.5 = 100.5 in the document, and column
    // 101 at 101.5, together 202. Along the turned axis the distance is (x + y) divided by the
    // square root of 2, so a period of 7.0710678 repeats whenever x + y grows by 10.
    EXPECT_NEAR(PixelAt(*image, 101, 299)[3], 255, 20);
    EXPECT_NEAR(PixelAt(*image, 106, 299)[3], 0, 20);
    draw("0.0001");
    // Thousands of stripes now fall within one pixel. Half of them are red, so the opacity has to
    // average out at about half of 255, and the drawing must still finish.
    EXPECT_NEAR(PixelAt(*image, 101, 299)[3], 128, 10);
}

TEST_F(VectorImageRender, DrawsAnEmbeddedImageTheRightWayUp) {
    // A PNG of one red pixel above one blue.
    ASSERT_EQ(Load("<svg width='40' height='40'><image width='40' height='40' href='data:image/png;base64,"
                   "iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAIAAAAW4yFwAAAADUlEQVR4nGP4"
                   "zwAC/wEIAAH/2ZC7NQAAAABJRU5ErkJggg=='/></svg>"),
              S_OK);
    render->SetScale(1);
    ASSERT_EQ(render->RenderToPixelImage(&image), S_OK);
    // One by two pixels keep their proportions in the square of 40, so the picture is 20 wide and
    // centred, and column 5 stays empty. Rows count from the bottom, so red is expected at 36 and
    // blue at 3.
    EXPECT_THAT((std::array{PixelAt(*image, 20, 36), PixelAt(*image, 20, 3), PixelAt(*image, 5, 20)}),
                ElementsAre(Pixel{255, 0, 0, 255}, Pixel{0, 0, 255, 255}, Pixel{}));
}

}  // namespace
