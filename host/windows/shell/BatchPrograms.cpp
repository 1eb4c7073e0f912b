/*
 * Carries out a command that is not built into the interpreter. The words sort and fc are handled
 * in this process; anything else is looked up and started as a child, with the script's variables
 * as its environment and the channels as its standard streams. The call returns when the work is
 * done, so the next command of a pipeline finds the complete output.
 */
#include "host/windows/shell/BatchPrograms.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <span>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/kernel/VUXString.h"
#include "host/windows/shell/BatchText.h"

namespace vuxhost {
namespace {

using Lines = std::span<const std::string>;

std::string Joined(Lines iLines) {
    std::string text;
    for (const std::string& line : iLines) text += line + '\n';
    return text;
}

bool IsSystemProgram(const std::string& iCommand, const std::string& iName) {
    // Accepts the bare name or a path through system32: "C:\Windows\System32\SORT.EXE" becomes
    // "c:/windows/system32/sort". A sort in another folder is started as a program.
    std::string command = LowerCased(BatchPath(iCommand));
    if (command.ends_with(".exe")) command.erase(command.rfind('.'));
    return command == iName || command.ends_with("/system32/" + iName);
}

/// The arguments that name files. An absolute path starts like an option here, so options are known by name.
std::vector<std::string> FileArguments(Lines iArguments) {
    std::vector<std::string> files;
    // Index 0 is the command itself. "/rec" also takes the word after it, so "sort /rec 500
    // in.txt" leaves just "in.txt".
    for (std::size_t index = 1; index < iArguments.size(); ++index) {
        const std::string option = LowerCased(iArguments[index]);
        if (option == "/rec") {
            ++index;
        } else if (option != "/l") {
            files.push_back(iArguments[index]);
        }
    }
    return files;
}

void Sort(Lines iFiles, const BatchChannel& iInput, const BatchChannel& iOutput) {
    std::vector<std::string> lines =
        SplitLines(iFiles.empty() ? iInput.ReadAll() : BatchChannel::ForReading(iFiles.front()).ReadAll());
    // Case is ignored, and lines that differ only in case keep their order: b, A, B becomes A, b,
    // B.
    std::ranges::stable_sort(lines, {}, LowerCased);
    iOutput.Write(Joined(lines));
}

/// How many lines of each side to pass over, fewest in all, before the two agree again.
std::pair<std::size_t, std::size_t> DifferingCounts(Lines iFirst, Lines iSecond) {
    // Tries every split of a growing total, so the first match skips the fewest lines. For a, b
    // against x, b, totals 0 and 1 fail and total 2 matches b with b, giving 1 and 1. Without a
    // match, all the remaining lines differ.
    for (std::size_t total = 0; total < iFirst.size() + iSecond.size(); ++total) {
        for (std::size_t first = 0; first <= total && first < iFirst.size(); ++first) {
            const std::size_t second = total - first;
            if (second < iSecond.size() && iFirst[first] == iSecond[second]) return {first, second};
        }
    }
    return {iFirst.size(), iSecond.size()};
}

std::string Differences(const std::string& iFirstName, Lines iFirst, const std::string& iSecondName, Lines iSecond) {
    std::string report;
    while (!iFirst.empty() || !iSecond.empty()) {
        const auto [first, second] = DifferingCounts(iFirst, iSecond);
        if (first + second > 0) {
            report += "***** " + iFirstName + '\n' + Joined(iFirst.first(first));
            report += "***** " + iSecondName + '\n' + Joined(iSecond.first(second)) + "*****\n\n";
        }
        // Passes over the differing lines and the matching one after them. When a side has no
        // match left, the minimum keeps the step within its end. Each round consumes at least one
        // line, so the loop ends.
        iFirst = iFirst.subspan(std::min(first + 1, iFirst.size()));
        iSecond = iSecond.subspan(std::min(second + 1, iSecond.size()));
    }
    return report;
}

void CompareFiles(Lines iFiles, const BatchChannel& iOutput) {
    if (iFiles.size() != 2) {
        std::cerr << "fc: two files are needed\n";
        return;
    }
    const BatchChannel first = BatchChannel::ForReading(iFiles[0]);
    const BatchChannel second = BatchChannel::ForReading(iFiles[1]);
    if (!first.IsOpen() || !second.IsOpen()) {
        // Names the first of the two files that failed to open.
        std::cerr << "fc: cannot open " << VUXEscapeControls(iFiles[first.IsOpen() ? 1 : 0]) << '\n';
        return;
    }
    // The lines that name the files stay lines; those of the files are shown as they are.
    const std::string firstName = VUXEscapeControls(iFiles[0]);
    const std::string secondName = VUXEscapeControls(iFiles[1]);
    const std::string report =
        Differences(firstName, SplitLines(first.ReadAll()), secondName, SplitLines(second.ReadAll()));
    // Files with equal lines produce no output at all.
    if (!report.empty()) iOutput.Write("Comparing files " + firstName + " and " + secondName + '\n' + report);
}

/// Searches the script's own PATH, which need not be that of the process.
std::string FindProgram(const std::string& iCommand, const BatchVariables& iVariables) {
    const std::string command = BatchPath(iCommand);
    // A command with a folder in it is not searched for; starting it shows whether it exists.
    if (command.find('/') != std::string::npos) return command;
    std::string searchPath = iVariables.Value("PATH");
    // Semicolons and colons both separate folders.
    std::ranges::replace(searchPath, ';', ':');
    std::istringstream folders(searchPath);
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = BatchPath(folder) + '/' + command;
        // An empty entry would otherwise stand for the root folder.
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// The pointers refer into ioTexts, which must stay alive and unchanged while they are used. The
// null pointer marks the end for posix_spawn.
std::vector<char*> NullTerminated(std::vector<std::string>& ioTexts) {
    std::vector<char*> pointers;
    for (std::string& text : ioTexts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool Spawn(std::vector<std::string>& ioArguments, const BatchVariables& iVariables, const BatchChannel& iInput,
           const BatchChannel& iOutput) {
    const std::string program = FindProgram(ioArguments.front(), iVariables);
    if (program.empty()) return false;
    std::vector<std::string> assignments = iVariables.Assignments();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // For a channel that is not open, the child keeps the stream of this process. The channels
    // themselves close when the program starts, but their copies on the standard descriptors stay
    // open.
    if (iInput.IsOpen()) posix_spawn_file_actions_adddup2(&actions, iInput.Descriptor(), STDIN_FILENO);
    if (iOutput.IsOpen()) posix_spawn_file_actions_adddup2(&actions, iOutput.Descriptor(), STDOUT_FILENO);
    pid_t child = 0;
    // The error is returned directly and not through errno. Both pointer arrays are temporaries
    // that last until the call is over.
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, NullTerminated(ioArguments).data(),
                                  NullTerminated(assignments).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    // The exit status is not looked at: true says that the program was started and has ended.
    return true;
}

}  // namespace

// The list must not be empty, since its first word selects the program. False means that a program
// was not found or could not be started; sort and fc return true even after reporting a mistake of
// their own.
bool RunBatchProgram(std::vector<std::string> iArguments, const BatchVariables& iVariables, const BatchChannel& iInput,
                     const BatchChannel& iOutput) {
    if (IsSystemProgram(iArguments.front(), "sort")) {
        Sort(FileArguments(iArguments), iInput, iOutput);
    } else if (IsSystemProgram(iArguments.front(), "fc")) {
        CompareFiles(FileArguments(iArguments), iOutput);
    } else {
        return Spawn(iArguments, iVariables, iInput, iOutput);
    }
    return true;
}

}  // namespace vuxhost
