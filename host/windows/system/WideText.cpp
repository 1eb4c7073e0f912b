#include "host/windows/system/WideText.h"

#include "host/kernel/VUXUnicodeString.h"

namespace vuxhost {

std::string ToUtf8(LPCWSTR iText) { return iText ? VUXUnicodeString(iText).ConvertToChar() : ""; }

WideString ToWide(const std::string& iUtf8) { return VUXUnicodeString(iUtf8.c_str()).ConvertToWChar(); }

std::filesystem::path ToPath(LPCWSTR iPath) {
    std::string path = ToUtf8(iPath);
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace vuxhost
