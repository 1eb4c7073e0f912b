/*
 * Loads the clip polygons into the host's intersection tool once, in the constructor, then runs
 * one subject polygon after another against them. The clip set stays in the tool between calls, so
 * Clip replaces only the subject. Once a clip polygon has been refused, no later Clip keeps
 * anything.
 */
#include "framework/geometry/PolygonClipper.h"

#include "framework/geometry/ClippingState.h"
#include "framework/geometry/PolygonSets.h"
#include "host/kernel/VUXChecks.h"

namespace vuxprt {
namespace {

using Tools = VUXPrt2DPolygonalTools;

VUXPrint2DfPointsBufByPts BufferOver(std::span<const Point2f> iPoints) {
    return {PointCount(iPoints), AsFloats(iPoints)};
}

}  // namespace

PolygonClipper::PolygonClipper(const VUXPrint2DfPolyPolygons& iClip) {
    // The first refusal clears _isValid and so ends the loop; an empty set leaves it true.
    for (int i = 1; _isValid && i <= iClip.GetNbPolygons(); ++i) {
        _isValid = _tool.AddPolygon(BufferOver(PolygonPoints(iClip, i)), Tools::oo_ccw, Tools::op_tool);
    }
    if (_isValid) return;
    Check_TRUE_Failed__(
        "intersectionTool.AddPolygon(clippingPolygon,(pIdx)?(VUXPrt2DPolygonalTools::oo_ccw):"
        "(VUXPrt2DPolygonalTools::oo_keep) ,VUXPrt2DPolygonalTools::op_tool)",
        __FILE__, __LINE__);
}

void PolygonClipper::Clip(std::span<const Point2f> iPolygon, const Keep& iKeep) {
    // Otherwise the polygon of the previous call would still be a subject of this run.
    _tool.RemoveSubjects();
    if (!_isValid || !_tool.AddPolygon(BufferOver(iPolygon), Tools::oo_keep, Tools::op_subject)) return;
    const Clipping_State state = ToClippingState(_tool.Run());
    // An uncut polygon is passed on as the caller's own span, not as a piece from the tool.
    if (state == ClippingInside) iKeep(iPolygon);
    if (state != ClippingPartial) return;
    for (const VUXRef<VUXPrt2DElement>& piece : _tool.GetPolygons()) {
        const VUXPrt2DElementData data = piece->GetData();
        iKeep(AsPoints(data.points.data(), data.GetPointCount()));
    }
}

}  // namespace vuxprt
