#include "printers/scripts/PrinterScripts.h"

#include <algorithm>

#include "framework/diagnostics/JobVariables.h"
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

/// Each ends a batch line: the interpreter also reads a Ctrl-Z as a line feed.
constexpr std::string_view kLineEnds("\0\r\n\x1a", 4);

/// What the interpreter leaves of a comment once it has replaced its percent signs, which it does before it looks for
/// a caret that ends the line and joins the next one to it. A doubled sign gives one and a lone one goes. Nothing when
/// the text names an argument (%0 to %9, %*, %~...) or a variable, set or not: the value may be empty or hold
/// anything, a caret or a line break among others, and no rule about where such a value ends the line is sure enough
/// to bet the next line on, so a comment holds none.
std::optional<std::string> ExpandedRemark(std::string_view iText) {
    std::string expanded;
    for (std::size_t at = 0; at < iText.size(); ++at) {
        if (iText[at] != '%') {
            expanded += iText[at];
            continue;
        }
        const char next = at + 1 < iText.size() ? iText[at + 1] : '\0';
        if (next == '%') {
            expanded += '%';
            ++at;
            continue;
        }
        const bool isArgument = (next >= '0' && next <= '9') || next == '*' || next == '~';
        if (isArgument || iText.find('%', at + 1) != std::string_view::npos) return std::nullopt;
    }
    return expanded;
}

/// Whether a script can expand the variable as the environment holds it now, whatever case it spells the name in.
bool IsCarried(const char* iName) {
    const char* value = VUXGetEnv(iName);
    return !value || InBatchLine(value, BatchPlace::Expanded).has_value();
}

/// Keeps a batch line from finding variables in the text.
VUXUnicodeString Unexpandable(VUXUnicodeString iText) {
    iText.ReplaceAll("%", "%%");
    return iText;
}

/// The first line of a default script; nothing when a comment cannot hold the value.
std::optional<VUXUnicodeString> DefaultRemark(const VUXUnicodeString& iValue) {
    const std::optional<VUXUnicodeString> remark = InBatchLine(iValue, BatchPlace::Remark);
    return remark ? std::optional(VUXUnicodeString(kDefaultRemark) + *remark) : std::nullopt;
}

/// The path as one word of a batch line. Only for a file that IsUsable.
VUXUnicodeString Quoted(const ScratchFile& iFile) {
    return "\"" + InBatchLine(iFile.Path(), BatchPlace::Quoted).value_or("") + "\"";
}

/// The command that names a job's file; nothing when iFolder cannot be written. iName may use variables. iFolder is
/// quoted when it holds batch syntax.
std::optional<VUXUnicodeString> SetOutputCommand(const VUXUnicodeString& iFolder, const char* iName) {
    if (const std::optional<VUXUnicodeString> plain = InBatchLine(iFolder, BatchPlace::Unquoted)) {
        return "set " + (kOutputAssignment + VUXMakePath(*plain, iName));
    }
    if (const std::optional<VUXUnicodeString> quoted = InBatchLine(iFolder, BatchPlace::Quoted)) {
        return "set \"" + (kOutputAssignment + VUXMakePath(*quoted, iName)) + "\"";
    }
    return std::nullopt;
}

/// Windows allows neither a quote nor a line break in a path, and the batch language could not write them.
bool IsUsable(const ScratchFile& iFile) { return iFile && InBatchLine(iFile.Path(), BatchPlace::Quoted); }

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

std::optional<VUXUnicodeString> InBatchLine(const VUXUnicodeString& iValue, BatchPlace iPlace) {
    const std::string& text = iValue.Bytes();
    if (text.find_first_of(kLineEnds) != std::string::npos) return std::nullopt;
    // The scripts never turn on delayed expansion, so an exclamation mark is data everywhere.
    switch (iPlace) {
        case BatchPlace::Remark: {
            // A comment is expanded too, and "%~" is a broken parameter there that ends the script. An odd run of
            // carets at the end of what the expansion leaves joins the next line to the comment; an even one is
            // plain carets. Quotes would make them plain too, but they are not counted on. The text stays as it is
            // otherwise: the default is read from it, and doubled signs would be read back doubled.
            if (text.find("%~") != std::string::npos) return std::nullopt;
            const std::optional<std::string> expanded = ExpandedRemark(text);
            if (!expanded) return std::nullopt;
            const std::size_t kept = expanded->find_last_not_of('^');
            const std::size_t carets = expanded->size() - (kept == std::string::npos ? 0 : kept + 1);
            if (carets % 2 != 0) return std::nullopt;
            return iValue;
        }
        case BatchPlace::Unquoted:
            if (text.find_first_of("\"&|<>^") != std::string::npos) return std::nullopt;
            return Unexpandable(iValue);
        case BatchPlace::Quoted:
            if (text.find('"') != std::string::npos) return std::nullopt;
            return Unexpandable(iValue);
        case BatchPlace::Expanded:
            // A line is expanded once, so signs in a value stay; but a quote would end the word that holds it.
            if (text.find('"') != std::string::npos) return std::nullopt;
            return iValue;
    }
    return std::nullopt;
}

bool CanExpandPublishedValues(const VUXPrinter::Script& iScript) {
    std::string text;
    for (const VUXUnicodeString& line : iScript) text += line.Lowercased().Bytes() + '\n';
    // A script may name a variable in many ways (%NAME%, %NAME:~1%, !NAME!, %%NAME%% after "call"): any mention counts.
    const auto canExpand = [&](const char* iName) {
        return text.find(VUXUnicodeString(iName).Lowercased().Bytes()) == std::string::npos || IsCarried(iName);
    };
    return canExpand(kOutputVariable) && std::ranges::all_of(job_variables::kAll, canExpand);
}

void ForgetUncarriedValues() {
    // The environment may go on pointing at the texts that remove the variables.
    static const std::vector<std::string> removals = [] {
        std::vector<std::string> texts;
        for (const char* name : job_variables::kAll) texts.push_back(name + std::string("="));
        return texts;
    }();
    if (!IsCarried(kOutputVariable)) PublishOutputPath({});
    for (const std::string& removal : removals) {
        if (!IsCarried(removal.substr(0, removal.size() - 1).c_str())) VUXPutEnv(removal.c_str());
    }
}

std::optional<VUXUnicodeString> ScriptDefaultOf(const VUXUnicodeString& iLine) {
    if (!iLine.Bytes().starts_with(kDefaultRemark)) return std::nullopt;
    return iLine.Bytes().substr(kDefaultRemark.size());
}

void UseDefaultRunTimeScript(VUXPrinter& ioPrinter) {
    const VUXUnicodeString folder = VUXMMCFile::GetTmpDirectory();
    const std::optional<VUXUnicodeString> manySheets = SetOutputCommand(folder, "vuxout_%VUXPRT_DOC_SHEETS_NUM%.out");
    const std::optional<VUXUnicodeString> oneSheet = SetOutputCommand(folder, kFixedOutputName);
    // The default is what the first line names, and without that line there is none.
    ioPrinter.SetRunTimeDefault({});
    if (!manySheets || !oneSheet) return;

    const VUXUnicodeString singleFile = VUXMakePath(folder, kFixedOutputName);
    const std::optional<VUXUnicodeString> remark = DefaultRemark(singleFile);
    VUXPrinter::Script script;
    if (remark) script.Append(*remark);
    script.Append("if %VUXPRT_DOC_SHEETS_COUNT%==1  goto OneSheet");
    script.Append("    " + *manySheets);
    script.Append("    goto End");
    script.Append(":OneSheet");
    script.Append("    " + *oneSheet);
    script.Append(":End");
    ioPrinter.SetWindowsRuntimeScript(script);
    if (remark) ioPrinter.SetRunTimeDefault(singleFile);
}

void UseDefaultExecutionScript(VUXPrinter& ioPrinter, const VUXUnicodeString& iQueue) {
    const std::optional<VUXUnicodeString> remark = DefaultRemark(iQueue);
    VUXPrinter::Script script;
    if (remark) script.Append(*remark);
    script.Append(R"(if exist "%VUXOUT%" echo "Generated file written on %VUXOUT%")");
    script.Append(R"(if not exist "%VUXOUT%" echo "The file %VUXOUT% doesn't exist.")");
    ioPrinter.SetWindowsExecutionScript(script);
    ioPrinter.SetExecDefault(remark ? iQueue : VUXUnicodeString());
}

bool RunScript(const VUXPrinter::Script& iScript, int iTimes) {
    std::string text;
    for (const VUXUnicodeString& line : iScript) text += line.Bytes() + "\r\n";
    const ScratchFile batch = ScratchFile::Batch(text);
    if (!IsUsable(batch)) return false;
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
