#pragma once

#include <vector>

inline constexpr short kTextAlignLeft = 0;
inline constexpr short kTextAlignCentre = 1;
inline constexpr short kTextAlignRight = 2;

inline constexpr short kTextAlignTop = 0;  ///< The ascender line.
inline constexpr short kTextAlignCap = 1;
inline constexpr short kTextAlignHalf = 2;  ///< Half the height of a capital.
inline constexpr short kTextAlignBase = 3;
inline constexpr short kTextAlignBottom = 4;  ///< The descender line.

/// The value of VUX2DGeomTextAttributeSet::scale that asks for the font's own spacing.
inline constexpr float kTextDefaultSpacing = -10000.0f;

/// How a string is laid out in its plane.
struct VUX2DGeomTextAttributeSet {
    float x = 0.0f;
    float y = 0.0f;
    float size = 1.0f;                    ///< The length of the font's em.
    short anchorRow = kTextAlignLeft;     ///< Which point along the baseline is at (x, y).
    short anchorColumn = kTextAlignBase;  ///< Which line of the text is at (x, y).
    short code = 0;                       ///< Kept for the caller.
    float angle = 0.0f;                   ///< Of the baseline, degrees.
    float scale = kTextDefaultSpacing;    ///< Extra space between characters, as a fraction of the size.
    float ratio = 1.0f;                   ///< Widens the glyphs; negative means 1.
    float slant = 0.0f;                   ///< Degrees from the vertical; beyond 90 the text is mirrored.
    float factor = 1.0f;                  ///< The length of a font unit, for those who want the space as a length.
    int kerning = 0;
    int fontVersion = -1;
};

struct VUX2DGeomTextBoundingBox {
    /// The closed ring around the text's cell as x, y pairs: lower left, lower right, upper right, upper left.
    float outline[10] = {};
    float width = 0.0f;  ///< Along the baseline.
};

/// A laid-out string: the polylines of a stroke font, or the closed contours of an outline font, to be filled with
/// the non-zero rule.
struct VUXTextGeometry {
    std::vector<int> counts;    ///< Points of each polyline or contour.
    std::vector<float> points;  ///< x, y pairs.
};

/// While it is 1, a slant turns the glyphs' vertical axis, which lowers them by its cosine; a printer makes up for
/// that in the size. While it is 0, glyphs keep their height and lean by its sine, as they do on the screen.
extern int PrintSlantMatrix;
