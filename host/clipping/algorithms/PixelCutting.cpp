/*
 * Scans the region one pixel row at a time and merges equal runs of neighbouring rows into
 * rectangles. RunLimits gives the sorted border crossings of a row's centre line, and CutPixels
 * pairs them up to extend or open blocks. Blocks come out in the order of their top rows.
 */
#include "host/clipping/algorithms/PixelCutting.h"

#include "host/kernel/VUXNumbers.h"

namespace vuxhost {
namespace {

/// The columns at which the runs of kept pixels of a row begin and end, in turn.
std::vector<int> RunLimits(const VUXPrt2DPolyPolygon& iRegion, const PixelGrid& iGrid, int iRow) {
    const double y = iGrid.corner.y + (iRow + 0.5) * iGrid.pixelSize.y;
    std::vector<int> limits;
    iRegion.ForEachEdge([&](const VUXMathPoint2D& iFrom, const VUXMathPoint2D& iTo) {
        // Comparing both ends strictly counts a corner on the centre line once where the border
        // passes through it, and drops level edges, which would divide by zero below.
        if ((iFrom.y > y) == (iTo.y > y)) return;
        const double x = iFrom.x + (y - iFrom.y) / (iTo.y - iFrom.y) * (iTo.x - iFrom.x);
        // Column c has its centre at c + 0.5, so a crossing at 2.3 rounds to 2 and leaves pixel 2
        // on its right, while 2.7 rounds to 3.
        limits.push_back(std::clamp(VUXToInt(std::round((x - iGrid.corner.x) / iGrid.pixelSize.x)), 0, iGrid.width));
    });
    std::ranges::sort(limits);
    return limits;
}

}  // namespace

std::vector<PixelBlock> CutPixels(const VUXPrt2DPolyPolygon& iRegion, const PixelGrid& iGrid) {
    std::vector<PixelBlock> blocks;
    std::vector<std::size_t> below;  // The blocks that reach up to the current row.
    for (int row = 0; row < iGrid.height; ++row) {
        const std::vector<int> limits = RunLimits(iRegion, iGrid, row);
        std::vector<std::size_t> current;
        for (std::size_t i = 0; i + 1 < limits.size(); i += 2) {
            const PixelBlock run{limits[i], row, limits[i + 1], row + 1};
            if (run.x0 == run.x1) continue;
            const auto continued = std::ranges::find_if(
                below, [&](std::size_t iBlock) { return blocks[iBlock].x0 == run.x0 && blocks[iBlock].x1 == run.x1; });
            current.push_back(continued != below.end() ? *continued : blocks.size());
            if (current.back() == blocks.size()) blocks.push_back(run);
            blocks[current.back()].y1 = run.y1;
        }
        below = std::move(current);
    }
    return blocks;
}

}  // namespace vuxhost
