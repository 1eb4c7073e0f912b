#pragma once

#include "host/kernel/VUXDictionary.h"

namespace vuxprt {

/// The name under which the host finds this library's factories.
inline constexpr const char* kLibraryName = "VUXPrt";

/// The library's module object, which every registration function answers.
VUXOMModule* Module();

}  // namespace vuxprt
