#pragma once

#include <optional>

#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXNumbers.h"

// These read the environment at every call. A switch that is read once or at load keeps the answer in a static.
namespace vuxprt {

/// Whether the variable is set, whatever its value.
inline bool IsSwitchSet(const char* iName) { return VUXGetEnv(iName) != nullptr; }

/// The number that the variable starts with; nothing when it is not set or holds none.
template <class T>
std::optional<T> SwitchValue(const char* iName) {
    const char* text = VUXGetEnv(iName);
    return text ? VUXLeadingNumber<T>(text) : std::nullopt;
}

}  // namespace vuxprt
