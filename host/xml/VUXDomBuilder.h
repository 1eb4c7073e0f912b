#pragma once

#include <map>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXInterfaceVar.h"
#include "host/xml/VUXDom.h"

// Making, reading and writing whole XML documents. On failure an output handle is null.

inline constexpr CLSID CLSID_XML4C_DOM = {0x584D4C34, 0x0001, 0, {}};
inline constexpr CLSID CLSID_XML4C_SAX = {0x584D4C34, 0x0002, 0, {}};

/// Options by name. The parser never validates, so "VUXDoValidation" may only be "false"; the writer's "VUXEncoding"
/// may only be "UTF-8". Any other value fails with E_NOTIMPL.
using VUXXMLOptions = std::map<VUXUnicodeString, VUXUnicodeString>;

/// A document text under a name.
class VUXISAXInputSource : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXISAXInputSource(VUXUnicodeString iText, VUXUnicodeString iName)
        : _text(std::move(iText)), _name(std::move(iName)) {}

    const VUXUnicodeString& GetText() const { return _text; }
    const VUXUnicodeString& GetName() const { return _name; }

private:
    VUXUnicodeString _text;
    VUXUnicodeString _name;
};
using VUXISAXInputSource_var = VUXInterfaceVar<VUXISAXInputSource>;

class VUXIXMLSAX2Factory : public VUXBaseUnknown {
    VUXDeclareClass;

    HRESULT CreateInputSourceFromString(const VUXUnicodeString& iText, const VUXUnicodeString& iName,
                                        VUXISAXInputSource_var& oSource) const;
};
using VUXIXMLSAX2Factory_var = VUXInterfaceVar<VUXIXMLSAX2Factory>;

class VUXIDOMImplementation : public VUXBaseUnknown {
    VUXDeclareClass;

    /// A document that holds just its document element. A namespace becomes that element's "xmlns" attribute.
    /// There are no document types.
    HRESULT CreateDocument(const VUXUnicodeString& iNamespaceUri, const VUXUnicodeString& iQualifiedName,
                           std::nullptr_t iDocumentType, VUXIDOMDocument_var& oDocument) const;
};
using VUXIDOMImplementation_var = VUXInterfaceVar<VUXIDOMImplementation>;

/// The parser skips a DOCTYPE and loads nothing that a document refers to. It keeps comments, and drops text made of
/// white space unless that is an element's only child. The writer escapes and does not indent.
class VUXIXMLDOMDocumentBuilder : public VUXBaseUnknown {
    VUXDeclareClass;

    HRESULT GetDOMImplementation(VUXIDOMImplementation_var& oImplementation) const;

    HRESULT Parse(const VUXISAXInputSource_var& iSource, VUXIDOMDocument_var& oDocument,
                  const VUXXMLOptions& iOptions = {}) const;
    /// The file may be in UTF-8, UTF-16 or Latin-1.
    HRESULT ParseFile(const VUXUnicodeString& iPath, VUXIDOMDocument_var& oDocument,
                      const VUXXMLOptions& iOptions = {}) const;

    /// A document is written with an XML declaration, any other node without.
    HRESULT Write(const VUXIDOMNode_var& iNode, VUXUnicodeString& oText, const VUXXMLOptions& iOptions = {}) const;
    /// The same text, stored as VUXStoreFile stores a file: a failure leaves the earlier file whole.
    HRESULT WriteToFile(const VUXIDOMNode_var& iNode, const VUXUnicodeString& iPath,
                        const VUXXMLOptions& iOptions = {}) const;
};
using VUXIXMLDOMDocumentBuilder_var = VUXInterfaceVar<VUXIXMLDOMDocumentBuilder>;

HRESULT CreateVUXIXMLDOMDocumentBuilder(VUXIXMLDOMDocumentBuilder_var& oBuilder,
                                        const CLSID& iImplementation = CLSID_XML4C_DOM);
HRESULT CreateVUXIXMLSAX2Factory(VUXIXMLSAX2Factory_var& oFactory, const CLSID& iImplementation = CLSID_XML4C_SAX);
