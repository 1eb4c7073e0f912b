/*
 * Implements the less direct parts of the compact primitives: checked vertex reads, faces of a
 * single part, and the packed header of a line.
 */
#include "host/scene/primitives/VUXVizPrimitives.h"

#include <algorithm>

std::array<float, 3> VUXVertexBuffer::GetVertex(std::uint32_t iIndex) const {
    if (iIndex >= _coordinates.size() / 3) return {};
    const float* vertex = &_coordinates[std::size_t{3} * iIndex];
    return {vertex[0], vertex[1], vertex[2]};
}

VUXViz3DFace VUXViz3DFace::OfOnePart(VUXTessellationPart iKind, Indices iIndices) {
    if (iKind == kPartFan) return VUXViz3DFace({}, {std::move(iIndices)});
    if (iKind == kPartStrip) return VUXViz3DFace({}, {}, {std::move(iIndices)});
    return VUXViz3DFace(std::move(iIndices));
}

VUXViz3DLine::VUXViz3DLine(std::vector<float> iPoints, int iMode) : _points(std::move(iPoints)) {
    const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(_points.size() / 3, kCountMask));
    // The count was capped first so that it cannot spill into the mode bits. Three points in mode
    // 1 give 3 << 5 | 1 << 26, or 0x4000060.
    _header = count << kCountShift | (static_cast<std::uint32_t>(iMode) & kModeMask) << kModeShift;
}
