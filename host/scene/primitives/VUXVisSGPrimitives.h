#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/kernel/VUXRef.h"
#include "host/scene/primitives/VUXGraphicPrimitive.h"

/// The kinds of item in a scene-graph primitive; they combine into masks.
enum VisSGItemKind : int {
    kVisSGPoints = 1,
    kVisSGLines = 2,
    kVisSGLineStrip = 4,
    kVisSGLineLoop = 8,
    kVisSGTriangles = 16,
    kVisSGTriangleStrip = 32,
    kVisSGTriangleFan = 64,
};

/// Vertices and the way they are joined.
class VisSGPrimitiveItem {
public:
    /// The vertex attribute that holds positions.
    static constexpr int kPosition = 22;

    /// Three floats a vertex.
    VisSGPrimitiveItem(VisSGItemKind iKind, std::vector<float> iPositions)
        : _kind(iKind), _positions(std::move(iPositions)) {}

    VisSGItemKind GetKind() const { return _kind; }
    int GetNbVertices() const { return static_cast<int>(_positions.size() / 3); }
    /// Zeros for a vertex past the end and for any attribute but the position.
    std::array<float, 3> GetAttribute(int iAttribute, int iVertex) const;

private:
    VisSGItemKind _kind;
    std::vector<float> _positions;
};

/// 3D geometry made of typed items.
class IVisSGPrimitive : public VUXGraphicPrimitive {
public:
    /// Copies of the items whose kind is in the mask, in order.
    virtual std::vector<std::unique_ptr<VisSGPrimitiveItem>> GetItems(int iKindMask) const = 0;
};

class VisPrimitive : public IVisSGPrimitive {
public:
    explicit VisPrimitive(std::vector<VisSGPrimitiveItem> iItems) : _items(std::move(iItems)) {}

    std::vector<std::unique_ptr<VisSGPrimitiveItem>> GetItems(int iKindMask) const override;
    void Draw(VUXRender& ioRender) override;

private:
    std::vector<VisSGPrimitiveItem> _items;
};

/// Geometry in the parameter space of a surface, which wraps the scene-graph primitive that shows it.
class VUXVizUVPrimitive : public VUXGraphicPrimitive {
public:
    /// Takes a reference on the primitive, which may be null.
    explicit VUXVizUVPrimitive(IVisSGPrimitive* iPrimitive);

    VUXRef<IVisSGPrimitive> QuerySGPrimitive() const { return _primitive; }

private:
    VUXRef<IVisSGPrimitive> _primitive;
};

class VUXVizUV3DFace : public VUXVizUVPrimitive {
public:
    using VUXVizUVPrimitive::VUXVizUVPrimitive;
    void Draw(VUXRender& ioRender) override;
};

class VUXVizUV3DEdge : public VUXVizUVPrimitive {
public:
    using VUXVizUVPrimitive::VUXVizUVPrimitive;
    void Draw(VUXRender& ioRender) override;
};

class VUXVizUV3DLine : public VUXVizUVPrimitive {
public:
    using VUXVizUVPrimitive::VUXVizUVPrimitive;
    void Draw(VUXRender& ioRender) override;
};
