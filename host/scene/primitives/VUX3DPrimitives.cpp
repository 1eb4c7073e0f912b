/*
 * Sends 3D geometry to a render, with one render operation called by each `Draw`. Lines and
 * markers own a copy of their points, while edges and faces pair a vertex buffer with indices into
 * it. The view mode filters edges and faces through `IsShownIn`; the other primitives here keep
 * the inherited answer, which is to be shown.
 */
#include "host/scene/primitives/VUX3DPrimitives.h"

#include <numeric>

#include "host/scene/primitives/PrimitiveArrays.h"
#include "host/scene/render/VUXRender.h"

using vuxhost::CopyRecords;

namespace {

// Gives each full vertex its own index in order: 9 floats yield 0, 1, 2. Floats left over after
// the last triple get no index, and an empty buffer yields an empty edge.
VUXViz3DEdge EdgeThroughAll(const VUXVertexBuffer& iVertices) {
    std::vector<std::uint32_t> indices(iVertices.GetCoordinates().size() / 3);
    std::iota(indices.begin(), indices.end(), 0);
    return VUXViz3DEdge(std::move(indices));
}

}  // namespace

VUX3DLineGP::VUX3DLineGP(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag)
    : _points(CopyRecords(iPoints, iNbPoints, 3)), _mode(iMode), _flag(iFlag) {}

void VUX3DLineGP::Draw(VUXRender& ioRender) {
    ioRender.ImmediateDraw3DLine(_points.data(), vuxhost::CountRecords(_points, 3), _mode, _flag);
}

VUX3DMarkerGP::VUX3DMarkerGP(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol)
    : _marker(CopyRecords(iPoints, iNbPoints, 3), iSymbol) {}

void VUX3DMarkerGP::Draw(VUXRender& ioRender) { ioRender.DrawVUXViz3DMarker(&_marker); }

VUX3DEdgeGP::VUX3DEdgeGP(VUXVertexBuffer iVertices, VUXViz3DEdge iEdge)
    : _vertices(std::move(iVertices)), _edge(std::move(iEdge)) {}

// `_edge` is computed from `_vertices`, so `_vertices` must stay declared first in the class:
// members are initialised in declaration order.
VUX3DEdgeGP::VUX3DEdgeGP(const float* iPoints, int iNbPoints)
    : _vertices(CopyRecords(iPoints, iNbPoints, 3)), _edge(EdgeThroughAll(_vertices)) {}

// The result is a member of this object, so `oCreated` is false: a `Destroy` on it would delete
// memory that was never allocated on its own.
VUXViz3DEdge* VUX3DEdgeGP::GetVizPrimitive(bool& oCreated) {
    oCreated = false;
    return &_edge;
}

void VUX3DEdgeGP::Draw(VUXRender& ioRender) { ioRender.Draw3DEdge(*this); }

// One common bit is enough. The mask is 0x32, so mode 0x21 shows the edge and mode 0x1 hides it.
bool VUX3DEdgeGP::IsShownIn(int iViewMode) const {
    return (iViewMode & (kViewEdges | kViewHiddenLinesRemoved | kViewDynamicHiddenLines)) != 0;
}

VUX3DFaceGP::VUX3DFaceGP(VUXVertexBuffer iVertices, VUXViz3DFace iFace)
    : _vertices(std::move(iVertices)), _face(std::move(iFace)) {}

VUXViz3DFace* VUX3DFaceGP::GetVizPrimitive(bool& oCreated) {
    oCreated = false;
    return &_face;
}

void VUX3DFaceGP::Draw(VUXRender& ioRender) { ioRender.Draw3DFace(*this); }

bool VUX3DFaceGP::IsShownIn(int iViewMode) const { return (iViewMode & (kViewShading | kViewFacets)) != 0; }

void VUX3DPlanarFaceGP::Draw(VUXRender& ioRender) { ioRender.Draw3DPlanarFace(*this); }

void VUX3DCylinderGP::Draw(VUXRender& ioRender) { ioRender.Draw3DCylinder(*this); }

void VUXLightSourceGP::Draw(VUXRender& ioRender) { ioRender.DrawLightSource(*this); }
