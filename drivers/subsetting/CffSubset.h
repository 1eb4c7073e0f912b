#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vuxprt {

/// A "CFF " table of the first font in iTable, in which every glyph but the given ones is empty. Subroutines and
/// strings are all kept. A font whose charstrings are not of type 2 comes back whole; a damaged one gives nothing.
std::optional<std::string> SubsetCffTable(std::string_view iTable, std::span<const int> iGlyphs);

}  // namespace vuxprt
