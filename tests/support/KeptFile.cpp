/*
 * Checks that a writer which fails part way leaves the old file alone. The text goes to the path
 * first and the folder is listed after it, so the earlier file counts as already there. The writer
 * then runs in a child process, since the lowered limit would otherwise bind the rest of the test
 * program too.
 */
#include "tests/support/KeptFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <signal.h>
#include <sys/resource.h>

#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path& iFolder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(iFolder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so two lists compare equal only once sorted.
    std::ranges::sort(names);
    return names;
}

}  // namespace

testing::AssertionResult KeepsTheEarlierFileWhenCut(const std::string& iPath, const std::function<HRESULT()>& iWrite) {
    // Lines that differ, so that a new text written over any part of them shows.
    std::string earlier;
    for (int line = 0; earlier.size() < 400 * 1024; ++line) earlier += "earlier line " + std::to_string(line) + "\n";
    std::ofstream(iPath, std::ios::binary | std::ios::trunc) << earlier;
    const fs::path folder = fs::absolute(iPath).parent_path();
    const std::vector<std::string> before = NamesIn(folder);

    InChildProcess([&] {
        // By default this signal ends the process; ignored, it lets the write past 4096 bytes fail
        // with an error that iWrite can report.
        signal(SIGXFSZ, SIG_IGN);
        constexpr rlim_t kBytes = 4096;
        const rlimit limit = {kBytes, kBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_TRUE(FAILED(iWrite())) << "a write cut by the disk answers success";
    });
    if (ReadFile(iPath) != earlier) {
        return testing::AssertionFailure() << iPath << " holds " << ReadFile(iPath).size() << " other bytes";
    }
    if (const std::vector<std::string> after = NamesIn(folder); after != before) {
        return testing::AssertionFailure()
               << "the folder holds " << testing::PrintToString(after) << ", not " << testing::PrintToString(before);
    }
    return testing::AssertionSuccess();
}

}  // namespace vuxtest
