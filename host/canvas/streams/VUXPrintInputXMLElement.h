#pragma once

#include "host/canvas/streams/VUXPrintInputStream.h"
#include "host/xml/VUXDom.h"

/// An element of an XML document, with all its descendants.
class VUXPrintInputXMLElement : public VUXPrintInputStream {
    VUXDeclareClass;

    VUXPrintInputXMLElement(VUXIDOMElement_var iElement, const VUXString& iLanguage);

    /// The element as it now stands, in UTF-8 and without an XML declaration; nothing for a null element.
    std::optional<std::string> ReadAll() const override;

private:
    VUXIDOMElement_var _element;
};
