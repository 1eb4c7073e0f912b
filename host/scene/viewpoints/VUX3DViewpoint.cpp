/*
 * Places a camera in the scene and projects points through it. LookAt sets the camera frame, its
 * inverse and the focus together, and the other methods read them. A model point passes through
 * ToCamera into the camera frame, where x runs right, y up and the view goes down negative z, and
 * ProjectFromCamera turns it into a pixel. GetViewVolume describes the same view as planes, so its
 * sizes must follow the projection.
 */
#include "host/scene/viewpoints/VUX3DViewpoint.h"

#include <algorithm>

VUXImplementClass(VUX3DViewpoint, VUXViewpoint);

namespace {

constexpr double kDefaultFocus = 100;
constexpr float kDefaultZoom = 0.02f;
/// In perspective nothing nearer to the eye than this share of the focus is seen.
constexpr double kNearShare = 1e-3;

}  // namespace

VUX3DViewpoint::VUX3DViewpoint() : _bag(VUXMakeRef<VUX3DBagRep>()), _furtiveBag(VUXMakeRef<VUX3DBagRep>()) {
    LookAt({0, 0, kDefaultFocus}, {}, {0, 1, 0});
    // Shows 1 / 0.02 = 50 units above and below the target.
    SetZoom(kDefaultZoom);
}

VUX3DBagRep* VUX3DViewpoint::GetBag() const { return _bag.Get(); }

VUX3DBagRep* VUX3DViewpoint::GetBagFurtive() const { return _furtiveBag.Get(); }

void VUX3DViewpoint::LookAt(const VUXMathPoint& iEye, const VUXMathPoint& iTarget, const VUXMathVector& iUp) {
    const VUXMathVector back = (iEye - iTarget).Normalized();
    const VUXMathVector right = iUp.Cross(back).Normalized();
    // No right axis can be formed from such a sight. Leaving before the first assignment keeps the
    // frame, its inverse and the focus in step.
    if (!(right.SquareNorm() > 0)) return;
    // The up axis is computed anew from the other two, so iUp need not be perpendicular to the
    // sight.
    _cameraToScene = {right, back.Cross(right), back, iEye};
    _sceneToCamera = _cameraToScene.Inverse();
    _focus = iEye.DistanceTo(iTarget);
}

VUXMathPointf VUX3DViewpoint::GetEye() const {
    return VUXMathPointf(GetSceneToModel().MapPoint(_cameraToScene.origin));
}

VUXMathPointf VUX3DViewpoint::GetTarget() const {
    // The target lies on the negative z axis of the camera, at the distance of the focus.
    return VUXMathPointf(GetSceneToModel().MapPoint(_cameraToScene.MapPoint({0, 0, -_focus})));
}

VUXMathVector VUX3DViewpoint::GetSightDirection() const {
    // Normalized again because the map to model coordinates may scale.
    return GetSceneToModel().MapVector(-_cameraToScene.w).Normalized();
}

VUX4x4Matrix VUX3DViewpoint::GetMatrix() const {
    VUX4x4Matrix matrix;
    _cameraToScene.Then(GetSceneToModel()).ToMatrix(matrix.GetMatrix());
    return matrix;
}

void VUX3DViewpoint::ComputePixelFromModel(const VUXMathPointf& iPoint, VUXMathPoint2Df& oPixel, float iWidth,
                                           float iHeight, float, float iRatioWH) const {
    const VUXMathPoint pixel = ProjectFromCamera(ToCamera(VUXMathPoint(iPoint)), iWidth, iHeight, iRatioWH);
    oPixel = {static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
}

VUXMathPoint VUX3DViewpoint::ToCamera(const VUXMathPoint& iPoint) const {
    return _sceneToCamera.MapPoint(GetModelToScene().MapPoint(iPoint));
}

VUXMathPoint VUX3DViewpoint::ProjectFromCamera(const VUXMathPoint& iPoint, float iWidth, float iHeight,
                                               float iRatioWH) const {
    // Pixels per unit in the plane of the target: zoom 0.02 on a height of 600 gives 6.
    double scale = static_cast<double>(GetZoom()) * iHeight / 2;
    double nearness = iPoint.z * scale;
    if (_projection == kPerspective) {
        // At the focus the factor is 1, so both projections agree there; at twice that depth 6
        // pixels per unit become 3. The lower bound keeps points at or behind the eye from
        // dividing by zero or changing sign.
        scale *= _focus / std::max(-iPoint.z, _focus * kNearShare);
        // Proportional to 1 / depth, which unlike the depth itself varies linearly across the
        // pixels of a flat face. With focus 100 and 6 pixels per unit, depth 100 gives 600 and
        // depth 200 gives 300.
        nearness = _focus * scale;
    }
    return {iWidth / 2.0 + iPoint.x * scale / iRatioWH, iHeight / 2.0 - iPoint.y * scale, nearness};
}

std::vector<VUX3DViewpoint::Boundary> VUX3DViewpoint::GetViewVolume(float iWidth, float iHeight, float iRatioWH) const {
    std::vector<Boundary> sides;
    if (!(iWidth > 0 && iHeight > 0 && GetZoom() > 0)) return sides;
    const auto add = [&](const VUXMathPoint& iPoint, const VUXMathVector& iNormal) {
        // Normals may be mapped like vectors because the camera axes are perpendicular unit
        // vectors.
        sides.push_back({_cameraToScene.MapPoint(iPoint), _cameraToScene.MapVector(iNormal).Normalized()});
    };
    const double halfHeight = 1.0 / GetZoom();
    const double halfWidth = halfHeight * iWidth / iHeight * iRatioWH;
    // Zero keeps opposite sides parallel; 1 / focus tilts the normals so that the four sides meet
    // at the eye.
    const double spread = _projection == kPerspective ? 1 / _focus : 0;
    for (const double side : {-1.0, 1.0}) {
        add({side * halfWidth, 0, -_focus}, {-side, 0, -halfWidth * spread});
        add({0, side * halfHeight, -_focus}, {0, -side, -halfHeight * spread});
    }
    // Uses the same share as the bound in ProjectFromCamera, so what lies inside the volume is
    // never clamped there.
    if (_projection == kPerspective) add({0, 0, -_focus * kNearShare}, {0, 0, -1});
    return sides;
}
