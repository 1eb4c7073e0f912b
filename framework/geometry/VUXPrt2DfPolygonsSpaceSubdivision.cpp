/*
 * Keeps, beside the polygons of the base class, a list with one owner index per polygon and a flag
 * that tells whether the list applies. Building a region outline by outline, or loading it with
 * flags, keeps list and polygons in step, while operations that bring in or expose polygons
 * without their roles clear the flag. Queries about single polygons go through DescribesPolygon,
 * which checks flag, list length and index together. A hole added to the region takes the outside
 * polygon before it as owner, so the order of calls matters.
 */
#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"

#include <algorithm>

#include "host/clipping/VUXPrintPolygonTools.h"
#include "host/kernel/VUXChecks.h"

namespace {

/// The owner recorded for an outside polygon.
constexpr int kNoOwner = 0;

}  // namespace

VUXPrt2DfPolygonsSpaceSubdivision::VUXPrt2DfPolygonsSpaceSubdivision() = default;
VUXPrt2DfPolygonsSpaceSubdivision::VUXPrt2DfPolygonsSpaceSubdivision(const VUXPrt2DfPolygonsSpaceSubdivision&) =
    default;
VUXPrt2DfPolygonsSpaceSubdivision::~VUXPrt2DfPolygonsSpaceSubdivision() = default;

// Polygons that run counter-clockwise, clockwise, clockwise, counter-clockwise record the owners
// 0, 1, 1, 0.
VUXPrt2DfPolygonsSpaceSubdivision::VUXPrt2DfPolygonsSpaceSubdivision(const float* iFloatTable)
    : VUXPrint2DfPolyPolygons(iFloatTable) {
    int lastOutside = kNoOwner;
    for (int i = 1; i <= GetNbPolygons(); ++i) {
        const VUXPrint2DfPointsBufByPts points(GetNumberPolygonPoints(i),
                                               VUXPrint2DfPolyPolygons::GetConstPolygon(i, nullptr));
        const bool isHole = VUXPrintPolygonTools(points).IsClockwise();
        if (points.GetNbPoints() == 0 || (isHole && lastOutside == kNoOwner)) {
            // The polygons stay in the set, but owners already recorded go, so
            // GetNumberOutsidePolygons answers 0.
            _listIndexOwningPolygon.RemoveAll();
            _analysedSpaceSubdivision = 0;
            return;
        }
        _listIndexOwningPolygon.Append(isHole ? lastOutside : kNoOwner);
        if (!isHole) lastOutside = i;
    }
}

VUXPrt2DfPolygonsSpaceSubdivision& VUXPrt2DfPolygonsSpaceSubdivision::operator=(
    const VUXPrt2DfPolygonsSpaceSubdivision& iOther) {
    VUXPrint2DfPolyPolygons::operator=(iOther);
    _analysedSpaceSubdivision = iOther._analysedSpaceSubdivision;
    _listIndexOwningPolygon = iOther._listIndexOwningPolygon;
    return *this;
}

VUXPrt2DfPolygonsSpaceSubdivision& VUXPrt2DfPolygonsSpaceSubdivision::operator=(const VUXPrint2DfPolyPolygons& iOther) {
    // The nonzero answer is what makes the downcast valid; the cast then selects the other
    // overload, which copies the owners too.
    if (iOther.DefinesSpaceSubdivision()) return *this = static_cast<const VUXPrt2DfPolygonsSpaceSubdivision&>(iOther);
    VUXPrint2DfPolyPolygons::operator=(iOther);
    _analysedSpaceSubdivision = 0;
    return *this;
}

void VUXPrt2DfPolygonsSpaceSubdivision::Empty() {
    _analysedSpaceSubdivision = 1;
    _listIndexOwningPolygon.RemoveAll();
    VUXPrint2DfPolyPolygons::Empty();
}

void VUXPrt2DfPolygonsSpaceSubdivision::AddPolygon(int iNbPoints, const float* iPoints) {
    VUXPrint2DfPolyPolygons::AddPolygon(iNbPoints, iPoints);
    _analysedSpaceSubdivision = 0;
}

float* VUXPrt2DfPolygonsSpaceSubdivision::GetPolygon(int iIndex, int* oNbPoints) {
    // The caller may write through the pointer and reverse an outline, so the roles are dropped,
    // even when the index has no polygon.
    _analysedSpaceSubdivision = 0;
    return VUXPrint2DfPolyPolygons::GetPolygon(iIndex, oNbPoints);
}

unsigned char VUXPrt2DfPolygonsSpaceSubdivision::DefinesSpaceSubdivision() const { return 1; }

const float* VUXPrt2DfPolygonsSpaceSubdivision::GetConstPolygon(int iIndex, int* oNbPoints) {
    return VUXPrint2DfPolyPolygons::GetConstPolygon(iIndex, oNbPoints);
}

unsigned char VUXPrt2DfPolygonsSpaceSubdivision::SetData(const int* iDefinitions, const float* iPoints,
                                                         const int* iFlags) {
    if (!iDefinitions || !iPoints) return 0;
    std::vector<int> owners;
    // A negative count would give a reversed range, so nothing is copied for it and the base class
    // is left to refuse it.
    if (iFlags) owners.assign(iFlags, iFlags + std::max(iDefinitions[0], 0));
    if (std::ranges::any_of(owners, [](int iOwner) { return iOwner < 0; })) return 0;
    // Runs before either member changes, so a refusal leaves the old subdivision whole.
    if (!VUXPrint2DfPolyPolygons::SetData(iDefinitions, iPoints)) return 0;

    _analysedSpaceSubdivision = iFlags != nullptr;
    _listIndexOwningPolygon = VUXRawCollint(std::move(owners));
    return 1;
}

void VUXPrt2DfPolygonsSpaceSubdivision::AddOutsidePolygon(int iNbPoints, const float* iPoints) {
    if (CheckExtensible()) Append(iNbPoints, iPoints, kNoOwner);
}

void VUXPrt2DfPolygonsSpaceSubdivision::AddHolesToLast(int iNbPoints, const float* iPoints) {
    if (!CheckExtensible()) return;
    const int last = GetNbPolygons();
    // With owners 0, 1, 0, 3 the last polygon is a hole, so its owner 3 also takes the new one. An
    // empty set gives 0, which the check below refuses.
    const int indexPreviousOutsidePolygon = last == 0 || IsOutsidePolygon(last) ? last : _listIndexOwningPolygon[last];
    if (!VUX_CHECK_TRUE(IsOutsidePolygon(indexPreviousOutsidePolygon))) return;
    Append(iNbPoints, iPoints, indexPreviousOutsidePolygon);
}

// Answers 0 for a hole, but also for an index out of range or an unspecified subdivision.
unsigned char VUXPrt2DfPolygonsSpaceSubdivision::IsOutsidePolygon(int iIndex) const {
    return DescribesPolygon(iIndex) && _listIndexOwningPolygon[iIndex] == kNoOwner;
}

unsigned char VUXPrt2DfPolygonsSpaceSubdivision::IsSubdivisionSpecified() const { return _analysedSpaceSubdivision; }

int VUXPrt2DfPolygonsSpaceSubdivision::GetNumberOutsidePolygons() const {
    return static_cast<int>(std::ranges::count(_listIndexOwningPolygon, kNoOwner));
}

VUXRawCollint VUXPrt2DfPolygonsSpaceSubdivision::GetIndexOfHolesPolygon(int iIndex) const {
    VUXRawCollint holes;
    // Also keeps out index 0, which would otherwise match the outside polygons.
    if (!DescribesPolygon(iIndex)) return holes;
    for (int i = 1; i <= GetNbPolygons(); ++i) {
        if (_listIndexOwningPolygon[i] == iIndex) holes.Append(i);
    }
    return holes;
}

// Goes by position, not by owner index. With owners 0, 1, 0, 3, 3, asking for 2 copies polygons 3
// to 5, and the result records 0, 1, 1 because its polygons are numbered afresh.
VUXPrt2DfPolygonsSpaceSubdivision VUXPrt2DfPolygonsSpaceSubdivision::GetDistinctPolygonWithHoles(
    int iIndexOutsidePolygon) {
    VUXPrt2DfPolygonsSpaceSubdivision result;
    if (!VUX_CHECK_TRUE(iIndexOutsidePolygon >= 1 && iIndexOutsidePolygon <= GetNumberOutsidePolygons())) return result;

    int outsidePolygons = 0;
    for (int i = 1; i <= _listIndexOwningPolygon.Size(); ++i) {
        const bool isOutside = _listIndexOwningPolygon[i] == kNoOwner;
        if (isOutside) ++outsidePolygons;
        if (outsidePolygons != iIndexOutsidePolygon) continue;
        int count = 0;
        const float* points = GetConstPolygon(i, &count);
        isOutside ? result.AddOutsidePolygon(count, points) : result.AddHolesToLast(count, points);
    }
    return result;
}

// Callers read the owner list at iIndex right after this test, so the list must be as long as the
// set.
bool VUXPrt2DfPolygonsSpaceSubdivision::DescribesPolygon(int iIndex) const {
    return _analysedSpaceSubdivision && _listIndexOwningPolygon.Size() == GetNbPolygons() && iIndex >= 1 &&
           iIndex <= GetNbPolygons();
}

bool VUXPrt2DfPolygonsSpaceSubdivision::CheckExtensible() const {
    if (!VUX_CHECK_TRUE(_analysedSpaceSubdivision)) return false;
    if (GetNbPolygons() == _listIndexOwningPolygon.Size()) return true;
    Check_TRUE_Failed__("GetNbPolygons()==_listIndexOwningPolygon.Size()", __FILE__, __LINE__);
    return false;
}

void VUXPrt2DfPolygonsSpaceSubdivision::Append(int iNbPoints, const float* iPoints, int iOwner) {
    // The base class ignores such polygons too; testing here first keeps an owner from being
    // recorded without a polygon.
    if (iNbPoints < vuxprt::PolygonTable::kMinimumPoints) return;
    // The base version is named because the override in this class would clear the flag.
    VUXPrint2DfPolyPolygons::AddPolygon(iNbPoints, iPoints);
    _listIndexOwningPolygon.Append(iOwner);
}
