#pragma once

#include <span>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"
#include "host/math/VUXMath2D.h"
#include "host/math/VUXMath3D.h"
#include "host/scene/reps/VUXRep.h"
#include "host/scene/reps/VUXVisFilters.h"
#include "host/scene/viewpoints/Placement.h"

class VUXVizViewer;

/// A rectangle of a support in pixels, measured from its lower left corner. Without a size it means the whole support.
struct VUXViewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool HasSize() const { return width > 0 && height > 0; }
};

/// A scene and the way it is looked at. A copy shows the same bags.
///
/// Pixels count from the upper left corner of the support. The conversions take the support's width and height, its
/// `GetMMInSupportUnit` and its `GetRatioWH`.
class VUXViewpoint : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    virtual int Is3D() const = 0;
    /// A copy that the caller owns.
    virtual VUXViewpoint* Clone() const = 0;

    /// The bag of the scene, and the bag of the passing things that are drawn over it.
    virtual VUXRep* GetBag() const = 0;
    virtual VUXRep* GetBagFurtive() const = 0;

    /// Ignores the viewport.
    virtual void ComputePixelFromModel(const VUXMathPointf& iPoint, VUXMathPoint2Df& oPixel, float iWidth,
                                       float iHeight, float iMMInSupportUnit, float iRatioWH) const = 0;

    /// Fits the scene into a support of that size. Only 2D scenes can be measured; a 3D viewpoint stays as it is.
    virtual void Reframe(float iWidth, float iHeight, float iMMInSupportUnit, float iRatioWH);

    /// From now on model coordinates are those that the map carries to the present ones.
    void EnterFrame(const vuxhost::Placement& iChildToParent);
    /// From the model coordinates in force to those of the bag.
    const vuxhost::Placement& GetModelToScene() const { return _modelToScene; }
    const vuxhost::Placement& GetSceneToModel() const { return _sceneToModel; }

    float GetZoom() const { return _zoom; }
    void SetZoom(float iZoom) { _zoom = iZoom; }

    const VUXViewport& GetViewport() const { return _viewport; }
    void GetGLViewport(int& oX, int& oY, int& oWidth, int& oHeight) const;
    void SetGLViewport(int iX, int iY, int iWidth, int iHeight) { _viewport = {iX, iY, iWidth, iHeight}; }

    /// A support draws its viewpoints by increasing depth.
    int GetDepth() const { return _depth; }
    void SetDepth(int iDepth) { _depth = iDepth; }

    /// The viewer that shows this viewpoint, or null.
    VUXVizViewer* GetVizViewer() const { return _viewer; }
    VUXVizViewer* GetViewer() const { return _viewer; }
    void SetViewer(VUXVizViewer* iViewer) { _viewer = iViewer; }

    /// The viewpoint holds a reference on its filters, which count only while the apply flag is set.
    void AddRepTypeFilter(VUXVisRepTypeFilter* iFilter);
    void RemoveRepTypeFilter(VUXVisRepTypeFilter* iFilter);
    std::span<const VUXRef<VUXVisRepTypeFilter>> GetRepTypeFilters() const { return _filters; }
    bool GetVisFiltersApplyFlag() const { return _filtersApply; }
    void SetVisFiltersApplyFlag(bool iApply) { _filtersApply = iApply; }

protected:
    void SetSceneToModel(const vuxhost::Placement& iSceneToModel);

private:
    vuxhost::Placement _modelToScene;
    vuxhost::Placement _sceneToModel;
    float _zoom = 1;
    VUXViewport _viewport;
    int _depth = 0;
    VUXVizViewer* _viewer = nullptr;
    std::vector<VUXRef<VUXVisRepTypeFilter>> _filters;
    bool _filtersApply = false;
};
