#pragma once

#include <optional>

#include "host/kernel/VUXUnicodeString.h"

/// Replaces each ${NAME}, $NAME and %NAME% by the value of that environment variable. A reference to one that is not
/// set stays as it is, and values are not expanded again.
VUXUnicodeString VUXExpandEnvironment(const VUXUnicodeString& iPath);

/// The absolute path with the platform's separators; the file need not exist. Nothing for an empty path.
std::optional<VUXUnicodeString> VUXRealPath(const VUXUnicodeString& iPath);
