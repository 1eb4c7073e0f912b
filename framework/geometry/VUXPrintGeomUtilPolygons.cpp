/*
 * Clips polygons against other polygons and puts the scattered vertices of a convex polygon in
 * order. Clipping takes the subject polygons one at a time and collects the pieces that come back,
 * either in flat count and coordinate arrays or in a polygon set. Input that cannot be used is
 * turned away before an output is written. The vertex sort is separate: it fixes a first edge and
 * then walks round the outline from there.
 */
#include <limits>
#include <memory>

#include "framework/geometry/Bounds2f.h"
#include "framework/geometry/CallerArray.h"
#include "framework/geometry/PolygonClipper.h"
#include "framework/geometry/PolygonSets.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/clipping/VUXPrintPolygonTools.h"
#include "host/clipping/VUXPrt2DClippingTool.h"

using namespace vuxprt;

namespace {

/// An edge no longer than this has no direction.
constexpr double kShortEdge = 1e-5;
/// The cross product from which a turn counts as one to the left.
constexpr double kLeftTurn = 1e-6;

// The region is moved into the tool, which therefore does not depend on a local that ends here.
VUXPrt2DClippingTool ToolFor(int iCount, const float* iPoints) {
    VUXPrt2DPolyPolygon region;
    region.AddFloatPolygon(iCount, iPoints, 0);
    return VUXPrt2DClippingTool(std::move(region));
}

VUXPrt2DElementList ClipPolygon(const VUXPrt2DClippingTool& iTool, int iCount, const float* iPoints) {
    VUXPrt2DElementList pieces;
    // The temporary reference lasts until the end of the statement, so the polygon outlives the
    // call that clips it.
    iTool.ClipPrt2DElement(VUXMakeRef<VUXPrt2DPolygon>(iCount, iPoints).Get(), pieces);
    return pieces;
}

/// The points that the counts take, a negative count taking none; no point at all unless the counts add up to one.
std::span<const Point2f> PointsCounted(std::span<const int> iCounts, const float* iPoints) {
    // The sums are long long because int counts could overflow when added. For counts 3, -1 and 4
    // the sum is 6, but 7 points are taken.
    long long sum = 0;
    long long taken = 0;
    for (const int count : iCounts) {
        sum += count;
        taken += std::max(count, 0);
    }
    // A point is two floats, so half the int range is the most whose float count still fits an
    // int.
    if (sum < 1 || taken > std::numeric_limits<int>::max() / 2) return {};
    return AsPoints(iPoints, static_cast<int>(taken));
}

// A vector of length zero makes this 0/0, which is not a number and spoils comparisons.
// StraightestContinuation therefore checks the lengths first.
double Cosine(const VUXMathVector2D& iA, const VUXMathVector2D& iB) { return iA.Dot(iB) / (iA.Norm() * iB.Norm()); }

/// Puts a counter-clockwise edge of the convex polygon into the first two places.
void ChooseFirstEdge(std::vector<VUXMathPoint2D>& ioVertices, const VUXMathPoint2D& iCentroid) {
    // Seen from a vertex, the one that lies farthest off the way to the centre is a neighbour.
    const VUXMathVector2D outwards = ioVertices[0] - iCentroid;
    // In the unit square, seen from (0, 0), the neighbours (1, 0) and (0, 1) score about -0.71 and
    // the opposite corner (1, 1) scores -1, so a neighbour wins.
    const auto outwardness = [&](const VUXMathPoint2D& iVertex) { return Cosine(outwards, iVertex - ioVertices[0]); };
    std::swap(ioVertices[1], *std::ranges::max_element(ioVertices.begin() + 1, ioVertices.end(), {}, outwardness));
    // The edge must have the centre on its left. From (0, 0) to (1, 0) the cross product is 0.5
    // and the edge stays; from (0, 0) to (0, 1) it is -0.5 and the two ends are swapped.
    if (outwards.Cross(ioVertices[1] - ioVertices[0]) < kLeftTurn) std::swap(ioVertices[0], ioVertices[1]);
}

/// Of the vertices from iPlace on, the one that continues the edge before iPlace with the least turn.
std::size_t StraightestContinuation(const std::vector<VUXMathPoint2D>& iVertices, std::size_t iPlace) {
    // Needs two vertices already placed, so iPlace must be at least 2. The least turn is the
    // largest cosine, and on a convex outline no vertex is skipped by taking it.
    const VUXMathVector2D edge = iVertices[iPlace - 1] - iVertices[iPlace - 2];
    // An edge this short gives no usable direction, so the vertex already in this place stays.
    if (edge.Norm() <= kShortEdge) return iPlace;
    std::size_t best = iPlace;
    double bestCosine = -std::numeric_limits<double>::infinity();
    for (std::size_t i = iPlace; i < iVertices.size(); ++i) {
        const VUXMathVector2D next = iVertices[i] - iVertices[iPlace - 1];
        // A candidate on top of the last placed vertex has no direction either. The search ends
        // there with the best found so far.
        if (next.Norm() <= kShortEdge) break;
        if (const double cosine = Cosine(edge, next); cosine >= bestCosine) {
            best = i;
            bestCosine = cosine;
        }
    }
    return best;
}

}  // namespace

Clipping_State ClipPolyPolygonWithPolygon(int iNbPolygons, const int* iCounts, const float* iPoints, int iNbClipPoints,
                                          const float* iClipPoints, int iDoClip, int& oNbPolygons, int*& oCounts,
                                          int& oTotal, float*& oPoints) {
    if (iNbPolygons < 1 || !iCounts) return ClippingInvalid;
    const std::span<const int> counts(iCounts, iNbPolygons);
    std::span<const Point2f> points = PointsCounted(counts, iPoints);
    // A coordinate that is infinite or not a number would reach the bounds, so one test covers the
    // whole input.
    if (points.empty() || !BoundsOf(points).IsFinite()) return ClippingInvalid;

    const auto handOut = [&](std::span<const int> iResultCounts, std::span<const float> iResultPoints, int iTotal) {
        // The counts are held by a smart pointer until the second allocation has succeeded;
        // otherwise they would leak if it threw.
        std::unique_ptr<int[]> resultCounts(NewCallerArray(iResultCounts));
        oPoints = NewCallerArray(iResultPoints);
        oCounts = resultCounts.release();
        oNbPolygons = static_cast<int>(iResultCounts.size());
        oTotal = iTotal;
    };
    if (!iDoClip) {
        handOut(counts, {iPoints, 2 * points.size()}, PointCount(points));
        return ClippingInside;
    }

    const VUXPrt2DClippingTool tool = ToolFor(iNbClipPoints, iClipPoints);
    std::vector<int> keptCounts;
    std::vector<float> keptPoints;
    for (const int count : counts) {
        // Such a count took no points in PointsCounted either, so the span must not be advanced
        // for it.
        if (count < 1) continue;
        for (const VUXRef<VUXPrt2DElement>& piece : ClipPolygon(tool, count, AsFloats(points))) {
            const VUXPrt2DElementData data = piece->GetData();
            keptCounts.push_back(data.GetPointCount());
            keptPoints.insert(keptPoints.end(), data.points.begin(), data.points.end());
        }
        // Moves on to the points of the next polygon, which follow directly in the same array.
        points = points.subspan(count);
    }
    handOut(keptCounts, keptPoints, static_cast<int>(keptPoints.size()));
    // ClippingPartial is also the answer when the clip polygon took nothing away.
    return keptCounts.empty() ? ClippingOutside : ClippingPartial;
}

Clipping_State ClipPolyPolygonWithPolygons(const VUXPrint2DfPolyPolygons& iSubject,
                                           const VUXPrint2DfPolyPolygons& iClip, int iDoClip,
                                           VUXPrint2DfPolyPolygons*& oResult) {
    Bounds2f box;
    // The box itself is not used further. It only shows that there are points and that their
    // coordinates are finite.
    if (!iSubject.ComputeBoundingBox(box.min.x, box.max.x, box.min.y, box.max.y) || !box.IsFinite()) {
        return ClippingInvalid;
    }
    if (!iDoClip) {
        oResult = new VUXPrint2DfPolyPolygons(iSubject);
        return ClippingInside;
    }

    PolygonClipper clipper(iClip);
    if (!clipper.IsValid()) return ClippingInvalid;
    PolygonSetBuilder kept;
    for (int i = 1; i <= iSubject.GetNbPolygons(); ++i) {
        // One subject polygon may yield several pieces or none; the builder takes them in turn.
        clipper.Clip(PolygonPoints(iSubject, i), [&](std::span<const Point2f> iPiece) { kept.Add(iPiece); });
    }
    // oResult is written only with ClippingInside or ClippingPartial, and then holds a new set
    // that the caller owns.
    if (kept.IsEmpty()) return ClippingOutside;
    oResult = new VUXPrint2DfPolyPolygons(kept.Build());
    return ClippingPartial;
}

unsigned char IntersectPolygons(const float* iA, int iNbA, const float* iB, int iNbB,
                                VUXPrint2DfPolyPolygons& oResult) {
    oResult.Empty();
    // A missing polygon sets no limit: if only one is given, it becomes the result unclipped.
    const bool hasA = iA && iNbA != 0;
    const bool hasB = iB && iNbB != 0;
    if (hasA && hasB) {
        PolygonSetBuilder common;
        // The second polygon is passed without its last point, so a count of 5 becomes 4. The
        // maximum keeps a negative count from going below zero.
        for (const VUXRef<VUXPrt2DElement>& piece : ClipPolygon(ToolFor(iNbA, iA), std::max(iNbB, 1) - 1, iB)) {
            const VUXPrt2DElementData data = piece->GetData();
            common.Add(AsPoints(data.points.data(), data.GetPointCount()));
        }
        if (!common.IsEmpty()) oResult = common.Build();
    } else if (hasA) {
        oResult.AddPolygon(iNbA, iA);
    } else if (hasB) {
        oResult.AddPolygon(iNbB, iB);
    }
    return oResult.GetNbPolygons() > 0;
}

HRESULT Sort2DPolygonVertex(float* ioX, float* ioY, int* ioNbPoints) {
    if (!ioNbPoints || *ioNbPoints < 2) return E_FAIL;
    VUXPrint2DfPointsBufByAxes buffer(*ioNbPoints, ioX, ioY);
    *ioNbPoints = buffer.RemoveDuplicateVertices();
    // Removing duplicates may leave too few points. The caller's count has already been lowered by
    // then.
    if (*ioNbPoints < 2) return E_FAIL;
    if (*ioNbPoints == 2) return S_FALSE;

    std::vector<VUXMathPoint2D> vertices = buffer.GetPoints();
    ChooseFirstEdge(vertices, VUXMathPoint2D(VUXPrintPolygonTools(buffer).GetCentroid()));
    // Covers only the places from the third on; swaps made while choosing the first edge do not
    // count.
    bool wasInOrder = true;
    // Works like a selection sort: the vertices before i are final, and the one that continues
    // them is swapped into place i.
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        const std::size_t next = StraightestContinuation(vertices, i);
        wasInOrder = wasInOrder && next == i;
        std::swap(vertices[i], vertices[next]);
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        ioX[i] = static_cast<float>(vertices[i].x);
        ioY[i] = static_cast<float>(vertices[i].y);
    }
    return wasInOrder ? S_FALSE : S_OK;
}
