/*
 * Runs print jobs through file devices with small fake pages and generators, and checks the answer
 * of Print, the text in the file and the state of the streams. The fixture supplies a generator, a
 * device, a path and parameters; several tests build their own to control how long each lives or
 * how it fails. The later tests read files, folders and pipes through VUXPrintStream and check
 * that the locale of the process does not reach the output.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/images/VUXPrintMultiPageImage.h"
#include "tests/support/RoadFakes.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace vuxtest;
using FileDevice = RoadTest;

TEST_F(FileDevice, LostOutputFailsTheJobOnEveryRoad) {
    // The long page meets the full disk while it is written, the short one only when the file is closed.
    NamedPage shortPage("a");
    NamedPage longPage(std::string(100000, 'x').c_str());
    // The first path cannot be opened, as its folder is missing. The second opens, but the system
    // refuses all data written to it.
    for (const std::string& path : {SandboxPath("no/such/folder"), std::string("/dev/full")}) {
        for (NamedPage* page : {&shortPage, &longPage}) {
            VUXPrintFileDevice device(path, _writer.Get());
            VUXListPtrVUXPrintImage list{page};
            EXPECT_EQ(device.Print(page, _parameters), 0);
            EXPECT_EQ(device.Print(&list, _parameters), 0);
            EXPECT_EQ(VUXPrintMultiPageImage(&list, _parameters).Print(&device, _parameters), 0);
        }
    }
    EXPECT_EQ(VUXPrintFileDevice(_path, nullptr).Print(&shortPage, _parameters), 0);
}

TEST_F(FileDevice, ADriverCanFailOneJobWithoutSpoilingTheNext) {
    struct Moody : BracketWriter {
        void DrvEnd() override {
            // The exchange clears the flag as it reads it, so only the first job fails. The second
            // uses the same device and generator and must answer 1.
            if (std::exchange(fails, false)) ReportFailure();
        }
        bool fails = true;
    } generator;
    VUXPrintFileDevice device(_path, &generator);
    NamedPage page("a");
    EXPECT_EQ(device.Print(&page, _parameters), 0);
    EXPECT_EQ(device.Print(&page, _parameters), 1);
}

TEST_F(FileDevice, LeavesTheFileToGeneratorsThatWriteItThemselves) {
    for (const char* language : {"EMF", "RASTER", "SVG"}) {
        BracketWriter generator(language);
        VUXPrintFileDevice device(_path, &generator);
        EXPECT_EQ(device.Begin(_parameters), 1);
        device.End();
        EXPECT_FALSE(std::filesystem::exists(_path));
    }
}

TEST_F(FileDevice, RefusesALinkThatAnotherUserPlantedAndSaysWhichFile) {
    if (!CanTryAsAnotherUser("no other user plants a link")) return;
    const std::string precious = WriteFile("home/precious", "mine");
    // The name holds a real escape character, while the expected message spells it out as a
    // backslash, x1b. The dot ends the hexadecimal escape in this literal.
    const std::string name = SharedFolder() + "/job\x1b.emf";
    AsAnotherUser([&] { PlantLink(name, precious); });
    // Both the file that the device opens and the one that a generator writes itself.
    for (const char* language : {"BRACKETS", "EMF"}) {
        // Messages add up over jobs, so the list is emptied for the count of 1 below to mean this
        // print alone.
        VUXPrintPropertiesManager::ClearInfo();
        BracketWriter generator(language);
        VUXPrintFileDevice device(name, &generator);
        NamedPage page("a");
        EXPECT_EQ(device.Print(&page, _parameters), 0) << language;
        ASSERT_EQ(VUXPrintPropertiesManager::GetNbInfo(), 1) << language;
        EXPECT_EQ(VUXPrintPropertiesManager::GetInfoMsg(0),
                  "Print: cannot write '" + SharedFolder() + "/job\\x1b.emf': Permission denied");
    }
    // The job has neither written through the link nor replaced it.
    EXPECT_EQ(ReadFile(precious), "mine");
    EXPECT_TRUE(std::filesystem::is_symlink(name));
}

TEST_F(FileDevice, CopiesAndGeneratorsSurviveTheDevice) {
    NamedPage page("a");
    auto original = std::make_unique<VUXPrintFileDevice>(_path, _writer.Get());
    auto copy = std::make_unique<VUXPrintFileDevice>(*original);
    original.reset();
    EXPECT_EQ(copy->Print(&page, _parameters), 1);
    EXPECT_EQ(Output(), "[a]");

    copy.reset();
    // The generator outlives both devices, and with them the file it wrote to. Drawing now has to
    // end in a reported failure.
    page.Decode(_writer.Get(), _parameters);
    EXPECT_TRUE(_writer->HasFailed());
}

TEST_F(FileDevice, WritesIntoAStreamOfTheCallersByItsRealPath) {
    std::filesystem::create_directory_symlink(SandboxDirectory(), SandboxPath("link"));
    VUXPrintStream stream(SandboxPath("link/other.txt"), "CGM");
    EXPECT_EQ(stream.GetPath().Bytes(), std::filesystem::canonical(SandboxDirectory()) / "other.txt");
    // The path is resolved although the file does not exist yet, and so there is nothing to read
    // before the job has run.
    EXPECT_EQ(stream.OpenRead(), 0);

    _device.SetFile(&stream);
    _writer->Attach(stream);
    NamedPage page("a");
    EXPECT_EQ(_device.Print(&page, _parameters), 1);
    std::string text;
    EXPECT_EQ(stream.OpenRead(), 1);
    stream >> text;
    EXPECT_EQ(text, "[a]");
}

TEST_F(FileDevice, ReadsFilesAndWhatReadsAsOneButNoFolder) {
    // Linux lets a folder be opened for reading and refuses only the read itself, so a successful
    // open is not enough to tell a file from a folder.
    std::filesystem::create_directory(SandboxPath("folder"));
    std::filesystem::create_directory_symlink(SandboxPath("folder"), SandboxPath("to-folder"));
    const struct {
        std::string path;
        int answer;
    } cases[] = {{WriteFile("plan.cgm", "p"), 1}, {"/dev/null", 1},         {SandboxPath("folder"), 0},
                 {SandboxPath("to-folder"), 0},   {SandboxPath("none"), 0}, {"", 0}};
    for (const auto& [path, answer] : cases) {
        VUXPrintStream stream(path, "CGM");
        EXPECT_EQ(stream.OpenRead(), answer) << path;
        EXPECT_EQ(stream.fail(), answer == 0) << path;
        EXPECT_EQ(stream.is_open(), answer == 1) << path;
    }

    // Also after a file that it read.
    VUXPrintStream stream(WriteFile("first.cgm", "p"), "CGM");
    ASSERT_EQ(stream.OpenRead(), 1);
    std::filesystem::remove(stream.GetPath().Bytes());
    std::filesystem::create_directory(stream.GetPath().Bytes());
    EXPECT_EQ(stream.OpenRead(), 0);
    EXPECT_TRUE(stream.fail());
}

TEST_F(FileDevice, ReadsAPipe) {
    const std::string pipe = SandboxPath("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing blocks until a reader opens it, so the writer needs a thread of
    // its own.
    std::thread writer([&] { std::ofstream(pipe) << "piped"; });
    VUXPrintStream stream(pipe, "CGM");
    const int answer = stream.OpenRead();
    // The writer waits for a reader.
    if (answer != 1) std::ifstream{pipe};
    // An ASSERT would return before the join, and destroying a thread that is still joinable ends
    // the whole process.
    EXPECT_EQ(answer, 1);
    std::string text;
    stream >> text;
    writer.join();
    EXPECT_EQ(text, "piped");
}

TEST_F(FileDevice, NumbersHaveAPointWhateverTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Streams take the global locale when they are constructed, so the generator and the text
    // stream have to come after this line. The locale owns the facet and deletes it.
    std::locale::global(std::locale(std::locale::classic(), new Comma));
    BracketWriter generator;
    std::ostringstream text;
    generator.Attach(text);
    generator.Begin(_parameters);
    generator.Out() << 1.5;
    EXPECT_EQ(text.str(), "[1.5");
}

TEST_F(FileDevice, TheSwitchLendsTheProcessLocaleToTheJob) {
    setenv("NO_PRINT_IR_944952_ENV", "1", 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "C.utf8"));
    _writer->Begin(_parameters);
    // A second Begin without an End must not save the locale again: it would save "C", and End
    // would then restore that instead of "C.utf8".
    _writer->Begin(_parameters, "again");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    _writer->End();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C.utf8");
}

}  // namespace
