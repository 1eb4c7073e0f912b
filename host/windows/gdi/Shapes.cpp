/*
 * Turns elliptic arcs into cubic curves and blits into affine placements. An arc is worked out on
 * the unit circle, and one combined map then takes its control points through the ellipse to the
 * target.
 */
#include "host/windows/gdi/Shapes.h"

#include "host/math/VUXMathConstants.h"

namespace vuxhost {
namespace {

/// A cubic strays from an eighth of a circle by four millionths of the radius.
constexpr double kLongestPiece = VUX2PI / 8;

/// From the unit circle to the ellipse inside iBox.
Affine EllipseFrame(const RECT& iBox) {
    // Doubles keep the differences from overflowing; the absolute values allow a box with swapped
    // edges.
    const double left = iBox.left;
    const double top = iBox.top;
    return {std::abs(iBox.right - left) / 2, 0, 0, std::abs(iBox.bottom - top) / 2, (left + iBox.right) / 2,
            (top + iBox.bottom) / 2};
}

double AngleOfRay(const Affine& iFrame, POINT iThrough) {
    // Scaling each offset by the other radius gives the angle on the unit circle without dividing
    // by a radius that may be zero.
    return std::atan2((iThrough.y - iFrame.y0) * iFrame.xx, (iThrough.x - iFrame.x0) * iFrame.yy);
}

}  // namespace

bool EllipticArc::IsWhole() const {
    const Affine frame = EllipseFrame(box);
    return AngleOfRay(frame, from) == AngleOfRay(frame, to);
}

std::vector<DevicePoint> EllipticArc::Curves(const Affine& iMapping) const {
    const Affine frame = EllipseFrame(box);
    const double start = AngleOfRay(frame, from);
    double sweep = AngleOfRay(frame, to) - start;
    // The sweep must run in the drawing direction, and equal rays mean a full turn. Clockwise from
    // 90 to 0 degrees, -90 becomes 270.
    if (clockwise && sweep <= 0) sweep += VUX2PI;
    if (!clockwise && sweep >= 0) sweep -= VUX2PI;

    // A full turn takes 8 pieces, hence 25 points, as neighbours share their end points.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kLongestPiece)));
    const double step = sweep / pieces;
    // A negative step also makes the handle negative, so both directions use the same code.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    const Affine toTarget = frame.Then(iMapping);
    const auto alongTangent = [&](double iAngle, double iDistance) {
        return toTarget.Map(std::cos(iAngle) - iDistance * std::sin(iAngle),
                            std::sin(iAngle) + iDistance * std::cos(iAngle));
    };

    std::vector<DevicePoint> points = {alongTangent(start, 0)};
    for (int i = 0; i < pieces; ++i) {
        const double angle = start + i * step;
        points.insert(points.end(), {alongTangent(angle, handle), alongTangent(angle + step, -handle),
                                     alongTangent(angle + step, 0)});
    }
    return points;
}

Affine Blit::Placement(const Affine& iToDevice) const {
    const double width = size.cx;
    const double height = size.cy;
    if (kind == Kind::kStretch) {
        const Affine toLogical = {
            width / picture.width,        0, 0, height / picture.height, static_cast<double>(origin.x),
            static_cast<double>(origin.y)};
        return toLogical.Then(iToDevice);
    }
    // The other kinds fill the upright box around the target, so rotation and mirroring are lost
    // here, while kStretch keeps them.
    const DeviceBox box = iToDevice.MapBox(origin.x, origin.y, origin.x + width, origin.y + height);
    return {(box.right - box.left) / picture.width, 0, 0, (box.bottom - box.top) / picture.height, box.left, box.top};
}

}  // namespace vuxhost
