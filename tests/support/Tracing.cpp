/*
 * Starts strace for the tests and judges the text it writes. TracedCalls turns a trace into a list
 * of calls, and the two durability checks look for the call that changes a name, then for
 * successful flushes at the right places around it. Position in the list is all they know of time,
 * so their iterator ranges carry the meaning.
 */
#include "tests/support/Tracing.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <vector>

#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

/// The calls of a trace in their order, each without the number of its process.
std::vector<std::string> TracedCalls(const std::filesystem::path& iTrace) {
    std::vector<std::string> calls;
    std::istringstream trace(ReadFile(iTrace));
    for (std::string line; std::getline(trace, line);) {
        // "1234 fsync(3) = 0" becomes "fsync(3) = 0". On an empty line, or one of digits alone,
        // the search gives npos, which substr would answer with an exception; min turns it into
        // the size, and the call is an empty string.
        calls.push_back(line.substr(std::min(line.find_first_not_of("0123456789 "), line.size())));
    }
    return calls;
}

// A failed call ends with its error instead, as in "= -1 EIO (Input/output error)".
bool Succeeded(const std::string& iCall) { return iCall.ends_with(" = 0"); }

/// With -y, a descriptor is shown with the real path of its file.
bool IsOn(const std::string& iCall, const std::filesystem::path& iFile) {
    // The angle brackets make the whole path match, so /a/b is not found in </a/bc>.
    return iCall.find("<" + iFile.string() + ">") != std::string::npos;
}

bool IsFlushOf(const std::string& iCall, const std::filesystem::path& iFile) {
    return (iCall.starts_with("fsync(") || iCall.starts_with("fdatasync(")) && IsOn(iCall, iFile) && Succeeded(iCall);
}

}  // namespace

// Really traces a trivial program, because strace can be installed and still be denied tracing.
bool CanTrace() { return RunCommand(TracerCommand() + " -D -f -o /dev/null true").status == 0; }

std::vector<std::string> Tracer() {
    const char* options = std::getenv("ASAN_OPTIONS");
    // The added options come last, so they win over a detect_leaks=1 from the environment. An
    // unset variable counts as empty, since a null pointer must not reach the string.
    return {"strace", "-E",
            std::string("ASAN_OPTIONS=") + (options ? options : "") + ":detect_leaks=0:verify_asan_link_order=0"};
}

std::string TracerCommand() {
    std::string command;
    // The quotes keep a word whole in the shell, whatever spaces ASAN_OPTIONS brings in.
    for (const std::string& word : Tracer()) command += " '" + word + "'";
    return command;
}

std::vector<std::string> PinnedDraftNames() { return {"-E", "LD_PRELOAD=" VUX_PINNED_RANDOM}; }

// /tmp/a.txt gives /tmp/.a.txt.AAAAAAAAAAAA, in the same folder as the file.
std::string PinnedDraft(const std::filesystem::path& iFile) {
    // For a name of letters, digits, dots, dashes and underscores.
    return (iFile.parent_path() / ("." + iFile.filename().string() + ".AAAAAAAAAAAA")).string();
}

testing::AssertionResult IsReplacedDurably(const std::filesystem::path& iTrace, const std::string& iFile,
                                           const std::filesystem::path& iFolder) {
    const std::vector<std::string> calls = TracedCalls(iTrace);
    const auto renamed = std::ranges::find_if(calls, [&](const std::string& iCall) {
        // In rename("d", "f") the comma before the quote picks out the target f, not the source d.
        return iCall.starts_with("rename") && iCall.find(", \"" + iFile + "\"") != std::string::npos &&
               Succeeded(iCall);
    });
    if (renamed == calls.end()) return testing::AssertionFailure() << "nothing is renamed to " << iFile;
    // The draft is the first path that the rename names, from the folder that the traced program ran in, which is
    // the test's.
    const std::size_t quote = renamed->find('"');
    // For rename("d", "f") the quotes stand at 7 and 9, so one character is taken from 8: d.
    const std::string named = renamed->substr(quote + 1, renamed->find('"', quote + 1) - quote - 1);
    // After the rename the draft is gone, and canonical would fail on it. weakly_canonical
    // resolves the part of the path that still exists, which gives the real path to compare with
    // what -y shows.
    const std::filesystem::path draft = std::filesystem::weakly_canonical(std::filesystem::absolute(named));

    // Searching backwards from the rename finds the last write to the draft, not the first.
    const auto written = std::find_if(std::make_reverse_iterator(renamed), calls.rend(), [&](const std::string& iCall) {
        return iCall.starts_with("write(") && IsOn(iCall, draft);
    });
    if (written == calls.rend()) return testing::AssertionFailure() << "the draft " << draft << " is not written";
    // base() is the call just after that write. In write, fsync, write, rename the range is
    // therefore empty, and the early flush does not count.
    if (std::none_of(written.base(), renamed, [&](const std::string& iCall) { return IsFlushOf(iCall, draft); })) {
        return testing::AssertionFailure() << "the draft " << draft << " is not flushed between its last write and "
                                           << "the rename";
    }
    // A folder flush before the rename does not count, as it would not cover the new name.
    if (std::none_of(renamed, calls.end(), [&](const std::string& iCall) { return IsFlushOf(iCall, iFolder); })) {
        return testing::AssertionFailure() << "the folder " << iFolder << " is not flushed after the rename";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult IsMadeDurably(const std::filesystem::path& iTrace, const std::string& iFolder,
                                       const std::filesystem::path& iHolder) {
    const std::vector<std::string> calls = TracedCalls(iTrace);
    const auto made = std::ranges::find_if(calls, [&](const std::string& iCall) {
        // A mkdir refused because the folder exists does not end in 0, so it is passed over.
        return iCall.starts_with("mkdir") && iCall.find("\"" + iFolder + "\"") != std::string::npos && Succeeded(iCall);
    });
    if (made == calls.end()) return testing::AssertionFailure() << "the folder " << iFolder << " is not made";
    if (std::none_of(made, calls.end(), [&](const std::string& iCall) { return IsFlushOf(iCall, iHolder); })) {
        return testing::AssertionFailure()
               << "the folder " << iHolder << " is not flushed after " << iFolder << " is made in it";
    }
    return testing::AssertionSuccess();
}

}  // namespace vuxtest
