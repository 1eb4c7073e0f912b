// QXML looks like SVG but means a little else: its unit is the millimetre, nested svg elements are pages, a view box
// marks the drawn part of the paper, and a width of 0 is the thinnest line. Each page is restated as plain SVG.

#include <vector>

#include "host/canvas/svg/SvgReader.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXNumbers.h"
#include "host/xml/VUXDomBuilder.h"
#include "siblings/svg/ModelInterpreter.h"

namespace vuxsvg {
namespace {

using Elements = std::vector<VUXIDOMElement_var>;

/// From the element that received the jobs to a job, and from a job to its pages.
constexpr int kLevelsAbovePages = 2;
/// Millimetres by which the six digits of a view box may overstep the paper.
constexpr double kRoundingSlack = 0.05;

Elements SvgChildrenOf(const VUXIDOMElement_var& iParent) {
    Elements children;
    for (VUXIDOMNode_var child = iParent->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (const VUXIDOMElement_var element = child; element && element->GetTagName() == "svg") {
            children.push_back(element);
        }
    }
    return children;
}

void CollectPages(const VUXIDOMElement_var& iElement, int iLevelsLeft, Elements& ioPages) {
    const Elements children = iLevelsLeft > 0 ? SvgChildrenOf(iElement) : Elements();
    if (children.empty()) ioPages.push_back(iElement);
    for (const VUXIDOMElement_var& child : children) CollectPages(child, iLevelsLeft - 1, ioPages);
}

std::vector<double> NumbersOf(const VUXIDOMElement_var& iElement, const char* iAttribute) {
    VUXUnicodeString value;
    iElement->GetAttribute(iAttribute, value);
    std::vector<double> numbers;
    std::string_view text = value.Bytes();
    while (const std::optional<double> number = VUXReadNumber<double>(text)) numbers.push_back(*number);
    return numbers;
}

/// Makes a page show its paper at full size or, for an image that kept its own referential and so lies off the paper,
/// the drawn part. False for an element without a size.
bool ShowAtFullSize(const VUXIDOMElement_var& ioPage) {
    const std::vector<double> width = NumbersOf(ioPage, "width"), height = NumbersOf(ioPage, "height");
    if (width.empty() || height.empty()) return false;

    const std::vector<double> view = NumbersOf(ioPage, "viewBox");
    const auto leaves = [](double iStart, double iLength, double iPaper) {
        return iStart < -kRoundingSlack || iStart + iLength > iPaper + kRoundingSlack;
    };
    if (view.size() == 4 && (leaves(view[0], view[2], width[0]) || leaves(view[1], view[3], height[0]))) {
        ioPage->SetAttribute("width", VUXFormatGeneral(view[2]));
        ioPage->SetAttribute("height", VUXFormatGeneral(view[3]));
    } else {
        ioPage->SetAttribute("viewBox", "0 0 " + VUXFormatGeneral(width[0]) + ' ' + VUXFormatGeneral(height[0]));
    }
    return true;
}

HRESULT ReadPage(const VUXIDOMElement_var& ioPage, VUXPrtModel& ioModel) {
    if (!ShowAtFullSize(ioPage)) return E_FAIL;
    ioPage->SetAttribute("fill-rule", "evenodd");
    VUXUnicodeString text;
    if (FAILED(VUXIXMLDOMDocumentBuilder().Write(ioPage, text))) return E_FAIL;
    text.ReplaceAll(R"(stroke-width="0")", R"(stroke-width="0.001")");
    text.ReplaceAll("<image ", R"(<image preserveAspectRatio="none" )");

    const auto stream = VUXMakeRef<VUXPrintInputBufferStream>(text.CStr(), VUXToInt(text.Bytes().size()), "SVG");
    return SvgReader(stream.Get()).Read(ioModel);
}

VUXRef<VUXPrtModel> ReadQxml(const VUXPrintInputStream& iStream) {
    // The pages are changed, so they are taken from a tree of the reader's own.
    const auto source = VUXMakeRef<VUXISAXInputSource>(iStream.ReadAll().value_or(""), "QXML");
    VUXIDOMDocument_var document;
    VUXIDOMElement_var root;
    if (FAILED(VUXIXMLDOMDocumentBuilder().Parse(source, document)) || FAILED(document->GetDocumentElement(root))) {
        return nullptr;
    }
    Elements pages;
    CollectPages(root, kLevelsAbovePages, pages);
    const auto model = VUXMakeRef<VUXPrtModel>();
    for (const VUXIDOMElement_var& page : pages) {
        if (ReadPage(page, *model) != S_OK) return nullptr;
    }
    return model;
}

/// Reads what the QXML generator writes: a page, a job of several, or the element that jobs were appended to.
class VUXPrintQXMLInterpreter final : public ModelInterpreter {
public:
    explicit VUXPrintQXMLInterpreter(const VUXPrintInputStream& iStream)
        : ModelInterpreter("QXML", ReadQxml(iStream)) {}
};

const VUXFactoryRegistration kRegistration("VUXPrintQXMLInterpreter", "SvgInterpreter",
                                           CreateReader<VUXPrintQXMLInterpreter>);

}  // namespace
}  // namespace vuxsvg
