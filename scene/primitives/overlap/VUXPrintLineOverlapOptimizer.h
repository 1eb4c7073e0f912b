#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "scene/primitives/VUXPrintPrimitiveEntry.h"
#include "scene/primitives/overlap/SegmentIndex.h"

/// Merges dashed segments that overlap on one line. An edge that a scene holds twice would otherwise print with two
/// dash patterns out of step, which fill each other's gaps.
class VUXPrintLineOverlapOptimizer {
public:
    virtual ~VUXPrintLineOverlapOptimizer() = default;

    /// Takes every dashed two-point line out of the queue and appends what remains of them after merging.
    void Run(std::vector<VUXPrintPrimitiveEntry>& ioQueue);

private:
    using Id = vuxprt::SegmentIndex::Id;

    void TakeCandidates(std::vector<VUXPrintPrimitiveEntry>& ioQueue);
    void MergeSegments();
    void MergeOrFinish(Id iFirst);
    void Replace(Id iFirst, Id iSecond, std::unique_ptr<VUXPrintPolylinePrimitive> iMerged);
    void Finish(Id iId);

    /// In the order of examination; an entry that has been dealt with has no primitive.
    std::vector<VUXPrintPrimitiveEntry> _candidates;
    /// What is not a candidate, then the finished ones.
    std::vector<VUXPrintPrimitiveEntry> _results;
    std::optional<vuxprt::SegmentIndex> _index;
};
