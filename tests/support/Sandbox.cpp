/*
 * Gives a test process a temporary directory, points its environment there, and supplies helpers
 * that read, write, fork and run commands in it. A static object creates the directory before main
 * and removes it at exit, in the creating process only. A forked child knows the directory from
 * its copied memory, while a rerun replaces its program and learns it from an environment
 * variable, which also marks it as the rerun. Failures in a child travel back as its exit status,
 * which the parent turns into a test failure.
 */
#include "tests/support/Sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vuxtest {
namespace {

namespace fs = std::filesystem;

/// Tells a rerun of a test which sandbox it shares with its parent.
constexpr const char* kInheritedSandbox = "VUXTEST_SANDBOX";

class Sandbox {
public:
    Sandbox() {
        // A rerun also keeps the redirected variables and the working directory through exec, so
        // the root is all it has to pick up.
        if (const char* inherited = std::getenv(kInheritedSandbox)) {
            _root = inherited;
            return;
        }
        // This must come before TMPDIR is redirected, since temp_directory_path reads it. mkdtemp
        // replaces the X's in place, hence the writable string.
        std::string pattern = (fs::temp_directory_path() / "vuxprt-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        _root = pattern;
        _owner = getpid();
        Redirect("HOME", "home");
        Redirect("TMPDIR", "tmp");
        Redirect("XDG_CONFIG_HOME", "config");
        Redirect("XDG_STATE_HOME", "state");
        Redirect("XDG_CACHE_HOME", "cache");
        fs::current_path(_root);
    }

    ~Sandbox() {
        std::error_code ignored;
        // A forked child runs this destructor too when it exits; the process id check keeps it
        // from deleting the directory under its parent.
        if (_owner == getpid()) fs::remove_all(_root, ignored);
    }

    const fs::path& Root() const { return _root; }

private:
    void Redirect(const char* iVariable, const char* iFolder) const {
        fs::create_directory(_root / iFolder);
        setenv(iVariable, (_root / iFolder).c_str(), 1);
    }

    fs::path _root;
    // Stays 0 for an inherited directory, which no process matches, so a rerun never removes it.
    pid_t _owner = 0;
};

// Built before and removed after the library's statics, some of which write settings at exit.
[[gnu::init_priority(101)]] const Sandbox gSandbox;

void ExpectSuccessOf(pid_t iChild) {
    // The raw status is 0 only for a normal exit with code 0, so death by a signal fails the test
    // as well.
    int status = -1;
    ASSERT_EQ(waitpid(iChild, &status, 0), iChild);
    EXPECT_EQ(status, 0) << "the child process failed";
}

}  // namespace

const fs::path& SandboxDirectory() { return gSandbox.Root(); }

std::string SandboxPath(std::string_view iName) { return (SandboxDirectory() / iName).string(); }

std::string ReadFile(const fs::path& iPath) {
    std::ifstream file(iPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string WriteFile(std::string_view iName, std::string_view iBytes) {
    const fs::path path = SandboxPath(iName);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << iBytes;
    return path.string();
}

CommandResult RunCommand(const std::string& iCommand) {
    CommandResult result;
    // The parentheses make the redirection cover the whole command: "a; b" runs as "(a; b) 2>&1",
    // not just b.
    FILE* pipe = popen(("(" + iCommand + ") 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, count);
    const int status = pclose(pipe);
    // When the shell is killed by a signal, the status stays at -1.
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

void InChildProcess(const std::function<void()>& iBody) {
    // Text still buffered at the fork would be copied into the child and printed a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        iBody();
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    ExpectSuccessOf(child);
}

std::string SharedFolder() {
    const fs::path folder = SandboxDirectory() / "shared";
    fs::create_directories(folder);
    // Others may pass through the sandbox with 0711 but not list it. The explicit chmod of the
    // shared folder is needed because the umask limits the mode at creation.
    chmod(SandboxDirectory().c_str(), 0711);
    chmod(folder.c_str(), 01777);
    return folder.string();
}

std::string PrivateTemporaryFolder(const std::string& iShared) {
    // The effective user counts at the time of the call: inside AsAnotherUser the name ends in
    // "-65534".
    return iShared + "/vuxprt-" + std::to_string(geteuid());
}

bool CanBecomeAnotherUser() { return geteuid() == 0; }

void AsAnotherUser(const std::function<void()>& iBody) {
    ASSERT_TRUE(CanBecomeAnotherUser());
    InChildProcess([&] {
        const gid_t group = kAnotherUser;
        // setuid comes last because changing groups needs the root rights that it gives up.
        // Aborting on failure keeps iBody from running as root and fails the test through the
        // child's status.
        if (setgroups(1, &group) != 0 || setgid(kAnotherUser) != 0 || setuid(kAnotherUser) != 0) std::abort();
        iBody();
    });
}

bool CanTryAsAnotherUser(std::string_view iWhat) {
    if (CanBecomeAnotherUser()) return true;
    std::printf("Not running as root, so %.*s: skipped\n", static_cast<int>(iWhat.size()), iWhat.data());
    return false;
}

std::string PreciousFile() {
    const std::string path = WriteFile("home/precious", "mine");
    chmod(path.c_str(), 0600);
    return path;
}

void PlantLink(const std::string& iPath, const std::string& iTarget) {
    EXPECT_EQ(symlink(iTarget.c_str(), iPath.c_str()), 0) << iPath;
}

void PlantFile(const std::string& iPath, std::string_view iBytes) {
    std::ofstream(iPath, std::ios::binary) << iBytes;
    // A umask of 022 would leave the new file at 0644, so the mode is set afterwards. This also
    // fails when the file was never created.
    EXPECT_EQ(chmod(iPath.c_str(), 0666), 0) << iPath;
}

void PlantPipe(const std::string& iPath) {
    EXPECT_EQ(mkfifo(iPath.c_str(), 0666), 0) << iPath;
    EXPECT_EQ(chmod(iPath.c_str(), 0666), 0) << iPath;
}

namespace {

/// Runs the current test again, in a new process with the sandbox of this one, through the words that iCommand gives.
bool Rerun(std::initializer_list<std::pair<const char*, std::string>> iVariables,
           const std::function<std::vector<std::string>(int iProcess)>& iCommand) {
    // Ends the recursion: the new process gets here again, receives false, and its caller goes on
    // with the real test.
    if (IsRerun()) return false;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    // Resolved to a real path, because a tracer given "/proc/self/exe" would find itself there.
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    InChildProcess([&] {
        setenv(kInheritedSandbox, SandboxDirectory().c_str(), 1);
        for (const auto& [name, value] : iVariables) setenv(name, value.c_str(), 1);
        // exec keeps the process id, so the number passed to iCommand is the one its command will
        // run under.
        std::vector<std::string> words = iCommand(getpid());
        words.push_back(program);
        words.push_back(filter);
        std::vector<char*> arguments;
        // These pointers refer to the strings in words, which must not change any more before
        // execvp.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        execvp(arguments.front(), arguments.data());
        // Reached only when execvp fails; the abort then fails the test in the parent.
        std::abort();
    });
    return true;
}

}  // namespace

bool RerunsWithEnvironment(std::initializer_list<std::pair<const char*, std::string>> iVariables) {
    // With no words in front, the test program itself is what gets executed.
    return Rerun(iVariables, [](int) { return std::vector<std::string>(); });
}

bool RerunsThrough(const std::function<std::vector<std::string>(int iProcess)>& iCommand) {
    return Rerun({}, iCommand);
}

bool IsRerun() { return std::getenv(kInheritedSandbox) != nullptr; }

}  // namespace vuxtest

int main(int argc, char** argv) {
    // Also initializes GoogleTest, which reads the filter argument that Rerun passes.
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
