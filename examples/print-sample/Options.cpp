/*
 * Turns the command line into an Options value, or throws UsageError. ParseOptions walks the
 * arguments once: an option that takes a value consumes the next argument as well, and a word
 * without leading dashes is collected as a file. What depends on the whole line, such as the
 * number of files and the paper's orientation, is settled after the walk.
 */
#include "examples/print-sample/Options.h"

#include <charconv>
#include <filesystem>
#include <vector>

namespace sample {
namespace {

VUXPrintForm ParsePaper(const std::string& iName) {
    std::string known;
    for (const VUXPrintForm& form : VUXPrintForm::GetStandardForms()) {
        if (form.GetName() == VUXPrintForm::kUserName) continue;
        // The suffix may be left out, so both "A4" and "A4 ISO" find the same form.
        if (form.GetName().Bytes() == iName || form.GetName().Bytes() == iName + " ISO") return form;
        known += (known.empty() ? "" : ", ") + form.GetName().Bytes();
    }
    throw UsageError("unknown paper '" + iName + "'; choose from " + known);
}

int ParseDpi(const std::string& iText) {
    int dpi = 0;
    const char* const end = iText.data() + iText.size();
    // The end pointer rejects trailing text such as "300x". A number too large for int is read to
    // its end but leaves dpi at 0, so the second test catches it.
    if (std::from_chars(iText.data(), end, dpi).ptr != end || dpi < 1)
        throw UsageError("--dpi takes a whole number above 0, not '" + iText + "'");
    return dpi;
}

}  // namespace

Options ParseOptions(std::span<char* const> iArguments) {
    Options options;
    options.paper = ParsePaper("A4 ISO");
    bool landscape = false;
    std::vector<std::string> files;
    for (auto next = iArguments.begin(); next != iArguments.end();) {
        const std::string argument = *next++;
        const auto value = [&]() -> std::string {
            if (next == iArguments.end()) throw UsageError(argument + " needs a value");
            return *next++;
        };
        if (argument == "--paper")
            options.paper = ParsePaper(value());
        else if (argument == "--landscape")
            landscape = true;
        else if (argument == "--dpi")
            options.dpi = ParseDpi(value());
        else if (argument == "--banner")
            options.banner = value();
        else if (argument.starts_with("--"))
            throw UsageError("unknown option " + argument);
        else
            files.push_back(argument);
    }
    if (files.size() != 2) throw UsageError("one input and one output are needed");
    // Comparing fails when a file does not exist yet, as is usual for the output; the result is
    // then false and the job goes on.
    std::error_code ignored;
    if (std::filesystem::equivalent(files[0], files[1], ignored))
        throw UsageError("the output would replace the input");
    options.input = files[0];
    options.output = files[1];
    // Set last because --paper replaces the whole form, so --landscape works before or after it.
    options.paper.SetOrientation(landscape ? kOrientationLandscape : kOrientationPortrait);
    return options;
}

std::string ExtensionOf(const std::string& iPath) {
    return VUXUnicodeString(std::filesystem::path(iPath).extension().string()).Lowercased().Bytes();
}

}  // namespace sample
