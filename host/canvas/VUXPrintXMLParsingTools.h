#pragma once

#include "host/xml/VUXDom.h"

/// Short cuts for the readers and writers of XML formats. On failure the outputs are null or empty.
class VUXPrintXMLParsingTools {
public:
    /// Parses a document text, which iName only labels, and gives its document element.
    static HRESULT BuildParser(const VUXUnicodeString& iBuffer, const VUXUnicodeString& iName,
                               VUXIDOMElement_var& oRoot);

    /// The next sibling of a node, whatever its kind, and its name. Fails after the last one.
    static HRESULT GetNextNode(VUXIDOMNode_var iNode, VUXIDOMNode_var& oNext, VUXUnicodeString& oName);

    /// The texts that stand directly in an element, joined; the data of any other node.
    static HRESULT GetValue(const VUXIDOMNode_var& iNode, VUXUnicodeString& oValue);

    /// Turns every full stop into the decimal mark of the C library's locale, for those who read numbers with it.
    /// Answers 0.
    static int GetStringWithLocalDecimalChar(VUXUnicodeString& ioText);

    /// Replaces the file with the text in UTF-8, as VUXStoreFile does: a failure leaves the earlier file whole.
    static HRESULT WriteXMLBufferToFile(const VUXUnicodeString& iBuffer, const VUXUnicodeString& iPath);
};
