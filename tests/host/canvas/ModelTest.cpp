/*
 * Builds small element trees and checks the geometry derived from them: combined transforms,
 * bounding boxes and the group that replaces a path. Elements are held by references and may be
 * null, hidden or nested, and the computations have to cope with each of these.
 */
#include <gmock/gmock.h>

#include "host/canvas/model/VUXPrintModelBoundingBoxComputer.h"
#include "host/canvas/model/VUXPrtPathElt.h"
#include "host/math/VUXMathConstants.h"
#include "tests/support/CheckReports.h"
#include "tests/support/ModelScenes.h"

namespace {

using namespace vuxtest;
using Point = VUXMathPoint2D;
using Segment = VUXPrtPathSeg;

TEST(Model, LaterTransformEntriesActFirstAndAMatrixKeepsItsTranslationApart) {
    VUXMath3x3Matrix matrix;
    EXPECT_EQ(Steps().GetTransformationMatrix(matrix), 0);
    Steps transform = Steps().Scale(2, 3);
    transform.AddMatrix(VUXMath3x3Matrix(0, -1, 10, 1, 0, 20, 0, 0, 1));
    ASSERT_EQ(transform.GetTransformationMatrix(matrix), 1);
    // The matrix was added last and acts first: it takes (1, 0) to (10, 21), and the scale then
    // makes (20, 63) of it.
    EXPECT_EQ(matrix * Point(1, 0), Point(20, 63));

    VUXMathVector2D translation;
    // Entries are counted from 1, so 2 is the matrix and 3 is past the end. The translation is
    // that of the entry alone, without the scale.
    EXPECT_EQ(transform.GetTranslation(3, translation), 0);
    EXPECT_EQ(transform.GetTranslation(2, translation), 1);
    EXPECT_EQ(translation, VUXMathVector2D(10, 20));
}

TEST(Model, ChildrenAreBoundsChecked) {
    CheckReports reports;
    const auto group = Holding({ModelBox(0, 0, 1, 1)});
    EXPECT_STREQ(group->GetChildArray()[0]->IsA(), "VUXPrtRectangleElt");
    // An index one past the end gives null and leaves exactly one report.
    EXPECT_EQ(group->GetChildArray()[1], nullptr);
    EXPECT_EQ(reports.Take().size(), 1u);
}

TEST(Model, BoundingBoxesAreTight) {
    const auto hidden = ModelBox(-50, -50, 50, 50);
    hidden->SetVisible(false);
    // Boxes are given as lowest and highest x, then lowest and highest y. The hidden and the null
    // child add nothing. The arc runs from 60 down to -90 degrees through 0, so it reaches x = 2.
    // The curve peaks at y = 2, half the height of its control point.
    const std::pair<ModelElement, std::array<double, 4>> cases[] = {
        {Holding({}), {0, 0, 0, 0}},
        {Placed(Steps().Move(10, 0), Holding({ModelBox(0, 0, 1, 2), hidden, nullptr, ModelBox(3, 1, 4, 5)})),
         {10, 14, 0, 5}},
        {Placed(Steps().Turn(VUXPI / 4), VUXMakeRef<VUXPrtCircleElt>(Point(), 2)), {-2, 2, -2, 2}},
        {VUXMakeRef<VUXPrtCircularArcElt>(Point(), 2, VUXPI / 3, -VUXPIBY2), {0, 2, -2, 1.732}},
        {VUXMakeRef<VUXPrtEllipseElt>(Point(1, 1), 4, 1, VUXPIBY2), {0, 2, -3, 5}},
        {VUXMakeRef<VUXPrtPathElt>(std::vector{Segment::MoveTo({0, 0}), Segment::CurveToQuad({2, 4}, {4, 0})}),
         {0, 4, 0, 2}},
    };
    for (const auto& [element, expected] : cases) {
        std::array<double, 4> box{};
        VUXPrintModelBoundingBoxComputer().Compute(element.Get(), box[0], box[1], box[2], box[3]);
        EXPECT_THAT(box, testing::Pointwise(testing::DoubleNear(2e-3), expected)) << element->IsA();
    }
}

TEST(Model, APathBecomesAnAreaAndOutlinesThatKeepItsGradientInPlace) {
    const auto path = Placed(
        Steps().Move(5, 0),
        VUXMakeRef<VUXPrtPathElt>(std::vector{Segment::MoveTo({0, 0}), Segment::LineTo({4, 0}), Segment::LineTo({4, 3}),
                                              Segment::Close(), Segment::LineTo({0, 9})}));
    VUXPrtFillAttributes fill;
    fill.SetGradient(VUXMakeRef<VUXPrintGradientLinear>(Point(0, 0), Point(1, 0)));
    path->SetFillAttributes(fill);
    path->SetDrawStyle(VUXPrtDrawStyle::kFill | VUXPrtDrawStyle::kStroke);
    path->SetClipPath(Holding<VUXPrtClipPathElt>({}));

    const VUXPrtGroupElt* group = VUXPrtGroupElt::BuildFromPathElt(path.Get());
    ASSERT_EQ(group->GetChildren().Size(), 3);
    EXPECT_EQ(group->GetClipPath(), path->GetClipPath());
    const auto* area = VUXDynamicCast<VUXPrtPolyPolygonElt>(group->GetChildren()[0]);
    // The move by 5 goes into the transform of the group, so the gradient is shifted back by 5.
    EXPECT_EQ(area->GetFillAttributes().GetGradient()->GetMatrix()(0, 2), -5);
    const auto outline = [&](int i) {
        return VUXDynamicCast<VUXPrtPolylineElt>(group->GetChildren()[i])->GetPointArray();
    };
    EXPECT_EQ(outline(1), (ModelPoints{{0, 0}, {4, 0}, {4, 3}, {0, 0}}));
    // After Close the next line starts from the first point of the closed figure.
    EXPECT_EQ(outline(2), (ModelPoints{{0, 0}, {0, 9}}));

    path->AddSegment(nullptr);
    // A single null segment makes the whole conversion fail.
    EXPECT_EQ(VUXPrtGroupElt::BuildFromPathElt(path.Get()), nullptr);
}

}  // namespace
