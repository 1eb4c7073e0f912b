#pragma once

#include "framework/common/VUXPrtExport.h"
#include "framework/geometry/ClippingState.h"
#include "framework/geometry/PolygonTable.h"

// Sets of polygons with float coordinates. Polygons count from 1, and their points follow each other in one array.
//
// The *definitions* of n polygons are n + 1 ints: n, then the running totals of the points from the last polygon back
// to the first. Polygons of 3, 4 and 5 points have the definitions 3, 12, 7, 3.
//
// A *float table* holds a whole set in one array: n, then for each polygon its number of points and its coordinates.

/// Polygons of x, y points.
class VUXPRT_API VUXPrint2DfPolyPolygons {
public:
    VUXPrint2DfPolyPolygons();
    VUXPrint2DfPolyPolygons(const VUXPrint2DfPolyPolygons& iOther);
    /// Empty when SetData would refuse the arrays.
    VUXPrint2DfPolyPolygons(const int* iDefinitions, const float* iPoints);
    /// Empty when a count in the table is negative or not a whole number.
    explicit VUXPrint2DfPolyPolygons(const float* iFloatTable);

    virtual ~VUXPrint2DfPolyPolygons();
    virtual VUXPrint2DfPolyPolygons& operator=(const VUXPrint2DfPolyPolygons& iOther);
    virtual void Empty();
    /// Appends a polygon, of zeros when iPoints is null; one of fewer than three points is ignored. Pointers into the
    /// set do not survive it.
    virtual void AddPolygon(int iNbPoints, const float* iPoints);
    /// Null, with oNbPoints left alone, when there is no such polygon. oNbPoints may be null.
    virtual const float* GetConstPolygon(int iIndex, int* oNbPoints) const;
    virtual float* GetPolygon(int iIndex, int* oNbPoints);
    /// Whether this is a VUXPrt2DfPolygonsSpaceSubdivision.
    virtual unsigned char DefinesSpaceSubdivision() const;

    int GetNbPolygons() const;
    int GetTotalPoints() const;
    int GetNumberPolygonPoints(int iIndex) const;
    const int* GetDefinitions() const;
    const float* GetConstAllPoints() const;
    /// All the points, to be transformed in place.
    float* GetPointsForFrameChange() const;
    static int GetDimension();
    /// A float table that the caller frees with delete[]; null when there is no point.
    float* GetPolyPolygonAsFloatTable();

    /// Answers 0 when there is no point. No minimum lies above 2^30 and no maximum below -2^30.
    unsigned char ComputeBoundingBox(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const;

    /// Puts into ioResult, another set, what lies inside the convex polygon; an empty set stands for the whole plane.
    /// Answers 0 on failure, and when ioResult is a subdivision and nothing is left for it.
    unsigned char IntersectWithConvexPolygon(int iNbPoints, float* iPoints, VUXPrint2DfPolyPolygons* ioResult);

protected:
    /// Replaces the content, with zeros when iPoints is null. Answers 0 and changes nothing without a polygon, for a
    /// total below three, and for totals that imply a negative count.
    unsigned char SetData(const int* iDefinitions, const float* iPoints);

    static constexpr int _Dimension = 2;

private:
    vuxprt::PolygonTable _table{_Dimension};
};

/// Polygons of x, y, z points. The operations are those of VUXPrint2DfPolyPolygons.
class VUXPRT_API VUXPrint3DfPolyPolygons {
public:
    VUXPrint3DfPolyPolygons();
    VUXPrint3DfPolyPolygons(const VUXPrint3DfPolyPolygons& iOther);
    VUXPrint3DfPolyPolygons(const int* iDefinitions, const float* iPoints);
    explicit VUXPrint3DfPolyPolygons(const float* iFloatTable);
    /// One polygon: the points, however few, then the first again. Empty without a point.
    VUXPrint3DfPolyPolygons(int iNbPoints, float* iX, float* iY, float* iZ);

    virtual ~VUXPrint3DfPolyPolygons();
    virtual VUXPrint3DfPolyPolygons& operator=(const VUXPrint3DfPolyPolygons& iOther);
    virtual void Empty();
    virtual void AddPolygon(int iNbPoints, const float* iPoints);
    virtual const float* GetConstPolygon(int iIndex, int* oNbPoints) const;
    virtual float* GetPolygon(int iIndex, int* oNbPoints);

    int GetNbPolygons() const;
    int GetTotalPoints() const;
    int GetNumberPolygonPoints(int iIndex) const;
    const int* GetDefinitions() const;
    const float* GetConstAllPoints() const;
    float* GetPointsForFrameChange() const;
    static int GetDimension();
    float* GetPolyPolygonAsFloatTable();

protected:
    unsigned char SetData(const int* iDefinitions, const float* iPoints);

    static constexpr int _Dimension = 3;

private:
    vuxprt::PolygonTable _table{_Dimension};
};
