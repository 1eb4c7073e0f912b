// Outputs and temporary files where another user may have been first: a second user plants links, files and pipes in
// a sticky folder that everyone may write, as /tmp is.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/kernel/VUXFiles.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

namespace fs = std::filesystem;

/// False, saying so, where this process cannot act as another user.
uid_t OwnerOf(const std::string& iPath) {
    struct stat status {};
    // lstat looks at the name itself, so a planted link answers with its planter and not with the
    // owner of its target.
    lstat(iPath.c_str(), &status);
    return status.st_uid;
}

mode_t ModeOf(const std::string& iPath) {
    struct stat status {};
    lstat(iPath.c_str(), &status);
    // Keeps the permission, set-id and sticky bits and drops the file type, so that results
    // compare directly with octal modes.
    return status.st_mode & 07777;
}

/// Opens and writes in a child process that a pipe could keep waiting, which an alarm then ends as a failure.
void OpenWithin10Seconds(const std::function<void()>& iBody) {
    InChildProcess([&] {
        alarm(10);
        iBody();
    });
}

constexpr VUXOutputStart kStarts[] = {VUXOutputStart::Replace, VUXOutputStart::Append, VUXOutputStart::Fresh};

TEST(SharedFolderOutput, WhatAnotherUserPutAtTheNameIsNeitherFollowedNorWrittenThrough) {
    if (!CanTryAsAnotherUser("no other user plants anything")) return;
    const std::string shared = SharedFolder();
    const std::string precious = PreciousFile();
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
    };
    // Each case says how the other user occupies the name. The dangling link leads to "later" in
    // the same folder, a name that must still be absent after every attempt to write.
    const Case cases[] = {
        {"a link to the user's file", [&](const std::string& iName) { PlantLink(iName, precious); }},
        {"a dangling link", [&](const std::string& iName) { PlantLink(iName, shared + "/later"); }},
        {"a file", [](const std::string& iName) { PlantFile(iName); }},
        {"a pipe without a reader", [](const std::string& iName) { PlantPipe(iName); }},
    };
    int number = 0;
    for (const Case& planted : cases) {
        // The names run from out1.ps to out4.ps, so that no case meets what an earlier one left
        // behind.
        const std::string name = shared + "/out" + std::to_string(++number) + ".ps";
        AsAnotherUser([&] { planted.plant(name); });
        OpenWithin10Seconds([&] {
            for (const VUXOutputStart start : kStarts) {
                const VUXOpenedOutput output = VUXOpenOutput(name, start);
                EXPECT_FALSE(output) << planted.what;
                EXPECT_EQ(output.Failure(), std::errc::permission_denied) << planted.what;
                // The check made without opening must give the same reason as the open, or a
                // caller that asks first would be told something else.
                EXPECT_EQ(VUXCheckOutput(name), std::errc::permission_denied) << planted.what;
            }
        });
        EXPECT_EQ(VUXDeleteFile(name), E_FAIL) << planted.what;
        // The name still belongs to the planter, so it was neither deleted nor replaced by a file
        // of this process.
        EXPECT_EQ(OwnerOf(name), kAnotherUser) << planted.what;
        EXPECT_FALSE(fs::exists(shared + "/later")) << planted.what;
    }
    EXPECT_EQ(ReadFile(precious), "mine");
    // Together with the content this shows that the link was not used to truncate, write or change
    // the mode of its target.
    EXPECT_EQ(ModeOf(precious), 0600U);
}

TEST(SharedFolderOutput, TheUsersOwnLinksAndPipesLeadWhereTheyDidAndOthersLinksElsewhereToo) {
    const std::string shared = SharedFolder();
    const std::string folder = SandboxPath("home/prints");
    fs::create_directories(folder);
    // The user's link to a folder of theirs, in the shared folder.
    fs::create_directory_symlink(folder, shared + "/mine");
    // Another user's link in the user's own folder, which no stranger could have put there.
    const std::string precious = PreciousFile();
    fs::create_symlink(precious, SandboxPath("home/given"));
    if (CanBecomeAnotherUser()) {
        // lchown gives away the link alone; chown would follow it and hand over the precious file.
        ASSERT_EQ(lchown(SandboxPath("home/given").c_str(), kAnotherUser, kAnotherUser), 0);
    }

    for (const VUXOutputStart start : kStarts) {
        VUXOpenedOutput output = VUXOpenOutput(shared + "/mine/a.ps", start);
        ASSERT_TRUE(output);
        // The output reports the resolved path, not the one through the link.
        EXPECT_EQ(output.Path(), folder + "/a.ps");
        // Write answers with something that is false on success, as the content read back below
        // confirms.
        EXPECT_FALSE(output.Write("%!PS"));
    }
    // Replace leaves one "%!PS", Append makes it two, and Fresh, the last of kStarts, leaves one
    // again. Two or more copies here would mean that a start kept what it should have dropped.
    EXPECT_EQ(ReadFile(folder + "/a.ps"), "%!PS");
    VUXOpenedOutput given = VUXOpenOutput(SandboxPath("home/given"), VUXOutputStart::Append);
    ASSERT_TRUE(given);
    EXPECT_FALSE(given.Write(" too"));
    EXPECT_EQ(ReadFile(precious), "mine too");

    // A pipe of the user's own is written through, to whoever reads it.
    const std::string pipe = shared + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The reader must exist before the write, since opening a pipe for writing can wait for its
    // other end. Its alarm ends it if nobody writes.
    const pid_t reader = fork();
    if (reader == 0) {
        alarm(10);
        // _Exit leaves the child without running the exit handlers or flushing the buffers that it
        // copied from the test process.
        std::_Exit(ReadFile(pipe) == "%!PS" ? 0 : 1);
    }
    OpenWithin10Seconds([&] {
        VUXOpenedOutput output = VUXOpenOutput(pipe, VUXOutputStart::Fresh);
        ASSERT_TRUE(output);
        EXPECT_FALSE(output.Write("%!PS"));
    });
    // Starts at -1 so that a waitpid that fails cannot pass for a clean exit.
    int status = -1;
    waitpid(reader, &status, 0);
    EXPECT_EQ(status, 0);
}

// Between deleting the name and making it again, another user may put something there.
TEST(SharedFolderOutput, ANameEmptiedForTheJobIsMadeAnewOrTheJobFails) {
    if (!CanTryAsAnotherUser("no other user plants anything")) return;
    const std::string shared = SharedFolder();
    const std::string precious = PreciousFile();
    const std::string name = WriteFile("shared/out.ps", "old");
    // Each round deletes the user's file, lets the other user take the free name, and expects the
    // open to fail. Then the planter clears the name and the user's file is put back for the next
    // round.
    for (const auto& plant : std::initializer_list<std::function<void()>>{
             [&] { PlantLink(name, precious); },
             [&] { PlantFile(name); },
         }) {
        ASSERT_EQ(VUXDeleteFile(name), S_OK);
        AsAnotherUser(plant);
        EXPECT_FALSE(VUXOpenOutput(name, VUXOutputStart::Fresh));
        EXPECT_EQ(OwnerOf(name), kAnotherUser);
        // The planter has to remove it: VUXDeleteFile refuses a name that another user holds in
        // such a folder.
        AsAnotherUser([&] { ASSERT_EQ(unlink(name.c_str()), 0); });
        // Also serves the code after the loop, which deletes this file once more.
        VUXWriteFile(name, "old");
    }
    EXPECT_EQ(ReadFile(precious), "mine");

    // With nothing planted the file is the user's, new, and made as a plain create makes one.
    ASSERT_EQ(VUXDeleteFile(name), S_OK);
    // A plain create asks for 0666, and 0666 without 022 is the 0644 expected below. The mask is
    // put back before the checks.
    const mode_t mask = umask(022);
    EXPECT_TRUE(VUXOpenOutput(name, VUXOutputStart::Fresh));
    umask(mask);
    EXPECT_EQ(ModeOf(name), 0644U);
    EXPECT_EQ(OwnerOf(name), geteuid());
}

TEST(SharedFolderOutput, KeptFilesFollowNoLinkThatAnotherUserPlanted) {
    if (!CanTryAsAnotherUser("no other user plants anything")) return;
    const std::string shared = SharedFolder();
    const std::string precious = PreciousFile();
    const std::string name = shared + "/a.xml";
    AsAnotherUser([&] { PlantLink(name, precious); });
    // Cleared so that the EACCES below can come only from the next call.
    errno = 0;
    EXPECT_EQ(VUXFinalFile(name), std::nullopt);
    EXPECT_EQ(errno, EACCES);
    // Spelled out, this path is the planted name again, reached by a detour through itself, and is
    // refused as well.
    EXPECT_EQ(VUXTrustedRealPath(name + "/../a.xml"), std::nullopt);
    EXPECT_EQ(VUXStoreFile(name, "<printer/>"), E_FAIL);
    EXPECT_EQ(ReadFile(precious), "mine");
    EXPECT_TRUE(fs::is_symlink(name));

    // In the same folder a link of the process's own is followed, so it is the link's owner that
    // decides here.
    fs::create_symlink(precious, shared + "/own.xml");
    EXPECT_EQ(VUXFinalFile(shared + "/own.xml"), fs::path(precious));
}

TEST(TemporaryFolder, IsAFolderOfTheUsersAloneOrIsRefused) {
    const std::string shared = SharedFolder();
    // Makes a sticky folder that everyone may write, points TMPDIR at it, and returns where the
    // library's private folder is expected. chmod sets the mode because creation is subject to the
    // umask. TMPDIR ends in a slash, which the expected path must not be thrown off by.
    const auto inFolder = [&](const std::string& iName) {
        const std::string folder = shared + "/" + iName;
        fs::create_directory(folder);
        chmod(folder.c_str(), 01777);
        setenv("TMPDIR", (folder + "/").c_str(), 1);
        return PrivateTemporaryFolder(folder);
    };

    const std::string made = inFolder("empty");
    // With no umask at all, the 0700 found below must come from the library itself.
    const mode_t mask = umask(0);
    EXPECT_EQ(VUXMMCFile::GetPrivateTmpDirectory(), VUXUnicodeString(made));
    umask(mask);
    // The folder exists by now, so this call shows that one made earlier is accepted again.
    EXPECT_EQ(VUXMMCFile::GetTmpDirectory(), VUXUnicodeString(made));
    EXPECT_EQ(ModeOf(made), 0700U);
    EXPECT_EQ(OwnerOf(made), geteuid());
    const std::optional<VUXUnicodeString> scratch = VUXCreateTemporaryFile("job", ".bat");
    ASSERT_TRUE(scratch);
    EXPECT_EQ(ModeOf(scratch->Bytes()), 0600U);
    // What the library writes there is its owner's alone, whatever the umask.
    EXPECT_TRUE(VUXOpenOutput(made + "/vuxout.out", VUXOutputStart::Fresh));
    EXPECT_EQ(ModeOf(made + "/vuxout.out"), 0600U);

    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        bool needsAnotherUser;
        // The exact text that the refusal must give.
        const char* reason;
        // What lstat must still show after the refusal. A link reads as 0777.
        mode_t mode;
    };
    const std::string elsewhere = SandboxPath("elsewhere");
    fs::create_directories(elsewhere);
    const Case cases[] = {
        {"open", [](const std::string& iPath) { mkdir(iPath.c_str(), 0755); }, false, "others may enter it", 0755},
        {"file", [](const std::string& iPath) { close(creat(iPath.c_str(), 0600)); }, false, "it is not a folder",
         0600},
        {"link", [&](const std::string& iPath) { symlink(elsewhere.c_str(), iPath.c_str()); }, true, "it is a link",
         0777},
        {"theirs", [](const std::string& iPath) { mkdir(iPath.c_str(), 0700); }, true, "it is another user's", 0700},
    };
    for (const Case& folder : cases) {
        if (folder.needsAnotherUser && !CanTryAsAnotherUser("no other user plants anything")) continue;
        const std::string path = inFolder(folder.name);
        if (folder.needsAnotherUser) {
            AsAnotherUser([&] { folder.make(path); });
        } else {
            // With the umask off, mkdir and creat give exactly the modes that the table lists.
            const mode_t mask = umask(0);
            folder.make(path);
            umask(mask);
        }
        std::string reason;
        EXPECT_EQ(VUXMMCFile::GetPrivateTmpDirectory(&reason), std::nullopt) << folder.name;
        EXPECT_EQ(reason, folder.reason);
        // A refused folder means no temporary file at all: there is no falling back to another
        // place.
        EXPECT_EQ(VUXCreateTemporaryFile("job", ".bat"), std::nullopt) << folder.name;
        EXPECT_FALSE(VUXOpenOutput(path + "/vuxout.out", VUXOutputStart::Fresh)) << folder.name;
        // Nothing of another user's is changed, nor anything made through a link.
        EXPECT_EQ(ModeOf(path), folder.mode) << folder.name;
        EXPECT_TRUE(fs::is_empty(elsewhere)) << folder.name;
    }

    // TMPDIR through a link that another user put in a shared folder would lead to a folder of their choosing.
    if (!CanTryAsAnotherUser("no other user plants anything")) return;
    // The other user owns both the link and the folder it leads to, so that folder alone would
    // look like a proper one to its owner.
    const std::string theirs = SandboxPath("theirs");
    fs::create_directories(theirs);
    ASSERT_EQ(chown(theirs.c_str(), kAnotherUser, kAnotherUser), 0);
    AsAnotherUser([&] { ASSERT_EQ(symlink(theirs.c_str(), (shared + "/t").c_str()), 0); });
    setenv("TMPDIR", (shared + "/t").c_str(), 1);
    std::string reason;
    EXPECT_EQ(VUXMMCFile::GetPrivateTmpDirectory(&reason), std::nullopt);
    // Here the reason is the system's text for a denied access, as the path to TMPDIR itself is
    // refused before any private folder is looked at.
    EXPECT_EQ(reason, "Permission denied");
    EXPECT_EQ(VUXCreateTemporaryFile("job", ".bat"), std::nullopt);
    EXPECT_TRUE(fs::is_empty(theirs));
}

}  // namespace
}  // namespace vuxtest
