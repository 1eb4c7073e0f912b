/*
 * Pulls the dashed two-point lines out of a print queue, joins those that overlap and puts the
 * survivors back behind everything else. The work list and the index number the segments alike, so
 * a number found in the index picks the entry in the list. A merged segment goes to the end of
 * both and is examined in its turn, which lets a chain of overlaps collapse into one line.
 */
#include "scene/primitives/overlap/VUXPrintLineOverlapOptimizer.h"

#include <algorithm>
#include <utility>

namespace {

using Clipping = VUXPrintSegmentCandidate::Clipping;

// The cast is unchecked: the entry must hold a polyline, as IsDashedSegment makes sure for the
// candidates.
const VUXPrintPolylinePrimitive& PolylineOf(const VUXPrintPrimitiveEntry& iEntry) {
    return static_cast<const VUXPrintPolylinePrimitive&>(*iEntry.primitive);
}

bool IsDashedSegment(const VUXPrintPrimitiveEntry& iEntry) {
    if (!iEntry.primitive || iEntry.primitive->GetPrimitiveType() != VUXPrintPrimitiveType::Polyline) return false;
    const VUXPrintPolylinePrimitive& line = PolylineOf(iEntry);
    return line.IsFromLine() && line.GetPoints().size() == 2 && line.GetLineType() != kLineTypeSolid;
}

}  // namespace

void VUXPrintLineOverlapOptimizer::Run(std::vector<VUXPrintPrimitiveEntry>& ioQueue) {
    TakeCandidates(ioQueue);
    _results = std::move(ioQueue);
    MergeSegments();
    ioQueue = std::move(_results);
}

void VUXPrintLineOverlapOptimizer::TakeCandidates(std::vector<VUXPrintPrimitiveEntry>& ioQueue) {
    _candidates.clear();
    // Every merge adds one candidate and there are fewer merges than segments.
    _candidates.reserve(2 * std::ranges::count_if(ioQueue, IsDashedSegment));
    for (VUXPrintPrimitiveEntry& entry : ioQueue) {
        if (IsDashedSegment(entry)) _candidates.push_back(std::move(entry));
    }
    std::erase_if(ioQueue, [](const VUXPrintPrimitiveEntry& iEntry) { return !iEntry.primitive; });
}

void VUXPrintLineOverlapOptimizer::MergeSegments() {
    std::vector<const VUXPrintPolylinePrimitive*> segments;
    segments.reserve(_candidates.capacity());
    for (const VUXPrintPrimitiveEntry& entry : _candidates) segments.push_back(&PolylineOf(entry));
    _index.emplace(std::move(segments));
    // The list grows as we go: a merged segment queues up again.
    for (Id id = 0; id < _candidates.size(); ++id) {
        if (_candidates[id].primitive) MergeOrFinish(id);
    }
}

void VUXPrintLineOverlapOptimizer::MergeOrFinish(Id iFirst) {
    VUXPrintSegmentCandidate first(PolylineOf(_candidates[iFirst]));
    // Searches start one past the given number, so entries already passed cannot come up again,
    // though they may still be in the index.
    const auto matchAfter = [&](Id iId) { return _index->FindFirstMatch(first, iId + 1); };
    for (std::optional<Id> match = matchAfter(iFirst); match; match = matchAfter(*match)) {
        // The merged segment has no scissor, so only what the scissors leave may go into it.
        if (first.ClipByRegion() == Clipping::Unusable) break;
        VUXPrintSegmentCandidate second(PolylineOf(_candidates[*match]));
        if (second.ClipByRegion() == Clipping::Unusable) {
            _index->Remove(*match);
            Finish(*match);
            break;
        }
        // Clipping may have undone the match: 0 to 10 overlaps 8 to 20, but no longer once its
        // scissor cuts it to 0 to 5. The search then goes on with the shortened segment.
        if (first.MergesWith(second)) return Replace(iFirst, *match, first.MergeWith(second));
    }
    Finish(iFirst);
}

void VUXPrintLineOverlapOptimizer::Replace(Id iFirst, Id iSecond, std::unique_ptr<VUXPrintPolylinePrimitive> iMerged) {
    _index->Remove(iSecond);
    // Add gives the merged segment the next number, which must be the place that push_back fills.
    // It has to come before the move, which empties iMerged.
    _index->Add(*iMerged);
    _candidates.push_back({std::move(iMerged), _candidates[iFirst].layer});
    _candidates[iFirst].primitive.reset();
    _candidates[iSecond].primitive.reset();
}

void VUXPrintLineOverlapOptimizer::Finish(Id iId) { _results.push_back(std::move(_candidates[iId])); }
