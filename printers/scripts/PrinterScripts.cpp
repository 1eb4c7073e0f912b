#include "printers/scripts/PrinterScripts.h"

#include <algorithm>

#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/windows/shell/VUXProcess.h"
#include "printers/common/TextPieces.h"
#include "printers/scripts/ScratchFile.h"

namespace vuxprt {
namespace {

constexpr std::string_view kDefaultRemark = "rem Default:";
constexpr const char* kListSorted = R"(set | %windir%\System32\sort /rec 65535 > )";
constexpr const char* kList = "set > ";

VUXUnicodeString DefaultRemark(const VUXUnicodeString& iValue) {
    return VUXUnicodeString(kDefaultRemark) + OnOneLine(iValue);
}

/// Keeps a batch line from finding variables in the text.
VUXUnicodeString Unexpandable(VUXUnicodeString iText) {
    iText.ReplaceAll("%", "%%");
    return iText;
}

/// The path as one word of a batch line.
VUXUnicodeString Quoted(const ScratchFile& iFile) { return "\"" + Unexpandable(iFile.Path()) + "\""; }

/// The command that names a job's file. iName may use variables; iFolder is quoted when it holds batch syntax.
VUXUnicodeString SetOutputCommand(const VUXUnicodeString& iFolder, const char* iName) {
    const VUXUnicodeString assignment = kOutputAssignment + VUXMakePath(Unexpandable(iFolder), iName);
    const bool isPlain = iFolder.Bytes().find_first_of("&|<>^") == std::string::npos;
    return "set " + (isPlain ? assignment : "\"" + assignment + "\"");
}

/// The batch language cannot quote a quote or a line break, which Windows allows in no path either.
bool IsUsable(const ScratchFile& iFile) {
    return iFile && iFile.Path().Bytes().find_first_of("\"\r\n") == std::string::npos;
}

VUXPrinter::Script BetweenListings(const VUXPrinter::Script& iScript, const char* iListCommand,
                                   const ScratchFile& iBefore, const ScratchFile& iAfter) {
    VUXPrinter::Script lines = {"@echo off", iListCommand + Quoted(iBefore)};
    lines.Append(iScript);
    lines.Append(iListCommand + Quoted(iAfter));
    return lines;
}

/// The file was made empty beforehand, so it is the environment, which never is, that shows the listing was reached.
std::optional<std::string> ReadListing(const ScratchFile& iFile) {
    std::optional<std::string> listing = VUXReadFile(iFile.Path());
    return listing && !listing->empty() ? listing : std::nullopt;
}

/// Each difference in the report is a rule, the lines of the first file, a rule, those of the second and a rule.
EnvironmentChanges ParseComparison(std::string_view iReport) {
    constexpr int kSectionCount = 3;
    constexpr int kSecondFileSection = 2;
    EnvironmentChanges changes;
    int section = 0;
    for (const std::string_view line : Lines(iReport)) {
        if (line.empty()) continue;
        changes.comparisonHadOutput = true;
        if (line.starts_with("Comparing")) {
            section = 0;
        } else if (line.starts_with("*****")) {
            section = (section + 1) % kSectionCount;
        } else if (section == kSecondFileSection) {
            changes.assignments.emplace_back(line);
        }
    }
    return changes;
}

}  // namespace

void PublishOutputPath(const VUXUnicodeString& iPath) {
    // The environment may go on pointing at the text.
    static std::string assignment;
    assignment = kOutputAssignment + iPath.Bytes();
    VUXPutEnv(assignment.c_str());
}

std::optional<VUXUnicodeString> ScriptDefaultOf(const VUXUnicodeString& iLine) {
    if (!iLine.Bytes().starts_with(kDefaultRemark)) return std::nullopt;
    return iLine.Bytes().substr(kDefaultRemark.size());
}

void UseDefaultRunTimeScript(VUXPrinter& ioPrinter) {
    const VUXUnicodeString folder = OnOneLine(VUXMMCFile::GetTmpDirectory());
    const VUXUnicodeString singleFile = VUXMakePath(folder, kFixedOutputName);
    ioPrinter.SetWindowsRuntimeScript({
        DefaultRemark(singleFile),
        "if %VUXPRT_DOC_SHEETS_COUNT%==1  goto OneSheet",
        "    " + SetOutputCommand(folder, "vuxout_%VUXPRT_DOC_SHEETS_NUM%.out"),
        "    goto End",
        ":OneSheet",
        "    " + SetOutputCommand(folder, kFixedOutputName),
        ":End",
    });
    ioPrinter.SetRunTimeDefault(singleFile);
}

void UseDefaultExecutionScript(VUXPrinter& ioPrinter, const VUXUnicodeString& iQueue) {
    ioPrinter.SetWindowsExecutionScript({
        DefaultRemark(iQueue),
        R"(if exist "%VUXOUT%" echo "Generated file written on %VUXOUT%")",
        R"(if not exist "%VUXOUT%" echo "The file %VUXOUT% doesn't exist.")",
    });
    ioPrinter.SetExecDefault(iQueue);
}

bool RunScript(const VUXPrinter::Script& iScript, int iTimes) {
    std::string text;
    for (const VUXUnicodeString& line : iScript) text += line.Bytes() + "\r\n";
    const ScratchFile batch = ScratchFile::Batch(text);
    if (!batch) return false;
    for (int run = 0; run < iTimes; ++run) VUXStartProcess(batch.Path().CStr());
    return true;
}

std::optional<EnvironmentChanges> CompareWithSystemTools(const VUXPrinter::Script& iScript) {
    const ScratchFile before = ScratchFile::Listing();
    const ScratchFile after = ScratchFile::Listing();
    const ScratchFile differences = ScratchFile::Listing();
    if (!IsUsable(before) || !IsUsable(after) || !IsUsable(differences)) return std::nullopt;

    VUXPrinter::Script lines = BetweenListings(iScript, kListSorted, before, after);
    lines.Append("fc /L " + Quoted(before) + " " + Quoted(after) + " > " + Quoted(differences));
    if (!RunScript(lines)) return std::nullopt;
    // Without a working sort both listings stay empty, which is no failure: the other way is still open.
    if (ReadListing(before) && !ReadListing(after)) return std::nullopt;
    const std::optional<std::string> report = VUXReadFile(differences.Path());
    return report ? std::optional(ParseComparison(*report)) : std::nullopt;
}

std::optional<std::vector<std::string>> CompareListings(const VUXPrinter::Script& iScript) {
    const ScratchFile before = ScratchFile::Listing();
    const ScratchFile after = ScratchFile::Listing();
    if (!IsUsable(before) || !IsUsable(after)) return std::nullopt;
    if (!RunScript(BetweenListings(iScript, kList, before, after))) return std::nullopt;
    const std::optional<std::string> oldListing = ReadListing(before);
    const std::optional<std::string> newListing = ReadListing(after);
    if (!oldListing || !newListing) return std::nullopt;

    const std::vector<std::string_view> oldLines = Lines(*oldListing);
    std::vector<std::string> assignments;
    for (const std::string_view line : Lines(*newListing)) {
        if (!line.empty() && std::ranges::find(oldLines, line) == oldLines.end()) assignments.emplace_back(line);
    }
    return assignments;
}

}  // namespace vuxprt
