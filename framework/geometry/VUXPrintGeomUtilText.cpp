/*
 * Turns a text in a TrueType font into outline points. The position, size, anchors and angles are
 * packed into one layout, and each glyph that comes back fills one entry in the caller's arrays.
 */
#include "framework/generator/text/TrueTypeTessellation.h"
#include "framework/geometry/CallerArray.h"
#include "framework/geometry/VUXPrintGeomUtil.h"

using namespace vuxprt;

void TesselateTTFFont_X9(float iX, float iY, VUXTrueTypeFont* iFont, VUXUnicodeString iText, float iSize,
                         int iHorizontalAnchor, int iVerticalAnchor, float iAngle, float iSlant, int& oNbGlyphs,
                         int* oNbContours, int** oContourCounts, float** oPoints) {
    // Set before the checks, so that an early return also leaves a usable count.
    oNbGlyphs = 0;
    if (!iFont || !oNbContours || !oContourCounts || !oPoints) return;
    const VUX2DGeomTextAttributeSet layout{.x = iX,
                                           .y = iY,
                                           .size = iSize,
                                           .anchorRow = static_cast<short>(iHorizontalAnchor),
                                           .anchorColumn = static_cast<short>(iVerticalAnchor),
                                           .angle = iAngle,
                                           .slant = iSlant};
    // The caller's outer arrays must have room for every glyph, as no capacity is passed in. The
    // arrays stored in them are newly allocated.
    for (const VUXTextGeometry& glyph : TessellateTrueType(*iFont, iText, layout)) {
        oNbContours[oNbGlyphs] = static_cast<int>(glyph.counts.size());
        oContourCounts[oNbGlyphs] = NewCallerArray(glyph.counts);
        oPoints[oNbGlyphs] = NewCallerArray(glyph.points);
        // Raised last, so the count covers only glyphs whose two arrays are both in place.
        ++oNbGlyphs;
    }
}
