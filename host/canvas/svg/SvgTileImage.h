#pragma once

#include "host/canvas/model/VUXPrtModel.h"
#include "host/canvas/svg/SvgSyntax.h"

namespace vuxhost::svg {

/// A picture of the part of a pattern's drawing that `iToUnitSquare` maps there. It shows shapes and bitmaps; a
/// gradient is its mean colour, and texts and masks are left out.
VUXRef<VUXPixelImage> PaintTileImage(const VUXPrtNodeTreeElt& iDrawing, const VUXPrtColourTable& iColors,
                                     const VUXMath3x3Matrix& iToUnitSquare, int iWidth, int iHeight);

/// A picture filled with copies of `iPeriod`. `iToPeriods` maps its unit square to where each copy is one.
VUXRef<VUXPixelImage> RepeatTileImage(const VUXPixelImage& iPeriod, const VUXMath3x3Matrix& iToPeriods, int iWidth,
                                      int iHeight);

}  // namespace vuxhost::svg
