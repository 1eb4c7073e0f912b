/*
 * Keeps paint values and the choice that uses them in step: giving a gradient, a dash pattern or a
 * tile also selects the matching mode, line type or style. Selecting another one later leaves the
 * stored value in place.
 */
#include "host/canvas/model/VUXPrtPaintAttributes.h"

#include <algorithm>

void VUXPrtStrokeAttributes::SetGradient(VUXRef<VUXPrintGradient> iGradient) {
    _mode = VUXPrtStrokeMode::Gradient;
    _gradient = std::move(iGradient);
}

void VUXPrtStrokeAttributes::GetStrokeTypePattern(float*& oLengths, unsigned char& oCount) const {
    // The cast loses nothing, because `SetStrokeTypePattern` caps the list at 254. For an empty
    // list the copy below does nothing, so the null pointer is not written to.
    oCount = static_cast<unsigned char>(_pattern.size());
    oLengths = _pattern.empty() ? nullptr : new float[oCount];
    std::ranges::copy(_pattern, oLengths);
}

void VUXPrtStrokeAttributes::SetStrokeTypePattern(std::vector<float> iLengths) {
    // The count is a byte, and must stay even for dashes and gaps to keep their places.
    constexpr std::size_t kMaxLengths = 254;
    _type = kLineStyleUser;
    _pattern = std::move(iLengths);
    if (_pattern.size() > kMaxLengths) _pattern.resize(kMaxLengths);
}

// The reference point is not among the outputs; placing the tile also takes `GetPatternRefPoint`.
void VUXPrtFillAttributes::GetPattern(VUXPixelImage*& oTile, VUXMathVector2D& oU, VUXMathVector2D& oV) const {
    oTile = _tile.Get();
    oU = _patternU;
    oV = _patternV;
}

void VUXPrtFillAttributes::SetPattern(VUXRef<VUXPixelImage> iTile, const VUXMathPoint2D& iRefPoint,
                                      const VUXMathVector2D& iU, const VUXMathVector2D& iV) {
    _style = VUXPrtFillStyle::Pattern;
    _tile = std::move(iTile);
    _patternRefPoint = iRefPoint;
    _patternU = iU;
    _patternV = iV;
}

void VUXPrtFillAttributes::SetGradient(VUXRef<VUXPrintGradient> iGradient) {
    _style = VUXPrtFillStyle::Gradient;
    _gradient = std::move(iGradient);
}
