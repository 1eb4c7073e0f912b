/*
 * Implements the shapes whose geometry is given at construction and read back through output
 * parameters. Lists are handed out as bare pointers into the element's own vectors, together with
 * a count, so a caller must neither free them nor keep them longer than the element. The getters
 * that are not const give writable arrays, and a write through them changes the shape itself.
 */
#include "host/canvas/model/VUXPrtShapeElts.h"

#include <tuple>

// The second name is the direct base, as in the header, so the two arcs name the circle and the
// ellipse.
VUXImplementClass(VUXPrtLineElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtPointBasedElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtPolylineElt, VUXPrtPointBasedElt);
VUXImplementClass(VUXPrtPolygonElt, VUXPrtPointBasedElt);
VUXImplementClass(VUXPrtPolyCubicBezierElt, VUXPrtPointBasedElt);
VUXImplementClass(VUXPrtPolyQuadraticBezierElt, VUXPrtPointBasedElt);
VUXImplementClass(VUXPrtDisjointPolylineElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtPolyPolygonElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtRectangleElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtCircleElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtCircularArcElt, VUXPrtCircleElt);
VUXImplementClass(VUXPrtEllipseElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtEllipticalArcElt, VUXPrtEllipseElt);
VUXImplementClass(VUXPrtNURBSElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtMarkerElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtBitmapImageElt, VUXPrtGraphicPrimitiveElt);

void VUXPrtPointBasedElt::GetPoints(const VUXMathPoint2D*& oPoints, int& oCount) const {
    oPoints = _points.data();
    oCount = static_cast<int>(_points.size());
}

void VUXPrtDisjointPolylineElt::GetPoints(double*& oCoordinates, int& oPointCount) {
    oCoordinates = _coordinates.data();
    // Two doubles make a point: 8 coordinates give 4 points, and an odd one at the end is not
    // counted.
    oPointCount = static_cast<int>(_coordinates.size() / 2);
}

VUXPrtPolyPolygonElt::VUXPrtPolyPolygonElt(const std::vector<std::vector<VUXMathPoint2D>>& iRings) {
    for (const std::vector<VUXMathPoint2D>& ring : iRings) {
        // An empty ring still gets its 0, so counts and rings stay in step. Rings of 3 and 4
        // points give 14 coordinates, the second ring starting at index 6.
        _counts.push_back(static_cast<int>(ring.size()));
        for (const VUXMathPoint2D& point : ring) _coordinates.insert(_coordinates.end(), {point.x, point.y});
    }
}

void VUXPrtPolyPolygonElt::GetPoints(double*& oCoordinates, int*& oCounts, int& oPolygonCount) {
    oCoordinates = _coordinates.data();
    oCounts = _counts.data();
    oPolygonCount = static_cast<int>(_counts.size());
}

// The corners are stored as given, neither reordered nor checked.
VUXPrtRectangleElt::VUXPrtRectangleElt(const VUXMathPoint2D& iUpperLeft, const VUXMathPoint2D& iLowerRight,
                                       double iRadiusX, double iRadiusY)
    : _upperLeft(iUpperLeft), _lowerRight(iLowerRight), _radiusX(iRadiusX), _radiusY(iRadiusY) {}

void VUXPrtRectangleElt::GetPoints(VUXMathPoint2D& oUpperLeft, VUXMathPoint2D& oLowerRight) const {
    oUpperLeft = _upperLeft;
    oLowerRight = _lowerRight;
}

void VUXPrtRectangleElt::GetRadius(double& oRadiusX, double& oRadiusY) const {
    oRadiusX = _radiusX;
    oRadiusY = _radiusY;
}

VUXPrtNURBSElt::VUXPrtNURBSElt(int iOrder, std::vector<double> iControlPoints, std::vector<double> iKnots,
                               std::vector<double> iWeights)
    : _order(iOrder),
      _controlPoints(std::move(iControlPoints)),
      _knots(std::move(iKnots)),
      _weights(std::move(iWeights)) {}

void VUXPrtNURBSElt::GetParameters(int& oOrder, int& oControlCount, double*& oControlPoints, double*& oKnots,
                                   float& ioStart, float& ioEnd, double*& oWeights) {
    const std::size_t count = _controlPoints.size() / 2;
    oOrder = _order;
    oControlCount = static_cast<int>(count);
    oControlPoints = _controlPoints.data();
    // Order 4 with 7 control points needs 11 knots. The sum is unsigned, so without the first test
    // an order of -1 with 4 points would wrap round to 3 and accept 3 knots.
    oKnots = _order >= 0 && _knots.size() == _order + count ? _knots.data() : nullptr;
    // Weights left out count as a wrong length, so they give null once there is a control point.
    oWeights = _weights.size() == count ? _weights.data() : nullptr;
    // Without a range the caller's own values stand, so both need a value before the call.
    if (_range) std::tie(ioStart, ioEnd) = *_range;
}

VUXPrtBitmapImageElt::VUXPrtBitmapImageElt(VUXRef<VUXPixelImage> iImage, const VUXMathPoint2D& iOrigin, double iWidth,
                                           double iHeight)
    : _image(std::move(iImage)), _origin(iOrigin), _width(iWidth), _height(iHeight) {}

void VUXPrtBitmapImageElt::GetSize(double& oWidth, double& oHeight) const {
    oWidth = _width;
    oHeight = _height;
}
