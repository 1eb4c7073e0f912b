#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vuxprt {

struct TrueTypeSource {
    std::string_view glyf;
    std::string_view loca;
    bool hasLongOffsets = false;
    int glyphCount = 0;
};

struct TrueTypeOutlines {
    std::string glyf;
    std::string loca;
};

/// The two tables with only the given glyphs and their components, in the order of their ids and without padding.
/// Nothing when the source is damaged or no outline is left.
std::optional<TrueTypeOutlines> SubsetTrueTypeOutlines(const TrueTypeSource& iSource, std::span<const int> iGlyphs);

}  // namespace vuxprt
