/*
 * Parses the bytes into a tree, indexes its ids and answers lookups of tags, references and
 * styles. Visits, attributes and cascades draw on one budget that grows with the input. Visits
 * also keep a stack of open elements, which stops cycles and deep nesting.
 */
#include "host/canvas/svg/SvgDocument.h"

#include <algorithm>
#include <cstring>

namespace vuxhost::svg {
namespace {

/// Reading and drawing both recurse, within the one megabyte of stack that a Windows thread has.
constexpr std::size_t kMaxDepth = 128;

// References let a few bytes stand for any amount of drawing. A page of text set with glyphs that are used again and
// again is about the most that an honest document expands.
constexpr double kBaseBudget = 64e6;
// An input of 1,000,000 bytes gets 64e6 + 160e6 = 224e6.
constexpr double kBudgetPerByte = 160;
constexpr double kElementCost = 600;
constexpr double kEmbeddedByteCost = 0.02;  // An embedded image is decoded once, however often it is used.

}  // namespace

Document::Document(std::string_view iBytes) : _budget(kBaseBudget + kBudgetPerByte * iBytes.size()) {
    // Nodes of white space alone are kept, because the space between two spans of text counts as a
    // character.
    if (!_tree.load_buffer(iBytes.data(), iBytes.size(), pugi::parse_default | pugi::parse_ws_pcdata)) return;
    const Node root = _tree.document_element();
    const std::string_view name = root.name();
    // For svg:svg the prefix is "svg:", colon included. Without a colon, npos + 1 wraps to 0 and
    // the prefix is empty.
    _prefix = name.substr(0, name.find(':') + 1);
    if (Tag(root) != "svg") return;
    _root = root;
    IndexIds();
}

void Document::IndexIds() {
    struct Indexer : pugi::xml_tree_walker {
        explicit Indexer(std::unordered_map<std::string_view, Node>& oIds) : ids(oIds) {}
        bool for_each(Node& iNode) override {
            // An entry already there is kept, so of duplicate ids the first in document order
            // wins.
            if (const std::string_view id = Attribute(iNode, "id"); !id.empty()) ids.emplace(id, iNode);
            return true;
        }
        std::unordered_map<std::string_view, Node>& ids;
    } indexer(_ids);
    _tree.traverse(indexer);
}

std::string_view Document::Tag(Node iNode) const {
    const std::string_view name = iNode.name();
    // An element without the root's prefix gets an empty tag, as does a text node.
    return name.starts_with(_prefix) ? name.substr(_prefix.size()) : std::string_view();
}

Node Document::Find(std::string_view iId) const {
    const auto found = _ids.find(iId);
    return found == _ids.end() ? Node() : found->second;
}

Node Document::Target(Node iElement) const {
    const std::string_view href = Href(iElement);
    return href.starts_with('#') ? Find(href.substr(1)) : Node();
}

void Document::ChargeAttributes(Node iElement) {
    for (const pugi::xml_attribute attribute : iElement.attributes()) {
        const std::string_view value = attribute.value();
        Spend(std::strlen(attribute.name()) + value.size() * (value.starts_with("data:") ? kEmbeddedByteCost : 1));
    }
}

Style Document::Cascade(const Style& iParent, Node iElement) {
    Spend(kElementCost);
    return iParent.Cascade(iElement);
}

const Style& Document::StyleInPlace(Node iElement) {
    static const Style kInitial;
    std::vector<Node> unknown;
    Node known = iElement;
    // Climbs to the nearest ancestor with a cached style, then fills the cache from the outermost
    // down, since each style cascades from its parent's.
    for (; known && !_styles.contains(known.internal_object()); known = known.parent()) unknown.push_back(known);
    const Style* style = known ? &_styles.at(known.internal_object()) : &kInitial;
    for (; !unknown.empty(); unknown.pop_back())
        style = &_styles.emplace(unknown.back().internal_object(), Cascade(*style, unknown.back())).first->second;
    return *style;
}

// Refused when the budget gives out, when 128 elements are open, or when this one is already open,
// as happens when a reference leads back into itself.
Document::Visit::Visit(Document& ioDocument, Node iElement)
    : _open(ioDocument._open),
      _entered(ioDocument.Spend(1) && _open.size() < kMaxDepth && std::ranges::find(_open, iElement) == _open.end()) {
    if (!_entered) return;
    _open.push_back(iElement);
    ioDocument.ChargeAttributes(iElement);
}

Document::Visit::~Visit() {
    // Removes the last entry, so visits must end in the reverse order of their start. A refused
    // one added nothing.
    if (_entered) _open.pop_back();
}

std::string_view Href(Node iElement) {
    for (const pugi::xml_attribute attribute : iElement.attributes()) {
        const std::string_view name = attribute.name();
        // Accepts any prefix, and the first match in attribute order wins.
        if (name == "href" || name.ends_with(":href")) return Trimmed(attribute.value());
    }
    return {};
}

}  // namespace vuxhost::svg
