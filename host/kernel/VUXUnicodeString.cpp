#include "host/kernel/VUXUnicodeString.h"

#include <algorithm>
#include <ostream>

#include "host/kernel/VUXUtf8.h"

using namespace vuxhost;

namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kCaseBit = 0x20;

bool IsSurrogate(char32_t iUnit, char32_t iRange) { return (iUnit & ~kSurrogateBits) == iRange; }

bool HasCase(char32_t iCodePoint) {
    constexpr char32_t kMultiplicationSign = 0xD7;
    const char32_t upper = iCodePoint & ~kCaseBit;
    return (upper >= 'A' && upper <= 'Z') || (upper >= 0xC0 && upper <= 0xDE && upper != kMultiplicationSign);
}

std::string WithCaseBit(std::string_view iText, char32_t iBit) {
    std::string result;
    ForEachCharacter(iText, [&](Utf8Character iCharacter, std::string_view iBytes) {
        if (iCharacter.IsWellFormed() && HasCase(iCharacter.codePoint)) {
            AppendUtf8(result, (iCharacter.codePoint & ~kCaseBit) | iBit);
        } else {
            result += iBytes;
        }
    });
    return result;
}

}  // namespace

VUXUnicodeString VUXUnicodeString::FromWide(std::basic_string_view<WCHAR> iUtf16) {
    std::string bytes;
    for (std::size_t i = 0; i < iUtf16.size(); ++i) {
        char32_t codePoint = iUtf16[i];
        if (IsSurrogate(codePoint, kHighSurrogates) && i + 1 < iUtf16.size() &&
            IsSurrogate(iUtf16[i + 1], kLowSurrogates)) {
            codePoint = kFirstSupplementary + ((codePoint & kSurrogateBits) << 10 | (iUtf16[++i] & kSurrogateBits));
        }
        AppendUtf8(bytes, codePoint);
    }
    return bytes;
}

VUXUnicodeString VUXUnicodeString::FromCodePoints(std::u32string_view iCodePoints) {
    std::string bytes;
    for (const char32_t codePoint : iCodePoints) AppendUtf8(bytes, codePoint);
    return bytes;
}

VUXWideString VUXUnicodeString::ToWide() const {
    VUXWideString wide;
    for (const char32_t codePoint : ToCodePoints()) {
        if (codePoint < kFirstSupplementary) {
            wide += static_cast<WCHAR>(codePoint);
        } else {
            wide += static_cast<WCHAR>(kHighSurrogates | (codePoint - kFirstSupplementary) >> 10);
            wide += static_cast<WCHAR>(kLowSurrogates | (codePoint & kSurrogateBits));
        }
    }
    return wide;
}

std::u32string VUXUnicodeString::ToCodePoints() const {
    std::u32string codePoints;
    ForEachCharacter(_bytes, [&](Utf8Character iCharacter, std::string_view) { codePoints += iCharacter.codePoint; });
    return codePoints;
}

int VUXUnicodeString::Length() const { return PositionOf(_bytes.size()); }

int VUXUnicodeString::Find(const VUXUnicodeString& iText, int iFrom) const {
    return PositionOf(_bytes.find(iText._bytes, OffsetOf(iFrom)));
}

int VUXUnicodeString::FindLast(const VUXUnicodeString& iText) const { return PositionOf(_bytes.rfind(iText._bytes)); }

VUXUnicodeString VUXUnicodeString::Substring(int iFirst, int iCount) const {
    VUXUnicodeString rest = _bytes.substr(OffsetOf(iFirst));
    if (iCount >= 0) rest._bytes.resize(rest.OffsetOf(iCount));
    return rest;
}

int VUXUnicodeString::ReplaceSubString(const VUXUnicodeString& iOld, const VUXUnicodeString& iNew) {
    const std::size_t offset = iOld.IsEmpty() ? std::string::npos : _bytes.find(iOld._bytes);
    const int position = PositionOf(offset);
    if (position >= 0) _bytes.replace(offset, iOld._bytes.size(), iNew._bytes);
    return position;
}

void VUXUnicodeString::ReplaceAll(const VUXUnicodeString& iOld, const VUXUnicodeString& iNew) {
    if (iOld.IsEmpty()) return;
    std::string result;
    std::size_t done = 0;
    for (std::size_t at; (at = _bytes.find(iOld._bytes, done)) != std::string::npos; done = at + iOld._bytes.size()) {
        result.append(_bytes, done, at - done).append(iNew._bytes);
    }
    _bytes = std::move(result.append(_bytes, done));
}

VUXUnicodeString VUXUnicodeString::Uppercased() const { return WithCaseBit(_bytes, 0); }

VUXUnicodeString VUXUnicodeString::Lowercased() const { return WithCaseBit(_bytes, kCaseBit); }

VUXUnicodeString VUXUnicodeString::Trimmed() const {
    constexpr const char* kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = _bytes.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) return {};
    return _bytes.substr(first, _bytes.find_last_not_of(kWhiteSpace) - first + 1);
}

std::size_t VUXUnicodeString::OffsetOf(int iPosition) const {
    std::string_view rest = _bytes;
    for (; iPosition > 0 && !rest.empty(); --iPosition) rest.remove_prefix(FirstCharacter(rest).size);
    return _bytes.size() - rest.size();
}

int VUXUnicodeString::PositionOf(std::size_t iOffset) const {
    if (iOffset == std::string::npos) return -1;
    int position = 0;
    ForEachCharacter(std::string_view(_bytes).substr(0, iOffset), [&](Utf8Character, std::string_view) { ++position; });
    return position;
}

std::ostream& operator<<(std::ostream& ioStream, const VUXUnicodeString& iText) { return ioStream << iText._bytes; }
