#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "framework/parameters/VUXPrintForm.h"

namespace sample {

/// The command line makes no sense: exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The output could not be made: exit status 1.
struct PrintError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string input;
    std::string output;
    VUXPrintForm paper;
    std::optional<int> dpi;
    std::optional<std::string> banner;
};

/// Takes the arguments after the program's name. Throws UsageError.
Options ParseOptions(std::span<char* const> iArguments);

/// With its dot, in lower case.
std::string ExtensionOf(const std::string& iPath);

}  // namespace sample
