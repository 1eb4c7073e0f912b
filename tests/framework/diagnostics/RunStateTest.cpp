/*
 * Checks the state that a print run shares through static calls, namely its messages and its
 * memory test, and the timer that measures one interaction at a time. The static state outlasts a
 * test, so messages added here are cleared again.
 */
#include <gtest/gtest.h>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/diagnostics/VUXPrintTimerIndicator.h"
#include "host/kernel/VUXMemory.h"
#include "host/kernel/VUXTime.h"

namespace {

using Properties = VUXPrintPropertiesManager;

TEST(RunProperties, CollectMessagesCountedFromZero) {
    Properties::AddInfo(kPrintInfoWarning, "first");
    Properties::AddInfo(kPrintInfoError, "second");
    ASSERT_EQ(Properties::GetNbInfo(), 2);
    EXPECT_EQ(Properties::GetInfoMsg(0), "first");
    EXPECT_EQ(Properties::GetInfoType(1), kPrintInfoError);
    Properties::ClearInfo();
    EXPECT_EQ(Properties::GetNbInfo(), 0);
}

TEST(RunProperties, TestForLowMemoryOnlyOnceAnInstanceHasEnded) {
    const auto simulate = [](std::size_t iLargestBlock) { VUXSimulateMemory({{{100, 900}, iLargestBlock}}); };
    simulate(0);
    EXPECT_EQ(Properties::IsLowMemory(0.5), 0);
    { Properties instance; }

    // Trial blocks are 200, 400, 800... bytes, and half of all memory is 500.
    EXPECT_EQ(Properties::IsLowMemory(0.5), 1);
    // At this limit the answer is 0 although no block at all can be had.
    EXPECT_EQ(Properties::IsLowMemory(0.95f), 0);
    // 800 is the first trial block to reach 500, so a largest block of 799 is too small and one of
    // 800 is enough.
    simulate(799);
    EXPECT_EQ(Properties::IsLowMemory(0.5), 1);
    simulate(800);
    EXPECT_EQ(Properties::IsLowMemory(0.5), 0);
    simulate(SIZE_MAX);
    EXPECT_EQ(Properties::IsLowMemory(0.5), 0);
}

TEST(RunProperties, FindTheExtensionBeforeANumber) {
    // A last part made of digits is skipped if an extension stands before it. The twenty digits
    // exceed 64 bits, so the part must be judged by its characters and not by its value.
    for (const auto& [path, extension] : {std::pair{"a.cgm", "cgm"},
                                          {"a.cgm.3", "cgm"},
                                          {"a.cgm.20261226132454123456", "cgm"},
                                          {"a.3", "3"},
                                          {"plain", ""},
                                          {".", ""}}) {
        EXPECT_EQ(Properties::GetPathFileExtn(path), extension) << path;
    }
}

TEST(Indicator, RunsOneMeasurementAtATimeAndClosesItsPoint) {
    unsigned int processor = 7;
    unsigned int elapsed = 7;
    {
        VUXPrintTimerIndicator timer;
        EXPECT_EQ(timer.StopInteraction(processor, elapsed), E_FAIL);
        // Both started at 7, so a failed stop must set them to zero.
        EXPECT_EQ(processor + elapsed, 0u);
        EXPECT_EQ(timer.StartInteraction("first"), S_OK);
        EXPECT_EQ(timer.StartInteraction("second"), E_FAIL);

        // A copy takes the name but not the running measurement: it can neither stop it nor close
        // its start point.
        VUXPrintTimerIndicator copy = timer;
        EXPECT_STREQ(copy.GetInteractionName(), "first");
        EXPECT_EQ(copy.StopInteraction(processor, elapsed), E_FAIL);
        EXPECT_EQ(timer.StopInteraction(processor, elapsed), S_OK);
        EXPECT_EQ(timer.StartInteraction("third"), S_OK);
        // The third measurement is left running, so the timer's destructor has to close its point.
        EXPECT_EQ(VUXCountOpenStartPoints(), 1);
    }
    EXPECT_EQ(VUXCountOpenStartPoints(), 0);
}

}  // namespace
