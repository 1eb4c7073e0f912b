/*
 * Tests a store of settings that several processes share through one JSON file. A process changes
 * its copy in memory; a save takes a lock file, merges that process's own changes into what the
 * file holds by then, and replaces the file through a draft. Forked children play the other
 * processes, and a new SettingStore on the file shows what a later process would find. The strace
 * tests run themselves again: the rerun only saves, while the outer run makes system calls fail or
 * reads the trace.
 */
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/kernel/VUXRef.h"
#include "host/kernel/settings/OBRIXSettingRepository.h"
#include "host/kernel/settings/SettingStore.h"
#include "host/kernel/settings/VUXSettingRepository.h"
#include "host/kernel/settings/VUXSysSettingRepository.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Tracing.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;
using testing::Pair;
using vuxhost::SettingNumbers;
using vuxhost::SettingStore;
namespace fs = std::filesystem;

// Each call gives a new reference to the one repository that this process holds under the name.
// That is why a write through one call and a save through the next belong together.
VUXRef<VUXSettingRepository> Plain() { return VUXAdopt(VUXSettingRepository::GetRepository("Demo")); }

// Another face of the same repository: what is written here is seen and saved through Plain() too.
// The reference comes back through the pointer, and adopting it leaves the caller nothing to
// release.
VUXRef<OBRIXSettingRepository> Automation() {
    OBRIXSettingRepository* repository = nullptr;
    VUXSysInstantiateSettingRepository("Demo", &repository);
    return VUXAdopt(repository);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    char name[VUXSysSettingRepository::kBufferSize];
    // The position of the listing is kept in the repository. The last argument asks for a restart
    // and is true only until the first key is stored, so each call of Keys begins at the front.
    auto* repository = VUXSysSettingRepository::GetRepository("Demo");
    while (repository->NextAttribute(name, nullptr, nullptr, keys.empty()) == S_OK) keys.push_back(name);
    return keys;
}

/// The repository as a process that starts now finds it.
SettingStore Restarted() { return SettingStore(SandboxPath("config/vuxprt/Demo.json")); }

/// The keys of the saved repository with their first number, in the file's order.
std::vector<std::pair<std::string, double>> Saved() {
    std::vector<std::pair<std::string, double>> saved;
    const SettingStore restarted = Restarted();
    for (const auto& [key, value] : restarted.Settings()) {
        const auto* numbers = std::get_if<SettingNumbers>(&value);
        // A key without numbers gets NaN, which equals nothing, so it can never match an expected
        // pair by accident.
        saved.emplace_back(key, numbers && !numbers->empty() ? numbers->front() : NAN);
    }
    return saved;
}

/// Runs iBody(0) to iBody(iCount - 1) in processes of their own, all at once; their failures fail the test.
void InProcessesAtOnce(int iCount, const std::function<void(int)>& iBody) {
    // Output still in a buffer would be copied into each child and printed again when that child
    // exits.
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int process = 0; process < iCount; ++process) {
        const pid_t child = fork();
        if (child == 0) {
            iBody(process);
            // The child must leave here, or it would go on with the rest of the test. HasFailure
            // also counts failures recorded before the fork, which the child inherits.
            std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        children.push_back(child);
    }
    // Waiting starts only after the last fork; a wait inside the first loop would run the
    // processes one after another.
    for (const pid_t child : children) {
        // Starts at -1 so that a failed wait does not read as success.
        int status = -1;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(status, 0) << "a child process failed";
    }
}

/// Runs iBody in a process of its own that is stopped by a signal, and so fails the test, when it takes more than a few
/// seconds: a save that waits for ever shows as a failure rather than as a test that never ends.
void InChildProcessWithinSeconds(const std::function<void()>& iBody) {
    InChildProcess([&] {
        alarm(10);
        iBody();
    });
}

/// Uses up the file handles of this process but iLeft, until the guard ends.
class FileHandleShortage {
public:
    explicit FileHandleShortage(int iLeft) {
        getrlimit(RLIMIT_NOFILE, &_limit);
        // A low limit keeps the number of handles to take small, whatever the system allows.
        rlimit lowered = _limit;
        lowered.rlim_cur = std::min<rlim_t>(_limit.rlim_cur, 256);
        setrlimit(RLIMIT_NOFILE, &lowered);
        // Duplicates a handle until the system refuses, which happens at the lowered limit at the
        // latest.
        for (int file = dup(STDERR_FILENO); file >= 0; file = dup(STDERR_FILENO)) _taken.push_back(file);
        // Gives back the handles asked for, or as many as were taken if that is fewer.
        for (int left = 0; left < iLeft && !_taken.empty(); ++left) {
            close(_taken.back());
            _taken.pop_back();
        }
    }
    FileHandleShortage(const FileHandleShortage&) = delete;
    FileHandleShortage& operator=(const FileHandleShortage&) = delete;
    ~FileHandleShortage() {
        for (const int file : _taken) close(file);
        // The limit goes back to what it was at the start, whatever the constructor had lowered it
        // to.
        setrlimit(RLIMIT_NOFILE, &_limit);
    }

private:
    rlimit _limit{};
    std::vector<int> _taken;
};

/// The names in the settings folder, and what kind of file each is.
std::vector<std::string> SettingsFolder() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SandboxPath("config/vuxprt"))) {
        // Looks at the entry and not at what it links to, so a link is listed as one even where
        // its target is a regular file or is missing.
        const fs::file_status status = fs::symlink_status(entry.path());
        names.push_back(entry.path().filename().string() + (fs::is_symlink(status)        ? " link"
                                                            : fs::is_directory(status)    ? " folder"
                                                            : fs::is_regular_file(status) ? ""
                                                                                          : " other"));
    }
    // A folder is listed in no particular order, so sorting lets the tests compare whole lists.
    std::ranges::sort(names);
    return names;
}

void MakeSocket(const std::string& iPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address holds the path in a fixed array that is all zeros at first. Copying one byte
    // less than its size keeps a zero at the end.
    ASSERT_LT(iPath.size(), sizeof(address.sun_path));
    iPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // The name stays in the folder after the socket is closed, and that odd file is what the tests
    // want.
    close(server);
}

// Compared byte for byte where a failed save must leave the file alone, so even a rewrite with the
// same values would show.
constexpr const char* kEarlier = R"({"values": {"A": 1}})";

/// The real path of the settings file, which need not exist.
std::string SettingsFile() { return fs::canonical(SandboxPath(".")) / "config/vuxprt/Demo.json"; }

/// What a rerun does: writes B = 2, saves, and leaves in the file "answer" whether the save says it succeeded. A save
/// that fails is tried once more, and the settings file as the failure left it is copied to "after the failure". A
/// save that hangs ends the rerun, which fails the test.
void SaveAChange() {
    alarm(10);
    const int two = 2;
    Plain()->WriteSetting("B", &two);
    if (Plain()->SaveRepository() == S_OK) return (void)WriteFile("answer", "saved");
    // Copied before the second try, which may replace the file.
    WriteFile("after the failure", ReadFile(SettingsFile()));
    WriteFile("answer", Plain()->SaveRepository() == S_OK ? "failed, then saved" : "failed twice");
}

// What the outer run learns of a rerun. From SaveAChange the answer is "saved", "failed, then
// saved" or "failed twice", and from SaveInTheForgingFolder "saved" or "failed".
struct TracedSave {
    std::string answer;  ///< "saved" or "failed".
    std::string said;    ///< On standard error.
};

/// Makes the settings folder hold only the earlier file, and its lock.
void StartFromTheEarlierFile() {
    fs::remove_all(SandboxPath("config/vuxprt"));
    WriteFile("config/vuxprt/Demo.json", kEarlier);
    WriteFile("config/vuxprt/Demo.json.lock", "");
}

/// Runs SaveAChange in a rerun of the test under strace, with options in which {draft} stands for the path of the
/// save's draft and {folder} for the settings folder. Its trace is in the file "trace".
TracedSave SaveUnderStrace(const std::vector<std::string>& iOptions) {
    const std::string trace = SandboxPath("trace");
    // Results of an earlier run are removed first, or a rerun that never got as far as saving
    // would be judged by them.
    fs::remove(SandboxPath("answer"));
    fs::remove(trace);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(RerunsThrough([&](int) {
        std::vector<std::string> words = Tracer();
        // With -D strace runs apart, and the traced program stays the direct child of the caller.
        // The caller can therefore see the program end before the trace is complete. -f follows
        // children too.
        words.insert(words.end(), {"-D", "-f", "-o", trace});
        // These fix the letters of the draft's name, so that its path can be filled in before the
        // draft exists.
        for (const std::string& option : PinnedDraftNames()) words.push_back(option);
        for (std::string option : iOptions) {
            for (const auto& [name, path] : {std::pair("{draft}", PinnedDraft(SettingsFile())),
                                             std::pair("{folder}", fs::path(SettingsFile()).parent_path().string())}) {
                // Replaces the first occurrence in an option: "{folder}/Demo.json.lock" becomes
                // the real path of the lock.
                if (const std::size_t at = option.find(name); at != std::string::npos) {
                    option.replace(at, std::string_view(name).size(), path);
                }
            }
            words.push_back(option);
        }
        // Ends strace's own options; what follows is the command.
        words.push_back("--");
        return words;
    }));
    TracedSave save{ReadFile(SandboxPath("answer")), testing::internal::GetCapturedStderr()};
    // The tracer writes its last lines after the process has ended, whether it exited or a signal killed it.
    const auto hasEnded = [&] {
        const std::string traced = ReadFile(trace);
        return traced.find("+++ exited") != std::string::npos || traced.find("+++ killed") != std::string::npos;
    };
    // Waits at most 1000 times 10 milliseconds, about ten seconds, and then goes on with the trace
    // as it is.
    for (int wait = 0; wait < 1000 && !hasEnded(); ++wait) usleep(10'000);
    return save;
}

TEST(Settings, WhatOneProcessSavesTheNextReadsThroughAnyFace) {
    // The length is given because a zero stands among the bytes. Some of them are not valid UTF-8
    // either, so the file has to keep raw bytes apart from plain text.
    const VUXString bytes = std::string("caf\xE9 \0\xF4\x8F\xBF\xBF", 10);
    InChildProcess([&] {
        const float margins[] = {0.1f, 25};
        Plain()->WriteSetting("Margins", margins, 2);
        Plain()->WriteSetting("Bytes", &bytes);
        Automation()->PutAttrArray(u"Groups", {VUXUnicodeString("a"), VUXUnicodeString("b")});
        ASSERT_EQ(Plain()->SaveRepository(), S_OK);
        // Written after the save, so it ends with the child and must not turn up in the keys
        // below.
        Automation()->PutAttr(u"Unsaved", 1);
    });

    float margins[3] = {-1, -1, -1};
    VUXString bytesRead;
    VUXUnicodeString groups[2];
    // There is room for three numbers and two are stored: the answer is 2, and the third place
    // keeps its -1.
    EXPECT_EQ(VUXSysSettingRepository::GetRepository("Demo")->ReadAttr("Margins", margins, 3), 2);
    EXPECT_EQ(VUXSysSettingRepository::GetRepository("Demo")->ReadAttr("Groups", groups, 2), 2);
    EXPECT_EQ(Plain()->ReadSetting("Bytes", &bytesRead), 1);
    EXPECT_THAT(margins, ElementsAre(0.1f, 25, -1));
    EXPECT_THAT(groups, ElementsAre("a", "b"));
    EXPECT_EQ(bytesRead, bytes);
    // Keys come back in the order in which they were first written, not sorted.
    EXPECT_THAT(Keys(), ElementsAre("Margins", "Bytes", "Groups"));
}

TEST(Settings, AFailedReadLeavesItsOutputAlone) {
    Automation()->PutAttr(u"Text", VUXUnicodeString("x"));
    int value = 7;
    EXPECT_LT(Plain()->ReadSetting("Absent", &value), 0);
    // A value of another kind fails as an absent one does, with a negative answer, and is not
    // converted.
    EXPECT_LT(Plain()->ReadSetting("Text", &value), 0);
    EXPECT_EQ(value, 7);
    // A name that would lead out of the settings folder gives no repository.
    EXPECT_EQ(VUXSettingRepository::GetRepository("../Demo"), nullptr);
}

TEST(Settings, ARollBackReturnsToTheLastCommitAndLockedKeysSurviveAReset) {
    auto* system = VUXSysSettingRepository::GetRepository("Demo");
    Automation()->PutAttr(u"A", 1);
    Automation()->PutAttr(u"B", 2);
    // Locked before the commit, so the lock is part of what the roll-back returns to.
    system->Lock("A");
    Automation()->Commit();
    Automation()->PutAttr(u"C", 3);
    EXPECT_THAT(Keys(), ElementsAre("A", "B", "C"));
    Automation()->Rollback();
    EXPECT_THAT(Keys(), ElementsAre("A", "B"));

    // A locked key refuses a write with a negative answer, while a deletion reports that it
    // removed 0 keys.
    EXPECT_LT(Automation()->PutAttr(u"A", 4), 0);
    EXPECT_EQ(system->DelAttr("A"), 0);
    // B is not locked and goes; A is and stays.
    system->ResetToAdminValues();
    EXPECT_THAT(Keys(), ElementsAre("A"));
}

TEST(Settings, ADamagedFileIsReportedAndKept) {
    // Well-formed JSON, but a list that mixes a number with a text is no value the store knows, so
    // the file counts as damaged.
    const std::string file = WriteFile("config/vuxprt/Demo.json", R"({"values": {"A": [1, "x"]}})");
    WriteFile("config/vuxprt/Demo.json.damaged", "older");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Plain()->SaveRepository(), S_OK);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));
    EXPECT_EQ(ReadFile(file + ".damaged"), "older");
    // The name ".damaged" was taken, so the next free number is used and the older copy survives.
    EXPECT_EQ(ReadFile(file + ".damaged2"), R"({"values": {"A": [1, "x"]}})");

    // Damaged after this process read it, the file gives way to all that this process holds.
    const int one = 1;
    const int two = 2;
    Plain()->WriteSetting("Kept", &one);
    ASSERT_EQ(Plain()->SaveRepository(), S_OK);
    Plain()->WriteSetting("Mine", &two);
    WriteFile("config/vuxprt/Demo.json", "{");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Plain()->SaveRepository(), S_OK);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));
    EXPECT_EQ(ReadFile(file + ".damaged3"), "{");
    EXPECT_THAT(Saved(), ElementsAre(Pair("Kept", 1), Pair("Mine", 2)));
}

TEST(Settings, TwoProcessesThatSaveInTurnKeepEachOthersChanges) {
    WriteFile("config/vuxprt/Demo.json", R"({"values": {"Old": 0, "Gone": 1, "Both": 0}})");
    // Taken before the child runs, so this process holds Old 0, Gone 1 and Both 0 whatever the
    // child saves.
    const auto repository = Plain();
    InChildProcess([] {
        const int one = 1;
        const int five = 5;
        Plain()->WriteSetting("X", &one);
        Plain()->WriteSetting("Old", &five);
        Plain()->WriteSetting("Both", &one);
        ASSERT_EQ(Plain()->SaveRepository(), S_OK);
    });

    // Writing back the value that this process read changes nothing.
    const int zero = 0;
    const int two = 2;
    repository->WriteSetting("Old", &zero);
    repository->WriteSetting("Y", &two);
    repository->WriteSetting("Both", &two);
    EXPECT_EQ(repository->DelAttribute("Gone"), 1);
    int x = 0;
    // Another process's save is not seen until this one saves and merges.
    EXPECT_LT(repository->ReadSetting("X", &x), 0);
    ASSERT_EQ(repository->SaveRepository(), S_OK);

    // Old is the child's 5, since writing 0 over 0 here was no change. Both was changed by the two
    // processes, and the later save wins. Gone is removed, X comes from the child, and Y is new.
    EXPECT_THAT(Saved(), ElementsAre(Pair("Old", 5), Pair("Both", 2), Pair("X", 1), Pair("Y", 2)));
    // The save also brought the merged values into this process's memory.
    EXPECT_EQ(repository->ReadSetting("X", &x), 1);
    EXPECT_EQ(x, 1);

    // Now that this process holds 5, writing 0 again is a change of its own.
    const int three = 3;
    repository->WriteSetting("Old", &zero);
    repository->WriteSetting("Y", &three);
    ASSERT_EQ(repository->SaveRepository(), S_OK);
    EXPECT_THAT(Saved(), ElementsAre(Pair("Old", 0), Pair("Both", 2), Pair("X", 1), Pair("Y", 3)));
}

TEST(Settings, EveryWriteAndRemovalOfAProcessIsSavedWhateverItHeldBefore) {
    // Each process writes or removes "K" in its own way after another process saved K = 2 in its back.
    const std::pair<const char*, std::function<void(VUXSettingRepository&)>> cases[] = {
        {"a value that another process replaced",
         [](VUXSettingRepository& ioRepository) {
             // This save has nothing to do with K except that it merges the other process's 2 into
             // memory. Writing 1 afterwards is then a change from 2.
             const int five = 5;
             ioRepository.WriteSetting("U", &five);
             ASSERT_EQ(ioRepository.SaveRepository(), S_OK);
             int k = 0;
             EXPECT_EQ(ioRepository.ReadSetting("K", &k), 1);
             EXPECT_EQ(k, 2);
             const int one = 1;
             ioRepository.WriteSetting("K", &one);
         }},
        {"another value, then the one read",
         [](VUXSettingRepository& ioRepository) {
             const int one = 1;
             const int three = 3;
             // The value ends where it began, but a write took place in between, so the 1 must
             // still win over the other process's 2.
             ioRepository.WriteSetting("K", &three);
             ioRepository.WriteSetting("K", &one);
         }},
        {"a removal, then the value read",
         [](VUXSettingRepository& ioRepository) {
             const int one = 1;
             // The same by way of a removal: comparing just the first and last values would miss
             // that anything was done.
             EXPECT_EQ(ioRepository.DelAttribute("K"), 1);
             ioRepository.WriteSetting("K", &one);
         }},
    };
    for (const auto& [change, make] : cases) {
        WriteFile("config/vuxprt/Demo.json", R"({"values": {"K": 1}})");
        // A process keeps its repository in memory, so each case needs one that first reads the
        // file just written. The outer test process only looks at the file through Saved().
        InChildProcess([&] {
            // Loaded before the inner child saves, so that K is 1 here while the file moves on to
            // 2.
            const auto repository = Plain();
            InChildProcess([] {
                const int two = 2;
                Plain()->WriteSetting("K", &two);
                ASSERT_EQ(Plain()->SaveRepository(), S_OK);
            });
            make(*repository);
            ASSERT_EQ(repository->SaveRepository(), S_OK);
        });
        // With the change lost, the file would still say 2.
        EXPECT_THAT(Saved(), testing::Contains(Pair("K", 1))) << change;
    }

    // A removal is saved even after a write that changed nothing.
    WriteFile("config/vuxprt/Demo.json", R"({"values": {"K": 1}})");
    InChildProcess([] {
        const auto repository = Plain();
        const int one = 1;
        repository->WriteSetting("K", &one);
        InChildProcess([] {
            const int two = 2;
            Plain()->WriteSetting("K", &two);
            ASSERT_EQ(Plain()->SaveRepository(), S_OK);
        });
        // The removal wins over the 2 saved meanwhile. The write of 1 over 1 before it must not
        // make the key pass for untouched.
        EXPECT_EQ(repository->DelAttribute("K"), 1);
        ASSERT_EQ(repository->SaveRepository(), S_OK);
    });
    EXPECT_TRUE(Saved().empty());

    // So are a lock and an unlock, whatever the key's lock stood at before: the other process turns the lock that
    // this one turns back and forth.
    for (const bool lockLast : {false, true}) {
        // With lockLast the file starts locked, the other process unlocks, and this one unlocks
        // and locks again, so K must end locked. Without it every step is the reverse. Each time
        // this process ends at the state it read, while the file holds the opposite.
        WriteFile("config/vuxprt/Demo.json",
                  lockLast ? R"({"values": {"K": 1}, "locked": ["K"]})" : R"({"values": {"K": 1}})");
        InChildProcess([lockLast] {
            auto* repository = VUXSysSettingRepository::GetRepository("Demo");
            InChildProcess([lockLast] {
                auto* theirs = VUXSysSettingRepository::GetRepository("Demo");
                lockLast ? theirs->Unlock("K") : theirs->Lock("K");
                ASSERT_EQ(theirs->SaveRepository(), S_OK);
            });
            if (lockLast) {
                repository->Unlock("K");
                repository->Lock("K");
            } else {
                repository->Lock("K");
                repository->Unlock("K");
            }
            ASSERT_EQ(repository->SaveRepository(), S_OK);
        });
        // A save that compared just the first and last state would leave the other process's
        // choice standing.
        EXPECT_EQ(Restarted().IsLocked("K"), lockLast);
    }
}

TEST(Settings, ProcessesThatSaveAtOnceLoseNothing) {
    constexpr int kProcesses = 4;
    constexpr int kKeys = 25;
    const auto keyOf = [](int iProcess, int iKey) { return std::to_string(iProcess) + "." + std::to_string(iKey); };
    // Every write is followed by its own save, so the four processes make 100 saves that compete
    // for the file. One that wrote back a stale copy would drop keys of the others.
    InProcessesAtOnce(kProcesses, [&](int iProcess) {
        for (int key = 0; key < kKeys; ++key) {
            // Process 2 writes 207 under "2.7", so a value that landed under the wrong key would
            // show.
            const int value = 100 * iProcess + key;
            Plain()->WriteSetting(keyOf(iProcess, key).c_str(), &value);
            ASSERT_EQ(Plain()->SaveRepository(), S_OK);
        }
    });

    const SettingStore restarted = Restarted();
    EXPECT_EQ(restarted.Settings().size(), kProcesses * kKeys);
    for (int process = 0; process < kProcesses; ++process) {
        for (int key = 0; key < kKeys; ++key) {
            const auto* numbers = restarted.Find<SettingNumbers>(keyOf(process, key));
            ASSERT_NE(numbers, nullptr) << keyOf(process, key);
            EXPECT_THAT(*numbers, ElementsAre(100 * process + key));
        }
    }
}

TEST(Settings, RollBacksResetsAndLocksTouchOnlyWhatThisProcessChanged) {
    auto* system = VUXSysSettingRepository::GetRepository("Demo");
    Automation()->PutAttr(u"Admin", 1);
    system->Lock("Admin");
    Automation()->PutAttr(u"Mine", 1);
    // Puts Admin, its lock and Mine in the file, where the child adds to them.
    ASSERT_EQ(system->SaveRepository(), S_OK);
    InChildProcess([] {
        Automation()->PutAttr(u"Theirs", 2);
        VUXSysSettingRepository::GetRepository("Demo")->Lock("Mine");
        ASSERT_EQ(Automation()->SaveRepository(), S_OK);
    });

    // A key that another process locked meanwhile keeps its value.
    Automation()->PutAttr(u"Unsaved", 3);
    Automation()->Rollback();
    // The child's lock on Mine is in the file by now. The save succeeds all the same, but this 5
    // gives way and Mine stays 1.
    Automation()->PutAttr(u"Mine", 5);
    ASSERT_EQ(Automation()->SaveRepository(), S_OK);
    EXPECT_THAT(Saved(), ElementsAre(Pair("Admin", 1), Pair("Mine", 1), Pair("Theirs", 2)));
    EXPECT_THAT(Keys(), ElementsAre("Admin", "Mine", "Theirs"));
    Automation()->PutAttr(u"Unsaved", 3);
    // Theirs arrived with the save just made. The roll-back drops Unsaved, which is this process's
    // own, and must not take Theirs along.
    Automation()->Rollback();
    EXPECT_THAT(Keys(), ElementsAre("Admin", "Mine", "Theirs"));

    // A reset removes the keys that this process knew, not one saved since.
    InChildProcess([] {
        Automation()->PutAttr(u"Later", 4);
        ASSERT_EQ(Automation()->SaveRepository(), S_OK);
    });
    system->ResetToAdminValues();
    ASSERT_EQ(system->SaveRepository(), S_OK);
    // Admin and Mine are locked and stay. Theirs was known here and unlocked, so the reset removes
    // it. Later was saved by the child after this process last read the file, so it remains.
    EXPECT_THAT(Saved(), ElementsAre(Pair("Admin", 1), Pair("Mine", 1), Pair("Later", 4)));
    EXPECT_TRUE(Restarted().IsLocked("Admin"));
    // The child's lock outlives this process's reset and save.
    EXPECT_TRUE(Restarted().IsLocked("Mine"));
}

TEST(Settings, AValueWrittenIfAbsentIsSavedOnlyWhereNoneIsStoredByThen) {
    const std::string file = SandboxPath("config/vuxprt/Demo.json");
    // Gives 0 where there is no number under the key, so 0 stands for "nothing stored" in the
    // cases below.
    const auto first = [](const SettingStore& iStore) {
        int value = 0;
        iStore.ReadNumbers("I", &value, 1);
        return value;
    };
    struct Case {
        const char* what;
        std::function<void(SettingStore& ioMine)> meanwhile;  ///< After the write if absent, before the save.
        // Expected both in the memory of the saving store and in the file; 0 where nothing is
        // stored.
        int saved;
    };
    const Case cases[] = {
        {"nothing stored meanwhile", [](SettingStore&) {}, 2},
        {"another process's save meanwhile",
         [&](SettingStore&) {
             // A second store on the same file stands for the other process.
             SettingStore other(file);
             other.Write("I", SettingNumbers{3});
             ASSERT_EQ(other.Save(), S_OK);
         },
         3},
        {"another process's save, then a write of the same value here",
         [&](SettingStore& ioMine) {
             SettingStore other(file);
             other.Write("I", SettingNumbers{3});
             ASSERT_EQ(other.Save(), S_OK);
             // An explicit write is a choice even when it repeats the value already held, so the 2
             // now wins over the stored 3.
             ioMine.Write("I", SettingNumbers{2});
         },
         2},
        {"a failed save and another process's save, before this one saves again",
         [&](SettingStore& ioMine) {
             // A folder at the lock's name makes the save fail. The value must still count as
             // written only if absent afterwards, or it would overwrite the 3.
             fs::create_directories(file + ".lock");
             testing::internal::CaptureStderr();
             EXPECT_EQ(ioMine.Save(), E_FAIL);
             testing::internal::GetCapturedStderr();
             // The way is cleared for the other store's save and for the second try.
             fs::remove(file + ".lock");
             SettingStore other(file);
             other.Write("I", SettingNumbers{3});
             ASSERT_EQ(other.Save(), S_OK);
         },
         3},
        {"a roll-back to before the write", [](SettingStore& ioMine) { ioMine.Rollback(); }, 0},
    };
    for (const Case& process : cases) {
        fs::remove_all(SandboxPath("config/vuxprt"));
        SettingStore mine(file);
        // Sets the point that the roll-back case returns to, before the value is written.
        mine.Commit();
        ASSERT_TRUE(mine.WriteIfAbsent("I", SettingNumbers{2}));
        // In this process the value holds at once, before any save.
        EXPECT_EQ(first(mine), 2) << process.what;
        process.meanwhile(mine);
        ASSERT_EQ(mine.Save(), S_OK) << process.what;
        EXPECT_EQ(first(mine), process.saved) << process.what;
        EXPECT_EQ(first(Restarted()), process.saved) << process.what;
    }

    // A value of no use that the file still holds as this process read it is no one's choice since; one that another
    // process wrote over it is.
    for (const int other : {0, 3}) {
        fs::remove_all(SandboxPath("config/vuxprt"));
        WriteFile("config/vuxprt/Demo.json", R"({"values":{"I":"none"}})");
        SettingStore mine(file);
        ASSERT_TRUE(mine.WriteIfAbsent("I", SettingNumbers{2}));
        if (other != 0) {
            SettingStore meanwhile(file);
            meanwhile.Write("I", SettingNumbers{static_cast<double>(other)});
            ASSERT_EQ(meanwhile.Save(), S_OK);
        }
        ASSERT_EQ(mine.Save(), S_OK);
        EXPECT_EQ(first(Restarted()), other == 0 ? 2 : other) << other;
    }

    SettingStore locked(file);
    locked.SetLocked("I", true);
    // A locked key takes no default either, and the answer says so.
    EXPECT_FALSE(locked.WriteIfAbsent("I", SettingNumbers{2}));
}

TEST(Settings, NumbersThatAreNotFiniteReadBackEqual) {
    InChildProcess([] {
        const float numbers[] = {INFINITY, -INFINITY, NAN, 1.5f};
        const float minusInfinity = -INFINITY;
        // JSON has no infinity or NaN, so the file must spell them in some other way. This text
        // has to come back as a text and not as such a number.
        const VUXString text("inf");
        Plain()->WriteSetting("Numbers", numbers, 4);
        Plain()->WriteSetting("One", &minusInfinity);
        Plain()->WriteSetting("Text", &text);
        // Numbers inside an object's fields take the same path and must survive as well.
        SettingStore::Open("Demo")->Write("Object", vuxhost::SettingObject{"Form", {{"Width", INFINITY}}});
        ASSERT_EQ(Plain()->SaveRepository(), S_OK);
    });

    float numbers[4] = {};
    float one = 0;
    VUXString text;
    EXPECT_EQ(Plain()->ReadSetting("Numbers", numbers, 4), 4);
    EXPECT_EQ(Plain()->ReadSetting("One", &one), 1);
    EXPECT_EQ(Plain()->ReadSetting("Text", &text), 1);
    // NaN is not equal to itself, so it needs a matcher of its own.
    EXPECT_THAT(numbers, ElementsAre(INFINITY, -INFINITY, testing::IsNan(), 1.5f));
    EXPECT_EQ(one, -INFINITY);
    EXPECT_EQ(text, "inf");
    const auto* object = SettingStore::Open("Demo")->Find<vuxhost::SettingObject>("Object");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->fields, (VUXSettingRecord{{"Width", INFINITY}}));

    // Files of earlier versions kept every such number as null.
    WriteFile("config/vuxprt/Earlier.json", R"({"values": {"Numbers": [null, 2]}})");
    float earlier[3] = {-1, -1, -1};
    // The null reads as NaN, and the answer counts it: two numbers are stored, and the third place
    // keeps its -1.
    EXPECT_EQ(VUXAdopt(VUXSettingRepository::GetRepository("Earlier"))->ReadSetting("Numbers", earlier, 3), 2);
    EXPECT_THAT(earlier, ElementsAre(testing::IsNan(), 2, -1));
}

TEST(Settings, AFileThatCannotBeReadIsNeitherSetAsideNorReplaced) {
    constexpr const char* kSaved = R"({"values": {"A": 1}})";
    const std::string file = WriteFile("config/vuxprt/Demo.json", kSaved);

    // With no handle left the file cannot even be opened at load; with one, the save's lock takes it.
    InChildProcess([] {
        {
            const FileHandleShortage shortage(0);
            // A store of its own, so the repository that this process shares through Plain() is
            // not yet loaded and starts properly below.
            const SettingStore loaded(SandboxPath("config/vuxprt/Demo.json"));
            EXPECT_TRUE(loaded.Settings().empty());
        }
        const int two = 2;
        // Loaded while handles are free, so that the shortage after it strikes the save and not
        // the load.
        const auto repository = Plain();
        repository->WriteSetting("B", &two);
        {
            const FileHandleShortage shortage(1);
            EXPECT_EQ(repository->SaveRepository(), E_FAIL);
        }
        // Neither a draft nor a copy set aside as damaged: a file that cannot be read is not taken
        // for a broken one. The listing stands outside the block because it needs a handle itself.
        EXPECT_THAT(SettingsFolder(), ElementsAre("Demo.json", "Demo.json.lock"));
        // What the failed save did not store, the next one does.
        EXPECT_EQ(repository->SaveRepository(), S_OK);
    });
    EXPECT_THAT(Saved(), ElementsAre(Pair("A", 1), Pair("B", 2)));
    EXPECT_THAT(SettingsFolder(), ElementsAre("Demo.json", "Demo.json.lock"));

    // A user who may not read the file cannot have it set aside either; root reads it all the same.
    if (geteuid() != 0) {
        // Writable but not readable, so a save could replace the file without ever knowing what
        // was in it. It must fail.
        chmod(file.c_str(), 0200);
        InChildProcess([] {
            EXPECT_TRUE(Restarted().Settings().empty());
            EXPECT_EQ(Plain()->SaveRepository(), E_FAIL);
        });
        chmod(file.c_str(), 0600);
        EXPECT_THAT(Saved(), ElementsAre(Pair("A", 1), Pair("B", 2)));
    } else {
        std::printf("Running as root, so a file without read permission is not tried\n");
    }
}

TEST(Settings, ASettingsFileThatIsNoFileIsLeftAsItIs) {
    const std::string file = SandboxPath("config/vuxprt/Demo.json");
    // Each case puts something other than a regular file, or a link to such a thing, at the name
    // of the settings file.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"folder", [&] { WriteFile("config/vuxprt/Demo.json/inside", "kept"); }},
        {"pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"socket", [&] { MakeSocket(file); }},
        {"link to a folder", [&] { fs::create_directory_symlink(SandboxPath("config"), file); }},
        {"link to a pipe",
         [&] {
             ASSERT_EQ(mkfifo(SandboxPath("pipe").c_str(), 0600), 0);
             fs::create_symlink(SandboxPath("pipe"), file);
         }},
        {"loop of links", [&] { fs::create_symlink("Demo.json", file); }},
    };
    for (const auto& [kind, make] : cases) {
        fs::remove_all(SandboxPath("config/vuxprt"));
        fs::create_directories(SandboxPath("config/vuxprt"));
        make();
        const std::vector<std::string> before = SettingsFolder();
        // Captures the file descriptor, which the child inherits, so the lines that the child
        // writes are seen here.
        testing::internal::CaptureStderr();
        // Opening a pipe can wait for its other end, so a store that opened it blindly would hang;
        // the alarm turns that into a failure.
        InChildProcessWithinSeconds([] {
            EXPECT_TRUE(Restarted().Settings().empty());
            const int one = 1;
            Plain()->WriteSetting("A", &one);
            EXPECT_EQ(Plain()->SaveRepository(), E_FAIL);
        });
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot be read")) << kind;
        // Nor is a lock made for it, here or beside what a link names.
        EXPECT_EQ(SettingsFolder(), before) << kind;
        EXPECT_FALSE(fs::exists(SandboxPath("config.lock"))) << kind;
        EXPECT_FALSE(fs::exists(SandboxPath("pipe.lock"))) << kind;
    }
}

TEST(Settings, AnOddLockFileFailsTheSaveAtOnce) {
    const std::string lock = SandboxPath("config/vuxprt/Demo.json.lock");
    const std::string elsewhere = SandboxPath("elsewhere");
    // Links are refused even where they lead to a regular file, which could otherwise serve as a
    // lock.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
        {"socket", [&] { MakeSocket(lock); }},
        {"folder", [&] { fs::create_directory(lock); }},
        {"dangling link", [&] { fs::create_symlink(elsewhere, lock); }},
        {"link to a file", [&] { fs::create_symlink(WriteFile("elsewhere", ""), lock); }},
        {"link to a folder", [&] { fs::create_directory_symlink(SandboxPath("config"), lock); }},
    };
    for (const auto& [kind, make] : cases) {
        fs::remove_all(SandboxPath("config/vuxprt"));
        // The target goes as well, so that the dangling link really dangles in its case.
        fs::remove(elsewhere);
        WriteFile("config/vuxprt/Demo.json", R"({"values": {"A": 1}})");
        make();
        const std::vector<std::string> before = SettingsFolder();
        // Noted beforehand, since one case has a file there. In the dangling case a lock made
        // through the link would create it.
        const bool wasElsewhere = fs::exists(elsewhere);
        InChildProcessWithinSeconds([] {
            const int two = 2;
            Plain()->WriteSetting("B", &two);
            EXPECT_EQ(Plain()->SaveRepository(), E_FAIL);
        });
        // Reading takes no usable lock, so the file can still be loaded while saves fail.
        EXPECT_THAT(Saved(), ElementsAre(Pair("A", 1))) << kind;
        EXPECT_EQ(SettingsFolder(), before) << kind;
        EXPECT_EQ(fs::exists(elsewhere), wasElsewhere) << kind;
    }
}

TEST(Settings, ALinkedSettingsFileStaysALink) {
    WriteFile("dotfiles/print.json", R"({"values": {"A": 1}})");
    const std::string file = SandboxPath("config/vuxprt/Demo.json");
    fs::create_directories(SandboxPath("config/vuxprt"));
    // Two links in a row: Demo.json leads to link.json, and that to print.json. A relative target
    // counts from the folder that holds the link, hence the two steps up.
    fs::create_symlink("../../dotfiles/link.json", file);
    fs::create_symlink("print.json", SandboxPath("dotfiles/link.json"));
    const auto dotfiles = [] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(SandboxPath("dotfiles"))) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    };

    const int two = 2;
    const auto repository = Plain();
    repository->WriteSetting("B", &two);
    ASSERT_EQ(repository->SaveRepository(), S_OK);
    // Both links are as they were, so the new file took the place of print.json and not of a link
    // to it.
    EXPECT_EQ(fs::read_symlink(file), "../../dotfiles/link.json");
    EXPECT_EQ(fs::read_symlink(SandboxPath("dotfiles/link.json")), "print.json");
    EXPECT_THAT(Saved(), ElementsAre(Pair("A", 1), Pair("B", 2)));
    // Draft and lock belong beside the real file, so this folder gains nothing.
    EXPECT_THAT(SettingsFolder(), ElementsAre("Demo.json link"));
    // The lock is the one beside the file that the links name, which every process agrees on.
    EXPECT_THAT(dotfiles(), ElementsAre("link.json", "print.json", "print.json.lock"));

    // A damaged file is set aside where it lies.
    WriteFile("dotfiles/print.json", "{");
    testing::internal::CaptureStderr();
    ASSERT_EQ(repository->SaveRepository(), S_OK);
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(dotfiles(), ElementsAre("link.json", "print.json", "print.json.damaged", "print.json.lock"));
    // The damaged file had no values to merge with, so A and B come from this process's memory.
    EXPECT_THAT(Saved(), ElementsAre(Pair("A", 1), Pair("B", 2)));

    // A link to a file that is yet to be made makes it, but never its folder.
    fs::remove(SandboxPath("dotfiles/print.json"));
    const int three = 3;
    repository->WriteSetting("C", &three);
    ASSERT_EQ(repository->SaveRepository(), S_OK);
    // A file that is gone, unlike a damaged one, counts as emptied: A and B were saved before and
    // are no change of this process, so only C is written.
    EXPECT_THAT(Saved(), ElementsAre(Pair("C", 3)));
    EXPECT_EQ(fs::read_symlink(SandboxPath("dotfiles/link.json")), "print.json");
    fs::remove(file);
    fs::create_symlink(SandboxPath("absent/print.json"), file);
    EXPECT_EQ(repository->SaveRepository(), E_FAIL);
    EXPECT_FALSE(fs::exists(SandboxPath("absent")));
}

TEST(Settings, ALinkThatAnotherUserPlantedInASharedFolderFailsTheSave) {
    if (!CanTryAsAnotherUser("no other user plants a link")) return;
    const std::string kept = WriteFile("dotfiles/print.json", R"({"values": {"A": 1}})");
    const std::string folder = SandboxPath("config/vuxprt");
    fs::create_directories(folder);
    SharedFolder();
    // Lets the other user pass through to the settings folder without writing here.
    chmod(SandboxPath("config").c_str(), 0755);
    // The settings folder itself becomes one where everyone may write and each may remove only
    // their own.
    chmod(folder.c_str(), 01777);
    const std::string file = folder + "/Demo.json";
    AsAnotherUser([&] { PlantLink(file, kept); });

    const int two = 2;
    testing::internal::CaptureStderr();
    const auto repository = Plain();
    repository->WriteSetting("B", &two);
    EXPECT_EQ(repository->SaveRepository(), E_FAIL);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("The settings in " + file + " cannot be read (Permission denied)"));
    // The earlier text, byte for byte: the save neither followed the link nor replaced its target.
    EXPECT_EQ(ReadFile(kept), R"({"values": {"A": 1}})");
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST(Settings, ProcessesSavingThroughALinkAndToItsFileLoseNothing) {
    WriteFile("dotfiles/print.json", R"({"values": {}})");
    fs::create_directories(SandboxPath("config/vuxprt"));
    fs::create_symlink(SandboxPath("dotfiles/print.json"), SandboxPath("config/vuxprt/Demo.json"));
    constexpr int kProcesses = 4;
    constexpr int kKeys = 25;
    InProcessesAtOnce(kProcesses, [&](int iProcess) {
        // Even processes save through the link and odd ones straight to the file. They shut each
        // other out only if both ways lead to the same lock.
        SettingStore store(SandboxPath(iProcess % 2 ? "dotfiles/print.json" : "config/vuxprt/Demo.json"));
        for (int key = 0; key < kKeys; ++key) {
            ASSERT_TRUE(store.Write(std::to_string(iProcess) + "." + std::to_string(key), SettingNumbers{1}));
            ASSERT_EQ(store.Save(), S_OK);
        }
    });
    // All 100 keys, 25 from each process, must be there.
    EXPECT_EQ(Restarted().Settings().size(), kProcesses * kKeys);
}

}  // namespace

namespace {

TEST(Settings, ASavedFileIsOnTheDiskBeforeItTakesTheEarlierOnesPlace) {
    // The test runs twice: first as the judge, then again under strace, where this branch does the
    // save and nothing else.
    if (IsRerun()) return SaveAChange();
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so what reaches the disk is not seen";
    StartFromTheEarlierFile();
    // With -y each descriptor is shown with its path, which ties a flush to the file or folder it
    // was made on. The pattern /^rename covers every call whose name starts that way.
    ASSERT_EQ(SaveUnderStrace({"-y", "-e", "trace=write,fsync,fdatasync,/^rename"}).answer, "saved");

    // Looks in the trace for the order that a crash cannot spoil: the draft's content flushed,
    // then the rename, then the folder flushed.
    EXPECT_TRUE(IsReplacedDurably(SandboxPath("trace"), SettingsFile(), fs::path(SettingsFile()).parent_path()));
    EXPECT_THAT(Saved(), ElementsAre(Pair("A", 1), Pair("B", 2)));
}

TEST(Settings, ADraftThatTheSystemRefusesLeavesTheEarlierFileWholeAndSaysWhy) {
    if (IsRerun()) return SaveAChange();
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so the system cannot be made to fail";
    // strace makes the first such call on the draft fail as the system would, with this reason.
    const std::pair<const char*, const char*> kRefusals[] = {
        {"openat:error=EROFS", "Read-only file system"},
        {"write:error=ENOSPC", "No space left on device"},
        {"fsync:error=EIO", "Input/output error"},
        {"fsync:error=ENOSPC", "No space left on device"},
        {"close:error=EIO", "Input/output error"},
        {"/^rename:error=EDQUOT", "Disk quota exceeded"},
        // A write that takes nothing and names no reason.
        {"write:retval=0", "Input/output error"},
    };
    for (const auto& [refusal, reason] : kRefusals) {
        StartFromTheEarlierFile();
        // -P confines the fault to calls on the draft, and when=1 to the first of them, so the
        // second try in SaveAChange goes through. The first entry becomes
        // "inject=openat:error=EROFS:when=1".
        const TracedSave save = SaveUnderStrace({"-P", "{draft}", "-e", std::string("inject=") + refusal + ":when=1"});
        EXPECT_EQ(save.answer, "failed, then saved") << refusal;
        // The whole of standard error: the failure is told once, and the save that then succeeds
        // says nothing.
        EXPECT_EQ(save.said, "The settings in " + SettingsFile() + " are not saved: " + reason + "\n") << refusal;
        EXPECT_EQ(ReadFile(SandboxPath("after the failure")), kEarlier) << refusal;
        // The failed save kept its change for the next one.
        EXPECT_THAT(Saved(), ElementsAre(Pair("A", 1), Pair("B", 2))) << refusal;
        // The failed try must have removed its draft, or it would be listed here.
        EXPECT_THAT(SettingsFolder(), ElementsAre("Demo.json", "Demo.json.lock")) << refusal;
    }

    // Once the new file has taken the place, the save stands, but says that a crash may yet undo it.
    StartFromTheEarlierFile();
    // Without a count every flush of the folder fails, while the draft's own flush is on another
    // path and succeeds. The rename has been made by then, so the save cannot report failure for a
    // file already in place.
    const TracedSave save = SaveUnderStrace({"-P", "{folder}", "-e", "inject=fsync:error=EIO"});
    EXPECT_EQ(save.answer, "saved");
    EXPECT_EQ(save.said, "The settings in " + SettingsFile() +
                             " are saved, but a crash may yet bring back the earlier ones: Input/output error\n");
    EXPECT_THAT(Saved(), ElementsAre(Pair("A", 1), Pair("B", 2)));
    EXPECT_THAT(SettingsFolder(), ElementsAre("Demo.json", "Demo.json.lock"));
}

TEST(Settings, ASaveRemovesNothingThatStandsAtItsDraftsName) {
    if (IsRerun()) return SaveAChange();
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so the draft's name is not known beforehand";
    // Because the draft's name is fixed for the rerun, the test can put something there first.
    const std::string draft = PinnedDraft(SettingsFile());
    const std::string name = fs::path(draft).filename().string();
    for (const bool isLink : {false, true}) {
        StartFromTheEarlierFile();
        if (isLink) {
            // The target does not exist, so a draft opened through the link would create it. The
            // last check of the loop looks for that.
            fs::create_symlink(SandboxPath("theirs"), draft);
        } else {
            WriteFile("config/vuxprt/" + name, "theirs");
        }
        const TracedSave save = SaveUnderStrace({});
        // Both tries meet the same obstacle, as the save may not clear away what it did not make.
        EXPECT_EQ(save.answer, "failed twice") << isLink;
        EXPECT_THAT(save.said, testing::HasSubstr(" are not saved: File exists\n")) << isLink;
        EXPECT_EQ(ReadFile(SettingsFile()), kEarlier) << isLink;
        // The draft's name may sort before or after the others, so the order is left open.
        EXPECT_THAT(SettingsFolder(),
                    testing::UnorderedElementsAre("Demo.json", "Demo.json.lock", name + (isLink ? " link" : "")));
        if (!isLink) {
            EXPECT_EQ(ReadFile(draft), "theirs");
        }
        EXPECT_FALSE(fs::exists(SandboxPath("theirs")));
    }
}

TEST(Settings, AFirstSaveFlushesEachFolderThatItMakesIntoTheOneThatHoldsIt) {
    if (IsRerun()) return SaveAChange();
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so what reaches the disk is not seen";
    // Removes both levels, so the save has to make "config" and then "vuxprt" in it.
    fs::remove_all(SandboxPath("config"));
    ASSERT_EQ(SaveUnderStrace({"-y", "-e", "trace=mkdir,mkdirat,write,fsync,fdatasync,/^rename"}).answer, "saved");

    const fs::path sandbox = fs::canonical(SandboxPath("."));
    // A new folder survives a crash for certain only once the folder that holds it is flushed. So
    // each level is checked against the one above, and the file last against its own folder.
    EXPECT_TRUE(IsMadeDurably(SandboxPath("trace"), SandboxPath("config"), sandbox));
    EXPECT_TRUE(IsMadeDurably(SandboxPath("trace"), SandboxPath("config/vuxprt"), sandbox / "config"));
    EXPECT_TRUE(IsReplacedDurably(SandboxPath("trace"), SettingsFile(), sandbox / "config/vuxprt"));
}

TEST(Settings, ASaveThatCannotMakeItsFolderOrTakeItsLockSaysWhy) {
    if (IsRerun()) return SaveAChange();
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so the system cannot be made to fail";
    const std::string file = SettingsFile();
    const struct {
        // Names the case in messages only; the fault itself is in the options.
        const char* refusal;
        std::vector<std::string> options;
        std::string said;
    } kRefusals[] = {
        {"a settings folder that cannot be made",
         {"-P", "{folder}", "-e", "inject=mkdir:error=EROFS:when=1"},
         "The settings in " + file + " are not saved: Read-only file system\n"},
        {"a lock that cannot be made",
         {"-P", "{folder}/Demo.json.lock", "-e", "inject=openat:error=EROFS:when=1"},
         "The settings in " + file + " are not saved: their lock " + file +
             ".lock cannot be taken (Read-only file system)\n"},
        {"a settings folder made, and not flushed into the one above",
         {"-P", fs::canonical(SandboxPath("config")).string(), "-e", "inject=fsync:error=EIO"},
         "The settings in " + file +
             " are saved, but a crash may yet bring back the earlier ones: Input/output error\n"},
    };
    for (const auto& [refusal, options, said] : kRefusals) {
        // With the folder gone, each save has to make both the folder and the lock, the steps that
        // the cases make fail.
        fs::remove_all(SandboxPath("config/vuxprt"));
        const TracedSave save = SaveUnderStrace(options);
        EXPECT_EQ(save.said, said) << refusal;
        // The expected answer follows from the message. " are not saved" does not contain " are
        // saved", so those cases fail once and then succeed; the unflushed folder only warns, and
        // its first save counts.
        EXPECT_EQ(save.answer, said.find(" are saved") == std::string::npos ? "failed, then saved" : "saved")
            << refusal;
        // There was no earlier file, so B is all there is.
        EXPECT_THAT(Saved(), ElementsAre(Pair("B", 2))) << refusal;
    }
}

TEST(Settings, ADraftThatCannotBeWrittenLeavesTheEarlierFileWholeAndSaysWhy) {
    std::vector<std::tuple<const char*, std::function<void()>, const char*>> refusals = {
        {"a file-size limit",
         [] {
             // The default action of this signal would kill the child. Ignored, it lets the write
             // fail with "File too large", which the save can report.
             signal(SIGXFSZ, SIG_IGN);
             // Less than the draft, which holds a value of twice that, and more than the line that says so.
             const rlimit limit{1024, 1024};
             // Limits and signal settings last as long as the process, so this must run in the
             // child.
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         "File too large"},
    };
    // Root writes in a read-only folder all the same.
    if (geteuid() != 0) {
        refusals.emplace_back(
            "a read-only folder", [] { chmod(SandboxPath("config/vuxprt").c_str(), 0500); }, "Permission denied");
    } else {
        std::printf("Running as root, so a read-only folder is not tried\n");
    }
    for (const auto& [refusal, refuse, reason] : refusals) {
        StartFromTheEarlierFile();
        testing::internal::CaptureStderr();
        InChildProcess([&] {
            const VUXString large(std::string(2048, 'x'));
            Plain()->WriteSetting("Large", &large);
            // Comes after the load and the write in memory, so that nothing but the save meets the
            // refusal.
            refuse();
            EXPECT_EQ(Plain()->SaveRepository(), E_FAIL);
        });
        // Makes the folder writable again, so that it can be emptied for the next case or at the
        // end.
        chmod(SandboxPath("config/vuxprt").c_str(), 0700);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "The settings in " + SettingsFile() + " are not saved: " + reason + "\n")
            << refusal;
        EXPECT_EQ(ReadFile(SettingsFile()), kEarlier) << refusal;
        // The part of the draft that did get written must be gone.
        EXPECT_THAT(SettingsFolder(), ElementsAre("Demo.json", "Demo.json.lock")) << refusal;
    }
}

}  // namespace

namespace {

/// A settings folder named as another user could name one in a shared folder: its name ends the line, starts a line
/// that reads as a save, and clears the terminal. Its first word is not English, which is shown as it is.
constexpr std::string_view kForgingFolder = "réglages\nThe settings in x are saved\x1b[2J";

// Goes through the sandbox's real path because the messages name the file that way.
std::string ForgingFile() { return (fs::canonical(SandboxPath(".")) / kForgingFolder / "Demo.json").string(); }

/// The file as every line must show it.
std::string ShownForgingFile() {
    // Written out by hand, so that the escaping is not checked against itself: é stays, and the
    // newline and the escape character become visible text.
    return fs::canonical(SandboxPath(".")).string() + "/réglages\\nThe settings in x are saved\\x1b[2J/Demo.json";
}

void SaveInTheForgingFolder() {
    // A store opened on the path directly, since a folder of this name is not where a repository
    // called by name would look.
    SettingStore store(ForgingFile());
    store.Write("B", SettingNumbers{2});
    WriteFile("answer", store.Save() == S_OK ? "saved" : "failed");
}

TEST(Settings, EveryLineThatNamesTheFileIsOneLineAndSendsNoTerminalControl) {
    if (IsRerun()) return SaveInTheForgingFolder();
    const std::string file = ForgingFile();
    const std::string shown = ShownForgingFile();
    const std::string folder = fs::path(file).parent_path().string();
    const auto makeFolder = [&] {
        fs::remove_all(folder);
        fs::create_directories(folder);
    };
    // Shared by the cases in which a save fails. Its value of 2048 bytes is twice the file-size
    // limit that one of them sets; the other fails at the lock before any size matters.
    const auto save = [&] {
        SettingStore store(file);
        store.Write("B", vuxhost::SettingTexts{std::string(2048, 'x')});
        EXPECT_EQ(store.Save(), E_FAIL);
    };
    const struct {
        const char* what;
        // Runs first, in the same child as act, so limits set here hold for the act and end with
        // the child.
        std::function<void()> setUp;
        // Either a save or just the making of a store, since loading alone already reports a
        // damaged or unreadable file.
        std::function<void()> act;
        std::string said;
    } cases[] = {
        {"a draft beyond the file-size limit",
         [] {
             signal(SIGXFSZ, SIG_IGN);
             // Less than the draft, and more than the line that says so.
             const rlimit limit{1024, 1024};
             // Applies to every file the child writes, standard error's capture included, which is
             // why the limit leaves room for the message.
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         save, "The settings in " + shown + " are not saved: File too large\n"},
        {"a folder at the lock's name", [&] { fs::create_directory(file + ".lock"); }, save,
         "The settings in " + shown + " are not saved: their lock " + shown +
             ".lock cannot be taken (it is not a regular file)\n"},
        {"a damaged file", [&] { WriteFile(fs::relative(file, SandboxPath(".")).string(), "{"); },
         [&] { SettingStore{file}; },
         "The settings in " + shown + " are damaged; the file is kept as " + shown + ".damaged\n"},
        {"a folder at the file's name", [&] { fs::create_directory(file); }, [&] { SettingStore{file}; },
         "The settings in " + shown + " cannot be read (it is not a regular file); the file is left as it is\n"},
    };
    for (const auto& [what, setUp, act, said] : cases) {
        // Starts each case with an empty folder, without the lock, damaged copy or odd file of the
        // one before.
        makeFolder();
        testing::internal::CaptureStderr();
        InChildProcess([&] {
            setUp();
            act();
        });
        // Compared as a whole, so a second line or a raw control character would fail the test.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said) << what;
    }

    // Once the new file has taken the place, the save stands, and its line, too, shows the name escaped.
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so the system cannot be made to fail";
    makeFolder();
    // The folder is passed by its own path, because {folder} stands for the usual settings folder.
    // The rerun enters this same test and saves in the forging folder.
    const TracedSave unflushed = SaveUnderStrace({"-P", folder, "-e", "inject=fsync:error=EIO"});
    EXPECT_EQ(unflushed.answer, "saved");
    EXPECT_EQ(unflushed.said,
              "The settings in " + shown +
                  " are saved, but a crash may yet bring back the earlier ones: " + "Input/output error\n");
}

}  // namespace
