#pragma once

#include <memory>
#include <stdexcept>

#include "host/kernel/VUXTypes.h"
#include "host/kernel/VUXUnicodeString.h"

// The nodes of the host's XML documents. A `_var` handle keeps its whole document alive and costs no allocation. Made
// from a handle of another kind, it is null unless the node is of its own kind; calling through a null handle raises
// std::logic_error. Names are plain: prefixes and namespace declarations mean nothing to the tree.

class VUXIDOMNode_var;
class VUXIDOMElement_var;
class VUXIDOMText_var;
class VUXIDOMDocument_var;

namespace vuxhost {

class DomTree;

/// A node and the tree that owns it.
struct DomPlace {
    std::shared_ptr<DomTree> tree;
    void* node = nullptr;
};

template <class Node>
class DomHandle;

}  // namespace vuxhost

class VUXIDOMNode {
public:
    enum NodeType : int {
        ELEMENT_NODE = 1,
        TEXT_NODE = 3,
        CDATA_SECTION_NODE = 4,
        PROCESSING_INSTRUCTION_NODE = 7,
        COMMENT_NODE = 8,
        DOCUMENT_NODE = 9,
    };

    NodeType GetNodeType() const;
    /// The tag of an element, the target of an instruction, else "#text", "#cdata-section", "#comment", "#document".
    VUXUnicodeString GetNodeName() const;
    /// The data of a node that is neither an element nor a document.
    VUXUnicodeString GetNodeValue() const;

    // Each of these is null when there is no such node.
    VUXIDOMNode_var GetFirstChild() const;
    VUXIDOMNode_var GetNextSibling() const;
    VUXIDOMNode_var GetParentNode() const;

    VUXIDOMDocument_var GetOwnerDocument() const;

    /// Moves a node of the same document to the end of this element's children. Fails for a node of another document,
    /// for an ancestor, and on anything but an element.
    HRESULT AppendChild(const VUXIDOMNode_var& iChild) const;

protected:
    static bool Accepts(NodeType) { return true; }

    vuxhost::DomPlace _place;

private:
    template <class Node>
    friend class vuxhost::DomHandle;
};

class VUXIDOMElement : public VUXIDOMNode {
public:
    static bool Accepts(NodeType iType) { return iType == ELEMENT_NODE; }

    VUXUnicodeString GetTagName() const { return GetNodeName(); }
    /// E_FAIL, with the value left alone, when the attribute is absent.
    HRESULT GetAttribute(const VUXUnicodeString& iName, VUXUnicodeString& oValue) const;
    HRESULT SetAttribute(const VUXUnicodeString& iName, const VUXUnicodeString& iValue) const;
};

class VUXIDOMText : public VUXIDOMNode {
public:
    static bool Accepts(NodeType iType) { return iType == TEXT_NODE; }

    VUXUnicodeString GetData() const { return GetNodeValue(); }
};

/// A node that a document creates or imports has no parent until it is appended, and lives as long as the document.
/// On failure the output handle is null.
class VUXIDOMDocument : public VUXIDOMNode {
public:
    static bool Accepts(NodeType iType) { return iType == DOCUMENT_NODE; }

    HRESULT GetDocumentElement(VUXIDOMElement_var& oElement) const;
    /// Fails for a tag that is not an XML name.
    HRESULT CreateElement(const VUXUnicodeString& iTagName, VUXIDOMElement_var& oElement) const;
    HRESULT CreateTextNode(const VUXUnicodeString& iData, VUXIDOMText_var& oText) const;
    /// Copies a node of any document with all its descendants, whatever the flag.
    HRESULT ImportNode(const VUXIDOMNode_var& iNode, bool iFlag, VUXIDOMNode_var& oCopy) const;
};

namespace vuxhost {

template <class Node>
class DomHandle {
public:
    DomHandle() = default;
    DomHandle(std::nullptr_t) {}
    explicit DomHandle(DomPlace iPlace) {
        if (!iPlace.node) return;
        _node._place = std::move(iPlace);
        if (!Node::Accepts(_node.GetNodeType())) _node._place = {};
    }
    template <class Other>
    DomHandle(const DomHandle<Other>& iOther) : DomHandle(iOther.Place()) {}

    const Node* operator->() const {
        if (!*this) throw std::logic_error("call through a null DOM handle");
        return &_node;
    }
    explicit operator bool() const { return Place().tree != nullptr; }
    template <class Other>
    bool operator==(const DomHandle<Other>& iOther) const {
        return Place().node == iOther.Place().node;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

    const DomPlace& Place() const { return _node._place; }

private:
    Node _node;
};

}  // namespace vuxhost

class VUXIDOMNode_var : public vuxhost::DomHandle<VUXIDOMNode> {
public:
    using DomHandle::DomHandle;
};

class VUXIDOMElement_var : public vuxhost::DomHandle<VUXIDOMElement> {
public:
    using DomHandle::DomHandle;
};

class VUXIDOMText_var : public vuxhost::DomHandle<VUXIDOMText> {
public:
    using DomHandle::DomHandle;
};

class VUXIDOMDocument_var : public vuxhost::DomHandle<VUXIDOMDocument> {
public:
    using DomHandle::DomHandle;
};
