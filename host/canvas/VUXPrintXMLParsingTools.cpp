/*
 * Parses text into a DOM, steps through siblings, collects text and stores it in a file, keeping
 * no state between calls.
 */
#include "host/canvas/VUXPrintXMLParsingTools.h"

#include <clocale>

#include "host/kernel/VUXFiles.h"
#include "host/xml/VUXDomBuilder.h"

HRESULT VUXPrintXMLParsingTools::BuildParser(const VUXUnicodeString& iBuffer, const VUXUnicodeString& iName,
                                             VUXIDOMElement_var& oRoot) {
    // Cleared before parsing, so that the early return on a failed parse leaves no element from an
    // earlier call.
    oRoot = nullptr;
    VUXIDOMDocument_var document;
    const HRESULT status = VUXIXMLDOMDocumentBuilder().Parse(VUXMakeRef<VUXISAXInputSource>(iBuffer, iName), document);
    return FAILED(status) ? status : document->GetDocumentElement(oRoot);
}

HRESULT VUXPrintXMLParsingTools::GetNextNode(VUXIDOMNode_var iNode, VUXIDOMNode_var& oNext, VUXUnicodeString& oName) {
    // iNode is a copy, so a loop may pass one variable as both iNode and oNext. A null node ends
    // the walk just as the last sibling does.
    oNext = iNode ? iNode->GetNextSibling() : nullptr;
    oName = oNext ? oNext->GetNodeName() : "";
    return oNext ? S_OK : E_FAIL;
}

HRESULT VUXPrintXMLParsingTools::GetValue(const VUXIDOMNode_var& iNode, VUXUnicodeString& oValue) {
    oValue = "";
    if (!iNode) return E_FAIL;
    oValue = iNode->GetNodeValue();
    // Only direct children count: an element holding x, a child element with y, then z gives xz.
    for (VUXIDOMNode_var child = iNode->GetFirstChild(); child; child = child->GetNextSibling()) {
        const VUXIDOMNode::NodeType type = child->GetNodeType();
        if (type == VUXIDOMNode::TEXT_NODE || type == VUXIDOMNode::CDATA_SECTION_NODE) oValue += child->GetNodeValue();
    }
    return S_OK;
}

int VUXPrintXMLParsingTools::GetStringWithLocalDecimalChar(VUXUnicodeString& ioText) {
    // The locale is asked at each call. Where its mark is a comma, 1.5 becomes 1,5, which strtod
    // then reads whole instead of stopping after the 1.
    ioText.ReplaceAll(".", std::localeconv()->decimal_point);
    return 0;
}

HRESULT VUXPrintXMLParsingTools::WriteXMLBufferToFile(const VUXUnicodeString& iBuffer, const VUXUnicodeString& iPath) {
    // The file may be one that its user keeps: a write that fails half way must leave it as it was.
    return VUXStoreFile(iPath, iBuffer.Bytes());
}
