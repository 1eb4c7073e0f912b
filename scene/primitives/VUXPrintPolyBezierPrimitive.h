#pragma once

#include <span>
#include <utility>
#include <vector>

#include "framework/geometry/Point2f.h"
#include "scene/primitives/VUXPrintPrimitive.h"

/// A chain of cubic Bezier curves: a first point, then three more for each curve.
class VUXPrintPolyBezierPrimitive : public VUXPrintPrimitive {
public:
    VUXPrintPolyBezierPrimitive(std::vector<vuxprt::Point2f> iPoints, const vuxprt::PrimitiveStyle& iStyle)
        : VUXPrintPrimitive(iStyle, VUXPrintPrimitiveType::PolyBezier), _points(std::move(iPoints)) {}

    std::span<const vuxprt::Point2f> GetPoints() const { return _points; }

private:
    std::vector<vuxprt::Point2f> _points;
};
