/*
 * Checks that overlapping dashed lines in a print queue are merged and that the rest of the queue
 * keeps its expected order. Segments become a queue of polylines, the optimiser rewrites that
 * queue in place, and the result is compared as text, so the order of the entries counts as well
 * as their layers and points. A slow pairwise scan serves as the model for a large random sample,
 * while the other tests spell out their results or expect the queue unchanged.
 */
#include <algorithm>
#include <cmath>
#include <list>
#include <random>

#include <gtest/gtest.h>

#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"
#include "scene/primitives/overlap/VUXPrintLineOverlapOptimizer.h"
#include "tests/support/RecordingGenerator.h"

namespace {

using namespace vuxprt;
using vuxtest::Calls;
using Queue = std::vector<VUXPrintPrimitiveEntry>;

struct Segment {
    Point2f from;
    Point2f to;
    PrimitiveStyle style{0, kBlack, kLineTypeDashed, 0.35f};
    SharedSubdivision scissor = nullptr;
};

// The ring repeats its first point to close itself. It reaches further up and down than the
// segments it is used with, so just the left and right edges cut.
SharedSubdivision Strip(float iLeft, float iRight) {
    auto region = std::make_shared<VUXPrt2DfPolygonsSpaceSubdivision>();
    const float ring[] = {iLeft, -50, iRight, -50, iRight, 50, iLeft, 50, iLeft, -50};
    region->AddPolygon(5, ring);
    return region;
}

/// Each segment is on the layer of its position.
Queue QueueOf(const std::vector<Segment>& iSegments) {
    Queue queue;
    for (const Segment& segment : iSegments) {
        auto line = std::make_unique<VUXPrintPolylinePrimitive>(std::vector{segment.from, segment.to}, kTessSegments,
                                                                segment.style);
        // Without this mark a dashed line is passed over like an outline, as the test that sets it
        // to 0 shows.
        line->SetFromLine(1);
        line->ShareSubdivision(segment.scissor);
        queue.push_back({std::move(line), static_cast<int>(queue.size())});
    }
    return queue;
}

const VUXPrintPolylinePrimitive& LineOf(const VUXPrintPrimitiveEntry& iEntry) {
    return static_cast<const VUXPrintPolylinePrimitive&>(*iEntry.primitive);
}

Calls Describe(const Queue& iQueue) {
    Calls lines;
    for (const VUXPrintPrimitiveEntry& entry : iQueue) {
        lines.push_back(std::to_string(entry.layer) + ": " +
                        vuxtest::PointsText(2, AsFloats(LineOf(entry).GetPoints())) +
                        (entry.primitive->GetScissor() ? " scissored" : ""));
    }
    return lines;
}

Calls Optimised(const std::vector<Segment>& iSegments) {
    Queue queue = QueueOf(iSegments);
    VUXPrintLineOverlapOptimizer().Run(queue);
    return Describe(queue);
}

/// What the optimiser must equal: the first candidate is tried against each of the others in turn.
Calls ScannedPairwise(const std::vector<Segment>& iSegments) {
    using Clipping = VUXPrintSegmentCandidate::Clipping;
    std::list<VUXPrintPrimitiveEntry> candidates;
    std::ranges::move(QueueOf(iSegments), std::back_inserter(candidates));
    Queue results;
    // Each round takes off the front, and a merge erases its partner while it appends one entry,
    // so the list shrinks every round and the loop ends.
    for (; !candidates.empty(); candidates.pop_front()) {
        VUXPrintSegmentCandidate first(LineOf(candidates.front()));
        bool merged = false;
        for (auto other = std::next(candidates.begin()); other != candidates.end(); ++other) {
            VUXPrintSegmentCandidate second(LineOf(*other));
            if (!first.MergesWith(second)) continue;
            if (first.ClipByRegion() == Clipping::Unusable) break;
            // A second line with nothing usable left goes to the results ahead of the first, and
            // the first ends its round unmerged.
            if (second.ClipByRegion() == Clipping::Unusable) {
                results.push_back(std::move(*other));
            } else if (first.MergesWith(second)) {
                candidates.push_back({first.MergeWith(second), candidates.front().layer});
                merged = true;
            } else {
                // Here clipping has ended the overlap: 5..20 cut to 12..20 no longer meets 0..10,
                // and the search goes on with the next line.
                continue;
            }
            candidates.erase(other);
            break;
        }
        if (!merged) results.push_back(std::move(candidates.front()));
    }
    return Describe(results);
}

TEST(LineOverlapOptimizer, MergesOverlappingSegmentsOfAnyDirection) {
    // Merged lines run from the lower x to the higher, or from the lower y when vertical,
    // whichever way the parts were drawn.
    EXPECT_EQ(Optimised({{{0, 0}, {10, 0}}, {{20, 0}, {5, 0}}}), Calls{"0: (0,0) (20,0)"});
    EXPECT_EQ(Optimised({{{3, 9}, {3, 4}}, {{3, 0}, {3, 5}}}), Calls{"0: (3,0) (3,9)"});
    EXPECT_EQ(Optimised({{{2, 8}, {4, 6}}, {{0, 10}, {10, 0}}}), Calls{"0: (0,10) (10,0)"});
    EXPECT_EQ(Optimised({{{2, 4}, {4, 0}}, {{3, 2}, {0, 8}}}), Calls{"0: (0,8) (4,0)"});
    // The first and third merge and go to the back, so the second leads the last merge.
    EXPECT_EQ(Optimised({{{0, 0}, {4, 0}}, {{7, 0}, {12, 0}}, {{3, 0}, {8, 0}}}), Calls{"1: (0,0) (12,0)"});
}

TEST(LineOverlapOptimizer, LeavesAloneWhatDoesNotOverlapOrLooksDifferent) {
    // The first merely touches at (10,0), and the third, an exact duplicate, is expected to stay a
    // separate entry too. The last three differ in one trait of style each.
    const Segment others[] = {
        {{10, 0}, {20, 0}},
        {{11, 0}, {20, 0}},
        {{0, 0}, {10, 0}},
        {{5, 0.001f}, {20, 0.001f}},
        {{0, 0}, {20, 0.001f}},
        {{5, 0}, {20, 0}, {0, kBlack, kLineTypeDotted, 0.35f}},
        {{5, 0}, {20, 0}, {0, kBlack, kLineTypeDashed, 0.5f}},
        {{5, 0}, {20, 0}, {0, {1, 0, 0}, kLineTypeDashed, 0.35f}},
    };
    for (const Segment& other : others) {
        const std::vector<Segment> pair{{{0, 0}, {10, 0}}, other};
        EXPECT_EQ(Optimised(pair), Describe(QueueOf(pair)));
    }
}

TEST(LineOverlapOptimizer, NeitherBridgesGapsNorLosesLengthThroughRoundingAcrossTheLine) {
    // The y ranges overlap although x has a gap from 50 to 80, so a comparison by y would join
    // them.
    const std::vector<Segment> level{{{0, 0}, {50, 2e-5f}}, {{80, 1e-5f}, {99, 1e-5f}}};
    EXPECT_EQ(Optimised(level), Describe(QueueOf(level)));
    const std::vector<Segment> upright{{{1e-5f, 80}, {1e-5f, 99}}, {{0, 0}, {2e-5f, 50}}};
    EXPECT_EQ(Optimised(upright), Describe(QueueOf(upright)));
    // The first leans just enough not to be vertical, and the x of the second falls within its own.
    EXPECT_EQ(Optimised({{{0, 0}, {1.2e-4f, 100}}, {{6e-5f, 50}, {1e-4f, 150}}}), Calls{"0: (0,0) (0,150)"});
}

TEST(LineOverlapOptimizer, MovesDashedLinesBehindSolidLinesAndOutlines) {
    Queue queue = QueueOf({{{0, 1}, {9, 1}}, {{0, 0}, {10, 0}, {}}, {{5, 0}, {20, 0}, {}}, {{5, 1}, {20, 1}}});
    // This one overlaps the first dashed line in the same style, but it is no longer marked as a
    // line, so it is neither merged nor moved to the back.
    static_cast<VUXPrintPolylinePrimitive&>(*queue[3].primitive).SetFromLine(0);
    VUXPrintLineOverlapOptimizer().Run(queue);
    EXPECT_EQ(Describe(queue), (Calls{"1: (0,0) (10,0)", "2: (5,0) (20,0)", "3: (5,1) (20,1)", "0: (0,1) (9,1)"}));
}

TEST(LineOverlapOptimizer, MergesOnlyWhatTheScissorsLeave) {
    const auto withScissor = [](SharedSubdivision iScissor) {
        return Optimised({{{0, 0}, {10, 0}}, {.from = {5, 0}, .to = {20, 0}, .scissor = iScissor}});
    };
    EXPECT_EQ(withScissor(Strip(0, 15)), Calls{"0: (0,0) (15,0)"});
    EXPECT_EQ(withScissor(Strip(12, 30)), (Calls{"0: (0,0) (10,0)", "1: (5,0) (20,0) scissored"}));
    EXPECT_EQ(withScissor(Strip(40, 50)), (Calls{"1: (5,0) (20,0) scissored", "0: (0,0) (10,0)"}));

    // The number of rings, then each ring with its point count in front. The inner ring spans 12
    // to 14, across the line from 5 to 20, and the result is the same as for a strip that leaves
    // nothing.
    const float framed[] = {2, 5, 0, -9, 30, -9, 30, 9, 0, 9, 0, -9, 5, 12, -1, 12, 1, 14, 1, 14, -1, 12, -1};
    EXPECT_EQ(withScissor(std::make_shared<VUXPrt2DfPolygonsSpaceSubdivision>(framed)),
              (Calls{"1: (5,0) (20,0) scissored", "0: (0,0) (10,0)"}));
}

TEST(LineOverlapOptimizer, GivesTheResultOfThePairwiseScan) {
    std::mt19937 random(7);
    const auto pick = [&](int iCount) { return static_cast<int>(random() % iCount); };
    const Point2f directions[] = {{1, 0}, {0, 1}, {1, 1}, {2, -1}, {1, 1e-7f}, {-1e-7f, 1}, {0.6f, 0.8f}};
    const SharedSubdivision scissors[] = {Strip(5, 25), Strip(-10, 10), nullptr, nullptr, nullptr, nullptr};

    std::vector<Segment> segments(700);
    for (Segment& segment : segments) {
        const Point2f direction = directions[pick(std::size(directions))];
        // Noise about the size of the tolerances, and lengths from none to a quarter of the line.
        const Point2f origin{static_cast<float>(pick(3)) + 4e-5f * pick(4), 4e-5f * pick(4)};
        const float start = 0.25f * pick(160);
        // Between -10 and 10: picks of 0 and 5 give -5 times 2. A negative length turns the
        // segment round, and 0 makes it a point.
        const float length = std::ldexp(static_cast<float>(pick(11) - 5), pick(6) - 4);
        segment.from = origin + start * direction;
        segment.to = origin + (start + length) * direction;
        segment.scissor = scissors[pick(std::size(scissors))];
    }
    const Calls expected = ScannedPairwise(segments);
    // Each merge leaves one entry fewer, so under 600 of 700 proves more than 100 merges.
    EXPECT_LT(expected.size(), 600u) << "the sample must hold many merges";
    EXPECT_EQ(Optimised(segments), expected);
}

}  // namespace
