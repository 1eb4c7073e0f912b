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

/// What a line names after "rem Default:"; nothing for any other line.
std::optional<VUXUnicodeString> ScriptDefaultOf(const VUXUnicodeString& iLine);

/// Gives the printer a run-time script that writes into the temporary directory, one file for each sheet.
void UseDefaultRunTimeScript(VUXPrinter& ioPrinter);
/// Gives the printer an execution script that only says whether the file was written.
void UseDefaultExecutionScript(VUXPrinter& ioPrinter, const VUXUnicodeString& iQueue);

/// Runs a script iTimes and waits for each run. False when its batch file cannot be created.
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
