/*
 * Builds a polyline, by default without its NaN or infinite points.
 */
#include "scene/primitives/VUXPrintPolylinePrimitive.h"

#include <cmath>
#include <utility>

#include "framework/common/EnvironmentSwitch.h"

using vuxprt::Point2f;

namespace {

bool IsBadPoint(Point2f iPoint) {
    // Read once, at the first point tested; later changes go unnoticed.
    static const bool kChecked = !vuxprt::IsSwitchSet("PRINT_NO_NaN_CHECK");
    return kChecked && !(std::isfinite(iPoint.x) && std::isfinite(iPoint.y));
}

}  // namespace

VUXPrintPolylinePrimitive::VUXPrintPolylinePrimitive(std::vector<Point2f> iPoints, TessFlag iFlag,
                                                     const vuxprt::PrimitiveStyle& iStyle)
    : VUXPrintPrimitive(iStyle, VUXPrintPrimitiveType::Polyline), _points(std::move(iPoints)), _flag(iFlag) {
    // The neighbours of a dropped point become joined: (0,0), (NaN,1), (2,0) leaves one segment.
    std::erase_if(_points, IsBadPoint);
}
