#pragma once

#include "host/canvas/model/VUXPrtModel.h"
#include "host/canvas/svg/SvgSyntax.h"

namespace vuxhost::svg {

/// A picture of the part `iTile` of a pattern's drawing, for the generators that fill with an image. It shows shapes
/// and bitmaps; a gradient is its mean colour, and texts and masks are left out.
VUXRef<VUXPixelImage> PaintTileImage(const VUXPrtNodeTreeElt& iDrawing, const VUXPrtColourTable& iColors,
                                     const Box& iTile, int iWidth, int iHeight);

}  // namespace vuxhost::svg
