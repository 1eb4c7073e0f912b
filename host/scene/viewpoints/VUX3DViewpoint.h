#pragma once

#include <vector>

#include "host/scene/math/VUX4x4Matrix.h"
#include "host/scene/reps/VUX3DReps.h"
#include "host/scene/viewpoints/VUXViewpoint.h"

/// A camera. At first it looks down the z axis from z = 100, in parallel projection, with y upwards.
///
/// Half the height of the support shows 1 / zoom units of the plane through the target, in either projection.
class VUX3DViewpoint : public VUXViewpoint {
    VUXDeclareClass;

public:
    enum ProjectionType : int { kParallel = 0, kPerspective = 1 };

    /// A side of the view volume; the normal points inwards.
    struct Boundary {
        VUXMathPoint point;
        VUXMathVector normal;
    };

    VUX3DViewpoint();

    int Is3D() const override { return 1; }
    VUX3DViewpoint* Clone() const override { return new VUX3DViewpoint(*this); }

    VUX3DBagRep* GetBag() const override;
    VUX3DBagRep* GetBagFurtive() const override;
    /// The bags take a reference on the rep.
    void AddRep(VUXRep* iRep) { GetBag()->AddChild(iRep); }

    /// Places the camera in the coordinates of the bag. A sight of no length, or along `iUp`, changes nothing.
    void LookAt(const VUXMathPoint& iEye, const VUXMathPoint& iTarget, const VUXMathVector& iUp);

    int GetProjectionType() const { return _projection; }
    void SetProjectionType(int iType) { _projection = iType; }

    int IsMain3DViewpoint() const { return _main; }
    void SetMain3DViewpoint(int iMain) { _main = iMain; }

    // The camera in the model coordinates in force.
    VUXMathPointf GetEye() const;
    VUXMathPointf GetTarget() const;
    VUXMathVector GetSightDirection() const;
    /// The frame of the camera: x to the right, y upwards, z towards the viewer, origin at the eye.
    VUX4x4Matrix GetMatrix() const;

    void ComputePixelFromModel(const VUXMathPointf& iPoint, VUXMathPoint2Df& oPixel, float iWidth, float iHeight,
                               float iMMInSupportUnit, float iRatioWH) const override;

    /// A model point in the frame of the camera.
    VUXMathPoint ToCamera(const VUXMathPoint& iPoint) const;
    /// The pixel of a point in the frame of the camera, and as z its nearness: about in pixels, and linear
    /// across the support.
    VUXMathPoint ProjectFromCamera(const VUXMathPoint& iPoint, float iWidth, float iHeight, float iRatioWH) const;

    /// The four sides of the view and, in perspective, the plane just before the eye; in the coordinates of the bag.
    std::vector<Boundary> GetViewVolume(float iWidth, float iHeight, float iRatioWH) const;

private:
    VUXRef<VUX3DBagRep> _bag;
    VUXRef<VUX3DBagRep> _furtiveBag;
    vuxhost::Placement _cameraToScene;
    vuxhost::Placement _sceneToCamera;
    double _focus = 0;  ///< From the eye to the target.
    int _projection = kParallel;
    int _main = 0;
};
