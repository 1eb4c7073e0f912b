/*
 * Turns raw point arrays into faces with winding numbers in two passes of the host's polygon
 * operators. Each polygon is first made simple on its own, then the edges of the results go as
 * bars of one operand into a single union, whose faces are copied out for the caller. Both passes
 * share one arithmetic object, which gets the coordinate range before either runs.
 */
#include "framework/helpers/PolygonSimplification.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/geometry/Bounds2f.h"
#include "framework/geometry/CallerArray.h"
#include "framework/geometry/Widening.h"
#include "host/clipping/VUXPolyBooleans.h"

using namespace vuxprt;

namespace {

using Polygon = std::span<const Point2f>;

constexpr int kArithmeticMode = 1;
constexpr int kOperand = 0;

std::vector<Polygon> SplitPolygons(int iPolygonCount, const int* iCounts, const float* iPoints) {
    std::vector<Polygon> polygons;
    // Counts 4 and 3 make the second polygon start at float 8. The spans refer to the caller's
    // array, which must outlive them.
    for (int i = 0; i < iPolygonCount; ++i) iPoints += 2 * polygons.emplace_back(AsPoints(iPoints, iCounts[i])).size();
    return polygons;
}

/// The longer side of the box around the polygons and the origin.
double ExtentOf(const std::vector<Polygon>& iPolygons) {
    // With the origin in the box, the result is no smaller than the magnitude of any finite
    // coordinate: x from 10 to 30 counts as 30 wide, not 20. No polygons give 0.
    Bounds2f bounds{.min = {}, .max = {}};
    for (const Polygon polygon : iPolygons) {
        for (const Point2f point : polygon) {
            if (std::isfinite(point.x) && std::isfinite(point.y)) bounds.Add(point);
        }
    }
    // Widened before subtracting, since the difference of two large floats can overflow.
    return std::max(double{bounds.max.x} - bounds.min.x, double{bounds.max.y} - bounds.min.y);
}

HRESULT AddPolygonToBooleanOperator(const VUXPolyPolygon2D& iPolygon, VUXPolyBooleanOper2D& ioOperator) {
    std::vector<int> vertices;
    for (const VUXMathPoint2D& vertex : iPolygon.vertices) vertices.push_back(ioOperator.AddVertex(vertex));

    for (const VUXPolyPolygon2D::Face& face : iPolygon.faces) {
        for (const VUXPolyPolygon2D::Loop& loop : face) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                // The modulo closes the loop: three vertices give the bars 0-1, 1-2 and 2-0.
                const int next = loop[(i + 1) % loop.size()];
                if (FAILED(ioOperator.AddBar(vertices[loop[i]], vertices[next], kOperand, 1))) return E_FAIL;
            }
        }
    }
    return S_OK;
}

void AppendFaceRecord(const VUXPolyPolygon2D& iPolygon, int iFace, int iWindingNumber, VUXRawCollPV& ioFaces) {
    std::vector<int> counts;
    std::vector<float> coordinates;
    for (const VUXPolyPolygon2D::Loop& loop : iPolygon.faces[iFace]) {
        counts.push_back(static_cast<int>(loop.size()));
        for (const int vertex : loop) {
            coordinates.push_back(static_cast<float>(iPolygon.vertices[vertex].x));
            coordinates.push_back(static_cast<float>(iPolygon.vertices[vertex].y));
        }
    }
    if (coordinates.empty()) return;
    ioFaces.Append(new VUXPrintSimplifiedFace{static_cast<int>(counts.size()), NewCallerArray(counts),
                                              NewCallerArray(coordinates), iWindingNumber});
}

}  // namespace

HRESULT SimplifyPolygonAndGetWindingNumber(int iPolygonCount, const int* iCounts, const float* iPoints,
                                           VUXRawCollPV& oFaces) {
    if (iPolygonCount > 0 && (!iCounts || !iPoints)) return E_FAIL;
    const std::vector<Polygon> polygons = SplitPolygons(iPolygonCount, iCounts, iPoints);
    VUXPolyExactArithmetic arithmetic(kArithmeticMode);
    arithmetic.SetMaxCoord(ExtentOf(polygons));

    VUXPolyPolygon2D result;
    VUXPolyBooleanOper2D booleanOperator(arithmetic, result);
    for (const Polygon polygon : polygons) {
        VUXPolyPolygon2D simple;
        // A polygon that cannot be made simple is skipped, and the others go on.
        if (FAILED(VUXPolyBuildSimplePolygonOper2D(arithmetic).Run(Widened(polygon), simple))) continue;
        if (FAILED(AddPolygonToBooleanOperator(simple, booleanOperator))) return E_FAIL;
    }

    const HRESULT status = booleanOperator.Run(VUXPolyBooleanOper2D::kUnion);
    // Nothing has been appended to oFaces yet, so a failure leaves it as it was.
    if (FAILED(status)) return status;
    for (int face = 0; face < std::ssize(result.faces); ++face) {
        AppendFaceRecord(result, face, booleanOperator.GetWindingNumber(face, kOperand), oFaces);
    }
    return status;
}
