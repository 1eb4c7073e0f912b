#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

/// A string of bytes: keywords, class names, generator types.
class VUXString {
public:
    VUXString() = default;
    /// Null gives the empty string.
    VUXString(const char* iText) : _bytes(iText ? iText : "") {}
    VUXString(std::string iBytes) : _bytes(std::move(iBytes)) {}
    explicit VUXString(std::string_view iBytes) : _bytes(iBytes) {}

    const char* CStr() const { return _bytes.c_str(); }
    const std::string& Bytes() const { return _bytes; }
    int Length() const { return static_cast<int>(_bytes.size()); }
    bool IsEmpty() const { return _bytes.empty(); }

    VUXString& operator+=(const VUXString& iTail) {
        _bytes += iTail._bytes;
        return *this;
    }
    friend VUXString operator+(VUXString iHead, const VUXString& iTail) { return iHead += iTail; }

    bool operator==(const char* iText) const { return _bytes == (iText ? iText : ""); }
    bool operator==(const VUXString&) const = default;
    auto operator<=>(const VUXString&) const = default;

    friend std::ostream& operator<<(std::ostream& ioStream, const VUXString& iText);

private:
    std::string _bytes;
};

/// The text as one line that sends no terminal control, for a message that shows a path or a name from outside: each
/// control character is escaped (a line break as "\n", an escape as "\x1b", a C1 control as "\u0085"), and so are
/// the characters that break a line or reorder how it reads, and bytes that are no UTF-8. Everything else, UTF-8 text
/// among it, stays as it is.
std::string VUXEscapeControls(std::string_view iText);
