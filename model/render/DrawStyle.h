/*
 * Answers from a draw style's bits whether an element is filled, stroked or left undrawn; hiding
 * suppresses a stroke but not a fill.
 */
#pragma once

#include "host/canvas/model/VUXPrtGraphicPrimitiveElt.h"

namespace vuxprt {

constexpr bool WantsFill(int iStyle) { return iStyle & (VUXPrtDrawStyle::kFill | VUXPrtDrawStyle::kPatternFill); }

constexpr bool WantsStroke(int iStyle) { return iStyle & VUXPrtDrawStyle::kStroke; }

constexpr bool DrawsNothing(int iStyle) {
    return iStyle == VUXPrtDrawStyle::kNone || ((iStyle & VUXPrtDrawStyle::kHidden) && !WantsFill(iStyle));
}

}  // namespace vuxprt
