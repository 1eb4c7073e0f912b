#include "host/windows/system/WideText.h"

#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXUnicodeString.h"

namespace vuxhost {

std::string ToUtf8(LPCWSTR iText) { return iText ? VUXUnicodeString::FromWide(iText).Bytes() : ""; }

WideString ToWide(const std::string& iUtf8) { return VUXUnicodeString(iUtf8).ToWide(); }

std::filesystem::path ToPath(LPCWSTR iPath) { return VUXNativePath(ToUtf8(iPath)); }

}  // namespace vuxhost
