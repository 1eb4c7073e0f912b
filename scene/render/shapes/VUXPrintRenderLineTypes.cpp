/*
 * Repeats a line type's period of dashes, dots and shapes along a line until its length is used
 * up. Draw2DAdvancedLineType looks the type up in _udlLineTypeTable and has LayLineType lay each
 * segment by itself, so the pattern starts afresh at every point of the line. A shape is copied,
 * scaled, rotated to the segment's direction and moved to the pen. Dashes, dots and shapes alike
 * end in ClipPoints.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

#include "framework/common/Units.h"
#include "host/scene/attributes/VUXUDLTables.h"
#include "scene/render/LineModes.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::AsPoints3D;
using vuxprt::Point2f;
using vuxprt::single::kPi;

namespace {

using Vertices = std::vector<VUXMathPointf>;

// Rests on a vertex being three floats without padding, as scaling and rotation step through the
// array in threes.
float* WritableTriples(Vertices& ioVertices) { return reinterpret_cast<float*>(ioVertices.data()); }

int CountOf(const Vertices& iVertices) { return static_cast<int>(iVertices.size()); }

Point2f Flat(const VUXMathPointf& iVertex) { return {iVertex.x, iVertex.y}; }

/// From -pi/2 to 3pi/2.
float DirectionOf(Point2f iVector) {
    // A vertical vector has no quotient to take the arctangent of. Otherwise atan covers only the
    // right half, so pi is added for the left: (1, -1) gives -pi/4 and (-1, -1) gives 5pi/4.
    if (iVector.x == 0) return iVector.y > 0 ? kPi / 2 : -kPi / 2;
    return std::atan(iVector.y / iVector.x) + (iVector.x < 0 ? kPi : 0);
}

std::size_t VertexTotal(std::span<const unsigned int> iCounts) {
    return std::accumulate(iCounts.begin(), iCounts.end(), std::size_t{0});
}

Vertices ScaledCopy(const float* iCoordinates, std::size_t iNbVertices, const VUX3x3Matrix& iMatrix) {
    const auto source = AsPoints3D(iCoordinates, static_cast<int>(iNbVertices));
    Vertices copy(source.begin(), source.end());
    // Of the matrix only the scaling is used; direction and place come from the angle and the
    // origin.
    VUXPrintRender::GetScaledPattern(iMatrix.GetScaling(), WritableTriples(copy), CountOf(copy));
    return copy;
}

/// The ends, in pairs, of the segments of polylines that lie one after the other.
Vertices SegmentsOf(const float* iCoordinates, std::span<const unsigned int> iCounts) {
    Vertices ends;
    for (const unsigned int count : iCounts) {
        const auto polyline = AsPoints3D(iCoordinates, static_cast<int>(count));
        for (std::size_t end = 1; end < polyline.size(); ++end)
            ends.insert(ends.end(), {polyline[end - 1], polyline[end]});
        // Goes on to the next polyline, three floats a vertex. Counts of 3 and 2 yield the
        // segments 0-1, 1-2 and 3-4, and none between vertices 2 and 3.
        iCoordinates += 3 * polyline.size();
    }
    return ends;
}

/// What lies of each segment at an x of at most iLimit.
Vertices CutAt(float iLimit, const Vertices& iEnds) {
    Vertices kept;
    for (std::size_t first = 0; first + 1 < iEnds.size(); first += 2) {
        VUXMathPointf from = iEnds[first];
        VUXMathPointf to = iEnds[first + 1];
        if (std::max(from.x, to.x) > iLimit) {
            // A segment that starts at the limit and goes beyond it is dropped too. After this
            // test one end lies below the limit and the other above, so to.x - from.x cannot be
            // zero.
            if (std::min(from.x, to.x) >= iLimit) continue;
            // With a limit of 3, the segment from (2, 2) to (4, 0) is cut at y = 2 - 2 * 1 / 2 =
            // 1, which leaves (2, 2) to (3, 1).
            const VUXMathPointf cut(iLimit, from.y + (to.y - from.y) * (iLimit - from.x) / (to.x - from.x), 0);
            (from.x > iLimit ? from : to) = cut;
        }
        kept.insert(kept.end(), {from, to});
    }
    return kept;
}

}  // namespace

VUXUDLLineTypeTable* GetUDLLineTypeTable() {
    constexpr float kChevronLength = 4;
    // One outline, (0, 0), (2, 2), (4, 0), serves both shapes. The numbers beside it are vertex
    // counts for polylines but vertex indices for triangles.
    const std::vector<float> chevron{0, 0, 0, kChevronLength / 2, kChevronLength / 2, 0, kChevronLength, 0, 0};
    auto table = VUXMakeRef<VUXUDLLineTypeTable>();
    const unsigned open = table->AddUDLShape({kUDLShapePolylines, {3}, chevron});
    const unsigned filled = table->AddUDLShape({kUDLShapeTriangles, {0, 1, 2}, chevron});
    // A negative length marks a shape, and its size is the room the shape takes. This period is
    // therefore 8 units long: an open chevron, then a filled one.
    table->AddUDLLineType(
        {.elements = {{.length = -kChevronLength, .shapeId = open}, {.length = -kChevronLength, .shapeId = filled}}});
    return table.Detach();
}

// E_FAIL makes ImmediateDraw2DLine draw a plain line instead.
HRESULT VUXPrintRender::Draw2DAdvancedLineType(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag) {
    VUXUDLLineType lineType;
    if (!iPoints || iNbPoints < 2 || !_udlLineTypeTable) return E_FAIL;
    if (FAILED(_udlLineTypeTable->GetUDLLineType(_udlLineType, lineType))) return E_FAIL;

    HRESULT status = S_OK;
    vuxprt::ForEachStrip(vuxprt::AsPoints(iPoints, iNbPoints), iMode, [&](Points iStrip) {
        // ForEachStrip is not told of a failure, so the status is tested here to leave the
        // remaining strips alone.
        for (std::size_t end = 1; end < iStrip.size() && SUCCEEDED(status); ++end) {
            status = LayLineType(lineType, iStrip[end - 1], iStrip[end], iFlag);
        }
    });
    return status;
}

// On a segment of length 10, a dash of 3, a dot and a shape of length -2 bring the room to 7, 7
// and 5 in the first period and to 2, 2 and 0 in the second, where the line ends.
HRESULT VUXPrintRender::LayLineType(const VUXUDLLineType& iLineType, Point2f iFrom, Point2f iTo, TessFlag iFlag) {
    const float angle = DirectionOf(iTo - iFrom);
    const Point2f direction{std::cos(angle), std::sin(angle)};
    Point2f pen = iFrom;
    for (float room = vuxprt::Distance(iFrom, iTo); room > 0;) {
        // Compared once the period is laid. In single precision a period of 1 leaves a room of
        // 100000000 unchanged, as floats lie 8 apart there, and that ends in E_FAIL as well.
        const float roomBefore = room;
        for (const VUXUDLElement& element : iLineType.elements) {
            // A dash is cut to the room left. A shape takes its whole length, which may bring the
            // room below zero and so ends the line.
            const float advance = element.length > 0 ? std::min(element.length, room) : -element.length;
            const Point2f next = pen + advance * direction;
            if (element.length > 0) {
                ClipPoints(ComeFrom::Line, std::array{pen, next});
            } else if (element.length == 0) {
                ClipPoints(ComeFrom::Marker, std::array{pen}, {.symbol = kSymbolDot}, 0);
            } else if (FAILED(DrawLineTypeShape(element, pen, angle, room, iFlag))) {
                return E_FAIL;
            }
            pen = next;
            room -= advance;
            if (room <= 0) break;
        }
        // A period that takes up no room would be repeated for ever.
        if (!(room < roomBefore)) return E_FAIL;
    }
    return S_OK;
}

// An unknown shape id is the only failure. A shape of another type, or polylines whose counts ask
// for more vertices than there are, draws nothing but still takes up its length on the line.
HRESULT VUXPrintRender::DrawLineTypeShape(const VUXUDLElement& iElement, Point2f iOrigin, float iAngle, float iRoom,
                                          TessFlag iFlag) {
    VUXUDLShape shape;
    if (FAILED(_udlLineTypeTable->GetUDLShape(iElement.shapeId, shape))) return E_FAIL;
    const VUX3x3Matrix matrix(iElement.matrix.data());
    const float origin[] = {iOrigin.x, iOrigin.y};
    const auto nbIndices = static_cast<unsigned int>(shape.indices.size());
    const auto nbVertices = static_cast<unsigned int>(shape.coordinates.size() / 3);

    if (shape.type == kUDLShapeTriangles) {
        ImmediateDraw2DAdvancedLineTypeWithTriangles(shape.indices.data(), nbIndices / 3, shape.coordinates.data(),
                                                     nbVertices, iAngle, origin, matrix, iFlag);
    } else if (shape.type == kUDLShapePolylines && VertexTotal(shape.indices) <= nbVertices) {
        ImmediateDraw2DAdvancedLineTypeWithPolyLines(static_cast<int>(nbIndices), shape.indices.data(),
                                                     shape.coordinates.data(), iAngle, origin, matrix, iFlag, iRoom,
                                                     -iElement.length);
    }
    return S_OK;
}

void VUXPrintRender::ImmediateDraw2DAdvancedLineTypeWithPolyLines(int iNbPolylines, const unsigned int* iVertexCounts,
                                                                  const float* iCoordinates, const float& iAngle,
                                                                  const float* iOrigin, const VUX3x3Matrix& iMatrix,
                                                                  TessFlag iFlag, const float& iLimit,
                                                                  const float& iShapeLength) {
    if (iNbPolylines < 1 || !iVertexCounts || !iCoordinates || !iOrigin) return;
    const std::span counts(iVertexCounts, iNbPolylines);
    const Vertices scaled = ScaledCopy(iCoordinates, VertexTotal(counts), iMatrix);
    // A chevron of length 4 is drawn whole with 10 units of room and cut when 3 are left.
    if (iShapeLength <= iLimit) {
        DrawPatternSegments(SegmentsOf(vuxprt::AsTriples(scaled), counts), iAngle, {iOrigin[0], iOrigin[1]}, iFlag);
    } else {
        DrawClippedPatternWithPolyLines(vuxprt::AsTriples(scaled), iNbPolylines, iVertexCounts, iLimit, iAngle,
                                        iOrigin);
    }
}

void VUXPrintRender::ImmediateDraw2DAdvancedLineTypeWithTriangles(const unsigned int* iIndices,
                                                                  unsigned int iNbTriangles, const float* iCoordinates,
                                                                  unsigned int iNbVertices, const float& iAngle,
                                                                  const float* iOrigin, const VUX3x3Matrix& iMatrix,
                                                                  TessFlag) {
    if (!iIndices || !iCoordinates || !iOrigin) return;
    Vertices vertices = ScaledCopy(iCoordinates, iNbVertices, iMatrix);
    // Done before the origin is added, so that the shape turns about its own zero point.
    GetRotatedPattern(WritableTriples(vertices), CountOf(vertices), iAngle);
    const auto placed = [&](unsigned int iIndex) { return Point2f{iOrigin[0], iOrigin[1]} + Flat(vertices[iIndex]); };

    for (std::span rest(iIndices, std::size_t{3} * iNbTriangles); !rest.empty(); rest = rest.subspan(3)) {
        // An index past the vertices costs only its own triangle.
        if (std::ranges::max(rest.first(3)) >= vertices.size()) continue;
        const std::array triangle{placed(rest[0]), placed(rest[1]), placed(rest[2])};
        ClipPoints(ComeFrom::Polygon, triangle, {.filled = kFillSolid});
    }
}

void VUXPrintRender::DrawClippedPatternWithPolyLines(const float* iCoordinates, int iNbPolylines,
                                                     const unsigned int* iVertexCounts, const float& iLimit,
                                                     const float& iAngle, const float* iOrigin) {
    if (iNbPolylines < 1 || !iVertexCounts || !iCoordinates || !iOrigin) return;
    const Vertices ends = SegmentsOf(iCoordinates, std::span(iVertexCounts, iNbPolylines));
    // The limit is an x, which runs along the line only until the pattern is rotated, so the cut
    // has to come first.
    DrawPatternSegments(CutAt(iLimit, ends), iAngle, {iOrigin[0], iOrigin[1]}, kTessSegments);
}

void VUXPrintRender::DrawPatternSegments(Vertices iEnds, float iAngle, Point2f iOrigin, TessFlag iFlag) {
    GetRotatedPattern(WritableTriples(iEnds), CountOf(iEnds), iAngle);
    for (std::size_t first = 0; first + 1 < iEnds.size(); first += 2) {
        const std::array segment{iOrigin + Flat(iEnds[first]), iOrigin + Flat(iEnds[first + 1])};
        // Far from zero the float sum can merge two ends: at an origin of 100000, where floats lie
        // 1/128 apart, a segment 0.001 long can shrink to a point.
        if (segment[0] != segment[1]) ClipPoints(ComeFrom::Line, segment, {.lineFlag = iFlag});
    }
}

// Turns about (0, 0), from the x axis towards the y axis: a quarter turn takes (1, 0) to (0, 1).
// The third coordinate is set to 0.
void VUXPrintRender::GetRotatedPattern(float* ioCoordinates, const int& iNbVertices, const float& iAngle) {
    const float cosine = std::cos(iAngle);
    const float sine = std::sin(iAngle);
    for (int vertex = 0; ioCoordinates && vertex < iNbVertices; ++vertex, ioCoordinates += 3) {
        const float x = ioCoordinates[0];
        const float y = ioCoordinates[1];
        std::ranges::copy(std::array{x * cosine - y * sine, x * sine + y * cosine, 0.0f}, ioCoordinates);
    }
}

void VUXPrintRender::GetScaledPattern(const float& iFactor, float* ioCoordinates, const int& iNbVertices) {
    if (!ioCoordinates || iNbVertices < 1) return;
    for (float& coordinate : std::span(ioCoordinates, std::size_t{3} * iNbVertices)) coordinate *= iFactor;
}
