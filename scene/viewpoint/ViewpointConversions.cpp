/*
 * Converts between the pixels of a support and points in the plane of a 2D viewpoint, in both
 * directions. Each conversion combines an anchor pixel and a scale from FrameOf with the
 * viewpoint's origin and matrix. Pixels count y downwards and the plane counts it upwards, so y
 * changes sign on the way. The last two functions only adapt the arguments of the first two, and a
 * null viewpoint leaves the outputs untouched.
 */
#include "scene/viewpoint/ViewpointConversions.h"

#include <algorithm>

#include "host/scene/viewpoints/VUX2DViewpoint.h"
#include "scene/viewpoint/VUX3x3MatrixDouble.h"

namespace {

/// How the plane of a viewpoint lies on a support.
struct PixelFrame {
    VUXMathPoint2D anchor;  ///< The pixel of the viewpoint's origin.
    VUXMathVector2D scale;  ///< Pixels for one unit.
};

VUXMathPoint2D AnchorPixel(const VUX2DViewpoint& iViewpoint, double iWidth, double iHeight) {
    double left = 0, right = iWidth, top = 0, bottom = iHeight;
    // An anchor box replaces the whole support as the reference area. Its y1 is the upper edge and
    // its y0 the lower one.
    if (iViewpoint.GetAnchorBoxMode() > 1) {
        const VUX2DViewpoint::AnchorBox& box = iViewpoint.GetAnchorBox();
        left = box.x0;
        right = box.x1;
        top = box.y1;
        bottom = box.y0;
    }
    // Starts at the centre, and each side named by the anchor moves one coordinate. On 800 by 600
    // pixels, left alone gives (0, 300).
    VUXMathPoint2D anchor((left + right) / 2, (top + bottom) / 2);
    const int horizontal = iViewpoint.GetAnchor() & VUX2DViewpoint::kAnchorHorizontalMask;
    const int vertical = iViewpoint.GetAnchor() & VUX2DViewpoint::kAnchorVerticalMask;
    if (horizontal == VUX2DViewpoint::kAnchorLeft) anchor.x = left;
    if (horizontal == VUX2DViewpoint::kAnchorRight) anchor.x = right;
    if (vertical == VUX2DViewpoint::kAnchorTop) anchor.y = top;
    if (vertical == VUX2DViewpoint::kAnchorBottom) anchor.y = bottom;
    return anchor;
}

PixelFrame FrameOf(const VUX2DViewpoint& iViewpoint, double iWidth, double iHeight, double iMillimetre, double iRatio) {
    // Pixels for one unit at zoom 1. For the height zoom, a unit is half the support's height, so
    // the full height spans two units.
    VUXMathVector2D unit(iMillimetre, iMillimetre);
    if (iViewpoint.GetZoomType() == VUX2DViewpoint::kZoomHeight) unit = {iHeight / 2, iHeight / 2};
    if (iViewpoint.GetZoomType() == VUX2DViewpoint::kZoomWidth) unit = {iWidth / 2, iHeight / 2};
    const double zoom = iViewpoint.GetZoom();
    const double stretch = static_cast<double>(iViewpoint.GetScaleX()) / iViewpoint.GetScaleY();
    // The stretch and the pixel ratio act on x only. With the width zoom, 800 by 600 pixels, zoom
    // 2 and both factors 1, the scale is (800, 600).
    return {AnchorPixel(iViewpoint, iWidth, iHeight), {stretch * zoom / iRatio * unit.x, zoom * unit.y}};
}

VUXMathPoint2D CorrectedForViewport(const VUXMathPoint2D& iPixel, const VUXViewport& iViewport, double iWidth,
                                    double iHeight) {
    // Stated positively so that sizes that are not numbers also leave the pixel as it is; the
    // divisions below need sizes above zero.
    if (!(iWidth > 0 && iHeight > 0 && iViewport.HasSize())) return iPixel;
    const double left = iViewport.x;
    const double width = iViewport.width;
    const double height = iViewport.height;
    // The viewport counts y from the bottom: y = 100 with height 200 on a support of 600 puts its
    // top at pixel 300.
    const double top = iHeight - (iViewport.y + height);
    const double widthAtFullHeight = width / height * iHeight;
    // Stretches the viewport to the full height and centres it across the width; a pixel outside
    // counts as one on its edge. On 800 by 600, a 400 by 300 viewport in the top left corner takes
    // pixel (200, 150) to (400, 300).
    return {(std::clamp(iPixel.x, left, left + width) - left) * widthAtFullHeight / width +
                (iWidth - widthAtFullHeight) / 2,
            (std::clamp(iPixel.y, top, top + height) - top) / height * iHeight};
}

VUX3x3MatrixDouble MatrixOf(const VUX2DViewpoint& iViewpoint) {
    VUXMathVector2Df u;
    VUXMathVector2Df v;
    VUXMathPoint2Df origin;
    iViewpoint.GetMatrix().GetComponents(u, v, origin);
    VUX3x3MatrixDouble matrix;
    // Going through SetComponents also sets the determinant, which GetInverse needs.
    matrix.SetComponents(VUXMathVector2D(u), VUXMathVector2D(v), VUXMathPoint2D(origin));
    return matrix;
}

}  // namespace

void VUXPixelToViewpointDouble(const VUX2DViewpoint* iViewpoint, double iPixelX, double iPixelY, double* oX, double* oY,
                               const float* iWidth, const float* iHeight, const float* iMMInSupportUnit,
                               const float* iRatioWH) {
    if (!iViewpoint) return;
    // The pixel is corrected first, because the anchor and scale below refer to the full support.
    const VUXMathPoint2D pixel = CorrectedForViewport({iPixelX, iPixelY}, iViewpoint->GetViewport(), *iWidth, *iHeight);
    const auto [anchor, scale] = FrameOf(*iViewpoint, *iWidth, *iHeight, *iMMInSupportUnit, *iRatioWH);
    const VUXMathPoint2D origin(iViewpoint->GetOrigin());
    const VUXMathPoint2D point =
        MatrixOf(*iViewpoint)
            .TransformPoint({(pixel.x - anchor.x) / scale.x + origin.x, (anchor.y - pixel.y) / scale.y + origin.y});
    *oX = point.x;
    *oY = point.y;
}

void VUXViewpointToPixelDouble(const VUX2DViewpoint* iViewpoint, double iX, double iY, double* oPixelX, double* oPixelY,
                               const float* iWidth, const float* iHeight, const float* iMMInSupportUnit,
                               const float* iRatioWH) {
    if (!iViewpoint) return;
    // Starts as the identity and stays so when the viewpoint's matrix is singular; the point then
    // passes through unchanged.
    VUX3x3MatrixDouble inverse;
    MatrixOf(*iViewpoint).GetInverse(inverse);
    const VUXMathVector2D offset = inverse.TransformPoint({iX, iY}) - VUXMathPoint2D(iViewpoint->GetOrigin());
    const auto [anchor, scale] = FrameOf(*iViewpoint, *iWidth, *iHeight, *iMMInSupportUnit, *iRatioWH);
    *oPixelX = anchor.x + offset.x * scale.x;
    *oPixelY = anchor.y - offset.y * scale.y;
}

VUXMathPoint* VUXGetViewpointPointFromPixelDouble(const VUX2DViewpoint* iViewpoint, double iPixelX, double iPixelY,
                                                  VUXMathPoint* oNear, VUXMathPoint* oFar, float iWidth, float iHeight,
                                                  float iMMInSupportUnit, float iRatioWH) {
    if (!iViewpoint) return oFar;
    // The conversion fills x and y only, and the near and far points receive the same result.
    VUXMathPoint point;
    VUXPixelToViewpointDouble(iViewpoint, iPixelX, iPixelY, &point.x, &point.y, &iWidth, &iHeight, &iMMInSupportUnit,
                              &iRatioWH);
    *oNear = *oFar = point;
    return oFar;
}

void VUXGetPixelPointFromViewpointDouble(const VUX2DViewpoint* iViewpoint, const double* iPoint, double oPixel[2],
                                         float iWidth, float iHeight, float iMMInSupportUnit, float iRatioWH) {
    // Only the first two coordinates of iPoint are read.
    VUXViewpointToPixelDouble(iViewpoint, iPoint[0], iPoint[1], &oPixel[0], &oPixel[1], &iWidth, &iHeight,
                              &iMMInSupportUnit, &iRatioWH);
}
