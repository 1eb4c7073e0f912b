#pragma once

#include <filesystem>

namespace vuxtest {

/// The root of the checkout.
std::filesystem::path SourceDirectory();

/// Where the libraries and print-sample were built.
std::filesystem::path BinaryDirectory();

}  // namespace vuxtest
