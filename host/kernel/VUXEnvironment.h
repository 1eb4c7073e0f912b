#pragma once

#include <optional>

#include "host/kernel/VUXUnicodeString.h"

/// The value of an environment variable; null when it is not set. Names ignore case, as on Windows, and of several
/// spellings that a process may be started with, the first in the environment is the variable.
const char* VUXGetEnv(const char* iName);

/// Applies "NAME=VALUE" to the environment, from a copy; "NAME=" removes the variable. Names ignore case, as on
/// Windows: a variable that is set already keeps its spelling. Answers 0 on success.
int VUXPutEnv(const char* iAssignment);

/// The user's name, from LOGNAME, USER or the account database.
std::optional<VUXUnicodeString> VUXGetLoginName();

std::optional<VUXUnicodeString> VUXGetHostName();

/// The family of the operating system.
enum VUXOperatingSystem : int { VUXWindowsNT = 4 };

/// The stand-in behaves as the Windows NT family does.
VUXOperatingSystem VUXGetOperatingSystem();

/// Non-zero in a development build of the host; here, while VUXDevelopmentStage is set in the environment.
int VUXDevelopmentStage();

/// The host's recorder of user interactions. Here it is on while VUXRecordMode is "capture" or "replay".
class VUXRecord {
public:
    static bool IsCapturing();
    static bool IsReplaying();
    static bool IsCapturingOrReplaying() { return IsCapturing() || IsReplaying(); }
};
