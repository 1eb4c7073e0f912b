/*
 * Looks up a message by key and fills in its parameters. The catalog is found and read afresh on
 * each call, so nothing is cached between calls.
 */
#include "host/kernel/VUXCatalog.h"

#include <sstream>

#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"

namespace {

VUXUnicodeString FindMessage(const char* iCatalog, const VUXUnicodeString& iKey) {
    const auto path = VUXFindPath(VUXUnicodeString(iCatalog) + ".messages", VUXGetEnv("VUXMsgCatalogPath"));
    if (!path) return {};

    std::istringstream lines(VUXReadFile(*path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // The first "=" splits the line, so "a = b = c" gives key "a" and message "b = c". The
        // first matching key wins.
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == std::string::npos) continue;
        if (VUXUnicodeString(line.substr(0, equals)).Trimmed() == iKey) {
            return VUXUnicodeString(line.substr(equals + 1)).Trimmed();
        }
    }
    return {};
}

// With parameters "x" and "y", "%2-%1" gives "y-x", while "%3" and "%0" stay as written. Inserted
// text is not scanned again, so a "%1" inside a parameter survives.
std::string WithParameters(const std::string& iMessage, const std::vector<VUXUnicodeString>& iParameters) {
    std::string result;
    for (std::size_t i = 0; i < iMessage.size(); ++i) {
        // For a final "%" this reads the string's terminating null, which gives a negative index
        // and keeps the "%".
        const int index = iMessage[i] == '%' ? iMessage[i + 1] - '1' : -1;
        if (index >= 0 && index < 9 && index < std::ssize(iParameters)) {
            result += iParameters[index].Bytes();
            ++i;
        } else {
            result += iMessage[i];
        }
    }
    return result;
}

}  // namespace

VUXUnicodeString VUXCatalogMessage(const char* iCatalog, const VUXUnicodeString& iKey,
                                   const VUXUnicodeString& iFallback,
                                   const std::vector<VUXUnicodeString>& iParameters) {
    const VUXUnicodeString message = FindMessage(iCatalog, iKey);
    return message.IsEmpty() ? iFallback : WithParameters(message.Bytes(), iParameters);
}
