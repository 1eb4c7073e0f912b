#pragma once

#include <vector>

#include "framework/common/VUXPrtExport.h"
#include "host/fonts/VUXTextLayout.h"
#include "host/kernel/VUXUnicodeString.h"

class VUXTrueTypeFont;

/// Turns a string into polygons, glyph by glyph. iSize is the height of a capital, the anchors are kTextAlign...
/// values and the angles degrees; a slant of 180 mirrors the text.
///
/// The three arrays need one entry for each character. Blank glyphs take none, and oNbGlyphs entries are filled: the
/// glyph's number of contours, their point counts and their x, y pairs. The caller frees the last two with delete[].
VUXPRT_API void TesselateTTFFont_X9(float iX, float iY, VUXTrueTypeFont* iFont, VUXUnicodeString iText, float iSize,
                                    int iHorizontalAnchor, int iVerticalAnchor, float iAngle, float iSlant,
                                    int& oNbGlyphs, int* oNbContours, int** oContourCounts, float** oPoints);

namespace vuxprt {

/// The same glyphs. Of the layout only the position, size, anchors, angle and slant count.
std::vector<VUXTextGeometry> TessellateTrueType(const VUXTrueTypeFont& iFont, const VUXUnicodeString& iText,
                                                const VUX2DGeomTextAttributeSet& iLayout);

}  // namespace vuxprt
