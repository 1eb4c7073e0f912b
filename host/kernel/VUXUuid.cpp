#include "host/kernel/VUXUuid.h"

#include <random>

VUXUnicodeString VUXNewIdentifier() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::size_t kLength = 32;
    std::random_device entropy;
    std::string text(kLength, '0');
    for (char& digit : text) digit = kDigits[entropy() % kDigits.size()];
    return text;
}
