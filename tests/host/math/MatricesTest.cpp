/*
 * Pins down the conventions of two matrix types, which compose in opposite orders, and of the
 * frame of a plane.
 */
#include <gtest/gtest.h>

#include "host/math/VUXMathMatrices.h"
#include "host/scene/math/VUX3x3Matrix.h"

namespace {

// The right factor takes (1, 0) to (0, 2), then the left one shifts that to (5, 2).
TEST(MathMatrices, ProductAppliesTheRightFactorFirstAndInverseUndoesIt) {
    const VUXMath3x3Matrix shift(1, 0, 5, 0, 1, 0, 0, 0, 1);
    const VUXMath3x3Matrix turnAndDouble(0, -2, 0, 2, 0, 0, 0, 0, 1);
    const VUXMath3x3Matrix both = shift * turnAndDouble;
    EXPECT_EQ(both * VUXMathPoint2D(1, 0), VUXMathPoint2D(5, 2));

    VUXMath3x3Matrix inverse;
    ASSERT_TRUE(both.Inverse(inverse));
    EXPECT_EQ(inverse * VUXMathPoint2D(5, 2), VUXMathPoint2D(1, 0));
    // The second row is twice the first, so the determinant is 0 and no inverse exists.
    EXPECT_FALSE(VUXMath3x3Matrix(1, 2, 0, 2, 4, 0, 0, 0, 1).Inverse(inverse));
}

TEST(MathMatrices, IsometriesKeepShapes) {
    EXPECT_TRUE(VUXMath2x2Matrix(0.7071, -0.7071, 0.7071, 0.7071).IsIsometry());
    EXPECT_FALSE(VUXMath2x2Matrix(1, 0, 0, -1).IsIsometry());
    EXPECT_TRUE(VUXMath2x2Matrix(2, 0, 0, 2).IsIsometry());
    // Both columns have length 1, but their dot product is 0.6, so angles would change.
    EXPECT_FALSE(VUXMath2x2Matrix(1, 0.6, 0, 0.8).IsIsometry());
}

TEST(SceneMatrices, ProductAppliesTheLeftFactorFirstAndInverseUndoesIt) {
    const VUX3x3Matrix shift({1, 0}, {0, 1}, {5, 0});
    const VUX3x3Matrix turnAndDouble({0, 2}, {-2, 0}, {0, 0});
    const VUX3x3Matrix both = shift * turnAndDouble;
    // Here the shift comes first: (1, 0) goes to (6, 0), which the turn and doubling take to (0,
    // 12).
    EXPECT_EQ(both.TransformPoint({1, 0}), VUXMathPoint2Df(0, 12));
    EXPECT_EQ(both.GetInvertedMatrix().TransformPoint({0, 12}), VUXMathPoint2Df(1, 0));
    EXPECT_EQ(both.GetScaling(), 2);
}

TEST(MathPlane, HasAnOrthonormalFrame) {
    const VUXMathPoint origin(1, 2, 3);
    for (const VUXMathVector normal : {VUXMathVector(4, 0, 0), VUXMathVector(1, 2, -2)}) {
        // This offset is the sum of the two axes, so its square is 2 if they are perpendicular
        // units, though the normals have lengths 4 and 3.
        const VUXMathVector offset = VUXMathPlane(origin, normal).EvalPoint(1, 1) - origin;
        EXPECT_NEAR(offset.SquareNorm(), 2, 1e-12);
        EXPECT_NEAR(offset.Dot(normal), 0, 1e-12);
    }
}

}  // namespace
