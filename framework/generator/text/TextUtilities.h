#pragma once

#include <optional>

#include "host/fonts/VUXTextLayout.h"

class VUXFont;

namespace vuxprt {

/// The slant, in degrees, that stands for text mirrored about its baseline.
inline constexpr float kMirroredSlant = 180.0f;

/// The kTextAlign... values that an anchor code stands for.
struct TextAlignment {
    short horizontal;
    short vertical;
};

/// Nothing for a value that is no anchor code.
std::optional<TextAlignment> AlignmentOfAnchor(int iAnchor);

/// The host's font for one of the kTextFont... numbers; null for another number, or when the host has none.
VUXFont* FindNumberedFont(int iNumber, bool iBold, bool iItalic, int iFontVersion);

/// The em of a font whose text is iHeight from the descender line to the ascender line; 0 when the two coincide.
float GlyphSize(const VUXFont& iFont, float iHeight);

/// The share of its height that a glyph keeps when the host turns its vertical axis by a slant in degrees.
float SlantCosine(float iSlant);
/// The em at which slanted glyphs are as high as upright ones of iSize, unless they lie nearly flat.
float SlantedSize(float iSize, float iSlantCosine);

/// Has the host slant text the printer's way for as long as it lives.
class PrintSlantScope {
public:
    PrintSlantScope() { PrintSlantMatrix = 1; }
    ~PrintSlantScope() { PrintSlantMatrix = 0; }
    PrintSlantScope(const PrintSlantScope&) = delete;
    PrintSlantScope& operator=(const PrintSlantScope&) = delete;
};

}  // namespace vuxprt
