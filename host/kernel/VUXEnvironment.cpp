#include "host/kernel/VUXEnvironment.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

char Folded(char iCharacter) {
    return iCharacter >= 'a' && iCharacter <= 'z' ? static_cast<char>(iCharacter - 'a' + 'A') : iCharacter;
}

/// The value that an entry of the environment gives to the name that Windows takes iName for, since it ignores case
/// there; null when the entry names another variable or assigns nothing. Only the ASCII letters fold, whatever the
/// locale, as they do in the scripts that the stand-in runs.
const char* ValueOf(const char* iEntry, std::string_view iName) {
    for (const char wanted : iName) {
        if (*iEntry == '\0' || *iEntry == '=' || Folded(*iEntry) != Folded(wanted)) return nullptr;
        ++iEntry;
    }
    return *iEntry == '=' ? iEntry + 1 : nullptr;
}

/// The spellings in the environment of the name that Windows takes iName for, in the environment's order.
std::vector<std::string> NamesLike(std::string_view iName) {
    std::vector<std::string> names;
    for (char** entry = environ; entry && *entry; ++entry) {
        if (ValueOf(*entry, iName)) names.emplace_back(*entry, iName.size());
    }
    return names;
}

}  // namespace

const char* VUXGetEnv(const char* iName) {
    if (!iName || !*iName) return nullptr;
    // Windows holds one variable for a name. A process started from elsewhere may be given it in several spellings:
    // the first stands for the variable, here and in the scripts that the stand-in runs. Switches are read at every
    // use, so nothing is copied on the way.
    const std::string_view name(iName);
    for (char** entry = environ; entry && *entry; ++entry) {
        if (const char* value = ValueOf(*entry, name)) return value;
    }
    return nullptr;
}

int VUXPutEnv(const char* iAssignment) {
    const char* equals = iAssignment ? std::strchr(iAssignment, '=') : nullptr;
    if (!equals) return -1;
    const std::string name(iAssignment, equals);
    if (name.empty()) return -1;
    const char* value = equals + 1;
    // As on Windows, a variable keeps the spelling that it was first given, and one name in another case is the same
    // variable: "vuxout=x" sets VUXOUT, and "VUXOUT=" removes vuxout.
    std::vector<std::string> names = NamesLike(name);
    if (!*value) {
        if (names.empty()) return unsetenv(name.c_str());
        for (const std::string& spelling : names) unsetenv(spelling.c_str());
        return 0;
    }
    const std::string kept = names.empty() ? name : names.front();
    for (const std::string& spelling : names) {
        if (spelling != kept) unsetenv(spelling.c_str());
    }
    return setenv(kept.c_str(), value, 1);
}

std::optional<VUXUnicodeString> VUXGetLoginName() {
    for (const char* variable : {"LOGNAME", "USER"}) {
        if (const char* name = VUXGetEnv(variable); name && *name) return name;
    }
    if (const passwd* account = getpwuid(geteuid())) return account->pw_name;
    return std::nullopt;
}

std::optional<VUXUnicodeString> VUXGetHostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, HOST_NAME_MAX) != 0) return std::nullopt;
    return name;
}

VUXOperatingSystem VUXGetOperatingSystem() { return VUXWindowsNT; }

int VUXDevelopmentStage() { return VUXGetEnv("VUXDevelopmentStage") != nullptr; }

bool VUXRecord::IsCapturing() { return VUXUnicodeString(VUXGetEnv("VUXRecordMode")) == "capture"; }

bool VUXRecord::IsReplaying() { return VUXUnicodeString(VUXGetEnv("VUXRecordMode")) == "replay"; }
