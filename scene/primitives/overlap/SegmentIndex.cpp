#include "scene/primitives/overlap/SegmentIndex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace vuxprt {
namespace {

using Segment = VUXPrintSegmentCandidate;

// The search is twice as tolerant as the merge test, so that rounding never hides a match from it.
constexpr double kAngleReach = 2 * Segment::kAngleTolerance;
constexpr double kDistanceReach = 2 * Segment::kDistanceTolerance;
// Cells are much wider than the tolerances: most searches then look into a single one.
constexpr double kCellsPerTolerance = 16;
constexpr double kAngleCell = kCellsPerTolerance * kAngleReach;

constexpr int kAxes = 2;
/// The level of extents without length, such as that of a horizontal segment in y.
constexpr int kPointLevel = std::numeric_limits<int>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr SegmentIndex::Id kNoId = std::numeric_limits<SegmentIndex::Id>::max();

struct Extent {
    double low;
    double high;
};

Extent ExtentOf(const Segment& iSegment, int iAxis) {
    const Point2f start = iSegment.GetStart();
    const Point2f end = iSegment.GetEnd();
    return iAxis == 0 ? Extent{std::min(start.x, end.x), std::max(start.x, end.x)}
                      : Extent{std::min(start.y, end.y), std::max(start.y, end.y)};
}

double CellAlong(double iCoordinate, int iLevel) {
    return iLevel == kPointLevel ? iCoordinate : std::floor(std::ldexp(iCoordinate, -iLevel));
}

/// A directed line: its angle and its signed distance from the origin.
struct LinePlace {
    double angle;
    double offset;
};

LinePlace PlaceOf(const Segment& iSegment, double iSense) {
    const double x = iSense * iSegment.GetDirection().x;
    const double y = iSense * iSegment.GetDirection().y;
    return {std::atan2(y, x), x * iSegment.GetStart().y - y * iSegment.GetStart().x};
}

/// Cells are centred on the round values, where the lines of a drawing tend to lie.
std::int64_t CellAcross(double iValue, double iCellSize) { return std::llround(iValue / iCellSize); }

/// Lines whose keys collide merely share a drawer.
std::uint64_t Hash(const Segment::Pen& iPen, std::int64_t iAngleCell, std::int64_t iOffsetCell) {
    std::uint64_t hash = 0;
    const auto mix = [&hash](std::uint64_t iValue) {
        hash = (hash ^ iValue) * 0x9E3779B97F4A7C15u;
        hash ^= hash >> 32;
    };
    mix(static_cast<std::uint64_t>(iPen.lineType));
    for (const float value : {iPen.lineWidth, iPen.color.red, iPen.color.green, iPen.color.blue}) {
        mix(std::hash<float>{}(value));
    }
    mix(static_cast<std::uint64_t>(iAngleCell));
    mix(static_cast<std::uint64_t>(iOffsetCell));
    return hash;
}

}  // namespace

// Two lines that meet at a point within reach and differ slightly in angle differ in offset by reach x angle.
SegmentIndex::SegmentIndex(double iReach, std::size_t iExpected)
    : _offsetTolerance(kDistanceReach + iReach * kAngleReach), _offsetCell(kCellsPerTolerance * _offsetTolerance) {
    _segments.reserve(iExpected);
    _lines.reserve(iExpected);
}

SegmentIndex::Id SegmentIndex::Add(const Segment& iSegment) {
    const Id id = _segments.size();
    _segments.push_back(iSegment);
    if (!iSegment.IsFinite()) return id;
    Line& line = _lines[KeyOf(iSegment)];
    for (int axis = 0; axis < kAxes; ++axis) line.insert(SlotOf(iSegment, axis, id));
    return id;
}

void SegmentIndex::Remove(Id iId) {
    const Segment& segment = _segments[iId];
    if (!segment.IsFinite()) return;
    const auto line = _lines.find(KeyOf(segment));
    if (line == _lines.end()) return;
    for (int axis = 0; axis < kAxes; ++axis) line->second.erase(SlotOf(segment, axis, iId));
    if (line->second.empty()) _lines.erase(line);
}

std::optional<SegmentIndex::Id> SegmentIndex::FindFirstMatch(const Segment& iSegment, Id iFrom) const {
    if (!iSegment.IsFinite()) return std::nullopt;
    Id best = kNoId;
    for (const double sense : {1.0, -1.0}) {
        // Lines are filed pointing to the right; one that is all but vertical can be there in either sense.
        if (sense * iSegment.GetDirection().x < -kAngleReach) continue;
        const LinePlace place = PlaceOf(iSegment, sense);
        const auto lastAngle = CellAcross(place.angle + kAngleReach, kAngleCell);
        const auto firstOffset = CellAcross(place.offset - _offsetTolerance, _offsetCell);
        const auto lastOffset = CellAcross(place.offset + _offsetTolerance, _offsetCell);
        for (auto angle = CellAcross(place.angle - kAngleReach, kAngleCell); angle <= lastAngle; ++angle) {
            for (auto offset = firstOffset; offset <= lastOffset; ++offset) {
                const auto line = _lines.find(Hash(iSegment.GetPen(), angle, offset));
                if (line != _lines.end()) SearchLine(line->second, iSegment, iFrom, best);
            }
        }
    }
    return best == kNoId ? std::nullopt : std::optional(best);
}

SegmentIndex::Slot SegmentIndex::SlotOf(const Segment& iSegment, int iAxis, Id iId) {
    const Extent extent = ExtentOf(iSegment, iAxis);
    const int level = extent.high > extent.low ? std::ilogb(extent.high - extent.low) + 1 : kPointLevel;
    return {iAxis, level, CellAlong(extent.low, level), iId};
}

SegmentIndex::LineKey SegmentIndex::KeyOf(const Segment& iSegment) const {
    const LinePlace place = PlaceOf(iSegment, iSegment.GetDirection().x < 0 ? -1.0 : 1.0);
    return Hash(iSegment.GetPen(), CellAcross(place.angle, kAngleCell), CellAcross(place.offset, _offsetCell));
}

void SegmentIndex::SearchLine(const Line& iLine, const Segment& iSegment, Id iFrom, Id& ioBest) const {
    for (auto slot = iLine.begin(); slot != iLine.end();) {
        const auto [axis, level, cell, id] = *slot;
        const Extent extent = ExtentOf(iSegment, axis);
        // An extent that starts in the cell before can reach into ours; a point has to lie strictly inside.
        const bool points = level == kPointLevel;
        const double firstCell = points ? std::nextafter(extent.low, kInfinity) : CellAlong(extent.low, level) - 1;
        const double lastCell = points ? std::nextafter(extent.high, -kInfinity) : CellAlong(extent.high, level);

        if (cell > lastCell) {
            slot = iLine.lower_bound({axis, level, kInfinity, 0});
        } else if (cell < firstCell || id < iFrom) {
            slot = iLine.lower_bound({axis, level, std::max(cell, firstCell), iFrom});
        } else if (id >= ioBest) {
            slot = iLine.lower_bound({axis, level, cell, kNoId});
        } else if (iSegment.MergesWith(_segments[id])) {
            ioBest = id;
        } else {
            ++slot;
        }
    }
}

}  // namespace vuxprt
