#pragma once

#include "host/kernel/VUXUnicodeString.h"

/// A new identifier that no other has, as 32 hexadecimal digits.
VUXUnicodeString VUXNewIdentifier();
