#pragma once

#include <optional>
#include <vector>

#include "host/scene/math/VUX3x3Matrix.h"
#include "host/scene/reps/VUXBagRep.h"

class VUXPixelImage;

// Every `CreateRep` hands the caller one reference.

/// A rep that lies in a plane.
class VUX2DRep : public VUXRep {
    VUXDeclareClass;

public:
    /// The extent of the rep in the coordinates of its parent.
    virtual VUX2DBoundingBox GetBoundingElement() const = 0;
};

/// Any 2D primitives.
class VUX2DCustomRep : public vuxhost::CustomRep<VUX2DRep> {
    VUXDeclareClass;

public:
    static VUX2DCustomRep* CreateRep() { return new VUX2DCustomRep; }

    /// Once a box has been added, the boxes added are the extent of the rep; until then its primitives are measured.
    void AddBoundingElement(const VUX2DBoundingBox& iBox) { _box += iBox; }
    VUX2DBoundingBox GetBoundingElement() const override;

private:
    VUX2DBoundingBox _box;
};

/// Other reps, placed by a matrix.
class VUX2DBagRep : public vuxhost::BagRep<VUX2DRep> {
    VUXDeclareClass;

public:
    static VUX2DBagRep* CreateRep() { return new VUX2DBagRep; }

    /// Maps the coordinates of the children to those of the parent; null until one is set.
    const VUX3x3Matrix* GetMatrix() const { return _matrix ? &*_matrix : nullptr; }
    void SetMatrix(const VUX3x3Matrix& iMatrix) { _matrix = iMatrix; }

    VUX2DBoundingBox GetBoundingElement() const override;
    void Draw(VUXRepRender& ioRender) override;

private:
    std::optional<VUX3x3Matrix> _matrix;
};

/// A bag that the user selects as a whole.
class VUX2DFinalBagRep : public VUX2DBagRep {
    VUXDeclareClass;
};

/// A bag whose children show only inside polygons. An inner scissor replaces an outer one while it lasts.
class VUX2DScissorBagRep : public VUX2DBagRep {
    VUXDeclareClass;

public:
    /// One polygon, two floats a point. Option 0 draws the children whole; `SetScissorOption(1)` cuts them.
    static VUX2DScissorBagRep* CreateRep(int iNbPoints, const float* iPolygon, int iOption);
    /// Several polygons that combine by non-zero winding.
    static VUX2DScissorBagRep* CreateRep(int iNbPolygons, const int* iCounts, const float* iPoints, int iOption);

    int GetScissorOption() const { return _option; }
    void SetScissorOption(int iOption) { _option = iOption; }
    /// The polygon count, the point count of each polygon, then all points.
    std::span<const float> GetScissor() const { return _scissor; }

protected:
    void DrawChildren(VUXRepRender& ioRender) override;

private:
    std::vector<float> _scissor;
    int _option = 0;
};

/// One primitive, drawn with the attributes of the rep.
class VUX2DPrimitiveRep : public VUX2DRep {
    VUXDeclareClass;

public:
    VUXGraphicPrimitive& GetGP() const { return *_primitive; }

    VUX2DBoundingBox GetBoundingElement() const override { return _primitive->GetBoundingBox(); }
    void Draw(VUXRepRender& ioRender) override;

protected:
    /// Takes over the caller's reference.
    explicit VUX2DPrimitiveRep(VUXGraphicPrimitive* iPrimitive);

private:
    VUXRef<VUXGraphicPrimitive> _primitive;
};

class VUX2DPointRep : public VUX2DPrimitiveRep {
    VUXDeclareClass;

public:
    static VUX2DPointRep* CreateRep(const float iPoint[2], VUXSymbolType iSymbol = kSymbolCross);

private:
    using VUX2DPrimitiveRep::VUX2DPrimitiveRep;
};

/// A polygon with holes, whose contours combine even-odd.
class VUX2DPerforatedPolygonRep : public VUX2DPrimitiveRep {
    VUXDeclareClass;

public:
    static VUX2DPerforatedPolygonRep* CreateRep(int iNbPolygons, const int* iCounts, const float* iPoints, int iFill);

private:
    using VUX2DPrimitiveRep::VUX2DPrimitiveRep;
};

class VUX2DImagePixelRep : public VUX2DPrimitiveRep {
    VUXDeclareClass;

public:
    static constexpr int kAlphaBlend = 2;

    /// Copies the image, whatever `iCopy` says. The offsets are in pixels.
    static VUX2DImagePixelRep* CreateRep(const float iCorner[2], const VUXPixelImage* iImage, int iCopy, int iAlphaMode,
                                         int iXOffset, int iYOffset);

    /// With kAlphaBlend, what lies below shows through the image. Any other mode goes to renders as the image mode.
    int GetAlphaMode() const { return _alphaMode; }
    void SetAlphaMode(int iMode);

private:
    using VUX2DPrimitiveRep::VUX2DPrimitiveRep;

    int _alphaMode = 0;
};
