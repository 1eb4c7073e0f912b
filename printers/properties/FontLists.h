#pragma once

#include <vector>

#include "host/kernel/VUXLists.h"

namespace vuxprt {

/// The action that has text in a font drawn as geometry.
inline constexpr const char* kDiscretizedAction = "Discretized";

struct ListedFont {
    VUXUnicodeString name;
    int kind = 0;              ///< The `VUXFontKind` of the first font of that name in the host's table.
    bool hasOutlines = false;  ///< Whether any font of that name is an outline font.
};

/// The fonts of the host's table under the names that users know, each name once, in ascending order.
std::vector<ListedFont> DistinctHostFonts();

/// The names of DistinctHostFonts.
VUXListValVUXUnicodeString HostFontNames();

/// For each font its own name when the output format knows it, else kDiscretizedAction.
VUXListValVUXUnicodeString DefaultFontActions(const VUXListValVUXUnicodeString& iFonts,
                                              const VUXListValVUXUnicodeString& iKnownFonts);

/// Appends at most iCount entries; ioList may be null.
void AppendFirst(const VUXListValVUXUnicodeString& iEntries, int iCount, VUXListValVUXUnicodeString* ioList);

}  // namespace vuxprt
