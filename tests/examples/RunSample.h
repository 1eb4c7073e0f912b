#pragma once

#include <string>

#include "tests/support/ProjectPaths.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {

/// Runs print-sample in the sandbox, with arguments as a shell takes them.
inline CommandResult RunSample(const std::string& iArguments) {
    return RunCommand("'" + (BinaryDirectory() / "print-sample").string() + "' " + iArguments);
}

}  // namespace vuxtest
