/*
 * Cuts points, rings and polylines down to the part that lies in a set of half-spaces. All three
 * public functions rest on Depth, whose sign tells the side of a plane and whose ratio tells where
 * an edge crosses it. Rings are cut by one plane after another, while each segment of a polyline
 * is cut by all planes at once. Cut points get their light by interpolation.
 */
#include "host/scene/offscreen/HalfSpaces.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vuxhost {
namespace {

/// What lies on a plane, within rounding, is inside.
constexpr double kTolerance = 1e-5;

// Positive on the side the normal points to. It is a distance only while the normal has unit
// length, and the tolerance counts on that.
double Depth(const VUXMathPoint& iPoint, const HalfSpace& iSpace) {
    return iSpace.normal.Dot(iPoint - iSpace.point) + kTolerance;
}

// One sum is enough, since a NaN or an infinity in any coordinate survives the addition; opposite
// infinities add up to NaN.
bool IsFinite(const ShadedPoint& iVertex) { return std::isfinite(iVertex.point.x + iVertex.point.y + iVertex.point.z); }

ShadedPoint Between(const ShadedPoint& iFrom, const ShadedPoint& iTo, double iShare) {
    return {iFrom.point + (iTo.point - iFrom.point) * iShare, std::lerp(iFrom.light, iTo.light, iShare)};
}

}  // namespace

bool IsInside(const VUXMathPoint& iPoint, std::span<const HalfSpace> iSpaces) {
    return IsFinite({iPoint}) &&
           std::ranges::all_of(iSpaces, [&iPoint](const HalfSpace& iSpace) { return Depth(iPoint, iSpace) >= 0; });
}

Chain ClipRing(Chain iRing, std::span<const HalfSpace> iSpaces) {
    if (!std::ranges::all_of(iRing, IsFinite)) return {};
    Chain kept;
    for (const HalfSpace& space : iSpaces) {
        kept.clear();
        for (std::size_t i = 0; i < iRing.size(); ++i) {
            const ShadedPoint& next = iRing[(i + 1) % iRing.size()];
            const double from = Depth(iRing[i].point, space);
            const double to = Depth(next.point, space);
            if (from >= 0) kept.push_back(iRing[i]);
            // The signs differ here, so the divisor cannot be zero. With depths 3 and -1 the cut
            // lies at 3 / 4 = 0.75 of the edge.
            if ((from >= 0) != (to >= 0)) kept.push_back(Between(iRing[i], next, from / (from - to)));
        }
        // The result for this plane is the input for the next one; the old ring's storage is
        // cleared and reused.
        iRing.swap(kept);
    }
    return iRing;
}

std::vector<Chain> ClipPolyline(const Chain& iLine, std::span<const HalfSpace> iSpaces) {
    std::vector<Chain> pieces;
    const ShadedPoint* previous = nullptr;
    bool open = false;
    for (const ShadedPoint& vertex : iLine) {
        if (!IsFinite(vertex)) continue;
        // A skipped vertex never becomes previous, so its finite neighbours are joined directly.
        const ShadedPoint* start = std::exchange(previous, &vertex);
        if (!start) continue;

        double enter = 0;
        double leave = 1;
        for (const HalfSpace& space : iSpaces) {
            const double from = Depth(start->point, space);
            const double to = Depth(vertex.point, space);
            // A share of 2 is beyond any value of leave, so a segment wholly outside one plane is
            // dropped.
            if (from < 0) enter = std::max(enter, to < 0 ? 2 : from / (from - to));
            if (from >= 0 && to < 0) leave = std::min(leave, from / (from - to));
        }
        if (enter <= leave) {
            if (!open) pieces.push_back({Between(*start, vertex, enter)});
            pieces.back().push_back(Between(*start, vertex, leave));
        }
        // Only a segment that reaches its end uncut lets the next one continue the same piece.
        open = enter <= leave && leave == 1;
    }
    return pieces;
}

}  // namespace vuxhost
