#include "host/kernel/VUXUtf8.h"

#include <bit>

namespace vuxhost {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The least code point that needs each number of bytes.
constexpr char32_t kLeastOfSize[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t iCodePoint) {
    return iCodePoint <= 0x10FFFF && (iCodePoint < 0xD800 || iCodePoint > 0xDFFF);
}

}  // namespace

Utf8Character FirstCharacter(std::string_view iText) {
    const auto lead = static_cast<unsigned char>(iText.front());
    const Utf8Character single = {lead, 1};
    const std::size_t size = std::countl_one(lead);
    if (size < 2 || size > 4 || size > iText.size()) return single;

    char32_t codePoint = lead & (0x7F >> size);
    for (const unsigned char byte : iText.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) return single;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    return codePoint >= kLeastOfSize[size] && IsScalarValue(codePoint) ? Utf8Character{codePoint, size} : single;
}

void AppendUtf8(std::string& ioText, char32_t iCodePoint) {
    if (iCodePoint < 0x80) return ioText.push_back(static_cast<char>(iCodePoint));
    if (!IsScalarValue(iCodePoint)) iCodePoint = kReplacementCharacter;

    const int size = iCodePoint < kLeastOfSize[3] ? 2 : iCodePoint < kLeastOfSize[4] ? 3 : 4;
    ioText.push_back(static_cast<char>(0xFF00 >> size | iCodePoint >> 6 * (size - 1)));
    for (int shift = 6 * (size - 2); shift >= 0; shift -= 6) {
        ioText.push_back(static_cast<char>(0x80 | (iCodePoint >> shift & 0x3F)));
    }
}

}  // namespace vuxhost
