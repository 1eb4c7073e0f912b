#pragma once

#include <functional>
#include <span>

#include "framework/geometry/Point2f.h"
#include "framework/geometry/VUXPrintListPolygons.h"
#include "host/clipping/VUXPrt2DPolygonalTools.h"

namespace vuxprt {

/// Clips any number of polygons by one set, whose polygons combine by the even-odd rule and are prepared only once.
class PolygonClipper {
public:
    using Keep = std::function<void(std::span<const Point2f>)>;

    explicit PolygonClipper(const VUXPrint2DfPolyPolygons& iClip);

    /// False when the host refused a polygon of the set. That was reported, and nothing is kept.
    bool IsValid() const { return _isValid; }

    /// Calls iKeep with each piece that is left of the polygon; with the polygon itself when it is not cut.
    void Clip(std::span<const Point2f> iPolygon, const Keep& iKeep);

private:
    VUXPrt2DPolygonalToolIntersect _tool;
    bool _isValid = true;
};

}  // namespace vuxprt
