#include "host/kernel/VUXEnvironment.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include <pwd.h>
#include <unistd.h>

const char* VUXGetEnv(const char* iName) { return iName ? std::getenv(iName) : nullptr; }

int VUXPutEnv(const char* iAssignment) {
    const char* equals = iAssignment ? std::strchr(iAssignment, '=') : nullptr;
    if (!equals) return -1;
    const std::string name(iAssignment, equals);
    const char* value = equals + 1;
    return *value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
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
