#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/kernel/VUXUnicodeString.h"

/// A read-only view of one value of a JSON text, which keeps the parsed text alive. Asking a value for something that
/// it does not hold gives an empty answer, so paths can be followed without checks.
class VUXJsonValue {
public:
    /// Nothing when the text is not JSON.
    static std::optional<VUXJsonValue> Parse(const VUXUnicodeString& iText);

    /// The member of an object.
    VUXJsonValue operator[](const char* iKey) const;
    /// The elements of an array.
    std::vector<VUXJsonValue> GetElements() const;
    /// The text of a string.
    VUXUnicodeString GetString() const;

private:
    explicit VUXJsonValue(std::shared_ptr<const void> iNode) : _node(std::move(iNode)) {}

    std::shared_ptr<const void> _node;  ///< Null for a missing value.
};
