/*
 * Checks how points pass between pixels and the model of a 2D viewpoint, in double and in single
 * precision. The matrix is tested by itself first, since a viewpoint can carry one. A table of
 * setups then sends one pixel to the model and, where the setup is marked reversible, back again.
 * The last test gives one viewpoint two matrices in turn.
 */
#include <functional>

#include <gtest/gtest.h>

#include "host/scene/viewpoints/VUX2DViewpoint.h"
#include "scene/viewpoint/VUX3x3MatrixDouble.h"
#include "scene/viewpoint/ViewpointConversions.h"

namespace {

TEST(MatrixDouble, TransformsInvertsAndKnowsItsScale) {
    VUX3x3MatrixDouble matrix;
    // The first two pairs are where the x and y directions go, the third is the shift: 1 * (1, 0)
    // + 2 * (0, -1) + (5, 7) = (6, 5).
    matrix.SetComponents({1, 0}, {0, -1}, {5, 7});
    EXPECT_EQ(matrix.TransformPoint({1, 2}), VUXMathPoint2D(6, 5));
    EXPECT_EQ(matrix.GetScale(), 1);

    matrix.SetComponents({0, 2}, {-2, 0}, {4, 6});
    EXPECT_EQ(matrix.GetDeterminant(), 4);
    EXPECT_EQ(matrix.GetScale(), 2);
    VUX3x3MatrixDouble inverse;
    matrix.GetInverse(inverse);
    EXPECT_EQ(inverse.TransformPoint({0, 8}), VUXMathPoint2D(1, 2));
    EXPECT_EQ(inverse.GetScale(), 0.5);

    matrix.SetComponents({1, 1}, {2, 2}, {0, 0});
    matrix.GetInverse(inverse);
    EXPECT_EQ(inverse.GetScale(), 0.5) << "a singular matrix leaves the result alone";
}

TEST(ViewpointConversions, BothPrecisionsFollowTheSameRules) {
    using Viewpoint = VUX2DViewpoint;
    struct Case {
        const char* name;
        std::function<void(Viewpoint&)> setUp;
        VUXMathPoint2D model;  ///< Of the pixel (260, 60).
        // False where the way back is not tried. In "clamped" the pixel first moves to the nearest
        // corner of the viewport, (100, 100), which is 50 from its middle both ways; doubled, that
        // gives 1 + 100 / 10 = 11 and 2 + 100 / 20 = 7.
        bool reversible = true;
    };
    // 400 by 200 pixels, 4 to the millimetre, ratio 2, zoom 5: a unit is 10 pixels wide and 20 high.
    const Case cases[] = {
        {"centred", [](Viewpoint&) {}, {7, 4}},
        {"stretched", [](Viewpoint& v) { v.SetScales(6, 2); }, {3, 4}},
        {"top left", [](Viewpoint& v) { v.SetAnchor(v.kAnchorLeft | v.kAnchorTop); }, {27, -1}},
        {"bottom right", [](Viewpoint& v) { v.SetAnchor(v.kAnchorRight | v.kAnchorBottom); }, {-13, 9}},
        {"box centre",
         [](Viewpoint& v) {
             // The origin lands in the middle of the box, at the pixel (150, 140): 1 + 110 / 10 =
             // 12 and 2 + 80 / 20 = 6.
             v.SetAnchorBox(2, {100, 180, 200, 100});
         },
         {12, 6}},
        {"box top",
         [](Viewpoint& v) {
             v.SetAnchorBox(2, {100, 180, 200, 100}), v.SetAnchor(v.kAnchorTop);
         },
         {12, 4}},
        {"by height", [](Viewpoint& v) { v.SetZoomType(v.kZoomHeight); }, {1.24, 2.08}},
        {"by width", [](Viewpoint& v) { v.SetZoomType(v.kZoomWidth); }, {1.12, 2.08}},
        {"turned",
         [](Viewpoint& v) {
             // The matrix acts on the centred result (7, 4): 7 * (0, 2) + 4 * (-2, 0) + (1, 1) =
             // (-7, 15).
             v.SetMatrix({{0, 2}, {-2, 0}, {1, 1}});
         },
         {-7, 15}},
        // The viewport doubles about its middle, the pixel (250, 50).
        {"viewport", [](Viewpoint& v) { v.SetGLViewport(200, 100, 100, 100); }, {3, 1}, false},
        {"clamped", [](Viewpoint& v) { v.SetGLViewport(0, 0, 100, 100); }, {11, 7}, false},
    };
    for (const auto& [name, setUp, model, reversible] : cases) {
        SCOPED_TRACE(name);
        Viewpoint viewpoint;
        viewpoint.SetOrigin({1, 2});
        viewpoint.SetZoom(5);
        setUp(viewpoint);

        VUXMathPoint near, far;
        EXPECT_EQ(VUXGetViewpointPointFromPixelDouble(&viewpoint, 260, 60, &near, &far, 400, 200, 4, 2), &far);
        EXPECT_LT(near.DistanceTo({model.x, model.y, 0}), 1e-12);
        EXPECT_EQ(near, far);
        VUXMathPoint2Df single;
        viewpoint.ComputeModelFromPixel(260, 60, single, 400, 200, 4, 2);
        EXPECT_LT(single.DistanceTo(VUXMathPoint2Df(model)), 1e-5);
        if (!reversible) continue;

        const double point[] = {model.x, model.y};
        double pixel[2];
        VUXGetPixelPointFromViewpointDouble(&viewpoint, point, pixel, 400, 200, 4, 2);
        EXPECT_LT(VUXMathPoint2D(pixel[0], pixel[1]).DistanceTo({260, 60}), 1e-9);
        viewpoint.ComputePixelFromModel(VUXMathPoint2Df(model), single, 400, 200, 4, 2);
        EXPECT_LT(single.DistanceTo({260, 60}), 1e-3);
    }
}

TEST(ViewpointConversions, ASingularMatrixCountsAsTheIdentityWhateverCameBefore) {
    VUX2DViewpoint viewpoint;
    const double point[] = {3, 4};
    double pixel[2];
    // The regular matrix goes first so that an inverse kept from it would show: it would give (47,
    // 52.5). As the identity, the singular one loses even its shift, and (3, 4) lies 3 right of
    // and 4 above the middle (50, 50).
    for (const VUX3x3Matrix& matrix : {VUX3x3Matrix({2, 0}, {0, 2}, {9, 9}), VUX3x3Matrix({0, 0}, {0, 0}, {9, 9})}) {
        viewpoint.SetMatrix(matrix);
        VUXGetPixelPointFromViewpointDouble(&viewpoint, point, pixel, 100, 100, 1, 1);
    }
    EXPECT_EQ(pixel[0], 53);
    EXPECT_EQ(pixel[1], 46);
}

}  // namespace
