/*
 * Runs a batch script one statement at a time. Each statement is split at ampersands, then at
 * bars, then at redirections, and what remains is a built-in command or a program. Control flow
 * rests on _nextLine: Run reads the next statement from there, GoTo points it below a label, and
 * Abort or a jump to :eof moves it past the last line.
 */
#include "host/windows/shell/BatchInterpreter.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "host/kernel/VUXString.h"
#include "host/windows/shell/BatchPrograms.h"

namespace vuxhost {
namespace {

/// One line, whatever the path, name or word of the script that the mistake quotes.
void Report(const std::string& iMistake) { std::cerr << "batch: " << VUXEscapeControls(iMistake) << '\n'; }

/// The label that a line defines, in lower case; empty when it is no label line.
std::string LabelOf(std::string_view iLine) {
    // Blanks may precede the colon, and the label ends at the next blank: "  :Done now" defines
    // "done".
    const std::size_t colon = iLine.find_first_not_of(" \t");
    if (colon == std::string_view::npos || iLine[colon] != ':') return {};
    iLine.remove_prefix(colon + 1);
    return LowerCased(iLine.substr(0, iLine.find_first_of(" \t")));
}

/// Consumes the test of an `if`; nothing when it is malformed.
std::optional<bool> TakeCondition(BatchText& ioText) {
    if (ioText.TakeKeyword("exist")) {
        // With an error code the call does not throw, and a path that cannot be examined counts as
        // missing.
        std::error_code unreadable;
        return std::filesystem::exists(BatchPath(ioText.TakeWord().Unquoted()), unreadable);
    }
    // Quotes and case count in the comparison, so "a" in quotes does not equal a bare a.
    const std::string left = ioText.TakeWord("=").Verbatim();
    ioText.SkipBlanks();
    if (!ioText.Take('=') || !ioText.Take('=')) return std::nullopt;
    return left == ioText.TakeWord().Verbatim();
}

/// Consumes "echo.", the form that takes whatever follows for text.
bool TakeDottedEcho(BatchText& ioCommand) {
    // The test works on a copy, so ioCommand is untouched when the form does not match.
    BatchText rest = ioCommand;
    if (!rest.TakeWord(".").IsKeyword("echo") || !rest.Take('.')) return false;
    ioCommand = rest;
    return true;
}

void Echo(BatchText iRest, const BatchChannel& iOutput) {
    BatchText afterSwitch = iRest;
    // Only a lone "on" or "off" is a switch; "echo off duty" prints its text.
    if ((afterSwitch.TakeKeyword("off") || afterSwitch.TakeKeyword("on")) && afterSwitch.TakeWord().IsEmpty()) return;
    // One blank separates the command from its text, and any further blanks are printed.
    if (!iRest.Take(' ')) iRest.Take('\t');
    iOutput.Write(iRest.Verbatim() + '\n');
}

std::vector<std::string> Arguments(BatchText iCommand) {
    std::vector<std::string> arguments;
    for (BatchText word = iCommand.TakeWord(); !word.IsEmpty(); word = iCommand.TakeWord()) {
        // An unset variable is no argument unless it is quoted. It still takes the place of the program's name,
        // which must not pass to the next word.
        if (arguments.empty() || !word.Verbatim().empty()) arguments.push_back(word.Unquoted());
    }
    return arguments;
}

}  // namespace

void BatchInterpreter::Run() {
    while (_nextLine < _lines.size()) {
        // Variables are replaced as the statement is read, so in "set A=1& echo %A%" the echo
        // still shows the value from before the statement.
        const std::vector<BatchSymbol> statement = ReadBatchStatement(_lines, _nextLine, _variables, _arguments);
        RunStatement(BatchText(statement));
    }
}

void BatchInterpreter::RunStatement(BatchText iStatement) {
    iStatement.SkipBlanks();
    iStatement.Take('@');
    // Labels and remarks are dropped before the split at ampersands, so an ampersand in them
    // starts no command.
    if (iStatement.IsEmpty() || iStatement.Take(':') || iStatement.TakeKeyword("rem")) return;
    // The condition governs the whole rest of the statement, including commands after an
    // ampersand.
    if (iStatement.TakeKeyword("if")) return RunConditional(iStatement);
    // An ampersand starts the next command, which runs whatever the first one did.
    BatchText command = iStatement.TakeUntil("&");
    if (command.TakeKeyword("goto")) {
        // The jump only changes _nextLine; commands after an ampersand still run first.
        GoTo(command);
    } else {
        RunPipeline(command);
    }
    if (iStatement.Take('&')) RunStatement(iStatement);
}

void BatchInterpreter::RunConditional(BatchText iRest) {
    const bool negated = iRest.TakeKeyword("not");
    const std::optional<bool> holds = TakeCondition(iRest);
    if (!holds) {
        // _nextLine already points below the statement, which makes it the statement's line number
        // counted from one.
        Abort("malformed condition in line " + std::to_string(_nextLine));
    } else if (*holds != negated) {
        // The rest is a statement of its own, so conditions can be nested.
        RunStatement(iRest);
    }
}

void BatchInterpreter::RunPipeline(BatchText iPipeline) {
    BatchChannel input = BatchChannel::StandardInput();
    BatchText command = iPipeline.TakeUntil("|");
    while (iPipeline.Take('|')) {
        BatchChannel pipe = BatchChannel::Pipe();
        RunRedirected(command, input, pipe);
        // Each command ends before the next one starts. The position in the pipe is then behind
        // the output, and the next command must read from the beginning.
        pipe.Rewind();
        // The assignment swaps, so the previous input is closed when pipe goes out of scope.
        input = std::move(pipe);
        command = iPipeline.TakeUntil("|");
    }
    RunRedirected(command, input, BatchChannel::StandardOutput());
}

void BatchInterpreter::RunRedirected(BatchText iCommand, const BatchChannel& iInput, const BatchChannel& iOutput) {
    // Gathers what stands around the redirections: "sort >out in.txt" runs "sort in.txt".
    std::vector<BatchSymbol> command;
    std::optional<BatchChannel> source;
    std::optional<BatchChannel> file;
    while (!iCommand.IsEmpty()) {
        const std::span<const BatchSymbol> piece = iCommand.TakeUntil("<>").Symbols();
        command.insert(command.end(), piece.begin(), piece.end());
        if (iCommand.Take('<')) {
            const std::string path = iCommand.TakeWord("<>").Unquoted();
            source = BatchChannel::ForReading(path);
            if (!source->IsOpen()) return Report("cannot read " + path);
            continue;
        }
        if (!iCommand.Take('>')) break;
        const bool append = iCommand.Take('>');
        const std::string path = iCommand.TakeWord("<>").Unquoted();
        // The last redirection wins, but earlier files are opened too, and so created or emptied.
        file = BatchChannel::ForWriting(path, append);
        if (!file->IsOpen()) return Report("cannot write " + path);
    }
    // A redirection takes precedence over the pipe or standard stream passed in.
    RunCommand(BatchText(command), source ? *source : iInput, file ? *file : iOutput);
}

void BatchInterpreter::RunCommand(BatchText iCommand, const BatchChannel& iInput, const BatchChannel& iOutput) {
    if (iCommand.TakeKeyword("set")) {
        Set(iCommand, iOutput);
    } else if (iCommand.TakeKeyword("echo")) {
        Echo(iCommand, iOutput);
    } else if (TakeDottedEcho(iCommand)) {
        iOutput.Write(iCommand.Verbatim() + '\n');
    } else if (const std::vector<std::string> arguments = Arguments(iCommand); !arguments.empty()) {
        if (!RunBatchProgram(arguments, _variables, iInput, iOutput)) Report("cannot start " + arguments.front());
    }
}

void BatchInterpreter::Set(BatchText iRest, const BatchChannel& iOutput) {
    iRest.SkipBlanks();
    BatchText assignment = iRest.InsideQuotes();
    const std::optional<BatchText> target = assignment.TakeThrough('=');
    if (!target) return iOutput.Write(_variables.Listing(assignment.TakeWord().Verbatim()));

    const std::string name = target->Verbatim();
    // An equals sign in the name would make the name=value strings of a program's environment
    // ambiguous.
    if (name.empty() || name.find_first_of("=\r\n") != std::string::npos) return Report("bad variable name " + name);
    _variables.Set(name, assignment.Verbatim());
}

void BatchInterpreter::GoTo(BatchText iRest) {
    BatchText target = iRest.TakeWord();
    if (target.IsKeyword(":eof")) {
        _nextLine = _lines.size();
        return;
    }
    // The colon is optional: "goto done" and "goto :done" are the same.
    target.Take(':');
    const std::string label = LowerCased(target.Verbatim());
    // The search starts below the current line and wraps, so a label may be used more than once.
    for (std::size_t step = 0; step < _lines.size() && !label.empty(); ++step) {
        // With 10 lines and _nextLine at 7, the order is 7, 8, 9, 0 and on to 6. An empty label is
        // never searched for, because LabelOf returns the same for lines without a label.
        const std::size_t line = (_nextLine + step) % _lines.size();
        if (LabelOf(_lines[line]) == label) {
            _nextLine = line + 1;
            return;
        }
    }
    Abort("no label " + target.Verbatim());
}

void BatchInterpreter::Abort(const std::string& iReason) {
    Report(iReason);
    _nextLine = _lines.size();
}

}  // namespace vuxhost
