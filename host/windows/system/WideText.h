#pragma once

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "host/windows/WindowsTypes.h"

namespace vuxhost {

using WideString = std::basic_string<WCHAR>;
using WideView = std::basic_string_view<WCHAR>;

/// Empty for null.
std::string ToUtf8(LPCWSTR iText);
WideString ToWide(const std::string& iUtf8);

/// The file that a caller means, with either separator; empty for null.
std::filesystem::path ToPath(LPCWSTR iPath);

/// The text of a fixed-size field, which need not be terminated.
inline WideString FieldText(std::span<const WCHAR> iField) {
    return {iField.begin(), std::ranges::find(iField, WCHAR{})};
}

/// Fills a fixed-size field with as much of iText as leaves room for a terminator, and answers how much that was.
inline std::size_t FillField(std::span<WCHAR> oField, WideView iText) {
    if (oField.empty()) return 0;
    std::ranges::fill(oField, WCHAR{});
    return iText.copy(oField.data(), oField.size() - 1);
}

}  // namespace vuxhost
