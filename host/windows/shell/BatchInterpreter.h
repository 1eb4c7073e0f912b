#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/windows/shell/BatchChannel.h"
#include "host/windows/shell/BatchText.h"
#include "host/windows/shell/BatchVariables.h"

namespace vuxhost {

/// Runs the part of the batch language that printer scripts use: `rem`, `set`, `echo`, `if` (`==`, `exist`, `not`),
/// `goto` and labels, %NAME% and the script's arguments, quotes, `^` (at the end of a line too), `<`, `>`, `>>`, `|`
/// and `&`. Any other command is a program (see RunBatchProgram).
///
/// Unlike the Windows interpreter it never parses the value of a variable, and it does not echo commands. Mistakes
/// are reported on standard error; a missing label or a malformed `if` also ends the script.
class BatchInterpreter {
public:
    /// iArguments are those of the script, the first being the script's own path.
    explicit BatchInterpreter(std::string_view iScript, std::vector<std::string> iArguments = {})
        : _lines(SplitLines(iScript)), _arguments(std::move(iArguments)) {}

    void Run();

private:
    void RunStatement(BatchText iStatement);
    void RunConditional(BatchText iRest);
    void RunPipeline(BatchText iPipeline);
    void RunRedirected(BatchText iCommand, const BatchChannel& iInput, const BatchChannel& iOutput);
    void RunCommand(BatchText iCommand, const BatchChannel& iInput, const BatchChannel& iOutput);
    void Set(BatchText iRest, const BatchChannel& iOutput);
    void GoTo(BatchText iRest);
    void Abort(const std::string& iReason);

    std::vector<std::string> _lines;
    std::vector<std::string> _arguments;
    std::size_t _nextLine = 0;
    BatchVariables _variables;
};

}  // namespace vuxhost
