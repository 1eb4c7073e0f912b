/*
 * Cuts polygons into triangles with the GLU tessellator. Tesselation checks and copies the input,
 * Triangulate hands each point to GLU as an index, and GLU answers through the callbacks. These
 * append groups, indices and extra points to the one result that travels along as polygon data.
 * The points can grow while GLU runs, so vertices are named by index and not by address, which a
 * growing vector would make stale.
 */
#include "host/scene/tessellation/VUXTessellation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <span>

#include <GL/glu.h>

namespace {

// A vertex travels through GLU as its index, which counts from 1 and so is never taken for a null pointer.
void* AsVertex(std::size_t iIndex) { return reinterpret_cast<void*>(iIndex); }
int AsIndex(void* iVertex) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(iVertex)); }

// GL_TRIANGLES, GL_TRIANGLE_STRIP and GL_TRIANGLE_FAN are 4, 5 and 6, the values of the enum, so
// the cast needs no table.
void OnBegin(GLenum iKind, VUXTessellation* ioResult) {
    ioResult->groups.push_back({static_cast<VUXTriangleGroupKind>(iKind), {}});
}

// Relies on OnBegin having opened a group, since back() of an empty vector is undefined.
void OnVertex(void* iVertex, VUXTessellation* ioResult) { ioResult->groups.back().indices.push_back(AsIndex(iVertex)); }

void OnCombine(GLdouble iAt[3], void* iNeighbours[4], GLfloat[4], void** oVertex, VUXTessellation* ioResult) {
    // Points that coincide, such as the two ends of a closed polygon, need no new one.
    const VUXMathPoint2Df point(static_cast<float>(iAt[0]), static_cast<float>(iAt[1]));
    // The test runs after rounding to float, so a crossing that rounds onto the first neighbour
    // shares its index too.
    if (iNeighbours[0] && ioResult->points[AsIndex(iNeighbours[0]) - 1] == point) {
        *oVertex = iNeighbours[0];
        return;
    }
    // Pushing first makes the size the new index: after four points the added one is number 5.
    ioResult->points.push_back(point);
    *oVertex = AsVertex(ioResult->points.size());
}

template <class Callback>
void SetCallback(GLUtesselator* ioTessellator, GLenum iEvent, Callback* iCallback) {
    gluTessCallback(ioTessellator, iEvent, reinterpret_cast<_GLUfuncptr>(iCallback));
}

void Triangulate(GLUtesselator* ioTessellator, std::span<const int> iCounts, VUXTessellation& ioResult) {
    SetCallback(ioTessellator, GLU_TESS_BEGIN_DATA, OnBegin);
    SetCallback(ioTessellator, GLU_TESS_VERTEX_DATA, OnVertex);
    SetCallback(ioTessellator, GLU_TESS_COMBINE_DATA, OnCombine);
    gluTessNormal(ioTessellator, 0, 0, 1);

    // No winding rule is set, so GLU keeps its default, the odd one: a contour inside another cuts
    // a hole.
    gluTessBeginPolygon(ioTessellator, &ioResult);
    std::size_t next = 0;
    for (const int count : iCounts) {
        gluTessBeginContour(ioTessellator);
        for (int i = 0; i < count; ++i) {
            // The increment comes before the index is passed, so the point at position 0 goes to
            // GLU as 1.
            const VUXMathPoint2Df point = ioResult.points[next++];
            GLdouble coordinates[3] = {point.x, point.y, 0};
            gluTessVertex(ioTessellator, coordinates, AsVertex(next));
        }
        gluTessEndContour(ioTessellator);
    }
    gluTessEndPolygon(ioTessellator);
}

}  // namespace

VUXTessellation Tesselation(const float* iPoints, int iNbPolygons, const int* iCounts) {
    if (!iPoints || !iCounts || iNbPolygons < 1) return {};
    const std::span<const int> counts(iCounts, iNbPolygons);
    // min needs at least one element, which the test of iNbPolygons above ensures.
    if (std::ranges::min(counts) < 0) return {};

    VUXTessellation result;
    // The size_t start value makes the sum run in that type, so many large counts do not overflow
    // an int.
    const std::size_t total = std::accumulate(counts.begin(), counts.end(), std::size_t{0});
    for (std::size_t i = 0; i < total; ++i) {
        const VUXMathPoint2Df& point = result.points.emplace_back(iPoints[2 * i], iPoints[2 * i + 1]);
        // Drops the points copied so far as well, so the caller gets a wholly empty result.
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    }
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> tessellator(gluNewTess(), gluDeleteTess);
    // Without a tessellator the points still come back, but with no groups.
    if (tessellator) Triangulate(tessellator.get(), counts, result);
    return result;
}
