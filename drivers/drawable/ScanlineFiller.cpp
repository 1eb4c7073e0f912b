/*
 * Turns polygon edges into horizontal spans. Each edge is kept as a range of rows with an x that
 * moves by its inverse slope from row to row, and the scan pairs the sorted crossings of a row.
 * Edges are added first, since the scan sorts them once.
 */
#include "drivers/drawable/ScanlineFiller.h"

#include <algorithm>

#include "host/kernel/VUXNumbers.h"

namespace vuxprt {

void ScanlineFiller::AddEdge(int iX0, int iY0, int iX1, int iY1, bool iClosing) {
    const auto [lowerY, upperY] = std::minmax(iY0, iY1);
    if (lowerY == upperY || upperY <= 0) return;

    const bool startsLow = iY0 < iY1;
    const double inverseSlope = (static_cast<double>(iX1) - iX0) / (static_cast<double>(iY1) - iY0);
    double x = startsLow ? iX0 : iX1;
    // Drivers' pages depend on this nudge of a shallow edge to the right, point order and all.
    if (inverseSlope > 1 && (startsLow || iClosing)) x += 1;
    // An edge from row -4 with an inverse slope of 0.5 enters row 0 two columns further right.
    if (lowerY < 0) x -= inverseSlope * lowerY;
    _edges.push_back({std::max(lowerY, 0), upperY, x, inverseSlope});
}

void ScanlineFiller::Scan(int iLastRow, int iLastColumn, const SpanSink& iSink) {
    std::ranges::sort(_edges, {}, &Edge::firstRow);
    auto next = _edges.begin();
    std::vector<Edge> active;
    std::vector<int> crossings;

    for (int row = 0; row <= iLastRow && (next != _edges.end() || !active.empty()); ++row) {
        for (; next != _edges.end() && next->firstRow == row; ++next) active.push_back(*next);
        // The end row is left out, so a corner where one edge hands over to the next counts once
        // and the crossings stay paired.
        std::erase_if(active, [row](const Edge& iEdge) { return iEdge.endRow <= row; });

        crossings.clear();
        for (Edge& edge : active) {
            crossings.push_back(std::max(0, std::min(VUXToInt(edge.x), iLastColumn)));
            edge.x += edge.inverseSlope;
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2) iSink(row, crossings[i - 1], crossings[i]);
    }
}

}  // namespace vuxprt
