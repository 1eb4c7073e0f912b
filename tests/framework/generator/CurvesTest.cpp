/*
 * Sends arcs, curves, recognized polylines and markers through a generator and compares what the
 * driver is asked to draw. A full driver gets curves as such, while a pure one gets them broken
 * into points, which the tests count or measure. Turning, scaling and cutting happen before the
 * driver is reached. Calls and shapes pile up in the driver until they are taken, so tests clear
 * out the set-up calls before the step they check.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "host/math/VUXMathConstants.h"
#include "tests/support/PlaneShapes.h"
#include "tests/support/RecordingGenerator.h"

namespace {

using namespace vuxtest;
using vuxprt::Point2f;
using Floats = std::vector<float>;
using Points = std::vector<Point2f>;

constexpr float kHalfTurn = static_cast<float>(VUXPI);
constexpr float kFullTurn = 2 * kHalfTurn;

/// A driver that has begun a job on plain A4.
struct Driver : RecordingGenerator {
    explicit Driver(Level iLevel = kPureDriver, const char* iLanguage = "RECORDING",
                    const VUXPrintParameters& iParameters = PlainA4())
        : RecordingGenerator(iLevel, iLanguage) {
        SetDrawingSize(100, 80);
        BeginQuietly(iParameters);
    }

    /// All the points that reached the driver since the last time.
    Points TakePoints() {
        // Line segments may still be waiting in the generator; without the flush the last shape
        // would be missing.
        Flush();
        Points points;
        for (const Shape& shape : std::exchange(shapes, {})) {
            points.insert(points.end(), shape.points.begin(), shape.points.end());
        }
        return points;
    }

    /// Keeps what lies left of x = 50, from y = 0 to 100.
    void KeepLeftHalf() { BeginDrawScissor(4, RectangleRing(0, 0, 50, 100).data()); }
};

struct NativeDriver : Driver {
    explicit NativeDriver(const VUXPrintParameters& iParameters = PlainA4())
        : Driver(kFullDriver, "RECORDING", iParameters) {}
};

int SegmentsOfCircle(const char* iLanguage) {
    Driver driver(Driver::kPureDriver, iLanguage);
    driver.DrawArcCircle(50, 50, 10, 0, kFullTurn, 0);
    const Points points = driver.TakePoints();
    for (const Point2f point : points) EXPECT_NEAR(Distance(point, {50, 50}), 10, 1e-4);
    // The closing point repeats the first one, so 46 points make 45 segments.
    return static_cast<int>(points.size()) - 1;
}

TEST(GeneratorArcs, PlottersGetFewerSegments) {
    EXPECT_EQ(SegmentsOfCircle("HPGL"), 45);
    EXPECT_EQ(SegmentsOfCircle("CGM"), 45);
    // At a radius of 10 a step of 2 atan(1/80) = 0.025 goes 251.3 times into the turn, rounded up
    // to 252.
    EXPECT_EQ(SegmentsOfCircle("HPGL2"), 252);
}

// The value read first outlives the driver that asked for it, since each circle here has a driver
// of its own. The test therefore needs a process in which no earlier arc has caused the reading.
// Read anew, a deviation of 2 would give 2 acos(0.8) = 1.287 and five segments.
TEST(GeneratorArcs, TheDeviationIsReadOnce) {
    // 2 acos(0.9) is 0.902: seven segments to the turn.
    setenv("VUXPRINT_DEVIATION_DISTANCE", "1", 1);
    EXPECT_EQ(SegmentsOfCircle("HPGL"), 7);
    setenv("VUXPRINT_DEVIATION_DISTANCE", "2", 1);
    EXPECT_EQ(SegmentsOfCircle("HPGL"), 7);
}

TEST(GeneratorArcs, ATurnedPageTurnsACirclesAnglesAndAnEllipsesAxis) {
    VUXPrintParameters parameters = PlainA4();
    parameters.SetRotation(kRotation90);
    parameters.SetScale(2);
    NativeDriver driver(parameters);
    // Scaled, the centre is (40,60) on a page of 200 by 160, and the quarter turn moves it to (160
    // - 60, 40). The angles grow by 1.571 to 6.283 and 3.142; the end lies before the start, so it
    // gains a full turn and becomes 9.425.
    driver.DrawArcCircle(20, 30, 5, 3 * kHalfTurn / 2, kHalfTurn / 2, 1);
    // An ellipse's angles count from its own axis, so they stay 0 and 1 while the axis turns from
    // 0.5 to 2.071. One radius of 0 is still drawn.
    driver.DrawArcEllipse(20, 30, 0, 3, 0, 1, 0.5f, 0);
    // A negative radius and an ellipse with both radii 0 draw nothing.
    driver.DrawArcCircle(20, 30, -1, 0, 1, 0);
    driver.DrawArcEllipse(20, 30, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(driver.Take(),
              (Calls{"DrvDrawArcCircle (100,40) 10 6.283 9.425 1", "DrvDrawArcEllipse (100,40) 0 6 0 1 2.071 0"}));
}

TEST(GeneratorArcs, AFilledArcNeedsThreeSegments) {
    // At a radius of 1 a step is 2 atan(1/8) = 0.249.
    Driver driver;
    // 0.6 takes two full steps of 0.249 and a short one, enough to fill. 0.4 takes only two, so it
    // is drawn as a line though filling was asked for.
    driver.DrawArcCircle(10, 10, 1, 0, 0.6f, 1);
    EXPECT_EQ(driver.Flush(), Calls{"DrvFillArea [(11,10) (10.969,10.246) (10.879,10.477) (10.825,10.565) (11,10)]"});
    driver.DrawArcCircle(10, 10, 1, 0, 0.4f, 1);
    EXPECT_EQ(driver.Flush(), (Calls{"DrvMoveTo (11,10)", "DrvLineTo (10.969,10.246)", "DrvLineTo (10.921,10.389)"}));
    driver.DrawArcEllipse(10, 10, 1, 0.5f, 0, 0.2f, kHalfTurn / 2, 0);
    EXPECT_EQ(driver.Flush(), (Calls{"DrvMoveTo (10,11)", "DrvLineTo (9.901,10.98)"}));
}

TEST(GeneratorCurves, DashesRunOnAlongACurve) {
    NativeDriver driver;
    driver.SetLineStyle(kLineStylePerSegment, 0, nullptr);
    driver.Take();
    // The figure is left open, which holds the curves back, so only the style calls can show up.
    driver.BeginClosedFigure();
    driver.DrawPolyQuadraticBezier(3, Floats{0, 0, 1, 1, 2, 0}.data());
    EXPECT_EQ(driver.Take(), Calls{});
    driver.DrawPolyBezier(4, Floats{0, 0, 1, 1, 2, 1, 3, 0}.data());
    EXPECT_EQ(driver.Take(), (Calls{"DrvSetLineStyle style 8", "DrvSetLineStyle style 9"}));
}

TEST(GeneratorCurves, InAnEmulatedFigureNativeCurvesAreBypassed) {
    NativeDriver driver;
    driver.BeginClosedFigure();
    // The half circle runs from (60,50) to (40,50), the parabola dips from there to (50,50), and
    // the straight curve returns to the start. Had one of them gone to the driver directly, the
    // outline would have a gap and the area would be wrong.
    driver.DrawArcEllipse(50, 50, 10, 10, 0, kHalfTurn, 0, 0);
    driver.DrawPolyQuadraticBezier(3, Floats{40, 50, 45, 35, 50, 50}.data());
    driver.DrawNurbs(2, Floats{50, 50, 60, 50}.data(), 2, Floats{0, 0, 1, 1}.data(), 4, 0, 1, nullptr);
    driver.EndClosedFigure();
    ASSERT_EQ(driver.shapes.size(), 1u);
    // Half a disc, and two thirds of the parabola's box of 10 by 7.5.
    const Points outline = driver.TakePoints();
    EXPECT_NEAR(RingArea({vuxprt::AsFloats(outline), 2 * outline.size()}), 50 * VUXPI + 50, 0.1);
}

TEST(GeneratorCurves, CutCurvesReachTheDriverAsTheirVisibleParts) {
    NativeDriver driver;
    driver.KeepLeftHalf();
    driver.DrawArcCircle(50, 50, 10, 0, kFullTurn, 0);
    // Both curves are symmetrical about x = 50, so they are split at their middle, and the first
    // half arrives with control points of its own.
    driver.DrawPolyBezier(4, Floats{40, 2, 40, 10, 60, 10, 60, 2}.data());
    driver.DrawPolyQuadraticBezier(3, Floats{40, 2, 50, 10, 60, 2}.data());
    // The three lie inside, across and outside the edge. The first stays native, the second is
    // broken into steps of 0.233 and cut at 50, and the third vanishes, which leaves five calls in
    // all.
    for (const float x : {10.0f, 49.6f, 60.0f}) {
        driver.DrawNurbs(2, Floats{x, 5, x + 0.7f, 5}.data(), 2, Floats{0, 0, 1, 1}.data(), 4, 0, 1, nullptr);
    }
    const Calls calls = driver.Take();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "DrvDrawArcCircle (50,50) 10 1.571 4.712 0");
    EXPECT_EQ(calls[1], "DrvDrawPolyBezier (40,2) (40,6) (45,8) (50,8)");
    EXPECT_EQ(calls[2], "DrvDrawPolyQuadraticBezier (40,2) (45,6) (50,6)");
    EXPECT_TRUE(calls[3].starts_with("DrvDrawNurbs 2 (10,5) (10.7,5) [0 0 1 1] 0 1")) << calls[3];
    EXPECT_EQ(calls[4], "DrvDrawPolyline (49.6,5) (49.833,5) (50,5)");
}

TEST(GeneratorCurves, SegmentsFollowTheDistanceBetweenTheEnds) {
    Driver driver;
    // Ends 8 apart give 32 segments, four to a millimetre, and so 33 points.
    driver.DrawPolyBezier(4, Floats{0, 0, 0, 8, 8, 8, 8, 0}.data());
    const Points cubic = driver.TakePoints();
    ASSERT_EQ(cubic.size(), 33u);
    EXPECT_EQ(cubic[16], (Point2f{4, 6}));
    EXPECT_EQ(cubic[32], (Point2f{8, 0}));

    // 2.6 times 4 is 10.4, rounded up to 11 segments.
    driver.DrawPolyQuadraticBezier(3, Floats{0, 0, 9, 1, 0, 2.6f}.data());
    EXPECT_EQ(driver.TakePoints().size(), 12u);
    // The ends coincide, so the count is 0 and the loop is not drawn, however far its control
    // points reach.
    driver.DrawPolyBezier(4, Floats{5, 5, 0, 8, 8, 8, 5, 5}.data());
    EXPECT_EQ(driver.TakePoints(), Points{});
}

TEST(GeneratorCurves, AnIncompleteLastPieceIsLeftOut) {
    Driver driver;
    // A further piece needs three more points after the first four, and only two are left. The
    // quadratic curve below needs two more and has one.
    driver.DrawPolyBezier(6, Floats{0, 0, 0, 1, 1, 1, 1, 0, 7, 7, 9, 9}.data());
    EXPECT_EQ(driver.TakePoints().back(), (Point2f{1, 0}));
    driver.DrawPolyQuadraticBezier(4, Floats{0, 0, 1, 1, 2, 0, 9, 9}.data());
    EXPECT_EQ(driver.TakePoints().back(), (Point2f{2, 0}));
}

TEST(GeneratorCurves, ACurveTooLargeToCountDrawsNothing) {
    Driver driver;
    // At four segments a millimetre, 1e9 would need 4e9 of them, more than an int can hold. NAN
    // fails every comparison, so a plain test against an upper limit would let it through.
    for (const float size : {1e9f, 1e30f, INFINITY, NAN}) {
        driver.DrvDrawArcCircle(10, 10, size, 0, kFullTurn, 1);
        driver.DrvDrawArcCircle(10, 10, 5, 0, size, 0);
        driver.DrvDrawPolyBezier(4, Floats{0, 0, 1, 1, 2, 2, size, 0}.data());
        driver.DrvDrawPolyQuadraticBezier(3, Floats{0, 0, 1, 1, size, 0}.data());
        driver.DrawArcCircle(10, 10, size, 0, kFullTurn, 0);
        EXPECT_EQ(driver.Flush(), Calls{}) << size;
    }
}

/// iCount points of an ellipse round (50, 50), iStep radians apart.
Floats Sampled(float iRadiusX, float iRadiusY, double iStart, double iStep, int iCount) {
    Floats points;
    for (int i = 0; i < iCount; ++i) {
        points.push_back(static_cast<float>(50 + iRadiusX * std::cos(iStart + i * iStep)));
        points.push_back(static_cast<float>(50 + iRadiusY * std::sin(iStart + i * iStep)));
    }
    return points;
}

TEST(CurveRecognition, Arcs) {
    NativeDriver driver;
    const auto convert = [&](const Floats& iPoints) {
        const int answer =
            driver.ConvertPolylineToArcCircle(static_cast<int>(iPoints.size() / 2), iPoints.data(), 0.01f);
        // An answer of 0 means that the curve was drawn, and 1 that the caller still has to draw
        // the polyline itself.
        EXPECT_EQ(answer, driver.GetCalls().empty() ? 1 : 0);
        return driver.Take();
    };
    EXPECT_EQ(convert(Sampled(10, 10, 0.5, 0.2, 9)), Calls{"DrvDrawArcCircle (50,50) 10 0.5 2.1 0"});
    // Points that run clockwise give the same arc, reported from its lower angle to its higher
    // one, here with a full turn added to both.
    EXPECT_EQ(convert(Sampled(10, 10, 2.1, -0.2, 9)), Calls{"DrvDrawArcCircle (50,50) 10 6.783 8.383 0"});

    // The arc starts at the top of the circle, (50,60), where the lead from (70,60) touches it as
    // a tangent. The lead must come out as a line and not spoil the recognition.
    Floats withLead = Sampled(10, 10, VUXPIBY2, 0.2, 9);
    withLead.insert(withLead.begin(), {70, 60});
    EXPECT_EQ(convert(withLead),
              (Calls{"DrvDrawPolyline disjoint (70,60) (50,60)", "DrvDrawArcCircle (50,50) 10 1.571 3.171 0"}));

    EXPECT_EQ(convert(Sampled(10, 10, 0.5, 0.2, 6)), Calls{});
    EXPECT_EQ(convert(Sampled(10, 5, 0.5, 0.2, 9)), Calls{});
    EXPECT_EQ(convert({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}), Calls{});
}

TEST(CurveRecognition, Conics) {
    NativeDriver driver;
    const auto convert = [&](const Floats& iPoints, float iTolerance) {
        const int answer =
            driver.ConvertPolylineToConic(static_cast<int>(iPoints.size() / 2), iPoints.data(), iTolerance);
        EXPECT_EQ(answer, driver.GetCalls().empty() ? 1 : 0);
        return driver.Take();
    };
    // With 18 segments the second diameter joins the middles of two chords: it is shorter by cos(10 degrees).
    constexpr double kStep = VUX2PI / 18;
    // The first diameter joins two opposite points and gives 10, the second gives 9.848; a circle
    // takes their mean, 9.924.
    EXPECT_EQ(convert(Sampled(10, 10, 0, kStep, 19), 0.05f), Calls{"DrvDrawArcCircle (50,50) 9.924 0 6.283 0"});
    // Sampling starts on the short axis, so that radius is exactly 5, and the long one is
    // shortened to 9.848.
    EXPECT_EQ(convert(Sampled(10, 5, VUXPIBY2, VUX2PI / 18, 19), 0.05f),
              Calls{"DrvDrawArcEllipse (50,50) 5 9.848 0 6.283 -1.571 0"});

    EXPECT_EQ(convert(Sampled(10, 10, 0, kStep, 19), 0.001f), Calls{});
    // 18 points stop one step short of the first, so the outline is not closed.
    EXPECT_EQ(convert(Sampled(10, 10, 0, kStep, 18), 0.05f), Calls{});
    EXPECT_EQ(convert(Sampled(10, 10, 0, VUX2PI / 8, 9), 0.5f), Calls{});
}

TEST(GeneratorMarkers, EachKindHasItsShape) {
    const Calls cross{"DrvDrawPolyline (6,6) (14,14)", "DrvDrawPolyline (6,14) (14,6)"};
    const Calls plus{"DrvDrawPolyline (10,6) (10,14)", "DrvDrawPolyline (6,10) (14,10)"};
    // The position in this table is the marker's value, so the order matters. At size 8 the arms
    // reach 4 from the centre. Filled markers borrow the draw colour 3 and must give the fill
    // colour 7 back.
    const Calls shapes[] = {
        cross,
        plus,
        {"DrvDrawArcCircle (10,10) 4 0 6.283 0"},
        {"DrvDrawArcCircle (10,10) 4 0 6.283 0", "DrvDrawArcCircle (10,10) 2 0 6.283 0"},
        {"DrvSelectFillColor 3", "DrvDrawArcCircle (10,10) 2 0 6.283 1", "DrvSelectFillColor 7"},
        {"DrvSelectFillColor 3", "DrvDrawPolygon (6,6) (14,6) (14,14) (6,14)", "DrvSelectFillColor 7"},
        {cross[0], cross[1], plus[0], plus[1]},
        {"DrvDrawPolygon (9,9) (11,9) (11,11) (9,11)"},
        {"DrvDrawPolygon (9.5,9.5) (10.5,9.5) (10.5,10.5) (9.5,10.5)"},
        {},
    };
    NativeDriver driver;
    driver.SelectDrawColor(3);
    driver.SelectFillColor(7);
    driver.Take();
    for (int kind = 0; kind < std::ssize(shapes); ++kind) {
        driver.DrawMarker(10, 10, static_cast<VUXPrintMarkerAttribute>(kind), 8);
        Calls calls = driver.Take();
        // Drops pen settings but keeps DrvSelectFillColor, which does not begin with DrvSet.
        std::erase_if(calls, [](const std::string& iCall) { return iCall.starts_with("DrvSet"); });
        EXPECT_EQ(calls, shapes[kind]) << kind;
    }
}

TEST(GeneratorMarkers, AreDrawnSolidAndThinBeforeThePenIsPutBack) {
    VUXPrintParameters parameters = PlainA4();
    parameters.SetScale(2);
    NativeDriver driver(parameters);
    driver.SetLineStyle(kLineTypeDashed);
    const Calls solidPlus{"DrvSetLineStyle 1", "DrvDrawPolyline (20,19.25) (20,20.75)",
                          "DrvDrawPolyline (19.25,20) (20.75,20)", "DrvSetLineStyle 3"};
    for (const float width : {0.5f, 0.1f}) {
        driver.SetDrawWidth(width);
        driver.Take();
        // A size of 0 still gives a plus, 1.5 across on the paper.
        driver.DrawMarker(10, 10, kMarkerPlus, 0);
        Calls calls = driver.Flush();
        const std::size_t widthChanges =
            std::erase_if(calls, [](auto& iCall) { return iCall.starts_with("DrvSetDrawWidth"); });
        EXPECT_EQ(calls, solidPlus);
        // A pen of 0.5 is thinned and then put back, two changes. At 0.1 it is thin enough already
        // and is left alone.
        EXPECT_EQ(widthChanges, width == 0.1f ? 0u : 2u);
        EXPECT_EQ(driver._drawWidth, width);
    }
}

}  // namespace
