/*
 * Checks the half axes and direction of a tilted ellipse after a zoomed viewpoint.
 */
#include <gtest/gtest.h>

#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/supports/VUXSupport.h"
#include "host/scene/viewpoints/VUX2DViewpoint.h"
#include "scene/render/VUXPrintRender.h"
#include "tests/support/RecordingGenerator.h"

namespace {

TEST(EllipseExtremum, FindsTheAxesOfATiltedEllipseOnThePage) {
    vuxtest::RecordingGenerator generator;
    generator.BeginQuietly();
    const VUXSupport support(400, 400, nullptr);
    const VUX2DViewpoint page;
    VUXPrintRender render(&support, &page, &generator, vuxtest::PlainA4(), {0, 0}, {100, 100});
    VUX2DViewpoint doubling;
    doubling.SetZoom(2);

    double centre[] = {5, 7};
    float largest = -1, smallest = -1, direction = -1;
    Get2DEllipseExtremum(centre, 10, 20, 0.5, &doubling, 0, 1, &largest, &smallest, &direction, &render);
    // Given 0 here, the function leaves its results alone, as it does below for 5 followed by 1.
    EXPECT_EQ(largest, -1);

    Get2DEllipseExtremum(centre, 10, 20, 0.5, &doubling, 5, 1, &largest, &smallest, &direction, &render);
    EXPECT_EQ(smallest, -1);
    Get2DEllipseExtremum(centre, 10, 20, 0.5, &doubling, 5, 0, &largest, &smallest, &direction, &render);
    // The zoom doubles the radii of 10 and 20. The longer one is the second, so its direction is a
    // quarter turn past the tilt of 0.5.
    EXPECT_NEAR(largest, 40, 0.01);
    EXPECT_NEAR(smallest, 20, 0.01);
    EXPECT_NEAR(direction, 0.5 + VUXPIBY2, 0.02);
}

}  // namespace
