#include "examples/print-sample/SvgOutput.h"

#include <algorithm>
#include <sstream>

#include "drivers/qxml/VUXPrintXMLDevice.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXNumbers.h"
#include "host/xml/VUXDomBuilder.h"

namespace sample {
namespace {

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// The numbers of an attribute; none when it is absent.
std::istringstream NumbersOf(const VUXIDOMElement_var& iElement, const char* iName) {
    VUXUnicodeString value;
    iElement->GetAttribute(iName, value);
    return std::istringstream(value.Bytes());
}

/// A page with a view box blows that part of the paper up to its whole size. This is where the paper's edges end up,
/// so that a root which looks at them shows the drawing as it is printed.
Box BlownUpPaper(const Box& iPaper, const Box& iView) {
    if (iView.width <= 0 || iView.height <= 0) return iPaper;
    const double scale = std::min(iPaper.width / iView.width, iPaper.height / iView.height);
    return {iPaper.width / 2 - scale * (iView.x + iView.width / 2),
            iPaper.height / 2 - scale * (iView.y + iView.height / 2), scale * iPaper.width, scale * iPaper.height};
}

void ShowAtFullSize(const VUXIDOMElement_var& iRoot, const VUXIDOMElement_var& iPage) {
    Box paper;
    Box view;
    NumbersOf(iPage, "width") >> paper.width;
    NumbersOf(iPage, "height") >> paper.height;
    NumbersOf(iPage, "viewBox") >> view.x >> view.y >> view.width >> view.height;

    const auto [x, y, width, height] = BlownUpPaper(paper, view);
    iRoot->SetAttribute("width", VUXFormatGeneral(paper.width) + "mm");
    iRoot->SetAttribute("height", VUXFormatGeneral(paper.height) + "mm");
    iRoot->SetAttribute("viewBox", VUXFormatGeneral(x) + ' ' + VUXFormatGeneral(y) + ' ' + VUXFormatGeneral(width) +
                                       ' ' + VUXFormatGeneral(height));
}

}  // namespace

bool WriteSvg(const Job& iJob) {
    VUXIDOMDocument_var document;
    VUXIDOMElement_var root;
    VUXIDOMImplementation().CreateDocument("http://www.w3.org/2000/svg", "svg", nullptr, document);
    document->GetDocumentElement(root);
    root->SetAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");

    // Without a mask the clear parts of a picture come out black.
    VUXPutEnv("VUXPRINT_QXML_WITH_MASK_FOR_RGBA=1");
    VUXPrintXMLDevice device(root, "QXML");
    if (device.Print(&iJob.image, iJob.parameters) != 1 || !root->GetFirstChild()) return false;
    ShowAtFullSize(root, root->GetFirstChild());
    VUXUnicodeString text;
    if (FAILED(VUXIXMLDOMDocumentBuilder().Write(document, text))) return false;
    // Strict SVG readers would skip the device's bitmaps for their media type, and its thinnest lines for their width.
    text.ReplaceAll("data:image/jpg;", "data:image/jpeg;");
    text.ReplaceAll(R"(stroke-width="0")", R"(stroke-width="0.05")");
    return SUCCEEDED(VUXWriteFile(iJob.path, text.Bytes()));
}

}  // namespace sample
