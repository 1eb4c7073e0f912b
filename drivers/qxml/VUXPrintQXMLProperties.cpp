/*
 * Takes stock of the host's font families at construction: a set sorts them and drops duplicates,
 * then one pass fills names and mapping in step, so equal positions belong together.
 */
#include "drivers/qxml/VUXPrintQXMLProperties.h"

#include <set>

#include "framework/common/HostFonts.h"

VUXImplementClass(VUXPrintQXMLProperties, VUXBaseUnknown);

VUXPrintQXMLProperties::VUXPrintQXMLProperties() {
    std::set<VUXUnicodeString> families;
    for (const vuxprt::HostFont& font : vuxprt::ListHostFonts()) families.insert(font.names.familyName);

    for (const VUXUnicodeString& family : families) {
        _fontNames.Append(family);
        _fontMapping.Append(_nativeFontNames.Locate(family) ? family : "Discretized");
    }
}
