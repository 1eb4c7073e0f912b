#pragma once

#include <span>
#include <string>
#include <string_view>

#include "examples/print-sample/Options.h"
#include "framework/images/VUXPrintImage.h"
#include "framework/parameters/VUXPrintParameters.h"

namespace sample {

struct Job {
    const Options& options;
    VUXPrintImage& image;
    VUXPrintParameters parameters;
    std::string path;  ///< The file to write.
};

/// A road from an image to a file.
struct Output {
    std::string_view name;  ///< The extension that chooses it.
    std::string_view description;
    /// True when the file was written. May throw UsageError or PrintError to say why not.
    bool (*write)(const Job& iJob);
};

std::span<const Output> Outputs();

/// Throws UsageError.
const Output& FindOutput(const std::string& iPath);

}  // namespace sample
