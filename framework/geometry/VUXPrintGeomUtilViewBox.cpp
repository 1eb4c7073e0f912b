/*
 * Computes the outline in which a set of half-spaces cuts the view plane, limited by a box. A
 * plane parallel to the view plane can only hide it or leave it alone; another one leaves a line
 * in it, which is carried into the view frame. The four box sides join these lines, so that the
 * outline is closed. Its corners are the meeting points of two lines that the remaining lines
 * keep, listed in the order in which pairs are tried and not around the outline.
 */
#include <algorithm>
#include <memory>
#include <optional>

#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/math/VUXMathMatrices.h"

namespace {

// Also the smallest box in use: a smaller one from the caller is replaced by it.
constexpr float kDefaultBoxHalfSize = 10000;
/// A larger box grows by this part of its size on each side.
constexpr float kBoxGrowth = 0.05f;
// The sides then move outwards by these parts of their distance from the origin. They differ, so that a plane through
// the diagonal of a square box does not meet its corners.
constexpr float kRightMargin = 0.01f;
constexpr float kTopMargin = 0.03f;
constexpr float kLeftMargin = 0.04f;
constexpr float kBottomMargin = 0.02f;

/// From this cosine between their normals on, a plane is parallel to the view plane.
constexpr double kParallelCosine = 0.999;
constexpr double kNegligible = 1e-5;

/// A line of the view plane and the side of it that is kept.
struct Boundary {
    VUXMathVector direction;
    VUXMathPoint point;
    // Once in the view frame this is perpendicular to the direction in x and y, and only those two
    // are used.
    VUXMathVector inwards;
};

VUXMathVector2D Flat(const VUXMathVector& iVector) { return {iVector.x, iVector.y}; }

/// The plane normal . X + offset = 0.
struct PlaneEquation {
    VUXMathVector normal;
    // The kept side is where normal . X + offset is positive.
    double offset;
};

PlaneEquation ViewPlaneOf(const VUX4x4Matrix& iMatrix) {
    VUXMathVectorf u, v, w;
    VUXMathPointf origin;
    iMatrix.GetComponents(u, v, w, origin);
    // The third axis of the matrix is the normal of the view plane, and its origin is a point of
    // it.
    const VUXMathVector normal(w);
    return {normal, -normal.Dot(VUXMathPoint(origin).AsVector())};
}

bool Cuts(const PlaneEquation& iPlane, const PlaneEquation& iView) {
    // Multiplying by the lengths instead of dividing avoids 0/0 for a normal of length zero. At
    // this cosine, planes less than about 2.6 degrees apart count as parallel.
    const double lengths = iPlane.normal.Norm() * iView.normal.Norm();
    return std::abs(iPlane.normal.Dot(iView.normal)) < kParallelCosine * lengths;
}

/// Whether a plane parallel to the view plane has it on the side that is dropped.
bool Hides(const PlaneEquation& iPlane, const PlaneEquation& iView) {
    // The ratio scales the plane's normal to that of the view plane, sign included, which makes
    // the offsets comparable. With both normals (0, 0, 1), a plane offset of -5 keeps z from 5 up.
    // The view plane z = 3 has offset -3, and as -5 < -3 it is hidden.
    double ratio = 1;
    for (const auto axis : {&VUXMathVector::x, &VUXMathVector::y, &VUXMathVector::z}) {
        if (std::abs(iPlane.normal.*axis) <= kNegligible) continue;
        ratio = iView.normal.*axis / iPlane.normal.*axis;
        break;
    }
    return std::abs(ratio) > kNegligible && iPlane.offset < iView.offset / ratio;
}

/// The line in which a plane meets the view plane.
std::optional<Boundary> TraceOf(const PlaneEquation& iPlane, const PlaneEquation& iView) {
    const VUXMathVector& n = iPlane.normal;
    const VUXMathVector& w = iView.normal;
    // The line lies in both planes, so it is perpendicular to both normals.
    const VUXMathVector along = n.Cross(w);
    VUXMath3x3Matrix inverse;
    if (!VUXMath3x3Matrix(n.x, n.y, n.z, w.x, w.y, w.z, along.x, along.y, along.z).Inverse(inverse)) return {};
    // Solves three equations: the point lies on the plane, on the view plane, and on the plane
    // through the origin across the line. The last one merely picks a single point of the line.
    return Boundary{along, VUXMathPoint() + inverse * VUXMathVector(-iPlane.offset, -iView.offset, 0), n};
}

Boundary InViewFrame(const Boundary& iLine, const VUX4x4Matrix& iToView) {
    const auto carry = [&](const VUXMathVector& iVector) {
        return VUXMathVector(iToView.TransformVector(VUXMathVectorf(iVector)));
    };
    Boundary line{carry(iLine.direction), iToView.TransformPoint(iLine.point), carry(iLine.inwards)};
    const VUXMathVector2D along = Flat(line.direction).Normalized();
    // A matrix that does not preserve angles can leave the carried normal leaning along the line.
    // Its part along the line is taken off: for a line along x, (3, 4) becomes (0, 4).
    line.inwards = line.inwards - VUXMathVector(along.x, along.y, 0) * along.Dot(Flat(line.inwards));
    return line;
}

/// The extent of the box along one axis, from the caller's pair, which is put in order.
std::pair<float, float> BoxExtent(float* ioPair) {
    // The swap is made in the caller's own array.
    if (ioPair && ioPair[0] > ioPair[1]) std::swap(ioPair[0], ioPair[1]);
    if (!ioPair || (ioPair[0] >= -kDefaultBoxHalfSize && ioPair[1] <= kDefaultBoxHalfSize)) {
        return {-kDefaultBoxHalfSize, kDefaultBoxHalfSize};
    }
    // A pair of 0 and 30000 exceeds the default, grows by 1500 on each side and becomes -1500 to
    // 31500. A pair of -5 and 5 gives the default box.
    const float growth = (ioPair[1] - ioPair[0]) * kBoxGrowth;
    return {ioPair[0] - growth, ioPair[1] + growth};
}

void AddBoxSides(float* ioBox, std::vector<Boundary>& ioLines) {
    // The box is given as x minimum, x maximum, y minimum, y maximum. Absolute values make the
    // margins point outwards for either sign. The default box gets its sides at x = 10100, y =
    // 10300, x = -10400 and y = -10200.
    const auto [xMin, xMax] = BoxExtent(ioBox);
    const auto [yMin, yMax] = BoxExtent(ioBox ? ioBox + 2 : nullptr);
    ioLines.push_back({{0, 1, 0}, {xMax + kRightMargin * std::abs(xMax), 0, 0}, {-1, 0, 0}});
    ioLines.push_back({{-1, 0, 0}, {0, yMax + kTopMargin * std::abs(yMax), 0}, {0, -1, 0}});
    ioLines.push_back({{0, -1, 0}, {xMin - kLeftMargin * std::abs(xMin), 0, 0}, {1, 0, 0}});
    ioLines.push_back({{1, 0, 0}, {0, yMin - kBottomMargin * std::abs(yMin), 0}, {0, 1, 0}});
}

std::optional<VUXMathPoint> Meeting(const Boundary& iA, const Boundary& iB) {
    VUXMath2x2Matrix inverse;
    // Finds how far to go along each line so that x and y agree; the first unknown belongs to iA.
    // Parallel lines have no inverse and so no meeting point.
    if (!VUXMath2x2Matrix(iA.direction.x, -iB.direction.x, iA.direction.y, -iB.direction.y).Inverse(inverse)) return {};
    return iA.point + iA.direction * (inverse * Flat(iB.point - iA.point)).x;
}

bool Keeps(const Boundary& iLine, const VUXMathPoint& iPoint) {
    const VUXMathVector2D inwards = Flat(iLine.inwards);
    const VUXMathVector2D offset = Flat(iPoint - iLine.point);
    // Without a direction there is no side to judge, so the point is kept.
    if (inwards.Norm() <= kNegligible || offset.Norm() <= kNegligible) return true;
    // The sine-like tolerance limits the angle by which a point may fall outside, not its
    // distance.
    return inwards.Dot(offset) / (inwards.Norm() * offset.Norm()) >= -kNegligible;
}

bool Coincide(const VUXMathPoint& iA, const VUXMathPoint& iB) {
    const VUXMathVector gap = iB - iA;
    return std::max({std::abs(gap.x), std::abs(gap.y), std::abs(gap.z)}) <= kNegligible;
}

/// The points where two lines meet and that no other line cuts off.
std::vector<VUXMathPoint> Corners(const std::vector<Boundary>& iLines) {
    std::vector<VUXMathPoint> corners;
    for (auto first = iLines.begin(); first != iLines.end(); ++first) {
        for (auto second = first + 1; second != iLines.end(); ++second) {
            const std::optional<VUXMathPoint> corner = Meeting(*first, *second);
            if (!corner) continue;
            const auto allows = [&](const Boundary& iLine) {
                // The two lines that form the corner are recognised by address and left out, since
                // rounding could place the corner just outside them.
                return &iLine == &*first || &iLine == &*second || Keeps(iLine, *corner);
            };
            // Where three lines pass through one point, it is found by each pair but kept once.
            const auto repeats = [&](const VUXMathPoint& iEarlier) { return Coincide(iEarlier, *corner); };
            if (std::ranges::all_of(iLines, allows) && std::ranges::none_of(corners, repeats)) {
                corners.push_back(*corner);
            }
        }
    }
    return corners;
}

std::unique_ptr<float[]> Coordinates(const std::vector<VUXMathPoint>& iPoints, double VUXMathPoint::*iAxis) {
    auto values = std::make_unique<float[]>(iPoints.size());
    for (std::size_t i = 0; i < iPoints.size(); ++i) values[i] = static_cast<float>(iPoints[i].*iAxis);
    return values;
}

}  // namespace

float GetDefaultMaxBoxSize() { return kDefaultBoxHalfSize; }

Clipping_State IntersectBoxByPlane(int iNbPlanes, float* iNx, float* iNy, float* iNz, float* iD, VUX4x4Matrix iMatrix,
                                   float** oX, float** oY, float** oZ, int* oNbPoints, float* ioBox) {
    if (oNbPoints) *oNbPoints = 0;
    if (iNbPlanes < 1) return ClippingInside;
    if (!iNx || !iNy || !iNz || !iD) return ClippingInvalid;

    const PlaneEquation view = ViewPlaneOf(iMatrix);
    const VUX4x4Matrix toView = iMatrix.GetInvertedMatrix();
    std::vector<Boundary> lines;
    bool isHidden = false;
    for (int i = 0; i < iNbPlanes; ++i) {
        const PlaneEquation plane{{iNx[i], iNy[i], iNz[i]}, iD[i]};
        if (!Cuts(plane, view)) {
            // Only remembered here, so that an unusable plane later in the list still leads to
            // ClippingInvalid.
            isHidden = isHidden || Hides(plane, view);
        } else if (const std::optional<Boundary> trace = TraceOf(plane, view)) {
            lines.push_back(InViewFrame(*trace, toView));
        } else {
            return ClippingInvalid;
        }
    }
    if (isHidden) return ClippingOutside;
    // Must come before the box sides are added, as the list is never empty afterwards. No outline
    // is handed out in this case; the point count stays 0.
    if (lines.empty()) return ClippingInside;

    AddBoxSides(ioBox, lines);
    const std::vector<VUXMathPoint> corners = Corners(lines);
    if (corners.empty()) return ClippingOutside;
    // Checked only once there is something to hand out, so a caller without output pointers can
    // still learn ClippingInside or ClippingOutside.
    if (!oX || !oY || !oZ || !oNbPoints) return ClippingInvalid;

    // The three arrays exist before the first is released, so a failing allocation leaks none of
    // them.
    auto x = Coordinates(corners, &VUXMathPoint::x);
    auto y = Coordinates(corners, &VUXMathPoint::y);
    auto z = Coordinates(corners, &VUXMathPoint::z);
    *oX = x.release();
    *oY = y.release();
    *oZ = z.release();
    *oNbPoints = static_cast<int>(corners.size());
    return ClippingPartial;
}
