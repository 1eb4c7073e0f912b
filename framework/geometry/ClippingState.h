#pragma once

/// What became of something that was clipped.
enum Clipping_State : int {
    ClippingOutside = 0,  ///< nothing is left
    ClippingPartial = 1,  ///< a part is left, or something is left and the operation cannot tell whether it cut
    ClippingInside = 2,   ///< nothing was cut off, or clipping is not in force
    ClippingInvalid = 3,  ///< the input was bad or degenerate; nothing is produced
};

/// The state of a whole, indexed by [state of its pieces so far][state of the next piece].
inline constexpr int ClippingStateCombination[4][4] = {
    {ClippingOutside, ClippingPartial, ClippingPartial, ClippingInvalid},
    {ClippingPartial, ClippingPartial, ClippingPartial, ClippingInvalid},
    {ClippingPartial, ClippingPartial, ClippingInside, ClippingInvalid},
    {ClippingInvalid, ClippingInvalid, ClippingInvalid, ClippingInvalid},
};

enum class VUXPrt2DClipState;

namespace vuxprt {

constexpr Clipping_State CombineClippingStates(Clipping_State iSoFar, Clipping_State iNext) {
    return static_cast<Clipping_State>(ClippingStateCombination[iSoFar][iNext]);
}

/// The host's clipping tools answer with the same four values.
constexpr Clipping_State ToClippingState(VUXPrt2DClipState iState) { return static_cast<Clipping_State>(iState); }

}  // namespace vuxprt
