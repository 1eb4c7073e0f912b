#include "host/clipping/VUXPrintPolygonTools.h"

#include "host/clipping/algorithms/Rings.h"
#include "host/math/VUXMathConstants.h"

using namespace vuxhost;

namespace {

/// Radians by which a corner may miss a right angle.
constexpr double kRightAngleTolerance = 1e-3;

/// The angles, positive to the left, by which a walk round the ring turns at the vertices that really are corners.
std::vector<double> Turns(Ring iRing) {
    const Ring ring = WithoutRepeats(std::move(iRing));
    std::vector<double> turns;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const VUXMathPoint2D& vertex = ring[(i + 1) % ring.size()];
        const VUXMathVector2D in = vertex - ring[i];
        const VUXMathVector2D out = ring[(i + 2) % ring.size()] - vertex;
        const bool isStraight = in.Dot(out) > 0 && std::abs(in.Cross(out)) <= RoundingAt(vertex) * (in + out).Norm();
        if (!isStraight) turns.push_back(std::atan2(in.Cross(out), in.Dot(out)));
    }
    return turns;
}

}  // namespace

bool VUXPrintPolygonTools::IsClockwise() const { return SignedArea(_points.GetPoints()) < 0; }

bool VUXPrintPolygonTools::HasNullArea() const {
    const Ring ring = _points.GetPoints();
    return ring.empty() || std::abs(SignedArea(ring)) <= RoundingIn(VUXPrt2DBox::Around(ring)) * Perimeter(ring) / 2;
}

bool VUXPrintPolygonTools::IsPolygonConvex(int* oOrientation) const {
    const int orientation = HasNullArea() ? 0 : IsClockwise() ? -1 : 1;
    if (oOrientation) *oOrientation = orientation;
    if (orientation == 0) return false;

    double total = 0;
    for (const double turn : Turns(_points.GetPoints())) {
        if (turn * orientation < 0) return false;
        total += std::abs(turn);
    }
    // A star also turns one way only, but goes round more than once.
    return total < VUX2PI + VUXPI;
}

bool VUXPrintPolygonTools::IsPolygonRectangular() const {
    const std::vector<double> turns = Turns(_points.GetPoints());
    return turns.size() == 4 && std::ranges::all_of(turns, [&](double iTurn) {
               return std::abs(iTurn - std::copysign(VUXPIBY2, turns.front())) <= kRightAngleTolerance;
           });
}

VUXMathPoint2Df VUXPrintPolygonTools::GetCentroid() const {
    VUXMathVector2D sum;
    for (const VUXMathPoint2D& point : _points.GetPoints()) sum = sum + VUXMathVector2D(point.x, point.y);
    return VUXMathPoint2Df(VUXMathPoint2D() + sum / std::max(_points.GetNbPoints(), 1));
}
