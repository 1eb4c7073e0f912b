/*
 * Converts between model points and pixels of a flat view. A model point goes through
 * GetModelToScene, is taken relative to the origin, scaled by PixelScale and set off from
 * AnchorPixel, with y turned over because pixels count downwards. The way back undoes these steps
 * in reverse, after LeaveViewport has adjusted the pixel. Reframe uses the same scale to choose an
 * origin and zoom that fit the bag, so a change to PixelScale affects all three.
 */
#include "host/scene/viewpoints/VUX2DViewpoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

VUXImplementClass(VUX2DViewpoint, VUXViewpoint);

namespace {

// Placement writes sixteen floats, so the matrix must have room for them despite its name.
VUX3x3Matrix ToMatrix(const vuxhost::Placement& iPlacement) {
    VUX3x3Matrix matrix;
    iPlacement.ToMatrix(matrix.GetMatrix());
    return matrix;
}

/// Where a pixel of a viewport would lie if the viewport had the height of the support and sat in its middle.
VUXMathPoint2D LeaveViewport(const VUXMathPoint2D& iPixel, const VUXViewport& iViewport, double iWidth,
                             double iHeight) {
    if (!iViewport.HasSize() || !(iWidth > 0 && iHeight > 0)) return iPixel;
    const double left = iViewport.x;
    // The viewport is measured from below and pixels from above: with a support 600 high, y = 100
    // and height 200 give a top of 300.
    const double top = iHeight - iViewport.y - iViewport.height;
    const double x = std::clamp<double>(iPixel.x - left, 0, iViewport.width);
    const double y = std::clamp<double>(iPixel.y - top, 0, iViewport.height);
    const double stretch = iHeight / iViewport.height;
    // The middle of the viewport lands in the middle of the support. For a support of 800 by 600
    // and a viewport of 400 by 200 at (100, 100), pixel (300, 400) is (200, 100) inside it, the
    // stretch is 3, and the result is (400, 300).
    return {iWidth / 2 + (x - iViewport.width / 2.0) * stretch, y * stretch};
}

}  // namespace

VUX2DViewpoint::VUX2DViewpoint() : _bag(VUXMakeRef<VUX2DBagRep>()), _furtiveBag(VUXMakeRef<VUX2DBagRep>()) {}

VUX2DBagRep* VUX2DViewpoint::GetBag() const { return _bag.Get(); }

VUX2DBagRep* VUX2DViewpoint::GetBagFurtive() const { return _furtiveBag.Get(); }

void VUX2DViewpoint::SetScales(float iScaleX, float iScaleY) {
    _scaleX = iScaleX;
    _scaleY = iScaleY;
}

void VUX2DViewpoint::SetAnchorBox(int iMode, const AnchorBox& iBox) {
    _anchorBoxMode = iMode;
    _anchorBox = iBox;
}

VUX3x3Matrix VUX2DViewpoint::GetMatrix() const { return ToMatrix(GetSceneToModel()); }

VUX3x3Matrix VUX2DViewpoint::GetInverseMatrix() const { return ToMatrix(GetModelToScene()); }

// Replaces the maps in both directions, including what EnterFrame has accumulated.
void VUX2DViewpoint::SetMatrix(const VUX3x3Matrix& iMatrix) {
    SetSceneToModel(vuxhost::Placement::FromMatrix(iMatrix.GetMatrix()));
}

std::array<double, 2> VUX2DViewpoint::PixelScale(float iWidth, float iHeight, float iMMInSupportUnit,
                                                 float iRatioWH) const {
    const double zoomY = GetZoom();
    // Only the quotient of the scales counts, and it acts on x alone: zoom 2 with scales 3 and 1
    // and a ratio of 1 gives 6 along x and 2 along y.
    const double zoomX = static_cast<double>(_scaleX) / _scaleY * zoomY / iRatioWH;
    // A zoom type outside the enum is treated as millimetres.
    if (_zoomType != kZoomHeight && _zoomType != kZoomWidth) {
        return {zoomX * iMMInSupportUnit, zoomY * iMMInSupportUnit};
    }
    // At zoom 1 on 800 by 600, the height type gives 300 pixels per unit on both axes, the width
    // type 400 along x and 300 along y.
    return {zoomX * (_zoomType == kZoomHeight ? iHeight : iWidth) / 2, zoomY * iHeight / 2};
}

std::array<double, 2> VUX2DViewpoint::AnchorPixel(float iWidth, float iHeight) const {
    // The box standing for the whole support has y1 = 0 and y0 = iHeight, since y1 is the top and
    // pixels grow downwards.
    const AnchorBox box = _anchorBoxMode > 1 ? _anchorBox : AnchorBox{0, iHeight, iWidth, 0};
    const auto pick = [this](int iMask, int iFirstFlag, double iFirst, double iSecond) {
        const int flag = _anchor & iMask;
        // The second flag of each axis is twice the first. With neither or both set the middle is
        // taken: on a width of 800, left gives 0, right 800 and the rest 400.
        return flag == iFirstFlag ? iFirst : flag == 2 * iFirstFlag ? iSecond : (iFirst + iSecond) / 2;
    };
    return {pick(kAnchorHorizontalMask, kAnchorLeft, box.x0, box.x1),
            pick(kAnchorVerticalMask, kAnchorTop, box.y1, box.y0)};
}

void VUX2DViewpoint::ComputePixelFromModel(const VUXMathPointf& iPoint, VUXMathPoint2Df& oPixel, float iWidth,
                                           float iHeight, float iMMInSupportUnit, float iRatioWH) const {
    const VUXMathPoint point = GetModelToScene().MapPoint({iPoint.x, iPoint.y, 0});
    const auto [scaleX, scaleY] = PixelScale(iWidth, iHeight, iMMInSupportUnit, iRatioWH);
    const auto [anchorX, anchorY] = AnchorPixel(iWidth, iHeight);
    oPixel = {static_cast<float>(anchorX + (point.x - _origin.x) * scaleX),
              static_cast<float>(anchorY - (point.y - _origin.y) * scaleY)};
}

void VUX2DViewpoint::ComputePixelFromModel(const VUXMathPoint2Df& iPoint, VUXMathPoint2Df& oPixel, float iWidth,
                                           float iHeight, float iMMInSupportUnit, float iRatioWH) const {
    ComputePixelFromModel(VUXMathPointf(iPoint.x, iPoint.y, 0), oPixel, iWidth, iHeight, iMMInSupportUnit, iRatioWH);
}

void VUX2DViewpoint::ComputeModelFromPixel(float iX, float iY, VUXMathPoint2Df& oPoint, float iWidth, float iHeight,
                                           float iMMInSupportUnit, float iRatioWH) const {
    const VUXMathPoint2D pixel = LeaveViewport({iX, iY}, GetViewport(), iWidth, iHeight);
    const auto [scaleX, scaleY] = PixelScale(iWidth, iHeight, iMMInSupportUnit, iRatioWH);
    const auto [anchorX, anchorY] = AnchorPixel(iWidth, iHeight);
    const VUXMathPoint point = GetSceneToModel().MapPoint(
        {_origin.x + (pixel.x - anchorX) / scaleX, _origin.y + (anchorY - pixel.y) / scaleY, 0});
    oPoint = {static_cast<float>(point.x), static_cast<float>(point.y)};
}

void VUX2DViewpoint::ComputeModelFromPixel(float iX, float iY, VUXMathPointf& oNear, VUXMathPointf& oFar, float iWidth,
                                           float iHeight, float iMMInSupportUnit, float iRatioWH) const {
    VUXMathPoint2Df point;
    ComputeModelFromPixel(iX, iY, point, iWidth, iHeight, iMMInSupportUnit, iRatioWH);
    oNear = oFar = {point.x, point.y, 0};
}

void VUX2DViewpoint::Reframe(float iWidth, float iHeight, float iMMInSupportUnit, float iRatioWH) {
    float xMin, xMax, yMin, yMax;
    _bag->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
    // Halving before adding keeps the sum of two huge bounds from overflowing. If the centre is
    // still not finite, the view stays as it was.
    const VUXMathPoint2Df center(xMin / 2 + xMax / 2, yMin / 2 + yMax / 2);
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) return;
    _origin = center;
    // Without flags the anchor is the middle, so the centre of the scene lands there.
    _anchor = 0;

    // An axis without extent fits at any zoom.
    const auto [scaleX, scaleY] = PixelScale(iWidth, iHeight, iMMInSupportUnit, iRatioWH);
    const auto room = [](double iPixels, double iExtent) {
        return iExtent > 0 && iPixels > 0 ? iPixels / iExtent : std::numeric_limits<double>::infinity();
    };
    // The scale grows in proportion to the zoom, so the smaller quotient is the factor that fits
    // both axes. A scene covering 200 by 200 pixels on 800 by 600 has room for 4 and 3, so the
    // zoom triples. The absolute values allow for mirrored axes.
    const double factor = std::min(room(iWidth, (static_cast<double>(xMax) - xMin) * std::abs(scaleX)),
                                   room(iHeight, (static_cast<double>(yMax) - yMin) * std::abs(scaleY)));
    const auto zoom = static_cast<float>(GetZoom() * factor);
    // Rejects infinity, which arises when neither axis has extent, as well as zero and NaN. The
    // zoom then stays, though origin and anchor have already moved.
    if (std::isnormal(zoom)) SetZoom(zoom);
}
