/*
 * Prints small drawings through VUXPrinterDevice and checks what comes out: the job and device
 * mode that the driver gets, the output files, and what the printer's scripts write. A device with
 * a null printer goes through Windows calls to a spool job or a PDF file, while a described
 * printer lets its run-time script name the output and runs its execution script on the finished
 * file. Relative names such as "log" lie in the sandbox, where the scripts run too. The process
 * environment is shared state: variables such as VUXOUT outlast a job, so the order of jobs within
 * a test matters.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/diagnostics/VUXPrintLogManager.h"
#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/images/VUXPrintMultiPageImage.h"
#include "printers/device/VUXPrinterDevice.h"
#include "tests/printers/PrinterFixtures.h"
#include "tests/support/PrintedPage.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;
using vuxhost::WindowsCall;

// Answers what Print answers: 1 for a printed job and 0 for a refused or failed one. The
// description of the image becomes the document name, which scripts read as VUXPRT_DOC_NAME, so
// with the default a script that sets VUXOUT to that name plus ".ps" gets "Drawing.ps".
int PrintLine(VUXPrinterDevice& ioDevice, const VUXPrintParameters& iParameters = {},
              const std::string& iDocument = "Drawing") {
    LineImage image;
    image.SetDescription(iDocument);
    // Keeps the log out of the temporary directory, which the tests look into.
    setenv("VUXPRINTLOG", SandboxPath("print.log").c_str(), 1);
    return image.Print(&ioDevice, iParameters);
}

/// Prints a line on a form without an orientation of its own, for which none is published, and answers what the
/// scripts wrote into "log".
std::string LogOfAJobWithoutOrientation(const VUXPrinter& iPrinter) {
    // An orientation set on the form would be published to the scripts and cover the value that a
    // caller left in the environment, which is the value under test.
    VUXPrintParameters automatic;
    automatic.GetCurrentForm().SetOrientation(kOrientationAutomatic);
    VUXPrinterDevice device(&iPrinter);
    // The scripts append with ">>", so the lines of an earlier job would otherwise be answered
    // together with those of this one.
    fs::remove("log");
    EXPECT_EQ(PrintLine(device, automatic), 1);
    return ReadFile("log");
}

// Begin and End without a page between them already put a job on the spool list, so the device
// mode can be checked without drawing. The last entry is this job, provided that Begin succeeded;
// after a failed one it would be an older job.
vuxhost::SpooledJob SpoolEmptyJob(VUXPrinterDevice& ioDevice, const VUXPrintParameters& iParameters) {
    EXPECT_EQ(ioDevice.Begin(iParameters), 1);
    ioDevice.End();
    return vuxhost::SpooledJobs().back();
}

/// Each device reads its printer's description file again, so printers that live side by side need files of their own.
VUXPrinter WithScripts(const std::string& iRunTime, const std::string& iExecution,
                       const std::string& iFile = "p.plot_cfg") {
    // The *COM line gives the name that scripts see as VUXPRT_PRINTER_NAME, and EPS makes the
    // output the PostScript that IsPostscript looks for. Each script is put between its markers
    // with line breaks on both sides, so callers separate their lines with "\n" but need none at
    // the end.
    return ReadPrinter(WriteFile(iFile, "*COM Plotter\n*EXPORT EPS\n*BEGIN_WINDOWS_RTIME\n" + iRunTime +
                                            "\n*END_WINDOWS_RTIME\n*BEGIN_WINDOWS_EXEC\n" + iExecution +
                                            "\n*END_WINDOWS_EXEC\n"));
}

bool IsPostscript(const std::string& iPath) { return ReadFile(iPath).starts_with("%!PS"); }

TEST(WindowsPrinterDevice, TellsTheDriverAboutTheJob) {
    VUXPrinterDevice device;
    VUXPrintParameters parameters;
    parameters.SetCurrentForm(VUXPrintForm("A3 ISO", 0, 0));
    parameters.GetCurrentForm().SetOrientation(kOrientationLandscape);
    device.SetCopies(3);
    vuxhost::SpooledJob job = SpoolEmptyJob(device, parameters);
    EXPECT_EQ(job.document, "OBRIX L6 Document");
    EXPECT_EQ(job.file.parent_path(), vuxhost::SpoolDirectory());
    // The form was given by name with a size of 0 by 0, so the paper has to be found from "A3
    // ISO": 8 is DMPAPER_A3. The orientation 2 is DMORIENT_LANDSCAPE.
    EXPECT_THAT((std::array{job.deviceMode.dmPaperSize, job.deviceMode.dmOrientation, job.deviceMode.dmCopies}),
                ElementsAre(8, 2, 3));

    // A driver that cannot merge gets the device mode exactly as the device changed it.
    vuxhost::FailWindowsCall(WindowsCall::kDocumentProperties);
    // The device mode holds lengths as tenths of a millimetre in signed 16-bit fields. A width of
    // 4000 mm would be 40000 and is held at the largest value, 32767; a length of 500.09 mm is
    // 5000.9 and loses its fraction, which leaves 5000.
    parameters.SetCurrentForm(VUXPrintForm("USER", 4000, 500.09f));
    parameters.SetColorMode(kColorModeMonochrome);
    device.SetCopies(0);
    device.SetDocumentName("Named");
    job = SpoolEmptyJob(device, parameters);
    const DEVMODEW& mode = job.deviceMode;
    EXPECT_EQ(job.document, "Named");
    // 256 is DMPAPER_USER, and the 1 for orientation and colour means portrait and monochrome. The
    // landscape of the first job is gone because it belonged to the form that was replaced. A
    // request for 0 copies becomes 1.
    EXPECT_THAT((std::array{mode.dmPaperSize, mode.dmPaperWidth, mode.dmPaperLength, mode.dmOrientation, mode.dmCopies,
                            mode.dmColor}),
                ElementsAre(256, 32767, 5000, 1, 1, 1));

    // The same parameters gave 256 a moment ago. The device has already run two jobs by now, so
    // the variable must be looked up for the job and not once for the device.
    setenv("VUXDMPAPERSIZE_ZERO", "1", 1);
    EXPECT_EQ(SpoolEmptyJob(device, parameters).deviceMode.dmPaperSize, 0);
}

TEST(WindowsPrinterDevice, AnAutomaticOrientationLeavesThatOfTheJobBefore) {
    VUXPrinterDevice device;
    VUXPrintParameters parameters;
    parameters.GetCurrentForm().SetOrientation(kOrientationLandscape);
    SpoolEmptyJob(device, parameters);
    // One device has to serve both jobs: the second form no longer says landscape, so the value
    // can only be left over from the first job.
    parameters.GetCurrentForm().SetOrientation(kOrientationAutomatic);
    EXPECT_EQ(SpoolEmptyJob(device, parameters).deviceMode.dmOrientation, DMORIENT_LANDSCAPE);
}

TEST(WindowsPrinterDevice, MeasuresFromThePaperUnlessToldToUseThePrintersMargins) {
    // At 254 dots per inch a millimetre is ten dots, so the printer cannot reach the outer 12 mm
    // on the left and 15 mm at the bottom. The lower left corner of the ink is what gets measured,
    // so these two sides decide the results below.
    vuxhost::InstallPrinter({.dotsPerInch = 254, .unprintable = {.left = 120, .top = 20, .right = 20, .bottom = 150}});
    setenv("OUT", SandboxDirectory().c_str(), 1);
    // The device expands the variable in the file name itself, which is why the page turns up
    // under the sandbox path.
    VUXPrinterDevice device(nullptr, "${OUT}/page.pdf");
    // Prints with the given left and bottom margin and answers the lower left corner of the ink in
    // millimetres. Each call prints over the same page.pdf, so the corner must be read before the
    // next call.
    const auto cornerWith = [&](float iMargin) {
        VUXPrintParameters parameters;
        parameters.SetMargins(iMargin, 10, 10, iMargin);
        EXPECT_EQ(PrintLine(device, parameters), 1);
        const PageBox ink = PrintedPage(SandboxPath("page.pdf")).Ink().value();
        return std::pair(ink.left, ink.bottom);
    };
    const auto isNear = [](double iX, double iY) {
        return testing::Pair(testing::DoubleNear(iX, 0.3), testing::DoubleNear(iY, 0.3));
    };

    EXPECT_THAT(cornerWith(0), isNear(20, 30));
    device.UsePrinterMargins(1);
    EXPECT_THAT(cornerWith(0), isNear(20 + 12, 30 + 15));
    // A margin that covers the unprintable strip causes no shift on its side, and a smaller one
    // shifts by the whole strip. Here 13 mm covers the 12 on the left, so the ink stays at 20, but
    // not the 15 at the bottom, so it moves from 30 to 45.
    EXPECT_THAT(cornerWith(13), isNear(20, 30 + 15));
}

TEST(WindowsPrinterDevice, ARefusedJobAnswersZeroAndLeavesNothingBehind) {
    VUXPrinterDevice device(nullptr, SandboxPath("out/page.pdf"));
    fs::create_directory("out");
    // The calls follow the course of a job. The later ones fail when there is already something to
    // undo: an open printer, a device context, a started document or a page.
    for (const WindowsCall call :
         {WindowsCall::kOpenPrinter, WindowsCall::kGetPrinter, WindowsCall::kCreateDC, WindowsCall::kStartDoc,
          WindowsCall::kStartPage, WindowsCall::kEndPage, WindowsCall::kEndDoc}) {
        SCOPED_TRACE(static_cast<int>(call));
        vuxhost::FailWindowsCall(call);
        // The job runs on a copy so that the original stays unused for the print after the loop.
        VUXPrinterDevice copy = device;
        EXPECT_EQ(PrintLine(copy), 0);
        // Assigning over the used copy comes before the handles are counted, so a handle that the
        // assignment dropped without closing it would show in the count.
        copy = device;
        EXPECT_EQ(vuxhost::OpenWindowsHandles(), 0);
        EXPECT_TRUE(fs::is_empty("out"));
        // Without this the next round would stop at the earliest of the failing calls, and the
        // print after the loop could not succeed.
        vuxhost::FailWindowsCall(call, false);
    }
    EXPECT_EQ(PrintLine(device), 1);
    EXPECT_THAT(ReadFile("out/page.pdf"), StartsWith("%PDF"));
}

// With VUXRecordMode set to "capture", a device that has neither a printer description nor a file
// name still writes a file, under the fixed name vuxout.out.
TEST(WindowsPrinterDevice, ARecordingPrintsIntoATemporaryFile) {
    setenv("VUXRecordMode", "capture", 1);
    VUXPrinterDevice device;
    EXPECT_EQ(PrintLine(device), 1);
    EXPECT_EQ(TemporaryFiles(), Texts{"vuxout.out"});
    device.SetFileName("");
    EXPECT_EQ(device.GetFileName(), nullptr);
}

TEST(DescribedPrinterDevice, TheRunTimeScriptNamesTheFileAndTheExecutionScriptRunsForEachCopy) {
    // The characters in this folder name all mean something to a command interpreter, so the job
    // works only if the path to the scripts' own files is passed on literally.
    const std::string temporary = SandboxPath("a & b 100% > c");
    fs::create_directory(temporary);
    setenv("TMPDIR", temporary.c_str(), 1);
    // The find line lists each file below the temporary folder whose mode is not 600. The log
    // expected further down has no such entry, so whatever the job keeps there while the script
    // runs belongs to the owner alone.
    const VUXPrinter printer = WithScripts(
        "echo run>> log\nset VUXOUT=%VUXPRT_DOC_NAME%.ps\nset TRAY=2\n"
        "find \"%TMPDIR%\" -type f -not -perm 600 >> log",
        "if exist \"%VUXOUT%\" echo %VUXPRT_PRINTER_NAME% %TRAY% %VUXOUT%>> log");
    VUXPrinterDevice device(&printer);
    device.SetCopies(2);

    EXPECT_EQ(PrintLine(device), 1);

    // The script sets a relative name, but the execution script reads it as a full path. TRAY, a
    // variable of the script's own, reaches the execution script as well. The run-time script
    // leaves one line and the execution script one for each of the two copies.
    const std::string copy = "Plotter 2 " + SandboxPath("Drawing.ps") + "\n";
    EXPECT_EQ(ReadFile("log"), "run\n" + copy + copy);
    EXPECT_TRUE(IsPostscript("Drawing.ps"));
    EXPECT_EQ(TemporaryFiles(), Texts{});
}

TEST(DescribedPrinterDevice, ScriptsFindTheTemporaryFolderOfTheUsersOwnThroughItsVariables) {
    const VUXPrinter printer = WithScripts("echo %TMPDIR% %TEMP% %TMP%>> log", "echo %TMPDIR%>> log");
    VUXPrinterDevice device(&printer);
    EXPECT_EQ(PrintLine(device), 1);
    const std::string folder = PrivateTemporaryFolder();
    // The first two lines come from the run-time script, which runs a second time because it sets
    // no VUXOUT, and the last line from the execution script. All three variables name the same
    // private folder, not the TMPDIR that the process was given.
    EXPECT_EQ(ReadFile("log"), (folder + " " + folder + " " + folder + "\n")
                                   .append(folder + " " + folder + " " + folder + "\n")
                                   .append(folder + "\n"));
    // Nothing of that reaches the process, whose TMPDIR still leads to the folder.
    EXPECT_EQ(VUXMMCFile::GetTmpDirectory(), VUXUnicodeString(folder));
}

TEST(DescribedPrinterDevice, AScriptThatSetsNothingRunsTwiceAndGetsATemporaryFile) {
    const VUXPrinter printer = WithScripts("echo run>> log", "");
    VUXPrinterDevice device(&printer);
    EXPECT_EQ(PrintLine(device), 1);
    EXPECT_EQ(ReadFile("log"), "run\nrun\n");
    // The name of the made file stays in the environment after the job. If it were missing, getenv
    // would answer null, from which no string can be built, so this line relies on the job above.
    const std::string file = std::getenv("VUXOUT");
    EXPECT_THAT(file, StartsWith(PrivateTemporaryFolder() + "/vuxout"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Emptying the file shows that the second job writes into the very same one: it holds
    // PostScript again, and the folder still has a single file. The value that VUXOUT kept from
    // the first job names it.
    fs::resize_file(file, 0);
    EXPECT_EQ(PrintLine(device), 1);
    EXPECT_TRUE(IsPostscript(file));
    EXPECT_EQ(TemporaryFiles().size(), 1U);
}

TEST(DescribedPrinterDevice, AnOutputFileBypassesBothScripts) {
    const VUXPrinter printer = WithScripts("echo run>> log", "echo exec>> log");
    VUXPrinterDevice device(&printer, SandboxPath("out.ps"));
    EXPECT_EQ(PrintLine(device), 1);
    EXPECT_TRUE(IsPostscript("out.ps"));
    EXPECT_FALSE(fs::exists("log"));
}

TEST(DescribedPrinterDevice, TheDefaultScriptsWriteOneFileForEachSheet) {
    VUXPrinter printer = DescribedBy("absent.plot_cfg");
    VUXPrinterDevice device(&printer);
    // The default scripts report the file on the standard output, quotation marks included, so the
    // whole output of a job can be compared with one line.
    const auto report = [](const char* iName) {
        return "\"Generated file written on " + PrivateTemporaryFolder() + "/" + iName + "\"\n";
    };
    EXPECT_EQ(OutputOf([&] { PrintLine(device); }), report("vuxout.out"));
    // The sheet count and number live in the log manager's single instance and not in the device,
    // so they apply to whatever job comes next. Sheet 2 of 3 turns vuxout.out into vuxout_2.out.
    VUXPrintLogManager::GetInstance()->SetDocumentSheetsCount(3);
    VUXPrintLogManager::GetInstance()->SetDocumentSheetNumber(2);
    EXPECT_EQ(OutputOf([&] { PrintLine(device); }), report("vuxout_2.out"));
    EXPECT_EQ(TemporaryFiles(), (Texts{"vuxout.out", "vuxout_2.out"}));
}

TEST(DescribedPrinterDevice, TheDefaultScriptsTakeTheTemporaryFolderAsData) {
    // If the folder name were read as part of a command, "touch trap" would run and leave a file,
    // and %PATH% would be replaced. The printout under the literal name and the absence of "trap"
    // rule out both.
    const std::string temporary = SandboxPath("a | touch trap > 100%PATH%");
    fs::create_directory(temporary);
    setenv("TMPDIR", temporary.c_str(), 1);
    const VUXPrinter printer = DescribedBy("absent.plot_cfg");
    VUXPrinterDevice device(&printer);
    EXPECT_EQ(PrintLine(device), 1);
    EXPECT_TRUE(IsPostscript(PrivateTemporaryFolder(temporary) + "/vuxout.out"));
    EXPECT_FALSE(fs::exists("trap"));
}

TEST(DescribedPrinterDevice, ADocumentNameReachesScriptsAsData) {
    // The name is passed on twice: directly, and through TITLE, which the run-time script sets
    // from it. The second way shows that a value stays literal after a script has stored it again.
    const VUXPrinter printer = WithScripts("set TITLE=%VUXPRT_DOC_NAME%\nset VUXOUT=out.ps",
                                           "echo %VUXPRT_DOC_NAME%> name\necho %TITLE%> title");
    VUXPrinterDevice device(&printer);
    const std::string name = "a & touch trap | touch trap > trap ^ 100%PATH%";
    EXPECT_EQ(PrintLine(device, {}, name), 1);
    EXPECT_EQ(ReadFile("name"), name + "\n");
    EXPECT_EQ(ReadFile("title"), name + "\n");
    EXPECT_FALSE(fs::exists("trap"));
}

// Windows' interpreter parses what it expands: a quote would end the word around the value, a line break the line.
TEST(DescribedPrinterDevice, NoScriptRunsWithAValueThatItsLinesCannotCarry) {
    for (const std::string name : {"a\" & touch trap & \"", "a\nEVIL=1", "a\rb"}) {
        // Each device reads its printer's description file again.
        const VUXPrinter naming = WithScripts("set VUXOUT=out.ps\necho run>> log", "echo \"%vuxprt_doc_name%\">> log");
        VUXPrinterDevice named(&naming);
        EXPECT_EQ(PrintLine(named, {}, name), 0);
        EXPECT_FALSE(fs::exists("log"));
        // The same names do no harm to a job whose scripts leave them alone: both scripts run, and
        // the job answers 1.
        const VUXPrinter ignoring = WithScripts("set VUXOUT=out.ps\necho run>> log", "echo exec>> log");
        VUXPrinterDevice unnamed(&ignoring);
        EXPECT_EQ(PrintLine(unnamed, {}, name), 1);
        EXPECT_EQ(ReadFile("log"), "run\nexec\n");
        fs::remove("log");
    }
    // The execution script alone names the output path.
    const VUXPrinter output = WithScripts("set VUXOUT=q\"b.ps", "if exist \"%VUXOUT%\" echo exec>> log");
    // This value appears only when the run-time script has run, so the refusal comes later than
    // for a document name. The job must also take the value back, or VUXOUT would still be set
    // afterwards.
    VUXPrinterDevice device(&output);
    EXPECT_EQ(PrintLine(device), 0);
    EXPECT_EQ(std::getenv("VUXOUT"), nullptr);
    // Handing on a finished file goes through the same check of the output name, without a device
    // or a job before it.
    VUXPrinterManager::Write(output, VUXPrintStream("q\"b.ps", "EPS"), 1);
    VUXPrinterManager::Write(output, VUXPrintStream("a\nb.ps", "EPS"), 1);
    EXPECT_FALSE(fs::exists("log"));
    EXPECT_EQ(std::getenv("VUXOUT"), nullptr);
    EXPECT_FALSE(fs::exists("trap"));
}

// A value that one job could not hand to its scripts, or left there without naming it, is judged with that job only.
TEST(DescribedPrinterDevice, AValueThatOneJobLeavesFailsNoLaterJob) {
    const VUXPrinter naming =
        WithScripts("set VUXOUT=out.ps", "if exist \"%VUXOUT%\" echo %VUXOUT%>> log", "naming.plot_cfg");
    // Prints on a printer whose execution script names VUXOUT and expects that job to see its own
    // out.ps. It is called after each way of leaving a bad value behind, and iCase tells which of
    // them a failure belongs to.
    const auto printsOnNaming = [&](const std::string& iCase, const VUXPrintParameters& iParameters = {}) {
        fs::remove("log");
        VUXPrinterDevice device(&naming);
        EXPECT_EQ(PrintLine(device, iParameters), 1) << iCase;
        EXPECT_EQ(ReadFile("log"), SandboxPath("out.ps") + "\n") << iCase;
    };

    // The execution script does not mention VUXOUT, so the quote in its value is no reason to
    // refuse, and the file is written under that name. What matters is the value that stays behind
    // for the next job.
    const VUXPrinter leaving = WithScripts("set VUXOUT=q\"b.ps", "echo b>> other", "leaving.plot_cfg");
    VUXPrinterDevice left(&leaving);
    EXPECT_EQ(PrintLine(left), 1);
    EXPECT_TRUE(IsPostscript("q\"b.ps"));
    printsOnNaming("left by a job");

    VUXPrinterManager::Write(leaving, VUXPrintStream("q\"b.ps", "EPS"), 1);
    printsOnNaming("left by Write");

    // Here the execution script does name the value, so the job is refused and its file must not
    // remain. The next job has to be free of it all the same.
    const VUXPrinter refused = WithScripts("set VUXOUT=q\"c.ps", "echo %VUXOUT%>> log", "refused.plot_cfg");
    VUXPrinterDevice refusedDevice(&refused);
    EXPECT_EQ(PrintLine(refusedDevice), 0);
    EXPECT_FALSE(fs::exists("q\"c.ps"));
    printsOnNaming("refused");

    // A job whose form has no orientation of its own publishes none.
    const VUXPrinter orienting =
        WithScripts("set VUXPRT_PAPER_ORIENTATION=a\"b\nset VUXOUT=o.ps", "echo o>> other", "orienting.plot_cfg");
    VUXPrinterDevice orientingDevice(&orienting);
    EXPECT_EQ(PrintLine(orientingDevice), 1);
    const VUXPrinter orientationNaming =
        WithScripts("set VUXOUT=out.ps", "echo [%VUXPRT_PAPER_ORIENTATION%]>> log", "orientation.plot_cfg");
    // Handing a file on without a job of its own is no job that the value belongs to either.
    fs::remove("log");
    VUXPrinterManager::Write(orientationNaming, VUXPrintStream("out.ps", "EPS"), 1);
    EXPECT_EQ(ReadFile("log"), "[]\n");
    // Now the value comes from the process environment and not from a script. A job that does not
    // publish the variable sees it as empty, and is not refused for it.
    setenv("VUXPRT_PAPER_ORIENTATION", "a\"b", 1);
    EXPECT_EQ(LogOfAJobWithoutOrientation(orientationNaming), "[]\n");

    // Windows takes a variable named in another case for the same one, also before any job has named it.
    unsetenv("VUXOUT");
    // VUXOUT was removed first so that the lower-case spelling is the only one in the environment
    // when this job sets it.
    const VUXPrinter lowerCase = WithScripts("set vuxout=q\"e.ps", "echo e>> other", "lower.plot_cfg");
    VUXPrinterDevice lowerCaseDevice(&lowerCase);
    EXPECT_EQ(PrintLine(lowerCaseDevice), 1);
    EXPECT_TRUE(IsPostscript("q\"e.ps"));
    printsOnNaming("left in lower case");

    // As it may be from the host's own start.
    setenv("VUXOUT", "q\"d.ps", 1);
    // The default scripts choose the output name themselves, so the value already in VUXOUT
    // neither fails the job nor shows in the reported path.
    VUXPrinter defaults = DescribedBy("absent.plot_cfg");
    VUXPrinterDevice defaultDevice(&defaults);
    EXPECT_EQ(OutputOf([&] { EXPECT_EQ(PrintLine(defaultDevice), 1); }),
              "\"Generated file written on " + PrivateTemporaryFolder() + "/vuxout.out" + "\"\n");
    EXPECT_FALSE(fs::exists("trap"));
}

// The host's start may give a name in two spellings, which Windows never holds: the first is the variable for the
// checks and for the scripts alike, whichever spelling a script names it by.
TEST(DescribedPrinterDevice, TheFirstSpellingOfAVariableIsTheOneJudgedAndRead) {
    // The order of these two calls matters: the variable set first comes first in the environment,
    // and its usable value must win over the quoted one.
    setenv("VUXOUT", SandboxPath("good.ps").c_str(), 1);
    setenv("vuxout", "q\"b.ps", 1);
    // The log line stands before the set line, so it shows what the script found in the
    // environment and not the name it chooses.
    const VUXPrinter reading = WithScripts("echo [%vuxout%]>> log\nset VUXOUT=out.ps", "echo x>> other");
    VUXPrinterDevice readingDevice(&reading);
    EXPECT_EQ(PrintLine(readingDevice), 1);
    EXPECT_EQ(ReadFile("log"), "[" + SandboxPath("good.ps") + "]\n");
    EXPECT_TRUE(IsPostscript("out.ps"));

    // A form without an orientation of its own publishes none, so the host's values stay.
    setenv("VUXPRT_PAPER_ORIENTATION", "portrait", 1);
    setenv("Vuxprt_Paper_Orientation", "a\"b", 1);
    const VUXPrinter naming = WithScripts("set VUXOUT=out.ps", "echo [%vuxprt_paper_orientation%]>> log", "n.plot_cfg");
    EXPECT_EQ(LogOfAJobWithoutOrientation(naming), "[portrait]\n");

    // Whichever spelling comes first is the one judged, and the one that the scripts read.
    unsetenv("VUXPRT_PAPER_ORIENTATION");
    // Removing the variable and setting it anew puts it behind the mixed-case spelling. Now a"b
    // comes first, cannot be carried by a line, and is read as empty, although a usable "portrait"
    // follows it.
    setenv("VUXPRT_PAPER_ORIENTATION", "portrait", 1);
    EXPECT_EQ(LogOfAJobWithoutOrientation(naming), "[]\n");
}

// The scripts' own batch and listing files would have to be named in batch lines.
TEST(DescribedPrinterDevice, NoScriptRunsUnderATemporaryFolderThatNoLineCanName) {
    for (const std::string name : {"q\"b", "a\nb"}) {
        const std::string temporary = SandboxPath(name);
        fs::create_directory(temporary);
        setenv("TMPDIR", temporary.c_str(), 1);
        // Both the default scripts and a printer's own need batch files in the folder, so both
        // jobs are refused, and nothing may be left in the private folder.
        for (const VUXPrinter& printer :
             {DescribedBy("absent.plot_cfg"), WithScripts("echo run>> log", "echo x>> log")}) {
            VUXPrinterDevice device(&printer);
            EXPECT_EQ(PrintLine(device), 0) << name;
            EXPECT_TRUE(fs::is_empty(PrivateTemporaryFolder(temporary))) << name;
            // With an output file given, no script runs and the folder's name does not matter, so
            // the same printer succeeds.
            VUXPrinterDevice toFile(&printer, SandboxPath("out.ps"));
            EXPECT_EQ(PrintLine(toFile), 1) << name;
            EXPECT_TRUE(IsPostscript("out.ps")) << name;
            fs::remove("out.ps");
        }
        EXPECT_FALSE(fs::exists("log")) << name;
    }
}

TEST(DescribedPrinterDevice, AJobThatCannotBePreparedOrWrittenIsNotHandedOn) {
    // Three ways to fail after the run-time script has started: it leaves the batch early, it
    // names a file in a folder that does not exist, or it names a device that can be opened but
    // reports a full disk on every write. The last shows that write errors count and not just a
    // failed open.
    for (const char* runTime : {"goto :eof", "set VUXOUT=absent\\out.ps", "set VUXOUT=/dev/full"}) {
        const VUXPrinter printer = WithScripts(runTime, "echo exec>> log");
        VUXPrinterDevice device(&printer);
        EXPECT_EQ(PrintLine(device), 0) << runTime;
        EXPECT_EQ(TemporaryFiles(), Texts{}) << runTime;
    }

    const VUXPrinter printer = WithScripts("", "echo exec>> log");
    VUXPrinterDevice device(&printer);
    // With no temporary folder at all, neither the job nor a direct Write has a place for its
    // script files. The check for "log" below covers the loop above as well.
    setenv("TMPDIR", SandboxPath("absent").c_str(), 1);
    EXPECT_EQ(PrintLine(device), 0);
    VUXPrinterManager::Write(printer, VUXPrintStream("out.ps", "EPS"), 1);
    EXPECT_FALSE(fs::exists("log"));
}

// Outputs where another user may have been first.

/// A square page of 150 mm that draws a fan of lines, and answers iResult for it: 0 stands for a page whose data end
/// too soon, after some of it was drawn.
class LinesImage final : public VUXPrintImage {
public:
    using VUXPrintImage::Decode;

    // The result is fixed in advance and does not depend on the drawing, so one class serves for
    // pages that print and for pages that fail.
    explicit LinesImage(int iLines, int iResult = 1) : _lines(iLines), _result(iResult) {}

    int GetSize(float& oWidth, float& oHeight) override {
        oWidth = oHeight = 150;
        return 1;
    }
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override {
        iGenerator->Begin(iParameters);
        // The lines share their right end at (120, 30), and the left end rises by 0.05 mm each
        // time. With 2000 lines the last one starts at 30 + 1999 * 0.05 = 129.95 mm, still on the
        // page of 150.
        for (int line = 0; line < _lines; ++line) iGenerator->DrawLine(20, 30 + line * 0.05f, 120, 30);
        iGenerator->End();
        // The generator has been ended properly by now even when the answer is 0, so the device
        // can learn of the failure from this value alone.
        return _result;
    }

private:
    int _lines;
    int _result;
};

/// Enough lines for a job to pass a small limit on the size of its file.
constexpr int kManyLines = 2000;

// Copies the messages out of the global list, which keeps growing until ClearInfo empties it.
// Tests that look for a message clear the list before the job.
std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (int i = 0; i < VUXPrintPropertiesManager::GetNbInfo(); ++i) {
        messages.push_back(VUXPrintPropertiesManager::GetInfoMsg(i).Bytes());
    }
    return messages;
}

TEST(PrinterOutput, NothingThatAnotherUserPutAtTheNameTakesThePrintout) {
    // Planting needs the right to act as another user; where that is not given, the test ends here
    // without checking anything.
    if (!CanTryAsAnotherUser("no other user plants anything")) return;
    const std::string shared = SharedFolder();
    const std::string precious = PreciousFile();
    const VUXPrinter described = WithScripts("echo run>> log", "echo exec>> log");
    const struct {
        const char* what;
        std::function<void(const std::string&)> plant;
    } cases[] = {
        {"a link to the user's file", [&](const std::string& iName) { PlantLink(iName, precious); }},
        {"a file", [](const std::string& iName) { PlantFile(iName); }},
        {"a pipe without a reader", [](const std::string& iName) { PlantPipe(iName); }},
    };
    // Counts through all six pairs of plant and printer, so each pair gets a name that nothing was
    // planted at before.
    int number = 0;
    for (const auto& planted : cases) {
        // The described printer writes PostScript, and the default one, with null, a PDF document.
        for (const VUXPrinter* printer : std::initializer_list<const VUXPrinter*>{&described, nullptr}) {
            // The line break shows that the message names the file on one line.
            const std::string name = shared + "/job" + std::to_string(++number) + "\n.out";
            AsAnotherUser([&] { planted.plant(name); });
            InChildProcess([&] {
                // Opening a pipe for writing blocks until a reader comes, and none ever does. The
                // alarm then ends the child process, and the test fails instead of hanging.
                alarm(20);
                VUXPrintPropertiesManager::ClearInfo();
                VUXPrinterDevice device(printer, name);
                EXPECT_EQ(PrintLine(device), 0) << planted.what;
                const std::string shown = shared + "/job" + std::to_string(number) + "\\n.out";
                EXPECT_THAT(Messages(), testing::Contains("Print: cannot write '" + shown + "': Permission denied"))
                    << planted.what;
            });
            struct stat status {};
            // lstat looks at the link itself, where stat would follow it to the user's file. The
            // size of a link is the length of the path it holds, hence the comparison with the
            // length of precious; the planted file and pipe must still be empty.
            EXPECT_EQ(lstat(name.c_str(), &status), 0);
            EXPECT_EQ(status.st_uid, kAnotherUser) << planted.what;
            EXPECT_EQ(status.st_size, S_ISLNK(status.st_mode) ? std::ssize(precious) : 0) << planted.what;
        }
    }
    EXPECT_EQ(ReadFile(precious), "mine");
    EXPECT_EQ(fs::status(precious).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists("log"));
}

TEST(PrinterOutput, AFolderLinkThatAnotherUserPlantedTakesNoFileAwayFromTheFolderItNames) {
    if (!CanTryAsAnotherUser("no other user plants anything")) return;
    const std::string shared = SharedFolder();
    const std::string kept = WriteFile("home/prints/a.out", "mine");
    // The link leads to a folder of the user's own, so the permissions of the target would allow
    // the write. The refusal has to come from who owns the link.
    AsAnotherUser([&] { PlantLink(shared + "/d", SandboxPath("home/prints")); });
    const VUXPrinter described = WithScripts("", "");
    for (const VUXPrinter* printer : std::initializer_list<const VUXPrinter*>{&described, nullptr}) {
        VUXPrintPropertiesManager::ClearInfo();
        VUXPrinterDevice device(printer, shared + "/d/a.out");
        EXPECT_EQ(PrintLine(device), 0);
        EXPECT_THAT(Messages(), testing::Contains("Print: cannot write '" + shared + "/d/a.out': Permission denied"));
        EXPECT_EQ(ReadFile(kept), "mine");
    }
}

TEST(PrinterOutput, TheUsersOwnLinkToAFolderStillLeadsThere) {
    const std::string shared = SharedFolder();
    fs::create_directories(SandboxPath("home/prints"));
    fs::create_directory_symlink(SandboxPath("home/prints"), shared + "/mine");
    const VUXPrinter described = WithScripts("", "");
    VUXPrinterDevice toPostscript(&described, shared + "/mine/a.ps");
    EXPECT_EQ(PrintLine(toPostscript), 1);
    EXPECT_TRUE(IsPostscript("home/prints/a.ps"));
    VUXPrinterDevice toPdf(nullptr, shared + "/mine/a.pdf");
    EXPECT_EQ(PrintLine(toPdf), 1);
    EXPECT_THAT(ReadFile("home/prints/a.pdf"), StartsWith("%PDF"));
    // The job must write through the link and not replace it.
    EXPECT_TRUE(fs::is_symlink(shared + "/mine"));
}

TEST(PrinterOutput, AJobCutShortLeavesNothingAtTheNameThatLooksFinished) {
    const std::string chosen = WriteFile("chosen.ps", std::string(10000, 'o'));
    const std::string fixed = PrivateTemporaryFolder() + "/vuxout.out";
    // The size limit covers the whole process, and without privileges a lowered hard limit cannot
    // be raised again, so it is set in a child and the later tests are spared.
    InChildProcess([&] {
        // By default the signal for passing the limit ends the process. When it is ignored, the
        // write fails with an error instead, and the device gets the chance to clean up.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {4096, 4096};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        LinesImage image(kManyLines);
        setenv("VUXPRINTLOG", SandboxPath("print.log").c_str(), 1);
        const VUXPrinter described = WithScripts("", "echo exec>> log");
        VUXPrinterDevice toFile(&described, chosen);
        EXPECT_EQ(image.Print(&toFile, {}), 0);
        // The file held 10000 bytes from before. Neither those nor the 4096 that fit may remain,
        // since both could pass for the printout.
        EXPECT_FALSE(fs::exists(chosen));

        const VUXPrinter defaults = DescribedBy("absent.plot_cfg");
        VUXPrinterDevice byScript(&defaults);
        EXPECT_EQ(image.Print(&byScript, {}), 0);
        // The script named it: the job got that far.
        EXPECT_STREQ(std::getenv("VUXOUT"), fixed.c_str());
        EXPECT_FALSE(fs::exists(fixed));
        EXPECT_FALSE(fs::exists("log"));
    });
}

TEST(PrinterOutput, PagesThatFailLeaveNoPrintoutAndAreNotHandedOn) {
    LinesImage page(1, 0);
    const VUXPrinter described = WithScripts("", "echo exec>> log");
    const std::string chosen = WriteFile("chosen.ps", "earlier");
    VUXPrinterDevice toFile(&described, chosen);
    EXPECT_EQ(page.Print(&toFile, {}), 0);
    EXPECT_FALSE(fs::exists(chosen));

    VUXPrinterDevice byScript(&described);
    EXPECT_EQ(page.Print(&byScript, {}), 0);
    // These jobs print without PrintLine, so nothing has moved the print log out of the temporary
    // folder. For that reason only names that begin like a printout are ruled out.
    for (const std::string& name : TemporaryFiles()) EXPECT_FALSE(name.starts_with("vuxout")) << name;
    EXPECT_FALSE(fs::exists("log"));

    const std::string pdf = WriteFile("chosen.pdf", "earlier");
    VUXPrinterDevice windows(nullptr, pdf);
    EXPECT_EQ(page.Print(&windows, {}), 0);
    EXPECT_FALSE(fs::exists(pdf));

    // The same pages that succeed print.
    VUXPrinterDevice again(&described, chosen);
    EXPECT_EQ(LinesImage(kManyLines).Print(&again, {}), 1);
    EXPECT_TRUE(fs::exists(chosen));
}

TEST(PrinterOutput, PagesThatFailLeaveNoFileThatTheirGeneratorWroteItself) {
    // A metafile is made by its generator, never by the device.
    const VUXPrinter metafiles = ReadPrinter(WriteFile("emf.plot_cfg",
                                                       "*COM Plotter\n*EXPORT EMF\n*BEGIN_WINDOWS_RTIME\n"
                                                       "set VUXOUT=out.emf\n*END_WINDOWS_RTIME\n"));
    const std::string chosen = WriteFile("chosen.emf", "earlier");
    VUXPrinterDevice toFile(&metafiles, chosen);
    VUXPrinterDevice byScript(&metafiles);
    // One device has its file name from the constructor and the other from the run-time script, so
    // the cleanup is checked for both sources of the name, and for a file that existed before.
    for (VUXPrinterDevice* device : {&toFile, &byScript}) EXPECT_EQ(LinesImage(1, 0).Print(device, {}), 0);
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_FALSE(fs::exists("out.emf"));

    for (VUXPrinterDevice* device : {&toFile, &byScript}) EXPECT_EQ(LinesImage(1).Print(device, {}), 1);
    for (const std::string& name : {chosen, SandboxPath("out.emf")}) {
        // Each record starts with its type, and the first is the header, of type 1.
        EXPECT_THAT(ReadFile(name), StartsWith(std::string("\1\0\0\0", 4))) << name;
    }
}

TEST(PrinterOutput, APageThatFailsAfterOthersPrintedFailsTheWholeJobAndRecordsItOnce) {
    LinesImage good(1);
    LinesImage failing(1, 0);
    VUXListPtrVUXPrintImage pages{&good, &failing};
    VUXPrintMultiPageImage multiPage(&pages, {});
    // The two ways to print several pages: the device goes through the list, or an image made of
    // the list prints itself on the device. Both must give the same answer and the same record.
    const std::function<int(VUXPrinterDevice&)> roads[] = {
        [&](VUXPrinterDevice& ioDevice) { return ioDevice.Print(&pages, {}); },
        [&](VUXPrinterDevice& ioDevice) { return multiPage.Print(&ioDevice, {}); },
    };
    const VUXPrinter described = WithScripts("set VUXOUT=out.ps", "echo exec>> log");
    const std::string log = SandboxPath("print.log");
    setenv("VUXPRINTLOG", log.c_str(), 1);
    const std::size_t spooled = vuxhost::SpooledJobs().size();
    for (const auto& road : roads) {
        VUXPrinterDevice toFile(&described, SandboxPath("chosen.ps"));
        VUXPrinterDevice byScript(&described);
        VUXPrinterDevice toPdf(nullptr, SandboxPath("chosen.pdf"));
        VUXPrinterDevice spooling(nullptr);
        for (VUXPrinterDevice* device : {&toFile, &byScript, &toPdf, &spooling}) {
            // The log is removed before each job, so the count of "<", one for each record, tells
            // whether this job was recorded once or once for every page.
            fs::remove(log);
            EXPECT_EQ(road(*device), 0);
            const std::string record = ReadFile(log);
            EXPECT_EQ(std::ranges::count(record, '<'), 1) << record;
            EXPECT_THAT(record, testing::HasSubstr("  Result: 0\n"));
        }
    }
    EXPECT_FALSE(fs::exists("chosen.ps"));
    EXPECT_FALSE(fs::exists("out.ps"));
    EXPECT_FALSE(fs::exists("chosen.pdf"));
    EXPECT_FALSE(fs::exists("log"));
    EXPECT_EQ(vuxhost::SpooledJobs().size(), spooled);
    EXPECT_TRUE(fs::is_empty(vuxhost::SpoolDirectory()));
}

TEST(PrinterOutput, AFailedJobLeavesTheNextJobOnTheDeviceAndAHostsOwnEndAsTheyWere) {
    const VUXPrinter described = WithScripts("set VUXOUT=out.ps", "echo exec>> log");
    VUXPrinterDevice byScript(&described);
    VUXPrinterDevice spooling(nullptr);
    const std::size_t spooled = vuxhost::SpooledJobs().size();
    for (VUXPrinterDevice* device : {&byScript, &spooling}) {
        EXPECT_EQ(LinesImage(1, 0).Print(device, {}), 0);
        EXPECT_EQ(LinesImage(1).Print(device, {}), 1);
    }
    EXPECT_TRUE(IsPostscript("out.ps"));
    // The single line comes from the job that succeeded; the failed one before it on the same
    // device ran no execution script. The spool list likewise grows by one and not by two.
    EXPECT_EQ(ReadFile("log"), "exec\n");
    EXPECT_EQ(vuxhost::SpooledJobs().size(), spooled + 1);

    // A host that ends the job itself decides what its pages were worth, as before.
    fs::remove("out.ps");
    for (VUXPrinterDevice* device : {&byScript, &spooling}) {
        EXPECT_EQ(LinesImage(1, 0).Print(device, {}), 0);
        // Begin, Decode and End are called directly here, as a host would do it. The failure of
        // the Print just before must not make End throw this job away. The assertion stops the
        // test if no job began, because the next line needs the generator of a running one.
        ASSERT_EQ(device->Begin({}), 1);
        LinesImage(1).Decode(device->GetGenerator(), {});
        device->End();
    }
    EXPECT_TRUE(IsPostscript("out.ps"));
    EXPECT_EQ(ReadFile("log"), "exec\nexec\n");
    EXPECT_EQ(vuxhost::SpooledJobs().size(), spooled + 2);
}

TEST(PrinterOutput, AJobEndedAgainKeepsItsPrintoutAndIsHandedOnOnce) {
    const VUXPrinter described = WithScripts("set VUXOUT=out.ps", "echo exec>> log");
    const std::string chosen = SandboxPath("chosen.ps");
    VUXPrinterDevice toFile(&described, chosen);
    VUXPrinterDevice byScript(&described);
    for (VUXPrinterDevice* device : {&toFile, &byScript}) {
        EXPECT_EQ(LinesImage(1).Print(device, {}), 1);
        // Print has already ended the job, so this is a second End. It must not delete the file,
        // nor run the execution script again, which would add another "exec" to the log.
        device->End();
    }
    EXPECT_TRUE(IsPostscript(chosen));
    EXPECT_TRUE(IsPostscript("out.ps"));
    EXPECT_EQ(ReadFile("log"), "exec\n");
}

TEST(PrinterOutput, ATemporaryFolderThatIsNotTheUsersAloneFailsTheJobThatNeedsIt) {
    const std::string temporary = SandboxPath("t");
    fs::create_directories(PrivateTemporaryFolder(temporary));
    // The private folder is made beforehand with a mode that lets others enter and read it. The
    // device must refuse it as it stands, and the message checked below gives that as the reason.
    chmod(PrivateTemporaryFolder(temporary).c_str(), 0755);
    setenv("TMPDIR", temporary.c_str(), 1);
    VUXPrintPropertiesManager::ClearInfo();
    const VUXPrinter printer = WithScripts("echo run>> log", "echo exec>> log");
    VUXPrinterDevice device(&printer);
    EXPECT_EQ(PrintLine(device), 0);
    EXPECT_THAT(Messages(), ElementsAre("Print: the temporary folder '" + PrivateTemporaryFolder(temporary) +
                                        "' cannot be used: others may enter it"));
    EXPECT_FALSE(fs::exists("log"));
    EXPECT_TRUE(fs::is_empty(PrivateTemporaryFolder(temporary)));
    // A job that needs no script, nor the folder, still prints.
    VUXPrinterDevice toFile(&printer, SandboxPath("out.ps"));
    EXPECT_EQ(PrintLine(toFile), 1);
}

}  // namespace
}  // namespace vuxtest
