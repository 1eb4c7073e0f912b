#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Every test process runs in a directory of its own, which also holds its home, temporary, settings and spool
/// directories and is removed when the process ends.
namespace vuxtest {

const std::filesystem::path& SandboxDirectory();

/// The absolute path of a file in the sandbox.
std::string SandboxPath(std::string_view iName);

/// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& iPath);

/// Writes a file in the sandbox, with its folders, and returns its absolute path.
std::string WriteFile(std::string_view iName, std::string_view iBytes);

struct CommandResult {
    int status = -1;
    std::string output;  ///< Standard output and standard error, interleaved.
};

/// Runs a shell command, such as an independent reader of a file format.
CommandResult RunCommand(const std::string& iCommand);

/// Runs iBody in a forked process that shares the sandbox and exits normally; its failures fail the test.
void InChildProcess(const std::function<void()>& iBody);

/// A folder of the sandbox that every user may write, sticky as /tmp is. The sandbox itself becomes passable to all.
std::string SharedFolder();

/// The folder of this user's own that the library makes for its temporary files in a shared one, by default in the
/// sandbox's temporary folder.
std::string PrivateTemporaryFolder(const std::string& iShared = SandboxPath("tmp"));

/// True when this process may run code as another user: only root can.
bool CanBecomeAnotherUser();

/// Runs iBody in a forked process as "nobody", a user who owns nothing in the sandbox, as CanBecomeAnotherUser allows;
/// its failures fail the test. Other users reach only the shared folder and what is made readable to them.
void AsAnotherUser(const std::function<void()>& iBody);

/// The user and group that AsAnotherUser runs as.
constexpr unsigned kAnotherUser = 65534;

/// Whether a test that needs another user can run; when it cannot, says in a line that iWhat is skipped, for the test
/// to return at once.
bool CanTryAsAnotherUser(std::string_view iWhat);

/// A private file of the user's, "mine", that a planted link would hand over.
std::string PreciousFile();

// What another user puts at a name before the user's job, to run inside AsAnotherUser. Each fails the test when it
// cannot be made.

/// A link at iPath to iTarget.
void PlantLink(const std::string& iPath, const std::string& iTarget);
/// A file at iPath that everyone may read and write, holding iBytes.
void PlantFile(const std::string& iPath, std::string_view iBytes = {});
/// A pipe at iPath that everyone may open, which no one reads.
void PlantPipe(const std::string& iPath);

/// For switches that are read at load: runs the current test again in a new process that has iVariables in its
/// environment. Answers true in the first process, which should then return, and false in the new one.
[[nodiscard]] bool RerunsWithEnvironment(std::initializer_list<std::pair<const char*, std::string>> iVariables);

/// Likewise, with the new process started through a command such as a tracer: the words that iCommand gives for the
/// number that the command's process has, then the test program and what selects the test. Its failures, and those
/// of the command, fail the test.
[[nodiscard]] bool RerunsThrough(const std::function<std::vector<std::string>(int iProcess)>& iCommand);

/// True in the new process of a rerun.
bool IsRerun();

}  // namespace vuxtest
