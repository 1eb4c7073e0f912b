/*
 * Computes bounding boxes by walking an element tree. AddTree combines the transforms on the way
 * down, and at each element a Measure maps the geometry's points through the combined matrix into
 * one shared Bounds. MeasureElement returns that box as it is, while Compute measures in the
 * parent's coordinates and replaces an empty box by zeros.
 */
#include "host/canvas/model/VUXPrintModelBoundingBoxComputer.h"

#include <numeric>

#include "host/canvas/model/PathFlattening.h"
#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/model/VUXPrtStructureElts.h"
#include "host/canvas/model/VUXPrtTextElt.h"
#include "host/math/VUXMathConstants.h"

namespace vuxhost {
namespace {

/// Adds the geometry of one element, seen through a matrix, to a box. Free-form curves other than paths count by
/// their control points.
class Measure {
public:
    Measure(const VUXMath3x3Matrix& iMatrix, Bounds& ioBounds) : _matrix(iMatrix), _bounds(ioBounds) {}

    // Tries the types in the order listed and stops at the first that fits, so an element is
    // measured once even if it matches several. A type therefore has to precede its base classes.
    template <class... Elements>
    void AddFirstOf(VUXPrtGraphicPrimitiveElt& iElement) {
        (AddIf(dynamic_cast<Elements*>(&iElement)) || ...);
    }

private:
    template <class Element>
    bool AddIf(Element* iElement) {
        if (iElement) Add(*iElement);
        // True means that the type matched, even if nothing was added, as for a text without a
        // position.
        return iElement != nullptr;
    }

    // Points are mapped before they enter the box, which keeps it tight under rotation.
    void Add(const VUXMathPoint2D& iPoint) { _bounds.Add(_matrix * iPoint); }

    void Add(const std::vector<VUXMathPoint2D>& iPoints) {
        for (const VUXMathPoint2D& point : iPoints) Add(point);
    }

    // The count is in points, so the array holds twice as many numbers. A count of 0 never touches
    // the pointer.
    void AddPairs(const double* iCoordinates, int iCount) {
        for (int i = 0; i < iCount; ++i) Add(VUXMathPoint2D(iCoordinates[2 * i], iCoordinates[2 * i + 1]));
    }

    // All four corners are needed once the matrix rotates. A unit square turned by 45 degrees is
    // 1.41 wide, yet its corners (0,0) and (1,1) both land on x = 0.
    void AddBox(const VUXMathPoint2D& iCorner, const VUXMathPoint2D& iOpposite) {
        Add(std::vector<VUXMathPoint2D>{iCorner, {iCorner.x, iOpposite.y}, iOpposite, {iOpposite.x, iCorner.y}});
    }

    void AddArc(const VUXPrtPathArc& iArc) {
        // A negative sweep is turned round, so that the arc runs upwards from its lower angle.
        const double first = std::min(iArc.startAngle, iArc.startAngle + iArc.sweepAngle);
        const double span = std::abs(iArc.sweepAngle);
        Add(PointOnEllipse(iArc, first));
        Add(PointOnEllipse(iArc, first + span));
        // Maps the unit circle onto the ellipse in the target frame. The centre is left out
        // because it does not affect the angles of the extremes.
        const VUXMath3x3Matrix axes = _matrix * Rotation(iArc.rotation) * Scaling(iArc.radiusX, iArc.radiusY);
        for (const int row : {0, 1}) {
            // Along one axis the curve is a cos t + b sin t plus a constant, which peaks at
            // atan2(b, a) and is lowest half a turn later. Row 0 gives the extremes in x, row 1
            // those in y.
            const double extreme = std::atan2(axes(row, 1), axes(row, 0));
            for (const double angle : {extreme, extreme + VUXPI}) {
                const double turns = (angle - first) / VUX2PI;
                // Brings the angle into the turn that begins at the arc's start, then keeps it if
                // the arc reaches that far. For an arc from 45 to 135 degrees, the top at 90 lies
                // 45 in and counts; the right end at 0 lies 315 in and does not.
                if ((turns - std::floor(turns)) * VUX2PI <= span) Add(PointOnEllipse(iArc, angle));
            }
        }
    }

    void Add(VUXPrtLineElt& iLine) { Add(std::vector{iLine.GetStartPoint(), iLine.GetEndPoint()}); }

    void Add(VUXPrtPointBasedElt& iShape) { Add(iShape.GetPointArray()); }

    // Uses the flattened outline, so the box can fall short of a curve by the flattening
    // tolerance. A path that FlattenPath rejects adds nothing.
    void Add(VUXPrtPathElt& iPath) {
        for (const Contour& contour : FlattenPath(iPath)) Add(contour.points);
    }

    void Add(VUXPrtDisjointPolylineElt& iSegments) {
        double* coordinates = nullptr;
        int count = 0;
        iSegments.GetPoints(coordinates, count);
        AddPairs(coordinates, count);
    }

    void Add(VUXPrtPolyPolygonElt& iArea) {
        double* coordinates = nullptr;
        int* counts = nullptr;
        int ringCount = 0;
        iArea.GetPoints(coordinates, counts, ringCount);
        // The rings lie one after another in a single array: counts of 4 and 3 mean 7 points.
        AddPairs(coordinates, std::accumulate(counts, counts + ringCount, 0));
    }

    // With positive weights the curve stays within the hull of its control points, so the box may
    // be too large but not too small.
    void Add(VUXPrtNURBSElt& iCurve) {
        int order = 0, count = 0;
        double *controlPoints = nullptr, *knots = nullptr, *weights = nullptr;
        float start = 0, end = 0;
        iCurve.GetParameters(order, count, controlPoints, knots, start, end, weights);
        AddPairs(controlPoints, count);
    }

    // Corner radii are ignored, so in a rotated frame the box can be larger than the rounded
    // outline.
    void Add(VUXPrtRectangleElt& iRectangle) {
        VUXMathPoint2D upperLeft, lowerRight;
        iRectangle.GetPoints(upperLeft, lowerRight);
        AddBox(upperLeft, lowerRight);
    }

    void Add(VUXPrtCircularArcElt& iArc) {
        AddArc({iArc.GetCenter(), iArc.GetRadius(), iArc.GetRadius(), 0, iArc.GetStartAngle(),
                iArc.GetEndAngle() - iArc.GetStartAngle()});
    }

    void Add(VUXPrtCircleElt& iCircle) {
        AddArc({iCircle.GetCenter(), iCircle.GetRadius(), iCircle.GetRadius(), 0, 0, VUX2PI});
    }

    void Add(VUXPrtEllipticalArcElt& iArc) {
        AddArc({iArc.GetCenter(), iArc.GetHorzRadius(), iArc.GetVertRadius(), iArc.GetSlope(), iArc.GetStartAngle(),
                iArc.GetSweepAngle()});
    }

    void Add(VUXPrtEllipseElt& iEllipse) {
        AddArc(
            {iEllipse.GetCenter(), iEllipse.GetHorzRadius(), iEllipse.GetVertRadius(), iEllipse.GetSlope(), 0, VUX2PI});
    }

    void Add(VUXPrtMarkerElt& iMarker) {
        VUXMathPoint2D point;
        double size = 0;
        iMarker.GetPoint(point);
        iMarker.GetSize(size);
        // The marker's point is the middle of its box; size 4 reaches 2 to each side.
        AddBox(point - VUXMathVector2D(size, size) / 2, point + VUXMathVector2D(size, size) / 2);
    }

    void Add(VUXPrtBitmapImageElt& iBitmap) {
        VUXMathVector2D size;
        iBitmap.GetSize(size.x, size.y);
        AddBox(iBitmap.GetOrigin(), iBitmap.GetOrigin() + size);
    }

    void Add(VUXPrtTextElt& iText) {
        // Leaves before position 0 is read if the position is undefined. A text with children adds
        // no cell of its own.
        if (iText.GetChildren().Size() > 0 || iText.PositionUndefined()) return;
        const VUXMathPoint2D start = iText.GetPosition(0) + iText.GetShift(0);
        const Bounds cell = iText.GetCell();
        const double direction = iText.GetTextAttributes().GetDirection();
        // The cell is first rotated about its own origin and then moved to the shifted start. The
        // inner Measure writes to the same box.
        Measure(_matrix * Translation(start.x, start.y) * Rotation(direction), _bounds)
            .AddBox({cell.xMin, cell.yMin}, {cell.xMax, cell.yMax});
    }

    VUXMath3x3Matrix _matrix;
    Bounds& _bounds;
};

void AddTree(VUXPrtGraphicPrimitiveElt& iElement, const VUXMath3x3Matrix& iToFrame, Bounds& ioBounds) {
    VUXMath3x3Matrix matrix;
    iElement.GetTransformAttributes().GetTransformationMatrix(matrix);
    // The element's own transform acts first, then those of its ancestors.
    matrix = iToFrame * matrix;
    // Moves the symbol's origin to zero before its transform acts. With origin (10,5) and a move
    // by (100,0), the point (10,5) lands on (100,0). The children inherit this shift through the
    // matrix.
    if (const auto* symbol = dynamic_cast<const VUXPrtSymbolElt*>(&iElement))
        matrix = matrix * Translation(-symbol->GetOrigin().x, -symbol->GetOrigin().y);

    // Arcs come before the whole curves that they derive from.
    Measure(matrix, ioBounds)
        .AddFirstOf<VUXPrtPathElt, VUXPrtRectangleElt, VUXPrtPointBasedElt, VUXPrtLineElt, VUXPrtCircularArcElt,
                    VUXPrtCircleElt, VUXPrtEllipticalArcElt, VUXPrtEllipseElt, VUXPrtTextElt, VUXPrtBitmapImageElt,
                    VUXPrtPolyPolygonElt, VUXPrtDisjointPolylineElt, VUXPrtNURBSElt, VUXPrtMarkerElt>(iElement);

    // Visibility is tested for children only, so the element that the walk starts from is measured
    // even when hidden.
    if (const auto* parent = dynamic_cast<const VUXPrtNodeTreeElt*>(&iElement))
        for (const auto& child : parent->GetChildArray())
            if (child && child->IsVisible()) AddTree(*child, matrix, ioBounds);
}

}  // namespace

// Without geometry the result keeps its infinite limits, so check IsEmpty before using its width
// or height.
Bounds MeasureElement(VUXPrtGraphicPrimitiveElt& iElement, const VUXMath3x3Matrix& iToFrame) {
    Bounds bounds;
    AddTree(iElement, iToFrame, bounds);
    return bounds;
}

}  // namespace vuxhost

int VUXPrintModelBoundingBoxComputer::Compute(VUXPrtGraphicPrimitiveElt* iElement, double& oXMin, double& oXMax,
                                              double& oYMin, double& oYMax) const {
    vuxhost::Bounds bounds;
    if (iElement) bounds = vuxhost::MeasureElement(*iElement, {});
    // A single point has no width or height but still counts as found.
    const bool found = !bounds.IsEmpty();
    if (!found) bounds = {0, 0, 0, 0};
    oXMin = bounds.xMin;
    oXMax = bounds.xMax;
    oYMin = bounds.yMin;
    oYMax = bounds.yMax;
    return found;
}
