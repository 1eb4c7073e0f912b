#pragma once

#include "framework/geometry/ClippingState.h"
#include "host/canvas/VUXPrintAttributes.h"

using VUXPrintClipping_State = Clipping_State;

/// What a driver does with a text.
enum VUXPrintTextSupport : int {
    kTextSupportNone = 0,      ///< The text is left out.
    kTextSupportGeometry = 1,  ///< It reaches the driver as strokes and filled outlines.
    kTextSupportNative = 2,    ///< The driver's own DrvDrawText draws it.
};

/// Which scissors a driver can apply to its native text.
enum VUXPrintTextClipping : int {
    kTextClippingNone = 0,
    kTextClippingRectangle = 1,  ///< One rectangle whose sides run along and across the baseline.
    kTextClippingPolygon = 2,    ///< Any single polygon.
};

enum eRasterizationMode : int {
    kRasterizationOff = 0,
    kRasterizationOn = 1,  ///< Drawing goes into the generator's raster or mask layer.
};

/// Line types are the slots of the host's line-type table; these have a meaning of their own.
inline constexpr int kLineTypeSolid = 1;
inline constexpr int kLineTypeDotted = 2;
inline constexpr int kLineTypeDashed = 3;
inline constexpr int kLineTypeDotDashed = 4;
inline constexpr int kLineTypePhantom = 5;
inline constexpr int kLineTypeSmallDotted = 6;
inline constexpr int kLineTypeAxis = 7;
inline constexpr int kLineTypeUser = 8;  ///< User dashes for which the table had no slot.

inline constexpr int kLineTypeModeContinuous = 0;
inline constexpr int kLineTypeModePerSegment = 1;

/// Colour indices run from 0 to 255.
inline constexpr int kColorTableSize = 256;

constexpr bool IsColorIndex(int iIndex) { return iIndex >= 0 && iIndex < kColorTableSize; }

/// A gamma table has an entry for every thousandth of a colour component, 0 and 1 included.
inline constexpr int kGammaSteps = 1000;

/// Text primitives carry their attributes in an array indexed by VUXPrintTextAttribute.
inline constexpr int kTextAttributeCount = 50;
inline constexpr float kTextAttributeUnset = -9999.0f;
