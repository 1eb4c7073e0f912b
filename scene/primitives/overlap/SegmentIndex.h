#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "scene/primitives/overlap/VUXPrintSegmentCandidate.h"

namespace vuxprt {

/// Finds the first segment that merges with a given one, without comparing it with all of them.
///
/// Segments are filed in drawers by the line they lie on (pen, angle and distance from the origin) and, within a
/// drawer, by their extents on their long axes. Several lines may share a drawer: the filing only narrows the search,
/// and VUXPrintSegmentCandidate::MergesWith has the last word.
class SegmentIndex {
public:
    /// Segments are numbered from 0 in the order in which they are given.
    using Id = std::uint32_t;

    /// The primitives have two points each and are borrowed until they are removed or no search can reach them.
    explicit SegmentIndex(std::vector<const VUXPrintPolylinePrimitive*> iSegments);

    /// The segment must be finite and lie no farther from the origin than the first ones do.
    void Add(const VUXPrintPolylinePrimitive& iSegment);
    void Remove(Id iId) { _segments[iId] = nullptr; }

    /// The lowest number from iFrom on whose segment iSegment merges with.
    std::optional<Id> FindFirstMatch(const VUXPrintSegmentCandidate& iSegment, Id iFrom) const;

private:
    /// The place of a segment in its drawer. Extents of like length share a grid whose cells are 2^level long, at
    /// least as long as they are; an extent is filed in the cell of its lower end.
    struct Slot {
        VUXPrintSegmentCandidate::Axis axis{};
        std::int16_t level = 0;
        Id id = 0;
        double cell = 0;

        bool operator<(const Slot& iOther) const;
    };

    static Slot SlotOf(const VUXPrintSegmentCandidate& iSegment, Id iId);
    std::size_t DrawerOf(const VUXPrintSegmentCandidate& iSegment) const;
    void FileFirstSegments();
    std::span<const Slot> FirstSlotsIn(std::size_t iDrawer) const;
    template <class Slots>
    void Search(const Slots& iSlots, const VUXPrintSegmentCandidate& iSegment, Id iFrom, Id& ioBest) const;

    std::vector<const VUXPrintPolylinePrimitive*> _segments;  ///< Null once removed.
    std::size_t _nbDrawers;
    double _offsetTolerance;
    double _offsetCell;
    // The first segments are the bulk. They lie in one array, drawer after drawer, because the speed of a large index
    // is that of its memory.
    std::vector<Slot> _firstSlots;
    std::vector<std::uint32_t> _drawerStarts;
    std::unordered_map<std::size_t, std::set<Slot>> _addedSlots;
};

}  // namespace vuxprt
