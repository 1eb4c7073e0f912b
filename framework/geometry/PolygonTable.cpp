/*
 * Keeps polygons as one run of floats plus a definition array: the polygon count, then the running
 * point totals from the last polygon to the first. Both factories build that layout, and lookup
 * and Append depend on it. An empty table has no definitions at all, not even a count of 0.
 */
#include "framework/geometry/PolygonTable.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "host/kernel/VUXNumbers.h"

namespace vuxprt {
namespace {

/// A count stored in a float; none when it is negative or not a whole number.
std::optional<int> AsCount(float iValue) {
    const int count = VUXToInt(iValue);
    // Converting back exposes a fraction: 2.5 becomes a whole number that no longer equals it.
    if (!VUXFitsInt(iValue) || count < 0 || static_cast<float>(count) != iValue) return std::nullopt;
    return count;
}

}  // namespace

PolygonTable PolygonTable::FromDefinitions(int iDimension, const int* iDefinitions, const float* iPoints) {
    PolygonTable table(iDimension);
    if (!iDefinitions || iDefinitions[0] < 1) return table;
    const std::span<const int> totals(iDefinitions + 1, iDefinitions[0]);
    // Totals that never rise from front to back rule out a negative point count; the last one
    // belongs to the first polygon alone.
    if (totals.back() < kMinimumPoints || !std::ranges::is_sorted(totals, std::greater())) return table;

    table._definitions.assign(iDefinitions, totals.data() + totals.size());
    table._points.resize(table.Floats(totals.front()));
    if (iPoints) std::copy_n(iPoints, table._points.size(), table._points.begin());
    return table;
}

PolygonTable PolygonTable::FromFloatTable(int iDimension, const float* iTable) {
    PolygonTable table(iDimension);
    const int polygons = iTable ? AsCount(*iTable++).value_or(0) : 0;
    if (polygons < 1) return table;

    int total = 0;
    for (int i = 0; i < polygons; ++i) {
        const std::optional<int> count = AsCount(*iTable++);
        // Comparing before adding keeps the total from overflowing; the fresh table drops the
        // polygons already read.
        if (!count || *count > std::numeric_limits<int>::max() - total) return PolygonTable(iDimension);
        total += *count;
        table._definitions.push_back(total);
        table._points.insert(table._points.end(), iTable, iTable + table.Floats(*count));
        iTable += table.Floats(*count);
    }
    table._definitions.push_back(polygons);
    // Totals were gathered first to last with the count behind them, so 3, 7, 2 becomes 2, 7, 3.
    std::ranges::reverse(table._definitions);
    return table;
}

float* PolygonTable::Polygon(int iIndex, int* oCount) const {
    if (!Has(iIndex)) return nullptr;
    if (oCount) *oCount = PointCount(iIndex);
    // With definitions 2, 7, 3 and dimension 2, polygon 2 starts after 3 points, at float 6.
    return _points.data() + Floats(PointsUpTo(iIndex - 1));
}

void PolygonTable::Append(int iCount, const float* iPoints) {
    // The points may be this table's own, and running out of memory has to leave it as it was.
    std::vector<float> added(Floats(iCount));
    if (iPoints) std::copy_n(iPoints, added.size(), added.begin());
    std::vector<int> definitions{PolygonCount() + 1, TotalPoints() + iCount};
    // Old totals stay valid behind the new one: 5 points added to 2, 7, 3 give 3, 12, 7, 3.
    if (!IsEmpty()) definitions.insert(definitions.end(), _definitions.begin() + 1, _definitions.end());

    // This is the last step that can run out of memory, so points and definitions change together.
    _points.insert(_points.end(), added.begin(), added.end());
    _definitions = std::move(definitions);
}

}  // namespace vuxprt
