#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/kernel/VUXFiles.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Tracing.h"

namespace {

using namespace vuxtest;
namespace fs = std::filesystem;

/// A small disk of its own, which a test can fill: only root may mount one, and not in every container.
class SmallDisk {
public:
    SmallDisk() : _folder(SandboxPath("disk")) {
        fs::create_directories(_folder);
        _mounted = CanBecomeAnotherUser() && mount("tmpfs", _folder.c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0;
    }
    ~SmallDisk() {
        if (_mounted) umount2(_folder.c_str(), MNT_DETACH);
    }
    bool IsMounted() const { return _mounted; }
    std::string Path(const std::string& iName) const { return _folder + "/" + iName; }

    /// Takes every free block, and answers how many bytes that took.
    std::size_t Fill() const {
        const int file = open(Path("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const std::string block(4096, 'f');
        std::size_t taken = 0;
        for (ssize_t written; (written = write(file, block.data(), block.size())) > 0;) taken += written;
        close(file);
        return taken;
    }

private:
    std::string _folder;
    bool _mounted = false;
};

/// A file of lines that all differ, so that a new text written over any part of it shows; with a hole in the middle
/// when asked, whose blocks the disk has yet to give.
void WriteEarlier(const std::string& iPath, std::size_t iSize, bool iHasHole) {
    std::string earlier;
    for (int line = 0; earlier.size() < iSize; ++line) earlier += "earlier line " + std::to_string(line) + "\n";
    earlier.resize(iSize);
    if (iHasHole) std::fill(earlier.begin() + iSize / 4, earlier.begin() + 3 * iSize / 4, '\0');
    const int file = open(iPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(pwrite(file, earlier.data(), iSize / 4, 0), static_cast<ssize_t>(iSize / 4));
    ASSERT_EQ(pwrite(file, earlier.data() + 3 * iSize / 4, iSize - 3 * iSize / 4, 3 * iSize / 4),
              static_cast<ssize_t>(iSize - 3 * iSize / 4));
    if (!iHasHole) {
        ASSERT_EQ(pwrite(file, earlier.data() + iSize / 4, iSize / 2, iSize / 4), static_cast<ssize_t>(iSize / 2));
    }
    close(file);
}

TEST(StoredFile, AFullDiskLeavesAFileWrittenWhereItStandsWhole) {
    const SmallDisk disk;
    if (!disk.IsMounted()) {
        std::printf("No small disk can be mounted here, so none is filled\n");
        return;
    }
    constexpr std::size_t kEarlier = 64 * 1024;
    const struct {
        std::size_t newSize;
        bool hasHole;
    } kCases[] = {
        {kEarlier / 2, false}, {kEarlier, false}, {2 * kEarlier, false},
        {kEarlier / 2, true},  {kEarlier, true},  {2 * kEarlier, true},
    };
    for (const auto& [newSize, hasHole] : kCases) {
        SCOPED_TRACE(testing::Message() << newSize << " bytes over " << (hasHole ? "a file with a hole" : "a file"));
        const std::string file = disk.Path("kept.xml");
        WriteEarlier(file, kEarlier, hasHole);
        const std::string earlier = ReadFile(file);
        // A second name sends the new text to the file where it stands.
        fs::create_hard_link(file, disk.Path("other name"));
        disk.Fill();
        testing::internal::CaptureStderr();
        const HRESULT stored = VUXStoreFile(file, std::string(newSize, 'N'));
        const std::string said = testing::internal::GetCapturedStderr();
        // Only a text that fits the blocks that the old one has can be written.
        EXPECT_EQ(SUCCEEDED(stored), !hasHole && newSize <= kEarlier);
        if (SUCCEEDED(stored)) {
            EXPECT_EQ(ReadFile(file), std::string(newSize, 'N'));
        } else {
            EXPECT_TRUE(ReadFile(file) == earlier);
            EXPECT_THAT(said, testing::HasSubstr("keeps its earlier text: No space left on device"));
        }
        EXPECT_EQ(ReadFile(disk.Path("other name")), ReadFile(file));
        fs::remove(file);
        fs::remove(disk.Path("other name"));
        fs::remove(disk.Path("filler"));
    }
}

TEST(StoredFile, ADraftIsItsOwnersAloneUntilItHoldsTheWholeText) {
    const std::string existing = SandboxPath("kept/shown.xml");
    const std::string made = SandboxPath("kept/new.xml");
    if (IsRerun()) {
        EXPECT_EQ(VUXStoreFile(existing, std::string(100000, 'N')), S_OK);
        EXPECT_EQ(VUXStoreFile(made, std::string(100000, 'N')), S_OK);
        return;
    }
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so a draft's access is not seen";
    WriteFile("kept/shown.xml", "earlier");
    fs::permissions(existing, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const std::string trace = SandboxPath("trace");
    EXPECT_TRUE(RerunsThrough([&](int) {
        std::vector<std::string> words = Tracer();
        words.insert(words.end(), {"-f", "-y", "-o", trace, "-e", "trace=write,fchmod", "--"});
        return words;
    }));
    // Every call on a draft names it, hidden in the folder, after its descriptor.
    struct Calls {
        int lastWrite = -1;
        int firstChange = -1;
    };
    std::map<std::string, Calls> drafts;
    std::ifstream lines(trace);
    int number = 0;
    for (std::string line; std::getline(lines, line); ++number) {
        const std::size_t start = line.find("/kept/.");
        if (start == std::string::npos) continue;
        Calls& calls = drafts[line.substr(start, line.find('>', start) - start)];
        if (line.find("write(") != std::string::npos) calls.lastWrite = number;
        if (line.find("fchmod(") != std::string::npos && calls.firstChange < 0) calls.firstChange = number;
    }
    EXPECT_EQ(drafts.size(), 2u) << ReadFile(trace);
    for (const auto& [draft, calls] : drafts) {
        EXPECT_GE(calls.lastWrite, 0) << draft;
        EXPECT_GT(calls.firstChange, calls.lastWrite) << draft << "\n" << ReadFile(trace);
    }
    EXPECT_EQ(fs::status(existing).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

TEST(StoredFile, ASecondNameInASharedFolderThatRefusesADraftIsNotWrittenThrough) {
    if (!CanTryAsAnotherUser("no second name of another user's file is tried")) return;
    // A folder that its group may write, sticky, of a group that the user is not in: another member put there a
    // second name of the user's own secret, under the name of a file that the user means to save.
    const std::string secret = WriteFile("secret", "the user's secret");
    ASSERT_EQ(chown(secret.c_str(), kAnotherUser, kAnotherUser), 0);
    const std::string folder = SharedFolder() + "/group";
    fs::create_directory(folder);
    ASSERT_EQ(chmod(folder.c_str(), 01775), 0);
    const std::string planted = folder + "/kept.xml";
    fs::create_hard_link(secret, planted);
    AsAnotherUser([&] {
        testing::internal::CaptureStderr();
        EXPECT_EQ(VUXStoreFile(planted, "new text"), E_FAIL);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "The file " + planted + " is not written: it has another name, in a folder that others may write\n");
    });
    EXPECT_EQ(ReadFile(secret), "the user's secret");

    // Their own file of one name there is still written where it stands.
    fs::remove(planted);
    WriteFile(fs::relative(planted, SandboxPath(".")).string(), "earlier");
    ASSERT_EQ(chown(planted.c_str(), kAnotherUser, kAnotherUser), 0);
    AsAnotherUser([&] { EXPECT_EQ(VUXStoreFile(planted, "new text"), S_OK); });
    EXPECT_EQ(ReadFile(planted), "new text");
}

/// Makes a draft as a job's output is staged, in a folder of its own beside iPath, writes it and places it.
VUXReplacement StageAndPlace(const std::string& iPath, std::string_view iBytes) {
    const VUXDraft folder = VUXMakeDraftFolder(iPath);
    EXPECT_FALSE(folder.failure) << folder.failure.message();
    const VUXDraft draft = VUXMakeDraft(folder.path + "/" + fs::path(iPath).filename().string());
    EXPECT_FALSE(draft.failure) << draft.failure.message();
    EXPECT_EQ(VUXWriteFile(draft.path, iBytes), S_OK);
    const VUXReplacement placed = VUXPlaceDraft(draft.path, iPath);
    fs::remove_all(folder.path.Bytes());
    return placed;
}

TEST(StoredFile, AStagedOutputTakesTheGroupAPlainCreateGivesAndNoOtherUsersPlace) {
    if (!CanTryAsAnotherUser("no group of another user and no shared folder is tried")) return;
    // A project's folder gives its files its group.
    const std::string project = SandboxPath("project");
    fs::create_directory(project);
    ASSERT_EQ(chown(project.c_str(), 0, kAnotherUser), 0);
    ASSERT_EQ(chmod(project.c_str(), 02775), 0);
    EXPECT_FALSE(StageAndPlace(project + "/new.pdf", "new").failure);
    struct stat status {};
    ASSERT_EQ(stat((project + "/new.pdf").c_str(), &status), 0);
    EXPECT_EQ(status.st_gid, kAnotherUser);
    EXPECT_EQ(ReadFile(project + "/new.pdf"), "new");

    // In a shared folder, the file that another user put at the output's name is not theirs to have the output.
    const std::string planted = SharedFolder() + "/out.pdf";
    AsAnotherUser([&] { PlantFile(planted, "theirs"); });
    EXPECT_EQ(StageAndPlace(planted, "the user's printout").failure, std::errc::permission_denied);
    EXPECT_EQ(ReadFile(planted), "theirs");
    for (const fs::directory_entry& entry : fs::directory_iterator(SharedFolder())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();
    }
}

TEST(StoredFile, ASizeLimitLeavesAFileWrittenWhereItStandsWhole) {
    // The old text is past the limit already; a new one that is shorter, but not short enough, cannot be written.
    constexpr rlim_t kLimit = 16 * 1024;
    const std::string file = SandboxPath("kept.xml");
    WriteEarlier(file, 4 * kLimit, false);
    const std::string earlier = ReadFile(file);
    fs::create_hard_link(file, SandboxPath("other name"));
    for (const std::size_t newSize : {2 * kLimit, kLimit + 1, 8 * kLimit}) {
        SCOPED_TRACE(newSize);
        InChildProcess([&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = {kLimit, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            testing::internal::CaptureStderr();
            EXPECT_EQ(VUXStoreFile(file, std::string(newSize, 'N')), E_FAIL);
            EXPECT_THAT(testing::internal::GetCapturedStderr(),
                        testing::HasSubstr("keeps its earlier text: File too large"));
        });
        EXPECT_TRUE(ReadFile(file) == earlier);
    }
    // One within the limit is written, and cut to its length.
    InChildProcess([&] {
        const rlimit limit = {kLimit, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_EQ(VUXStoreFile(file, std::string(kLimit, 'N')), S_OK);
    });
    EXPECT_EQ(ReadFile(SandboxPath("other name")), std::string(kLimit, 'N'));
}

}  // namespace
