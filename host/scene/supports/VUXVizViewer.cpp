/*
 * Builds a viewer around its own support and adds a 2D viewpoint, plus a 3D one in the derived
 * viewer. Viewpoints point back to the viewer without owning it, so the destructors clear that
 * pointer.
 */
#include "host/scene/supports/VUXVizViewer.h"

VUXImplementClass(VUXVizViewer, VUXBaseUnknown);
VUXImplementClass(VUXViz3DViewer, VUXVizViewer);

namespace {

// 96 pixels per inch of 25.4 mm, about 3.78 per millimetre.
constexpr float kScreenPixelsPerMM = 96 / 25.4f;
// Draw goes by ascending depth, so the 2D viewpoint comes after those of depth 0.
constexpr int kOverlayDepth = 1;

}  // namespace

VUXVizViewer::VUXVizViewer(float iWidth, float iHeight, VUXVizDisplayContext* iContext)
    : _support(VUXMakeRef<VUXSupport>(iWidth, iHeight, iContext)), _viewpoint2D(VUXMakeRef<VUX2DViewpoint>()) {
    _support->SetMMInSupportUnit(kScreenPixelsPerMM);
    _viewpoint2D->SetViewer(this);
    _viewpoint2D->SetDepth(kOverlayDepth);
    _support->AddViewpoint(_viewpoint2D.Get(), 1);
}

// A print image may keep the support and its viewpoints for longer.
VUXVizViewer::~VUXVizViewer() { _viewpoint2D->SetViewer(nullptr); }

void VUXVizViewer::GetUsableArea(float& oX, float& oY, float& oWidth, float& oHeight, bool) const {
    const auto area = _usableArea.value_or(std::array<float, 4>{0, 0, _support->GetWidth(), _support->GetHeight()});
    oX = area[0];
    oY = area[1];
    oWidth = area[2];
    oHeight = area[3];
}

VUXViz3DViewer::VUXViz3DViewer(float iWidth, float iHeight, VUXVizDisplayContext* iContext)
    : VUXVizViewer(iWidth, iHeight, iContext), _viewpoint3D(VUXMakeRef<VUX3DViewpoint>()) {
    _viewpoint3D->SetViewer(this);
    _viewpoint3D->SetMain3DViewpoint(1);
    // Added at the head, it precedes the 2D viewpoint in the list.
    GetSupport().AddViewpoint(_viewpoint3D.Get(), 1);
}

VUXViz3DViewer::~VUXViz3DViewer() { _viewpoint3D->SetViewer(nullptr); }
