#pragma once

#include <vector>

#include "host/math/VUXMath2D.h"

/// How the indices of a group make triangles.
enum class VUXTriangleGroupKind {
    Triangles = 4,  ///< three by three
    Strip = 5,      ///< each with the two before it
    Fan = 6,        ///< each with the one before it and the first
};

struct VUXTriangleGroup {
    VUXTriangleGroupKind kind = VUXTriangleGroupKind::Triangles;
    std::vector<int> indices;  ///< into the points, counted from 1
};

struct VUXTessellation {
    std::vector<VUXMathPoint2Df> points;  ///< the points given, then those added where edges cross
    std::vector<VUXTriangleGroup> groups;
};

/// Cuts the area of a set of polygons, by the even-odd rule, into triangles. iPoints holds x, y pairs, polygon after
/// polygon. There is no group for a negative count or a coordinate that is not finite.
VUXTessellation Tesselation(const float* iPoints, int iNbPolygons, const int* iCounts);
