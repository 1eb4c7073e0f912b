/*
 * Runs batch scripts through VUXStartProcess in a sandbox and compares what they print with the
 * exact text expected. OutputOf is the common path: it writes the script to a file, runs it with
 * standard output captured and expects status 0. The first test walks through the language itself,
 * the next two check the built-in fc and how paths are shown in messages, and the last checks that
 * text coming from a variable is treated as data. Scripts share one sandbox and the environment of
 * the test process, so files and variables set up by a test stay visible to its later scripts.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/windows/shell/VUXProcess.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

/// What a script writes to standard output. BOX names the sandbox.
std::string OutputOf(const std::string& iScript) {
    setenv("BOX", SandboxDirectory().c_str(), 1);
    const std::string file = WriteFile("script.bat", iScript);
    testing::internal::CaptureStdout();
    const int status = VUXStartProcess(file.c_str());
    const std::string output = testing::internal::GetCapturedStdout();
    // Checked after the capture has ended, because gtest reports failures on standard output and
    // the message would otherwise land in the captured text.
    EXPECT_EQ(status, 0);
    return output;
}

TEST(BatchInterpreter, RunsTheLanguageOfPrinterScripts) {
    // Each pair is a script and its whole output. In the loop with the label Again, N starts unset
    // and so expands to nothing; it grows to x, xx and xxx, and the third pass prints it. That
    // script also shows that labels match in either case and with or without the colon after goto.
    const std::pair<const char*, const char*> cases[] = {
        {"@echo off\r\nrem echo no > x\r\n\r\n  ECHO  two \"words\"", " two \"words\"\n"},
        {"set A=1 2\necho [%a%] [%UNSET%] 100%%", "[1 2] [] 100%\n"},
        {"set \"A=x|y\"\necho %A%\nset A=\necho [%A%]", "x|y\n[]\n"},
        {"set ZZ_B=2\nset ZZ_A=1\nset zz_", "ZZ_A=1\nZZ_B=2\n"},
        {"set N=1\nif %N%==1  goto One\necho many\ngoto End\n:one\necho one\n:End", "one\n"},
        {"if not \"%UNSET%\" == \"\" echo set\nif %UNSET%==1 echo one\nif not a==A echo differ", "differ\n"},
        {"if exist \"%BOX%\\script.bat\" echo yes\nif not exist %BOX%\\none echo no", "yes\nno\n"},
        {":Again\nset N=%N%x\nif not %N%==xxx goto :again\necho %N%\ngoto :eof\necho late", "xxx\n"},
        {"set A=/x\necho.\necho.%A%\necho.off", "\n/x\noff\n"},
        {"goto Nowhere\necho late", ""},
        {"if a echo b\necho late", ""},
        {"echo old> %BOX%\\f\necho b> %BOX%\\f\n>> %BOX%\\f echo C\necho a>>\"%BOX%\\f\"\necho lost > nul\n"
         "cat %BOX%/f | %windir%\\System32\\sort /rec 65535",
         "a\nb\nC\n"},
        {"set V=seen\nprintenv V | tr a-z A-Z\nno-such-program\nprintf [%%s] \"a b\" %UNSET% \"\" *",
         "SEEN\n[a b][][*]"},
        {"echo a& echo b &echo c\nif 1==1 echo d & echo e\nif 1==2 echo f & echo g\nrem h & echo i",
         "a\nb \nc\nd \ne\n"},
        {"set \"A=x\"&echo out of the quotes\necho %A%", "out of the quotes\nx\n"},
        {"echo a^&b ^| \"^&\" ^^\nset B=1^>2\necho %B%", "a&b | \"^&\" ^\n1>2\n"},
        {"echo z> %BOX%\\in\necho y>> %BOX%\\in\nsort < \"%BOX%\\in\"\ntr a-z A-Z <%BOX%\\in| sort\nsort < %BOX%\\none",
         "y\nz\nY\nZ\n"},
        {"echo [%1][%*][%9%]\nset A=2\necho %%A%% %A% 100% a", "[][][]\n%A% 2 100 a\n"},
        {"rem Q^%\necho swallowed\nrem Q^%UNSET%\necho swallowed\nrem Q^%1\necho swallowed\nrem Q^%%^%\necho swallowed",
         ""},
        {"echo a^\n&echo b\necho c^^\necho \"d^\"\necho e^^^\n^^f %UNSET%^\n\necho g^",
         "a&echo b\nc^\n\"d^\"\ne^^f \ng\n"},
    };
    for (const auto& [script, output] : cases) EXPECT_EQ(OutputOf(script), output) << script;
    EXPECT_EQ(OutputOf("echo %0"), SandboxPath("script.bat") + "\n");
    // What a script sets must not reach the process. The loop above relies on this: an N=1 left
    // over from an earlier case would grow to 1x and 1xx and never equal xxx.
    EXPECT_EQ(std::getenv("ZZ_A"), nullptr);
    // A script that does not exist gives -1, while one that stops at an unknown label or a
    // malformed if still ends with 0.
    EXPECT_EQ(VUXStartProcess(SandboxPath("absent.bat").c_str()), -1);
}

TEST(BatchInterpreter, ComparesFilesLineByLine) {
    const std::string a = WriteFile("a", "1\n2\n3\n4\n");
    const std::string b = WriteFile("b", "1\nnew\n2\n3\nfour\n");
    // The files are aligned, not compared by line number: "new" is reported as an insertion with
    // nothing on the first side, then 2 and 3 match again, and 4 against four is a second block.
    EXPECT_EQ(OutputOf("fc /L " + a + " " + b), "Comparing files " + a + " and " + b + "\n" +  //
                                                    "***** " + a + "\n***** " + b + "\nnew\n*****\n\n" + "***** " + a +
                                                    "\n4\n***** " + b + "\nfour\n*****\n\n");
    EXPECT_EQ(OutputOf("fc /L " + a + " " + a), "");
}

TEST(BatchInterpreter, APathInItsLinesIsShownInOneLineThatSendsNoTerminalControl) {
    const std::string a = WriteFile("a", "1\n");
    const std::string b = WriteFile("b\n\x1b[2J é", "2\n");
    // The line break and the escape byte are spelled out, while the é stays as it is.
    const std::string shownB = SandboxPath("b\\n\\x1b[2J é");
    setenv("B", b.c_str(), 1);
    setenv("ABSENT", SandboxPath("none\nbatch: \x1b[31m").c_str(), 1);
    testing::internal::CaptureStderr();
    // The first two commands fail and report to standard error, yet the script goes on to the
    // third.
    EXPECT_EQ(OutputOf("echo x> \"%ABSENT%/f\"\nfc /L \"%ABSENT%\" %BOX%/a\nfc /L %BOX%/a \"%B%\""),
              "Comparing files " + a + " and " + shownB + "\n***** " + a + "\n1\n***** " + shownB + "\n2\n*****\n\n");
    const std::string shownAbsent = SandboxPath("none\\nbatch: \\x1b[31m");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "batch: cannot write " + shownAbsent + "/f\nfc: cannot open " + shownAbsent + "\n");
}

TEST(BatchInterpreter, NeverParsesTheValueOfAVariable) {
    const std::string trap = SandboxPath("trap");
    // Spliced into the script as plain text, these values would start a second command, redirect
    // output, change an if, be expanded again or act as an argument of echo. Those that name the
    // trap file would create it.
    for (const std::string& value :
         {"a & touch " + trap, "a | touch " + trap, "a > " + trap, "\" > " + trap + " \"", "a\ntouch " + trap,
          "a==a touch " + trap, std::string("%BOX%"), std::string("off")}) {
        setenv("DOC", value.c_str(), 1);
        // The value comes back twice, from echo with a line end and from printf without one. The
        // last two conditions must print nothing.
        EXPECT_EQ(OutputOf("echo %DOC%\nset COPY=%DOC%\nif \"%COPY%\"==\"%DOC%\" printf %%s %COPY%\n"
                           "if %DOC%==b echo wrong\nif exist %UNSET% echo %DOC%"),
                  value + "\n" + value);
        EXPECT_FALSE(std::filesystem::exists(trap)) << value;
    }
    setenv("DOC", "EVIL=1\r\nWORSE=2", 1);
    // An equals sign that comes out of a value does not make an assignment, so no variable
    // beginning with EVIL exists afterwards.
    EXPECT_EQ(OutputOf("set %DOC%\nset %DOC%=3\nset EVIL"), "");
    // The carriage return and the line feed are each listed as a space, which keeps the variable
    // on one line for grep.
    EXPECT_EQ(OutputOf("set | grep WORSE"), "DOC=EVIL=1  WORSE=2\n");
}

}  // namespace
}  // namespace vuxtest
