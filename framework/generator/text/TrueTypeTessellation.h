#pragma once

#include <vector>

#include "host/fonts/VUXTextLayout.h"
#include "host/kernel/VUXUnicodeString.h"

class VUXTrueTypeFont;

namespace vuxprt {

/// The polygons of each glyph that is not blank. Of the layout only the position, size, anchors, angle and slant
/// count, and the size is the height of a capital.
std::vector<VUXTextGeometry> TessellateTrueType(const VUXTrueTypeFont& iFont, const VUXUnicodeString& iText,
                                                const VUX2DGeomTextAttributeSet& iLayout);

}  // namespace vuxprt
