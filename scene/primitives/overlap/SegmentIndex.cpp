#include "scene/primitives/overlap/SegmentIndex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

namespace vuxprt {
namespace {

using Segment = VUXPrintSegmentCandidate;

// The search is more tolerant than the merge test, so that rounding never hides a match from it.
constexpr double kAngleReach = 1.25 * Segment::kAngleTolerance;
constexpr double kDistanceReach = 1.25 * Segment::kDistanceTolerance;
// Cells are much wider than the tolerances: most searches then look into a single one.
constexpr double kCellsPerTolerance = 16;
constexpr double kAngleCell = kCellsPerTolerance * kAngleReach;

/// The level of segments that are mere points.
constexpr std::int16_t kPointLevel = std::numeric_limits<std::int16_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr SegmentIndex::Id kNoId = std::numeric_limits<SegmentIndex::Id>::max();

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

/// How far from the origin the segments reach.
double ReachOf(std::span<const VUXPrintPolylinePrimitive* const> iSegments) {
    double reach = 0;
    for (const VUXPrintPolylinePrimitive* segment : iSegments) {
        for (const Point2f end : segment->GetPoints()) {
            const double distance = VUXMathVector2D(end.x, end.y).Norm();
            if (std::isfinite(distance)) reach = std::max(reach, distance);
        }
    }
    return reach;
}

template <class Slot>
auto LowerBound(const std::set<Slot>& iSlots, const Slot& iSlot) {
    return iSlots.lower_bound(iSlot);
}

template <class Slot>
auto LowerBound(std::span<const Slot> iSlots, const Slot& iSlot) {
    return std::lower_bound(iSlots.begin(), iSlots.end(), iSlot);
}

}  // namespace

bool SegmentIndex::Slot::operator<(const Slot& iOther) const {
    return std::tie(axis, level, cell, id) < std::tie(iOther.axis, iOther.level, iOther.cell, iOther.id);
}

// Two lines that meet at a point within reach and differ slightly in angle differ in offset by reach x angle.
SegmentIndex::SegmentIndex(std::vector<const VUXPrintPolylinePrimitive*> iSegments)
    : _segments(std::move(iSegments)),
      _nbDrawers(_segments.size() + 1),
      _offsetTolerance(kDistanceReach + ReachOf(_segments) * kAngleReach),
      _offsetCell(kCellsPerTolerance * _offsetTolerance) {
    FileFirstSegments();
}

void SegmentIndex::FileFirstSegments() {
    std::vector<std::uint32_t> drawers(_segments.size());
    _drawerStarts.resize(_nbDrawers + 1);
    for (Id id = 0; id < _segments.size(); ++id) {
        const Segment segment(*_segments[id]);
        if (!segment.IsFinite()) {
            Remove(id);
            continue;
        }
        drawers[id] = static_cast<std::uint32_t>(DrawerOf(segment));
        ++_drawerStarts[drawers[id]];
    }
    // Each drawer is filled from its end, which brings its mark back to its start.
    std::partial_sum(_drawerStarts.begin(), _drawerStarts.end(), _drawerStarts.begin());
    _firstSlots.resize(_drawerStarts.back());
    for (Id id = 0; id < _segments.size(); ++id) {
        if (_segments[id]) _firstSlots[--_drawerStarts[drawers[id]]] = SlotOf(Segment(*_segments[id]), id);
    }
    for (std::size_t drawer = 0; drawer < _nbDrawers; ++drawer) {
        std::sort(_firstSlots.begin() + _drawerStarts[drawer], _firstSlots.begin() + _drawerStarts[drawer + 1]);
    }
}

void SegmentIndex::Add(const VUXPrintPolylinePrimitive& iSegment) {
    const auto id = static_cast<Id>(_segments.size());
    _segments.push_back(&iSegment);
    const Segment segment(iSegment);
    _addedSlots[DrawerOf(segment)].insert(SlotOf(segment, id));
}

std::optional<SegmentIndex::Id> SegmentIndex::FindFirstMatch(const Segment& iSegment, Id iFrom) const {
    if (!iSegment.IsFinite()) return std::nullopt;
    Id best = kNoId;
    const auto searchDrawer = [&](std::size_t iDrawer) {
        Search(FirstSlotsIn(iDrawer), iSegment, iFrom, best);
        const auto added = _addedSlots.find(iDrawer);
        if (added != _addedSlots.end()) Search(added->second, iSegment, iFrom, best);
    };
    for (const double sense : {1.0, -1.0}) {
        // Lines are filed pointing to the right; one that is all but vertical can be there in either sense.
        if (sense * iSegment.GetDirection().x < -kAngleReach) continue;
        const LinePlace place = PlaceOf(iSegment, sense);
        const auto lastAngle = CellAcross(place.angle + kAngleReach, kAngleCell);
        const auto firstOffset = CellAcross(place.offset - _offsetTolerance, _offsetCell);
        const auto lastOffset = CellAcross(place.offset + _offsetTolerance, _offsetCell);
        for (auto angle = CellAcross(place.angle - kAngleReach, kAngleCell); angle <= lastAngle; ++angle) {
            for (auto offset = firstOffset; offset <= lastOffset; ++offset) {
                searchDrawer(Hash(iSegment.GetPen(), angle, offset) % _nbDrawers);
            }
        }
    }
    return best == kNoId ? std::nullopt : std::optional(best);
}

SegmentIndex::Slot SegmentIndex::SlotOf(const Segment& iSegment, Id iId) {
    const Segment::Axis axis = iSegment.GetLongAxis();
    const Segment::Extent extent = iSegment.GetExtent(axis);
    const int level = extent.high > extent.low ? std::ilogb(extent.high - extent.low) + 1 : kPointLevel;
    return {axis, static_cast<std::int16_t>(level), iId, CellAlong(extent.low, level)};
}

std::size_t SegmentIndex::DrawerOf(const Segment& iSegment) const {
    const LinePlace place = PlaceOf(iSegment, iSegment.GetDirection().x < 0 ? -1.0 : 1.0);
    const auto angle = CellAcross(place.angle, kAngleCell);
    return Hash(iSegment.GetPen(), angle, CellAcross(place.offset, _offsetCell)) % _nbDrawers;
}

std::span<const SegmentIndex::Slot> SegmentIndex::FirstSlotsIn(std::size_t iDrawer) const {
    return {_firstSlots.begin() + _drawerStarts[iDrawer], _firstSlots.begin() + _drawerStarts[iDrawer + 1]};
}

template <class Slots>
void SegmentIndex::Search(const Slots& iSlots, const Segment& iSegment, Id iFrom, Id& ioBest) const {
    for (auto slot = iSlots.begin(); slot != iSlots.end();) {
        const auto [axis, level, id, cell] = *slot;
        const Segment::Extent extent = iSegment.GetExtent(axis);
        // An extent that starts in the cell before can reach into ours; a point has to lie strictly inside.
        const bool points = level == kPointLevel;
        const double firstCell = points ? std::nextafter(extent.low, kInfinity) : CellAlong(extent.low, level) - 1;
        const double lastCell = points ? std::nextafter(extent.high, -kInfinity) : CellAlong(extent.high, level);

        if (cell > lastCell || firstCell > lastCell) {
            slot = LowerBound(iSlots, Slot{axis, level, 0, kInfinity});
        } else if (cell < firstCell || id < iFrom) {
            slot = LowerBound(iSlots, Slot{axis, level, iFrom, std::max(cell, firstCell)});
        } else if (id >= ioBest) {
            slot = LowerBound(iSlots, Slot{axis, level, kNoId, cell});
        } else if (_segments[id] && iSegment.MergesWith(Segment(*_segments[id]))) {
            ioBest = id;
        } else {
            ++slot;
        }
    }
}

}  // namespace vuxprt
