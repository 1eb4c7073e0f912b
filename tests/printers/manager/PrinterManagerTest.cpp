/*
 * Drives the printer manager and its settings controller through host sessions, with faked Windows
 * calls and a sandbox for the settings. The manager's state lasts until Manager::End(), so tests
 * end it, or run bodies in child processes, to see what comes back from the settings.
 * StoredIndex() reads the saved JSON and counts printers from 1, while the manager's own indexes
 * count from 0. Several tests let one process choose a default printer and another disturb it,
 * then compare that number. Some run again under an automated run's environment, which can move
 * the index to another repository.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "printers/common/PrinterSettings.h"
#include "printers/manager/VUXPrinterChangedNotification.h"
#include "printers/manager/VUXPrintersSettingsCtl.h"
#include "tests/printers/PrinterFixtures.h"
#include "tests/support/FakePlugIn.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

using Manager = VUXPrinterManager;
using testing::MatchesRegex;

VUXPrintersSettingsCtl& Settings() { return *Manager::GetPrintersSettingsCtl(); }

std::string DefaultPrinterName() { return Manager::GetDefaultPrinter().GetDescription().Bytes(); }

// The name becomes part of the key: "a" is stored under "Setting : 1-a".
void StoreDescription(const std::string& iName) {
    Settings().SetPrinterSetting("Setting : 1-" + iName, "<printer name='" + iName + "'/>");
}

// The call fills the caller's array and sets the number of names. Had it left count at -1, resize
// would throw instead of passing for an empty list.
Texts StoredDescriptions() {
    std::vector<VUXUnicodeString> storage(VUXPrintersSettingsCtl::kMaxPrinterSettings);
    VUXUnicodeString* names = storage.data();
    int count = -1;
    Settings().GetPrinterSettingNames(&names, count);
    storage.resize(count);
    return LinesOf(VUXListValVUXUnicodeString(storage));
}

/// Where the default printer's index is kept: by the printers' settings, or in "Print" during an automated run.
struct IndexPlace {
    const char* repository;
    const char* key;
};
constexpr IndexPlace kIndexOfHosts = {"VUXPrintersSettings", "DefPrinter"};
constexpr IndexPlace kIndexOfAutomatedRuns = {"Print", "DefaultPrinter"};

/// The index as the settings file holds it, read apart from the library; 0 when there is none.
int StoredIndex(const IndexPlace& iPlace) {
    const std::string file = SandboxPath("config/vuxprt/" + std::string(iPlace.repository) + ".json");
    // Parsing without exceptions turns broken text into a discarded value, which is no object, so
    // it counts as no index, just as a missing key does.
    const nlohmann::json settings = nlohmann::json::parse(ReadFile(file), nullptr, false);
    return settings.is_object() && settings.contains("values") ? settings["values"].value(iPlace.key, 0) : 0;
}

/// For a test whose every host is a process of its own, and so reads the settings from their files.
void ForgetAllSettings() { std::filesystem::remove_all(SandboxPath("config/vuxprt")); }

std::string StoredPlugInName() {
    VUXUnicodeString name;
    vuxprt::PrintSettings()->ReadSetting("PlugIn", &name);
    return name.Bytes();
}

TEST(PrinterManager, SortsWithoutRegardToCaseAndStartsOnTheWindowsDefault) {
    InstallPrinters({"plot", "Zebra", "alpha"});
    StoreDescription("PLOT");
    // Installs Zebra again with the traits checked below: a printer that is not local gets the
    // NetworkPrinter icon, and its A3 paper becomes the form of the default parameters.
    vuxhost::InstallPrinter({.name = "Zebra", .local = false, .defaultPaper = DMPAPER_A3});
    vuxhost::SetProfilePrinter("Zebra");

    // By bytes the order would be PLOT, Zebra, alpha, plot; without regard to case Zebra comes
    // last, at index 3.
    EXPECT_EQ(ListedPrinters(), (Texts{"alpha", "PLOT", "plot", "Zebra"}));
    EXPECT_EQ(Manager::GetDefaultPrinterIndex(), 3);
    EXPECT_EQ(Manager::GetDefaultPrinter().GetIconName(), "NetworkPrinter");
    EXPECT_EQ(Manager::GetDefaultParameters().GetCurrentForm().GetName(), "A3 ISO");
}

TEST(PrinterManager, TheListModeChoosesTheSources) {
    InstallPrinters({"Windows"});
    StoreDescription("Described");
    PlugIn::Register();
    setenv("VUXPrintPlugIn", "PlugIn", 1);
    // Three sources are mixed: the plug-in's External, the stored Described and the Windows
    // printer. "3x" counts as 3, and 9 shows all three.
    const std::pair<const char*, Texts> cases[] = {
        {"1", {"External"}},
        {"2", {"Described", "Windows"}},
        {"3x", {"Described"}},
        {"4", {"External", "Windows"}},
        {"9", {"Described", "External", "Windows"}},
    };
    for (const auto& [mode, printers] : cases) {
        setenv("VUXPrinterListMode", mode, 1);
        EXPECT_EQ(ListedPrinters(), printers) << mode;
        // Ends the session, so that the next pass builds its list under the new mode; the end must
        // also destroy the plug-in.
        Manager::End();
        EXPECT_EQ(PlugIn::alive, 0);
    }
    // Mode 9 is still set, so a new session lists Described, External, Windows, and index 1 is the
    // plug-in's.
    EXPECT_TRUE(Manager::GetPrinterFromIndex(1).IsExternal());
    EXPECT_EQ(StoredPlugInName(), "PlugIn");
}

TEST(PrinterManager, ThePlugInIsSwitchedOffByNameAndLookedUpAgainLater) {
    PlugIn::Register();
    // OBRIX gives no plug-in, yet the name is stored like that of a real one.
    setenv("VUXPrintPlugIn", "OBRIX", 1);
    EXPECT_EQ(Manager::GetIPrinterManager(), nullptr);
    EXPECT_EQ(StoredPlugInName(), "OBRIX");

    // A class that can be created but is no printer manager, then one that is.
    for (const VUXUnicodeString name : {"VUXPrintEPSGenerator", "PlugIn"}) {
        // The stored name is looked up again without an end of the session, so a failed attempt
        // must not be remembered. It also wins over the environment, which still says OBRIX.
        vuxprt::PrintSettings()->WriteSetting("PlugIn", &name);
        EXPECT_EQ(Manager::GetIPrinterManager() != nullptr, name == "PlugIn");
    }
}

TEST(PrinterManager, APlugInMayUseTheManagerWhileItStarts) {
    PlugIn::Register();
    VUXFillDictionary::Register("PlugIn", "Site", [](void*) -> void* {
        // While the factory runs there is no plug-in yet, and the answer must be null; starting
        // another one here would enter this factory again without end.
        EXPECT_EQ(Manager::GetIPrinterManager(), nullptr);
        return new PlugIn;
    });
    setenv("VUXPrintPlugIn", "PlugIn", 1);
    EXPECT_NE(Manager::GetIPrinterManager(), nullptr);
}

TEST(PrinterManager, WithoutAnyPrinterThereIsTheFallback) {
    vuxhost::RemoveAllPrinters();
    EXPECT_EQ(Manager::GetPrinterCount(), 0);
    // The change to the fallback does not last: the next request gives EPS again.
    Manager::GetDefaultPrinter().SetLanguage("CGM");
    EXPECT_EQ(Manager::GetDefaultPrinter().GetLanguage(), "EPS");
    EXPECT_TRUE(Manager::GetPrinterFromIndex(-1).IsDriverUnix());
}

TEST(PrinterManager, AStoredIndexBeyondTheListBecomesTheFirst) {
    InstallPrinters({"a", "b", "c"});
    // The three printers have the stored indexes 1 to 3, so 5 fits none of them and a is shown.
    Settings().SetDefPrinter(5);
    EXPECT_EQ(DefaultPrinterName(), "a");
    Manager::SetDefaultPrinterIndex(2);
    // Indexes run from 0 to 2 here; 3 does not keep the earlier choice of c but falls to a.
    Manager::SetDefaultPrinterIndex(3);
    EXPECT_EQ(DefaultPrinterName(), "a");
}

TEST(PrinterManager, ChoicesSurviveARestart) {
    InstallPrinters({"a", "b", "c"});
    InChildProcess([] {
        VUXPrintParameters parameters;
        parameters.SetDPI(432);
        parameters.SetCurrentForm(VUXPrintForm("A1 ISO", 0, 0));
        Manager::SetDefaultParameters(parameters);
        Manager::SetDefaultPrinterIndex(1);
        Manager::GetDefaultPrinter().SetDefaultMargins(1, 2, 3, 4);
        // The unknown name gone makes the result E_FAIL, but the groups are stored without it:
        // Office becomes c and a, indexes 2 and 0, in the order given.
        EXPECT_EQ(Manager::SetPrinterGroups({"Office", "Shop"}, {"c;gone;a", "b"}), E_FAIL);
        // One name and no member list do not match, so the two groups above stay.
        Manager::SetPrinterGroups({"Uneven"}, {});
    });

    EXPECT_EQ(DefaultPrinterName(), "b");
    EXPECT_EQ(MarginsOf(Manager::GetDefaultPrinter()), (Margins{1, 2, 3, 4}));
    EXPECT_EQ(Manager::GetDefaultParameters().GetDPI(), 432);
    // The resolution comes back but the form does not: A1 ISO was chosen, and the form here is A4
    // ISO.
    EXPECT_EQ(Manager::GetDefaultParameters().GetCurrentForm().GetName(), "A4 ISO");

    VUXUnicodeString name;
    // The 7 must be gone afterwards: the call replaces the members and does not append to them.
    VUXRawCollint members = {7};
    Manager::GetPrinterGroupNameFromIndex(1, name);
    // Index 2 is past the two groups, so name keeps Shop from the call before.
    Manager::GetPrinterGroupNameFromIndex(2, name);
    Manager::GetPrinterGroupListFromIndex(0, members);
    EXPECT_EQ(Manager::GetPrinterGroupCount(), 2);
    EXPECT_EQ(name, "Shop");
    EXPECT_EQ(members, (VUXRawCollint{2, 0}));
}

TEST(PrinterManager, TwoHostProcessesKeepEachOthersChoices) {
    InstallPrinters({"a", "b"});
    // Reads the defaults before the child changes them, so this process holds an outdated
    // resolution that its end must not write over 432.
    EXPECT_NE(Manager::GetDefaultParameters().GetDPI(), 432);
    InChildProcess([] {
        VUXPrintParameters parameters = Manager::GetDefaultParameters();
        parameters.SetDPI(432);
        Manager::SetDefaultPrinterIndex(1);
        Manager::SetDefaultParameters(parameters);
    });
    // This process saves a choice of its own, and writes back the defaults it read when it ends.
    Manager::GetDefaultPrinter().SetDefaultMargins(1, 2, 3, 4);
    Manager::End();

    InChildProcess([] {
        EXPECT_EQ(Manager::GetDefaultParameters().GetDPI(), 432);
        EXPECT_EQ(DefaultPrinterName(), "b");
        // The margins were set on b, index 1: this process first asked for its default printer
        // after the child had chosen.
        EXPECT_EQ(MarginsOf(*Manager::GetPrinterList()[1]), (Margins{1, 2, 3, 4}));
    });
}

TEST(PrinterManager, AtTheEndOnlyWhatThisProcessChangedIsWrittenBack) {
    InstallPrinters({"a", "b"});
    // Asking for the default first makes this process show a before the child chooses b.
    EXPECT_EQ(DefaultPrinterName(), "a");
    InChildProcess([] {
        Manager::SetDefaultPrinterIndex(1);
        Manager::SaveDefaultParameters();
    });
    // Saves of its own bring the other session's choice into this process's copy of the settings.
    Manager::GetDefaultPrinter().SetDefaultMargins(1, 2, 3, 4);
    ASSERT_EQ(Settings().SaveOnDisk(), S_OK);
    // The parameters are changed in place, with no call to set or save them; the end must notice
    // the new resolution and write it, but leave the index alone.
    Manager::GetDefaultParameters().SetDPI(432);
    Manager::End();

    InChildProcess([] {
        EXPECT_EQ(Manager::GetDefaultParameters().GetDPI(), 432);
        EXPECT_EQ(DefaultPrinterName(), "b");
    });
}

/// One host chooses a printer and ends; then another, that cannot use that choice, comes and goes, each in a process of
/// its own.
void ExpectAChoiceToOutliveProcessesThatCannotUseIt(const IndexPlace& iPlace) {
    struct Case {
        const char* what;
        std::function<void()> choose;
        int index;  ///< Of the chosen printer, from 1.
        std::function<void()> cannotUseIt;
    };
    // Index 2 is c, stored as 3.
    const auto chooseC = [] { Manager::SetDefaultPrinterIndex(2); };
    // A failing list call leaves no printers, and that must not be taken for a reason to replace
    // the stored index.
    const auto spoolerFails = [] {
        vuxhost::FailWindowsCall(vuxhost::WindowsCall::kEnumPrinters);
        EXPECT_EQ(Manager::GetPrinterCount(), 0);
    };
    const Case cases[] = {
        {"a spooler that lists nothing", chooseC, 3, spoolerFails},
        {"fewer printers", chooseC, 3,
         [] {
             // With two printers the stored 3 fits none; a is shown, but 1 must not be written in
             // its place.
             InstallPrinters({"a", "b"});
             EXPECT_EQ(DefaultPrinterName(), "a");
         }},
        {"the default that it shows set again, with no printer", chooseC, 3,
         [&] {
             spoolerFails();
             // Setting the index that is shown anyway is no choice while the list is empty, so
             // even an explicit save keeps 3.
             Manager::SetDefaultPrinterIndex(Manager::GetDefaultPrinterIndex());
             Manager::SaveDefaultParameters();
         }},
        {"no plug-in",
         [] {
             PlugIn::Register();
             setenv("VUXPrintPlugIn", "PlugIn", 1);
             // The plug-in's printer is last in the list, at index 3, and is stored as 4.
             ASSERT_EQ(ListedPrinters(), (Texts{"a", "b", "c", "External"}));
             Manager::SetDefaultPrinterIndex(3);
         },
         4,
         [] {
             EXPECT_EQ(ListedPrinters(), (Texts{"a", "b", "c"}));
         }},
        {"the chosen printer removed, then a host without it",
         [] {
             StoreDescription("d");
             Manager::SetDefaultPrinterIndex(3);
         },
         4,
         [] {
             ASSERT_EQ(DefaultPrinterName(), "d");
             // Removing d leaves three printers and a stored 4, which neither the end nor the next
             // session may replace.
             VUXPrinterManagerDialog::RemovePrinter(3);
             Manager::End();
             EXPECT_EQ(ListedPrinters(), (Texts{"a", "b", "c"}));
         }},
    };
    InstallPrinters({"a", "b", "c"});
    for (const Case& process : cases) {
        // Clears what the last case stored. This process asks the manager for nothing itself, so
        // the children have just the files to go by.
        ForgetAllSettings();
        InChildProcess(process.choose);
        ASSERT_EQ(StoredIndex(iPlace), process.index) << process.what;
        InChildProcess(process.cannotUseIt);
        EXPECT_EQ(StoredIndex(iPlace), process.index) << process.what;
    }
}

TEST(PrinterManager, AChoiceOutlivesProcessesThatCannotUseIt) {
    ExpectAChoiceToOutliveProcessesThatCannotUseIt(kIndexOfHosts);
}

/// Another host process chooses while this one runs; this one saves its own settings and defaults, and ends.
void ExpectSavesToKeepWhatAnotherProcessChose(const IndexPlace& iPlace) {
    InstallPrinters({"a", "b", "c"});
    // Asks for the default first, so that this process shows a while the child stores 3 for c.
    EXPECT_EQ(DefaultPrinterName(), "a");
    InChildProcess([] { Manager::SetDefaultPrinterIndex(2); });
    // Saves of its own bring the other process's choice into this process's copy of the settings.
    Manager::GetDefaultPrinter().SetDefaultMargins(1, 2, 3, 4);
    ASSERT_EQ(Settings().SaveOnDisk(), S_OK);

    Manager::GetDefaultParameters().SetDPI(432);
    // Three ways to save follow: an explicit save after a change in place, a new set of defaults,
    // and the end. None may put back the 1 that stands for a.
    Manager::SaveDefaultParameters();
    EXPECT_EQ(StoredIndex(iPlace), 3);
    VUXPrintParameters parameters = Manager::GetDefaultParameters();
    parameters.SetDPI(300);
    Manager::SetDefaultParameters(parameters);
    EXPECT_EQ(StoredIndex(iPlace), 3);
    Manager::End();
    EXPECT_EQ(StoredIndex(iPlace), 3);

    InChildProcess([] {
        EXPECT_EQ(DefaultPrinterName(), "c");
        EXPECT_EQ(Manager::GetDefaultParameters().GetDPI(), 300);
    });
}

TEST(PrinterManager, SavingTheDefaultsKeepsWhatAnotherProcessChose) {
    ExpectSavesToKeepWhatAnotherProcessChose(kIndexOfHosts);
}

/// Two host processes run at once and choose in turn.
void ExpectTheLastChoiceToWinAtItsSave(const IndexPlace& iPlace) {
    InstallPrinters({"a", "b", "c"});
    EXPECT_EQ(DefaultPrinterName(), "a");
    InChildProcess([] { Manager::SetDefaultPrinterIndex(2); });
    // This process's copy of the settings still holds the index of a.
    Manager::SetDefaultPrinterIndex(0);
    Manager::End();
    // Index 0 was shown already, yet setting it is a choice here, where the printer exists; it
    // replaces the child's 3 with 1.
    EXPECT_EQ(StoredIndex(iPlace), 1);

    Manager::SetDefaultPrinterIndex(2);
    Manager::SaveDefaultParameters();
    InChildProcess([] { Manager::SetDefaultPrinterIndex(1); });
    // The choice of c was saved above, so none is left to write: the end must keep the child's
    // later 2 and not store 3 again.
    Manager::End();
    EXPECT_EQ(StoredIndex(iPlace), 2);
}

TEST(PrinterManager, TheProcessThatChoseLastWinsAtItsSave) { ExpectTheLastChoiceToWinAtItsSave(kIndexOfHosts); }

/// Runs the current test again in an automated run that keeps every Windows printer.
[[nodiscard]] bool RerunsAsAutomatedRun() {
    // The result is true in the process that starts the second run and false inside that run, so
    // callers return on true; one that went on would run its body without the automated run's
    // environment.
    return RerunsWithEnvironment(
        {{"VKS_QTR_IN", "1"}, {"VUXQTRPrintersPath", SandboxPath("run")}, {"VUXQTRKeepAllWindowsPrinters", "1"}});
}

TEST(PrinterManager, AnAutomatedRunKeepsAnotherRunsChoiceAlike) {
    if (RerunsAsAutomatedRun()) return;
    ExpectAChoiceToOutliveProcessesThatCannotUseIt(kIndexOfAutomatedRuns);
    // The automated run's index goes to its own repository and leaves that of hosts without one.
    EXPECT_EQ(StoredIndex(kIndexOfHosts), 0);
}

TEST(PrinterManager, AnAutomatedRunSavesOnlyItsOwnChoiceAlike) {
    if (RerunsAsAutomatedRun()) return;
    // Runs in a child, so that the manager's state is gone with it; with the files removed too,
    // the second helper starts with a as its default, as it expects.
    InChildProcess([] { ExpectTheLastChoiceToWinAtItsSave(kIndexOfAutomatedRuns); });
    ForgetAllSettings();
    ExpectSavesToKeepWhatAnotherProcessChose(kIndexOfAutomatedRuns);
    EXPECT_EQ(StoredIndex(kIndexOfHosts), 0);
}

TEST(PrinterManager, ASpoolerThatListsNothingLeavesTheWindowsDefaultToBeLookedUpLater) {
    InstallPrinters({"a", "b", "c"});
    vuxhost::SetProfilePrinter("c");
    StoreDescription("d");
    ASSERT_EQ(Settings().SaveOnDisk(), S_OK);
    InChildProcess([] {
        vuxhost::FailWindowsCall(vuxhost::WindowsCall::kEnumPrinters);
        // The stored d is the one printer left and is shown at index 0. Saving that as 1 would
        // mean a once Windows lists its printers again.
        EXPECT_EQ(DefaultPrinterName(), "d");
        Manager::End();
        EXPECT_EQ(StoredIndex(kIndexOfHosts), 0);

        vuxhost::FailWindowsCall(vuxhost::WindowsCall::kEnumPrinters, false);
        // With a, b, c and d listed, the Windows default c is at index 2 and now gets stored as 3.
        EXPECT_EQ(DefaultPrinterName(), "c");
    });
    EXPECT_EQ(StoredIndex(kIndexOfHosts), 3);
}

/// Another host process, started now and so before this one changes anything, that runs its body when told to.
class WaitingProcess {
public:
    explicit WaitingProcess(const std::function<void()>& iBody) {
        EXPECT_EQ(pipe(_go.data()), 0);
        // Output still buffered at the fork would otherwise be printed by both processes.
        std::fflush(nullptr);
        _child = fork();
        if (_child != 0) return;
        // The child must drop its own copy of the writing end, or the read below would not see the
        // pipe close when the parent ends without calling Run().
        close(_go[1]);
        char go = 0;
        // Blocks until Run() writes its byte; a pipe closed without one gives 0 instead, and the
        // body is skipped.
        const bool isTold = read(_go[0], &go, 1) == 1;
        if (isTold) iBody();
        // Leaves by exit, since a return would run the rest of the test a second time in the
        // child. Failed expectations reach the parent as the exit status.
        std::exit(isTold && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // A copy would share the pipe and the child, which can be used up just once.
    WaitingProcess(const WaitingProcess&) = delete;
    WaitingProcess& operator=(const WaitingProcess&) = delete;

    /// Runs the body there and waits for the process to end.
    void Run() {
        // Call this once, as it uses up the pipe and the child. Waiting for the exit lets the
        // caller rely on what the other process stored.
        close(_go[0]);
        EXPECT_EQ(write(_go[1], "g", 1), 1);
        close(_go[1]);
        int status = -1;
        ASSERT_EQ(waitpid(_child, &status, 0), _child);
        EXPECT_EQ(status, 0) << "the other process failed";
    }

private:
    std::array<int, 2> _go = {-1, -1};
    pid_t _child = -1;
};

/// A host that stores the default printer's index on purpose as it begins, though it shows no printer, while another
/// host process chooses one of two printers that it stores. Each case is a process of its own; the test harness
/// hides every Windows printer of these names.
void ExpectAnIndexStoredOnPurposeToLeaveALaterChoiceAlone(const IndexPlace& iPlace) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"list mode 1 without a plug-in", [] { setenv("VUXPrinterListMode", "1", 1); }},
        {"the Windows default, first looked up", [] { vuxhost::SetProfilePrinter("c"); }},
    };
    InstallPrinters({"a", "b", "c"});
    for (const auto& [what, setUp] : cases) {
        ForgetAllSettings();
        InChildProcess([&] {
            // Forked before setUp(), so the list mode and the profile printer set there stay out
            // of the other process.
            WaitingProcess other([] {
                StoreDescription("d");
                StoreDescription("e");
                Manager::SetDefaultPrinterIndex(1);
            });
            setUp();
            // Asking for the count begins this host's session before the other process chooses.
            EXPECT_EQ(Manager::GetPrinterCount(), 0) << what;
            other.Run();
            // The other process lists d and e, so its index 1 is e, stored as 2.
            ASSERT_EQ(StoredIndex(iPlace), 2) << what;
            Manager::End();
            EXPECT_EQ(StoredIndex(iPlace), 2) << what;
        });
    }
}

TEST(PrinterManager, AnIndexStoredOnPurposeIsSavedAtOnceEvenWithoutPrinters) {
    // Without VUXQTRPrintersPath the index stays in the repository of hosts, even under
    // VKS_QTR_IN. VUXQTRKeepAllWindowsPrinters is left out here and in the next test, so that a, b
    // and c stay hidden.
    if (RerunsWithEnvironment({{"VKS_QTR_IN", "1"}})) return;
    ExpectAnIndexStoredOnPurposeToLeaveALaterChoiceAlone(kIndexOfHosts);
}

TEST(PrinterManager, AnAutomatedRunSavesTheWindowsDefaultAtOnceAlike) {
    if (RerunsWithEnvironment({{"VKS_QTR_IN", "1"}, {"VUXQTRPrintersPath", SandboxPath("run")}})) return;
    ExpectAnIndexStoredOnPurposeToLeaveALaterChoiceAlone(kIndexOfAutomatedRuns);
}

/// This host has read the settings and found no default printer stored when another host process chooses one; the
/// Windows default, which this one looks up only then, must not replace it. Each case is a process of its own.
void ExpectTheWindowsDefaultToLeaveAChoiceMadeMeanwhile(const IndexPlace& iPlace) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a spooler that listed nothing at the first begin",
         [] {
             // This session reads the settings but has no printers; the next one begins in the
             // same process, after the other's choice.
             vuxhost::FailWindowsCall(vuxhost::WindowsCall::kEnumPrinters);
             EXPECT_EQ(Manager::GetPrinterCount(), 0);
             Manager::End();
             vuxhost::FailWindowsCall(vuxhost::WindowsCall::kEnumPrinters, false);
         }},
        {"the settings taken long before the first begin",
         [] {
             // Both repositories are opened but no printer is asked for, so what was read is
             // outdated by the time the default is.
             Manager::GetPrintersSettingsCtl();
             vuxprt::PrintSettings();
         }},
    };
    InstallPrinters({"a", "b", "c"});
    vuxhost::SetProfilePrinter("b");
    for (const auto& [what, readTheSettings] : cases) {
        ForgetAllSettings();
        InChildProcess([&] {
            readTheSettings();
            InChildProcess([] { Manager::SetDefaultPrinterIndex(2); });
            ASSERT_EQ(StoredIndex(iPlace), 3) << what;
            // The profile says b, which would be stored as 2; the child's 3 has to be noticed
            // first, so that c is the default.
            EXPECT_EQ(DefaultPrinterName(), "c") << what;
            Manager::End();
            EXPECT_EQ(StoredIndex(iPlace), 3) << what;
        });
    }
}

/// The Windows default's cases, once for the index of hosts and once, in a process of its own, for that of automated
/// runs.
class WindowsDefault : public testing::TestWithParam<IndexPlace> {
protected:
    /// True in the first process of an automated run's case, which should then return.
    bool RerunsWhereItMust() const { return IsOfAutomatedRuns() && RerunsAsAutomatedRun(); }

private:
    // Compares the text of the keys, DefPrinter and DefaultPrinter. For hosts the answer is false,
    // and no second run is started.
    bool IsOfAutomatedRuns() const { return std::string_view(GetParam().key) == kIndexOfAutomatedRuns.key; }
};

INSTANTIATE_TEST_SUITE_P(PrinterManager, WindowsDefault, testing::Values(kIndexOfHosts, kIndexOfAutomatedRuns),
                         [](const testing::TestParamInfo<IndexPlace>& iInfo) {
                             // Follows the order of the values above: index 0 is the place of
                             // hosts.
                             return iInfo.index == 0 ? "OfHosts" : "OfAutomatedRuns";
                         });

TEST_P(WindowsDefault, LeavesAChoiceMadeMeanwhile) {
    if (RerunsWhereItMust()) return;
    ExpectTheWindowsDefaultToLeaveAChoiceMadeMeanwhile(GetParam());
}

/// This host found no default printer stored and looks the Windows default up, when another host process begins,
/// chooses and ends; until this one's save, nothing is stored that it could see. The save keeps the other's choice, and
/// this host takes it as its default.
void ExpectAChoiceMadeDuringTheLookUpToStay(const IndexPlace& iPlace) {
    InstallPrinters({"a", "b", "c"});
    vuxhost::SetProfilePrinter("b");
    ForgetAllSettings();
    InChildProcess([&] {
        WaitingProcess other([] { Manager::SetDefaultPrinterIndex(2); });
        // The hook runs the other process to its end in the middle of the look-up, which fixes an
        // order that would otherwise depend on timing.
        vuxhost::WhenProfileIsRead([&] { other.Run(); });
        EXPECT_EQ(DefaultPrinterName(), "c");
        // Checked before the end as well, because the save belongs to the look-up: it must find
        // the 3 there and not write 2 for b.
        EXPECT_EQ(StoredIndex(iPlace), 3);
        Manager::End();
        EXPECT_EQ(StoredIndex(iPlace), 3);
    });
    // Without the other process, the Windows default is stored, and stays stored.
    ForgetAllSettings();
    // Shows that the look-up does store something when left alone: b is at index 1 and is saved as
    // 2 before the end.
    InChildProcess([&] {
        EXPECT_EQ(DefaultPrinterName(), "b");
        EXPECT_EQ(StoredIndex(iPlace), 2);
        Manager::End();
        EXPECT_EQ(StoredIndex(iPlace), 2);
    });
}

TEST_P(WindowsDefault, LeavesAChoiceMadeWhileItIsLookedUp) {
    if (RerunsWhereItMust()) return;
    ExpectAChoiceMadeDuringTheLookUpToStay(GetParam());
}

/// Settings that hold no index that anyone chose, though they hold the key: the Windows default is this host's
/// default all the same. Each case is a process of its own.
void ExpectTheWindowsDefaultWhereNoUsableIndexIsStored(const IndexPlace& iPlace) {
    const std::string file = "config/vuxprt/" + std::string(iPlace.repository) + ".json";
    const std::string key = iPlace.key;
    // The Windows default b, at index 1, replaces the 0 and the text with 2. The locked key is not
    // written, so its file still gives 0, though b is the default there too.
    const struct {
        const char* what;
        std::string settings;
        int stored;  ///< What the file holds after the end.
    } cases[] = {
        {"an index of 0", R"({"values":{")" + key + R"(":0}})", 2},
        {"a text in place of the index", R"({"values":{")" + key + R"(":"b"}})", 2},
        {"a locked key without a value", R"({"values":{},"locked":[")" + key + R"("]})", 0},
    };
    InstallPrinters({"a", "b", "c"});
    vuxhost::SetProfilePrinter("b");
    for (const auto& [what, settings, stored] : cases) {
        ForgetAllSettings();
        WriteFile(file, settings);
        InChildProcess([&] {
            EXPECT_EQ(DefaultPrinterName(), "b") << what;
            Manager::End();
            EXPECT_EQ(StoredIndex(iPlace), stored) << what;
        });
    }
}

TEST_P(WindowsDefault, IsTakenWhereTheStoredIndexIsOfNoUse) {
    if (RerunsWhereItMust()) return;
    ExpectTheWindowsDefaultWhereNoUsableIndexIsStored(GetParam());
}

TEST(PrinterManager, OlderSettingsGiveOnlyWhatTheirVersionHeld) {
    VUXPrintParameters parameters;
    parameters.SetDPI(432);
    parameters.GetVisuParameters()->SetClipToSheet(7);
    VUXPrintVisuParameters apart;
    apart.SetClipToSheet(6);
    // A row holds the version, the expected resolution and the expected clip value. Version 3
    // takes neither setting and gives 150 and 1; 5 takes the resolution; 6 adds the clip from
    // DefaultVisuParameters, which is 6; 7 takes it from DefaultParameters, which is 7.
    const std::array<int, 3> cases[] = {{3, 150, 1}, {5, 432, 1}, {6, 432, 6}, {7, 432, 7}};
    for (const auto& [version, dpi, clip] : cases) {
        // Ends the session of the row before, so that the next request reads the settings written
        // here.
        Manager::End();
        vuxprt::PrintSettings()->WriteSetting("Version", &version);
        vuxprt::PrintSettings()->WriteSetting("DefaultParameters", &parameters);
        vuxprt::PrintSettings()->WriteSetting("DefaultVisuParameters", &apart);
        EXPECT_EQ(Manager::GetDefaultParameters().GetDPI(), dpi) << version;
        EXPECT_EQ(Manager::GetDefaultParameters().GetVisuParameters()->GetClipToSheet(), clip) << version;
    }
}

TEST(PrinterManager, TheDefaultUnitFollowsTheHost) {
    // Setting a unit does not change the one returned; the host's LENGTH setting decides, as the
    // cases below show.
    Manager::SetDefaultUnit(kUnitInch);
    EXPECT_EQ(Manager::GetDefaultUnit(), kUnitMillimetre);
    // The numbers do not keep their order: 5 gives 5 but 6 gives 4, and 10 gives 0 as 0 does. The
    // setting is read anew for each request, with no end of the session between them.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 1}, {4, 3}, {5, 5}, {6, 4}, {9, 8}, {10, 0}};
    for (const auto& [length, unit] : cases) {
        VUXAdopt(VUXSettingRepository::GetRepository("cke"))->WriteSetting("LENGTH", &length);
        EXPECT_EQ(Manager::GetDefaultUnit(), unit) << length;
    }
}

TEST(PrinterManager, AnAutomatedRunTakesItsPrintersFromAFolder) {
    if (RerunsWithEnvironment(
            {{"VKS_QTR_IN", "1"}, {"VUXQTRPrintersPath", SandboxPath("run")}, {"VUXPrintersPath", "/"}})) {
        return;
    }
    vuxhost::InstallPrinter({.name = "Hidden"});
    // Two of the five files give a printer. The others have no name before the extension, export
    // NONE, or end in .bak; an extension in upper case counts as well.
    WriteFile("run/Printers/a.plot_cfg", "*COM Text\n*EXPORT EPS\n");
    WriteFile("run/Printers/.plot_cfg", "*COM Nameless\n*EXPORT EPS\n");
    WriteFile("run/Printers/rejected.plot_cfg", "*COM Rejected\n*EXPORT NONE\n");
    WriteFile("run/Printers/b.XML", "<printer name='Xml'/>");
    WriteFile("run/Printers/c.xml.bak", "<printer name='Backup'/>");
    StoreDescription("Locked");
    Settings().SetLock("Setting : 1-Locked", 1);
    // Counted from 1, so 3 is index 2 in the list below, which is Text.
    const int third = 3;
    vuxprt::PrintSettings()->WriteSetting("DefaultPrinter", &third);

    EXPECT_EQ(ListedPrinters(), (Texts{"Locked", "Microsoft Print to PDF", "Text", "Xml"}));
    EXPECT_EQ(DefaultPrinterName(), "Text");
    EXPECT_TRUE(Manager::GetPrinterFromIndex(0).IsLock());
    EXPECT_FALSE(Manager::GetPrinterFromIndex(2).IsLock());
    unsigned int index = 0;
    // The controller has no default of its own stored: the 3 was taken from "Print".
    EXPECT_EQ(Settings().GetDefPrinter(index), E_FAIL);

    VUXUnicodeString drivers;
    Manager::GetDriverCfgPath(drivers);
    // Taken from the run's folder although VUXPrintersPath names another one.
    EXPECT_EQ(drivers.Bytes(), SandboxPath("run/Drivers.cfg"));
}

TEST(PrinterManager, AnImportedPrinterLivesInTheSettingsAndCanBeExported) {
    InChildProcess([] {
        Manager::importPrinter(WriteFile("in.plot_cfg",
                                         "*COM Plotter\n*EXPORT EPS\n*DEFAULTFORMAT A3 ISO\n"
                                         "*BEGIN_WINDOWS_EXEC\necho a > b\n*END_WINDOWS_EXEC\n"));
    });
    // With the source file gone, the form and the script can come from the settings alone.
    std::filesystem::remove(SandboxPath("in.plot_cfg"));

    ASSERT_EQ(ListedPrinters(), (Texts{"Microsoft Print to PDF", "Plotter"}));
    // The device name is the key in the settings, with a hexadecimal part before the printer's
    // name.
    EXPECT_THAT(Manager::GetPrinterFromIndex(1).GetDeviceName().Bytes(), MatchesRegex("Setting : [0-9a-f]+-Plotter"));
    Manager::exportPrinter(1, SandboxPath("out.xml"));
    const VUXPrinter exported = ReadPrinter(SandboxPath("out.xml"));
    EXPECT_EQ(FormText(exported.GetDefaultForm()), "A3 ISO 297x420 portrait");
    EXPECT_EQ(LinesOf(exported.GetWindowsExecutionScript()), Texts{"echo a > b"});
}

TEST(PrinterManager, APrinterOfAVeryLongNameIsFoundAgain) {
    vuxhost::RemoveAllPrinters();
    std::string name = "x";
    // The name takes 601 bytes in UTF-8, one for x and two for each é. The x puts the letters at
    // odd offsets, so a cut at an even length would split one.
    for (int letter = 0; letter < 300; ++letter) name += "é";
    Manager::importPrinter(WriteFile("in.xml", "<printer name='" + name + "'/>"));
    Manager::End();
    EXPECT_EQ(ListedPrinters(), Texts{name});
}

TEST(PrinterManager, RenamingReplacesThePrinterOfThatNameAndTellsSubscribers) {
    vuxhost::RemoveAllPrinters();
    StoreDescription("a");
    StoreDescription("b");
    VUXPrinter& renamed = Manager::GetPrinterFromIndex(1);
    Texts events;
    Manager::GetInstance()->AddCallback(Manager::PrinterChanged(), [&](VUXNotification*) { events.push_back("list"); });
    Manager::GetInstance()->AddCallback(Manager::PrinterNameChanged(), [&](VUXNotification* iNotification) {
        const auto* change = VUXDynamicCast<VUXPrinterChangedNotification>(iNotification);
        events.push_back((change->GetOldName() + ">" + change->GetNewName()).Bytes());
    });

    Manager::ChangePrinterName(&renamed, Manager::GetPrinterFromIndex(0).GetDescription());

    // The change of the list is told first, then the replaced a with an empty new name, and last
    // the renaming of b.
    EXPECT_EQ(events, (Texts{"list", "a>", "b>a"}));
    // The object stays the same and moves to index 0, so the reference taken above still holds.
    EXPECT_EQ(&Manager::GetPrinterFromIndex(0), &renamed);
    // Both old settings are gone, and the renamed printer is stored again by SaveDescription(),
    // under a new key with 32 hexadecimal digits in place of the 1.
    EXPECT_EQ(StoredDescriptions(), Texts{});
    renamed.SaveDescription();
    EXPECT_THAT(StoredDescriptions(), testing::ElementsAre(MatchesRegex("Setting : [0-9a-f]{32}-a")));
}

TEST(PrinterManager, RenamingAlsoReplacesANamesakeFurtherDownTheList) {
    vuxhost::RemoveAllPrinters();
    const std::string file = WriteFile("in.xml", "<printer name='twin'/>");
    Manager::importPrinter(file);
    Manager::importPrinter(file);
    VUXPrinter& first = Manager::GetPrinterFromIndex(0);
    // The new name equals the old one, and still the other twin is removed while this one stays.
    Manager::ChangePrinterName(&first, "twin");
    EXPECT_EQ(Manager::GetPrinterList(), VUXListPtrVUXPrinter{&first});
}

TEST(PrinterManager, NewPrintersTakeTheFirstFreeNumber) {
    vuxhost::RemoveAllPrinters();
    EXPECT_EQ(VUXPrinterManagerDialog::CreatePrinter(), 0);
    EXPECT_EQ(VUXPrinterManagerDialog::CreatePrinter(), 1);
    VUXPrinterManagerDialog::RemovePrinter(0);
    // Number 0000 is free again and is reused, but the printer goes to the end, so the list is not
    // in the order of names.
    VUXPrinterManagerDialog::CreatePrinter();
    EXPECT_EQ(ListedPrinters(), (Texts{"Printer  0001", "Printer  0000"}));
}

TEST(PrinterManager, TheDriverPathIsTheLastOrFirstOfAList) {
    const auto pathFor = [](const char* iStored) {
        Settings().SetDriverCfgPath(iStored);
        // An empty setting has to clear this text, not leave it.
        VUXUnicodeString path = "preset";
        Manager::GetDriverCfgPath(path);
        return path.Bytes();
    };
    setenv("SITE", "/first;/second", 1);
    EXPECT_EQ(pathFor(""), "");
    EXPECT_EQ(pathFor("${SITE}"), "/second");
    // Expands to /first;/second\cfg; and gives the last item that is not empty, with the backslash
    // turned into a slash.
    EXPECT_EQ(pathFor("%SITE%\\cfg;"), "/second/cfg");
    // An unset variable and a lone percent sign stay as text; SITE must not be matched as the
    // start of the longer name.
    EXPECT_EQ(pathFor("/$SITE_UNSET/100%"), "/$SITE_UNSET/100%");
    setenv("PRINTER_CREATION_DIR_FIRST", "1", 1);
    EXPECT_EQ(pathFor("$SITE"), "/first");
}

TEST(PrinterManager, RawDataIsSpooledOnceWhateverTheCopies) {
    // These 8199 bytes are two blocks of 4096 and 7 more, so the loss of a short last block would
    // show.
    const std::string data(2 * 4096 + 7, '\x1b');
    const VUXPrintStream stream(WriteFile("plot.prn", data), "HPGL2");
    Manager::Write(Manager::GetDefaultPrinter(), stream, 0);
    Manager::Write(Manager::GetDefaultPrinter(), stream, 3);

    vuxhost::FailWindowsCall(vuxhost::WindowsCall::kWritePrinter);
    Manager::Write(Manager::GetDefaultPrinter(), stream, 1);
    vuxhost::FailWindowsCall(vuxhost::WindowsCall::kStartDocPrinter);
    testing::internal::CaptureStderr();
    Manager::Write(Manager::GetDefaultPrinter(), stream, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Print: StartDocPrinter failure\n");

    const std::vector<vuxhost::SpooledJob> jobs = vuxhost::SpooledJobs();
    // One job comes from four calls: three copies make a single job, and neither zero copies nor
    // the two failures add another.
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].document + "/" + jobs[0].dataType, "OBRIX L5 Raw Data/RAW");
    EXPECT_EQ(ReadFile(jobs[0].file), data);
    // Handles must be closed on the failing paths too.
    EXPECT_EQ(vuxhost::OpenWindowsHandles(), 0);
}

TEST(PrintersSettings, ListsAtMostAnArrayOfDescriptions) {
    // The driver path shares the settings with the descriptions and must not be listed as one.
    Settings().SetDriverCfgPath("not a printer");
    for (int number = 0; number < 256; ++number) StoreDescription(std::to_string(number));
    // Of the 256 stored, one is left out.
    EXPECT_EQ(StoredDescriptions().size(), 255U);
    EXPECT_EQ(StoredDescriptions().front(), "Setting : 1-0");
    EXPECT_EQ(Settings().Initialize(), E_FAIL);
}

TEST(PrintersSettings, CancelsWhatWasNotCommitted) {
    StoreDescription("kept");
    Settings().CommitModification();
    StoreDescription("dropped");
    // Goes back to the last commit, so dropped is removed and kept stays.
    Settings().CancelModification();
    EXPECT_EQ(StoredDescriptions(), Texts{"Setting : 1-kept"});

    VUXUnicodeString value = "preset";
    // A missing setting gives a failure and leaves the caller's text as it was.
    EXPECT_EQ(Settings().GetPrinterSetting("Setting : 1-dropped", value), E_FAIL);
    EXPECT_EQ(Settings().DeletePrinterSetting("Setting : 1-dropped"), E_FAIL);
    EXPECT_EQ(value, "preset");
}

TEST(PrintersSettings, RefusesToSaveSettingsOfVersionZero) {
    EXPECT_EQ(Settings().SaveOnDisk(), S_OK);
    const int version = 0;
    // The version is written through another handle, yet the controller sees it. With 0 it refuses
    // to save, and a printer's SaveDescription() then gives 0.
    VUXAdopt(VUXSettingRepository::GetRepository("VUXPrintersSettings"))->WriteSetting("Version", &version);
    EXPECT_EQ(Settings().SaveOnDisk(), E_FAIL);
    EXPECT_EQ(DescribedBy("Setting : 1-unsaved").SaveDescription(), 0);
}

}  // namespace
}  // namespace vuxtest
