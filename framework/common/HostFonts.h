#pragma once

#include <vector>

#include "host/fonts/VUXFontTable.h"

namespace vuxprt {

/// A row of the host's font table under the names that users see.
struct HostFont {
    int kind = kFontKindStroke;
    /// A stroke font has only a family name, which is its own without ".font".
    VUXOutlineFontInformation names;
};

/// In the order of the table.
std::vector<HostFont> ListHostFonts();

}  // namespace vuxprt
