/*
 * Stores scene-graph geometry as typed items that a render can query by kind and vertex, and sends
 * it, or a parameter-space wrapper around it, to the matching render operation.
 */
#include "host/scene/primitives/VUXVisSGPrimitives.h"

#include "host/scene/render/VUXRender.h"

std::array<float, 3> VisSGPrimitiveItem::GetAttribute(int iAttribute, int iVertex) const {
    if (iAttribute != kPosition || iVertex < 0 || iVertex >= GetNbVertices()) return {};
    // Three floats a vertex; the product is taken in `std::size_t` so that a large index does not
    // overflow `int`.
    const float* position = &_positions[std::size_t{3} * iVertex];
    return {position[0], position[1], position[2]};
}

std::vector<std::unique_ptr<VisSGPrimitiveItem>> VisPrimitive::GetItems(int iKindMask) const {
    std::vector<std::unique_ptr<VisSGPrimitiveItem>> items;
    for (const VisSGPrimitiveItem& item : _items) {
        // Kinds are single bits, so mask 48 picks triangles (16) and triangle strips (32). The
        // copies belong to the caller and outlive this primitive.
        if (item.GetKind() & iKindMask) items.push_back(std::make_unique<VisSGPrimitiveItem>(item));
    }
    return items;
}

void VisPrimitive::Draw(VUXRender& ioRender) { ioRender.DrawVisPrimitive(*this); }

VUXVizUVPrimitive::VUXVizUVPrimitive(IVisSGPrimitive* iPrimitive) : _primitive(VUXRetain(iPrimitive)) {}

void VUXVizUV3DFace::Draw(VUXRender& ioRender) { ioRender.DrawVUXVizUV3DFace(this); }

void VUXVizUV3DEdge::Draw(VUXRender& ioRender) { ioRender.DrawVUXVizUV3DEdge(this); }

void VUXVizUV3DLine::Draw(VUXRender& ioRender) { ioRender.DrawVUXVizUV3DLine(this); }
