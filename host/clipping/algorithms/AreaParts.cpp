#include "host/clipping/algorithms/AreaParts.h"

#include <cmath>
#include <map>
#include <utility>

namespace vuxhost {
namespace {

using Vertex = std::pair<double, double>;
/// From each vertex to the ends of the edges that leave it.
using Edges = std::multimap<Vertex, Vertex>;

Edges EdgesOf(const Area& iArea) {
    Edges edges;
    for (const Ring& ring : iArea) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const VUXMathPoint2D& next = ring[(i + 1) % ring.size()];
            edges.emplace(Vertex(ring[i].x, ring[i].y), Vertex(next.x, next.y));
        }
    }
    return edges;
}

/// The angle by which a way through three vertices turns to the left.
double TurnAt(const Vertex& iFrom, const Vertex& iCorner, const Vertex& iTo) {
    const double inX = iCorner.first - iFrom.first;
    const double inY = iCorner.second - iFrom.second;
    const double outX = iTo.first - iCorner.first;
    const double outY = iTo.second - iCorner.second;
    return std::atan2(inX * outY - inY * outX, inX * outX + inY * outY);
}

/// Takes one ring out of the edges. The inside is on the left, so the sharpest left turn stays on the same part.
Ring TakeRing(Edges& ioEdges) {
    const Edges::iterator first = ioEdges.begin();
    Ring ring;
    Edges::iterator edge = first;
    do {
        const auto [from, corner] = *edge;
        ring.emplace_back(from.first, from.second);
        if (edge != first) ioEdges.erase(edge);
        const auto [begin, end] = ioEdges.equal_range(corner);
        edge = std::ranges::max_element(begin, end, {},
                                        [&](const auto& iEdge) { return TurnAt(from, corner, iEdge.second); });
    } while (edge != first);
    ioEdges.erase(first);
    return ring;
}

/// The hole may touch the outline in vertices, so the middle of an edge stands for it.
bool Surrounds(const Ring& iOutline, const Ring& iHole) {
    const double x = (iHole[0].x + iHole[1].x) / 2;
    const double y = (iHole[0].y + iHole[1].y) / 2;
    bool isInside = false;
    for (std::size_t i = 0; i < iOutline.size(); ++i) {
        const VUXMathPoint2D& from = iOutline[i];
        const VUXMathPoint2D& to = iOutline[(i + 1) % iOutline.size()];
        if ((from.y > y) != (to.y > y)) isInside ^= x < from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x);
    }
    return isInside;
}

}  // namespace

std::vector<Area> ConnectedParts(const Area& iArea) {
    if (iArea.size() == 1) return {iArea};
    std::vector<Area> parts;
    std::vector<Ring> holes;
    for (Edges edges = EdgesOf(iArea); !edges.empty();) {
        Ring ring = TakeRing(edges);
        const double area = SignedArea(ring);
        if (area > 0) parts.emplace_back().push_back(std::move(ring));
        if (area < 0) holes.push_back(std::move(ring));
    }

    // A hole belongs to the smallest outline around it.
    std::ranges::sort(parts, {}, [](const Area& iPart) { return SignedArea(iPart.front()); });
    for (Ring& hole : holes) {
        const auto part =
            std::ranges::find_if(parts, [&](const Area& iPart) { return Surrounds(iPart.front(), hole); });
        if (part != parts.end()) part->push_back(std::move(hole));
    }
    return parts;
}

}  // namespace vuxhost
