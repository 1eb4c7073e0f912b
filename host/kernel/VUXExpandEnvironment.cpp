/*
 * Expands variable references in one pass from left to right, copying whatever is no reference
 * byte by byte.
 */
#include "host/kernel/VUXExpandEnvironment.h"

#include <utility>

#include "host/kernel/VUXEnvironment.h"

namespace {

/// Consumes the reference that the text starts with and answers its value; null when there is no such variable.
const char* TakeReference(std::string_view& ioText) {
    constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    // The order matters: "$" also starts "${NAME}", and tried first it would read an empty name
    // and give up.
    constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {{"${", "}"}, {"%", "%"}, {"$", ""}};
    for (const auto& [opening, closing] : kBrackets) {
        if (!ioText.starts_with(opening)) continue;
        const std::string_view rest = ioText.substr(opening.size());
        const std::string name(rest.substr(0, rest.find_first_not_of(kNameCharacters)));
        const char* value = rest.substr(name.size()).starts_with(closing) ? VUXGetEnv(name.c_str()) : nullptr;
        if (value) ioText = rest.substr(name.size() + closing.size());
        return value;
    }
    return nullptr;
}

}  // namespace

VUXUnicodeString VUXExpandEnvironment(const VUXUnicodeString& iPath) {
    std::string expanded;
    for (std::string_view rest = iPath.Bytes(); !rest.empty();) {
        if (const char* value = TakeReference(rest)) {
            expanded += value;
        } else {
            // Only one character is passed over, so a reference may start inside a failed one:
            // with NOPE unset and HOME set, "%NOPE%HOME%" gives "%NOPE" and then the value of
            // HOME.
            expanded += rest.front();
            rest.remove_prefix(1);
        }
    }
    return expanded;
}
