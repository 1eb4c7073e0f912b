#include "host/kernel/VUXString.h"

#include <array>
#include <ostream>

#include "host/kernel/VUXUtf8.h"

std::ostream& operator<<(std::ostream& ioStream, const VUXString& iText) { return ioStream << iText._bytes; }

namespace {

/// Characters that print nothing yet break the line, or turn the text that follows them around, so that a name could
/// make a message read as another one.
bool BreaksOrReordersTheLine(char32_t iCharacter) {
    return iCharacter == 0x2028 || iCharacter == 0x2029 || iCharacter == 0x061C || iCharacter == 0x200E ||
           iCharacter == 0x200F || (iCharacter >= 0x202A && iCharacter <= 0x202E) ||
           (iCharacter >= 0x2066 && iCharacter <= 0x2069);
}

void AppendHex(std::string& ioText, const char* iPrefix, char32_t iValue, int iDigits) {
    constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    ioText += iPrefix;
    for (int digit = iDigits - 1; digit >= 0; --digit) ioText.push_back(kDigits[iValue >> 4 * digit & 0xF]);
}

}  // namespace

std::string VUXEscapeControls(std::string_view iText) {
    std::string escaped;
    escaped.reserve(iText.size());
    vuxhost::ForEachCharacter(iText, [&](const vuxhost::Utf8Character& iCharacter, std::string_view iBytes) {
        const char32_t code = iCharacter.codePoint;
        if (!iCharacter.IsWellFormed()) return AppendHex(escaped, "\\x", code, 2);
        switch (code) {
            case '\n':
                escaped += "\\n";
                return;
            case '\r':
                escaped += "\\r";
                return;
            case '\t':
                escaped += "\\t";
                return;
            default:
                break;
        }
        if (code < 0x20 || code == 0x7F) return AppendHex(escaped, "\\x", code, 2);
        if ((code >= 0x80 && code < 0xA0) || BreaksOrReordersTheLine(code)) return AppendHex(escaped, "\\u", code, 4);
        escaped += iBytes;
    });
    return escaped;
}
