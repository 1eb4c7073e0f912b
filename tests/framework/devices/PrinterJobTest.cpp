/*
 * Prints fake pages through fake printer devices and checks what a job leaves behind: its result,
 * the output file, the log record and the environment variables. A job runs from Print through the
 * device's Begin, which supplies the generator, to the Decode of its pages and on to End, and a
 * failure on the way has to reach both the result and the log. The fixture names the log file in
 * the environment. The log manager is one shared instance that picks its file at the first record,
 * so a test that wants another log sets the variable before it prints.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/diagnostics/VUXPrintLogManager.h"
#include "framework/images/VUXPrintMultiPageFileImage.h"
#include "framework/images/VUXPrintMultiPageImage.h"
#include "printers/device/VUXPrinterDevice.h"
#include "tests/support/FakePlugIn.h"
#include "tests/support/RoadFakes.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;
using testing::HasSubstr;

/// A printer device with nothing behind it.
struct DryDevice : VUXPrinterDevice {
    using VUXPrinterDevice::VUXPrinterDevice;

    int Begin(const VUXPrintParameters&) override {
        events.push_back("Begin");
        // The temporary reference ends with this statement, so the writer lives on only if the
        // device holds a reference of its own.
        SetGenerator(VUXMakeRef<BracketWriter>().Get());
        return begins;
    }
    // End has no return value, so ReportFailure is how a device tells the job that its output was
    // lost.
    void End() override {
        if (!ends) ReportFailure();
    }

    bool begins = true;
    bool ends = true;
};

/// Loses what it wrote on the first page that it ends, when told to, and then works again.
struct FlakyWriter : BracketWriter {
    void DrvEnd() override {
        // The flag is cleared as it is read: one setting makes one DrvEnd fail, and a test that
        // wants two failing jobs sets it twice.
        if (std::exchange(fails, false)) ReportFailure();
    }
    bool fails = false;
};

/// A page that begins and ends the generator itself, wherever it stands in the job.
struct WholePage : NamedPage {
    using NamedPage::NamedPage;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short) override {
        // The position that the job passed is dropped for both flags, so a later page starts the
        // generator afresh and could cover up the failure of an earlier one.
        return NamedPage::Decode(iGenerator, iParameters, kFirstPage | kLastPage);
    }
};

class PrinterJob : public RoadTest {
protected:
    // Members are initialized before this body runs, so _log already holds its path when it goes
    // into the environment.
    PrinterJob() {
        setenv("LOGNAME", "ada", 1);
        setenv("VUXPRINTLOG", _log.c_str(), 1);
        _printer.SetDescription("Plotter 3");
    }

    const std::string _log = SandboxPath("jobs.log");
    VUXPrinter _printer;
    NamedPage _page{"/plans/hull.cgm"};
};

// The pattern must match the whole log, so it also shows that the job on _device, printed between
// the other two, adds no record.
TEST_F(PrinterJob, LeavesOneRecordEach) {
    DryDevice toFile(&_printer, WriteFile("old.prn", "stale"));
    EXPECT_EQ(toFile.Print(&_page, _parameters), 1);
    // The job succeeded but left no file, and the stale one must not pass for its output.
    EXPECT_FALSE(std::filesystem::exists(SandboxPath("old.prn")));
    EXPECT_EQ(_device.Print(&_page, _parameters), 1);
    DryDevice refusing(&_printer);
    refusing.begins = false;
    EXPECT_EQ(refusing.Print(&_page, _parameters), 0);

    const std::string head =
        "< Start Print\n  User: ada\n  Date: [0-9/]+\n  Time: [0-9]{2}:[0-9]{2}:[0-9]{2}\n"
        "  Host: [^\n]+\n  Printer: Plotter 3\n";
    EXPECT_THAT(ReadFile(_log),
                testing::MatchesRegex(
                    head + "  PrintToFile: [^\n]*old.prn\n  Document: /plans/hull.cgm\n  Result: 1\n  End Print>\n\n" +
                    head + "  Document: /plans/hull.cgm\n  Result: 0\n  End Print>\n\n"));
}

TEST_F(PrinterJob, NamesThatHoldLineBreaksStayInTheirFieldAndTheJobKeepsOneRecord) {
    // Written as it stands, this text would close the record and open a second one for root.
    // Escaped, each line break becomes a backslash and an n, and the text stays on one line.
    const char* kForgedEnd = "\n  Result: 1\n  End Print>\n\n< Start Print\n  User: root";
    const std::string escapedEnd = "\\n  Result: 1\\n  End Print>\\n\\n< Start Print\\n  User: root";
    setenv("LOGNAME", (std::string("ada") + kForgedEnd).c_str(), 1);
    _printer.SetDescription(std::string("Plotter é\x1b[2J") + kForgedEnd);
    // The page answers 0, so a line that reads Result: 1 could come only from the forged text.
    NamedPage page((std::string("a.dwg") + kForgedEnd).c_str(), 0);
    DryDevice device(&_printer, SandboxPath("out\r\n.prn"));
    EXPECT_EQ(device.Print(&page, _parameters), 0);

    std::vector<std::string> lines;
    // The getline that meets the end of the file has already added an empty string, which pop_back
    // removes. The eleventh line is the blank one that closes the record.
    for (std::istringstream log(ReadFile(_log)); std::getline(log, lines.emplace_back());) {
    }
    lines.pop_back();
    ASSERT_EQ(lines.size(), 11U);
    EXPECT_EQ(lines[0], "< Start Print");
    EXPECT_EQ(lines[1], "  User: ada" + escapedEnd);
    EXPECT_THAT(lines[2], testing::StartsWith("  Date: "));
    EXPECT_THAT(lines[3], testing::StartsWith("  Time: "));
    EXPECT_THAT(lines[4], testing::StartsWith("  Host: "));
    EXPECT_EQ(lines[5], "  Printer: Plotter é\\x1b[2J" + escapedEnd);
    EXPECT_EQ(lines[6], "  PrintToFile: " + SandboxPath("out\\r\\n.prn"));
    EXPECT_EQ(lines[7], "  Document: a.dwg" + escapedEnd);
    EXPECT_EQ(lines[8], "  Result: 0");
    EXPECT_EQ(lines[9], "  End Print>");
    EXPECT_EQ(lines[10], "");
}

TEST_F(PrinterJob, TheLogIsTheUsersAloneAndNoOtherUserTakesOrHoldsItsRecords) {
    unsetenv("VUXPRINTLOG");
    DryDevice device(&_printer);
    // With no mask, the mode of the new log is what the log manager asked for and not what the
    // mask left of it.
    const mode_t mask = umask(0);
    EXPECT_EQ(device.Print(&_page, _parameters), 1);
    umask(mask);
    const std::string log = PrivateTemporaryFolder() + "/print.log";
    EXPECT_THAT(ReadFile(log), HasSubstr("Result: 1"));
    EXPECT_EQ(std::filesystem::status(log).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (!CanTryAsAnotherUser("no other user plants a log")) return;

    // A chosen log that another user made in a shared folder is passed over for the user's own.
    const std::string shared = SharedFolder();
    const std::string profile = WriteFile("home/.profile", "PATH=/bin\n");
    AsAnotherUser([&] {
        PlantLink(shared + "/link.log", profile);
        PlantPipe(shared + "/pipe.log");
        PlantFile(shared + "/file.log");
    });
    for (const char* name : {"link.log", "pipe.log", "file.log"}) {
        // A child process keeps the changed environment and the new log manager away from the test
        // itself and from the next name.
        InChildProcess([&] {
            // Opening a pipe that nobody reads can block for good; the alarm ends the child
            // instead.
            alarm(20);
            // The log is chosen again, at the first record.
            VUXPrintLogManager::DestroyInstance();
            setenv("VUXPRINTLOG", (shared + "/" + name).c_str(), 1);
            EXPECT_EQ(device.Print(&_page, _parameters), 1) << name;
        });
    }
    EXPECT_EQ(ReadFile(profile), "PATH=/bin\n");
    EXPECT_EQ(std::filesystem::file_size(shared + "/file.log"), 0U);
    const std::string records = ReadFile(log);
    // A record holds one opening bracket: one record from the first job and three from the
    // children make 4.
    EXPECT_EQ(std::count(records.begin(), records.end(), '<'), 4);
}

TEST_F(PrinterJob, ADocumentThatFailsToEndIsLoggedAsFailedEvenWithoutTheChosenLog) {
    setenv("VUXPRINTLOG", SandboxPath("no/such/folder.log").c_str(), 1);
    DryDevice device(&_printer);
    device.ends = false;
    VUXListPtrVUXPrintImage list{&_page};
    EXPECT_EQ(device.Print(&list, _parameters), 0);
    EXPECT_THAT(ReadFile(PrivateTemporaryFolder() + "/print.log"), HasSubstr("Result: 0"));
    // The reported failure belongs to the job that ended, so the same device succeeds at the next
    // one.
    device.ends = true;
    EXPECT_EQ(device.Print(&list, _parameters), 1);
}

TEST_F(PrinterJob, SeveralPagesLeaveOneRecordUnderTheFirstPagesName) {
    const std::string output = WriteFile("old.prn", "kept");
    DryDevice device(&_printer, output);
    NamedPage failing("second", -4);
    VUXListPtrVUXPrintImage list{&_page, &failing};
    EXPECT_EQ(device.Print(&list, _parameters), -4);
    EXPECT_EQ(VUXPrintMultiPageImage(&list, _parameters).Print(&device, _parameters), -4);
    // Each bracket opens a record, so the pattern allows exactly two: one from printing the list
    // and one from the multi-page image. Both carry the first page's name with the second page's
    // result.
    EXPECT_THAT(ReadFile(_log), testing::MatchesRegex("(<[^<]*Document: /plans/hull.cgm\n  Result: -4\n[^<]*){2}"));
    // A failed job leaves the earlier output in place.
    EXPECT_EQ(ReadFile(output), "kept");
}

TEST_F(PrinterJob, APageThatLostItsOutputFailsTheJobThoughTheNextPagesBeginAnew) {
    struct Steady : VUXPrinterDevice {
        using VUXPrinterDevice::VUXPrinterDevice;
        int Begin(const VUXPrintParameters&) override {
            SetGenerator(writer.Get());
            return 1;
        }
        void End() override {}
        // One writer serves all the jobs of this device, so its flag and its stream carry over
        // from job to job.
        const VUXRef<FlakyWriter> writer = VUXMakeRef<FlakyWriter>();
    } device(&_printer);
    WholePage a("a"), b("b"), c("c");
    VUXListPtrVUXPrintImage list{&a, &b, &c};
    VUXPrintMultiPageImage job(&list, _parameters);

    for (const bool failsOnFirstPage : {true, false}) {
        device.writer->fails = failsOnFirstPage;
        EXPECT_EQ(device.Print(&list, _parameters), failsOnFirstPage ? 0 : 1);
        // The job before has used up the flag, so it is set again for the second way of printing
        // the same pages.
        device.writer->fails = failsOnFirstPage;
        EXPECT_EQ(job.Print(&device, _parameters), failsOnFirstPage ? 0 : 1);
    }

    // The same when the first page cannot be written.
    struct RefusesOnce : std::streambuf {
        // The buffer has no put area, so the first character written lands here. The end-of-file
        // answer marks the stream as failed, and later characters are accepted.
        int overflow(int iByte) override { return std::exchange(refuses, false) ? traits_type::eof() : iByte; }
        bool refuses = true;
    } refusing;
    std::ostream sink(&refusing);
    device.writer->Attach(sink);
    EXPECT_EQ(device.Print(&list, _parameters), 0);
    EXPECT_EQ(device.Print(&list, _parameters), 1);

    std::string records;
    // The results in order of printing: two failed jobs, two good ones, then the refused sink and
    // the job after it.
    for (const char result : std::string("001101")) records += std::string("<[^<]*Result: ") + result + "\n[^<]*";
    EXPECT_THAT(ReadFile(_log), testing::MatchesRegex(records));
}

// 216 by 279 millimetres is 8.5 by 11 inches, a size that goes by both names. The name chosen
// depends on the device that prints.
TEST_F(PrinterJob, FitsThePaperToThePrintersOwnForms) {
    _page.width = 216;
    _page.height = 279;
    _parameters.SetImageFormatUse(1);
    _device.Print(&_page, _parameters);
    EXPECT_EQ(_page.parameters.GetCurrentForm().GetName(), "A ANSI");
    DryDevice().Print(&_page, _parameters);
    EXPECT_EQ(_page.parameters.GetCurrentForm().GetName(), "Letter");
}

TEST_F(PrinterJob, GoesToThePlugInForAnExternalPrinter) {
    setenv("VUXPrintPlugIn", "PlugIn", 1);
    PlugIn::Register();
    _printer.SetExternal();
    DryDevice device(&_printer);
    _parameters.SetImageFormatUse(1);
    EXPECT_EQ(device.Print(&_page, _parameters), 1);
    // An answer other than the plug-in's success becomes a result of 0. The events hold no Begin,
    // so the device itself was never started.
    PlugIn::answer = 5;
    EXPECT_EQ(VUXPrintMultiPageFileImage("book", "CGM").Print(&device, _parameters), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("/plans/hull.cgm mapped 2", "book mapped 0"));
    EXPECT_FALSE(std::filesystem::exists(_log));
}

TEST_F(PrinterJob, IsPublishedToScripts) {
    // The form is given no size, yet 8.5 by 11 inches is expected below, so the size follows from
    // the name. Landscape does not swap the two.
    _parameters.SetCurrentForm(VUXPrintForm("Letter", 0, 0));
    _parameters.GetCurrentForm().SetOrientation(kOrientationLandscape);
    VUXPrintLogManager& log = *VUXPrintLogManager::GetInstance();
    log.SetDocumentSheetsCount(7);
    // The device is a temporary that is gone before SetEnvironment runs, so the printer's name has
    // to be taken here.
    log.BeginPrintout("/plans/hull.cgm", DryDevice(&_printer), _parameters);
    log.SetEnvironment();
    // The reference log is dead from here on, while the variables outlive the instance.
    VUXPrintLogManager::DestroyInstance();

    const std::pair<std::string, const char*> variables[] = {{"PRINTER_NAME", "Plotter 3"},
                                                             {"DOC_PATH", "/plans"},
                                                             {"DOC_NAME", "hull.cgm"},
                                                             {"PAPER_WIDTH", "8.5"},
                                                             {"PAPER_HEIGHT", "11"},
                                                             {"PAPER_NAME", "Letter"},
                                                             {"PAPER_ORIENTATION", "LANDSCAPE"},
                                                             {"PAPER_UNIT", "INCH"},
                                                             {"DOC_SHEETS_COUNT", "7"},
                                                             {"DOC_SHEETS_NUM", "1"}};
    for (const auto& [name, value] : variables) EXPECT_STREQ(std::getenv(("VUXPRT_" + name).c_str()), value) << name;
}

}  // namespace
