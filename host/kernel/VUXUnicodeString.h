#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

#include "host/kernel/VUXTypes.h"

using VUXWideString = std::basic_string<WCHAR>;

/// Text. Its 8-bit form is UTF-8; a byte that is not valid there is kept as it is and counts as the Latin-1 character
/// of that value, so any bytes survive the round trip. Positions and lengths count characters, from 0.
class VUXUnicodeString {
public:
    VUXUnicodeString() = default;
    /// Null gives the empty text.
    VUXUnicodeString(const char* iText) : _bytes(iText ? iText : "") {}
    VUXUnicodeString(std::string iBytes) : _bytes(std::move(iBytes)) {}
    explicit VUXUnicodeString(std::string_view iBytes) : _bytes(iBytes) {}

    static VUXUnicodeString FromWide(std::basic_string_view<WCHAR> iUtf16);
    static VUXUnicodeString FromCodePoints(std::u32string_view iCodePoints);

    const char* CStr() const { return _bytes.c_str(); }
    const std::string& Bytes() const { return _bytes; }
    /// UTF-16.
    VUXWideString ToWide() const;
    std::u32string ToCodePoints() const;

    int Length() const;
    bool IsEmpty() const { return _bytes.empty(); }

    /// The position of the first occurrence at or after iFrom, or -1.
    int Find(const VUXUnicodeString& iText, int iFrom = 0) const;
    /// The position of the last occurrence, or -1.
    int FindLast(const VUXUnicodeString& iText) const;
    bool Contains(const VUXUnicodeString& iText) const { return _bytes.find(iText._bytes) != std::string::npos; }
    /// The characters from iFirst on, at most iCount of them; a negative count takes all that are left.
    VUXUnicodeString Substring(int iFirst, int iCount = -1) const;

    /// Replaces the first occurrence and answers its position, or -1.
    int ReplaceSubString(const VUXUnicodeString& iOld, const VUXUnicodeString& iNew);
    /// Replaces every occurrence; inserted text is not searched again.
    void ReplaceAll(const VUXUnicodeString& iOld, const VUXUnicodeString& iNew);

    /// Case changes cover ASCII and Latin-1 letters.
    VUXUnicodeString Uppercased() const;
    VUXUnicodeString Lowercased() const;
    /// Without leading and trailing white space.
    VUXUnicodeString Trimmed() const;

    VUXUnicodeString& operator+=(const VUXUnicodeString& iTail) {
        _bytes += iTail._bytes;
        return *this;
    }
    friend VUXUnicodeString operator+(VUXUnicodeString iHead, const VUXUnicodeString& iTail) { return iHead += iTail; }

    bool operator==(const char* iText) const { return _bytes == (iText ? iText : ""); }
    bool operator==(const VUXUnicodeString&) const = default;
    auto operator<=>(const VUXUnicodeString&) const = default;

    friend std::ostream& operator<<(std::ostream& ioStream, const VUXUnicodeString& iText);

private:
    std::size_t OffsetOf(int iPosition) const;
    int PositionOf(std::size_t iOffset) const;

    std::string _bytes;
};
