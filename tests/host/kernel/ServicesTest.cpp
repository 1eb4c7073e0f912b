/*
 * Tests the services that the rest of the kernel leans on: text that counts characters, escaping
 * for messages, number formats, files and drafts, environment variables and message catalogs. File
 * tests work inside the sandbox, and those that need a second user leave early where none can be
 * acted as. Drafts go through a fixed order: made beside the destination, written, then placed.
 * The environment tests change the process's own variables and locale, so they put back the parts
 * that later code relies on.
 */
#include <clocale>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/kernel/VUXCatalog.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXNumbers.h"
#include "host/windows/shell/BatchVariables.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace vuxtest;

TEST(UnicodeString, CountsCharactersAndKeepsStrayBytes) {
    const VUXUnicodeString text = "Ø20 \xFF 𝄞.svg";
    // Fifteen bytes make 11 characters: Ø takes two bytes, the clef four, and the stray \xFF
    // counts as one character by itself.
    EXPECT_EQ(text.Length(), 11);
    EXPECT_EQ(text.Find("."), 7);
    // Positions count characters too: number 4 is the stray byte, followed by the space and the
    // clef.
    EXPECT_EQ(text.Substring(4, 3), "\xFF 𝄞");
    EXPECT_EQ(text.Lowercased(), "ø20 \xFF 𝄞.svg");
    // The stray byte becomes the character of the same number, ÿ, so nothing is lost in wide text.
    EXPECT_EQ(text.ToWide(), u"Ø20 ÿ 𝄞.svg");
    EXPECT_EQ(VUXUnicodeString::FromWide(u"Ø€𝄞"), "Ø€𝄞");
}

TEST(UnicodeString, DoesNotSearchWhatItInserted) {
    VUXUnicodeString text = "$A and $A";
    // The replacement contains the text searched for, so a search that went over its own
    // insertions would never end.
    text.ReplaceAll("$A", "$A$A");
    EXPECT_EQ(text, "$A$A and $A$A");
}

TEST(Text, NamesInMessagesStayOneLineAndSendNoTerminalControl) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain Ø20 €.svg 𝄞", "plain Ø20 €.svg 𝄞"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
        {"c1 \u0085 \u009b", "c1 \\u0085 \\u009b"},
        {"stray \x9b\xff", "stray \\x9b\\xff"},
        {"lines \u2028\u2029 turned \u202e\u2066\u200f", "lines \\u2028\\u2029 turned \\u202e\\u2066\\u200f"},
        {"arabic mark \u061c", "arabic mark \\u061c"},
        {"overlong \xc0\x8a \xe0\x80\x9b surrogate \xed\xa0\x80",
         "overlong \\xc0\\x8a \\xe0\\x80\\x9b surrogate \\xed\\xa0\\x80"},
        {"C:\\dir\\n.ps", "C:\\dir\\n.ps"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(VUXEscapeControls(text), escaped) << text;
    // The length is given because a literal read as a C string would end at the zero byte.
    EXPECT_EQ(VUXEscapeControls(std::string_view("a\0b", 3)), "a\\x00b");
}

TEST(Numbers, AreWrittenAndReadAsTheCLibraryDoes) {
    // Six significant digits, as %g gives them.
    EXPECT_EQ(VUXFormatGeneral(1234567.0), "1.23457e+06");
    EXPECT_EQ(VUXFormatGeneral(-0.0), "-0");
    EXPECT_EQ(VUXFormatFixed(8.267, 2), "8.27");

    std::string_view text = " +2.5 -3x";
    // Each read skips spaces, takes the number and moves the view past it: " +2.5 -3x" becomes "
    // -3x" and then "x". A read that finds no number leaves the view as it was.
    EXPECT_EQ(VUXReadNumber<float>(text), 2.5f);
    EXPECT_EQ(VUXReadNumber<int>(text), -3);
    EXPECT_EQ(VUXReadNumber<int>(text), std::nullopt);
    EXPECT_EQ(text, "x");

    EXPECT_EQ(VUXToInt(NAN), 0);
    // Values beyond the range stop at the nearest limit and NaN gives 0, where a plain cast would
    // be undefined.
    EXPECT_EQ(VUXToInt(-1e30), std::numeric_limits<int>::min());
}

TEST(Files, TakeEitherSeparatorAndReportFailures) {
    WriteFile("a/b/c.txt", "old");
    // The search path is split at semicolons, and a folder that does not exist is passed over.
    EXPECT_EQ(VUXFindPath("b\\c.txt", "none;" + SandboxPath("a")), SandboxPath("a/b/c.txt"));
    EXPECT_EQ(VUXWriteFile("a\\b\\c.txt", "new", VUXWriteMode::Exclusive), E_FAIL);
    EXPECT_EQ(VUXReadFile("a\\b\\c.txt"), "old");
    EXPECT_EQ(VUXReadFile("a"), std::nullopt);
    // On this device a write fails as on a full disk although the open succeeds, so the failure
    // must be caught when the bytes are written out.
    EXPECT_EQ(VUXWriteFile("/dev/full", "x"), E_FAIL);

    using std::filesystem::perms;
    const auto temporary = VUXCreateTemporaryFile("job", ".bat");
    ASSERT_TRUE(temporary);
    EXPECT_EQ(std::filesystem::status(temporary->Bytes()).permissions(), perms::owner_read | perms::owner_write);
}

namespace fs = std::filesystem;

fs::perms PermissionsOf(const std::string& iPath) { return fs::status(iPath).permissions(); }

TEST(Files, ADraftTakesAHiddenNameThatNoFileHadAndIsPrivate) {
    const std::string file = WriteFile("printers/My plotter$\n.xml", "earlier");
    const VUXDraft first = VUXMakeDraft(file);
    const VUXDraft second = VUXMakeDraft(file);
    ASSERT_FALSE(first.failure);
    ASSERT_FALSE(second.failure);
    EXPECT_NE(first.path, second.path);
    for (const VUXDraft& draft : {first, second}) {
        const fs::path path = draft.path.Bytes();
        // A draft must lie in its destination's folder, since a rename can take the place of a
        // file only within one file system. In its name the space, the dollar sign and the newline
        // each become an underscore, which gives ".My_plotter__.xml." and twelve letters or
        // digits.
        EXPECT_EQ(path.parent_path(), fs::path(file).parent_path());
        // Hidden, without the extension that a listing of descriptions looks for, and nothing that a script or a
        // message would take for something else.
        EXPECT_THAT(path.filename().string(), testing::MatchesRegex("\\.My_plotter__\\.xml\\.[A-Za-z0-9]{12}"));
        EXPECT_EQ(PermissionsOf(path), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadFile(path), "");
    }
    EXPECT_EQ(ReadFile(file), "earlier");

    // A name too long for a draft's letters still has one.
    const std::string longest = WriteFile(std::string(255, 'n'), "earlier");
    const VUXDraft draft = VUXMakeDraft(longest);
    EXPECT_FALSE(draft.failure) << draft.failure.message();
    // Uncut, the dot, 255 letters, another dot and twelve more would make 269 characters. The name
    // is shortened to 255, the usual limit of a file name.
    EXPECT_EQ(fs::path(draft.path.Bytes()).filename().string().size(), 255u);
}

TEST(Files, AReplacedFileIsPrivateAndLeavesNoDraft) {
    const std::string file = WriteFile("kept/Demo.json", "earlier");
    // The earlier file is readable by others, so the private mode found below shows that
    // VUXReplaceFile does not carry the old access over, unlike VUXPlaceDraft.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const VUXReplacement replacement = VUXReplaceFile(file, "new");
    EXPECT_FALSE(replacement.failure);
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read | fs::perms::owner_write);
    // One entry means that neither a draft nor anything else was left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(SandboxPath("kept")), {}), 1);
}

TEST(Files, ADraftThatIsALinkOrAnotherUsersNeverTakesAFilesPlace) {
    WriteFile("out.pdf", "earlier");
    fs::create_symlink(WriteFile("elsewhere", "theirs"), SandboxPath(".draft"));
    EXPECT_TRUE(VUXPlaceDraft(SandboxPath(".draft"), SandboxPath("out.pdf")).failure);
    // Renaming the draft as it stands would put the link itself at the destination.
    EXPECT_FALSE(fs::is_symlink(SandboxPath("out.pdf")));
    EXPECT_EQ(ReadFile(SandboxPath("out.pdf")), "earlier");
    EXPECT_EQ(ReadFile(SandboxPath("elsewhere")), "theirs");
    // What stands at the draft's name is not this process's, and stays.
    EXPECT_TRUE(fs::is_symlink(SandboxPath(".draft")));

    if (!CanTryAsAnotherUser("no other user's file is tried")) return;
    const std::string theirs = WriteFile(".theirs", "theirs");
    // Now a regular file, so it is the owner alone that makes the placing fail.
    ASSERT_EQ(chown(theirs.c_str(), kAnotherUser, kAnotherUser), 0);
    EXPECT_TRUE(VUXPlaceDraft(theirs, SandboxPath("out.pdf")).failure);
    EXPECT_EQ(ReadFile(SandboxPath("out.pdf")), "earlier");
    EXPECT_EQ(ReadFile(theirs), "theirs");
}

TEST(Files, APlacedDraftLeavesAnotherUsersNameInASharedFolderAndTakesNothingOfIt) {
    if (!CanTryAsAnotherUser("no other user plants a name")) return;
    const std::string shared = SharedFolder();
    const std::string secret = WriteFile("home/secret", "mine");
    AsAnotherUser([&] {
        PlantFile(shared + "/theirs.pdf", "theirs");
        PlantLink(shared + "/link.pdf", secret);
    });
    for (const char* name : {"theirs.pdf", "link.pdf"}) {
        const std::string destination = shared + "/" + name;
        const VUXDraft draft = VUXMakeDraft(destination);
        ASSERT_FALSE(draft.failure);
        ASSERT_EQ(VUXWriteFile(draft.path, "printout"), S_OK);
        EXPECT_EQ(VUXPlaceDraft(draft.path, destination).failure, std::errc::permission_denied) << name;
        // Here the draft is the process's own, so a failed placing removes it.
        EXPECT_FALSE(fs::exists(draft.path.Bytes())) << name;
    }
    EXPECT_EQ(ReadFile(shared + "/theirs.pdf"), "theirs");
    EXPECT_TRUE(fs::is_symlink(shared + "/link.pdf"));
    EXPECT_EQ(ReadFile(secret), "mine");
}

TEST(Files, APlacedDraftTakesTheAccessOfTheFileItReplacesOrOfAPlainCreate) {
    // With this mask a plain create gives 0666 without 027, which is 0640: the kGroup expected of
    // the new file. The existing one has 0644 and must keep it.
    const mode_t umaskBefore = umask(027);
    const std::string existing = WriteFile("out/kept.pdf", "earlier");
    constexpr fs::perms kGroup = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(existing, kGroup | fs::perms::others_read);
    // Giving a file to another user takes root, so the owner is compared only then.
    const bool asRoot = CanBecomeAnotherUser();
    if (asRoot) {
        ASSERT_EQ(chown(existing.c_str(), kAnotherUser, kAnotherUser), 0);
    }
    for (const std::string& destination : {existing, SandboxPath("out/new.pdf")}) {
        const VUXDraft draft = VUXMakeDraft(destination);
        ASSERT_FALSE(draft.failure);
        ASSERT_EQ(VUXWriteFile(draft.path, "new"), S_OK);
        EXPECT_FALSE(VUXPlaceDraft(draft.path, destination).failure);
        EXPECT_EQ(ReadFile(destination), "new");
    }
    umask(umaskBefore);
    EXPECT_EQ(PermissionsOf(existing), kGroup | fs::perms::others_read);
    EXPECT_EQ(PermissionsOf(SandboxPath("out/new.pdf")), kGroup);
    struct stat status {};
    ASSERT_EQ(stat(existing.c_str(), &status), 0);
    if (asRoot) {
        EXPECT_EQ(status.st_uid, kAnotherUser);
        EXPECT_EQ(status.st_gid, kAnotherUser);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(SandboxPath("out")), {}), 2);
}

// A script that writes a variable in another case must set the one the library reads, as it does on Windows.
TEST(Environment, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
    setenv("vuxdemo", "lower", 1);
    EXPECT_STREQ(VUXGetEnv("VUXDEMO"), "lower");
    EXPECT_EQ(VUXPutEnv("VuxDemo=mixed"), 0);
    // The value went to the variable under its first spelling, and no second one was made.
    EXPECT_STREQ(std::getenv("vuxdemo"), "mixed");
    EXPECT_EQ(std::getenv("VuxDemo"), nullptr);

    // Of two spellings that the host's start may give, the first is the variable, and one assignment leaves one.
    setenv("VUXDEMO", "upper", 1);
    EXPECT_STREQ(VUXGetEnv("VUXDEMO"), "mixed");
    EXPECT_STREQ(VUXGetEnv("vuxdemo"), "mixed");
    EXPECT_EQ(VUXPutEnv("VUXDEMO=one"), 0);
    EXPECT_STREQ(std::getenv("vuxdemo"), "one");
    // The assignment reached the first spelling and removed the other.
    EXPECT_EQ(std::getenv("VUXDEMO"), nullptr);

    // Assigning nothing removes the variable, under whichever spelling it stands.
    EXPECT_EQ(VUXPutEnv("vuxDEMO="), 0);
    EXPECT_EQ(VUXGetEnv("VUXDEMO"), nullptr);
    // The start of a name is not a match for it.
    EXPECT_EQ(VUXGetEnv("VUXDEM"), nullptr);
    EXPECT_EQ(VUXGetEnv(nullptr), nullptr);
}

// The library must read the variable that a script would expand, whatever the locale and whatever the host's start
// gave the process.
TEST(Environment, TheLibraryReadsTheVariableThatTheScriptsExpand) {
    // Compares the library's view with that of the batch scripts. A variable that is absent counts
    // as empty, since the scripts cannot tell the two apart here.
    const auto readsAlike = [](const char* iName) {
        const char* read = VUXGetEnv(iName);
        EXPECT_EQ(read ? std::string(read) : std::string(), vuxhost::BatchVariables().Value(iName)) << iName;
        return read;
    };
    // In a Turkish locale the C library folds an upper-case I to a dotless one, which Windows does not do.
    const CommandResult compiled =
        RunCommand("localedef -i tr_TR -f ISO-8859-9 '" + SandboxPath("tr_TR.ISO-8859-9") + "'");
    ASSERT_EQ(compiled.status, 0) << compiled.output;
    // The C library looks here for the locale just compiled, so the machine need not have it
    // installed.
    setenv("LOCPATH", SandboxDirectory().c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "tr_TR.ISO-8859-9"));
    setenv("VUXDEMOI", "i", 1);
    EXPECT_STREQ(readsAlike("vuxdemoi"), "i");
    setenv("\xC9T\xC9", "accented", 1);
    // Only agreement is asked for: whether the two accented spellings are one variable is left
    // open.
    readsAlike("\xE9t\xE9");
    std::setlocale(LC_CTYPE, "C");

    // An entry that assigns nothing is no variable, and a name is never empty.
    char bare[] = "VUXBARE";
    char lower[] = "vuxbare=lower";
    char unnamed[] = "=unnamed";
    // The bare entry comes first, so a lookup that took it for a variable would stop before
    // reaching "lower".
    char* entries[] = {bare, unnamed, lower, nullptr};
    char** const saved = environ;
    environ = entries;
    EXPECT_STREQ(readsAlike("VUXBARE"), "lower");
    EXPECT_EQ(VUXGetEnv(""), nullptr);
    EXPECT_EQ(VUXPutEnv("="), -1);
    EXPECT_EQ(VUXPutEnv("=x"), -1);
    // The entries live on this function's stack, so the real environment must be back before it
    // returns.
    environ = saved;
}

TEST(Catalog, BuildsAMessageOrFallsBack) {
    WriteFile("catalogs/Demo.messages", "# Size = no\nSize = %1 by %2 %\nEmpty =\n");
    VUXPutEnv(("VUXMsgCatalogPath=" + SandboxPath("catalogs")).c_str());
    // The line that starts with # is skipped, and a % without a number stays. The second argument
    // is itself "%1" and is not filled in again.
    EXPECT_EQ(VUXCatalogMessage("Demo", "Size", "fallback", {"3", "%1"}), "3 by %1 %");
    // An entry without text counts as absent.
    EXPECT_EQ(VUXCatalogMessage("Demo", "Empty", "fallback"), "fallback");
    EXPECT_EQ(VUXCatalogMessage("Absent", "Size", "fallback"), "fallback");
}

}  // namespace
