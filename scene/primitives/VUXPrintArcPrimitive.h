#pragma once

#include "framework/geometry/Point2f.h"
#include "scene/primitives/VUXPrintPrimitive.h"

namespace vuxprt {

/// An elliptic arc on the page: the points (radius1 cos t, radius2 sin t) from start to end, turned by the rotation
/// and moved to the centre. Angles are radians.
struct PageArc {
    Point2f centre;
    float radius1 = 0;
    float radius2 = 0;
    float start = 0;
    float end = 0;
    float rotation = 0;
};

}  // namespace vuxprt

/// An arc of a circle or of an ellipse.
class VUXPrintArcPrimitive : public VUXPrintPrimitive {
public:
    /// iMode is the generator's fill argument.
    VUXPrintArcPrimitive(const vuxprt::PageArc& iArc, int iMode, const vuxprt::PrimitiveStyle& iStyle)
        : VUXPrintPrimitive(iStyle, VUXPrintPrimitiveType::Arc), _arc(iArc), _mode(iMode) {}

    const vuxprt::PageArc& GetArc() const { return _arc; }
    int GetMode() const { return _mode; }

private:
    vuxprt::PageArc _arc;
    int _mode;
};
