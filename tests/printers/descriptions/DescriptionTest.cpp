/*
 * Checks how a printer's description is saved and read back, as XML, as text of starred lines and
 * in the settings store. The tests first fix the round trip and the exact layouts, then what a
 * save does to the file on disk when there are links, limits, other users or refused calls, and
 * last how handwritten or broken descriptions are read. Plotter makes the printer that most saves
 * write, and kEarlier is the text that stands there before. Two tests run themselves again under
 * strace; in that second run they take the IsRerun branch, which does the saves, while the first
 * run judges the result.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "printers/descriptions/VUXPrinterUtility.h"
#include "printers/manager/VUXPrintersSettingsCtl.h"
#include "tests/printers/PrinterFixtures.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Tracing.h"
#include "tests/support/XmlText.h"

namespace vuxtest {
namespace {

constexpr const char* kHeader = "*COM N\n*EXPORT EPS\n";

// Gives a printer with markup characters, quotes, an accent and an empty line in its texts, so
// that a slip in escaping or line splitting shows. The drivers are registered first and the
// language set before the DPI, because FakePropertiesOf needs the fake generator. The Unix runtime
// script stays unset, which covers an empty one.
VUXPrinter Plotter(const std::string& iDeviceName) {
    RegisterFakeDrivers();
    VUXPrinter printer = DescribedBy(iDeviceName);
    printer.SetDescription("Plotter <é> 2");
    printer.SetLanguage("HPGL2");
    printer.SetDefaultForm(VUXPrintForm("USER", 500, 700.25f, kUnitMillimetre, kOrientationLandscape));
    printer.SetMaxForm(VUXPrintForm("J U.S.Standard", 0, 0));
    printer.SetDefaultMargins(1, 2, 3, 4.5f);
    // The literal &lt; would come back as < if a reader undid one layer of escaping too many.
    printer.SetUnixExecutionScript({"lp '&lt;'", ""});
    printer.SetWindowsExecutionScript({"rem Default:queue", "echo \"a\" > b"});
    printer.SetWindowsRuntimeScript({"rem Default: out"});
    FakePropertiesOf(printer).SetDPI(720);
    return printer;
}

// Line breaks and blanks surround the printer element, so these reads also show that blank text
// before it does no harm, unlike a comment in the same place.
VUXPrinter FromXml(const std::string& iChildren) {
    return ReadPrinter(WriteFile("p.xml", "<root>\n <printer>\n  " + iChildren + "\n </printer>\n</root>\n"));
}

TEST(Description, ReadsBackEqualFromEveryStore) {
    // The upper-case ending must be taken as XML too. The last name belongs to the settings store,
    // although it ends like a text file, and must leave no file of that name behind.
    for (const std::string& name : {SandboxPath("p.xml"), SandboxPath("p.XML"), SandboxPath("p.plot_cfg"),
                                    std::string("Setting : 1-p.plot_cfg")}) {
        SCOPED_TRACE(name);
        const VUXPrinter written = Plotter(name);
        ASSERT_EQ(written.SaveDescription(), 1);

        VUXPrinter read = ReadPrinter(name);
        EXPECT_EQ(read.GetDescription(), written.GetDescription());
        EXPECT_EQ(read.GetLanguage(), "HPGL2");
        EXPECT_EQ(FormText(read.GetDefaultForm()), "USER 500x700.25 landscape");
        EXPECT_EQ(read.GetMaxForm(), written.GetMaxForm());
        EXPECT_EQ(MarginsOf(read), MarginsOf(written));
        EXPECT_EQ(read.GetUnixExecutionScript(), written.GetUnixExecutionScript());
        EXPECT_EQ(read.GetUnixRuntimeScript(), written.GetUnixRuntimeScript());
        EXPECT_EQ(read.GetWindowsExecutionScript(), written.GetWindowsExecutionScript());
        EXPECT_EQ(read.GetWindowsRuntimeScript(), written.GetWindowsRuntimeScript());
        // A default is what follows "rem Default:" in a Windows script, blanks included: "rem
        // Default: out" gives " out".
        EXPECT_EQ(read.GetExecDefault() + "|" + read.GetRunTimeDefault(), "queue| out");
        EXPECT_EQ(FakePropertiesOf(read).GetDPI(), 720);
    }
    EXPECT_FALSE(std::filesystem::exists("Setting : 1-p.plot_cfg"));
}

TEST(Description, IsWrittenInTheLayoutOfItsFormat) {
    Plotter(SandboxPath("p.xml")).SaveDescription();
    // Scripts are escaped twice and attributes once. In a script ' becomes &apos; and then
    // &amp;apos;, and &lt; becomes &amp;lt; and then &amp;amp;lt;. The name's < becomes just &lt;,
    // and its > stays as it is.
    EXPECT_EQ(ReadFile("p.xml"),
              R"(<?xml version="1.0" encoding="UTF-8"?><root><printer name="Plotter &lt;é> 2" export="HPGL2">)"
              R"(<defaultFormat name="USER" width="500" height="700.25" orientation="landscape"/>)"
              R"(<maxFormat name="J U.S.Standard"/><defaultMargins left="1" right="2" top="3" bottom="4.5"/>)"
              "<execUnix>lp &amp;apos;&amp;amp;lt;&amp;apos;\n\n</execUnix>"
              "<execWindows>rem Default:queue\necho &amp;quot;a&amp;quot; &amp;gt; b\n</execWindows>"
              "<rtimeUnix></rtimeUnix><rtimeWindows>rem Default: out\n</rtimeWindows>"
              R"(<HPGL2Properties dpi="720"/></printer></root>)");

    VUXPrinter printer = Plotter(SandboxPath("p.plot_cfg"));
    // The text format has one keyword to a line, so a line break kept in the name would make its
    // second half count as another *EXPORT. It is written as a blank.
    printer.SetDescription("Two\n*EXPORT lines");
    printer.SaveDescription();
    // The USER form is written by its size and the named one by its name. An empty script still
    // gets its begin and end lines.
    EXPECT_EQ(ReadFile("p.plot_cfg"),
              "*COM Two *EXPORT lines\n*EXPORT HPGL2\n*MAXFORMAT J U.S.Standard\n*DEFAULTFORMAT 500 700.25\n"
              "*DEFAULTORIENTATION LANDSCAPE\n*DEFAULTMARGINS 1 2 3 4.5\n"
              "*BEGIN_UNIX_RTIME\n*END_UNIX_RTIME\n*BEGIN_WINDOWS_RTIME\nrem Default: out\n*END_WINDOWS_RTIME\n"
              "*BEGIN_UNIX_EXEC\nlp '&lt;'\n\n*END_UNIX_EXEC\n"
              "*BEGIN_WINDOWS_EXEC\nrem Default:queue\necho \"a\" > b\n*END_WINDOWS_EXEC\n");
}

TEST(Description, ASaveThatFailsAnswersZero) {
    // /dev/full opens like a file but refuses what is written to it, so this failure shows only
    // once the text is written out, not at the opening.
    std::filesystem::create_symlink("/dev/full", "full.plot_cfg");
    std::filesystem::create_symlink("/dev/full", "full.xml");
    VUXPrinterManager::GetPrintersSettingsCtl()->SetLock("Setting : locked", 1);
    // The prefix has 10 characters, so the whole name has 256.
    const std::string tooLong = "Setting : " + std::string(246, 'x');
    for (const char* name :
         {"full.plot_cfg", "full.xml", "absent/p.xml", "Setting : locked", tooLong.c_str(), "p.txt", ".xml.XML"}) {
        VUXPrinter printer = Plotter("p.xml");
        printer.SetDeviceName(name);
        EXPECT_EQ(printer.SaveDescription(), 0) << name;
    }
}

namespace fs = std::filesystem;

// Also put into p.xml, where it is no XML: a save must succeed without understanding the file it
// replaces.
constexpr const char* kEarlier = "*COM earlier\n*EXPORT EPS\n";
constexpr const char* kStores[] = {"p.xml", "p.plot_cfg"};

std::vector<std::string> FilesIn(const std::string& iFolder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(SandboxPath(iFolder))) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no set order, and the tests compare the names in sequence.
    std::ranges::sort(names);
    return names;
}

// Follows links: for a link it answers the permissions of the file at its end.
fs::perms PermissionsOf(const std::string& iPath) { return fs::status(iPath).permissions(); }

TEST(Description, ASaveThatCannotBeWrittenWholeLeavesTheEarlierOneAndNoDraft) {
    for (const char* name : kStores) {
        const std::string path = WriteFile(std::string("printers/") + name, kEarlier);
        // The limit is lowered for good, hard value included, so it is set in a child process and
        // leaves the later tests alone.
        InChildProcess([&] {
            // The description is longer than this, and a full disk would stop it the same way.
            constexpr rlim_t kBytes = 32;
            // By default this signal ends the process. Ignored, it lets the write past the limit
            // fail with an error, which the save must then report.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = {kBytes, kBytes};
            setrlimit(RLIMIT_FSIZE, &limit);
            EXPECT_EQ(Plotter(path).SaveDescription(), 0);
        });
        EXPECT_EQ(ReadFile(path), kEarlier) << name;
        EXPECT_THAT(FilesIn("printers"), testing::ElementsAre(name));
        fs::remove_all(SandboxPath("printers"));
    }
}

TEST(Description, ASaveReplacesTheFileAtTheEndOfItsLinksAndKeepsWhoMayReadIt) {
    constexpr fs::perms kShared =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms kGroup = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // A process that keeps its files to itself still keeps a shared description shared.
    const mode_t umaskBefore = umask(077);
    for (const char* name : kStores) {
        for (const bool isLinked : {false, true}) {
            for (const fs::perms permissions : {kShared, kGroup}) {
                SCOPED_TRACE(std::string(name) + (isLinked ? " through a link" : "") + " " +
                             std::to_string(static_cast<int>(permissions)));
                const std::string file = WriteFile(std::string("shared/") + name, kEarlier);
                fs::permissions(file, permissions);
                std::string named = file;
                if (isLinked) {
                    named = SandboxPath(std::string("mine/") + name);
                    // The link's target is relative and counts from the link's own folder: from
                    // mine, ../shared/p.xml leads to shared/p.xml.
                    fs::create_directories(SandboxPath("mine"));
                    fs::create_symlink(std::string("../shared/") + name, named);
                }
                // A reader that has the file open meets the earlier description whole, never a half-written one.
                std::ifstream reader(file, std::ios::binary);
                ASSERT_EQ(Plotter(named).SaveDescription(), 1);

                // Nothing was read from the stream before the save. Finding the earlier text now
                // shows that the old file was left as it was and that its name passed to a new
                // one; writing in place would show here.
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), kEarlier);
                EXPECT_EQ(ReadPrinter(file).GetDescription(), "Plotter <é> 2");
                // With the umask at 077 a newly made file would be closed to group and others, so
                // equal permissions mean that they were carried over from the earlier file.
                EXPECT_EQ(PermissionsOf(file), permissions);
                EXPECT_THAT(FilesIn("shared"), testing::ElementsAre(name));
                if (isLinked) {
                    EXPECT_EQ(fs::read_symlink(named), std::string("../shared/") + name);
                }
                // Each round starts from empty folders; creating the link again over an old one
                // would throw.
                fs::remove_all(SandboxPath("shared"));
                fs::remove_all(SandboxPath("mine"));
            }
        }
    }
    // The umask belongs to the whole process, so it is put back for the tests that follow.
    umask(umaskBefore);
}

TEST(Description, ANewOneIsMadeAsAPlainCreateMakesIt) {
    // A plain create asks for 0666, and 0666 without the bits of 027 is 0640: the owner reads and
    // writes, the group reads. That is kMade below.
    const mode_t umaskBefore = umask(027);
    fs::create_directories(SandboxPath("printers"));
    // The link points at a file that does not exist yet. Saving through it must create p.xml
    // beside it and keep the link, hence the three names at the end.
    fs::create_symlink("p.xml", SandboxPath("printers/linked.xml"));
    for (const char* name : {"linked.xml", "p.plot_cfg"}) {
        ASSERT_EQ(Plotter(SandboxPath(std::string("printers/") + name)).SaveDescription(), 1) << name;
    }
    umask(umaskBefore);
    constexpr fs::perms kMade = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    EXPECT_EQ(PermissionsOf(SandboxPath("printers/p.xml")), kMade);
    EXPECT_EQ(PermissionsOf(SandboxPath("printers/p.plot_cfg")), kMade);
    EXPECT_TRUE(fs::is_symlink(SandboxPath("printers/linked.xml")));
    EXPECT_THAT(FilesIn("printers"), testing::ElementsAre("linked.xml", "p.plot_cfg", "p.xml"));
}

TEST(Description, ASavedOneIsOnTheDiskBeforeItTakesTheEarlierOnesPlace) {
    const std::string folder = SandboxPath("printers");
    // The traced second run does nothing but save; the checks after this block belong to the first
    // run.
    if (IsRerun()) {
        for (const char* name : kStores) EXPECT_EQ(Plotter(folder + "/" + name).SaveDescription(), 1);
        return;
    }
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so what reaches the disk is not seen";
    for (const char* name : kStores) WriteFile(std::string("printers/") + name, kEarlier);
    const std::string trace = SandboxPath("trace");
    EXPECT_TRUE(RerunsThrough([&](int) {
        std::vector<std::string> words = Tracer();
        // -f follows child processes, -y prints the path behind each descriptor so that a write or
        // sync can be matched to its file, and /^rename takes in every call whose name begins so.
        words.insert(words.end(), {"-f", "-y", "-o", trace, "-e", "trace=write,fsync,fdatasync,/^rename", "--"});
        return words;
    }));
    for (const char* name : kStores) {
        // The canonical folder is passed because strace prints the resolved path of a descriptor,
        // which can differ from the path the save was given.
        EXPECT_TRUE(IsReplacedDurably(trace, folder + "/" + name, fs::canonical(folder))) << name;
        EXPECT_EQ(ReadPrinter(folder + "/" + name).GetDescription(), "Plotter <é> 2");
    }
}

// Tells the two ways of saving apart: a file written in place keeps its number, while one renamed
// over it brings another. A missing file gives 0.
ino_t InodeOf(const std::string& iPath) {
    struct stat status {};
    return stat(iPath.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST(Description, OnlyAFolderThatRefusesADraftHasItsFileWrittenWhereItStands) {
    const std::string folder = SandboxPath("printers");
    // The second run cannot know which outcome is expected, so it leaves its answer in a file, and
    // the first run compares that with the case.
    if (IsRerun()) {
        for (const char* name : kStores) {
            WriteFile(std::string("answer ") + name,
                      Plotter(folder + "/" + name).SaveDescription() ? "saved" : "failed");
        }
        return;
    }
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so no draft can be refused";
    fs::remove_all(folder);
    constexpr fs::perms kShared =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    // In place means new text under the same inode, replaced means new text under another, and
    // refused means that the earlier text and inode are both still there.
    enum Outcome { kWrittenInPlace, kReplaced, kRefused };
    // The system refuses a call on the draft, or someone made its name first: a file, a link or a pipe.
    const struct {
        const char* refusal;
        const char* planted;
        Outcome outcome;
        fs::perms permissions;
    } kCases[] = {
        // A shared folder may let its users write the descriptions in it, but make no new name there.
        {"openat:error=EACCES", "", kWrittenInPlace, kShared},
        {"openat:error=EPERM", "", kWrittenInPlace, kShared},
        // A file system without modes or groups refuses to set them; the draft keeps what it has.
        {"fchmod:error=EPERM", "", kReplaced, kPrivate},
        {"fchown:error=EPERM", "", kReplaced, kShared},
        {"openat:error=EROFS", "", kRefused, kShared},
        {"write:error=ENOSPC", "", kRefused, kShared},
        {"/^rename:error=EPERM", "", kRefused, kShared},
        {"", "file", kRefused, kShared},
        {"", "link", kRefused, kShared},
        {"", "pipe", kRefused, kShared},
    };
    for (const auto& [refusal, planted, outcome, permissions] : kCases) {
        SCOPED_TRACE(std::string(refusal) + planted);
        std::map<std::string, ino_t> inodes;
        for (const char* name : kStores) {
            const std::string file = WriteFile(std::string("printers/") + name, kEarlier);
            // Set outright, since the mode of a newly written file depends on the umask.
            fs::permissions(file, kShared);
            inodes[name] = InodeOf(file);
            // The draft's name has to be known in advance, both to put something there and to tell
            // the tracer which path to watch.
            const std::string draft = PinnedDraft(file);
            if (planted == std::string_view("file"))
                WriteFile(fs::relative(draft, SandboxPath(".")).string(), "theirs");
            if (planted == std::string_view("link")) fs::create_symlink(SandboxPath("elsewhere"), draft);
            if (planted == std::string_view("pipe")) {
                ASSERT_EQ(mkfifo(draft.c_str(), 0666), 0);
            }
        }
        EXPECT_TRUE(RerunsThrough([&](int) {
            std::vector<std::string> words = Tracer();
            // -D keeps the tracer from standing between the test and the run it starts, and the
            // trace itself is thrown away: only the injected errors matter.
            words.insert(words.end(), {"-D", "-f", "-o", "/dev/null"});
            std::ranges::copy(PinnedDraftNames(), std::back_inserter(words));
            // -P narrows the tracing, and with it the injected error, to calls on the drafts.
            // Without it EACCES would also strike the opening of the description itself, and
            // writing in place could not succeed.
            for (const char* name : kStores) words.insert(words.end(), {"-P", PinnedDraft(folder + "/" + name)});
            if (*refusal) words.insert(words.end(), {"-e", std::string("inject=") + refusal});
            words.push_back("--");
            return words;
        }));
        for (const char* name : kStores) {
            const std::string file = folder + "/" + name;
            EXPECT_EQ(ReadFile(SandboxPath(std::string("answer ") + name)), outcome == kRefused ? "failed" : "saved")
                << name;
            if (outcome == kRefused) {
                EXPECT_EQ(ReadFile(file), kEarlier) << name;
            } else {
                EXPECT_EQ(ReadPrinter(file).GetDescription(), "Plotter <é> 2") << name;
            }
            // Both sides are true for a file written in place or refused, and both false for a
            // replaced one.
            EXPECT_EQ(InodeOf(file) == inodes[name], outcome != kReplaced) << name;
            EXPECT_EQ(PermissionsOf(file), permissions) << name;
            const fs::path draft = PinnedDraft(file);
            if (*planted) {
                // Looks at the link itself and not at its end. What was planted must still be of
                // its own kind: not removed, overwritten or replaced by the save.
                EXPECT_EQ(fs::symlink_status(draft).type(), planted == std::string_view("file") ? fs::file_type::regular
                                                            : planted == std::string_view("link")
                                                                ? fs::file_type::symlink
                                                                : fs::file_type::fifo)
                    << name;
                if (planted == std::string_view("file")) {
                    EXPECT_EQ(ReadFile(draft), "theirs");
                }
                // Removed before the folder is listed, so that the list shows whether the save
                // left anything else.
                fs::remove(draft);
            }
        }
        EXPECT_THAT(FilesIn("printers"), testing::UnorderedElementsAreArray(kStores));
        fs::remove_all(folder);
    }
}

struct stat StatusOf(const std::string& iPath) {
    struct stat status {};
    EXPECT_EQ(stat(iPath.c_str(), &status), 0) << iPath;
    return status;
}

/// Saves in a child process under a file-size limit, as a full disk would stop it, and answers what it said.
std::string SaveUnderLimit(const std::string& iPath, rlim_t iBytes, int iExpected) {
    const std::string said = SandboxPath("said");
    InChildProcess([&] {
        // Built before the limit is set, so that only the save meets it.
        VUXPrinter printer = Plotter(iPath);
        // What is said goes through a pipe, which the limit does not cut.
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        ASSERT_EQ(dup2(pipeEnds[1], STDERR_FILENO), STDERR_FILENO);
        signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays open, so the limit can be lifted
        // again before the answer is written to a file.
        rlimit limit = {iBytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_EQ(printer.SaveDescription(), iExpected);
        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Both writing ends have to be closed. Otherwise the read below would wait for ever after
        // a save that said nothing, where it should meet the end of the pipe and give an empty
        // text.
        close(pipeEnds[1]);
        close(STDERR_FILENO);
        char bytes[4096];
        const ssize_t count = read(pipeEnds[0], bytes, sizeof bytes);
        // A failed read gives -1, which counts as no text. The file carries the words out of the
        // child process, whose memory the parent does not share.
        WriteFile("said", std::string(bytes, std::max<ssize_t>(count, 0)));
    });
    return ReadFile(said);
}

TEST(Description, AFileOfSeveralNamesIsWrittenWhereItStandsOnceItsRoomIsMade) {
    for (const char* name : kStores) {
        SCOPED_TRACE(name);
        // The folder's name shows how the line of a refused save prints one.
        const std::string file = WriteFile(std::string("a\nb/") + name, kEarlier);
        const std::string other = SandboxPath(std::string("other ") + name);
        // With two names on one file, renaming a draft over one of them would leave the other with
        // the old text. That is why such a file is written in place.
        fs::create_hard_link(file, other);
        // The new text is longer than the earlier one: its room past the old end cannot be had.
        EXPECT_EQ(SaveUnderLimit(file, 64, 0),
                  "The file " + SandboxPath("a\\nb/") + name + " keeps its earlier text: File too large\n");
        EXPECT_EQ(ReadFile(file), kEarlier);
        // The earlier text has 25 bytes and the limit is 64, so the file could have grown part of
        // the way. The size shows that no such growth is left.
        EXPECT_EQ(StatusOf(file).st_size, static_cast<off_t>(std::string_view(kEarlier).size()));

        ASSERT_EQ(Plotter(file).SaveDescription(), 1);
        const std::string saved = ReadFile(file);
        EXPECT_EQ(ReadFile(other), saved);
        EXPECT_EQ(StatusOf(file).st_nlink, 2u);

        // A shorter text needs no room: it is written over the longer one and the rest is cut, under a limit that
        // the longer one is past.
        constexpr rlim_t kLimit = 16 * 1024;
        ASSERT_LT(saved.size(), kLimit);
        // The file becomes 25 + 65536 = 65561 bytes, well past the limit of 16384, while the new
        // text lies below it. Writing from the start and cutting the end must both work without
        // asking for room.
        WriteFile(std::string("a\nb/") + name, kEarlier + std::string(4 * kLimit, '\n'));
        EXPECT_EQ(SaveUnderLimit(file, kLimit, 1), "");
        EXPECT_EQ(ReadFile(other), saved);
        EXPECT_EQ(FilesIn("a\nb"), std::vector<std::string>{name});
        fs::remove(other);
        fs::remove_all(SandboxPath("a\nb"));
    }
}

TEST(Description, ASavedOneKeepsItsOwnerAndGroup) {
    // Giving files to another user takes an administrator's rights; where that cannot be tried the
    // test ends here.
    if (!CanTryAsAnotherUser("no description of another user is tried")) return;
    constexpr fs::perms kGroup = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const char* name : kStores) {
        SCOPED_TRACE(name);
        // An administrator saves a user's description: it stays the user's, through a draft given to them.
        const std::string users = WriteFile(std::string("printers/") + name, kEarlier);
        fs::permissions(users, kGroup);
        ASSERT_EQ(chown(users.c_str(), kAnotherUser, kAnotherUser), 0);
        const ino_t before = InodeOf(users);
        ASSERT_EQ(Plotter(users).SaveDescription(), 1);
        EXPECT_EQ(ReadPrinter(users).GetDescription(), "Plotter <é> 2");
        EXPECT_EQ(StatusOf(users).st_uid, kAnotherUser);
        EXPECT_EQ(StatusOf(users).st_gid, kAnotherUser);
        EXPECT_EQ(PermissionsOf(users), kGroup);
        // Another inode shows that the description was replaced through a draft, so its owner,
        // group and permissions were set on the new file and not merely left alone.
        EXPECT_NE(InodeOf(users), before);
        EXPECT_THAT(FilesIn("printers"), testing::ElementsAre(name));

        // A user who may write another's description, in a folder where a draft could be made, cannot give the draft
        // away: the description is written where it stands and stays its owner's.
        const std::string administrators = SharedFolder() + "/" + name;
        WriteFile(fs::relative(administrators, SandboxPath(".")).string(), kEarlier);
        // All permissions without the three execute bits are 0666, so the other user may write the
        // file without owning it.
        fs::permissions(administrators,
                        fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
        const ino_t shared = InodeOf(administrators);
        AsAnotherUser([&] { EXPECT_EQ(Plotter(administrators).SaveDescription(), 1); });
        EXPECT_EQ(ReadPrinter(administrators).GetDescription(), "Plotter <é> 2");
        EXPECT_EQ(StatusOf(administrators).st_uid, 0u);
        // The same inode is what tells writing in place from a replacement here.
        EXPECT_EQ(InodeOf(administrators), shared);
        fs::remove_all(SandboxPath("printers"));
        fs::remove(administrators);
    }
    EXPECT_THAT(FilesIn("shared"), testing::IsEmpty());
}

TEST(Description, WhatAnotherUserPutInASharedFolderIsNeitherWrittenNorFollowed) {
    if (!CanTryAsAnotherUser("no other user can put anything in a shared folder")) return;
    const std::string shared = SharedFolder();
    for (const char* name : kStores) {
        SCOPED_TRACE(name);
        // Their file, which they would read, and their pipe, which would keep the save waiting.
        for (const bool isPipe : {false, true}) {
            const std::string planted = shared + "/" + name;
            AsAnotherUser([&] { isPipe ? PlantPipe(planted) : PlantFile(planted, "theirs"); });
            testing::internal::CaptureStderr();
            EXPECT_EQ(Plotter(planted).SaveDescription(), 0);
            EXPECT_EQ(
                testing::internal::GetCapturedStderr(),
                "The file " + planted + " is not written: it is another user's, in a folder that others may write\n");
            // The pipe is not read back: with no writer, reading it would wait.
            if (!isPipe) {
                EXPECT_EQ(ReadFile(planted), "theirs");
            }
            fs::remove(planted);
        }

        // A second name, in a shared folder, of a file that the user keeps elsewhere: only that name takes the text.
        const std::string kept = WriteFile(std::string("kept ") + name, kEarlier);
        const std::string linked = shared + "/" + name;
        fs::create_hard_link(kept, linked);
        ASSERT_EQ(Plotter(linked).SaveDescription(), 1);
        EXPECT_EQ(ReadPrinter(linked).GetDescription(), "Plotter <é> 2");
        // The opposite of a file with several names in the user's own folder, where the other name
        // takes the new text as well. Here the link between the two names must be broken.
        EXPECT_EQ(ReadFile(kept), kEarlier);
        fs::remove(linked);
    }
    EXPECT_THAT(FilesIn("shared"), testing::IsEmpty());
}

TEST(XmlDescription, FormsAndMarginsNeedAllTheirAttributes) {
    // An unnamed form is passed over, and USER without a height leaves A4 but still takes the
    // orientation. " 5e2mm" reads as 500 and "tall" as 0. A known name brings its own size, so
    // A3_ISO ignores the 1 by 1, and "Landscape" with a capital does not count. Napkin is unknown
    // and becomes USER with the 297 by 420 that A3 left.
    const std::pair<const char*, const char*> forms[] = {
        {"", "A4 ISO 210x297 portrait"},
        {"<defaultFormat name='USER' width='500' orientation='landscape'/>", "A4 ISO 210x297 landscape"},
        {"<defaultFormat name='' width=' 5e2mm' height='tall'/>", "USER 500x0 portrait"},
        {"<defaultFormat name='A3_ISO' width='1' height='1' orientation='Landscape'/>", "A3 ISO 297x420 portrait"},
        {"<defaultFormat name='A3 ISO'/><!-- then --><defaultFormat name='Napkin'/>", "USER 297x420 portrait"},
        {"<defaultFormat width='1' height='1'/>", "A4 ISO 210x297 portrait"},
    };
    for (const auto& [xml, form] : forms) EXPECT_EQ(FormText(FromXml(xml).GetDefaultForm()), form) << xml;

    // One missing margin leaves all four at 10. When all are there, each is judged alone: "x" is
    // no number and 1e99 is beyond a float, so those two stay 10.
    EXPECT_EQ(MarginsOf(FromXml("<defaultMargins left='1' right='2' top='3'/>")), (Margins{10, 10, 10, 10}));
    EXPECT_EQ(MarginsOf(FromXml("<defaultMargins left='1' right='x' top='1e99' bottom='4'/>")),
              (Margins{1, 10, 10, 4}));
}

TEST(XmlDescription, ScriptsWrittenByHandReadTheSame) {
    // The script comes escaped once, with a carriage return and with a comment that cuts its text
    // in two. The return is dropped and the parts are joined, giving the same lines as a saved
    // script would.
    const VUXPrinter printer =
        FromXml("<execWindows>a &gt; b&#13;\n<!-- gap -->rem Default:late\n\nlast</execWindows>");
    EXPECT_EQ(LinesOf(printer.GetWindowsExecutionScript()), (Texts{"a > b", "rem Default:late", "", "last"}));
    // The default stands on the second line here and is not taken, whereas the round trip has it
    // on the first line and gets "queue".
    EXPECT_EQ(printer.GetExecDefault(), "");
    EXPECT_TRUE(printer.GetWindowsRuntimeScript().IsEmpty());
}

TEST(XmlDescription, AMalformedOneChangesNothing) {
    for (const char* xml : {"<printer name='New'", "<other name='New'/>", "<root/>", "<printer name='' export='CGM'/>",
                            "<root><!-- first --><printer name='New'/></root>"}) {
        VUXPrinter printer = DescribedBy(WriteFile("p.xml", xml));
        EXPECT_EQ(printer.RetrieveDescription(), 0) << xml;
        // An empty name followed by the language of a new printer. The fourth text shows that the
        // checks come before any change: its CGM is not taken, because its name is empty.
        EXPECT_EQ(printer.GetDescription() + printer.GetLanguage(), "EPS") << xml;
    }
    VUXPrinter printer;
    // Without an element the reader answers E_FAIL, not the 0 it gives for an unknown language,
    // while the writer answers 0.
    EXPECT_EQ(VUXPrinterUtility::RetrievePrinterFromXMLElement(printer, nullptr), E_FAIL);
    EXPECT_EQ(VUXPrinterUtility::SavePrinterWithXMLElement(printer, nullptr), 0);
}

TEST(XmlDescription, TheGeneratorGetsTheLastPropertiesElementOfItsOwnLanguage) {
    RegisterFakeDrivers();
    // One printer serves all the reads, so the generator made by an earlier read is still there
    // for the later ones.
    VUXPrinter printer = DescribedBy("");
    const auto read = [&](const std::string& iLanguage, const std::string& iChildren) {
        return VUXPrinterUtility::RetrievePrinterFromXMLElement(
            printer, ParseXml("<printer export='" + iLanguage + "'>" + iChildren + "</printer>"));
    };
    EXPECT_EQ(read("HP4000GL2", ""), 0);

    EXPECT_EQ(read("HPGL2", "<HPGL2Properties dpi='1'/><HPGL2Properties dpi='2'/>"), 1);
    EXPECT_EQ(FakePropertiesOf(printer).GetDPI(), 2);
    EXPECT_EQ(read("CGM", "<HPGLProperties dpi='3'/><CGMProperties dpi='4'/>"), 1);
    // The generator made for HPGL2 outlives the change of language to CGM. It takes 3 from the
    // HPGL element and not 4 from the CGM one.
    EXPECT_EQ(FakePropertiesOf(printer).GetDPI(), 3);
    EXPECT_EQ(read("HPGL2", ""), 1);
    // The driver is called even when there is no properties element, and then with none, which
    // turns the 3 into -1.
    EXPECT_EQ(FakePropertiesOf(printer).GetDPI(), -1);

    // This driver has properties, but cannot keep them in XML.
    printer.SetGenerator(nullptr);
    EXPECT_EQ(read("CGM", ""), 0);
    const VUXIDOMElement_var element = ParseXml("<printer/>");
    EXPECT_EQ(VUXPrinterUtility::SavePrinterWithXMLElement(printer, element), 1);
    EXPECT_THAT(XmlText(element), testing::EndsWith("</rtimeWindows></printer>"));
}

TEST(XmlDescription, AHalfFilledElementNeverReplacesTheStoredOne) {
    VUXPrinter printer = DescribedBy(WriteFile("p.xml", "<printer name='Old'/>"));
    // An XML element name can hold no blanks, so no properties element can be named after this
    // language. The failure must come before the file is touched.
    printer.SetGenerator(NewFakeDriver("No element name").Get());
    EXPECT_EQ(printer.SaveDescription(), 0);
    EXPECT_EQ(ReadFile("p.xml"), "<printer name='Old'/>");
}

TEST(TextDescription, ReadsFormsBySizeOrName) {
    // Two numbers make a USER form; a single one makes it USER but keeps the size of A4. Tabs,
    // repeated blanks and the word after a known name do no harm. Order counts: a format line sets
    // the orientation back to portrait, so LANDSCAPE must follow it. A line that starts with a
    // blank is no keyword line.
    const std::pair<const char*, const char*> cases[] = {
        {"*DEFAULTFORMAT 210 297", "USER 210x297 portrait"},
        {"*DEFAULTFORMAT\tA3  ISO extra\r\n*DEFAULTORIENTATION LANDSCAPE\r\n", "A3 ISO 297x420 landscape"},
        {"*DEFAULTORIENTATION LANDSCAPE\n*DEFAULTFORMAT Letter", "Letter 215.9x279.4 portrait"},
        {"*DEFAULTFORMAT 300", "USER 210x297 portrait"},
        {" *DEFAULTFORMAT B5", "A4 ISO 210x297 portrait"},
    };
    for (const auto& [lines, form] : cases) {
        EXPECT_EQ(FormText(ReadPrinter(WriteFile("p.plot_cfg", kHeader + std::string(lines))).GetDefaultForm()), form);
    }
}

TEST(TextDescription, WarnsOfMalformedLinesAndGoesOn) {
    WriteFile("p.plot_cfg",
              "*COM\n*EXPORT\n*EXPORT EPS\n*DEFAULTFORMAT\n*MAXFORMAT \n*DEFAULTORIENTATION\n"
              "*DEFAULTORIENTATION landscape\n*DEFAULTMARGINS 1 2 3 4\n*DEFAULTMARGINS 5 6 7\n");
    VUXPrinter printer = DescribedBy("p.plot_cfg");
    printer.SetDescription("Old");
    // A bare *EXPORT does not count as a second language, and a bare *DEFAULTORIENTATION passes in
    // silence. The bare *COM does count and empties the name "Old". Three margins in place of four
    // are refused whole, which keeps 1 2 3 4 from the line before.
    EXPECT_EQ(OutputOf([&] { EXPECT_EQ(printer.RetrieveDescription(), 1); }),
              "Warning : wrong default format definition in p.plot_cfg.\n"
              "Warning : wrong max format definition in p.plot_cfg.\n"
              "Warning : unknown orientation (landscape) in p.plot_cfg.\n"
              "Warning : wrong default margins definition in  p.plot_cfg.\n");
    EXPECT_EQ(printer.GetDescription(), "");
    EXPECT_EQ(MarginsOf(printer), (Margins{1, 2, 3, 4}));
}

TEST(TextDescription, NeedsOneNameAndOneKnownLanguage) {
    // *COMMENT begins with *COM and so counts as a second name. A repeated *EXPORT fails even when
    // both lines agree.
    for (const char* text : {"", "*COM N", "*EXPORT EPS", "*COM N\n*EXPORT HP-GL", "*COM N\n*COMMENT\n*EXPORT EPS",
                             "*COM N\n*EXPORT EPS\n*EXPORT EPS"}) {
        VUXPrinter printer = DescribedBy(WriteFile("p.plot_cfg", text));
        EXPECT_EQ(printer.RetrieveDescription(), 0) << text;
        // A file that was opened but found wanting costs the printer its device name; one that
        // cannot be opened, below, leaves it.
        EXPECT_EQ(printer.GetDeviceName() + printer.GetDescription(), "empty") << text;
    }
    VUXPrinter absent = DescribedBy("absent.plot_cfg");
    EXPECT_EQ(absent.RetrieveDescription(), 0);
    EXPECT_EQ(absent.GetDeviceName(), "absent.plot_cfg");
}

TEST(TextDescription, AnUnendedBlockHidesTheLaterOnesOfItsKind) {
    VUXPrinter printer =
        DescribedBy(WriteFile("p.plot_cfg",
                              "*BEGIN_UNIX_RTIME\nnew\n*END_UNIX_RTIME\n*BEGIN_RTIME\nold\n*END_RTIME\n"
                              "*BEGIN_RTIME\nsecond\n*END_RTIME\n"
                              "*BEGIN_WINDOWS_RTIME\nx\nrem Default:late\r\n*END_WINDOWS_RTIME\n"
                              "*BEGIN_WINDOWS_EXEC\nhidden\n*END_WINDOWS_EXEC\n*BEGIN_EXEC\nopen"));
    // Set beforehand to show that reading the scripts clears what was there, even where nothing is
    // found.
    printer.SetWindowsExecutionScript({"stale"});
    printer.SetExecDefault("stale");
    EXPECT_EQ(printer.RetrieveScript(), 1);
    // Of the two *BEGIN_RTIME blocks the first alone is used, and its lines go ahead of those from
    // *BEGIN_UNIX_RTIME, although it stands later in the file.
    EXPECT_EQ(LinesOf(printer.GetUnixRuntimeScript()), (Texts{"old", "new"}));
    // The last block has no end line and runs to the end of the file.
    EXPECT_EQ(LinesOf(printer.GetUnixExecutionScript()), Texts{"open"});
    EXPECT_EQ(LinesOf(printer.GetWindowsExecutionScript()), Texts{});
    EXPECT_EQ(printer.GetExecDefault() + "|" + printer.GetRunTimeDefault(), "|late");
}

TEST(DefaultScripts, FillOnlyTheEmptyWindowsScriptsOfAnUnreadableDescription) {
    // The first printer's name holds a line break. Copied into a script as it is, it would start a
    // line of its own, "touch trap".
    InstallPrinters({"Queue\ntouch trap", "Second"});
    const std::string file = PrivateTemporaryFolder() + "/vuxout.out";
    // Read as text first, and then in vain as XML.
    VUXPrinter printer = DescribedBy(WriteFile("p.plot_cfg.xml", kHeader));
    EXPECT_EQ(printer.RetrieveScript(), 1);
    // A document of one sheet jumps to OneSheet and gets the plain file name, which is also the
    // default. With more sheets, each gets a name with its number in it.
    EXPECT_EQ(LinesOf(printer.GetWindowsRuntimeScript()),
              (Texts{"rem Default:" + file, "if %VUXPRT_DOC_SHEETS_COUNT%==1  goto OneSheet",
                     "    set VUXOUT=" + PrivateTemporaryFolder() + "/vuxout_%VUXPRT_DOC_SHEETS_NUM%.out",
                     "    goto End", ":OneSheet", "    set VUXOUT=" + file, ":End"}));
    EXPECT_EQ(printer.GetRunTimeDefault().Bytes(), file);
    // A comment cannot hold a line break.
    EXPECT_EQ(LinesOf(printer.GetWindowsExecutionScript()),
              (Texts{R"(if exist "%VUXOUT%" echo "Generated file written on %VUXOUT%")",
                     R"(if not exist "%VUXOUT%" echo "The file %VUXOUT% doesn't exist.")"}));
    EXPECT_EQ(printer.GetExecDefault().Bytes(), "");

    VUXPrinter own = DescribedBy("absent.xml");
    own.SetWindowsRuntimeScript({"mine"});
    // The read answers 1 even without a file. The runtime script already has a line and is kept;
    // the empty execution script gets the two default lines.
    EXPECT_EQ(own.RetrieveScript(), 1);
    EXPECT_EQ(LinesOf(own.GetWindowsRuntimeScript()), Texts{"mine"});
    EXPECT_EQ(own.GetWindowsExecutionScript().Size(), 2);
}

}  // namespace
}  // namespace vuxtest
