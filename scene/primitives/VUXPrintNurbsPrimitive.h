#pragma once

#include <utility>
#include <vector>

#include "framework/geometry/Point2f.h"
#include "scene/primitives/VUXPrintPrimitive.h"

namespace vuxprt {

/// The part of a rational B-spline between two parameters.
struct NurbsCurve {
    int order = 0;
    std::vector<Point2f> controlPoints;
    std::vector<float> knots;
    float first = 0;
    float last = 0;
    std::vector<float> weights;  ///< One for each control point.
};

}  // namespace vuxprt

/// A rational B-spline curve.
class VUXPrintNurbsPrimitive : public VUXPrintPrimitive {
public:
    /// A curve that lacks a weight for a control point is built without either.
    VUXPrintNurbsPrimitive(vuxprt::NurbsCurve iCurve, const vuxprt::PrimitiveStyle& iStyle)
        : VUXPrintPrimitive(iStyle, VUXPrintPrimitiveType::Nurbs), _curve(std::move(iCurve)) {
        if (_curve.weights.size() == _curve.controlPoints.size()) return;
        _curve.controlPoints.clear();
        _curve.weights.clear();
    }

    const vuxprt::NurbsCurve& GetCurve() const { return _curve; }

private:
    vuxprt::NurbsCurve _curve;
};
