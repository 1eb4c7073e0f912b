/*
 * Draws circles, ellipses and lines with custom line types through a render and compares the
 * operations that its recording generator prints. A test calls Begin for a new render, places
 * shapes with Under and then reads the printed calls; reading also empties the record, so a check
 * sees just what was drawn since the one before. The arc tests parse a printed ellipse back into
 * numbers and compare points on it, because one curve can be written with different angles and
 * rotations. The line type tests install a table of elements before they draw.
 */
#include <cmath>
#include <cstdio>

#include "host/math/VUXMathConstants.h"
#include "host/scene/attributes/VUXUDLTables.h"
#include "host/scene/primitives/VUX2DPrimitives.h"
#include "scene/render/shapes/ArcGeometry.h"
#include "tests/scene/render/RenderFixture.h"
#include "tests/support/Sandbox.h"

namespace {

using vuxprt::PageArc;
using vuxprt::Point2f;
using vuxtest::Calls;
using vuxtest::RerunsWithEnvironment;

void Circle(VUXRender& ioRender, double iX, double iY, double iRadius, double iStart, double iEnd, int iFilled = 0) {
    VUX2DArcCircleGP({{iX, iY}, iRadius, iStart, iEnd, iFilled}).Draw(ioRender);
}

void Ellipse(VUXRender& ioRender, double iStart, double iEnd, double iRotation) {
    VUX2DArcEllipseGP({{0, 0}, 20, 10, iStart, iEnd, iRotation}).Draw(ioRender);
}

class RenderArcs : public vuxtest::RenderFixture {
protected:
    /// The one elliptic arc that was drawn.
    PageArc DrawnEllipse() {
        // Drawn() takes the recorded calls away, so a second call without a new arc would find
        // nothing.
        const Calls calls = Drawn();
        PageArc arc;
        EXPECT_EQ(calls.size(), 1u);
        // The printed call ends with an eighth number that is not read here, so seven matches mean
        // that the centre, radii, angles and rotation were all found.
        EXPECT_EQ(std::sscanf(calls.at(0).c_str(), "DrawArcEllipse (%f,%f) %f %f %f %f %f", &arc.centre.x,
                              &arc.centre.y, &arc.radius1, &arc.radius2, &arc.start, &arc.end, &arc.rotation),
                  7);
        return arc;
    }

    static void ExpectPoint(const PageArc& iArc, float iAngle, double iX, double iY) {
        // The sweep is left at zero because the angle to evaluate is passed to PointOnArc
        // separately.
        const VUXPrt2DArc arc{{iArc.centre.x, iArc.centre.y}, iArc.radius1, iArc.radius2, 0, 0, iArc.rotation};
        EXPECT_NEAR(vuxprt::PointOnArc(arc, iAngle).DistanceTo({iX, iY}), 0, 0.05) << iX << ", " << iY;
    }
};

TEST_F(RenderArcs, StayArcsInAFlatViewAndRunCounterClockwise) {
    Begin(flat);
    // The matrix turns by a quarter and doubles: the centre (5,0) lands on (100,110), the radius
    // 10 becomes 20, and the sweep 0 to 1 shifts by 1.571.
    Under(VUX3x3Matrix({0, 2}, {-2, 0}, {100, 100}), [](VUXRender& ioChild) { Circle(ioChild, 5, 0, 10, 0, 1); });
    // A mirror reverses the direction of travel, so the sweep is negated and its ends change
    // places: 0.5 to 1 becomes -1 to -0.5. The ellipse's rotation changes sign too.
    Under(mirror, [](VUXRender& ioChild) {
        Circle(ioChild, 0, 0, 10, 0.5, 1);
        Ellipse(ioChild, 0.5, 1, 0.25);
    });
    // A zero radius and an empty sweep leave no call behind, which is why three calls are expected
    // for five shapes.
    Circle(*render, 0, 0, 0, 0, 1);
    Circle(*render, 0, 0, 5, 1, 1);
    EXPECT_EQ(Drawn(), (Calls{"DrawArcCircle (100,110) 20 1.571 2.571 0", "DrawArcCircle (100,100) 10 -1 -0.5 0",
                              "DrawArcEllipse (100,100) 20 10 -1 -0.5 -0.25 0"}));
}

TEST_F(RenderArcs, StayArcsWhenCut) {
    Begin(flat);
    KeepLeftOf(50);
    // The half circle spans x = 60 to x = 40 around x = 50, so the plane removes its first quarter
    // and the sweep starts at 1.571 instead of 0.
    Circle(*render, 50, 50, 10, 0, VUXPI);
    EXPECT_EQ(Drawn(), Calls{"DrawArcCircle (50,50) 10 1.571 3.142 0"});
}

TEST_F(RenderArcs, AreFilledAsAHundredVertices) {
    Begin(flat);
    Circle(*render, 50, 50, 10, 0, 1, 1);
    const std::vector<Point2f> outline = LastShape();
    ASSERT_EQ(outline.size(), 100u);
    // The last vertex stops a hundredth of the sweep short of the end, at 0.99 rather than 1.
    EXPECT_NEAR(outline.back().y, 50 + 10 * std::sin(0.99), 1e-4);
    // With an alpha as low as 0.005 the same filled shape is not drawn at all.
    render->SetColor(0, 0, 0, 0.005f);
    Circle(*render, 50, 50, 10, 0, 1, 1);
    EXPECT_EQ(Drawn(), Calls{});
}

TEST_F(RenderArcs, AreLeftToTheHostBeyondSinglePrecision) {
    Begin(flat);
    // Neighbouring floats near 100000 are about 0.008 apart, so this radius cannot be held exactly
    // in single precision, and a polyline is expected in place of an arc.
    Circle(*render, 0, 0, 100000.004, 0, 0.001);
    EXPECT_EQ(Printed("DrawPolyline").size(), 1u);
}

TEST_F(RenderArcs, KeepTheirEndsWhenTheViewTurnsAnEllipse) {
    Begin(flat);
    // The ends are (20,0) and (0,10) in the model; the quarter turn takes them to (100,120) and
    // (90,100).
    Under(quarterTurn, [](VUXRender& ioChild) { Ellipse(ioChild, 0, VUXPIBY2, 0); });
    const PageArc arc = DrawnEllipse();
    ExpectPoint(arc, arc.start, 100, 120);
    ExpectPoint(arc, arc.end, 90, 100);
    EXPECT_NEAR(arc.end - arc.start, VUXPIBY2, 0.01);
}

TEST_F(RenderArcs, AreForeshortenedInAParallelView) {
    Begin(camera);
    // The circle's plane is tilted by 60 degrees, which halves its y axis.
    const VUX4x4Matrix tilted({1, 0, 0}, {0, 0.5f, 0.8660254f}, {0, -0.8660254f, 0.5f}, {100, 100, 0});
    // The sweep runs from (0,-20) to (20,0). Halving y and adding the offset gives (100,90) and
    // (120,100).
    Under(tilted, [](VUXRender& ioChild) { Circle(ioChild, 0, 0, 20, 1.5 * VUXPI, VUX2PI); });
    PageArc arc = DrawnEllipse();
    ExpectPoint(arc, arc.start, 100, 90);
    ExpectPoint(arc, arc.end, 120, 100);
    EXPECT_NEAR(arc.end - arc.start, VUXPIBY2, 0.01);

    // A full turn has coinciding ends, so its sweep must be checked to stay 2 pi and not shrink to
    // zero.
    Under(tilted, [](VUXRender& ioChild) { Circle(ioChild, 0, 0, 20, 0, VUX2PI); });
    arc = DrawnEllipse();
    EXPECT_NEAR(arc.end - arc.start, VUX2PI, 0.002);

    // The mirror sends parameter 0 to (120,100) and the quarter to (100,90). The ends are expected
    // swapped, which keeps the sweep counter-clockwise.
    Under(mirror, [](VUXRender& ioChild) { Ellipse(ioChild, 0, VUXPIBY2, 0); });
    arc = DrawnEllipse();
    ExpectPoint(arc, arc.start, 100, 90);
    ExpectPoint(arc, arc.end, 120, 100);
}

TEST_F(RenderArcs, CoverTheirStretchOfALineWhenSeenEdgeOn) {
    // Each plane stands upright on the page, where the circle's point of parameter t lies 20 cos(t - tip) along a line.
    struct View {
        VUX4x4Matrix plane;
        Point2f line;
        // The parameter at which the point lies farthest along the line. In the third view the
        // offset is 20 (0.6 cos t - 0.8 sin t), which equals 20 cos(t + 0.9273), hence a tip of
        // -0.9273.
        double tip;
    };
    const View views[] = {
        {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {100, 100, 0}}, {1, 0}, 0},
        {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {100, 100, 0}}, {0, 1}, VUXPIBY2},
        {{{0.36f, 0.48f, 0.8f}, {-0.48f, -0.64f, 0.6f}, {0.8f, -0.6f, 0}, {100, 100, 0}}, {0.6f, 0.8f}, -0.9273},
    };
    // Some sweeps pass a tip, where the point turns back along the line, so their ends alone do
    // not tell how far they reach.
    const std::pair<double, double> sweeps[] = {{0, VUX2PI}, {0, VUXPI}, {0, VUXPIBY2}, {0.3, 1.2}, {-1, 1}, {1, 5}};
    Begin(camera);
    for (const View& view : views) {
        for (const auto& sweep : sweeps) {
            Under(view.plane, [&](VUXRender& ioChild) { Circle(ioChild, 0, 0, 20, sweep.first, sweep.second); });
            const PageArc arc = DrawnEllipse();
            EXPECT_EQ(arc.radius2, 0);
            // The inner share checks that the angle still advances at the circle's pace. In the
            // first view, the sweep 0 to pi at 0.4 gives 20 cos(1.257) = 6.18, so the point is
            // (106.18,100).
            for (const float share : {0.0f, 0.4f, 1.0f}) {
                const double along = 20 * std::cos(std::lerp(sweep.first, sweep.second, share) - view.tip);
                ExpectPoint(arc, std::lerp(arc.start, arc.end, share), 100 + along * view.line.x,
                            100 + along * view.line.y);
            }
        }
    }
}

TEST_F(RenderArcs, BecomeTheirChordWhenNearlyStraight) {
    Begin(camera);
    // A sweep of 0.01 at this radius is 100 long and bulges by 0.125; one of 0.05 bulges by 3.1.
    Circle(*render, 100, -9900, 10000, VUXPIBY2 - 0.005, VUXPIBY2 + 0.005);
    // The chord runs from the arc's end at x = 50 to its start at x = 150.
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (50,99.875) (150,99.875)"});
    Circle(*render, 100, -9900, 10000, VUXPIBY2 - 0.025, VUXPIBY2 + 0.025);
    EXPECT_EQ(Printed("DrawArc").size(), 1u);
}

TEST_F(RenderArcs, BecomeAPointADegreeInPerspective) {
    camera.SetProjectionType(VUX3DViewpoint::kPerspective);
    Begin(camera);
    Circle(*render, 50, 50, 10, 0, VUXPIBY2);
    const std::vector<Point2f> points = LastShape();
    ASSERT_EQ(points.size(), 93u);
    // Two points are read from the last two entries, and both lie on the arc's end. The size
    // assertion above keeps the index 91 valid.
    EXPECT_EQ(vuxtest::PointsText(2, &points[91].x), "(50,60) (50,60)");
}

TEST(ArcProjection, GivesFiniteAnglesForFlatAndVanishingEllipses) {
    const auto project = [](const VUXPrt2DArc& iArc, const PageArc& iEllipse, float iScaleX, float iScaleY) {
        // Stands in for the view's projection; a factor of zero flattens that axis.
        const auto scale = [=](const VUXMathPoint2D& iPoint) {
            return Point2f{iScaleX * static_cast<float>(iPoint.x), iScaleY * static_cast<float>(iPoint.y)};
        };
        const PageArc arc = vuxprt::ProjectArc(iArc, iEllipse, scale, false);
        return vuxtest::PointsText(2, std::array{arc.radius1, arc.radius2, arc.start, arc.end}.data());
    };
    EXPECT_EQ(project({{}, 10, 0.001, 1, 2, 0}, {{}, 10, 0.001f}, 1, 1), "(10,0.001) (1,2)");
    // The long axis comes first in the result, so the angles are counted from it: 2 - 1.571 =
    // 0.429.
    EXPECT_EQ(project({{}, 0.001, 10, 2, 3, 0}, {{}, 10, 0.001f, 0, 0, VUXPIBY2}, 1, 1), "(10,0.001) (0.429,1.429)");
    // When everything shrinks to a point, the angles cannot be derived from the ellipse and stay
    // as given.
    EXPECT_EQ(project({{}, 10, 10, 1, 2, 0}, {}, 0, 0), "(0,0) (1,2)");
    // Seen edge-on, a half circle runs along its axis.
    EXPECT_EQ(project({{}, 10, 10, 0, VUXPI, 0}, {{}, 10, 0}, 1, 0), "(10,0) (0,3.142)");
}

class RenderLineTypes : public vuxtest::RenderFixture {
protected:
    /// Begins with a table that has the sample shapes and, as its current line type, these elements.
    void BeginWith(std::vector<VUXUDLElement> iElements) {
        // Begin replaces the render, so it has to come before the line type and the table are set
        // on it.
        Begin(flat);
        const auto table = VUXAdopt(GetUDLLineTypeTable());
        render->SetUDLLineType(static_cast<unsigned short>(table->AddUDLLineType({false, std::move(iElements)})));
        render->SetUDLLineTypeTable(table.Get());
    }

    // Calls the line type drawing directly, so a test can see its result code and needs no
    // environment setting.
    HRESULT Lay(const Floats& iPoints, int iMode = kLineStrip) {
        return render->Draw2DAdvancedLineType(iPoints.data(), Pairs(iPoints), iMode, kTessSegments);
    }
};

TEST_F(RenderLineTypes, LayChevronsAlongLinesAndArcsInAutomatedRuns) {
    if (RerunsWithEnvironment({{"QTR_LOG_NAME", "run"}, {"PRINT_WITH_ADVANCE_LINETYPE", ""}})) return;
    Begin(flat);
    // The pattern starts afresh at the corner. The second segment is 1 long, so a stroke that
    // would reach (22,8) is cut at (21,9).
    Line({10, 10, 20, 10, 20, 9});
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (10,10) (12,12)", "DrawPolyline (12,12) (14,10)",
                              "FillPolygon (14,10) (16,12) (18,10)", "DrawPolyline (18,10) (20,12)",
                              "DrawPolyline (20,10) (21,9)"}));

    // Without a line type the segments of an arc show as they are: sixteenths of a turn, the last one overshooting.
    render->SetUDLLineType(9);
    Circle(*render, 50, 50, 10, 0, 1);
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (60,50) (59.239,53.827)", "DrawPolyline (59.239,53.827) (57.071,57.071)",
                              "DrawPolyline (57.071,57.071) (53.827,59.239)"}));
    // A sweep whose end lies before its start yields no segments.
    Circle(*render, 50, 50, 10, 1, 0);
    EXPECT_EQ(Drawn(), Calls{});
}

TEST_F(RenderLineTypes, LastForOneLineOutsideAutomatedRuns) {
    if (RerunsWithEnvironment({{"PRINT_WITH_ADVANCE_LINETYPE", ""}})) return;
    // The elements repeat until the line ends: a stroke of 3, a marker for the zero length, then a
    // second stroke cut from 3 to 2.
    BeginWith({{.length = 3}, {.length = 0}});
    Line({0, 0, 5, 0});
    Line({0, 0, 5, 0});
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (0,0) (3,0)", "DrawMarker (3,0) 7 0", "DrawPolyline (3,0) (5,0)",
                              "DrawPolyline (0,0) (5,0)"}));
}

TEST_F(RenderLineTypes, FollowTheLineMode) {
    BeginWith({{.length = 99}});
    // The third point has no partner in this mode and is dropped.
    EXPECT_EQ(Lay({0, 0, 4, 0, 4, 3}, kLineSegments), S_OK);
    EXPECT_EQ(Drawn(), Calls{"DrawPolyline (0,0) (4,0)"});
    EXPECT_EQ(Lay({0, 0, 4, 0, 4, 3}, kLineLoop), S_OK);
    EXPECT_EQ(Drawn(), (Calls{"DrawPolyline (0,0) (4,0)", "DrawPolyline (4,0) (4,3)", "DrawPolyline (4,3) (0,0)"}));
}

TEST_F(RenderLineTypes, ScaleShapesAndLetTrianglesPassTheEnd) {
    // The matrix doubles the shape, and the line runs to the left, so the triangle reaches 8 units
    // from (20,20) to (12,20) although the line is 1 long.
    BeginWith({{.length = -8, .shapeId = 2, .matrix = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}});
    Lay({20, 20, 19, 20});
    EXPECT_EQ(Drawn(), Calls{"FillPolygon (20,20) (16,16) (12,20)"});
}

TEST_F(RenderLineTypes, FailWhenTheyCannotAdvanceOrLackAShape) {
    // An empty list and a zero length would never reach the end of the line, and a length of 1e-9
    // would need 5e10 steps for 50 units.
    for (const std::vector<VUXUDLElement>& elements :
         {std::vector<VUXUDLElement>{}, {{.length = 0}}, {{.length = 1e-9f}}, {{.length = -1, .shapeId = 9}}}) {
        BeginWith(elements);
        EXPECT_EQ(Lay({0, 0, 50, 0}), E_FAIL);
    }
}

}  // namespace
