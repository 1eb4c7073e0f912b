/*
 * Runs the print-sample program as a user would and checks its exit status, its messages and the
 * files it leaves. Status 0 means the output is in place, 1 that the job failed, and 2 that the
 * command line was wrong, in which case the usage text follows. The first tests measure the
 * printed page. The later ones follow how an output is staged, flushed and renamed over the
 * earlier file, with strace recording system calls, making them fail or killing the program at a
 * chosen one. Throughout, a failed job must leave the earlier file as it was and no draft beside
 * it.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/kernel/VUXFiles.h"
#include "tests/examples/RunSample.h"
#include "tests/support/EmfFile.h"
#include "tests/support/PrintedPage.h"
#include "tests/support/Tracing.h"

namespace vuxtest {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(PrintSample, TestPageIsAVectorPdfTrueToScale) {
    const CommandResult run = RunSample("testpage out.pdf --paper A3 --landscape");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");

    const PrintedPage page("out.pdf");
    EXPECT_NEAR(page.Width(), 420, 0.01);
    EXPECT_NEAR(page.Height(), 297, 0.01);
    // The page of 190 by 176 mm is centred, from (115, 60.5), and its rule starts at (45, 154).
    const PageBox rule = page.Ink({0, 212, 420, 215.5}).value();
    // 115 + 45 = 160 and 60.5 + 154 = 214.5, so the rule runs from 160 to 260 mm and is half a
    // millimetre thick. The strip searched above is narrow enough to hold nothing else.
    EXPECT_TRUE(rule.IsNear({160, 214.25, 260, 214.75}, 0.15)) << rule;
    EXPECT_NEAR(rule.right - rule.left, 100, 0.2);
    EXPECT_LT(std::filesystem::file_size("out.pdf"), 200'000u);
}

TEST(PrintSample, DrawingShrinksToSmallPaperAndGetsItsBanner) {
    // The single quotes keep the shell from expanding $PAGE, so the program receives it as
    // written. The upper-case extension must be recognised too.
    ASSERT_EQ(RunSample("testpage OUT.PDF --paper C5 --banner 'Sheet $PAGE'").status, 0);
    const PrintedPage page("OUT.PDF");
    EXPECT_NEAR(page.Width(), 162, 0.01);
    // 190 mm become 142, and the panels stand 5 mm inside the drawing.
    EXPECT_NEAR(page.Ink({0, 30, 162, 229}).value().left, 10 + 5 * 142.0 / 190, 0.2);
    EXPECT_TRUE(page.Ink({11, 11, 40, 16}));
}

TEST(PrintSample, MetafileOpensInAnotherProgram) {
    ASSERT_EQ(RunSample("testpage out.emf").status, 0);
    EXPECT_EQ(EmfFile(ReadFile("out.emf")).Count(kEmfAlphaBlend), 3u);  // One bitmap and two patterns.

    const CommandResult converted = RunCommand("emf2svg-conv -i out.emf -o out.svg");
    ASSERT_EQ(converted.status, 0) << converted.output;
    const std::string svg = ReadFile("out.svg");
    EXPECT_THAT(svg, HasSubstr("VUXPrt test page"));
    // The rule, from 55 to 155 mm at 96 pixels to the inch.
    EXPECT_THAT(svg, testing::ContainsRegex("M 207\\.87[0-9]*,-810\\.7[0-9]* L 585\\.82"));
}

TEST(PrintSample, BadUsageExplainsItselfAndWritesNothing) {
    const std::pair<const char*, const char*> kCases[] = {
        {"", "one input and one output"},
        {"testpage out.pdf extra", "one input and one output"},
        {"nothing out.pdf", "unknown input 'nothing'"},
        {"testpage out.doc", "unknown kind of output 'out.doc'"},
        {"testpage out.pdf --paper A9", "unknown paper 'A9'; choose from A0 ISO, "},
        {"testpage out.pdf --paper", "--paper needs a value"},
        {"testpage out.pdf --dpi 3x", "--dpi takes"},
        {"testpage out.pdf --dpi 0", "--dpi takes"},
        {"testpage out.pdf --colour", "unknown option --colour"},
        {"testpage out.png", "only sheet, solid and SVG files"},
        {"mine.svg ./mine.svg", "the output would replace the input"},
    };
    // The input has to exist for the last case, where the output is the same file under another
    // spelling.
    WriteFile("mine.svg", R"(<svg width="1" height="1"/>)");
    for (const auto& [arguments, complaint] : kCases) {
        const CommandResult run = RunSample(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.output, StartsWith(std::string("print-sample: ") + complaint));
        EXPECT_THAT(run.output, HasSubstr("\nusage: print-sample INPUT OUTPUT"));
    }
    EXPECT_FALSE(std::filesystem::exists("out.pdf"));
}

TEST(PrintSample, FailureIsOneLine) {
    std::filesystem::create_directory("folder.pdf");
    const std::pair<const char*, const char*> kCases[] = {
        {"testpage absent/out.pdf", "print-sample: cannot write 'absent/out.pdf': No such file or directory\n"},
        {"testpage absent/out.emf", "print-sample: cannot write 'absent/out.emf': No such file or directory\n"},
        {"testpage folder.pdf", "print-sample: cannot write 'folder.pdf': Not a regular file\n"},
        {"absent.png out.pdf", "print-sample: cannot read 'absent.png': No such file or directory\n"},
    };
    for (const auto& [arguments, line] : kCases) {
        const CommandResult run = RunSample(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        // The whole output is compared, so the usage text must not follow a failure of the job
        // itself.
        EXPECT_EQ(run.output, line);
    }
}

TEST(PrintSample, ANameIsShownInOneLineThatSendsNoTerminalControl) {
    // The shell hands the name over as it is, line break and escape included.
    const auto runWith = [](const std::string& iName, const std::string& iArguments) {
        // The name travels in the environment and the arguments quote "$NAME", so the shell
        // neither splits nor interprets it. Pasted into the command line, its control characters
        // and brackets would need quoting of their own.
        setenv("NAME", iName.c_str(), 1);
        return RunSample(iArguments);
    };
    // Line breaks and control characters must come out as visible escapes, while accented letters
    // and the dash stay readable.
    const struct {
        std::string name;
        const char* arguments;
        int status;
        std::string line;
    } kCases[] = {
        {"absent\n\x1b[2J/out.pdf", "testpage \"$NAME\"", 1,
         "print-sample: cannot write 'absent\\n\\x1b[2J/out.pdf': No such file or directory\n"},
        {"nothing\r\nprint-sample: \x1b]0;done\x07", "\"$NAME\" out.pdf", 2,
         "print-sample: unknown input 'nothing\\r\\nprint-sample: \\x1b]0;done\\x07'\n"},
        {"plan été — Ø20/out.pdf", "testpage \"$NAME\"", 1,
         "print-sample: cannot write 'plan été — Ø20/out.pdf': No such file or directory\n"},
    };
    for (const auto& [name, arguments, status, line] : kCases) {
        const CommandResult run = runWith(name, arguments);
        EXPECT_EQ(run.status, status) << name;
        // Only the first line is compared, because a status of 2 is followed by the usage text.
        // Without a line break, npos + 1 wraps to 0 and the comparison is with an empty string.
        EXPECT_EQ(run.output.substr(0, run.output.find('\n') + 1), line);
    }

    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so a crash that may undo the output is not seen";
    setenv("NAME", "out\n\x1b[2J.pdf", 1);
    // The path filter limits the injected error to calls on the current folder. The flush of the
    // file itself succeeds and the rename takes place; only the flush that makes the new name
    // lasting fails.
    const CommandResult unflushed = RunCommand(
        TracerCommand() + " -f -o /dev/null -P '" + std::filesystem::canonical(".").string() +
        "' -e inject=fsync:error=EIO '" + (BinaryDirectory() / "print-sample").string() + "' testpage \"$NAME\"");
    // The output is complete and in place, so this is a warning and not a failure.
    EXPECT_EQ(unflushed.status, 0);
    EXPECT_EQ(unflushed.output,
              "print-sample: 'out\\n\\x1b[2J.pdf' is written, but a crash may yet undo it: Input/output error\n");
    EXPECT_THAT(ReadFile("out\n\x1b[2J.pdf"), StartsWith("%PDF"));
}

TEST(PrintSample, AFullDiskLeavesTheEarlierFileAndNothingElse) {
    std::filesystem::create_directory("prints");
    const std::string sample = "'" + (BinaryDirectory() / "print-sample").string() + "'";
    for (const std::string extension : {".pdf", ".emf", ".svg", ".ps", ".png"}) {
        const std::string output = "prints/out" + extension;
        WriteFile(output, "earlier");
        // The limit on file size stands in for a full disk. Exceeding it normally kills the
        // process by signal; with XFSZ ignored, which the program inherits from the shell, the
        // write returns an error that the program can report.
        const CommandResult run = RunCommand("trap '' XFSZ; ulimit -f 8; " + sample + " sheet " + output);
        EXPECT_EQ(run.status, 1) << output;
        EXPECT_EQ(run.output, "print-sample: cannot write '" + output + "': The job failed, or the disk is full\n");
        EXPECT_EQ(ReadFile(output), "earlier");
        // Each output is removed after its check, so anything found in the folder at the end is a
        // draft that a job left behind.
        std::filesystem::remove(output);
    }
    EXPECT_TRUE(std::filesystem::is_empty("prints"));
}

TEST(PrintSample, TheOutputIsOnTheDiskBeforeItTakesTheEarlierOnesPlace) {
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so what reaches the disk is not seen";
    const std::string sample = " '" + (BinaryDirectory() / "print-sample").string() + "'";
    WriteFile("out.pdf", "earlier");
    // The trace records writes, flushes and all forms of rename, and -y adds the path to each
    // descriptor. That lets the check tell the flush of the file from the flush of its folder and
    // see their order around the rename.
    const CommandResult run = RunCommand(TracerCommand() + " -f -y -o trace -e trace=write,fsync,fdatasync,/^rename" +
                                         sample + " testpage out.pdf");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(IsReplacedDurably("trace", "out.pdf", std::filesystem::canonical(".")));

    // The system refuses the flush or the rename, as a failing or full disk would.
    for (const std::string refusal : {"fsync:error=EIO", "/^rename:error=ENOSPC"}) {
        std::filesystem::create_directory("prints");
        WriteFile("prints/out.pdf", "earlier");
        const CommandResult refused =
            RunCommand(TracerCommand() + " -f -o /dev/null -e inject=" + refusal + sample + " testpage prints/out.pdf");
        EXPECT_EQ(refused.status, 1) << refusal;
        const std::string reason = refusal.starts_with("fsync") ? "Input/output error" : "No space left on device";
        EXPECT_THAT(refused.output, HasSubstr("print-sample: cannot write 'prints/out.pdf': " + reason + "\n"));
        EXPECT_TRUE(ReadFile("prints/out.pdf") == "earlier") << refusal;
        std::filesystem::remove("prints/out.pdf");
        // With the earlier file taken away, an empty folder shows that the draft was cleaned up as
        // well. The next round also creates its file afresh.
        EXPECT_TRUE(std::filesystem::is_empty("prints")) << refusal;
    }

    // Once the output has taken the place, only a crash could still undo it, and the sample says so.
    const CommandResult unflushed =
        RunCommand(TracerCommand() + " -f -o /dev/null -P '" + std::filesystem::canonical(".").string() +
                   "' -e inject=fsync:error=EIO" + sample + " testpage out.pdf");
    EXPECT_EQ(unflushed.status, 0);
    EXPECT_EQ(unflushed.output,
              "print-sample: 'out.pdf' is written, but a crash may yet undo it: Input/output error\n");
    EXPECT_THAT(ReadFile("out.pdf"), StartsWith("%PDF"));
}

TEST(PrintSample, ReplacesTheVeryFileItIsGivenAndKeepsItPrivate) {
    namespace fs = std::filesystem;
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    // The file is really named "$PATH.pdf": a program that expanded variables in the link's target
    // would write somewhere else.
    WriteFile("$PATH.pdf", "earlier");
    fs::permissions("$PATH.pdf", kPrivate);
    fs::create_symlink("$PATH.pdf", "link.pdf");
    ASSERT_EQ(RunSample("testpage link.pdf").status, 0);
    EXPECT_THAT(ReadFile("$PATH.pdf"), StartsWith("%PDF"));
    // The output arrives by a rename, so the new file has to be given the mode of the one it
    // replaces; otherwise a private file would become readable to others.
    EXPECT_EQ(fs::status("$PATH.pdf").permissions(), kPrivate);
    EXPECT_TRUE(fs::is_symlink("link.pdf"));

    // A link to a file that is not there yet leads the output there, and stays.
    fs::create_directory("prints");
    fs::create_symlink("prints/new.pdf", "ahead.pdf");
    ASSERT_EQ(RunSample("testpage ahead.pdf").status, 0);
    EXPECT_THAT(ReadFile("prints/new.pdf"), StartsWith("%PDF"));
    EXPECT_TRUE(fs::is_symlink("ahead.pdf"));
}

TEST(PrintSample, NoOneElseMayReadTheOutputBeforeItTakesItsPlace) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(CanTrace()) << "strace cannot trace here, so the output is not seen while it is written";
    const std::string sample = " '" + (BinaryDirectory() / "print-sample").string() + "'";
    WriteFile("in.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="5" height="5"/></svg>)");
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    constexpr fs::perms kShared = kPrivate | fs::perms::group_read | fs::perms::others_read;
    const std::pair<const char*, const char*> kJobs[] = {{"in.svg", "out.ps"},
                                                         {"testpage", "out.pdf"},
                                                         {"solid", "out.svg"},
                                                         {"sheet", "out.png"},
                                                         {"sheet", "out.emf"}};
    for (const auto& [input, output] : kJobs) {
        SCOPED_TRACE(output);
        // The job is stopped as it commits, when the whole output is written under its staged name.
        const std::string folder = PinnedDraft(fs::canonical(".") / output);
        // The draft lies in a folder of its own beside the output. Its names are normally
        // unpredictable; the options added below pin them, so the test knows which path to watch.
        const std::string staged = PinnedDraft(fs::path(folder) / output);
        std::string tracer = TracerCommand() + " -f -o /dev/null";
        for (const std::string& option : PinnedDraftNames()) tracer += " '" + option + "'";
        // SIGKILL cannot be caught, so the program gets no chance to clean up and the draft stays
        // on disk to be examined. The umask of 022 would let others read a plainly created file.
        const CommandResult stopped =
            RunCommand("umask 022; " + tracer + " -P '" + staged + "' -e inject=fchmod:signal=SIGKILL:when=1" + sample +
                       " " + input + " " + output);
        EXPECT_NE(stopped.status, 0);
        ASSERT_TRUE(fs::exists(staged)) << stopped.output;
        // The folder admits its owner alone, and that keeps others out even where the draft's own
        // mode has read bits for them.
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(staged).permissions() & ~kShared, fs::perms::none);
        if (CanBecomeAnotherUser()) {
            // Modes alone do not prove it, so where the test may change users, another one tries
            // to open the draft.
            AsAnotherUser([&] { EXPECT_FALSE(std::ifstream(staged)); });
        }
        // The killed job cannot remove its folder itself.
        fs::remove_all(folder);

        // Once committed, the output is read as a plain create lets, or as the file it replaces let.
        ASSERT_EQ(RunCommand("umask 022;" + sample + " " + input + " " + output).status, 0);
        // A plain create asks for 0666, and the umask of 022 leaves 0644.
        EXPECT_EQ(fs::status(output).permissions(), kShared);
        fs::permissions(output, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        // The stricter umask would give 0600 to a new file, but the replaced file has 0640 and its
        // mode must win.
        ASSERT_EQ(RunCommand("umask 077;" + sample + " " + input + " " + output).status, 0);
        EXPECT_EQ(fs::status(output).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        fs::remove(output);
    }
}

TEST(PrintSample, AnotherUsersNameInASharedFolderNeitherTakesTheOutputNorRedirectsIt) {
    namespace fs = std::filesystem;
    // Where the test cannot act as another user, it ends here without checking anything.
    if (!CanTryAsAnotherUser("no other user plants a name")) return;
    const std::string shared = SharedFolder();
    const std::string secret = WriteFile("home/precious", "mine");
    WriteFile("in.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="5" height="5"/></svg>)");
    const std::pair<const char*, const char*> kJobs[] = {
        {"in.svg", ".ps"}, {"testpage", ".pdf"}, {"solid", ".svg"}, {"sheet", ".png"}, {"sheet", ".emf"}};
    for (const auto& [input, extension] : kJobs) {
        const std::string link = shared + "/link" + extension;
        const std::string file = shared + "/file" + extension;
        const std::string pipe = shared + "/pipe" + extension;
        AsAnotherUser([&] {
            // Following the link would overwrite the caller's own file, replacing the file would
            // destroy another user's, and opening the pipe for writing would wait for a reader
            // that never comes.
            PlantLink(link, secret);
            PlantFile(file, "theirs");
            PlantPipe(pipe);
        });
        for (const std::string& planted : {link, file, pipe}) {
            const CommandResult run = RunSample(std::string(input) + " '" + planted + "'");
            EXPECT_EQ(run.status, 1) << planted;
            EXPECT_THAT(run.output, StartsWith("print-sample: cannot write '" + planted + "': ")) << planted;
        }
        // A refusal must also leave the planted names as they were: the link unresolved, the file
        // with its content and the pipe still a pipe.
        EXPECT_EQ(fs::read_symlink(link), secret);
        EXPECT_EQ(ReadFile(file), "theirs");
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
    EXPECT_EQ(ReadFile(secret), "mine");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(shared)) left.push_back(entry.path().filename().string());
    // Five jobs with three planted names each make 15. One more would be a draft left behind, one
    // fewer a planted name removed.
    EXPECT_EQ(left.size(), 15U) << "the jobs left a name of their own in the shared folder";
}

}  // namespace
}  // namespace vuxtest
