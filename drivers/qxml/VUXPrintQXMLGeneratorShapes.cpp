// Lines, curves, areas and arcs.

#include <cmath>

#include "drivers/qxml/VUXPrintQXMLGenerator.h"
#include "host/math/VUXMathConstants.h"

using namespace vuxprt;

namespace {

/// Radians by which a sweep may miss a whole number of turns.
constexpr float kTurnTolerance = 0.0001f;

/// An arc that runs counter-clockwise from start to end, through 2 pi when it has to.
struct Arc {
    // Centre and radii are in page units with y upwards; start, end and tilt are in radians.
    Point2f centre;
    float radius1;
    float radius2;
    float start;
    float end;
    float tilt;

    /// No sweep at all counts as a whole turn; the least forward sweep does not.
    bool IsWhole() const {
        const float sweep = std::abs(end - start);
        // Equal angles, or an end a hair before the start, mean a full turn. An end a hair after
        // the start is a tiny arc.
        if (sweep <= kTurnTolerance) return start >= end;
        return sweep >= VUX2PI - kTurnTolerance;
    }

    // When the end lies before the start, the real sweep is 2 pi less the difference, so a small
    // difference means a large arc. From 2 to 1 the sweep is about 5.28 and large; from 5.5 to 0.5
    // it is about 1.28 and small.
    bool IsLarge() const { return end > start ? end - start >= VUXPI : start > end && start - end <= VUXPI; }

    /// The tilt in degrees as the document sees it, with y downwards.
    float MirroredTilt() const { return -static_cast<float>(tilt * VUXRadianToDegree); }

    // Takes the point on the untilted ellipse, turns it by the tilt and shifts it to the centre.
    // With radii 2 and 1, a tilt of pi / 2 and angle 0, the point lies 2 above the centre. For
    // unequal radii the angle is the ellipse parameter, not the direction seen from the centre.
    Point2f At(float iAngle) const {
        const float cosine = std::cos(iAngle);
        const float sine = std::sin(iAngle);
        return {std::cos(tilt) * cosine * radius1 + centre.x - std::sin(tilt) * sine * radius2,
                std::sin(tilt) * cosine * radius1 + centre.y + std::cos(tilt) * sine * radius2};
    }

    // A pie slice runs from the centre to the start, along the arc and back. An open arc gets no
    // MoveTo, so its LineTo is the first command of the path, as in an undivided polyline.
    void Trace(svg::PathData& ioPath, float iDegrees, bool iAsPieSlice) const {
        if (iAsPieSlice) ioPath.MoveTo(centre);
        ioPath.LineTo(At(start));
        ioPath.ArcTo(radius1, radius2, iDegrees, IsLarge(), At(end));
        if (iAsPieSlice) ioPath.Close();
    }
};

}  // namespace

// Returns the new element so that the caller can still fill it. FlushPendingPath relies on Take to
// empty the path, or the same lines would be written again.
svg::Element VUXPrintQXMLGenerator::AppendPath(svg::PathData& ioPath) const {
    return AppendToCurrentElement("path").Set("d", ioPath.Take());
}

void VUXPrintQXMLGenerator::FlushPendingPath() {
    if (!_pendingPath.IsEmpty()) AppendPath(_pendingPath);
}

// The condition mirrors the one under which DrvSetPattern writes no pattern element, so these
// fills must not refer to an id.
bool VUXPrintQXMLGenerator::FillsWithTurnedPattern() const {
    return _fillMode == kFillModePattern && (_patternU[1] != 0 || _patternV[0] != 0);
}

// Set on the shape itself, these values override the stroke and the fill of "none" that it would
// inherit from the style group.
void VUXPrintQXMLGenerator::SetFill(const Element& iShape) const {
    iShape.Set("stroke", "none")
        .Set("fill", _fillMode == kFillModePattern ? svg::Url(GetPatternId()) : svg::Rgb(_style.fillColor));
}

// PrepareShape writes out the path gathered so far, so each move starts a path element of its own.
void VUXPrintQXMLGenerator::DrvMoveTo(float iX, float iY) {
    PrepareShape();
    _pendingPath.MoveTo({iX, iY});
}

// There is no PrepareShape here, because its flush would cut the path after every segment.
void VUXPrintQXMLGenerator::DrvLineTo(float iX, float iY) { _pendingPath.LineTo({iX, iY}); }

void VUXPrintQXMLGenerator::DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint) {
    PrepareShape();
    const std::span<const Point2f> points = AsPoints(iPoints, iCount);
    if (points.size() < 2) return;

    svg::PathData path(_pageHeight);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Disjoint points are taken in pairs: of four points, 0 and 2 are moved to, 1 and 3 drawn
        // to, which gives two separate segments.
        if (iDisjoint && i % 2 == 0) {
            path.MoveTo(points[i]);
        } else {
            path.LineTo(points[i]);
        }
    }
    AppendPath(path);
}

void VUXPrintQXMLGenerator::DrvDrawPolyBezier(int iCount, const float* iPoints) {
    PrepareShape();
    const std::span<const Point2f> points = AsPoints(iPoints, iCount);
    if (points.size() < 4) return;

    svg::PathData path(_pageHeight);
    path.MoveTo(points.front());
    // After the first point, each curve takes two control points and an end point. Seven points
    // give two curves; points that do not complete a curve are left out.
    for (std::size_t i = 3; i < points.size(); i += 3) path.CurveTo(points[i - 2], points[i - 1], points[i]);
    AppendPath(path);
}

void VUXPrintQXMLGenerator::DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) {
    PrepareShape();
    if (iPolygonCount < 1 || !iCounts || !iPoints) return;
    if (FillsWithTurnedPattern()) return FillPatternPolygon(iPolygonCount, iCounts, iPoints);

    svg::PathData path(_pageHeight);
    for (const int count : std::span(iCounts, iPolygonCount)) {
        const std::span<const Point2f> polygon = AsPoints(iPoints, count);
        if (polygon.empty()) {
            // An empty polygon owns no points, so iPoints stays where it is for the next one.
            path.SkipSubpath();
            continue;
        }
        path.AddPolyline(polygon);
        path.Close();
        // Each point is two floats: a triangle moves the pointer on by 6.
        iPoints += 2 * polygon.size();
    }
    SetFill(AppendPath(path));
}

void VUXPrintQXMLGenerator::DrvDrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) {
    PrepareShape();
    // Only the value 1 fills; with others the shape keeps the group's stroke and its fill of
    // "none".
    const bool isFilled = iFill == 1;
    if (isFilled && FillsWithTurnedPattern()) {
        return VUXPrintGenerator::DrvDrawArcCircle(iX, iY, iRadius, iStart, iEnd, iFill);
    }

    const Arc arc{{iX, iY}, iRadius, iRadius, iStart, iEnd, 0};
    Element shape;
    if (arc.IsWhole()) {
        shape = AppendToCurrentElement("circle");
        // A path arc whose two ends coincide draws nothing in SVG, hence the separate element for
        // a whole turn.
        shape.Set("cx", iX).Set("cy", _pageHeight - iY).Set("r", iRadius);
    } else {
        svg::PathData path(_pageHeight);
        arc.Trace(path, 0, isFilled);
        shape = AppendPath(path);
    }
    if (isFilled) SetFill(shape);
}

void VUXPrintQXMLGenerator::DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart,
                                              float iEnd, float iTilt, int iFill) {
    PrepareShape();
    const bool isFilled = iFill == 1;
    // While a closed figure is being emulated, or for a turned pattern, the base class does the
    // drawing instead of an ellipse or path element.
    if (IsEmulatingClosedFigure() || (isFilled && FillsWithTurnedPattern())) {
        return VUXPrintGenerator::DrvDrawArcEllipse(iX, iY, iRadius1, iRadius2, iStart, iEnd, iTilt, iFill);
    }

    const Arc arc{{iX, iY}, iRadius1, iRadius2, iStart, iEnd, iTilt};
    Element shape;
    if (arc.IsWhole()) {
        const std::string x = svg::Number(iX);
        const std::string y = svg::Number(_pageHeight - iY);
        shape = AppendToCurrentElement("ellipse");
        shape.Set("cx", x).Set("cy", y).Set("rx", iRadius1).Set("ry", iRadius2);
        // The ellipse is written untilted and then rotated about its own centre. A tilt of pi / 6
        // gives -30 degrees, since y is flipped.
        shape.Set("transform", "rotate(" + svg::Number(arc.MirroredTilt()) + " " + x + "," + y + ")");
    } else {
        svg::PathData path(_pageHeight);
        arc.Trace(path, arc.MirroredTilt(), isFilled);
        shape = AppendPath(path);
    }
    if (isFilled) SetFill(shape);
}
