#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/images/VUXPrintImage.h"
#include "host/kernel/VUXRef.h"

namespace sample {

/// Something that can be printed.
struct Input {
    std::string_view name;  ///< The word on the command line, or with a leading dot the extension of a file.
    std::string_view description;
    VUXRef<VUXPrintImage> (*open)(const std::string& iArgument);

    bool IsFile() const { return name.starts_with('.'); }
};

std::span<const Input> Inputs();

/// Throws UsageError.
const Input& FindInput(const std::string& iArgument);

}  // namespace sample
