#pragma once

#include "host/math/VUXMath3D.h"

class VUX2DViewpoint;

// The conversions of a 2D viewpoint between pixels and model coordinates, in double precision. Like the viewpoint's
// own, they take the support's width and height, its millimetre and its pixel ratio. A null viewpoint writes nothing.

/// With a viewport, the pixel is first clamped to it and stretched to the height of the support.
void VUXPixelToViewpointDouble(const VUX2DViewpoint* iViewpoint, double iPixelX, double iPixelY, double* oX, double* oY,
                               const float* iWidth, const float* iHeight, const float* iMMInSupportUnit,
                               const float* iRatioWH);

/// Ignores the viewport. A singular matrix counts as the identity.
void VUXViewpointToPixelDouble(const VUX2DViewpoint* iViewpoint, double iX, double iY, double* oPixelX, double* oPixelY,
                               const float* iWidth, const float* iHeight, const float* iMMInSupportUnit,
                               const float* iRatioWH);

/// Writes the model point, with z = 0, into both ends of the line of sight and returns the second.
VUXMathPoint* VUXGetViewpointPointFromPixelDouble(const VUX2DViewpoint* iViewpoint, double iPixelX, double iPixelY,
                                                  VUXMathPoint* oNear, VUXMathPoint* oFar, float iWidth, float iHeight,
                                                  float iMMInSupportUnit, float iRatioWH);

/// Reads the first two coordinates of the point.
void VUXGetPixelPointFromViewpointDouble(const VUX2DViewpoint* iViewpoint, const double* iPoint, double oPixel[2],
                                         float iWidth, float iHeight, float iMMInSupportUnit, float iRatioWH);
