#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/xml/VUXDom.h"

class VUXPrintInputStream;

// Conveniences for the libraries that read and write XML formats.

/// Inserts a text right after the quote that closes the ".dtd" of the document's DOCTYPE. A document without one is
/// left alone.
VUXPRT_API void AppendAttListToDocTypeNode(VUXUnicodeString& ioDocument, const VUXUnicodeString& iAttList);

/// Parses a document, which iName only labels, and gives its document element.
VUXPRT_API HRESULT BuildParser(VUXUnicodeString& iBuffer, const VUXUnicodeString& iName, VUXIDOMElement_var& oRoot);
/// The same for a stream of UTF-8, which is opened and closed again. An empty stream fails.
VUXPRT_API HRESULT BuildParser(VUXPrintInputStream* iStream, const VUXUnicodeString& iName, VUXIDOMElement_var& oRoot);

/// The next sibling and its name; fails after the last.
VUXPRT_API HRESULT GetNextNode(VUXIDOMNode_var iNode, VUXIDOMNode_var& oNext, VUXUnicodeString& oName);
/// The text of an element, or the data of another node.
VUXPRT_API HRESULT GetValue(VUXIDOMNode_var& iNode, VUXUnicodeString& oValue);
/// Appends a text node to iNode; does nothing when either handle is null.
VUXPRT_API void WriteXMLValue(VUXIDOMDocument_var& iDocument, VUXIDOMNode_var& iNode, VUXUnicodeString iValue);

/// Respells the numbers of a document with the decimal mark of the process locale.
VUXPRT_API int GetStringWithLocalDecimalChar(VUXUnicodeString& ioText);
VUXPRT_API HRESULT WriteXMLBufferToFile(const VUXUnicodeString& iBuffer, const VUXUnicodeString& iPath);
