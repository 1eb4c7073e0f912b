/*
 * Builds lists of font names and of font actions, the names coming from the host's font table. An
 * action belongs to the font at the same position.
 */
#include "printers/properties/FontLists.h"

#include <algorithm>
#include <map>

#include "framework/common/HostFonts.h"

namespace vuxprt {

std::vector<ListedFont> DistinctHostFonts() {
    std::map<VUXUnicodeString, ListedFont> byName;
    for (const HostFont& font : ListHostFonts()) {
        const VUXUnicodeString& name = font.names.familyName;
        // The first font of a name sets the kind, and later ones can only add outlines: a stroke
        // font followed by an outline font of that name gives one entry of the stroke kind with
        // hasOutlines true.
        ListedFont& listed = byName.try_emplace(name, ListedFont{name, font.kind}).first->second;
        if (font.kind != kFontKindStroke) listed.hasOutlines = true;
    }
    std::vector<ListedFont> fonts;
    // The map supplies the ascending order, and each name moved out is a copy separate from its
    // key.
    for (auto& [name, font] : byName) fonts.push_back(std::move(font));
    return fonts;
}

VUXListValVUXUnicodeString HostFontNames() {
    VUXListValVUXUnicodeString names;
    for (ListedFont& font : DistinctHostFonts()) names.Append(std::move(font.name));
    return names;
}

VUXListValVUXUnicodeString DefaultFontActions(const VUXListValVUXUnicodeString& iFonts,
                                              const VUXListValVUXUnicodeString& iKnownFonts) {
    VUXListValVUXUnicodeString actions;
    // For fonts A and B of which only B is known, the actions are "Discretized" and B.
    for (const VUXUnicodeString& font : iFonts) actions.Append(iKnownFonts.Locate(font) ? font : kDiscretizedAction);
    return actions;
}

void AppendFirst(const VUXListValVUXUnicodeString& iEntries, int iCount, VUXListValVUXUnicodeString* ioList) {
    if (!ioList) return;
    // Asking for 5 of 3 entries appends 3, and a count of zero or less appends none.
    for (int i = 1, count = std::min(iCount, iEntries.Size()); i <= count; ++i) ioList->Append(iEntries[i]);
}

}  // namespace vuxprt
