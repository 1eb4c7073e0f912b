#pragma once

#include <optional>

#include "host/scene/primitives/VUXSceneTypes.h"
#include "scene/primitives/VUXPrintPrimitive.h"

class VUXViewpoint;

namespace vuxprt {
struct NurbsCurve;
}

/// What a 2D element stands for, which decides how its pieces are printed.
enum class ComeFrom : int {
    Line = 0,
    Rectangle = 1,
    Marker = 2,
    ArcCircle = 3,
    ArcEllipse = 4,
    PolyBezier = 5,
    Nurbs = 6,
    Image2D = 7,
    Polygon = 8,
    Quad = 9,
    Image3D = 11,
};

/// What the pieces of a 2D element need, beyond their geometry, to become print primitives.
struct Clip2DParameters {
    TessFlag lineFlag = kTessSegments;
    int filled = kFillNone;  ///< A VUXFillMode. The pieces of a filled element are polygons, wherever it comes from.
    VUXSymbolType symbol = kSymbolCross;
    VUXViewpoint* viewpoint = nullptr;  ///< Of an arc.
    int imageMode = 0;
    std::optional<vuxprt::Rgb> fillColor = std::nullopt;  ///< In place of the current colour.
    const vuxprt::NurbsCurve* nurbs = nullptr;            ///< The curve that the element approximates.
};
