#pragma once

#include <vector>

#include "host/scene/primitives/VUXGraphicPrimitive.h"
#include "host/scene/primitives/VUXVizPrimitives.h"

// Points are three floats each.

/// A wire, shown in every view mode.
class VUX3DLineGP : public VUXGraphicPrimitive {
public:
    VUX3DLineGP(const float* iPoints, int iNbPoints, int iMode = kLineStrip, TessFlag iFlag = kTessCurve);

    void Draw(VUXRender& ioRender) override;

private:
    std::vector<float> _points;
    int _mode;
    TessFlag _flag;
};

class VUX3DMarkerGP : public VUXGraphicPrimitive {
public:
    VUX3DMarkerGP(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol);

    void Draw(VUXRender& ioRender) override;

private:
    VUXViz3DMarker _marker;
};

/// An edge of a body, shown when the view mode has edges or hidden-line removal.
class VUX3DEdgeGP : public VUXGraphicPrimitive {
public:
    VUX3DEdgeGP(VUXVertexBuffer iVertices, VUXViz3DEdge iEdge);
    /// The polyline through the points in order.
    VUX3DEdgeGP(const float* iPoints, int iNbPoints);

    const VUXVertexBuffer* GetVertexBuffer() const { return &_vertices; }
    /// When `oCreated` comes back true the caller must `Destroy` the result.
    VUXViz3DEdge* GetVizPrimitive(bool& oCreated);

    void Draw(VUXRender& ioRender) override;
    bool IsShownIn(int iViewMode) const override;

private:
    VUXVertexBuffer _vertices;
    VUXViz3DEdge _edge;
};

/// A face of a body, shown when the view mode has shading or facets.
class VUX3DFaceGP : public VUXGraphicPrimitive {
public:
    VUX3DFaceGP(VUXVertexBuffer iVertices, VUXViz3DFace iFace);

    const VUXVertexBuffer* GetVertexBuffer() const { return &_vertices; }
    /// When `oCreated` comes back true the caller must `Destroy` the result.
    VUXViz3DFace* GetVizPrimitive(bool& oCreated);

    void Draw(VUXRender& ioRender) override;
    bool IsShownIn(int iViewMode) const override;

private:
    VUXVertexBuffer _vertices;
    VUXViz3DFace _face;
};

class VUX3DPlanarFaceGP : public VUX3DFaceGP {
public:
    using VUX3DFaceGP::VUX3DFaceGP;
    void Draw(VUXRender& ioRender) override;
};

/// Geometry that only the screen draws; a render is told of it and may ignore it.
class VUX3DCylinderGP : public VUXGraphicPrimitive {
public:
    void Draw(VUXRender& ioRender) override;
};

class VUXLightSourceGP : public VUXGraphicPrimitive {
public:
    void Draw(VUXRender& ioRender) override;
};
