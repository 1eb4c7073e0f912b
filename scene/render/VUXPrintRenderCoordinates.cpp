/*
 * Converts points, distances and angles from a viewpoint's coordinates to page coordinates, which
 * are those of _viewpoint2D measured from _pageMin. A point of another viewpoint is first
 * projected to a pixel, shifted by its viewport's offset, and read back through _viewpoint2D; a
 * point already in _viewpoint2D skips that trip. The ToPage overloads all end in Get2DCoordinates,
 * and distances and mirroring are found by sending probe points through them. The TransformFrom
 * methods first undo _matrix2D.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "host/math/VUXMathConstants.h"
#include "scene/render/LineModes.h"
#include "scene/render/VUXPrintRender.h"
#include "scene/viewpoint/ViewpointConversions.h"

using vuxprt::Point2f;

namespace {

/// Directions are measured on vectors of this length, to keep them clear of rounding.
constexpr float kProbeLength = 100;
/// Radians by which the axes of a 2D view may miss a right angle and still be recognised as mirrored.
constexpr double kRightAngleTolerance = 0.1;

float AngleOf(Point2f iVector) { return std::atan2(iVector.y, iVector.x); }

// Turns the angle by the direction of the view's first axis, taken from the inverse matrix. With
// axes at 0 and -90 degrees the difference is +90, so the view is mirrored and an angle of 30
// becomes -30.
float AngleInPlane(float iAngle, const VUX2DViewpoint& iViewpoint) {
    VUXMathVector2Df u, v;
    VUXMathPoint2Df origin;
    iViewpoint.GetInverseMatrix().GetComponents(u, v, origin);
    const float first = AngleOf({u.x, u.y});
    const double turn = first - AngleOf({v.x, v.y});
    const bool mirrored =
        std::abs(turn - VUXPIBY2) < kRightAngleTolerance || std::abs(turn + 3 * VUXPIBY2) < kRightAngleTolerance;
    return mirrored ? first - iAngle : first + iAngle;
}

/// Takes the viewport off a viewpoint for a while, so that the viewport's size can stand for the support's.
class WithoutViewport {
public:
    // The viewport is copied before it is zeroed, since the destructor needs the old values. The
    // viewpoint must outlive this object.
    explicit WithoutViewport(const VUXViewpoint& iViewpoint)
        : _viewpoint(const_cast<VUXViewpoint&>(iViewpoint)), _viewport(iViewpoint.GetViewport()) {
        if (_viewport.HasSize()) _viewpoint.SetGLViewport(0, 0, 0, 0);
    }
    // A copy would restore the viewport a second time, perhaps after someone else had changed it.
    WithoutViewport(const WithoutViewport&) = delete;
    WithoutViewport& operator=(const WithoutViewport&) = delete;
    ~WithoutViewport() {
        if (_viewport.HasSize()) _viewpoint.SetGLViewport(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
    }

private:
    VUXViewpoint& _viewpoint;
    VUXViewport _viewport;
};

/// The upper left corner of a viewpoint's viewport, in pixels of the support.
VUXMathVector2Df ViewportOffset(const VUXViewpoint* iViewpoint, float iSupportHeight) {
    if (!iViewpoint || !iViewpoint->GetViewport().HasSize()) return {};
    const VUXViewport& viewport = iViewpoint->GetViewport();
    // Viewport y counts up from the bottom of the support, pixel y down from the top. With a
    // support 1000 high and a viewport at y 100 with height 300, the top edge is at 400 and the
    // offset is 600.
    const float top = static_cast<float>(viewport.height) + static_cast<float>(viewport.y);
    return {static_cast<float>(viewport.x), iSupportHeight - top};
}

/// Writes the x, y pair that iMap makes of each point, once it is carried back through iMatrix.
template <class Real, class Map>
void CarryBack(const VUX4x4Matrix& iMatrix, std::span<const VUXMathPointf> iPoints, Real* oPairs, Map iMap) {
    // A null output is accepted and nothing is written. Otherwise it needs room for two values per
    // point.
    if (!oPairs) return;
    const VUX4x4Matrix inverse = iMatrix.GetInvertedMatrix();
    for (const VUXMathPointf& point : iPoints) {
        // Held by value on purpose: std::identity returns a reference to its argument, which may
        // be a temporary that ends with this statement.
        const auto pair = iMap(inverse.TransformPoint(point));
        *oPairs++ = pair.x;
        *oPairs++ = pair.y;
    }
}

}  // namespace

// A null viewpoint stands for the current one. The z value matters when the point goes through
// pixels; in _viewpoint2D itself it is dropped.
void VUXPrintRender::Get2DCoordinates(float iX, float iY, float iZ, float& oU, float& oV,
                                      VUXViewpoint* iViewpoint) const {
    const VUXViewpoint* viewpoint = iViewpoint ? iViewpoint : GetViewpoint();
    VUXMathPoint2Df point(iX, iY);
    if (viewpoint != _viewpoint2D.Get()) {
        VUXMathPoint2Df pixel;
        GetPixelCoordinatesFromViewpoint(pixel, viewpoint, {iX, iY, iZ});
        // Uses the saved support height, as PrintPointOfPixel does, so that offset and read-back
        // refer to the same support size.
        pixel = pixel + ViewportOffset(viewpoint, _savedSupportHeight);
        point = PrintPointOfPixel(pixel.x, pixel.y);
    }
    oU = point.x - _pageMin.x;
    oV = point.y - _pageMin.y;
}

// Stays in double for 2D viewpoints. Points of 3D viewpoints take the float path through ToPage,
// so their results have float precision.
void VUXPrintRender::Get2DCoordinates2(double iX, double iY, double iZ, double& oU, double& oV,
                                       VUXViewpoint* iViewpoint) const {
    VUXViewpoint* viewpoint = iViewpoint ? iViewpoint : GetViewpoint();
    VUXMathPoint point(iX, iY, iZ);
    if (viewpoint && viewpoint->Is3D()) {
        const Point2f page = ToPage(VUXMathPointf(point), viewpoint);
        oU = page.x;
        oV = page.y;
        return;
    }
    if (viewpoint != _viewpoint2D.Get()) {
        VUXMathPoint2D pixel;
        // The cast relies on the 3D case having returned above.
        GetPixelCoordinatesFromViewpoint2(pixel, static_cast<const VUX2DViewpoint*>(viewpoint), point);
        pixel = pixel + VUXMathVector2D(ViewportOffset(viewpoint, _savedSupportHeight));
        VUXMathPoint farPoint;
        GetViewpointCoordinatesFromPixel2(point, farPoint, _viewpoint2D.Get(), pixel);
    }
    oU = point.x - _pageMin.x;
    oV = point.y - _pageMin.y;
}

// Measures the image of a segment laid from the origin along the x axis; _pageMin cancels out in
// the difference. A view that doubles sizes turns 5 into 10.
float VUXPrintRender::Get2DDistance(float iDistance, VUXViewpoint* iViewpoint) const {
    return vuxprt::Distance(ToPage(Point2f{}, iViewpoint), ToPage(Point2f{iDistance, 0}, iViewpoint));
}

// Here a null viewpoint returns the angle unchanged, whereas the point conversions take null as
// the current viewpoint. For 3D the angle is measured on the projected direction, so it depends on
// the projection.
float VUXPrintRender::Get2DAngle(float iAngle, VUXViewpoint* iViewpoint) const {
    if (!iViewpoint) return iAngle;
    if (!iViewpoint->Is3D()) return AngleInPlane(iAngle, static_cast<const VUX2DViewpoint&>(*iViewpoint));
    const Point2f direction{std::cos(iAngle), std::sin(iAngle)};
    return AngleOf(kProbeLength * (ToPage(direction, iViewpoint) - ToPage(Point2f{}, iViewpoint)));
}

// Returns 1 when the page image of the y axis lies clockwise from that of the x axis, by less than
// half a turn.
int VUXPrintRender::IsMirroringViewpoint(VUXViewpoint* iViewpoint) const {
    const Point2f origin = ToPage(Point2f{}, iViewpoint);
    const double xAxis = AngleOf(ToPage(Point2f{kProbeLength, 0}, iViewpoint) - origin);
    const double yAxis = AngleOf(ToPage(Point2f{0, kProbeLength}, iViewpoint) - origin);
    // The angles run from -pi to pi, so a negative y angle is raised by a full turn before
    // comparing. For x at 0 and y at -pi/2 the gap is 3pi/2, more than pi, hence mirrored; y at
    // pi/2 gives 0.
    if (xAxis >= 0) return yAxis >= 0 ? yAxis < xAxis : yAxis + VUX2PI - xAxis > VUXPI;
    return yAxis <= 0 ? yAxis < xAxis : yAxis - xAxis > VUXPI;
}

// Leaves oPixel untouched when the viewpoint is null.
void VUXPrintRender::GetPixelCoordinatesFromViewpoint(VUXMathPoint2Df& oPixel, const VUXViewpoint* iViewpoint,
                                                      const VUXMathPointf& iPoint) const {
    if (!iViewpoint) return;
    // Must stay a named local: the viewport has to be off during the projection below and comes
    // back when the method returns. Callers add ViewportOffset themselves.
    const WithoutViewport whole(*iViewpoint);
    iViewpoint->ComputePixelFromModel(iPoint, oPixel, _supportWidth, _supportHeight, _mmInSupportUnit, _ratioWH);
}

void VUXPrintRender::GetPixelCoordinatesFromViewpoint2(VUXMathPoint2D& oPixel, const VUX2DViewpoint* iViewpoint,
                                                       const VUXMathPoint& iPoint) const {
    VUXViewpointToPixelDouble(iViewpoint, iPoint.x, iPoint.y, &oPixel.x, &oPixel.y, &_supportWidth, &_supportHeight,
                              &_mmInSupportUnit, &_ratioWH);
}

void VUXPrintRender::GetViewpointCoordinatesFromPixel(VUXMathPointf& oNear, VUXMathPointf& oFar,
                                                      const VUX2DViewpoint* iViewpoint,
                                                      const VUXMathPoint2Df& iPixel) const {
    if (!iViewpoint) return;
    iViewpoint->ComputeModelFromPixel(iPixel.x, iPixel.y, oNear, oFar, _savedSupportWidth, _savedSupportHeight,
                                      _mmInSupportUnit, _ratioWH);
}

void VUXPrintRender::GetViewpointCoordinatesFromPixel2(VUXMathPoint& oNear, VUXMathPoint& oFar,
                                                       const VUX2DViewpoint* iViewpoint,
                                                       const VUXMathPoint2D& iPixel) const {
    VUXGetViewpointPointFromPixelDouble(iViewpoint, iPixel.x, iPixel.y, &oNear, &oFar, _savedSupportWidth,
                                        _savedSupportHeight, _mmInSupportUnit, _ratioWH);
}

// With iProject set, the carried-back points go on to page coordinates through the current
// viewpoint; with 0 their x and y are written as they are.
void VUXPrintRender::TransformFrom_R1_To_R2d(int iNbPoints, const float* iPoints, float* oPoints,
                                             unsigned char iProject) const {
    CarryBack(_matrix2D, vuxprt::AsPoints3D(iPoints, iNbPoints), oPoints, [&](const VUXMathPointf& iPoint) {
        return iProject ? ToPage(iPoint) : Point2f{iPoint.x, iPoint.y};
    });
}

// Never projects to the page. The input is float, so the double output adds no precision to it.
void VUXPrintRender::TransformFrom_R1_To_R2d(int iNbPoints, const float* iPoints, double* oPoints) const {
    CarryBack(_matrix2D, vuxprt::AsPoints3D(iPoints, iNbPoints), oPoints, std::identity());
}

void VUXPrintRender::TransformFrom_R1_To_Rprimitive(int iNbPoints, const float* iPoints, float* oPoints) const {
    TransformFrom_R1_To_R2d(iNbPoints, iPoints, oPoints, 1);
}

// The result is still in _viewpoint2D coordinates; the caller subtracts _pageMin.
VUXMathPoint2Df VUXPrintRender::PrintPointOfPixel(float iX, float iY) const {
    VUXMathPoint2Df point;
    _viewpoint2D->ComputeModelFromPixel(iX, iY, point, _savedSupportWidth, _savedSupportHeight, _mmInSupportUnit,
                                        _ratioWH);
    return point;
}

Point2f VUXPrintRender::ToPage(const VUXMathPointf& iPoint, VUXViewpoint* iViewpoint) const {
    Point2f page;
    Get2DCoordinates(iPoint.x, iPoint.y, iPoint.z, page.x, page.y, iViewpoint);
    return page;
}

Point2f VUXPrintRender::ToPage(Point2f iPoint, VUXViewpoint* iViewpoint) const {
    return ToPage(VUXMathPointf(iPoint.x, iPoint.y, 0), iViewpoint);
}

Point2f VUXPrintRender::ToPage(const VUXMathPoint2D& iPoint, VUXViewpoint* iViewpoint) const {
    return ToPage(Point2f{static_cast<float>(iPoint.x), static_cast<float>(iPoint.y)}, iViewpoint);
}

// Keeps order and count, so an empty input gives an empty result. The viewpoint is looked up once
// for the whole batch.
std::vector<Point2f> VUXPrintRender::ToPage(Points iPoints) const {
    std::vector<Point2f> page(iPoints.size());
    VUXViewpoint* viewpoint = GetViewpoint();
    std::ranges::transform(iPoints, page.begin(), [&](Point2f iPoint) { return ToPage(iPoint, viewpoint); });
    return page;
}

std::vector<Point2f> VUXPrintRender::ToPage(Points3D iPoints) const {
    std::vector<Point2f> page(iPoints.size());
    VUXViewpoint* viewpoint = GetViewpoint();
    std::ranges::transform(iPoints, page.begin(), [&](VUXMathPointf iPoint) { return ToPage(iPoint, viewpoint); });
    return page;
}
