#pragma once

#include <string_view>
#include <vector>

#include "host/canvas/model/VUXPrtPathElt.h"

namespace vuxhost::svg {

/// The segments of a "d" attribute up to its first error, all absolute and with their shorthands spelled out.
std::vector<VUXPrtPathSeg> ParsePathData(std::string_view iText);

}  // namespace vuxhost::svg
