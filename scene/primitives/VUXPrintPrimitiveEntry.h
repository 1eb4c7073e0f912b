#pragma once

#include <memory>

#include "scene/primitives/VUXPrintPrimitive.h"

namespace vuxprt {

/// Reps lie on the layers 0 to 1022; this number marks one that lies on none.
inline constexpr int kRepWithoutLayer = 1023;
/// How the render and the generator say "no layer".
inline constexpr int kNoLayer = -1;

}  // namespace vuxprt

/// A queued primitive and the layer it is drawn on.
struct VUXPrintPrimitiveEntry {
    std::unique_ptr<VUXPrintPrimitive> primitive;
    int layer = vuxprt::kNoLayer;
};
