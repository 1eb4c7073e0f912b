/*
 * Checks the SVG text that the QXML generator makes from its drawing calls. The fixture begins a
 * job on an A4 page, and the tests call the generator, partly through its driver functions. Tree,
 * Content, Shapes and Outline then reduce the XML to what a test compares. Content and Shapes also
 * begin the next job, so several checks can share a test, while Tree leaves the job ended. Heights
 * are expected from the top of the page: on 297 mm, a y of 20 is written as 277.
 */
#include <cstdlib>
#include <numbers>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drivers/qxml/VUXPrintQXMLGenerator.h"
#include "framework/generator/VUXPrintGroupProperties.h"
#include "host/fonts/VUXFontTable.h"
#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXDictionary.h"
#include "host/scene/attributes/VUXLineAttributes.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/XmlText.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPoints[] = {10, 20, 30, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
constexpr const char* kPlainStyle =
    "<g stroke='rgb(0, 0, 0)' stroke-width='0' stroke-linecap='butt' stroke-linejoin='miter' fill='none'>";
constexpr const char* kLine = "<path d='M 10 277 L 30 277'/>";

/// Opens the driver's side to the tests.
class OpenGenerator : public VUXPrintQXMLGenerator {
public:
    using VUXPrintQXMLGenerator::DrvDefineColor;
    using VUXPrintQXMLGenerator::DrvDrawArcCircle;
    using VUXPrintQXMLGenerator::DrvDrawArcEllipse;
    using VUXPrintQXMLGenerator::DrvDrawBitmap;
    using VUXPrintQXMLGenerator::DrvDrawPolyBezier;
    using VUXPrintQXMLGenerator::DrvDrawPolyline;
    using VUXPrintQXMLGenerator::DrvFillArea;
    using VUXPrintQXMLGenerator::DrvLineTo;
    using VUXPrintQXMLGenerator::DrvMoveTo;
    using VUXPrintQXMLGenerator::DrvSelectDrawColor;
    using VUXPrintQXMLGenerator::DrvSelectFillColor;
    using VUXPrintQXMLGenerator::EncodeImageDataURI;
};

// The pattern is a regular expression, and each match in the text is replaced. kLine can serve as
// a pattern because it contains no special characters.
std::string Replaced(const std::string& iText, const char* iPattern, const char* iReplacement) {
    return std::regex_replace(iText, std::regex(iPattern), iReplacement);
}

std::string JpegUri(const VUXPixelImage& iImage) {
    std::vector<unsigned char> bytes;
    WriteToMemoryJPEGPixelImage(&iImage, bytes, 75);
    return "data:image/jpg;base64," + vuxprt::svg::Base64(bytes);
}

VUXRef<VUXPixelImage> ImageOf(int iWidth, int iHeight, VUXPixelImageFormat iFormat,
                              std::initializer_list<unsigned char> iBytes = {}) {
    const auto image = VUXAdopt(VUXPixelImage::Create(iWidth, iHeight, iFormat));
    // The bytes fill the start of the pixels, so there must be no more of them than the image
    // holds. Pixels are 0.1 mm wide, and 100 by 50 of them make 10 by 5 mm.
    std::ranges::copy(iBytes, image->GetPixelsToModify());
    image->SetXPixelSize(0.1f);
    image->SetYPixelSize(0.1f);
    return image;
}

class QxmlGeneratorTest : public testing::Test {
protected:
    QxmlGeneratorTest() {
        _parameters.SetCurrentForm(VUXPrintForm("A4 ISO", 210, 297));
        _parameters.GetCurrentForm().SetOrientation(kOrientationPortrait);
        _parameters.SetRotation(kRotation0);
        _parameters.SetMargins(0, 0, 0, 0);
        _generator.Begin(_parameters);
    }

    void Line() { _generator.DrawPolyline(2, kPoints); }

    /// Ends the job and answers its tree, with apostrophes for quotation marks.
    std::string Tree() {
        _generator.End();
        return Replaced(XmlText(_generator.GetXMLElement()), "\"", "'");
    }
    /// What a single page holds. The next job is begun.
    std::string Content() {
        const std::string content = Replaced(Tree(), "^<svg[^>]*>|</svg>$", "");
        _generator.Begin(_parameters);
        return content;
    }
    /// The same without any style group.
    std::string Shapes() { return Replaced(Content(), "<g stroke[^>]*>|</g>", ""); }
    /// Style groups become <g>, and shapes that are the usual line become L.
    static std::string Outline(const std::string& iTree) {
        return Replaced(Replaced(iTree, "<g stroke[^>]*>", "<g>"), kLine, "L");
    }

    VUXPrintParameters _parameters;
    OpenGenerator _generator;
};

TEST(QxmlValuesTest, Base64PadsTheLastGroup) {
    const unsigned char bytes[] = {'f', 'o', 'o', 0xFB, 0xFF};
    // One, three and five bytes leave a last group of one, three and two, hence two, no and one
    // padding signs. The bytes 0xFB and 0xFF also bring in both + and /.
    EXPECT_EQ(vuxprt::svg::Base64({bytes, 1}), "Zg==");
    EXPECT_EQ(vuxprt::svg::Base64({bytes, 3}), "Zm9v");
    EXPECT_EQ(vuxprt::svg::Base64(bytes), "Zm9v+/8=");
}

TEST(QxmlFactoryTest, IsFoundByNameAndHasNoTreeBeforeItsFirstJob) {
    const auto generator =
        VUXAdopt(static_cast<VUXPrintQXMLGenerator*>(VUXCreateExternalObject("VUXPrintQXMLGenerator")));
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->GetLanguage(), "QXML");
    EXPECT_TRUE(generator->GetProperties()->IsAKindOf("VUXPrintQXMLProperties"));
    // No job has begun, so there is no page to take the group and still no tree after the call.
    generator->BeginGroup("early");
    EXPECT_FALSE(generator->GetXMLElement());
}

TEST(QxmlPropertiesTest, ListsEachFamilyOnceAndMapsTheNativeOnes) {
    vuxhost::SetFontTable({{.name = "Kanji.font"},
                           {.name = "cour.ttf", .kind = kFontKindTrueType, .familyName = "Courier New"},
                           {.name = "courbd.ttf", .kind = kFontKindTrueType, .familyName = "Courier New"},
                           {.name = "Arial.font"}});
    const VUXPrintQXMLProperties properties;
    vuxhost::ResetFontTable();
    // The ending .font is dropped, the two Courier files share one family, and the names come out
    // sorted. The mapping keeps the same order.
    EXPECT_THAT(properties.GetFontNames(), ElementsAre("Arial", "Courier New", "Kanji"));
    EXPECT_THAT(properties.GetFontMapping(), ElementsAre("Arial", "Courier New", "Discretized"));
}

TEST_F(QxmlGeneratorTest, AnEmptyPageHasOnlyItsSizeAndAnEndedJobTakesNothingMore) {
    _generator.End();
    // This tree is kept beyond the next job. The last check shows that it is not reused and that
    // the line drawn after End did not reach it.
    const VUXIDOMElement_var first = _generator.GetXMLElement();
    Line();
    _parameters.GetCurrentForm().SetOrientation(kOrientationLandscape);
    _generator.Begin(_parameters);
    EXPECT_EQ(Tree(), "<svg width='297' height='210'/>");
    EXPECT_EQ(XmlText(first), R"(<svg width="210" height="297"/>)");
}

TEST_F(QxmlGeneratorTest, AStyleGroupCarriesTheStroke) {
    // Gaps are negative in the segments and positive in the dash array. Line type 21 has a single
    // segment and gives no dash array at all.
    const float dashes[] = {2, -1, 0.5f, -1};
    VUXSetLinetypeSegments(20, 4, dashes);
    VUXSetLinetypeSegments(21, 1, dashes);
    _generator.DefineColor(3, 1, 0.5f, 0);
    _generator.SelectDrawColor(3);
    _generator.SetDrawWidth(0.35f);
    _generator.SetLineCap(kLineCapSquare);
    _generator.SetLineJoin(kLineJoinBevel);
    _generator.SetLineStyle(20);
    Line();
    // A join passed as a cap and a cap passed as a join are not recognised and fall back to butt
    // and miter.
    _generator.SetLineCap(kLineJoinRound);
    _generator.SetLineJoin(kLineCapRound);
    _generator.SetLineStyle(21);
    Line();
    EXPECT_EQ(Replaced(Content(), kLine, "L"),
              "<g stroke='rgb(255, 127, 0)' stroke-width='0.35' stroke-linecap='square' stroke-linejoin='bevel' "
              "stroke-dasharray='2, 1, 0.5, 1' fill='none'>L</g>"
              "<g stroke='rgb(255, 127, 0)' stroke-width='0.35' stroke-linecap='butt' stroke-linejoin='miter' "
              "fill='none'>L</g>");
}

TEST_F(QxmlGeneratorTest, OnlyARealChangeStartsAStyleGroup) {
    Line();
    _generator.SelectDrawColor(7);  // As black as colour 0.
    _generator.DrvDefineColor(300, 1, 0, 0);
    _generator.DrvSelectDrawColor(300);
    _generator.DrvSelectFillColor(-1);
    // Defining colour 1 changes nothing yet. Selecting it for filling below starts a group, though
    // the group's own fill stays 'none'.
    _generator.DefineColor(1, 0, 0, 1);
    _generator.SetLineStyle(kLineStyleSolid, 0, nullptr);
    _generator.SetLineStyle(kLineStylePerSegment, 0, nullptr);
    Line();
    _generator.SelectFillColor(1);
    Line();
    _generator.SetTextAttribute(kTextHeight, 5.0f);
    Line();
    // Two changes before one shape cost a single group, for the group is opened by the shape.
    _generator.SetLineStyle(kLineStyleDashed, 0, nullptr);
    _generator.SetDrawWidth(1);
    Line();
    EXPECT_EQ(Outline(Content()), "<g>LL</g><g>L</g><g>L</g><g>L</g>");
}

TEST_F(QxmlGeneratorTest, LaterPagesStartAfreshAndKeepTheirShapesAndViewBox) {
    _generator.DefineColor(1, 1, 0, 0);
    // The page break closes this group, so the EndGroup after it has nothing to close, and the
    // line still lands on the second page.
    _generator.BeginGroup("open");
    _generator.StartNewPage();
    _generator.EndGroup();
    Line();
    // The box is counted from the top like the shapes: 297 - 20 - 250 = 27. It is not carried over
    // to the third page.
    _generator.SetViewport(10, 20, 190, 250);
    _parameters.GetCurrentForm().SetOrientation(kOrientationLandscape);
    _generator.StartNewPage(_parameters);
    // Colour 1 was defined as red on the first page and is expected black here, since a new page
    // resets the colours. The stroke width is 0.1 on later pages, not the 0 of the first.
    _generator.SelectDrawColor(1);
    _generator.DrvMoveTo(1, 2);
    const std::string style =
        "<g stroke='rgb(0, 0, 0)' stroke-width='0.1' stroke-linecap='butt' stroke-linejoin='miter' fill='none'>";
    EXPECT_EQ(Tree(),
              "<svg><svg width='210' height='297'><g id='open'/></svg>"
              "<svg width='210' height='297' viewBox='10 27 190 250'>" +
                  style + kLine + "</g></svg><svg width='297' height='210'>" + style +
                  "<path d='M 1 208'/></g></svg></svg>");
}

TEST_F(QxmlGeneratorTest, TheViewBoxFollowsTheReferentialAndGivesWayToABanner) {
    _parameters.SetSaveWithImageReferentialKept(1);
    _generator.Begin(_parameters);
    // With the referential kept, y is negated instead of measured from 297: the line is at -20 and
    // the box starts at -(10 + 50) = -60.
    _generator.SetViewport(5, 10, 100, 50);
    Line();
    EXPECT_EQ(Outline(Tree()),
              "<svg width='210' height='297' viewBox='5 -60 100 50'><g><path d='M 10 -20 L 30 -20'/></g></svg>");

    _parameters.SetBannerPosition(kBannerTop);
    _generator.Begin(_parameters);
    _generator.SetViewport(5, 10, 100, 50);
    EXPECT_THAT(Tree(), Not(HasSubstr("viewBox")));
}

TEST_F(QxmlGeneratorTest, MovesAndLinesWaitAsOnePathInTheirOwnStyle) {
    // Numbers have six significant digits: 297 + 1234270 = 1234567 becomes 1.23457e+06. The second
    // move starts a path of its own.
    _generator.DrvMoveTo(1e-5f, -1234270);
    _generator.DrvMoveTo(10, 20);
    _generator.DrvLineTo(30, 20);
    // 256 is out of range and changes nothing, so it must not cut the waiting path in two. The
    // width set at the end writes the path in the old style, and no group for width 2 appears
    // because no shape follows.
    _generator.DrvSelectFillColor(256);
    _generator.DrvLineTo(30, 40);
    _generator.SetDrawWidth(2);
    EXPECT_EQ(Content(),
              std::string(kPlainStyle) + "<path d='M 1e-05 1.23457e+06'/><path d='M 10 277 L 30 277 L 30 257'/></g>");
}

TEST_F(QxmlGeneratorTest, WritesPolylinesCurvesAndAreas) {
    _generator.DrvDrawPolyline(1, kPoints, 0);
    _generator.DrvDrawPolyline(3, nullptr, 0);
    _generator.DrvDrawPolyBezier(3, kPoints);
    _generator.DrvFillArea(1, nullptr, kPoints);
    // The refused calls leave no shape but do open a style group. Outline's pattern also swallows
    // the slash of an empty element, so the empty group reads like an opening one.
    EXPECT_EQ(Outline(Content()), "<g>");

    // The third point has no partner and is left as a bare move. Of the six curve points below,
    // the first four are used.
    _generator.DrvDrawPolyline(3, kPoints, 1);
    _generator.DrvDrawPolyBezier(6, kPoints);
    EXPECT_EQ(Shapes(), "<path d='M 10 277 L 30 277 M 30 257'/><path d='M 10 277 C 30 277 30 257 50 237'/>");

    // Counts of 0 and -2 are skipped and use up no points, so the second polygon begins at the
    // fourth point.
    const int counts[] = {0, 3, -2, 4};
    _generator.DefineColor(0, 0, 0, 1);
    _generator.DrvFillArea(4, counts, kPoints);
    EXPECT_EQ(Shapes(),
              "<path d=' M 10 277 L 30 277 L 30 257 z M 50 237 L 70 217 L 90 197 L 110 177 z' stroke='none' "
              "fill='rgb(0, 0, 255)'/>");
}

TEST_F(QxmlGeneratorTest, NumbersIgnoreTheProcessLocale) {
    UseCommaLocale();
    constexpr float kLongLine[] = {0.5f, 0.25f, 1234.5f, 297};
    _generator.SetDrawWidth(0.35f);
    _generator.DrvDrawPolyline(2, kLongLine, 0);
    // Equal angles mean the full ellipse. pi / 8 is 22.5 degrees, written negative because SVG's y
    // axis points down.
    _generator.DrvDrawArcEllipse(1.5f, 148.5f, 2.5f, 0.75f, 0, 0, kPi / 8, 0);
    EXPECT_EQ(Content(),
              "<g stroke='rgb(0, 0, 0)' stroke-width='0.35' stroke-linecap='butt' stroke-linejoin='miter' fill='none'>"
              "<path d='M 0.5 296.75 L 1234.5 0'/>"
              "<ellipse cx='1.5' cy='148.5' rx='2.5' ry='0.75' transform='rotate(-22.5 1.5,148.5)'/></g>");
}

TEST_F(QxmlGeneratorTest, TellsCirclesFromArcs) {
    const char* const kCircle = "<circle cx='100' cy='197' r='10'/>";
    // Equal angles or a span beyond 2 pi give a circle, but a tiny span does not, even when its
    // ends print alike. An end below the start goes on past zero: from pi / 2 to 0 is three
    // quarters of a turn, so the large-arc flag is 1. With fill 1 a partial arc becomes a sector
    // through the centre.
    const struct {
        float start, end;
        int fill;
        const char* expected;
    } kCases[] = {
        {0, 2 * kPi, 0, kCircle},
        {1, 1, 2, kCircle},
        {0, 7, 0, kCircle},
        {0, 0, 1, "<circle cx='100' cy='197' r='10' stroke='none' fill='rgb(0, 0, 0)'/>"},
        {0, 0.00001f, 0, "<path d='M 110 197 A 10 10 0 0 0 110 197'/>"},
        {0, kPi / 2, 0, "<path d='M 110 197 A 10 10 0 0 0 100 187'/>"},
        {0, 3 * kPi / 2, 0, "<path d='M 110 197 A 10 10 0 1 0 100 207'/>"},
        {kPi / 2, 0, 0, "<path d='M 100 187 A 10 10 0 1 0 110 197'/>"},
        {3 * kPi / 2, 0, 1,
         "<path d='M 100 197 L 100 207 A 10 10 0 0 0 110 197 z' stroke='none' fill='rgb(0, 0, 0)'/>"},
    };
    for (const auto& [start, end, fill, expected] : kCases) {
        _generator.DrvDrawArcCircle(100, 100, 10, start, end, fill);
        EXPECT_EQ(Shapes(), expected) << start << " to " << end;
    }
}

TEST_F(QxmlGeneratorTest, ACircularArcJoinsAClosedFigure) {
    _generator.BeginClosedFigure();
    _generator.DrawArcCircle(100, 100, 10, 0, kPi, 0);
    _generator.EndClosedFigure();
    const std::string shapes = Shapes();
    // Inside a closed figure the arc must arrive as ordinary path points and not as an arc
    // command, and the figure is filled.
    EXPECT_EQ(shapes.find(" A "), std::string::npos) << shapes;
    EXPECT_NE(shapes.find("fill='rgb(0, 0, 0)'"), std::string::npos) << shapes;
}

TEST_F(QxmlGeneratorTest, EllipsesTurnTheOtherWay) {
    _generator.DrvDrawArcEllipse(105, 148.5f, 20, 10, 0, 2 * kPi, kPi / 6, 0);
    // Turned by 90 degrees, the arc starts 20 above the centre, at 197 - 20 = 177, and ends 10 to
    // its left. The tilt of 0 in the next call is negated too and prints as -0.
    _generator.DrvDrawArcEllipse(100, 100, 20, 10, 0, kPi / 2, kPi / 2, 0);
    _generator.DrvDrawArcEllipse(100, 100, 20, 10, 0, kPi / 2, 0, 1);
    EXPECT_EQ(Shapes(),
              "<ellipse cx='105' cy='148.5' rx='20' ry='10' transform='rotate(-30 105,148.5)'/>"
              "<path d='M 100 177 A 20 10 -90 0 0 90 197'/>"
              "<path d='M 100 197 L 120 197 A 20 10 -0 0 0 100 187 z' stroke='none' fill='rgb(0, 0, 0)'/>");
}

TEST_F(QxmlGeneratorTest, AnImageIsAJpegOutsideAnOutdatedStyleGroup) {
    const auto image = ImageOf(100, 50, kPixelRGBA, {200, 10, 10, 255});
    const std::string element = "<image x='10' y='272' width='10' height='5' xlink:href='" + JpegUri(*image) + "'/>";
    Line();
    _generator.DrvDrawBitmap(10, 20, image.Get());
    // The first image stays in the open group. The new width closes that group, and none is opened
    // for the second image, which needs no stroke.
    _generator.SetDrawWidth(1);
    _generator.DrvDrawBitmap(10, 20, image.Get());
    EXPECT_EQ(Content(), std::string(kPlainStyle) + kLine + element + "</g>" + element);
}

TEST_F(QxmlGeneratorTest, EveryKnownEncodingHasTheSameMediaType) {
    const auto encoded = [document = _generator.GetXMLElement()->GetOwnerDocument()](const char* iFormat) {
        const vuxprt::svg::Element element(document, "image");
        OpenGenerator::EncodeImageDataURI(element, ImageOf(1, 1, kPixelRGB).Get(), iFormat);
        return XmlText(element.Get());
    };
    // Each format's signature, in base64.
    EXPECT_THAT(encoded("JPEG"), HasSubstr("data:image/jpg;base64,/9j/"));
    EXPECT_THAT(encoded("PNG"), HasSubstr("data:image/jpg;base64,iVBORw0K"));
    EXPECT_THAT(encoded("BMP"), HasSubstr("data:image/jpg;base64,Qk"));
    EXPECT_EQ(encoded("GIF"), "<image/>");
}

TEST_F(QxmlGeneratorTest, MasksHideTheWhollyTransparentPixelsOnRequest) {
    // Alpha 0, 1 and 255 become black, white and white in the mask, so only wholly transparent
    // pixels are hidden. The plain image drawn between the two takes no mask and no number, hence
    // the ids Mask0 and Mask1.
    const auto image = ImageOf(3, 1, kPixelRGBA, {9, 9, 9, 0, 9, 9, 9, 1, 9, 9, 9, 255});
    const auto mask = ImageOf(3, 1, kPixelRGB, {0, 0, 0, 255, 255, 255, 255, 255, 255});
    setenv("VUXPRINT_QXML_WITH_MASK_FOR_RGBA", "", 1);
    for (const auto& drawn : {image, mask, image}) _generator.DrvDrawBitmap(10, 20, drawn.Get());
    unsetenv("VUXPRINT_QXML_WITH_MASK_FOR_RGBA");

    const std::string frame = " x='10' y='276.9' width='0.3' height='0.1'";
    // This has to be built before the mask's pixel size is changed below.
    const std::string plain = "<image" + frame + " xlink:href='" + JpegUri(*mask) + "'/>";
    // A JPEG file records the pixel size, which a mask leaves at its default.
    mask->SetXPixelSize(VUXPixelImage::kDefaultPixelSize);
    mask->SetYPixelSize(VUXPixelImage::kDefaultPixelSize);
    const std::string maskImage = "<image" + frame + " xlink:href='" + JpegUri(*mask) + "'/>";
    const auto masked = [&](const std::string& iId) {
        return "<defs><mask id='" + iId + "' maskUnits='userSpaceOnUse'" + frame + ">" + maskImage +
               "</mask></defs><image" + frame + " xlink:href='" + JpegUri(*image) + "' mask='url(#" + iId + ")'/>";
    };
    EXPECT_EQ(Content(), masked("Mask0") + plain + masked("Mask1"));
}

TEST_F(QxmlGeneratorTest, UprightPatternsAreDefinedAndTurnedOnesBecomeImages) {
    const auto tile = ImageOf(2, 1, kPixelRGB, {255, 0, 0, 0, 0, 255});
    // The vectors hold repeats per millimetre and an offset, so the tile is 1 / 0.1 = 10 by 1 /
    // 0.2 = 5 and starts at 1 / 0.1 = 10 and 4 / 0.2 = 20.
    float u[] = {0.1f, 0, 0, -1};
    float v[] = {0, 0.2f, 0, -4};
    float flat[] = {0, 0, 0, 0};
    float sheared[] = {0.1f, 0.1f, 0, 0};
    _generator.SetFillMode(kFillModePattern);
    _generator.SetPattern(tile.Get(), sheared, v);
    _generator.FillPolygon(3, kPoints);
    _generator.DrawArcCircle(100, 100, 10, 0, 2 * kPi, 1);
    const VUXIDOMNode_var first = _generator.GetXMLElement()->GetFirstChild()->GetFirstChild();
    EXPECT_EQ(first->GetNodeName(), "image");
    EXPECT_EQ(first->GetNextSibling()->GetNodeName(), "image");

    _generator.Begin(_parameters);
    // A pattern takes a number even if it cannot be defined, and the numbers restart with the job:
    // the third one set here is Pattern2.
    _generator.SetPattern(tile.Get(), sheared, v);
    _generator.SetPattern(tile.Get(), flat, v);
    _generator.SetPattern(tile.Get(), u, v);
    _generator.DrvDrawArcCircle(100, 100, 10, 0, 0, 1);
    EXPECT_EQ(Shapes(),
              "<defs><pattern id='Pattern2' patternUnits='userSpaceOnUse' x='10' y='20' width='10' height='5' "
              "viewBox='0 0 10 5'><image x='0' y='0' width='10' height='5' xlink:href='" +
                  JpegUri(*tile) +
                  "'/></pattern></defs><circle cx='100' cy='197' r='10' stroke='none' fill='url(#Pattern2)'/>");
}

TEST_F(QxmlGeneratorTest, GroupsNestAndInterruptTheStyle) {
    Line();
    _generator.BeginGroup("G1");
    Line();
    _generator.BeginGroup("");
    _generator.EndGroup();
    Line();
    _generator.EndGroup();
    // This is one EndGroup too many and is ignored. A style group does not cross the border of a
    // named group, so the shapes on either side get their own.
    _generator.EndGroup();
    Line();
    EXPECT_EQ(Outline(Content()), "<g>L</g><g id='G1'><g>L</g><g/><g>L</g></g><g>L</g>");
}

TEST_F(QxmlGeneratorTest, ALinkServesTheGroupsUntilTheNextProperties) {
    // With "image" as its last member, a link leaves an ordinary group. A named element is linked
    // by its id alone, without the page; otherwise the address is used, escaped for XML. With
    // neither, no link attribute is written.
    const std::pair<VUXPrintLinkURI, std::string> kCases[] = {
        {{"page.svg", "E7", "image"}, "<g id='G'/>"},
        {{"page.svg", "E7", ""}, "<a id='G' xlink:href='#E7'/>"},
        {{"a?b=\"<\"&c", "", ""}, "<a id='G' xlink:href='a?b=&quot;&lt;&quot;&amp;c'/>"},
        {{"", "", ""}, "<a id='G'/>"},
    };
    for (const auto& [link, expected] : kCases) {
        VUXPrintGroupProperties linked("", &link, nullptr);
        // Properties that carry an object of another class end the link, which has served two
        // groups by then.
        VUXPrintGroupProperties notALink("", &_generator, nullptr);
        _generator.SetGroupProperties(linked);
        for (int i = 0; i < 3; ++i) {
            if (i == 2) _generator.SetGroupProperties(notALink);
            _generator.BeginGroup("G");
            _generator.EndGroup();
        }
        EXPECT_EQ(Content(), expected + expected + "<g id='G'/>");
    }
}

TEST_F(QxmlGeneratorTest, TextsAreOutlinesOrNothing) {
    _generator.DrawGeometricText(50, 50, "A");
    EXPECT_THAT(Shapes(), testing::StartsWith("<path d='M "));

    static_cast<VUXPrintQXMLProperties*>(_generator.GetProperties())->SetTextAsGeometry(0);
    _generator.Begin(_parameters);
    // With text as geometry switched off, the text leaves nothing, and the line after it shows
    // that the page still takes shapes.
    _generator.DrawGeometricText(50, 50, "A");
    Line();
    EXPECT_EQ(Shapes(), kLine);
}

}  // namespace
