#pragma once

#include "host/clipping/algorithms/AreaCutting.h"

namespace vuxhost {

/// The parts of an area that hang together in more than single vertices, as when a hole touches the outline twice.
/// Outlines run counter-clockwise, and no ring is closed.
std::vector<Area> ConnectedParts(const Area& iArea);

}  // namespace vuxhost
