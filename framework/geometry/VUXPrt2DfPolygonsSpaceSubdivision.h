#pragma once

#include "framework/geometry/VUXPrintListPolygons.h"
#include "host/kernel/VUXLists.h"

/// A region of the page: outside polygons, each followed by the holes cut into it.
///
/// The subdivision is *specified* while it is known which polygon is which. AddPolygon, GetPolygon, SetData without
/// flags and the assignment of a plain set lose that knowledge; Empty regains it.
class VUXPRT_API VUXPrt2DfPolygonsSpaceSubdivision : public VUXPrint2DfPolyPolygons {
public:
    VUXPrt2DfPolygonsSpaceSubdivision();
    VUXPrt2DfPolygonsSpaceSubdivision(const VUXPrt2DfPolygonsSpaceSubdivision& iOther);
    /// A counter-clockwise polygon of the table is an outside polygon and a clockwise one a hole of the last outside
    /// polygon before it. Unspecified when the first is clockwise or one has no point.
    explicit VUXPrt2DfPolygonsSpaceSubdivision(const float* iFloatTable);
    VUXPrt2DfPolygonsSpaceSubdivision& operator=(const VUXPrt2DfPolygonsSpaceSubdivision& iOther);

    ~VUXPrt2DfPolygonsSpaceSubdivision() override;
    VUXPrt2DfPolygonsSpaceSubdivision& operator=(const VUXPrint2DfPolyPolygons& iOther) override;
    void Empty() override;
    void AddPolygon(int iNbPoints, const float* iPoints) override;
    using VUXPrint2DfPolyPolygons::GetConstPolygon;
    float* GetPolygon(int iIndex, int* oNbPoints) override;
    unsigned char DefinesSpaceSubdivision() const override;
    virtual const float* GetConstPolygon(int iIndex, int* oNbPoints);

    /// Replaces the content. iFlags, which may be null, holds for each polygon 0 if it is an outside polygon, else the
    /// index of the one that owns it. Answers 0 and changes nothing for bad arrays or a negative flag.
    unsigned char SetData(const int* iDefinitions, const float* iPoints, const int* iFlags);

    /// Both need a specified subdivision and ignore a polygon of fewer than three points.
    void AddOutsidePolygon(int iNbPoints, const float* iPoints);
    void AddHolesToLast(int iNbPoints, const float* iPoints);

    unsigned char IsOutsidePolygon(int iIndex) const;
    unsigned char IsSubdivisionSpecified() const;
    int GetNumberOutsidePolygons() const;
    /// The indices of the holes of a polygon, ascending.
    VUXRawCollint GetIndexOfHolesPolygon(int iIndex) const;
    /// One outside polygon, counted from 1 among the outside polygons, with the holes that follow it.
    VUXPrt2DfPolygonsSpaceSubdivision GetDistinctPolygonWithHoles(int iIndexOutsidePolygon);

private:
    bool DescribesPolygon(int iIndex) const;
    bool CheckExtensible() const;
    void Append(int iNbPoints, const float* iPoints, int iOwner);

    unsigned char _analysedSpaceSubdivision = 1;
    VUXRawCollint _listIndexOwningPolygon;
};
