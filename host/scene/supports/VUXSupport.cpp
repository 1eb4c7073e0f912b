/*
 * Draws a list of viewpoints with a pair of renders and keeps the settings they work from. Draw
 * settles the background, obtains both renders from virtual methods, then collects and replays one
 * display list per viewpoint in order of depth. Since CreateDrawingRender gives null here, Draw
 * does nothing beyond the background until a derived class overrides it. Viewpoints are held by
 * reference and may be shared between supports until DetachViewpoints clones them.
 */
#include "host/scene/supports/VUXSupport.h"

#include <algorithm>
#include <cmath>

#include "host/kernel/VUXNumbers.h"
#include "host/scene/attributes/VUXVizDisplayContext.h"
#include "host/scene/render/VUXCullingRender.h"
#include "host/scene/render/VUXDrawRender.h"

VUXImplementClass(VUXSupport, VUXBaseUnknown);

namespace {

VUXSupportAlgorithmFactory* algorithmFactory = nullptr;
int allZBufferElementMode = 0;

void Magnify(VUXViewpoint& ioViewpoint, double iFactor) {
    // Position and size are rounded separately: at factor 1.5, x = 1 becomes 2 and a width of 3
    // becomes 5.
    const auto pixels = [iFactor](int iLength) { return VUXToInt(std::round(iLength * iFactor)); };
    const VUXViewport area = ioViewpoint.GetViewport();
    ioViewpoint.SetGLViewport(pixels(area.x), pixels(area.y), pixels(area.width), pixels(area.height));
    // Only a 2D viewpoint has an anchor box to scale; its mode is handed back unchanged.
    if (auto* flat = VUXDynamicCast<VUX2DViewpoint>(&ioViewpoint)) {
        const auto factor = static_cast<float>(iFactor);
        const auto [x0, y0, x1, y1] = flat->GetAnchorBox();
        flat->SetAnchorBox(flat->GetAnchorBoxMode(), {x0 * factor, y0 * factor, x1 * factor, y1 * factor});
    }
}

}  // namespace

void VUXVisInfiniteEnvPrintOverload::SetWhiteBackgroundMode(bool iWhite) {
    // False clears a colour set by SetUniformBackgroundMode as well.
    _background = iWhite ? std::optional(std::array{255, 255, 255, 255}) : std::nullopt;
}

void VUXVisInfiniteEnvPrintOverload::SetUniformBackgroundMode(int iRed, int iGreen, int iBlue, int iAlpha, bool) {
    _background = {iRed, iGreen, iBlue, iAlpha};
}

VUXSupport::VUXSupport(float iWidth, float iHeight, VUXVizDisplayContext* iContext)
    : _displayContext(VUXRetain(iContext)), _width(iWidth), _height(iHeight) {}

VUXSupport::VUXSupport(const VUXSupport&) = default;

VUXSupport& VUXSupport::operator=(const VUXSupport&) = default;

VUXSupport::~VUXSupport() = default;

VUXSupportAlgorithmFactory* VUXSupport::GetAlgorithmFactory() { return algorithmFactory; }

void VUXSupport::SetAlgorithmFactory(VUXSupportAlgorithmFactory* iFactory) { algorithmFactory = iFactory; }

void VUXSupport::Draw() {
    if (_overload && _overload->GetBackground()) {
        const auto& color = *_overload->GetBackground();
        // Scales 0 to 255 down to 0 to 1, so 51 becomes 0.2; alpha is not used. _background stays
        // untouched and applies again once no overload gives a colour.
        _colorMap.SetBackground(color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f);
    } else {
        _colorMap.SetBackground(_background[0], _background[1], _background[2]);
    }

    const VUXRef<VUXRender> cullingRender = VUXAdopt(CreateCullingRender());
    const VUXRef<VUXRender> drawingRender = VUXAdopt(CreateDrawingRender());
    auto* traversal = VUXDynamicCast<VUXRepRender>(cullingRender.Get());
    if (!traversal || !drawingRender) return;

    // Sorting a copy keeps the order of _viewpoints, and the copied references keep the viewpoints
    // alive while they are drawn.
    std::vector<VUXRef<VUXViewpoint>> viewpoints = _viewpoints;
    // Lower depths are drawn first, and equal ones keep their list order: depths 1, 0, 0 give both
    // zeros as listed, then the 1.
    std::ranges::stable_sort(viewpoints, {}, [](const auto& iViewpoint) { return iViewpoint->GetDepth(); });
    for (const VUXRef<VUXViewpoint>& viewpoint : viewpoints) {
        VUXDisplayList list;
        traversal->Collect(*viewpoint, list);
        drawingRender->BeginDraw(*viewpoint);
        vuxhost::Replay(list, *drawingRender);
        drawingRender->EndDraw(*viewpoint);
    }
}

void VUXSupport::AddViewpoint(VUXViewpoint* iViewpoint, int iMain) {
    // Null is ignored. Of several main viewpoints, the one added last stands first.
    if (iViewpoint) _viewpoints.insert(iMain ? _viewpoints.begin() : _viewpoints.end(), VUXRetain(iViewpoint));
}

void VUXSupport::RemoveViewpoint(VUXViewpoint* iViewpoint) {
    // Removes every entry for this viewpoint, as AddViewpoint does not look for duplicates.
    std::erase_if(_viewpoints, [iViewpoint](const auto& iHeld) { return iHeld.Get() == iViewpoint; });
}

void VUXSupport::GetWidthAndHeight(float& oWidth, float& oHeight) const {
    oWidth = _width;
    oHeight = _height;
}

void VUXSupport::SetWidthAndHeight(float iWidth, float iHeight) {
    _width = iWidth;
    _height = iHeight;
}

void VUXSupport::GetBackgroundColor(float& oRed, float& oGreen, float& oBlue) const {
    oRed = _background[0];
    oGreen = _background[1];
    oBlue = _background[2];
}

void VUXSupport::SetBackgroundColor(float iRed, float iGreen, float iBlue) { _background = {iRed, iGreen, iBlue}; }

void VUXSupport::PushOverloadInfiniteEnvironment(VUXVisInfiniteEnvPrintOverload* iOverload) {
    // There is a single slot, not a stack: a push replaces the former overload.
    _overload = VUXRetain(iOverload);
}

const VUXVisInfiniteEnvPrintOverload* VUXSupport::GetOverloadInfiniteEnvironment() const { return _overload.Get(); }

VUXVizDisplayContext* VUXSupport::GetDisplayContext() const { return _displayContext.Get(); }

void VUXSupport::SetDisplayContext(VUXVizDisplayContext* iContext) { _displayContext = VUXRetain(iContext); }

VUXRender* VUXSupport::CreateCullingRender() { return new VUXOutlineCullingRender(*this); }

VUXRender* VUXSupport::CreateDrawingRender() { return nullptr; }

void VUXSupport::DetachViewpoints(double iMagnification) {
    for (VUXRef<VUXViewpoint>& viewpoint : _viewpoints) {
        // Only this support's reference changes, so supports that shared the viewpoint keep the
        // unmagnified one. A second call multiplies again: 2 and then 2 gives 4.
        viewpoint = VUXAdopt(viewpoint->Clone());
        Magnify(*viewpoint, iMagnification);
    }
}

int VUXGetAllZBufferElementMode() { return allZBufferElementMode; }

void VUXSetAllZBufferElementMode(int iOn) { allZBufferElementMode = iOn; }
