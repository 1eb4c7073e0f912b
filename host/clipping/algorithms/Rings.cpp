/*
 * Crops and measures point sequences. Cropping treats the box as four half planes and applies them
 * in turn, each to what the one before left. A side holds pointers to the coordinate it tests and
 * the one it interpolates, so one formula serves all four. CropRing and Perimeter take the edge
 * from the last point to the first as implied.
 */
#include "host/clipping/algorithms/Rings.h"

#include <array>

namespace vuxhost {
namespace {

/// The half plane on the inner side of one side of a box.
struct BoxSide {
    double VUXMathPoint2D::*across;
    double VUXMathPoint2D::*along;
    double limit;
    bool isMinimum;

    bool Keeps(const VUXMathPoint2D& iPoint) const {
        return isMinimum ? iPoint.*across >= limit : iPoint.*across <= limit;
    }

    VUXMathPoint2D Crossing(VUXMathPoint2D iNear, VUXMathPoint2D iFar) const {
        // Measuring from the nearer end keeps the result exact when the other is very far away.
        if (std::abs(iFar.*across - limit) < std::abs(iNear.*across - limit)) std::swap(iNear, iFar);
        const double fraction = (limit - iNear.*across) / (iFar.*across - iNear.*across);
        VUXMathPoint2D crossing;
        // Setting the limit outright, not by interpolation, makes the point pass Keeps for this
        // side exactly.
        crossing.*across = limit;
        crossing.*along = iNear.*along + fraction * (iFar.*along - iNear.*along);
        return crossing;
    }
};

std::array<BoxSide, 4> SidesOf(const VUXPrt2DBox& iBox) {
    constexpr auto kX = &VUXMathPoint2D::x;
    constexpr auto kY = &VUXMathPoint2D::y;
    return {
        {{kX, kY, iBox.xMin, true}, {kX, kY, iBox.xMax, false}, {kY, kX, iBox.yMin, true}, {kY, kX, iBox.yMax, false}}};
}

}  // namespace

void AppendAsFloats(RingView iPoints, std::vector<float>& ioPairs) {
    std::size_t next = ioPairs.size();
    ioPairs.resize(next + 2 * iPoints.size());
    for (const VUXMathPoint2D& point : iPoints) {
        ioPairs[next++] = static_cast<float>(point.x);
        ioPairs[next++] = static_cast<float>(point.y);
    }
}

double SignedArea(RingView iRing) {
    double twice = 0;
    // A fan of triangles from the first point: for the unit square both cross products are 1,
    // giving area 1. Fewer than three points give 0.
    for (std::size_t i = 2; i < iRing.size(); ++i) twice += (iRing[i - 1] - iRing[0]).Cross(iRing[i] - iRing[0]);
    return twice / 2;
}

double Perimeter(RingView iRing) {
    double length = 0;
    for (std::size_t i = 0; i < iRing.size(); ++i) length += iRing[i].DistanceTo(iRing[(i + 1) % iRing.size()]);
    return length;
}

Ring WithoutRepeats(Ring iRing) {
    iRing.erase(std::unique(iRing.begin(), iRing.end()), iRing.end());
    // std::unique compares neighbours alone, so a last point equal to the first survives it: A, A,
    // B, A becomes A, B, A and then A, B.
    if (IsClosed(iRing)) iRing.pop_back();
    return iRing;
}

bool CropSegment(const VUXPrt2DBox& iBox, VUXMathPoint2D& ioStart, VUXMathPoint2D& ioEnd) {
    for (const BoxSide& side : SidesOf(iBox)) {
        const bool keepsStart = side.Keeps(ioStart);
        const bool keepsEnd = side.Keeps(ioEnd);
        if (!keepsStart && !keepsEnd) return false;
        // Exactly one end is outside here, so Crossing never divides by zero. With xMin 0, the
        // segment (-5, 0) to (5, 10) now starts at (0, 5).
        if (keepsStart != keepsEnd) (keepsStart ? ioEnd : ioStart) = side.Crossing(ioStart, ioEnd);
    }
    return true;
}

Ring CropRing(const VUXPrt2DBox& iBox, RingView iRing) {
    Ring ring(iRing.begin(), iRing.end());
    if (iBox.Contains(VUXPrt2DBox::Around(ring))) return ring;
    for (const BoxSide& side : SidesOf(iBox)) {
        Ring kept;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const VUXMathPoint2D& from = ring[i];
            const VUXMathPoint2D& to = ring[(i + 1) % ring.size()];
            if (side.Keeps(from)) kept.push_back(from);
            // An edge that enters adds its crossing here and its end in the next round, which
            // keeps the ring in order.
            if (side.Keeps(from) != side.Keeps(to)) kept.push_back(side.Crossing(from, to));
        }
        ring = std::move(kept);
    }
    return ring;
}

}  // namespace vuxhost
