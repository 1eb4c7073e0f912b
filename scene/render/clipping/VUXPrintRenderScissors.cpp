/*
 * Turns a packed list of polygons into the page region that serves as the scissor, held in
 * _subdivision until EndDrawScissor. A single polygon becomes the region directly, through
 * RegionOf; several are merged by UnionOf. When the clipping view is to be printed, the outlines
 * of the region are queued as well.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/geometry/PolygonSets.h"
#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"
#include "host/clipping/VUXPrintPolygonTools.h"
#include "host/clipping/VUXPrt2DPolygonalTools.h"
#include "host/kernel/VUXNumbers.h"
#include "scene/primitives/VUXPrintPrimitiveRender.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::AsFloats;
using vuxprt::PointCount;
using vuxprt::SharedSubdivision;

namespace {

using Ring = std::vector<vuxprt::Point2f>;

constexpr int kMinPolygonPoints = 3;

SharedSubdivision RegionOf(Ring iRing) {
    const VUXPrintPolygonTools polygon(VUXPrint2DfPointsBufByPts(PointCount(iRing), AsFloats(iRing)));
    // The region gets its ring counter-clockwise. A ring without area has no direction to correct,
    // so it is left alone.
    if (!polygon.HasNullArea() && polygon.IsClockwise()) std::ranges::reverse(iRing);
    auto region = std::make_shared<VUXPrt2DfPolygonsSpaceSubdivision>();
    region->AddPolygon(PointCount(iRing), AsFloats(iRing));
    return region;
}

/// Null when the union fails or is empty.
SharedSubdivision UnionOf(std::span<const Ring> iRings) {
    VUXPrt2DPolygonalToolNonZeroWindingNumber tool;
    for (const Ring& ring : iRings) {
        const VUXPrint2DfPointsBufByPts points(PointCount(ring), AsFloats(ring));
        if (!tool.AddPolygon(points, tool.oo_keep, tool.op_subject)) return nullptr;
    }
    std::vector<int> definitions, owners;
    std::vector<float> points;
    if (!tool.Run() || !tool.RetrievePolyPolygon(definitions, points, &owners)) return nullptr;
    auto region = std::make_shared<VUXPrt2DfPolygonsSpaceSubdivision>();
    return region->SetData(definitions.data(), points.data(), owners.data()) ? region : nullptr;
}

}  // namespace

void VUXPrintRender::DrawScissor(float* iScissor, const VUXGraphicAttributeSet&) {
    const int nbPolygons = iScissor ? VUXToInt(std::abs(iScissor[0])) : 0;
    // An empty list keeps the scissor in force, whereas a polygon of fewer than three points, met
    // further down, leaves none.
    if (nbPolygons == 0) return;
    _subdivision.reset();

    std::vector<Ring> rings;
    // The number of polygons comes first, then a point count for each, then the x, y pairs. With
    // counts 4 and 3, the points start at index 1 + 2 = 3 and the second polygon at 3 + 8 = 11.
    const float* next = iScissor + 1 + nbPolygons;
    for (const float count : std::span(iScissor + 1, nbPolygons)) {
        const Points polygon = vuxprt::AsPoints(next, VUXToInt(count));
        if (PointCount(polygon) < kMinPolygonPoints) return;
        next += 2 * polygon.size();
        Ring& ring = rings.emplace_back(ToPage(polygon));
        if (polygon.front() != polygon.back()) ring.push_back(ring.front());
    }
    _subdivision = nbPolygons == 1 ? RegionOf(std::move(rings.front())) : UnionOf(rings);

    if (!_printClippingView || !_subdivision) return;
    // The outline goes straight to the queue: the scissor it shows would cut it in half.
    for (int index = 1; index <= _subdivision->GetNbPolygons(); ++index) {
        _primitiveRender->AddPrimitive(RegionOutline(vuxprt::PolygonPoints(*_subdivision, index)), _currentLayer);
    }
}

void VUXPrintRender::DrawScissor(float* iScissor, VUXGraphicAttributeSet& iAttributes) {
    // Without as_const this overload would call itself forever.
    DrawScissor(iScissor, std::as_const(iAttributes));
}

// An earlier scissor is not restored, since DrawScissor has already dropped it.
void VUXPrintRender::EndDrawScissor() { _subdivision.reset(); }
