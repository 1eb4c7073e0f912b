#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vuxprt {

/// A "CFF " table of the first font in iTable, in which every glyph but the given ones is empty. Subroutines and
/// strings are all kept. Empty for charstrings of another type than 2, which cannot be cut down; nothing for a
/// damaged font.
std::optional<std::string> SubsetCffTable(std::string_view iTable, std::span<const int> iGlyphs);

}  // namespace vuxprt
