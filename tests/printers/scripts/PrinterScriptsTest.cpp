/*
 * Tests the default batch scripts that printers get for choosing an output file and for reporting
 * it, when folder or queue names contain characters that the batch language treats specially. The
 * run-time script carries the temporary folder, and the execution script may carry the queue name
 * in a "rem Default:" line from which the default is read back. Some tests check the script lines,
 * others run a job and compare what it prints. A name that cannot be carried is left out, and the
 * default is then empty.
 */
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "printers/device/VUXPrinterDevice.h"
#include "printers/scripts/PrinterScripts.h"
#include "tests/printers/PrinterFixtures.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

namespace fs = std::filesystem;
using Manager = VUXPrinterManager;
using testing::StartsWith;

int PrintLine(VUXPrinterDevice& ioDevice, const std::string& iDocument = "Drawing") {
    LineImage image;
    image.SetDescription(iDocument);
    // Set before Print, so that the log of the job lands in the sandbox.
    setenv("VUXPRINTLOG", SandboxPath("print.log").c_str(), 1);
    return image.Print(&ioDevice, {});
}

// Returns the first listed printer for which IsDriverUnix() holds, or null if there is none, so
// callers must check it.
const VUXPrinter* ListedDescribedPrinter() {
    for (const VUXPrinter* printer : Manager::GetPrinterList()) {
        if (printer->IsDriverUnix()) return printer;
    }
    return nullptr;
}

// Each folder is made in the sandbox. The ones that the batch language cannot carry give no run-time script, so that
// the job prints into a temporary file of its own.
TEST(DefaultScripts, AnyTemporaryFolderStaysDataInEveryLaterProcess) {
    // Some folder names would create this file if a part of them were run as a command. Its
    // absence at the end of each round shows that the name was treated as text.
    const std::string trap = SandboxPath("trap");
    const std::pair<std::string, bool> cases[] = {
        {"q\"|touch " + trap + "|\"", false},
        {"q\"&touch " + trap + "&\"", false},
        {"q\" > \"" + trap, false},
        {"a\"b", false},
        {"a\nset VUXOUT=" + trap, false},
        {"a\rb", false},
        {"a & touch " + trap + " & b", true},
        {"a | touch " + trap + " | b", true},
        {"a<b>c", true},
        {"a^b^^c^", true},
        {"100%PATH% %~ a%%b%", true},
        {"100%PATH% a%%b%", true},
        {"a!PATH!b!", true},
        {"plain folder", true},
    };
    int number = 0;
    for (const auto& [name, isCarried] : cases) {
        const std::string folder = SandboxPath("case" + std::to_string(++number) + "/" + name);
        // The trap path brings slashes into some names, so several levels may have to be made.
        fs::create_directories(folder);
        // A configuration folder per case keeps printers imported in earlier rounds out of the
        // list. It is set in the parent, so both children use the same one.
        setenv("XDG_CONFIG_HOME", SandboxPath("config" + std::to_string(number)).c_str(), 1);
        InChildProcess([&] {
            // The folder is the temporary one in this child alone. The next child can know it only
            // from the saved printer, which is what the test is after.
            setenv("TMPDIR", folder.c_str(), 1);
            Manager::importPrinter(SandboxPath("absent.plot_cfg"));
        });
        InChildProcess([&] {
            const VUXPrinter* printer = ListedDescribedPrinter();
            ASSERT_NE(printer, nullptr) << name;
            const Texts script = LinesOf(printer->GetWindowsRuntimeScript());
            VUXPrinterDevice device(printer);
            const std::string report = OutputOf([&] { EXPECT_EQ(PrintLine(device), 1) << name; });
            // The job leaves the name of its output file in the environment of this process, so it
            // is read after printing.
            const char* output = std::getenv("VUXOUT");
            ASSERT_NE(output, nullptr) << name;
            EXPECT_EQ(report, "\"Generated file written on " + std::string(output) + "\"\n") << name;
            if (!isCarried) {
                EXPECT_THAT(output, StartsWith(PrivateTemporaryFolder() + "/vuxout")) << name;
                EXPECT_EQ(script, Texts{}) << name;
                EXPECT_EQ(printer->GetRunTimeDefault().Bytes(), "") << name;
                // Leaves just the lambda; the check for the trap file still follows for this case.
                return;
            }
            const std::string file = PrivateTemporaryFolder(folder) + "/vuxout.out";
            EXPECT_EQ(output, file) << name;
            ASSERT_FALSE(script.empty()) << name;
            // A comment holds neither a broken parameter nor a variable.
            const bool hasRemark = name.find("%PATH%") == std::string::npos;
            // With the remark the script has seven lines and the default can be read back. Without
            // it the other six remain, the job still writes into the folder, and the default is
            // empty.
            EXPECT_EQ(script.front(),
                      hasRemark ? "rem Default:" + file : "if %VUXPRT_DOC_SHEETS_COUNT%==1  goto OneSheet")
                << name;
            EXPECT_EQ(script.size(), hasRemark ? 7U : 6U) << name;
            EXPECT_EQ(printer->GetRunTimeDefault().Bytes(), hasRemark ? file : "") << name;
        });
        EXPECT_FALSE(fs::remove(trap)) << name;
    }
}

TEST(DefaultScripts, TheExecutionScriptNamesOnlyAQueueThatACommentCanHold) {
    // Line breaks, variables and parameters rule a name out, and so does an odd number of carets
    // at the end once percent signs are replaced. "Q^%" loses its lone percent sign and ends in
    // one caret, so it is refused. "Q^%%" becomes "Q^%" and "Q^^" ends in a pair, so both are
    // kept.
    const std::pair<std::string, bool> cases[] = {
        {"", true},           {"Queue", true}, {"a & b | c > d < e", true},
        {"a\"b", true},       {"a^b!", true},  {"Queue\ntouch", false},
        {"a\rb", false},      {"100%", true},  {"%PATH%", false},
        {"%~dp0", false},     {"a^", false},   {"Q^%", false},
        {"Q^%UNSET%", false}, {"Q^%1", false}, {"Q^%*", false},
        {"Q^%%^%", false},    {"Q^^^", false}, {"Q^^%^^^%", false},
        {"Q^^", true},        {"Q^%%", true},  {"Q^%x^^", true},
        {"Q%PATH%x", false},  {"Q%0x", false}, {"Q\"^", false},
    };
    for (const auto& [queue, isCarried] : cases) {
        VUXPrinter printer;
        // An earlier default must give way in both outcomes, to the queue or to an empty text.
        printer.SetExecDefault("stale");
        vuxprt::UseDefaultExecutionScript(printer, queue);
        const VUXPrinter::Script& script = printer.GetWindowsExecutionScript();
        EXPECT_EQ(script.Size(), isCarried ? 3 : 2) << queue;
        EXPECT_EQ(script[1].Bytes(), isCarried ? "rem Default:" + queue
                                               : R"(if exist "%VUXOUT%" echo "Generated file written on %VUXOUT%")")
            << queue;
        EXPECT_EQ(printer.GetExecDefault().Bytes(), isCarried ? queue : "") << queue;
    }
}

// The interpreter replaces percent signs before it looks for a caret that joins the next line to the comment.
TEST(DefaultScripts, NoQueueNameJoinsTheNextLineToTheComment) {
    // The file has to exist, because the script line that reports it starts with "if exist".
    const std::string output = WriteFile("out.ps", "%!PS");
    for (const std::string queue :
         {"Q^%", "Q^%UNSET%", "Q^%1", "Q^%*", "Q^%%^%", "Q^^^", "Q^^%^^^%", "Q^%9%", "Q^^", "Q^%x^^", "100% ^^"}) {
        VUXPrinter printer = DescribedBy("absent.plot_cfg");
        vuxprt::UseDefaultExecutionScript(printer, queue);
        // If the comment swallowed the next line, the message would be missing from the output.
        EXPECT_EQ(OutputOf([&] { Manager::Write(printer, VUXPrintStream(output, "EPS"), 1); }),
                  "\"Generated file written on " + output + "\"\n")
            << queue;
    }
}

// A default that a description named before must not outlive the line that named it.
TEST(DefaultScripts, TheRunTimeDefaultIsNoneWithoutItsLine) {
    // TMPDIR must be set here, since a std::string cannot be made from a null pointer. The text is
    // copied because a later setenv may invalidate what getenv returned.
    const std::string temporary = std::getenv("TMPDIR");
    for (const std::string name : {"a%~b", "a\"b"}) {
        const std::string folder = SandboxPath(name);
        fs::create_directories(folder);
        setenv("TMPDIR", folder.c_str(), 1);
        VUXPrinter printer;
        printer.SetRunTimeDefault("stale");
        vuxprt::UseDefaultRunTimeScript(printer);
        EXPECT_EQ(printer.GetRunTimeDefault().Bytes(), "") << name;
    }
    // The variable belongs to the whole process, so tests that run later need the old folder back.
    setenv("TMPDIR", temporary.c_str(), 1);
}

}  // namespace
}  // namespace vuxtest
