#pragma once

#include "host/kernel/VUXUnicodeString.h"

/// Replaces each ${NAME}, $NAME and %NAME% by the value of that environment variable. A reference to one that is not
/// set stays as it is, and values are not expanded again.
VUXUnicodeString VUXExpandEnvironment(const VUXUnicodeString& iPath);
