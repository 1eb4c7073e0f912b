/*
 * Pins down how a polyline is cut into dashes, for the built-in line types and for dash lists
 * registered in the slot table. Split runs the cutter and returns the bare coordinates, Along
 * turns the result for a horizontal line into text, and SlotFor registers a dash list and gives
 * its slot number. That number then serves as the type in later calls. The slot table, the current
 * display context and the environment are shared state, so the order of calls inside a test
 * matters.
 */
#include <cstdlib>
#include <limits>

#include <gmock/gmock.h>

#include "framework/generator/VUXPrintLinetypeUtilities.h"
#include "host/scene/attributes/VUXVizDisplayContext.h"
#include "tests/support/RecordingGenerator.h"

namespace vuxtest {
namespace {

// The cutter counts points, not floats, hence 2 * count. Its buffer belongs to the caller and is
// released with std::free.
std::vector<float> Split(const std::vector<float>& iLine, int iType, int iMode, float iFactor = 1, int iStandard = 0) {
    float* points = nullptr;
    int count = 0;
    SplitPolylineByLinetype(iLine.data(), static_cast<int>(iLine.size() / 2), iType, iMode, &points, &count, iFactor,
                            iStandard);
    std::vector<float> dashes(points, points + 2 * count);
    std::free(points);
    return dashes;
}

/// The dashes of a line along the x axis, as "from-to from-to".
std::string Along(float iLength, int iType, int iMode, float iFactor = 1, int iStandard = 0) {
    const std::vector<float> dashes = Split({0, 0, iLength, 0}, iType, iMode, iFactor, iStandard);
    std::string text;
    // A dash is two points, so four floats, and just the x values are printed. A dash drawn
    // backwards shows as "3-0".
    for (std::size_t i = 0; i < dashes.size(); i += 4) {
        text += (i ? " " : "") + NumberText(dashes[i]) + '-' + NumberText(dashes[i + 2]);
    }
    return text;
}

int SlotFor(const std::vector<float>& iDashes) {
    // Starting at -1 lets a call that leaves the output untouched show up as a wrong slot.
    int slot = -1;
    FindOrDefineLinetype(iDashes.data(), static_cast<int>(iDashes.size()), &slot);
    return slot;
}

// Type 3 dashes of length 13 are 3 + 1.5 + 4 + 1.5 + 3: a dash at either end, listed first, and
// the rest between them. Dot-dashed lines instead start from the middle and work outwards, so
// their second half runs towards 0.
TEST(Linetype, BuiltInPatternsAreCentredOnTheSegment) {
    const struct {
        int type;
        float length;
        int standard;
        const char* dashes;
    } cases[] = {
        {kLineTypeDotted, 1, 0, "0-0.333 0.667-1"},
        {kLineTypeSmallDotted, 3, 0, "0-0.25 2.75-3 0.75-1.25 1.75-2.25"},
        {kLineTypeDashed, 13, 0, "0-3 10-13 4.5-8.5"},
        {kLineTypeDashed, 9, 1, "0-1.5 7.5-9 3-6"},
        {kLineTypeDotDashed, 3, 0, "0-3"},
        {kLineTypeDotDashed, 9, 0, "4-5 6-9 3-0"},
        {kLineTypeDotDashed, 19, 0, "9-10 11-18 18.667-19 8-0"},
        {kLineTypeDotDashed, 25, 0, "12-13 14-21 22-23 24-25 11-4 3-2 1-0"},
        {kLineTypeDotDashed, 25, 1, "12-13 14-23 24-25 11-2 1-0 0-0"},
        {kLineTypePhantom, 9, 0, "0-9"},
        {kLineTypePhantom, 17, 1, "0-17"},
        {kLineTypePhantom, 15, 0, "4-11 12-13 14-15 3-2 1-0"},
        {kLineTypePhantom, 35, 0, "14-21 22-23 24-25 26-33 34-35 13-12 11-10 9-2 1-0"},
        {kLineTypeAxis, 10, 0, "4-6 7-10 3-0"},
    };
    for (const auto& [type, length, standard, dashes] : cases) {
        EXPECT_EQ(Along(length, type, kLineTypeModePerSegment, 1, standard), dashes) << type << " over " << length;
    }
    // Factor 2 on 26 is the length 13 case with its numbers doubled.
    EXPECT_EQ(Along(26, kLineTypeDashed, kLineTypeModePerSegment, 2), "0-6 20-26 9-17");
}

// The cycle is 4 on, 1.5 off, entered halfway through a dash. At 8.5 the line would stop 1 into
// the gap after 7.5, so that rest is shared: 0.5 gap, 0.5 dash. Distance carries on round corners,
// and the repeated last point adds none.
TEST(Linetype, StandardSlotsStartOnHalfADashAndEndOnADash) {
    EXPECT_EQ(Along(10, kLineTypeDashed, kLineTypeModeContinuous), "0-2 3.5-7.5 9-10");
    EXPECT_EQ(Along(8.5f, kLineTypeDashed, kLineTypeModeContinuous), "0-2 3.5-7.5 8-8.5");
    EXPECT_THAT(Split({0, 0, 3, 0, 3, 5, 3, 5}, kLineTypeDashed, kLineTypeModeContinuous),
                testing::ElementsAre(0, 0, 2, 0, 3, 0.5, 3, 4.5, 3, 4.75, 3, 5));
}

TEST(Linetype, UserSlotsAreLaidAsTheyComeAcrossCorners) {
    // The zero adds no length, which leaves 3 on, 1 off. Over 2 + 6 units the dashes are 0-3, bent
    // at the corner, and 4-7; the line may end in a gap.
    const int slot = SlotFor({3, 0, -1});
    for (int mode : {kLineTypeModeContinuous, kLineTypeModePerSegment}) {
        EXPECT_THAT(Split({0, 0, 2, 0, 2, 6}, slot, mode), testing::ElementsAre(0, 0, 2, 0, 2, 0, 2, 1, 2, 2, 2, 5));
    }
    EXPECT_EQ(Along(10, slot, 0, 2), "0-6 8-10");
    EXPECT_EQ(Along(6, slot, 0, 0), "0-3 4-6") << "factor 0 leaves the host's lengths unscaled";
}

TEST(Linetype, SlotsWithoutLengthsAreSolidOrInvisible) {
    VUXSetLinetype(40, 0, 1, kLinetypeKindSegments);
    VUXSetLinetype(kLineTypeDashed, 0xF0F0, 1, 2);
    EXPECT_EQ(Along(10, 40, 0), "");
    EXPECT_THAT(Split({0, 0, 9, 0, 9, 9}, kLineTypeDashed, 0), testing::ElementsAre(0, 0, 9, 0, 9, 0, 9, 9));
    EXPECT_EQ(Along(10, 1000, 0), "0-10");
}

// A cycle of no length never advances, and a tiny one or an endless line would need too many
// steps, so one dash covers the line.
TEST(Linetype, PatternsThatCannotBeWalkedAreSolid) {
    const float zeros[] = {0, 0};
    VUXSetLinetypeSegments(41, 2, zeros);
    EXPECT_EQ(Along(10, 41, 0), "0-10");
    for (int type = kLineTypeDotted; type <= kLineTypeAxis; ++type) {
        EXPECT_EQ(Along(10, type, kLineTypeModePerSegment, 0), "0-10");
        EXPECT_EQ(Along(10, type, kLineTypeModeContinuous, 1e-7f), "0-10");
        EXPECT_EQ(Split({0, 0, std::numeric_limits<float>::infinity(), 0}, type, 1).size(), 4u);
        EXPECT_EQ(Split({0, 0, 1e30f, 0}, type, 0).size(), 4u);
    }
}

// The dashed cycle becomes 8 on, 2 off with ends of 4: 4 + 2 + 8 + 2 + 4 = 20.
TEST(Linetype, L4LengthsReplaceTheFirstFourTypes) {
    setenv("L4LineFontType", "", 1);
    EXPECT_EQ(Along(20, kLineTypeDashed, kLineTypeModePerSegment), "0-4 16-20 6-14");
    EXPECT_EQ(Along(12, kLineTypeDotDashed, kLineTypeModeContinuous), "0-5 6-8 9-12");
    EXPECT_EQ(Along(39, kLineTypePhantom, kLineTypeModePerSegment), "2-37 38-39 1-0");
}

// The lengths are spread over 16 bits: {-8, 24} has 2 units to a bit, so 4 clear bits and 12 set
// ones. When rounding misses 16, one run is adjusted, as the two noted cases show.
TEST(Linetype, DashListsGetASlotAndAStipple) {
    const struct {
        std::vector<float> dashes;
        unsigned short pattern, factor;
    } cases[] = {
        {{12, -4}, 0xFFF0, 4},
        {{3, -1}, 0xFFF0, 0},
        {{-8, 24}, 0x0FFF, 8},
        {{1, -1, 1}, 0xFC1F, 0},             // 5, 5, 5 grows to 6, 5, 5
        {{0, -1.5f, 1.5f, -13}, 0x6000, 4},  // 0, 2, 2, 13 shrinks to 0, 1, 2, 13
    };
    int expectedSlot = 9;
    for (const auto& [dashes, pattern, factor] : cases) {
        const int slot = SlotFor(dashes);
        EXPECT_EQ(slot, expectedSlot++);
        EXPECT_EQ(SlotFor(dashes), slot);
        EXPECT_EQ(VUXGetLinetypeTable().Get(slot).pattern, pattern) << slot;
        EXPECT_EQ(VUXGetLinetypeTable().Get(slot).factor, factor) << slot;
    }
    // These are the lengths of the built-in dashed type, so its slot is reused.
    EXPECT_EQ(SlotFor({4, -1.5f}), kLineTypeDashed);
    EXPECT_EQ(SlotFor({0, 0}), 0);
    EXPECT_EQ(SlotFor({}), 0);
}

TEST(Linetype, ADisplayContextHasItsOwnSlotsUntilAJobBegins) {
    SetLinetypeDisplayContext(VUXMakeRef<VUXVizDisplayContext>().Get());
    // A context hands out slots from 19 up to the end of the table; the next new list falls back
    // to 0.
    for (int slot = 19; slot < kLinetypeSlotCount; ++slot) EXPECT_EQ(SlotFor({static_cast<float>(slot), -1}), slot);
    EXPECT_EQ(SlotFor({100, -1}), 0);
    EXPECT_EQ(Along(25, 19, 0), "0-19 20-25");

    // Beginning a job leaves the context, so slot 19 no longer has lengths and draws solid.
    RecordingGenerator().BeginQuietly();
    EXPECT_EQ(Along(25, 19, 0), "0-25");
}

}  // namespace
}  // namespace vuxtest
