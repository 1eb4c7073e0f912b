// The document, its pages and its groups.

#include "drivers/qxml/VUXPrintQXMLGenerator.h"

#include <new>
#include <utility>

#include "framework/generator/VUXPrintGroupProperties.h"
#include "framework/registration/VUXPrtModule.h"
#include "host/xml/VUXDomBuilder.h"

using namespace vuxprt;

VUXImplementClass(VUXPrintQXMLGenerator, VUXPrintGenerator);

namespace {

/// The maker of all elements. Its own document element stays empty.
VUXIDOMDocument_var CreateDocument() {
    VUXIXMLDOMDocumentBuilder_var builder;
    VUXIDOMImplementation_var implementation;
    VUXIDOMDocument_var document;
    if (FAILED(CreateVUXIXMLDOMDocumentBuilder(builder, CLSID_XML4C_DOM)) || !builder) return nullptr;
    if (FAILED(builder->GetDOMImplementation(implementation)) || !implementation) return nullptr;
    if (FAILED(implementation->CreateDocument("", "QXMLGenerator", nullptr, document))) return nullptr;
    return document;
}

/// Empty for a link that leads nowhere.
VUXUnicodeString TargetOf(const VUXPrintLinkURI& iLink) {
    // The element identifier wins over the URL: the identifier "Part1" gives "#Part1" even when a
    // base URL is present.
    return iLink.GetElementId().IsEmpty() ? iLink.GetBaseURL() : "#" + iLink.GetElementId();
}

}  // namespace

void* fctCreateVUXPrintQXMLGenerator(void*) { return new (std::nothrow) VUXPrintQXMLGenerator; }

VUXOMModule* vuxprt::RegisterQXMLGenerator() {
    VUXFillDictionary::Register("VUXPrintQXMLGenerator", kLibraryName, fctCreateVUXPrintQXMLGenerator);
    return Module();
}

VUXPrintQXMLGenerator::VUXPrintQXMLGenerator()
    : VUXPrintGenerator("QXML"), _document(CreateDocument()), _properties(VUXMakeRef<VUXPrintQXMLProperties>()) {}

VUXBaseUnknown* VUXPrintQXMLGenerator::GetProperties() { return _properties.Get(); }

VUXIDOMElement_var VUXPrintQXMLGenerator::GetXMLElement() { return _rootElement.Get(); }

// Pages

void VUXPrintQXMLGenerator::DrvBegin(const VUXPrintParameters& iParameters) {
    _rootElement = OpenPageElement(iParameters.GetCurrentForm());
}

void VUXPrintQXMLGenerator::DrvFormFeed() {
    // This must come first, since OpenPageElement throws away the pending path and empties the
    // element stack.
    FlushPendingPath();
    // A job of one page has that page as its root. Only when a second page starts does an outer
    // `svg` take its place, with the first page as its first child. An element fetched from
    // GetXMLElement before that remains the first page alone.
    if (_pageCount == 1) {
        const Element firstPage = std::exchange(_rootElement, Element(_document, "svg"));
        _rootElement.Append(firstPage);
    }
    _rootElement.Append(OpenPageElement(_parameters.GetCurrentForm()));
}

void VUXPrintQXMLGenerator::DrvEnd() {
    // The pending path needs the open element as its parent, so it is written before the stack is
    // cleared. The root element stays available after the job.
    FlushPendingPath();
    ClearElementStack();
}

void VUXPrintQXMLGenerator::ResetAttributes() {
    ClearElementStack();
    // The text is taken only to be dropped, so that a leftover path does not run into the new
    // page.
    _pendingPath.Take();
    _colorTable = {};
    _style = {};
    _maskCount = 0;
    _patternCount = 0;
}

svg::Element VUXPrintQXMLGenerator::OpenPageElement(const VUXPrintForm& iForm) {
    ResetAttributes();
    float width = 0;
    float height = 0;
    iForm.GetSize(width, height, kUnitMillimetre);
    // A form of 210 by 297 mm in landscape becomes a page 297 wide and 210 high.
    if (iForm.GetOrientation() == kOrientationLandscape) std::swap(width, height);
    SetPageHeight(height);

    const Element page(_document, "svg");
    page.Set("width", width).Set("height", height);
    PushElement(page);
    return page;
}

void VUXPrintQXMLGenerator::SetPageHeight(float iHeight) {
    _pageHeight = iHeight;
    // The pending path keeps its own copy of the height. Both have to change together, or paths
    // and other shapes would be mirrored about different lines.
    _pendingPath.SetPageHeight(iHeight);
}

void VUXPrintQXMLGenerator::SetViewport(float iX, float iY, float iWidth, float iHeight) {
    VUXPrintGenerator::SetViewport(iX, iY, iWidth, iHeight);
    if (_parameters.GetBannerPosition() != kBannerNone) return;

    const auto [xMin, yMin, xMax, yMax] = _paperScissor;
    const float height = yMax - yMin;
    // An image that keeps its own referential is mirrored about its x axis, not about the middle of the paper.
    const bool keepsReferential = _parameters.GetSaveWithImageReferentialKept();
    // With a page height of 297 and a scissor from y = 50 to 250, the height is 200 and the top
    // 297 - 50 - 200 = 47. With the referential kept, the top is -50 - 200 = -250, which fits
    // points written as -y.
    const float top = (keepsReferential ? -yMin : _pageHeight - yMin) - height;
    // Points written earlier are not converted, so this suits only what is drawn from here on. The
    // next page sets its own height again.
    if (keepsReferential) SetPageHeight(0);
    if (!_elementStack.empty()) _elementStack.front().Set("viewBox", svg::Numbers({xMin, top, xMax - xMin, height}));
}

// The element stack

svg::Element VUXPrintQXMLGenerator::AppendToCurrentElement(const char* iTag) const {
    return _elementStack.empty() ? Element() : _elementStack.back().Add(iTag);
}

void VUXPrintQXMLGenerator::PushElement(const Element& iElement) {
    // Null elements are kept out, so that the innermost entry can always take children.
    if (iElement) _elementStack.push_back(iElement);
}

void VUXPrintQXMLGenerator::PopElement() {
    if (_elementStack.size() > 1) _elementStack.pop_back();
}

void VUXPrintQXMLGenerator::ClearElementStack() {
    // The style group is the last entry of the stack, so it is closed while the stack still holds
    // it.
    CloseStyleGroup();
    _elementStack.clear();
    _groupLink.reset();
}

// Groups

void VUXPrintQXMLGenerator::DrvSetGroupProperties(VUXPrintGroupProperties& iProperties) {
    // Cleared first, so that properties without a link also end the effect of an earlier one.
    _groupLink.reset();
    if (const auto* link = VUXDynamicCast<const VUXPrintLinkURI>(iProperties.GetLinkURI())) _groupLink = *link;
}

void VUXPrintQXMLGenerator::DrvBeginGroup(const VUXUnicodeString& iName) {
    // The pending path still belongs to the shapes before the group. Closing the style group next
    // makes the new group a child of the enclosing group or page, not of a run of shapes.
    FlushPendingPath();
    CloseStyleGroup();

    // A link to another image means nothing within this document.
    const bool isLink = _groupLink && _groupLink->GetImageId().IsEmpty();
    const VUXUnicodeString target = isLink ? TargetOf(*_groupLink) : "";
    const Element group = AppendToCurrentElement(isLink ? "a" : "g");
    if (!iName.IsEmpty()) group.Set("id", iName);
    if (!target.IsEmpty()) group.Set("xlink:href", target);
    PushElement(group);
}

void VUXPrintQXMLGenerator::DrvEndGroup() {
    FlushPendingPath();
    // An open style group lies above the named group on the stack; left open, it would be popped
    // in place of that group.
    CloseStyleGroup();
    PopElement();
}

// Texts

bool VUXPrintQXMLGenerator::DrawsTexts() const { return _properties->GetTextAsGeometry() == 1; }

void VUXPrintQXMLGenerator::GetPrintTextManagement(VUXFont*, const VUXUnicodeString&, VUXPrintTextSupport& oSupport,
                                                   VUXPrintTextClipping& oClipping) {
    oSupport = DrawsTexts() ? kTextSupportGeometry : kTextSupportNone;
    oClipping = kTextClippingNone;
}

void VUXPrintQXMLGenerator::DrvDrawText(float iX, float iY, const VUXUnicodeString& iText) {
    PrepareShape();
    if (DrawsTexts()) VUXPrintGenerator::DrvDrawText(iX, iY, iText);
}

void VUXPrintQXMLGenerator::DrvSetTextAttribute(VUXPrintTextAttribute, VUXFont*) {}

void VUXPrintQXMLGenerator::DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) {
    FlushPendingPath();
    // Style holds no text attributes, so the break is forced here: the next shape starts a new
    // style group even when colours and widths are unchanged.
    InterruptStyle();
    VUXPrintGenerator::DrvSetTextAttribute(iKind, iValue);
}
