/*
 * Draws edges, faces and scene primitives as lines, a face being shown by the edges of its
 * triangles. Classic edges and faces index into the current vertex buffer, which DrawAsViz sets
 * first, and go through DrawIndexedPolyline. Scene primitives are split into items by
 * DecodeAndDrawVizPrimitive, and each kind has its own method. Both ways gather coordinates in the
 * shared _vertexPool, so one piece has to be drawn before the next is gathered.
 */
#include <array>

#include "host/scene/primitives/VUX3DPrimitives.h"
#include "host/scene/primitives/VUXVisSGPrimitives.h"
#include "scene/render/VUXPrintRender.h"

namespace {

using Index = std::uint32_t;

constexpr int kAllItemKinds = 0x7FF;
/// The items that print in a primitive of a surface's parameter space.
constexpr int kUVItemKinds = kVisSGLines | kVisSGLineStrip | kVisSGTriangles;

void AppendPosition(std::vector<float>& ioCoordinates, const VisSGPrimitiveItem& iItem, int iVertex) {
    const std::array<float, 3> position = iItem.GetAttribute(VisSGPrimitiveItem::kPosition, iVertex);
    ioCoordinates.insert(ioCoordinates.end(), position.begin(), position.end());
}

/// The four points that go round the triangle of three successive vertices.
void AppendTriangle(std::vector<float>& ioCoordinates, const VisSGPrimitiveItem& iItem, int iFirst) {
    for (const int corner : {0, 1, 2, 0}) AppendPosition(ioCoordinates, iItem, iFirst + corner);
}

/// One path that runs once along every edge of a triangle strip.
std::vector<Index> Zigzag(std::span<const Index> iStrip) {
    // The strip 0 1 2 3 gives the path 1 0 2 1 3 2, whose five steps are the five edges of its two
    // triangles. The strip needs at least three vertices, which the caller checks.
    std::vector<Index> path{iStrip[1]};
    for (std::size_t first = 0; first + 2 < iStrip.size(); ++first) {
        path.insert(path.end(), {iStrip[first], iStrip[first + 2]});
    }
    path.push_back(iStrip[iStrip.size() - 2]);
    return path;
}

/// Hands the compact form of a classic edge or face to the operation that draws it.
template <class Primitive, class Viz>
void DrawAsViz(VUXPrintRender& ioRender, Primitive& iPrimitive, void (VUXPrintRender::*iDraw)(Viz*)) {
    // Has to come before the draw, because DrawIndexedPolyline reads its vertices from the current
    // buffer.
    ioRender.SetCurrentVertexBuffer(iPrimitive.GetVertexBuffer());
    bool created = false;
    Viz* viz = iPrimitive.GetVizPrimitive(created);
    (ioRender.*iDraw)(viz);
    // Only a form made by this call is destroyed; otherwise it is left to the primitive.
    if (viz && created) viz->Destroy();
}

}  // namespace

void VUXPrintRender::Draw3DEdge(VUX3DEdgeGP& iEdge) { DrawAsViz(*this, iEdge, &VUXPrintRender::DrawVUXViz3DEdge); }

void VUXPrintRender::Draw3DFace(VUX3DFaceGP& iFace) { DrawAsViz(*this, iFace, &VUXPrintRender::DrawVUXViz3DFace); }

// The qualified name calls this class's Draw3DFace even if a derived class overrides it.
void VUXPrintRender::Draw3DPlanarFace(VUX3DPlanarFaceGP& iFace) { VUXPrintRender::Draw3DFace(iFace); }

void VUXPrintRender::DrawVUXViz3DEdge(VUXViz3DEdge* iEdge) {
    if (iEdge) DrawIndexedPolyline(iEdge->GetIndices());
}

void VUXPrintRender::DrawVUXViz3DFace(VUXViz3DFace* iFace) {
    if (!iFace) return;
    // One or two indices left over at the end make no triangle and are dropped.
    for (auto rest = iFace->GetTriangles(); rest.size() >= 3; rest = rest.subspan(3)) {
        DrawIndexedPolyline(std::array{rest[0], rest[1], rest[2], rest[0]});
    }
    for (const VUXViz3DFace::Indices& fan : iFace->GetFans()) {
        // The fan 0 1 2 3 is drawn as 0 1 2 and then 0 2 3 0, so that each of its five edges
        // appears once. A fan of fewer than three indices draws nothing.
        for (std::size_t rim = 1; rim + 1 < fan.size(); ++rim) {
            // The next triangle draws the spoke that would close this one.
            const bool isLast = rim + 2 == fan.size();
            const std::array triangle{fan[0], fan[rim], fan[rim + 1], fan[0]};
            DrawIndexedPolyline(std::span(triangle).first(isLast ? 4 : 3));
        }
    }
    for (const VUXViz3DFace::Indices& strip : iFace->GetStrips()) {
        if (strip.size() >= 3) DrawIndexedPolyline(Zigzag(strip));
    }
}

void VUXPrintRender::DrawIndexedPolyline(std::span<const Index> iIndices) {
    const VUXVertexBuffer* vertices = GetCurrentVertexBuffer();
    if (!vertices || vertices->GetCoordinates().empty()) return;
    // The count passed to clipping is that of iIndices, read from the front of the pool, so the
    // pool has to be empty after this call.
    InitializeVertexPtPool(static_cast<unsigned>(3 * iIndices.size()));
    for (const Index index : iIndices) {
        const std::array<float, 3> vertex = vertices->GetVertex(index);
        _vertexPool->insert(_vertexPool->end(), vertex.begin(), vertex.end());
    }
    Clip3DPolylineAndDraw(_vertexPool->data(), static_cast<int>(iIndices.size()), kTessCurve);
}

void VUXPrintRender::DrawVUXViz3DLine(VUXViz3DLine* iLine) {
    if (iLine) ImmediateDraw3DLine(iLine->GetPoints(), iLine->GetNbPoints(), iLine->GetMode(), kTessCurve);
}

void VUXPrintRender::DrawVUXViz3DMarker(VUXViz3DMarker* iMarker) {
    if (iMarker) ImmediateDraw3DMarker(iMarker->GetPoints(), iMarker->GetNbPoints(), iMarker->GetSymbol());
}

void VUXPrintRender::DrawVisPrimitive(VisPrimitive& iPrimitive) {
    DecodeAndDrawVizPrimitive(&iPrimitive, kAllItemKinds);
}

void VUXPrintRender::DrawVUXVizUV3DFace(VUXVizUV3DFace* iFace) {
    // The temporary reference keeps the primitive until the call returns, and a null one is turned
    // away there.
    if (iFace) DecodeAndDrawVizPrimitive(iFace->QuerySGPrimitive().Get(), kUVItemKinds);
}

void VUXPrintRender::DrawVUXVizUV3DEdge(VUXVizUV3DEdge* iEdge) {
    if (iEdge) DecodeAndDrawVizPrimitive(iEdge->QuerySGPrimitive().Get(), kUVItemKinds);
}

void VUXPrintRender::DrawVUXVizUV3DLine(VUXVizUV3DLine* iLine) {
    if (iLine) DecodeAndDrawVizPrimitive(iLine->QuerySGPrimitive().Get(), kUVItemKinds);
}

// The mask picks the items by kind. A kind that passes it but has no case here draws nothing.
void VUXPrintRender::DecodeAndDrawVizPrimitive(const IVisSGPrimitive* iPrimitive, int iKindMask) {
    if (!iPrimitive) return;
    for (const std::unique_ptr<VisSGPrimitiveItem>& item : iPrimitive->GetItems(iKindMask)) {
        switch (item->GetKind()) {
            case kVisSGPoints:
                DrawSGPrimitivePoints(*item);
                break;
            case kVisSGLines:
                DrawSGPrimitiveLines(*item);
                break;
            case kVisSGLineStrip:
                DrawSGPrimitiveLineStrip(*item);
                break;
            case kVisSGTriangles:
                DrawSGPrimitiveTriangles(*item);
                break;
            case kVisSGTriangleStrip:
                DrawSGPrimitiveTriangleStrip(*item);
                break;
            default:
                break;
        }
    }
}

// The result points into the pool, so it holds only until the pool is next changed.
const float* VUXPrintRender::GatherPositions(const VisSGPrimitiveItem& iItem) {
    InitializeVertexPtPool(3 * static_cast<unsigned>(iItem.GetNbVertices()));
    for (int vertex = 0; vertex < iItem.GetNbVertices(); ++vertex) AppendPosition(*_vertexPool, iItem, vertex);
    return _vertexPool->data();
}

void VUXPrintRender::DrawSGPrimitivePoints(const VisSGPrimitiveItem& iItem) {
    ImmediateDraw3DMarker(GatherPositions(iItem), iItem.GetNbVertices(), kSymbolCross);
}

void VUXPrintRender::DrawSGPrimitiveLines(const VisSGPrimitiveItem& iItem) {
    // Vertices are taken in pairs: 0-1, 2-3 and so on, with no line from 1 to 2.
    ImmediateDraw3DLine(GatherPositions(iItem), iItem.GetNbVertices(), kLineSegments, kTessSegments);
}

void VUXPrintRender::DrawSGPrimitiveLineStrip(const VisSGPrimitiveItem& iItem) {
    ImmediateDraw3DLine(GatherPositions(iItem), iItem.GetNbVertices(), kLineStrip, kTessSegments);
}

void VUXPrintRender::DrawSGPrimitiveTriangles(const VisSGPrimitiveItem& iItem) {
    for (int first = 0; first + 2 < iItem.GetNbVertices(); first += 3) {
        // Emptied for each triangle, so that each is clipped as a closed path of four points with
        // no line to the one before.
        _vertexPool->clear();
        AppendTriangle(*_vertexPool, iItem, first);
        Clip3DPolylineAndDraw(_vertexPool->data(), static_cast<int>(_vertexPool->size() / 3), kTessCurve);
    }
}

// All triangles go out as one line. Vertices 0 1 2 3 give 0 1 2 0 1 2 3 1, where the step from the
// first triangle to the second, 0-1, follows an edge already there, so no stray line appears.
// Unlike in Zigzag, edges are drawn more than once. Three triangles make 12 points, enough for
// ImmediateDraw3DLine to take them for a curve when _lineTypeContinue is set.
void VUXPrintRender::DrawSGPrimitiveTriangleStrip(const VisSGPrimitiveItem& iItem) {
    _vertexPool->clear();
    for (int first = 0; first + 2 < iItem.GetNbVertices(); ++first) AppendTriangle(*_vertexPool, iItem, first);
    ImmediateDraw3DLine(_vertexPool->data(), static_cast<int>(_vertexPool->size() / 3), kLineStrip, kTessSegments);
}
