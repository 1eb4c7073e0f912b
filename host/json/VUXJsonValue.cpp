/*
 * Holds a parsed tree behind shared pointers: Parse makes the root, and lookups hand out pointers
 * to nodes that share its ownership.
 */
#include "host/json/VUXJsonValue.h"

#include <nlohmann/json.hpp>

namespace {

const nlohmann::json& AsJson(const std::shared_ptr<const void>& iNode) {
    // A null node reads as JSON null, which is neither object, array nor string.
    static const nlohmann::json missing;
    return iNode ? *static_cast<const nlohmann::json*>(iNode.get()) : missing;
}

}  // namespace

std::optional<VUXJsonValue> VUXJsonValue::Parse(const VUXUnicodeString& iText) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    const auto root = std::make_shared<nlohmann::json>(nlohmann::json::parse(iText.Bytes(), nullptr, false));
    if (root->is_discarded()) return std::nullopt;
    return VUXJsonValue(root);
}

VUXJsonValue VUXJsonValue::operator[](const char* iKey) const {
    const nlohmann::json& json = AsJson(_node);
    const auto member = json.find(iKey);
    // Points at the member but shares ownership of the whole tree; find gives end() on a
    // non-object.
    return VUXJsonValue(member == json.end() ? nullptr : std::shared_ptr<const void>(_node, &*member));
}

std::vector<VUXJsonValue> VUXJsonValue::GetElements() const {
    const nlohmann::json& json = AsJson(_node);
    std::vector<VUXJsonValue> elements;
    if (!json.is_array()) return elements;
    for (const nlohmann::json& element : json) elements.push_back(VUXJsonValue({_node, &element}));
    return elements;
}

VUXUnicodeString VUXJsonValue::GetString() const {
    const nlohmann::json& json = AsJson(_node);
    return json.is_string() ? json.get<std::string>() : std::string();
}
