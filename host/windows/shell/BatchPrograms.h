#pragma once

#include <string>
#include <vector>

#include "host/windows/shell/BatchChannel.h"
#include "host/windows/shell/BatchVariables.h"

namespace vuxhost {

/// Runs the program named by the first argument and waits for it. The system's `sort` and `fc` are built in; any
/// other program is started directly, without a shell. Answers false when there is no such program.
///
/// `fc` writes nothing for equal files, and shows the lines that differ without their neighbours.
bool RunBatchProgram(std::vector<std::string> iArguments, const BatchVariables& iVariables, const BatchChannel& iInput,
                     const BatchChannel& iOutput);

}  // namespace vuxhost
