#pragma once

#include <array>

#include "host/scene/math/VUX3x3Matrix.h"
#include "host/scene/reps/VUX2DReps.h"
#include "host/scene/viewpoints/VUXViewpoint.h"

/// A flat view: the origin lies on the anchor pixel, y runs upwards, and the zoom scales about the origin.
class VUX2DViewpoint : public VUXViewpoint {
    VUXDeclareClass;

public:
    /// What one model unit covers at zoom 1.
    enum ZoomType : int {
        kZoomMillimetre = 0,  ///< `GetMMInSupportUnit` pixels.
        kZoomHeight = 1,      ///< Half the height of the support.
        kZoomWidth = 2,       ///< Half its width along x, half its height along y.
    };

    /// One horizontal and one vertical flag make an anchor; without a flag it is centred on that axis.
    enum Anchor : int {
        kAnchorLeft = 1,
        kAnchorRight = 2,
        kAnchorHorizontalMask = 3,
        kAnchorTop = 4,
        kAnchorBottom = 8,
        kAnchorVerticalMask = 12,
    };

    /// In pixels; y1 is the top.
    struct AnchorBox {
        float x0 = 0;
        float y0 = 0;
        float x1 = 0;
        float y1 = 0;
    };

    VUX2DViewpoint();

    int Is3D() const override { return 0; }
    VUX2DViewpoint* Clone() const override { return new VUX2DViewpoint(*this); }

    VUX2DBagRep* GetBag() const override;
    VUX2DBagRep* GetBagFurtive() const override;
    /// The bags take a reference on the rep.
    void AddRep(VUX2DRep* iRep) { GetBag()->AddChild(iRep); }

    const VUXMathPoint2Df& GetOrigin() const { return _origin; }
    void SetOrigin(const VUXMathPoint2Df& iOrigin) { _origin = iOrigin; }

    int GetZoomType() const { return _zoomType; }
    void SetZoomType(int iType) { _zoomType = iType; }

    /// x is stretched by the quotient of the two.
    float GetScaleX() const { return _scaleX; }
    float GetScaleY() const { return _scaleY; }
    void SetScales(float iScaleX, float iScaleY);

    int GetAnchor() const { return _anchor; }
    void SetAnchor(int iFlags) { _anchor = iFlags; }

    /// With a mode above 1 the anchor refers to the box and not to the support.
    int GetAnchorBoxMode() const { return _anchorBoxMode; }
    const AnchorBox& GetAnchorBox() const { return _anchorBox; }
    void SetAnchorBox(int iMode, const AnchorBox& iBox);

    /// From the frame of the origin and the zoom to model coordinates, and back.
    VUX3x3Matrix GetMatrix() const;
    VUX3x3Matrix GetInverseMatrix() const;
    void SetMatrix(const VUX3x3Matrix& iMatrix);

    void ComputePixelFromModel(const VUXMathPointf& iPoint, VUXMathPoint2Df& oPixel, float iWidth, float iHeight,
                               float iMMInSupportUnit, float iRatioWH) const override;
    void ComputePixelFromModel(const VUXMathPoint2Df& iPoint, VUXMathPoint2Df& oPixel, float iWidth, float iHeight,
                               float iMMInSupportUnit, float iRatioWH) const;

    /// With a viewport, the pixel is first clamped to it and stretched to the height of the support.
    void ComputeModelFromPixel(float iX, float iY, VUXMathPoint2Df& oPoint, float iWidth, float iHeight,
                               float iMMInSupportUnit, float iRatioWH) const;
    /// Both ends of the line of sight are the same point, with z = 0.
    void ComputeModelFromPixel(float iX, float iY, VUXMathPointf& oNear, VUXMathPointf& oFar, float iWidth,
                               float iHeight, float iMMInSupportUnit, float iRatioWH) const;

    void Reframe(float iWidth, float iHeight, float iMMInSupportUnit, float iRatioWH) override;

private:
    /// Pixels per unit of the scene along x and y.
    std::array<double, 2> PixelScale(float iWidth, float iHeight, float iMMInSupportUnit, float iRatioWH) const;
    std::array<double, 2> AnchorPixel(float iWidth, float iHeight) const;

    VUXRef<VUX2DBagRep> _bag;
    VUXRef<VUX2DBagRep> _furtiveBag;
    VUXMathPoint2Df _origin;
    int _zoomType = kZoomMillimetre;
    float _scaleX = 1;
    float _scaleY = 1;
    int _anchor = 0;
    int _anchorBoxMode = 0;
    AnchorBox _anchorBox;
};
