#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"

enum UDLShapeType : int { kUDLShapeNone = 0, kUDLShapeTriangles = 1, kUDLShapePolylines = 2 };

/// A figure laid along a user-defined line, whose x axis follows that line.
struct VUXUDLShape {
    UDLShapeType type = kUDLShapeNone;
    std::vector<std::uint32_t> indices;  ///< Triangles: three vertex indices each. Polylines: their vertex counts.
    std::vector<float> coordinates;      ///< x, y, z of each vertex.
};

/// One step of a user-defined line type.
struct VUXUDLElement {
    float length = 0;  ///< Positive: a dash. Zero: a dot. Negative: a shape that takes up this much of the line.
    std::uint32_t shapeId = 0;
    std::array<float, 16> matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool flag = false;
};

/// One period of a user-defined line type.
struct VUXUDLLineType {
    bool flag = false;
    std::vector<VUXUDLElement> elements;
};

/// User-defined line types, numbered from 0, and their shapes, numbered from 1.
class VUXUDLLineTypeTable : public VUXBaseUnknown {
public:
    /// Both return the number given to the new entry.
    unsigned AddUDLLineType(VUXUDLLineType iLineType);
    unsigned AddUDLShape(VUXUDLShape iShape);

    /// Both copy an entry out, or answer `E_FAIL` for an unknown number.
    HRESULT GetUDLLineType(unsigned iIndex, VUXUDLLineType& oLineType) const;
    HRESULT GetUDLShape(unsigned iId, VUXUDLShape& oShape) const;

private:
    std::vector<VUXUDLLineType> _lineTypes;
    std::vector<VUXUDLShape> _shapes;
};

/// Tables that a render holds on behalf of its caller without reading them.
class VUXUDLLayerTable : public VUXBaseUnknown {};
class VUXUDLWidthTable : public VUXBaseUnknown {};
