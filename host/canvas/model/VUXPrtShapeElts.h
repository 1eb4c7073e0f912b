#pragma once

// The elements with a fixed geometry. Angles are radians, counter-clockwise from the x axis.

#include <optional>
#include <utility>
#include <vector>

#include "host/canvas/model/VUXPrtGraphicPrimitiveElt.h"

class VUXPrtLineElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    VUXPrtLineElt(const VUXMathPoint2D& iStart, const VUXMathPoint2D& iEnd) : _start(iStart), _end(iEnd) {}
    const VUXMathPoint2D& GetStartPoint() const { return _start; }
    const VUXMathPoint2D& GetEndPoint() const { return _end; }

private:
    VUXMathPoint2D _start;
    VUXMathPoint2D _end;
};

/// A shape given by a list of points.
class VUXPrtPointBasedElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    explicit VUXPrtPointBasedElt(std::vector<VUXMathPoint2D> iPoints) : _points(std::move(iPoints)) {}
    const std::vector<VUXMathPoint2D>& GetPointArray() const { return _points; }
    void GetPoints(const VUXMathPoint2D*& oPoints, int& oCount) const;

private:
    std::vector<VUXMathPoint2D> _points;
};

class VUXPrtPolylineElt : public VUXPrtPointBasedElt {
    VUXDeclareClass;

public:
    using VUXPrtPointBasedElt::VUXPrtPointBasedElt;
};

class VUXPrtPolygonElt : public VUXPrtPointBasedElt {
    VUXDeclareClass;

public:
    using VUXPrtPointBasedElt::VUXPrtPointBasedElt;
};

/// A start point, then three points for each curve.
class VUXPrtPolyCubicBezierElt : public VUXPrtPointBasedElt {
    VUXDeclareClass;

public:
    using VUXPrtPointBasedElt::VUXPrtPointBasedElt;
};

/// A start point, then two points for each curve.
class VUXPrtPolyQuadraticBezierElt : public VUXPrtPointBasedElt {
    VUXDeclareClass;

public:
    using VUXPrtPointBasedElt::VUXPrtPointBasedElt;
};

/// Separate segments, one for each two points.
class VUXPrtDisjointPolylineElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    /// `iCoordinates` are x, y pairs.
    explicit VUXPrtDisjointPolylineElt(std::vector<double> iCoordinates) : _coordinates(std::move(iCoordinates)) {}
    /// The array stays the element's.
    void GetPoints(double*& oCoordinates, int& oPointCount);

private:
    std::vector<double> _coordinates;
};

/// Several rings that bound one area.
class VUXPrtPolyPolygonElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    explicit VUXPrtPolyPolygonElt(const std::vector<std::vector<VUXMathPoint2D>>& iRings);
    /// The x, y pairs of all rings and the point count of each. The arrays stay the element's.
    void GetPoints(double*& oCoordinates, int*& oCounts, int& oPolygonCount);

private:
    std::vector<double> _coordinates;
    std::vector<int> _counts;
};

class VUXPrtRectangleElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    VUXPrtRectangleElt(const VUXMathPoint2D& iUpperLeft, const VUXMathPoint2D& iLowerRight, double iRadiusX = 0.0,
                       double iRadiusY = 0.0);
    void GetPoints(VUXMathPoint2D& oUpperLeft, VUXMathPoint2D& oLowerRight) const;
    /// Both are 0 for square corners.
    void GetRadius(double& oRadiusX, double& oRadiusY) const;

private:
    VUXMathPoint2D _upperLeft;
    VUXMathPoint2D _lowerRight;
    double _radiusX;
    double _radiusY;
};

class VUXPrtCircleElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    VUXPrtCircleElt(const VUXMathPoint2D& iCenter, double iRadius) : _center(iCenter), _radius(iRadius) {}
    const VUXMathPoint2D& GetCenter() const { return _center; }
    double GetRadius() const { return _radius; }

private:
    VUXMathPoint2D _center;
    double _radius;
};

/// Falling angles make it run clockwise.
class VUXPrtCircularArcElt : public VUXPrtCircleElt {
    VUXDeclareClass;

public:
    VUXPrtCircularArcElt(const VUXMathPoint2D& iCenter, double iRadius, double iStartAngle, double iEndAngle)
        : VUXPrtCircleElt(iCenter, iRadius), _start(iStartAngle), _end(iEndAngle) {}
    double GetStartAngle() const { return _start; }
    double GetEndAngle() const { return _end; }

private:
    double _start;
    double _end;
};

class VUXPrtEllipseElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    VUXPrtEllipseElt(const VUXMathPoint2D& iCenter, double iHorzRadius, double iVertRadius, double iSlope = 0.0)
        : _center(iCenter), _horzRadius(iHorzRadius), _vertRadius(iVertRadius), _slope(iSlope) {}
    const VUXMathPoint2D& GetCenter() const { return _center; }
    double GetHorzRadius() const { return _horzRadius; }
    double GetVertRadius() const { return _vertRadius; }
    /// The angle of the horizontal axis.
    double GetSlope() const { return _slope; }

private:
    VUXMathPoint2D _center;
    double _horzRadius;
    double _vertRadius;
    double _slope;
};

/// Its angles are parametric, counted from the horizontal axis.
class VUXPrtEllipticalArcElt : public VUXPrtEllipseElt {
    VUXDeclareClass;

public:
    VUXPrtEllipticalArcElt(const VUXMathPoint2D& iCenter, double iHorzRadius, double iVertRadius, double iSlope,
                           double iStartAngle, double iSweepAngle)
        : VUXPrtEllipseElt(iCenter, iHorzRadius, iVertRadius, iSlope), _start(iStartAngle), _sweep(iSweepAngle) {}
    double GetStartAngle() const { return _start; }
    double GetSweepAngle() const { return _sweep; }

private:
    double _start;
    double _sweep;
};

class VUXPrtNURBSElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    /// For n control points, given as x, y pairs, there are order + n knots and n weights.
    VUXPrtNURBSElt(int iOrder, std::vector<double> iControlPoints, std::vector<double> iKnots,
                   std::vector<double> iWeights);
    void SetRange(float iStart, float iEnd) { _range = {iStart, iEnd}; }

    /// The arrays stay the element's; one of the wrong length is null. Start and end are left alone unless set.
    void GetParameters(int& oOrder, int& oControlCount, double*& oControlPoints, double*& oKnots, float& ioStart,
                       float& ioEnd, double*& oWeights);

private:
    int _order;
    std::vector<double> _controlPoints;
    std::vector<double> _knots;
    std::vector<double> _weights;
    std::optional<std::pair<float, float>> _range;
};

class VUXPrtMarkerElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    VUXPrtMarkerElt(const VUXMathPoint2D& iPoint, double iSize, VUXPrintMarkerAttribute iStyle)
        : _point(iPoint), _size(iSize), _attributes(iStyle) {}
    void GetPoint(VUXMathPoint2D& oPoint) const { oPoint = _point; }
    void GetSize(double& oSize) const { oSize = _size; }
    void GetMarkerAttributes(VUXPrtMarkerAttributes& oAttributes) const { oAttributes = _attributes; }

private:
    VUXMathPoint2D _point;
    double _size;
    VUXPrtMarkerAttributes _attributes;
};

/// A pixel image stretched over a rectangle, whose lower left corner is the origin.
class VUXPrtBitmapImageElt : public VUXPrtGraphicPrimitiveElt {
    VUXDeclareClass;

public:
    VUXPrtBitmapImageElt(VUXRef<VUXPixelImage> iImage, const VUXMathPoint2D& iOrigin, double iWidth, double iHeight);
    const VUXMathPoint2D& GetOrigin() const { return _origin; }
    void GetSize(double& oWidth, double& oHeight) const;
    /// May be null; gains no reference.
    VUXPixelImage* GetPixelImage() const { return _image.Get(); }

private:
    VUXRef<VUXPixelImage> _image;
    VUXMathPoint2D _origin;
    double _width;
    double _height;
};
