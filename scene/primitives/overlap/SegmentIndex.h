#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "scene/primitives/overlap/VUXPrintSegmentCandidate.h"

namespace vuxprt {

/// Finds the first segment that merges with a given one, without comparing it with all of them.
///
/// Segments are filed by the line they lie on (pen, angle and distance from the origin) and, within a line, by their
/// extents in x and in y. The filing only narrows the search: VUXPrintSegmentCandidate::MergesWith has the last word.
class SegmentIndex {
public:
    /// Segments are numbered from 0 in the order in which they are added.
    using Id = std::size_t;

    /// iReach bounds the distance of every end point from the origin; iExpected is the number of segments to come.
    SegmentIndex(double iReach, std::size_t iExpected);

    Id Add(const VUXPrintSegmentCandidate& iSegment);
    void Remove(Id iId);
    const VUXPrintSegmentCandidate& operator[](Id iId) const { return _segments[iId]; }

    /// The lowest number from iFrom on whose segment iSegment merges with.
    std::optional<Id> FindFirstMatch(const VUXPrintSegmentCandidate& iSegment, Id iFrom) const;

private:
    /// The place of one extent of a segment. Extents of like length share a grid whose cells are 2^level long, at
    /// least as long as they are; an extent is filed in the cell of its lower end.
    struct Slot {
        int axis = 0;
        int level = 0;
        double cell = 0;
        Id id = 0;
        auto operator<=>(const Slot&) const = default;
    };
    using Line = std::set<Slot>;
    using LineKey = std::uint64_t;

    static Slot SlotOf(const VUXPrintSegmentCandidate& iSegment, int iAxis, Id iId);
    LineKey KeyOf(const VUXPrintSegmentCandidate& iSegment) const;
    void SearchLine(const Line& iLine, const VUXPrintSegmentCandidate& iSegment, Id iFrom, Id& ioBest) const;

    double _offsetTolerance;
    double _offsetCell;
    std::vector<VUXPrintSegmentCandidate> _segments;
    std::unordered_map<LineKey, Line> _lines;
};

}  // namespace vuxprt
