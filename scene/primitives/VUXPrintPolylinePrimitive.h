#pragma once

#include <span>
#include <vector>

#include "framework/geometry/Point2f.h"
#include "host/scene/primitives/VUXSceneTypes.h"
#include "scene/primitives/VUXPrintPrimitive.h"

/// An open chain of segments.
class VUXPrintPolylinePrimitive : public VUXPrintPrimitive {
public:
    /// Points that are not finite are left out, unless PRINT_NO_NaN_CHECK is set.
    VUXPrintPolylinePrimitive(std::vector<vuxprt::Point2f> iPoints, TessFlag iFlag,
                              const vuxprt::PrimitiveStyle& iStyle);

    std::span<const vuxprt::Point2f> GetPoints() const { return _points; }
    void FreePoints() { _points = std::vector<vuxprt::Point2f>(); }
    /// Decides whether a dash pattern runs on across the vertices.
    TessFlag GetTessFlag() const { return _flag; }

    /// Whether the polyline was drawn as a line, rather than as an outline, an edge or a curve.
    void SetFromLine(int iFromLine) { _fromLine = iFromLine; }
    int IsFromLine() const { return _fromLine; }

private:
    std::vector<vuxprt::Point2f> _points;
    TessFlag _flag;
    int _fromLine = 0;
};
