/*
 * Serialises an XML element to text through a DOM builder, afresh at each ReadAll, so Open takes
 * the element as it stands at that moment.
 */
#include "host/canvas/streams/VUXPrintInputXMLElement.h"

#include "host/xml/VUXDomBuilder.h"

VUXImplementClass(VUXPrintInputXMLElement, VUXPrintInputStream);

VUXPrintInputXMLElement::VUXPrintInputXMLElement(VUXIDOMElement_var iElement, const VUXString& iLanguage)
    : VUXPrintInputStream(iLanguage), _element(std::move(iElement)) {}

std::optional<std::string> VUXPrintInputXMLElement::ReadAll() const {
    VUXIXMLDOMDocumentBuilder_var builder;
    VUXUnicodeString text;
    // The builder is used only once its creation has succeeded.
    if (FAILED(CreateVUXIXMLDOMDocumentBuilder(builder)) || FAILED(builder->Write(_element, text))) return std::nullopt;
    return text.Bytes();
}
