/*
 * Reads SVG drawings and QXML jobs as print images and checks their size, the points they draw and
 * what printing them returns. One small drawing, a single line, serves most tests. Replaying an
 * image into a recording generator reduces it to a short text of its points, so images from
 * different sources can be compared directly. The QXML tests work on DOM elements, and one of them
 * first prints a job into such an element and then reads it back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drivers/qxml/VUXPrintXMLDevice.h"
#include "drivers/qxml/VUXPrintXMLImage.h"
#include "framework/images/VUXPrintFileImage.h"
#include "framework/images/VUXPrintMultiPageFileImage.h"
#include "framework/images/VUXPrintMultiPageImage.h"
#include "host/xml/VUXDomBuilder.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/RoadFakes.h"

namespace vuxtest {
namespace {

using testing::FloatNear;
using testing::Pair;

constexpr std::string_view kDrawing = R"(<svg width="100mm" height="50mm" viewBox="0 0 100 50"><title>Rod</title>
                                           <line x1="10" y1="10" x2="90" y2="30" stroke="red"/></svg>)";

auto IsSize(float iWidth, float iHeight) { return Pair(FloatNear(iWidth, 1e-3f), FloatNear(iHeight, 1e-3f)); }

std::pair<float, float> SizeOf(VUXPrintImage& ioImage) {
    std::pair<float, float> size;
    EXPECT_EQ(ioImage.GetSize(size.first, size.second), 1);
    return size;
}

/// The points that an image draws at full size, and a "|" between pages.
std::string Replayed(VUXPrintImage& ioImage) {
    RecordingGenerator generator;
    EXPECT_EQ(ioImage.Decode(&generator, PlainA4()), 1);
    std::string text;
    for (const std::string& call : generator.GetCalls()) {
        if (call == "DrvFormFeed") text += '|';
        // Keeps the arguments alone, from the bracket on, so that moves and lines read the same.
        if (call.starts_with("DrvMoveTo") || call.starts_with("DrvLineTo")) text += call.substr(call.find('('));
    }
    return text;
}

VUXIDOMElement_var Parsed(std::string_view iText) {
    VUXIDOMDocument_var document;
    VUXIDOMElement_var root;
    VUXIXMLDOMDocumentBuilder().Parse(VUXMakeRef<VUXISAXInputSource>(VUXUnicodeString(iText), "test"), document);
    document->GetDocumentElement(root);
    return root;
}

using SvgInterpreter = RoadTest;

TEST_F(SvgInterpreter, ServesFilesBuffersAndElementsInMillimetres) {
    const std::string path = WriteFile("rod.svg", kDrawing);
    VUXPrintFileImage file(path.c_str(), "SVG");
    VUXPrintFileImage buffer(kDrawing.data(), kDrawing.size(), "SVG");
    VUXPrintMultiPageFileImage pages(path, "SVG");
    VUXPrintXMLImage element(Parsed(kDrawing), "SVG");
    // The list's type is spelled out because the four pointers have different types and need their
    // common base.
    for (VUXPrintImage* image : std::initializer_list<VUXPrintImage*>{&file, &buffer, &pages, &element}) {
        SCOPED_TRACE(image->IsA());
        EXPECT_THAT(SizeOf(*image), IsSize(100, 50));
        // The page counts y upwards from its lower edge while SVG counts downwards: 50 - 10 = 40
        // and 50 - 30 = 20.
        EXPECT_EQ(Replayed(*image), "(10,40)(90,20)");
        EXPECT_EQ(image->Print(&_device, _parameters), 1);
        EXPECT_EQ(Output(), "[]");
        EXPECT_EQ(_writer->GetTitle(), "Rod");
    }
    EXPECT_EQ(pages.GetPageCount(), 1U);
    pages.SetCurrentPage(2);
    // The file has a single page, so the chosen one does not exist and printing returns 0.
    EXPECT_EQ(pages.Print(&_device, _parameters), 0);
}

TEST_F(SvgInterpreter, ABadFileHasNoSizeAndDoesNotPrint) {
    // The cut file still states its width and height but ends before its closing tag, so it is not
    // well-formed XML. The last one is well-formed, but its root is no drawing.
    for (const std::string& path : {SandboxPath("absent.svg"), WriteFile("empty.svg", ""),
                                    WriteFile("cut.svg", kDrawing.substr(0, 120)), WriteFile("other.svg", "<html/>")}) {
        VUXPrintFileImage image(path.c_str(), "SVG");
        float width = 0, height = 0;
        EXPECT_EQ(image.GetSize(width, height), 0) << path;
        EXPECT_EQ(image.Print(&_device, _parameters), 0) << path;
    }
    EXPECT_EQ(VUXPrintXMLImage(Parsed("<report/>"), "QXML").Print(&_device, _parameters), 0);
}

TEST_F(SvgInterpreter, AQxmlJobComesBackPageByPageOnItsPaper) {
    const auto drawing = VUXMakeRef<VUXPrintFileImage>(kDrawing.data(), kDrawing.size(), "SVG");
    const auto first = VUXMakeRef<VUXPrintParameters>(PlainA4());
    const auto second = VUXMakeRef<VUXPrintParameters>(PlainA4());
    // Moves the second page's drawing by (5, 100), so (10, 40) and (90, 20) come back as (15, 140)
    // and (95, 120).
    second->SetPosition(5, 100);
    VUXPrintMultiPageImage job;
    job.AddImage(drawing.Get(), first.Get());
    job.AddImage(drawing.Get(), second.Get());
    const VUXIDOMElement_var receiver = Parsed("<report/>");
    VUXPrintXMLDevice device(receiver, "QXML");
    ASSERT_EQ(job.Print(&device, *first), 1);

    // The job can be read from the element that received it or from the child that the device put
    // there; both give both pages.
    for (const VUXIDOMElement_var& element : {receiver, VUXIDOMElement_var(receiver->GetFirstChild())}) {
        VUXPrintXMLImage image(element, "QXML");
        EXPECT_THAT(SizeOf(image), IsSize(210, 297));
        EXPECT_EQ(Replayed(image), "(10,40)(90,20)|(15,140)(95,120)");
    }
}

TEST_F(SvgInterpreter, AQxmlPageOffItsPaperShowsItsDrawnPartWithItsHairlines) {
    // The view box lies wholly above y = 0, off the paper that width and height describe. Size and
    // points therefore follow the box: 100 by 50, with y = -40 ending up 40 above its lower edge.
    // SVG paints no stroke of width 0, but here such a line has to be drawn as a hairline.
    VUXPrintXMLImage image(Parsed(R"(<svg width="210" height="297" viewBox="0 -50 100 50">
                                       <g stroke="black" stroke-width="0" fill="none"><path d="M 10 -40 L 90 -20"/></g>
                                     </svg>)"),
                           "QXML");
    EXPECT_THAT(SizeOf(image), IsSize(100, 50));
    EXPECT_EQ(Replayed(image), "(10,40)(90,20)");
}

}  // namespace
}  // namespace vuxtest
