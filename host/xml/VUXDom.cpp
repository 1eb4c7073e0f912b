/*
 * Node calls are answered straight from a pugixml tree: a handle's place pairs the shared tree
 * with a raw node, NodeAt turns that into a pugixml node, and HandleOf wraps a result with the
 * same tree. New and imported nodes start under the tree's Unattached() node, and AppendChild
 * moves them from there into an element. The IsHidden checks keep that holding place from showing
 * up as a parent or making its children look like siblings.
 */
#include "host/xml/VUXDom.h"

#include <algorithm>

#include "host/xml/DomTree.h"

using vuxhost::HandleOf;
using vuxhost::NodeAt;

namespace {

// Looks at one UTF-8 byte at a time. Bytes from 0x80 up belong to multi-byte characters and pass
// without a check of which character they form. The parameter must stay unsigned, or those bytes
// could compare as negative.
bool StartsName(unsigned char iByte) {
    return (iByte >= 'a' && iByte <= 'z') || (iByte >= 'A' && iByte <= 'Z') || iByte == '_' || iByte == ':' ||
           iByte >= 0x80;
}

bool ContinuesName(unsigned char iByte) {
    return StartsName(iByte) || (iByte >= '0' && iByte <= '9') || iByte == '-' || iByte == '.';
}

/// Names are written as they are, so anything else could break the document.
bool IsName(const VUXUnicodeString& iName) {
    // The empty test has to come first, since front() needs at least one byte. "a-1" passes, "1a"
    // fails on its first byte and "a b" on the space.
    return !iName.IsEmpty() && StartsName(iName.Bytes().front()) && std::ranges::all_of(iName.Bytes(), ContinuesName);
}

}  // namespace

VUXIDOMNode::NodeType VUXIDOMNode::GetNodeType() const {
    switch (NodeAt(_place).type()) {
        case pugi::node_element:
            return ELEMENT_NODE;
        case pugi::node_pcdata:
            return TEXT_NODE;
        case pugi::node_cdata:
            return CDATA_SECTION_NODE;
        case pugi::node_comment:
            return COMMENT_NODE;
        case pugi::node_document:
            return DOCUMENT_NODE;
        default:
            // Declarations and doctypes, which have no constant of their own here, also end up as
            // instructions.
            return PROCESSING_INSTRUCTION_NODE;
    }
}

VUXUnicodeString VUXIDOMNode::GetNodeName() const {
    switch (GetNodeType()) {
        case TEXT_NODE:
            return "#text";
        case CDATA_SECTION_NODE:
            return "#cdata-section";
        case COMMENT_NODE:
            return "#comment";
        case DOCUMENT_NODE:
            return "#document";
        default:
            return NodeAt(_place).name();
    }
}

VUXUnicodeString VUXIDOMNode::GetNodeValue() const { return NodeAt(_place).value(); }

VUXIDOMNode_var VUXIDOMNode::GetFirstChild() const {
    return HandleOf<VUXIDOMNode_var>(_place.tree, _place.tree->FirstChild(NodeAt(_place)));
}

VUXIDOMNode_var VUXIDOMNode::GetNextSibling() const {
    const pugi::xml_node node = NodeAt(_place);
    // Two elements that were created but not yet appended lie side by side under the hidden node;
    // this test keeps one from being reported as the sibling of the other.
    if (_place.tree->IsHidden(node.parent())) return nullptr;
    return HandleOf<VUXIDOMNode_var>(_place.tree, node.next_sibling());
}

VUXIDOMNode_var VUXIDOMNode::GetParentNode() const {
    const pugi::xml_node parent = NodeAt(_place).parent();
    if (_place.tree->IsHidden(parent)) return nullptr;
    return HandleOf<VUXIDOMNode_var>(_place.tree, parent);
}

VUXIDOMDocument_var VUXIDOMNode::GetOwnerDocument() const {
    return HandleOf<VUXIDOMDocument_var>(_place.tree, _place.tree->Document());
}

HRESULT VUXIDOMNode::AppendChild(const VUXIDOMNode_var& iChild) const {
    if (!iChild) return E_POINTER;
    // pugixml moves nodes only within one document, so a node from another tree has to go through
    // ImportNode first. A document is refused as parent too, which keeps callers from adding a
    // second document element this way.
    if (iChild.Place().tree != _place.tree || GetNodeType() != ELEMENT_NODE) return E_INVALIDARG;
    // The move yields a null node when the child is this element or one of its ancestors. A moved
    // node stays the same node, so handles to it remain valid.
    return NodeAt(_place).append_move(NodeAt(iChild.Place())) ? S_OK : E_INVALIDARG;
}

HRESULT VUXIDOMElement::GetAttribute(const VUXUnicodeString& iName, VUXUnicodeString& oValue) const {
    const pugi::xml_attribute attribute = NodeAt(_place).attribute(iName.CStr());
    if (!attribute) return E_FAIL;
    oValue = attribute.value();
    return S_OK;
}

HRESULT VUXIDOMElement::SetAttribute(const VUXUnicodeString& iName, const VUXUnicodeString& iValue) const {
    if (!IsName(iName)) return E_INVALIDARG;
    pugi::xml_node element = NodeAt(_place);
    pugi::xml_attribute attribute = element.attribute(iName.CStr());
    // An existing attribute is reused, so setting a name twice replaces the value instead of
    // writing a duplicate. If the append fails, set_value on the null attribute returns false and
    // the result is E_OUTOFMEMORY.
    if (!attribute) attribute = element.append_attribute(iName.CStr());
    return attribute.set_value(iValue.CStr()) ? S_OK : E_OUTOFMEMORY;
}

HRESULT VUXIDOMDocument::GetDocumentElement(VUXIDOMElement_var& oElement) const {
    oElement = HandleOf<VUXIDOMElement_var>(_place.tree, _place.tree->DocumentElement());
    return oElement ? S_OK : E_FAIL;
}

HRESULT VUXIDOMDocument::CreateElement(const VUXUnicodeString& iTagName, VUXIDOMElement_var& oElement) const {
    oElement = nullptr;
    if (!IsName(iTagName)) return E_INVALIDARG;
    oElement = HandleOf<VUXIDOMElement_var>(_place.tree, _place.tree->Unattached().append_child(iTagName.CStr()));
    return oElement ? S_OK : E_OUTOFMEMORY;
}

HRESULT VUXIDOMDocument::CreateTextNode(const VUXUnicodeString& iData, VUXIDOMText_var& oText) const {
    oText = nullptr;
    pugi::xml_node text = _place.tree->Unattached().append_child(pugi::node_pcdata);
    // set_value also returns false on a null node, so this one test covers a failed append as
    // well.
    if (!text.set_value(iData.CStr())) return E_OUTOFMEMORY;
    oText = HandleOf<VUXIDOMText_var>(_place.tree, text);
    return S_OK;
}

HRESULT VUXIDOMDocument::ImportNode(const VUXIDOMNode_var& iNode, bool /*iFlag*/, VUXIDOMNode_var& oCopy) const {
    // append_copy works across documents, unlike a move. It refuses a document node, which gives a
    // null handle and E_INVALIDARG; to import a whole document, pass its document element.
    oCopy = HandleOf<VUXIDOMNode_var>(_place.tree, _place.tree->Unattached().append_copy(NodeAt(iNode.Place())));
    return oCopy ? S_OK : E_INVALIDARG;
}
