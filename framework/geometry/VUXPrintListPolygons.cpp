/*
 * Keeps sets of polygons, flat or spatial, each in one polygon table, and intersects a flat set
 * with a convex polygon. Both classes forward their reads to the table and share the templates
 * below for changes. Those templates call Empty on the set before new content goes in. The
 * intersection writes into a second set, which may also be a space subdivision that records the
 * owner of each polygon.
 */
#include "framework/geometry/VUXPrintListPolygons.h"

#include <vector>

#include "framework/geometry/Bounds2f.h"
#include "framework/geometry/CallerArray.h"
#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"
#include "host/clipping/VUXPrt2DPolygonalTools.h"

using vuxprt::PolygonTable;

namespace {

// A set is emptied through its virtual Empty whenever it starts afresh, so that a derived class can follow.

template <class Set>
void Replace(Set& ioSet, PolygonTable& ioTable, PolygonTable iContent) {
    // Has to come first, since emptying afterwards would wipe the new content. That content was
    // passed by value, so emptying the set cannot touch it.
    ioSet.Empty();
    ioTable = std::move(iContent);
}

template <class Set>
bool ReplaceUnlessEmpty(Set& ioSet, PolygonTable& ioTable, PolygonTable iContent) {
    // Content without polygons is refused, and the set keeps what it had.
    if (iContent.IsEmpty()) return false;
    Replace(ioSet, ioTable, std::move(iContent));
    return true;
}

template <class Set>
void Add(Set& ioSet, PolygonTable& ioTable, int iNbPoints, const float* iPoints) {
    // A polygon with too few points is passed over without notice.
    if (iNbPoints < PolygonTable::kMinimumPoints) return;
    // The first polygon counts as a fresh start, so Empty is called even though the table holds
    // nothing yet.
    if (ioTable.IsEmpty()) ioSet.Empty();
    ioTable.Append(iNbPoints, iPoints);
}

/// The polygons are read through the virtual GetConstPolygon, so the table shows what any other reader sees.
template <class Set>
float* NewFloatTable(const Set& iSet) {
    if (iSet.GetTotalPoints() < 1) return nullptr;
    // The table holds the number of polygons, then for each one its point count and its
    // coordinates. A single flat triangle gives 1, 3 and six coordinates, eight floats in all. The
    // caller owns the returned array.
    std::vector<float> table{static_cast<float>(iSet.GetNbPolygons())};
    for (int i = 1; i <= iSet.GetNbPolygons(); ++i) {
        int count = 0;
        const float* const points = iSet.GetConstPolygon(i, &count);
        table.push_back(static_cast<float>(count));
        table.insert(table.end(), points, points + static_cast<std::size_t>(count) * Set::GetDimension());
    }
    return vuxprt::NewCallerArray(table);
}

// The cast relies on the virtual answer alone, so a class that answers yes must derive from the
// subdivision. The pointer must not be null.
VUXPrt2DfPolygonsSpaceSubdivision* AsSubdivision(VUXPrint2DfPolyPolygons* iSet) {
    return iSet->DefinesSpaceSubdivision() ? static_cast<VUXPrt2DfPolygonsSpaceSubdivision*>(iSet) : nullptr;
}

// The polygons of the set go in as subjects and the convex one as the tool, and only then is the
// operation run. The first polygon refused ends the attempt.
bool KeepInside(const VUXPrint2DfPolyPolygons& iSet, const VUXPrint2DfPointsBuffer& iConvex,
                VUXPrt2DPolygonalToolKeepInConvexPolygon& ioTool) {
    using Tools = VUXPrt2DPolygonalTools;
    // Polygon numbers start at 1 in these sets.
    for (int i = 1; i <= iSet.GetNbPolygons(); ++i) {
        const VUXPrint2DfPointsBufByPts polygon(iSet.GetNumberPolygonPoints(i), iSet.GetConstPolygon(i, nullptr));
        if (!ioTool.AddPolygon(polygon, Tools::oo_keep, Tools::op_subject)) return false;
    }
    return ioTool.AddPolygon(iConvex, Tools::oo_keep, Tools::op_tool) && ioTool.Run();
}

}  // namespace

VUXPrint2DfPolyPolygons::VUXPrint2DfPolyPolygons() = default;
VUXPrint2DfPolyPolygons::VUXPrint2DfPolyPolygons(const VUXPrint2DfPolyPolygons&) = default;
VUXPrint2DfPolyPolygons::~VUXPrint2DfPolyPolygons() = default;

VUXPrint2DfPolyPolygons::VUXPrint2DfPolyPolygons(const int* iDefinitions, const float* iPoints)
    : _table(PolygonTable::FromDefinitions(_Dimension, iDefinitions, iPoints)) {}

VUXPrint2DfPolyPolygons::VUXPrint2DfPolyPolygons(const float* iFloatTable)
    : _table(PolygonTable::FromFloatTable(_Dimension, iFloatTable)) {}

VUXPrint2DfPolyPolygons& VUXPrint2DfPolyPolygons::operator=(const VUXPrint2DfPolyPolygons& iOther) {
    // Without this test, assigning a set to itself would call Empty and could lose what a derived
    // class holds beside the table.
    if (this != &iOther) Replace(*this, _table, iOther._table);
    return *this;
}

// The new table is given the dimension again, as it needs it to step from point to point.
void VUXPrint2DfPolyPolygons::Empty() { _table = PolygonTable(_Dimension); }
void VUXPrint2DfPolyPolygons::AddPolygon(int iNbPoints, const float* iPoints) {
    Add(*this, _table, iNbPoints, iPoints);
}

unsigned char VUXPrint2DfPolyPolygons::SetData(const int* iDefinitions, const float* iPoints) {
    // Answers 0 if the definitions yield no polygon; the earlier content then stays.
    return ReplaceUnlessEmpty(*this, _table, PolygonTable::FromDefinitions(_Dimension, iDefinitions, iPoints));
}

const float* VUXPrint2DfPolyPolygons::GetConstPolygon(int iIndex, int* oNbPoints) const {
    return _table.Polygon(iIndex, oNbPoints);
}

float* VUXPrint2DfPolyPolygons::GetPolygon(int iIndex, int* oNbPoints) { return _table.Polygon(iIndex, oNbPoints); }
// A plain set answers no, which keeps AsSubdivision from casting it. The subdivision has to
// override this.
unsigned char VUXPrint2DfPolyPolygons::DefinesSpaceSubdivision() const { return 0; }
int VUXPrint2DfPolyPolygons::GetNbPolygons() const { return _table.PolygonCount(); }
int VUXPrint2DfPolyPolygons::GetTotalPoints() const { return _table.TotalPoints(); }
int VUXPrint2DfPolyPolygons::GetNumberPolygonPoints(int iIndex) const { return _table.PointCount(iIndex); }
const int* VUXPrint2DfPolyPolygons::GetDefinitions() const { return _table.Definitions(); }
const float* VUXPrint2DfPolyPolygons::GetConstAllPoints() const { return _table.Points(); }
// Although the method is const, the coordinates can be changed in place through this pointer.
// Empty is not called, so a derived class does not learn of the change.
float* VUXPrint2DfPolyPolygons::GetPointsForFrameChange() const { return _table.Points(); }
int VUXPrint2DfPolyPolygons::GetDimension() { return _Dimension; }
float* VUXPrint2DfPolyPolygons::GetPolyPolygonAsFloatTable() { return NewFloatTable(*this); }

unsigned char VUXPrint2DfPolyPolygons::ComputeBoundingBox(float& oXMin, float& oXMax, float& oYMin,
                                                          float& oYMax) const {
    // The outputs are left unwritten for a set without points.
    if (GetTotalPoints() < 1) return 0;
    const vuxprt::Bounds2f bounds = vuxprt::BoundsOf(vuxprt::AsPoints(GetConstAllPoints(), GetTotalPoints()));
    oXMin = bounds.min.x;
    oXMax = bounds.max.x;
    oYMin = bounds.min.y;
    oYMax = bounds.max.y;
    return 1;
}

unsigned char VUXPrint2DfPolyPolygons::IntersectWithConvexPolygon(int iNbPoints, float* iPoints,
                                                                  VUXPrint2DfPolyPolygons* ioResult) {
    // The result is emptied before this set is read, so the two must not be the same object.
    if (!ioResult || ioResult == this) return 0;
    ioResult->Empty();
    VUXPrt2DfPolygonsSpaceSubdivision* const subdivision = AsSubdivision(ioResult);

    if (iNbPoints == 0 || !iPoints) {
        if (_table.IsEmpty()) return 0;
        if (subdivision && DefinesSpaceSubdivision()) *subdivision = *AsSubdivision(this);
        return 1;
    }
    // A set without polygons sets no limit, so the convex polygon itself is the result. A
    // subdivision takes it as an outside polygon.
    if (_table.IsEmpty()) {
        subdivision ? subdivision->AddOutsidePolygon(iNbPoints, iPoints) : ioResult->AddPolygon(iNbPoints, iPoints);
        return 1;
    }

    VUXPrt2DPolygonalToolKeepInConvexPolygon tool;
    if (!KeepInside(*this, VUXPrint2DfPointsBufByPts(iNbPoints, iPoints), tool)) return 0;
    std::vector<int> definitions;
    std::vector<float> points;
    // Tells for each resulting polygon where it came from; only a subdivision stores this.
    std::vector<int> owners;
    // A region without polygons clips nothing, so it cannot stand for an empty intersection.
    if (!tool.RetrievePolyPolygon(definitions, points, &owners)) return !subdivision;
    if (subdivision) {
        subdivision->SetData(definitions.data(), points.data(), owners.data());
    } else {
        // The result was emptied at the start, so it holds nothing but the new polygons.
        ioResult->SetData(definitions.data(), points.data());
    }
    return 1;
}

VUXPrint3DfPolyPolygons::VUXPrint3DfPolyPolygons() = default;
VUXPrint3DfPolyPolygons::VUXPrint3DfPolyPolygons(const VUXPrint3DfPolyPolygons&) = default;
VUXPrint3DfPolyPolygons::~VUXPrint3DfPolyPolygons() = default;

VUXPrint3DfPolyPolygons::VUXPrint3DfPolyPolygons(const int* iDefinitions, const float* iPoints)
    : _table(PolygonTable::FromDefinitions(_Dimension, iDefinitions, iPoints)) {}

VUXPrint3DfPolyPolygons::VUXPrint3DfPolyPolygons(const float* iFloatTable)
    : _table(PolygonTable::FromFloatTable(_Dimension, iFloatTable)) {}

// Builds one polygon from separate axis arrays. If an array is missing or the count is below 1,
// the set stays without polygons.
VUXPrint3DfPolyPolygons::VUXPrint3DfPolyPolygons(int iNbPoints, float* iX, float* iY, float* iZ) {
    if (iNbPoints < 1 || !iX || !iY || !iZ) return;
    std::vector<float> points;
    for (int i = 0; i < iNbPoints; ++i) points.insert(points.end(), {iX[i], iY[i], iZ[i]});
    // Repeating the first point closes the polygon, so three points are stored as four.
    points.insert(points.end(), {iX[0], iY[0], iZ[0]});
    // Goes straight to the table: the set is only being built, so there is nothing to empty.
    _table.Append(iNbPoints + 1, points.data());
}

VUXPrint3DfPolyPolygons& VUXPrint3DfPolyPolygons::operator=(const VUXPrint3DfPolyPolygons& iOther) {
    // The table is copied before Replace empties this set; the other set is left as it is.
    if (this != &iOther) Replace(*this, _table, iOther._table);
    return *this;
}

void VUXPrint3DfPolyPolygons::Empty() { _table = PolygonTable(_Dimension); }
void VUXPrint3DfPolyPolygons::AddPolygon(int iNbPoints, const float* iPoints) {
    Add(*this, _table, iNbPoints, iPoints);
}

unsigned char VUXPrint3DfPolyPolygons::SetData(const int* iDefinitions, const float* iPoints) {
    // As in the flat set, a refused definition leaves the earlier polygons in place.
    return ReplaceUnlessEmpty(*this, _table, PolygonTable::FromDefinitions(_Dimension, iDefinitions, iPoints));
}

const float* VUXPrint3DfPolyPolygons::GetConstPolygon(int iIndex, int* oNbPoints) const {
    return _table.Polygon(iIndex, oNbPoints);
}

float* VUXPrint3DfPolyPolygons::GetPolygon(int iIndex, int* oNbPoints) { return _table.Polygon(iIndex, oNbPoints); }
int VUXPrint3DfPolyPolygons::GetNbPolygons() const { return _table.PolygonCount(); }
int VUXPrint3DfPolyPolygons::GetTotalPoints() const { return _table.TotalPoints(); }
int VUXPrint3DfPolyPolygons::GetNumberPolygonPoints(int iIndex) const { return _table.PointCount(iIndex); }
const int* VUXPrint3DfPolyPolygons::GetDefinitions() const { return _table.Definitions(); }
const float* VUXPrint3DfPolyPolygons::GetConstAllPoints() const { return _table.Points(); }
// Writing through this pointer changes the stored points directly, without a call to Empty.
float* VUXPrint3DfPolyPolygons::GetPointsForFrameChange() const { return _table.Points(); }
int VUXPrint3DfPolyPolygons::GetDimension() { return _Dimension; }
// With three coordinates to a point, a single triangle takes 1, 3 and nine coordinates, eleven
// floats.
float* VUXPrint3DfPolyPolygons::GetPolyPolygonAsFloatTable() { return NewFloatTable(*this); }
