#include "scene/primitives/overlap/VUXPrintLineOverlapOptimizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>
#include <span>
#include <utility>

namespace {

using Clipping = VUXPrintSegmentCandidate::Clipping;

const VUXPrintPolylinePrimitive& PolylineOf(const VUXPrintPrimitiveEntry& iEntry) {
    return static_cast<const VUXPrintPolylinePrimitive&>(*iEntry.primitive);
}

bool IsDashedSegment(const VUXPrintPrimitiveEntry& iEntry) {
    if (!iEntry.primitive || iEntry.primitive->GetPrimitiveType() != VUXPrintPrimitiveType::Polyline) return false;
    const VUXPrintPolylinePrimitive& line = PolylineOf(iEntry);
    return line.IsFromLine() && line.GetPoints().size() == 2 && line.GetLineType() != kLineTypeSolid;
}

/// No end point lies farther from the origin than this.
double ReachOf(std::span<const VUXPrintPrimitiveEntry> iSegments) {
    float largest = 0;
    for (const VUXPrintPrimitiveEntry& entry : iSegments) {
        for (const float coordinate : std::span(vuxprt::AsFloats(PolylineOf(entry).GetPoints()), 4)) {
            if (std::isfinite(coordinate)) largest = std::max(largest, std::abs(coordinate));
        }
    }
    return std::numbers::sqrt2 * largest;
}

}  // namespace

void VUXPrintLineOverlapOptimizer::Run(std::vector<VUXPrintPrimitiveEntry>& ioQueue) {
    TakeCandidates(ioQueue);
    MergeSegments();
    std::ranges::move(std::exchange(_results, {}), std::back_inserter(ioQueue));
}

void VUXPrintLineOverlapOptimizer::TakeCandidates(std::vector<VUXPrintPrimitiveEntry>& ioQueue) {
    const auto segments = std::ranges::stable_partition(ioQueue, std::not_fn(IsDashedSegment));
    _candidates.assign(std::make_move_iterator(segments.begin()), std::make_move_iterator(segments.end()));
    ioQueue.erase(segments.begin(), segments.end());
}

void VUXPrintLineOverlapOptimizer::MergeSegments() {
    _index.emplace(ReachOf(_candidates), _candidates.size());
    for (const VUXPrintPrimitiveEntry& entry : _candidates) _index->Add(VUXPrintSegmentCandidate(PolylineOf(entry)));
    // The list grows as we go: a merged segment queues up again.
    for (Id id = 0; id < _candidates.size(); ++id) {
        if (_candidates[id].primitive) MergeOrFinish(id);
    }
}

void VUXPrintLineOverlapOptimizer::MergeOrFinish(Id iFirst) {
    _index->Remove(iFirst);
    VUXPrintSegmentCandidate first = (*_index)[iFirst];
    for (auto match = _index->FindFirstMatch(first, iFirst); match; match = _index->FindFirstMatch(first, *match + 1)) {
        // The merged segment has no scissor, so only what the scissors leave may go into it.
        if (first.ClipByRegion() == Clipping::Unusable) break;
        VUXPrintSegmentCandidate second = (*_index)[*match];
        if (second.ClipByRegion() == Clipping::Unusable) {
            _index->Remove(*match);
            Finish(*match);
            break;
        }
        if (first.MergesWith(second)) return Replace(iFirst, *match, first.MergeWith(second));
    }
    Finish(iFirst);
}

void VUXPrintLineOverlapOptimizer::Replace(Id iFirst, Id iSecond, std::unique_ptr<VUXPrintPolylinePrimitive> iMerged) {
    _index->Remove(iSecond);
    _index->Add(VUXPrintSegmentCandidate(*iMerged));
    _candidates.push_back({std::move(iMerged), _candidates[iFirst].layer});
    _candidates[iFirst].primitive.reset();
    _candidates[iSecond].primitive.reset();
}

void VUXPrintLineOverlapOptimizer::Finish(Id iId) { _results.push_back(std::move(_candidates[iId])); }
