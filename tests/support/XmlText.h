#pragma once

#include <string>

#include "host/xml/VUXDomBuilder.h"

namespace vuxtest {

/// The document element of an XML text; null when the text is malformed.
inline VUXIDOMElement_var ParseXml(const std::string& iText) {
    VUXIDOMDocument_var document;
    VUXIDOMElement_var element;
    VUXIXMLDOMDocumentBuilder().Parse(VUXMakeRef<VUXISAXInputSource>(iText, "test"), document);
    if (document) document->GetDocumentElement(element);
    return element;
}

inline std::string XmlText(const VUXIDOMNode_var& iNode) {
    VUXUnicodeString text;
    VUXIXMLDOMDocumentBuilder().Write(iNode, text);
    return text.Bytes();
}

}  // namespace vuxtest
