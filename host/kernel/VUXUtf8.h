#pragma once

#include <string>
#include <string_view>

namespace vuxhost {

struct Utf8Character {
    char32_t codePoint;
    std::size_t size;  ///< In bytes.

    /// False for a stray byte, which reads as the Latin-1 character of its value.
    bool IsWellFormed() const { return size > 1 || codePoint < 0x80; }
};

/// The first character of a text that is not empty.
Utf8Character FirstCharacter(std::string_view iText);

void AppendUtf8(std::string& ioText, char32_t iCodePoint);

/// Calls iVisit(character, its bytes) for each character of iText.
template <class Visitor>
void ForEachCharacter(std::string_view iText, Visitor iVisit) {
    while (!iText.empty()) {
        const Utf8Character character = FirstCharacter(iText);
        iVisit(character, iText.substr(0, character.size));
        iText.remove_prefix(character.size);
    }
}

}  // namespace vuxhost
