#pragma once

#include <cstdint>
#include <ostream>
#include <span>

namespace vuxsibling {

/// Writes bytes as base-85 text in short lines, with the end-of-data mark that the ASCII85Decode filter expects.
void WriteAscii85(std::ostream& ioOutput, std::span<const std::uint8_t> iBytes);

}  // namespace vuxsibling
