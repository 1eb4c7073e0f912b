#pragma once

#include <string_view>
#include <vector>

#include "host/kernel/VUXUnicodeString.h"

namespace vuxprt {

/// The pieces between the separators, empty ones included; there is no piece after a final separator.
std::vector<std::string_view> Split(std::string_view iText, char iSeparator);

/// The lines of a text file, without their LF or CR LF ends.
std::vector<std::string_view> Lines(std::string_view iText);

/// The text with a blank for each line break, for a name that must stay on its line of a script or description.
VUXUnicodeString OnOneLine(VUXUnicodeString iText);

}  // namespace vuxprt
