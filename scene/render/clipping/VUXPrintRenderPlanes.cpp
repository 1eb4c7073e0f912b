/*
 * Keeps one list of clipping planes for printing: the planes of the view first, then those that
 * DrawClippingPlanes adds in world space. TakeViewPlanes starts the list afresh and HoldPlane
 * appends to it. Whoever changes the list must finish with OnPlanesChanged, which derives the
 * equations of the added planes and empties the clip cache. The two box tests hand the whole list
 * to the intersection helpers, together with the model matrix.
 */
#include <algorithm>

#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/scene/reps/VUXBagRep.h"
#include "scene/render/LineModes.h"
#include "scene/render/VUXPrintRender.h"

namespace {

/// From this version of the host's sections on, a plane steps back a little so that what lies on it is kept.
constexpr int kFirstLenientSectionVersion = 9;
constexpr float kPlaneStepBack = 0.005f;
constexpr int kNoCapping = -2;

}  // namespace

void VUXPrintRender::SetClippingPlanes(int iCount, float* iPoints, float* iNormals, int iCapping) {
    // TakeViewPlanes overwrites the list, so the added planes are saved first and appended again
    // behind the new view planes. With 2 view planes and 5 held, planes 2, 3 and 4 are carried
    // over. The old view count must be read before the base class replaces it.
    const auto normals = _clippingPlaneNormals;
    const auto points = _clippingPlanePoints;
    const int firstAdded = GetNbClippingPlanes();
    const int held = _nbClippingPlanes;

    VUXDrawRender::SetClippingPlanes(iCount, iPoints, iNormals, iCapping);
    TakeViewPlanes();
    for (int plane = firstAdded; plane < held; ++plane) {
        HoldPlane(VUXMathVectorf(&normals[3 * plane]), VUXMathPointf(&points[3 * plane]));
    }
    OnPlanesChanged();
}

void VUXPrintRender::DrawClippingPlanes(float* iBlock) {
    using Block = VUXClippingPlaneBlock;
    if (_printWithoutClippingView || !iBlock) return;
    const int count = std::min(Block::GetCount(iBlock), Block::kCapacity);
    if (count <= 0) return;

    SetCappedPlane(kNoCapping);
    for (int plane = 0; plane < count; ++plane) {
        const VUXMathDirectionf normal(VUXMathVectorf(iBlock + Block::kFirstNormal + 3 * plane));
        VUXMathPointf point(iBlock + Block::kFirstPoint + 3 * plane);
        // The step back is taken in model units, before the model matrix is applied.
        if (GetSectionVersion() >= kFirstLenientSectionVersion) point = point - kPlaneStepBack * normal;
        HoldPlane(_modelMatrix.TransformVector(normal).Normalized(), _modelMatrix.TransformPoint(point));
    }
    OnPlanesChanged();
}

// Every added plane goes at once, whichever DrawClippingPlanes call brought it; the planes of the
// view remain.
void VUXPrintRender::EndDrawClippingPlanes(float*) {
    if (_printWithoutClippingView) return;
    TakeViewPlanes();
    OnPlanesChanged();
}

void VUXPrintRender::DrawClippingVolumes(l_VUXVisClippingVolumesFilter* iFilter) {
    // A null filter leaves the current one in force.
    if (!iFilter) return;
    _clippingVolumes = iFilter;
    _clippingVolumesActive = true;
}

void VUXPrintRender::EndDrawClippingVolumes(l_VUXVisClippingVolumesFilter*) {
    _clippingVolumes = nullptr;
    _clippingVolumesActive = false;
}

void VUXPrintRender::TakeViewPlanes() {
    _nbClippingPlanes = 0;
    for (int plane = 0; plane < GetNbClippingPlanes(); ++plane) {
        HoldPlane(VUXMathVectorf(GetClippingPlaneNormals() + 3 * plane),
                  VUXMathPointf(GetClippingPlanePoints() + 3 * plane));
    }
}

void VUXPrintRender::HoldPlane(const VUXMathVectorf& iNormal, const VUXMathPointf& iPoint) {
    // Planes beyond the capacity are dropped without notice.
    if (_nbClippingPlanes == kMaxHeldPlanes) return;
    const int first = 3 * _nbClippingPlanes++;
    std::ranges::copy(std::array{iNormal.x, iNormal.y, iNormal.z}, &_clippingPlaneNormals[first]);
    std::ranges::copy(std::array{iPoint.x, iPoint.y, iPoint.z}, &_clippingPlanePoints[first]);
}

void VUXPrintRender::OnPlanesChanged() {
    // Added planes are found by their place right after the view's planes, so that order must
    // hold.
    for (int added = 0; added < NbAddedPlanes(); ++added) {
        const int first = 3 * (GetNbClippingPlanes() + added);
        const VUXMathVectorf normal(&_clippingPlaneNormals[first]);
        _planeA[added] = normal.x;
        _planeB[added] = normal.y;
        _planeC[added] = normal.z;
        // Points p of the plane satisfy normal.Dot(p) + D = 0: the normal (0, 0, 1) through (0, 0,
        // 5) gives D = -5.
        _planeD[added] = -normal.Dot(VUXMathVectorf(&_clippingPlanePoints[first]));
    }
    _clipCache.InvalidateAll();
}

Clipping_State VUXPrintRender::ClippingLineByBox(float* const ioSegment) {
    if (_printWithoutClippingView) return ClippingInside;
    return IntersectBoxByLine(IsClippingToApply(), _nbClippingPlanes, _clippingPlaneNormals.data(),
                              _clippingPlanePoints.data(), _modelMatrix, ioSegment);
}

Clipping_State VUXPrintRender::ClippingPointsByBox(const float* iPoints, int iNbPoints, int iDimension) {
    if (_printWithoutClippingView || _nbClippingPlanes == 0) return ClippingInside;
    // Flat points are taken back through the inverse 2D matrix at height 0, since the planes are
    // held in space. The vector is declared outside the branch so that it outlives the call that
    // reads it.
    std::vector<VUXMathPointf> lifted;
    if (iDimension == 2) {
        const VUX4x4Matrix inverse = _matrix2D.GetInvertedMatrix();
        for (const Point2f point : vuxprt::AsPoints(iPoints, iNbPoints)) {
            lifted.push_back(inverse.TransformPoint(VUXMathPointf(point.x, point.y, 0)));
        }
    }
    return IntersectBoxByPoints(IsClippingToApply(), _nbClippingPlanes, _clippingPlaneNormals.data(),
                                _clippingPlanePoints.data(), _modelMatrix,
                                iDimension == 2 ? vuxprt::AsTriples(lifted) : iPoints, iNbPoints);
}
