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

/// Has the host slant text the printer's way for as long as it lives.
class PrintSlantScope {
public:
    PrintSlantScope() { PrintSlantMatrix = 1; }
    ~PrintSlantScope() { PrintSlantMatrix = 0; }
    PrintSlantScope(const PrintSlantScope&) = delete;
    PrintSlantScope& operator=(const PrintSlantScope&) = delete;
};

}  // namespace vuxprt
