#pragma once

#include <optional>

#include "host/scene/supports/VUXSupport.h"
#include "host/scene/viewpoints/VUX2DViewpoint.h"
#include "host/scene/viewpoints/VUX3DViewpoint.h"

/// A window on a 2D scene, on a screen of 96 pixels to the inch.
class VUXVizViewer : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    /// The size is in pixels; the context may be null.
    VUXVizViewer(float iWidth, float iHeight, VUXVizDisplayContext* iContext = nullptr);
    VUXVizViewer(const VUXVizViewer&) = delete;
    VUXVizViewer& operator=(const VUXVizViewer&) = delete;
    ~VUXVizViewer() override;

    VUXSupport& GetSupport() const { return *_support; }
    VUX2DViewpoint& GetMain2DViewpoint() const { return *_viewpoint2D; }

    void GetGraphicSize(float& oWidth, float& oHeight) const { _support->GetWidthAndHeight(oWidth, oHeight); }
    float GetMMInSupportUnit() const { return _support->GetMMInSupportUnit(); }

    /// The pixels that no panel covers, from the upper left corner: the whole viewer unless set.
    void GetUsableArea(float& oX, float& oY, float& oWidth, float& oHeight, bool iInPixels) const;
    void SetUsableArea(float iX, float iY, float iWidth, float iHeight) { _usableArea = {iX, iY, iWidth, iHeight}; }

    bool IsBackgroundGraduated() const { return _graduated; }
    void SetBackgroundGraduated(bool iGraduated) { _graduated = iGraduated; }

private:
    VUXRef<VUXSupport> _support;
    VUXRef<VUX2DViewpoint> _viewpoint2D;
    std::optional<std::array<float, 4>> _usableArea;
    bool _graduated = false;
};

/// A window on a 3D scene; the 2D viewpoint lies over it.
class VUXViz3DViewer : public VUXVizViewer {
    VUXDeclareClass;

public:
    VUXViz3DViewer(float iWidth, float iHeight, VUXVizDisplayContext* iContext = nullptr);
    ~VUXViz3DViewer() override;

    VUX3DViewpoint& GetMain3DViewpoint() const { return *_viewpoint3D; }

    /// Whether the screen shows a ground under the scene.
    bool IsGroundDisplayed() const { return _ground; }
    void SetGroundDisplayed(bool iDisplayed) { _ground = iDisplayed; }

private:
    VUXRef<VUX3DViewpoint> _viewpoint3D;
    bool _ground = false;
};
