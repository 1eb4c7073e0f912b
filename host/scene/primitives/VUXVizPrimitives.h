#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/scene/primitives/VUXSceneTypes.h"

/// The vertices that edges and faces refer to by index, counted from 0.
class VUXVertexBuffer {
public:
    VUXVertexBuffer() = default;
    /// Three floats a vertex.
    explicit VUXVertexBuffer(std::vector<float> iCoordinates) : _coordinates(std::move(iCoordinates)) {}

    std::span<const float> GetCoordinates() const { return _coordinates; }
    /// An index past the end reads the origin.
    std::array<float, 3> GetVertex(std::uint32_t iIndex) const;

private:
    std::vector<float> _coordinates;
};

/// The compact form in which 3D geometry reaches a render.
class VUXVizPrimitive {
public:
    virtual ~VUXVizPrimitive() = default;

    /// Ends a primitive that was created for one drawing.
    void Destroy() { delete this; }
};

/// A polyline through vertices of the render's current vertex buffer.
class VUXViz3DEdge : public VUXVizPrimitive {
public:
    explicit VUXViz3DEdge(std::vector<std::uint32_t> iIndices) : _indices(std::move(iIndices)) {}

    std::span<const std::uint32_t> GetIndices() const { return _indices; }

private:
    std::vector<std::uint32_t> _indices;
};

/// Triangles on vertices of the render's current vertex buffer.
class VUXViz3DFace : public VUXVizPrimitive {
public:
    using Indices = std::vector<std::uint32_t>;

    explicit VUXViz3DFace(Indices iTriangles, std::vector<Indices> iFans = {}, std::vector<Indices> iStrips = {})
        : _triangles(std::move(iTriangles)), _fans(std::move(iFans)), _strips(std::move(iStrips)) {}

    /// Separate triangles, one strip or one fan.
    static VUXViz3DFace OfOnePart(VUXTessellationPart iKind, Indices iIndices);

    /// Three indices for each separate triangle.
    std::span<const std::uint32_t> GetTriangles() const { return _triangles; }
    std::span<const Indices> GetFans() const { return _fans; }
    std::span<const Indices> GetStrips() const { return _strips; }

private:
    Indices _triangles;
    std::vector<Indices> _fans;
    std::vector<Indices> _strips;
};

/// A 3D line with its own points, three floats each.
class VUXViz3DLine : public VUXVizPrimitive {
public:
    /// Points beyond what the header can count are dropped.
    VUXViz3DLine(std::vector<float> iPoints, int iMode);

    const float* GetPoints() const { return _points.data(); }
    int GetNbPoints() const { return static_cast<int>((_header >> kCountShift) & kCountMask); }
    int GetMode() const { return static_cast<int>((_header >> kModeShift) & kModeMask); }

private:
    static constexpr unsigned kCountShift = 5;
    static constexpr std::uint32_t kCountMask = 0xFFFFF;
    static constexpr unsigned kModeShift = 26;
    static constexpr std::uint32_t kModeMask = 0x3;

    std::vector<float> _points;
    /// The point count is in bits 5 to 24 and the `VUXLineMode` in bits 26 and 27.
    std::uint32_t _header;
};

/// 3D markers with their own points, three floats each.
class VUXViz3DMarker : public VUXVizPrimitive {
public:
    VUXViz3DMarker(std::vector<float> iPoints, VUXSymbolType iSymbol) : _points(std::move(iPoints)), _symbol(iSymbol) {}

    const float* GetPoints() const { return _points.data(); }
    int GetNbPoints() const { return static_cast<int>(_points.size() / 3); }
    VUXSymbolType GetSymbol() const { return _symbol; }

private:
    std::vector<float> _points;
    VUXSymbolType _symbol;
};
