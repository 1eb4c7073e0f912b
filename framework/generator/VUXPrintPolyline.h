#pragma once

#include <vector>

#include "framework/common/VUXPrtExport.h"
#include "framework/geometry/Point2f.h"

/// A loose piece of line that a pen-plotter driver collects, so that pieces which touch can be drawn in one stroke.
class VUXPRT_API VUXPrintPolyline {
public:
    /// Copies iCount x, y pairs.
    VUXPrintPolyline(const float* iPoints, int iCount);

    // Each joins another piece to this one and drops the other's point at the joint. Null changes nothing.
    void AddPolylineAfter(VUXPrintPolyline* iOther);         ///< This end meets the other's start.
    void AddPolylineBefore(VUXPrintPolyline* iOther);        ///< This start meets the other's end.
    void AddPolylineInvertAfter(VUXPrintPolyline* iOther);   ///< This end meets the other's end.
    void AddPolylineInvertBefore(VUXPrintPolyline* iOther);  ///< This start meets the other's start.

    /// The first and the last point; zeros for an empty piece.
    void GetLimits(float* oStartX, float* oStartY, float* oEndX, float* oEndY) const;
    vuxprt::Point2f GetStart() const { return _points.empty() ? vuxprt::Point2f() : _points.front(); }
    vuxprt::Point2f GetEnd() const { return _points.empty() ? vuxprt::Point2f() : _points.back(); }

    /// The number of points.
    int GetSize() const { return vuxprt::PointCount(_points); }
    const float* GetPoints() const { return vuxprt::AsFloats(_points); }

private:
    std::vector<vuxprt::Point2f> _points;
};
