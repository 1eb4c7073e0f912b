#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "host/canvas/svg/SvgStyle.h"

namespace vuxhost::svg {

using Node = pugi::xml_node;

/// The tree of an SVG document, and the limits that keep a hostile one from costing more than its size suggests.
class Document {
public:
    explicit Document(std::string_view iBytes);

    /// The outermost svg element; null when the document is not well-formed SVG.
    Node Root() const { return _root; }
    /// The name of an SVG element without its prefix; empty for any other node.
    std::string_view Tag(Node iNode) const;
    Node Find(std::string_view iId) const;
    /// The element of this document that the "href" of `iElement` names.
    Node Target(Node iElement) const;

    /// The style of an element below a parent of the given style. It is charged to the budget.
    Style Cascade(const Style& iParent, Node iElement);
    /// The style of an element where it stands in the document.
    const Style& StyleInPlace(Node iElement);

    /// Charges work, counted in bytes of model that it makes. False once the budget is spent.
    bool Spend(double iCost) { return (_budget -= iCost) >= 0; }
    /// Charges one reading of an element's attributes.
    void ChargeAttributes(Node iElement);
    double Budget() const { return _budget; }
    bool IsOverBudget() const { return _budget < 0; }

    /// Marks an element as being read for as long as it lives, and charges for that. It is false, and the element must
    /// be passed over, when that is being read already, lies too deep or the budget is spent.
    class Visit {
    public:
        Visit(Document& ioDocument, Node iElement);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;
        explicit operator bool() const { return _entered; }

    private:
        std::vector<Node>& _open;
        bool _entered;
    };

private:
    void IndexIds();

    pugi::xml_document _tree;
    Node _root;
    std::string_view _prefix;
    std::unordered_map<std::string_view, Node> _ids;
    std::unordered_map<const void*, Style> _styles;
    std::vector<Node> _open;
    double _budget;
};

inline std::string_view Attribute(Node iElement, const char* iName) {
    return Trimmed(iElement.attribute(iName).value());
}

/// The "href" of an element, under any prefix or none.
std::string_view Href(Node iElement);

}  // namespace vuxhost::svg
