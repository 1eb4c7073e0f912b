/*
 * Clips lines in space and sends what is left to the page. ImmediateDraw3DLine splits its points
 * into strips for Clip3DPolylineAndDraw, which cuts them at the clipping planes and passes each
 * piece to the clipping volumes, to cropping or straight to the page. Against volumes, a segment
 * is divided at the faces it meets, and every other piece is kept. Markers take another way: they
 * are drawn flat, in a frame of their own at each point.
 */
#include <algorithm>
#include <utility>

#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/scene/reps/VUXVisFilters.h"
#include "scene/render/LineModes.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::AsPoints3D;

namespace {

/// A line of more points is taken for a curve under PRINT_3DLINE_LINETYPE_CONTINUE.
constexpr int kMaxPointsOfStraightLine = 10;

/// The parameters, each once, at which a line meets the faces of the volumes. Counting a parameter once keeps a line
/// through an edge from crossing both of its triangles.
std::vector<float> CrossingsOf(const VUXMathPoint& iOrigin, const VUXMathVector& iDirection,
                               const l_VUXVisClippingVolumesFilter& iFilter) {
    std::vector<float> crossings;
    for (const VUXVisClippingVolume& volume : iFilter.GetVolumes()) {
        const auto vertex = [&](std::size_t iIndex) { return VUXMathPoint(&volume.GetVertices()[3 * iIndex]); };
        for (const VUXVisClippingVolume::Triangle& triangle : volume.GetTriangles()) {
            const auto corners = std::span(triangle).subspan(VUXVisClippingVolume::kFirstIndex, 3);
            // A triangle that names a vertex past the end is passed over, and the rest of the
            // volume still counts.
            if (std::ranges::max(corners) >= volume.GetNbVertices()) continue;
            float t = 0, u = 0, v = 0;
            const bool hit = RayTriangleIntersection(iOrigin, iDirection, vertex(corners[0]), vertex(corners[1]),
                                                     vertex(corners[2]), t, u, v);
            if (hit && std::ranges::find(crossings, t) == crossings.end()) crossings.push_back(t);
        }
    }
    return crossings;
}

/// A segment divided where it enters or leaves a volume.
struct DividedSegment {
    std::vector<VUXMathPointf> points;
    bool startsInside = false;
};

DividedSegment Divide(const VUXMathPointf& iStart, const VUXMathPointf& iEnd,
                      const l_VUXVisClippingVolumesFilter& iFilter) {
    // Not normalised, so t is 0 at iStart and 1 at iEnd.
    const VUXMathVectorf direction = iEnd - iStart;
    std::vector<VUXMathPointf> points{iStart};
    int ahead = 0;
    int behind = 0;
    for (const float t : CrossingsOf(VUXMathPoint(iStart), VUXMathVector(direction), iFilter)) {
        // Crossings outside the segment count too, for they help to tell whether it starts inside.
        // One exactly at the start counts as behind.
        ++(t <= 0 ? behind : ahead);
        const VUXMathPointf crossing = iStart + t * direction;
        if (t > 0 && IsPointOnLineSegment(iStart, iEnd, crossing)) points.push_back(crossing);
    }
    points.push_back(iEnd);
    // The crossings come in the order of the triangles. The pieces alternate between inside and
    // outside only once the points are sorted.
    SortPointsOnLine(points);
    // For a volume from x = 4 to 6, a segment from 5 to 15 crosses at t = -0.1 and 0.1, once on
    // either side, and starts inside. One from 0 to 10 crosses at 0.4 and 0.6, both ahead, and
    // starts outside.
    return {std::move(points), ahead > 0 && behind > 0 && (ahead % 2 == 1 || behind % 2 == 1)};
}

}  // namespace

void VUXPrintRender::ImmediateDraw3DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag) {
    VUX3DViewpoint* viewpoint = Get3DViewpoint();
    if (!viewpoint || !iPoints || iNbPoints < 2) return;
    // With _lineTypeContinue set, 11 points sent as kTessSegments become a curve, while 10 stay as
    // they are.
    const bool isCurve = _lineTypeContinue && iFlag == kTessSegments && iNbPoints > kMaxPointsOfStraightLine;
    const TessFlag flag = isCurve ? kTessCurve : iFlag;

    const int projection = viewpoint->GetProjectionType();
    const bool isAxis = flag == kTessAxis && iNbPoints == 2;
    // Changes the shared viewpoint for this axis alone. The old projection is put back at the end,
    // so no return may come in between.
    if (isAxis && projection == VUX3DViewpoint::kPerspective) viewpoint->SetProjectionType(VUX3DViewpoint::kParallel);
    _fromLine = 1;
    vuxprt::ForEachStrip(AsPoints3D(iPoints, iNbPoints), iMode, [&](Points3D iStrip) {
        Clip3DPolylineAndDraw(vuxprt::AsTriples(iStrip), static_cast<int>(iStrip.size()), flag);
    });
    _fromLine = 0;
    viewpoint->SetProjectionType(projection);
}

void VUXPrintRender::ImmediateDraw3DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol) {
    if (!Get3DViewpoint()) return;
    constexpr float kOrigin[] = {0, 0};
    for (const VUXMathPointf& point : AsPoints3D(iPoints, iNbPoints)) {
        // The child's frame is set at the point, which is why the marker itself is drawn at (0,
        // 0). Each push needs its pop before the next point.
        VUXPrintRender* child = PushFacingFrame(FacingFrameAt(point));
        child->ImmediateDraw2DMarker(kOrigin, 1, iSymbol);
        PopMatrix(child);
    }
}

void VUXPrintRender::Clip3DPolylineAndDraw(const float* iPoints, int iNbPoints, TessFlag iFlag) {
    if (iNbPoints < 2 || !Get3DViewpoint()) return;
    float** pieces = nullptr;
    int* counts = nullptr;
    int nbPieces = 0;
    IntersectBoxByPolyline(IsClippingToApply(), _nbClippingPlanes, _clippingPlaneNormals.data(),
                           _clippingPlanePoints.data(), _modelMatrix, iPoints, iNbPoints, pieces, nbPieces, counts);
    // The outer array, the counts and, in the loop, each piece are separate arrays that this
    // method has to free.
    const std::unique_ptr<float*[]> ownedPieces(pieces);
    const std::unique_ptr<int[]> ownedCounts(counts);

    for (int index = 0; index < nbPieces; ++index) {
        const std::unique_ptr<float[]> coordinates(pieces[index]);
        const Points3D piece = AsPoints3D(coordinates.get(), counts[index]);
        // The piece already has its owner here, so skipping it still frees it.
        if (piece.size() < 2) continue;
        // Volumes come before cropping: a piece that goes through them is not cropped here.
        if (_clippingVolumesActive && _clippingVolumes) {
            ClipPolylineLineByVolumes(piece, iFlag);
        } else if (IsCropping()) {
            DrawCropped({piece.begin(), piece.end()}, _lineType);
        } else {
            SendPolyline(ToPage(piece), iFlag);
        }
    }
}

// Needs _clippingVolumes to be set, which the caller checks. Each segment is treated alone, so
// even an uncut polyline goes out as separate two-point lines.
void VUXPrintRender::ClipPolylineLineByVolumes(Points3D iPoints, TessFlag iFlag) {
    const bool keepsInside = _clippingVolumes->GetClippingDirectionMode() == l_VUXVisClippingVolumesFilter::kKeepInside;
    for (std::size_t end = 1; end < iPoints.size(); ++end) {
        const auto [points, startsInside] = Divide(iPoints[end - 1], iPoints[end], *_clippingVolumes);
        // Take the points 0, 4, 6 and 10 with the start outside. Keeping the inside begins at
        // index 1 and sends 4-6; keeping the outside begins at 0 and sends 0-4 and 6-10.
        for (std::size_t first = startsInside == keepsInside ? 0 : 1; first + 1 < points.size(); first += 2) {
            SendPolyline(ToPage(Points3D(points).subspan(first, 2)), iFlag);
        }
    }
}
