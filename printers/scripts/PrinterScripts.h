#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printers/manager/VUXPrinter.h"

namespace vuxprt {

/// Names the file that a job on a described printer writes.
inline constexpr const char* kOutputVariable = "VUXOUT";
inline constexpr const char* kOutputAssignment = "VUXOUT=";
/// The file in the temporary directory that default scripts and recordings print into.
inline constexpr const char* kFixedOutputName = "vuxout.out";

void PublishOutputPath(const VUXUnicodeString& iPath);

/// Where a batch line holds a value of the library's, such as a path or a name, that must stay data there.
enum class BatchPlace {
    Remark,    ///< the rest of a "rem" line
    Unquoted,  ///< what follows "set NAME=" without quotes
    Quoted,    ///< between two double quotes of the line
    Expanded,  ///< the value of a variable that a line names
};

/// How iValue is written there; nothing when the batch language cannot carry it there. No place carries a line break,
/// and only a remark carries a double quote.
std::optional<VUXUnicodeString> InBatchLine(const VUXUnicodeString& iValue, BatchPlace iPlace);

/// False when the script names a variable that the library publishes and whose value it cannot carry.
bool CanExpandPublishedValues(const VUXPrinter::Script& iScript);
/// Removes from the environment each variable that the library publishes and whose value no batch line can carry, so
/// that a value refused for one job, or left by one whose scripts never named it, fails no later job.
void ForgetUncarriedValues();

/// What a line names after "rem Default:"; nothing for any other line.
std::optional<VUXUnicodeString> ScriptDefaultOf(const VUXUnicodeString& iLine);

/// Gives the printer a run-time script that writes into the temporary directory, one file for each sheet. Leaves the
/// script empty when a batch line cannot hold that directory, and the remark out when a comment cannot; the default is
/// then empty.
void UseDefaultRunTimeScript(VUXPrinter& ioPrinter);
/// Gives the printer an execution script that only says whether the file was written. Leaves the remark out, and the
/// default empty, when a comment cannot hold the queue's name.
void UseDefaultExecutionScript(VUXPrinter& ioPrinter, const VUXUnicodeString& iQueue);

/// Runs a script iTimes and waits for each run. False when its batch file cannot be created or named.
bool RunScript(const VUXPrinter::Script& iScript, int iTimes = 1);

/// The variables that a script sets, each as NAME=value.
struct EnvironmentChanges {
    std::vector<std::string> assignments;
    bool comparisonHadOutput = false;
};

// Two ways to learn what a script changes: each runs it once, between two listings of the environment. Both give
// nothing when a temporary file cannot be made or read, or when the script never reaches its end.

/// Has the system's tools sort and compare the listings.
std::optional<EnvironmentChanges> CompareWithSystemTools(const VUXPrinter::Script& iScript);
/// Compares the listings itself, for a system whose tools are missing or speak another language.
std::optional<std::vector<std::string>> CompareListings(const VUXPrinter::Script& iScript);

}  // namespace vuxprt
