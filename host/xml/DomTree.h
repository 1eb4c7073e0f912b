#pragma once

#include <pugixml.hpp>

#include "host/xml/VUXDom.h"

// Private to this folder.

namespace vuxhost {

class DomTree {
public:
    pugi::xml_document& Document() { return _document; }

    /// Every node of the underlying tree needs a parent, so those that have none yet wait under a hidden element.
    /// It stays the document's first child, which makes all after it the real ones. Not for use before parsing.
    pugi::xml_node Unattached() {
        if (!_unattached) _unattached = _document.prepend_child(pugi::node_element);
        return _unattached;
    }
    bool IsHidden(pugi::xml_node iNode) const { return iNode && iNode == _unattached; }

    pugi::xml_node FirstChild(pugi::xml_node iParent) const {
        const pugi::xml_node first = iParent.first_child();
        return IsHidden(first) ? first.next_sibling() : first;
    }

    pugi::xml_node DocumentElement() const {
        pugi::xml_node node = FirstChild(_document);
        while (node && node.type() != pugi::node_element) node = node.next_sibling();
        return node;
    }

private:
    pugi::xml_document _document;
    pugi::xml_node _unattached;
};

inline pugi::xml_node NodeAt(const DomPlace& iPlace) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(iPlace.node));
}

template <class Handle>
Handle HandleOf(const std::shared_ptr<DomTree>& iTree, pugi::xml_node iNode) {
    return Handle(DomPlace{iTree, iNode.internal_object()});
}

}  // namespace vuxhost
