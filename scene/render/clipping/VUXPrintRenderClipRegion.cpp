/*
 * Works out which part of the view plane the added clipping planes leave, and keeps it for the
 * elements that follow. Compute2DClippingPolygon has to run first for each element: it picks the
 * cache slot and, if no slot serves, intersects the planes afresh and stores the outline in view
 * plane and page coordinates. RegionTool and RegionClipper then build their cutters from the
 * current slot when first asked, and share them until the region is computed again.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "framework/geometry/PolygonClipper.h"
#include "framework/geometry/PolygonSets.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/clipping/VUXPrt2DClippingTool.h"
#include "scene/render/VUXPrintRender.h"

namespace {

constexpr int kOrdinarySlot = 0;
constexpr int kWorkingSlot = 1;
/// Half the width of the sliver that stands for a region without area, as a fraction of its length.
constexpr float kSliverHalfWidth = 0.0001f;

bool IsFar(const VUXPrt2DBox& iBox) {
    // The largest value is how far the box reaches from the origin on any side, so a small box
    // that lies far away counts as far too.
    return std::max({-iBox.xMin, iBox.xMax, -iBox.yMin, iBox.yMax}) > GetDefaultMaxBoxSize();
}

/// The upright box around the image of a box.
VUXPrt2DBox Placed(const VUXPrt2DBox& iBox, const VUX4x4Matrix& iMatrix) {
    VUXPrt2DBox placed;
    // All four corners are needed because a rotation can make any of them the outermost. A unit
    // square turned by 45 degrees about the origin spans about -0.71 to 0.71 in x and 0 to 1.41 in
    // y.
    for (const double x : {iBox.xMin, iBox.xMax}) {
        for (const double y : {iBox.yMin, iBox.yMax}) {
            const VUXMathPoint corner = iMatrix.TransformPoint(VUXMathPoint(x, y, 0));
            placed.Add({corner.x, corner.y});
        }
    }
    return placed;
}

/// A thin quadrilateral around the segment between the first two vertices.
VUXPrint3DfPolyPolygons Sliver(const float* iX, const float* iY, const float* iZ) {
    // The offset is the segment turned by a right angle and scaled down. From (0, 0) to (10, 0) it
    // is (0, -0.001), which gives a strip 0.002 wide.
    const float dx = kSliverHalfWidth * (iY[1] - iY[0]);
    const float dy = kSliverHalfWidth * -(iX[1] - iX[0]);
    std::array x{iX[0] + dx, iX[1] + dx, iX[1] - dx, iX[0] - dx};
    std::array y{iY[0] + dy, iY[1] + dy, iY[1] - dy, iY[0] - dy};
    std::array z{iZ[0], iZ[1], iZ[1], iZ[0]};
    return VUXPrint3DfPolyPolygons(static_cast<int>(x.size()), x.data(), y.data(), z.data());
}

}  // namespace

Clipping_State VUXPrintRender::Compute2DClippingPolygon(const VUXPrt2DBox* iBox) {
    // The region is bounded in the frame of the view plane, where the 2D matrix puts the element.
    const VUXPrt2DBox placed = iBox && NbAddedPlanes() > 0 ? Placed(*iBox, _matrix2D) : VUXPrt2DBox();
    // A box that is not finite would make nonsense of a region that other elements go on to use.
    const VUXPrt2DBox* box = placed.IsFinite() ? &placed : nullptr;
    const bool isFar = box && IsFar(*box);
    for (const int slot : {kOrdinarySlot, kWorkingSlot}) {
        _clipCache.SetCurrentSlot(slot);
        // A far box is computed afresh each time. If neither slot serves, the loop ends with the
        // working slot current, and that is the one refilled below.
        if (!isFar && _clipCache.Serves(box)) return _clipCache.GetState();
    }

    _clipCache.Reset(true);
    // The cutters were built from the region just emptied, so they have to go with it.
    DropRegionTools();
    // Leaves the old state in place and the region empty, so that there is nothing to cut with.
    if (_printWithoutClippingView) return _clipCache.GetState();

    const Clipping_State state = NbAddedPlanes() > 0 ? IntersectViewPlane(box) : ClippingInside;
    // An outline whose corners could not be put in order counts as inside, so that Clipping2D does
    // not drop the element outright.
    _clipCache.SetState(state == ClippingInvalid ? ClippingInside : state);
    if (isFar) _clipCache.SetFarBox(*box);
    return _clipCache.GetState();
}

Clipping_State VUXPrintRender::IntersectViewPlane(const VUXPrt2DBox* iBox) {
    std::array<float, 4> limits{};
    if (iBox) {
        limits = {static_cast<float>(iBox->xMin), static_cast<float>(iBox->xMax), static_cast<float>(iBox->yMin),
                  static_cast<float>(iBox->yMax)};
    }
    float *x = nullptr, *y = nullptr, *z = nullptr;
    int count = 0;
    const Clipping_State state = IntersectBoxByPlane(NbAddedPlanes(), _planeA.data(), _planeB.data(), _planeC.data(),
                                                     _planeD.data(), _modelMatrix, &x, &y, &z, &count, limits.data());
    // Takes over the arrays before the first return, so that they are freed on every path.
    const std::unique_ptr<float[]> ownedX(x), ownedY(y), ownedZ(z);
    if (state != ClippingPartial) return state;

    // The sort gets the count by address and may change it, so the test for two vertices has to
    // come after it.
    const bool ordered = count >= 2 && SUCCEEDED(Sort2DPolygonVertex(x, y, &count));
    KeepRegion(ordered && count == 2 ? Sliver(x, y, z) : VUXPrint3DfPolyPolygons(count, x, y, z));
    return ordered ? ClippingPartial : ClippingInvalid;
}

void VUXPrintRender::KeepRegion(const VUXPrint3DfPolyPolygons& iRegion) {
    _clipCache.SetPolygons(iRegion);
    const VUXPrint2DfPolyPolygons& page = _clipCache.Get2DPolygons();
    // SetPolygons has to come first, because it gives the page region the points that are
    // overwritten here.
    TransformFrom_R1_To_Rprimitive(page.GetTotalPoints(), iRegion.GetConstAllPoints(), page.GetPointsForFrameChange());
    if (_printClippingView && page.GetNbPolygons() > 0) SendPrimitive(RegionOutline(vuxprt::PolygonPoints(page, 1)));
}

// Answers null when there is nothing to cut with. The pointer holds only until the region is next
// computed, so callers should not keep it.
const VUXPrt2DClippingTool* VUXPrintRender::RegionTool() {
    const VUXPrint3DfPolyPolygons& region = _clipCache.GetPolygons();
    if (_printWithout2DClipping || region.GetNbPolygons() == 0) return nullptr;
    if (!_regionTool) {
        int count = 0;
        const float* corners = region.GetConstPolygon(1, &count);
        // Two numbers per corner, x then y: four corners fill eight.
        std::vector<double> ring(2 * static_cast<std::size_t>(count));
        TransformFrom_R1_To_R2d(count, corners, ring.data());
        VUXPrt2DPolyPolygon area;
        area.AddPolygon(count, ring.data());
        _regionTool = std::make_unique<VUXPrt2DClippingTool>(std::move(area));
    }
    return _regionTool.get();
}

// Works like RegionTool, but does not look at _printWithout2DClipping.
vuxprt::PolygonClipper* VUXPrintRender::RegionClipper() {
    const VUXPrint3DfPolyPolygons& region = _clipCache.GetPolygons();
    if (region.GetNbPolygons() == 0) return nullptr;
    if (!_regionClipper) {
        const VUXPrint2DfPolyPolygons area(region.GetDefinitions(), nullptr);
        TransformFrom_R1_To_R2d(area.GetTotalPoints(), region.GetConstAllPoints(), area.GetPointsForFrameChange(), 0);
        _regionClipper = std::make_unique<vuxprt::PolygonClipper>(area);
    }
    return _regionClipper.get();
}

void VUXPrintRender::DropRegionTools() {
    _regionTool.reset();
    _regionClipper.reset();
}
