// The model render's clip paths, masks, opacity, filters and blending: on the canvas, and emulated with rasters.

#include <utility>

#include "host/canvas/model/VUXPrtFilterContainerElt.h"
#include "host/kernel/VUXChecks.h"
#include "host/kernel/VUXNumbers.h"
#include "model/render/DrawStyle.h"
#include "model/render/RenderScopes.h"
#include "model/render/VUXPrintModelRender.h"

using namespace vuxprt;

namespace {

constexpr int kRasterSize = 640;
// Turns a percentage into a fraction: 50 becomes 0.5.
constexpr double kPercent = 0.01;

/// Opacity is not among them: without a canvas it goes into the transparency of the paints.
bool HasEffects(const VUXPrtGraphicPrimitiveElt& iElement) {
    // InitLayersComputing and ApplyLayersComputing both ask this and need the same answer for an
    // element, because the second closes what the first opened.
    return iElement.GetClipPath() || iElement.GetMask() || iElement.GetFilter() ||
           iElement.GetAdobeAttributes().IsDefined();
}

bool TakesClipOfOwner(const VUXPrtGraphicPrimitiveElt& iElement) {
    const std::string_view kind = iElement.IsA();
    // The class names are compared as text, so a group or a bitmap image is left out here even
    // when it has a clip owner.
    return iElement.GetClipOwner() && kind != VUXPrtGroupElt::ClassName() && kind != VUXPrtBitmapImageElt::ClassName();
}

}  // namespace

int VUXPrintModelRender::DrawClipPath(VUXPrtClipPathElt* ipClipPathElt) {
    if (!CanDraw(ipClipPathElt, "ipClipPathElt")) return -1;
    // The old value is kept because clip paths can nest. While the flag is set, layers put aside
    // go to the mask stack.
    const bool wasInClipPath = std::exchange(_inClipPath, true);
    if (_p2DGenerator) _p2DGenerator->SetClip(true);
    const CanvasScope transform(_p2DGenerator, ipClipPathElt->GetTransformAttributes());
    DrawChildren(*ipClipPathElt);
    _inClipPath = wasInClipPath;
    // The generator gets the outer state back, so the end of a nested clip path does not end the
    // clip path around it.
    if (_p2DGenerator) _p2DGenerator->SetClip(_inClipPath);
    // The answer depends on the number of children, not on what they drew. PushClip takes 0 to
    // mean that nothing of the element remains visible.
    return ipClipPathElt->GetChildArray().Size() > 0;
}

int VUXPrintModelRender::DrawMask(VUXPrtMaskElt* ipMaskElt) {
    if (!VUX_CHECK_POINTER(ipMaskElt)) return -1;
    const CanvasScope transform(_p2DGenerator, ipMaskElt->GetTransformAttributes());
    // The flag makes GeneratorColor keep white as a visible colour, and sends layers put aside to
    // the mask stack.
    const bool wasInMask = std::exchange(_inMask, true);
    DrawChildren(*ipMaskElt);
    _inMask = wasInMask;
    return 1;
}

// On the canvas

bool VUXPrintModelRender::PushClips(const VUXPrtGraphicPrimitiveElt& iElement, CanvasScope& ioScope) {
    // An empty clip path of the element's own ends the matter at once; otherwise the owner's clip
    // is applied in addition.
    return PushClip(iElement.GetClipPath(), iElement, ioScope) &&
           (!TakesClipOfOwner(iElement) || PushClip(iElement.GetClipOwner()->GetClipPath(), iElement, ioScope));
}

bool VUXPrintModelRender::PushClip(VUXPrtClipPathElt* iClipPath, const VUXPrtGraphicPrimitiveElt& iElement,
                                   CanvasScope& ioScope) {
    if (!iClipPath) return true;
    // The state is saved in the caller's scope and not in a local one, so the clip stays in force
    // while the element is drawn and goes when that scope ends, also after an answer of false.
    ioScope.PushState(kCanvasSaveClip);
    // The clip outlives this transform, whose level saves nothing else.
    const CanvasScope transform(_p2DGenerator, iElement.GetTransformAttributes());
    if (DrawClipPath(iClipPath) == 0) return false;
    _p2DGenerator->ApplyClip();
    return true;
}

// Layers nest in the order they are pushed and are closed from the inside out: the drawing is
// masked first, then filtered, then faded and blended as a whole. The setters come before
// PushLayer because they describe the layer about to be opened.
void VUXPrintModelRender::PushLayers(VUXPrtGraphicPrimitiveElt& iElement, CanvasScope& ioScope) {
    const VUXPrtAdobeAttributes& blending = iElement.GetAdobeAttributes();
    const bool translucent = iElement.GetOpacity() < kVUXPrtOpaque;
    const bool blends = blending.IsDefined() && blending.GetBlendingMode() != kTransferNormal;
    if (translucent) _p2DGenerator->SetLayerAlpha(iElement.GetOpacity() / 255.0f);
    if (blends) _p2DGenerator->SetLayerBlend(blending.GetBlendingMode());
    if (translucent || blends) ioScope.PushLayer();

    if (VUXPrtFilterContainerElt* filter = iElement.GetFilter()) {
        PlaceFilter(*filter, iElement);
        _p2DGenerator->SetLayerFilter(filter);
        ioScope.PushLayer();
    }

    if (VUXPrtMaskElt* mask = iElement.GetMask()) {
        // A mask takes two layers. This one receives the mask's drawing; the one pushed after
        // SetLayerMask receives the element, of which the source-in mode keeps what the mask
        // covers.
        ioScope.PushLayer();
        {
            // The transform is popped at the end of this block, before the next layer is opened in
            // ioScope, so the two do not overlap on the canvas's stack.
            const CanvasScope transform(_p2DGenerator, iElement.GetTransformAttributes());
            DrawMask(mask);
        }
        _p2DGenerator->SetLayerMask(kTransferSourceIn);
        ioScope.PushLayer();
    }
}

void VUXPrintModelRender::PlaceFilter(VUXPrtFilterContainerElt& ioFilter, VUXPrtGraphicPrimitiveElt& iElement) {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // The box is computed anew and written into the model's own filter, so the values of the last
    // drawing are replaced each time.
    _boundingBoxComputer.Compute(&iElement, xMin, xMax, yMin, yMax);
    const double boxWidth = xMax - xMin, boxHeight = yMax - yMin;
    ioFilter.SetOriginBox({xMin, yMin});
    ioFilter.SetWidthBox(VUXToInt(boxWidth));
    ioFilter.SetHeightBox(VUXToInt(boxHeight));

    VUXMathPoint2Df corner(ioFilter.GetOrigin());
    // A relative origin of 10 in a box that starts at 100 and is 200 wide gives 10 * 200 * 0.01 +
    // 100 = 120.
    if (ioFilter.XIsRelative()) corner.x = static_cast<float>(corner.x * boxWidth * kPercent + xMin);
    // Relative y counts downwards from the top of the box: 10 in a box of height 100 with its top
    // at 300 gives 290.
    if (ioFilter.YIsRelative()) corner.y = static_cast<float>(yMax - corner.y * boxHeight * kPercent);
    _p2DGenerator->GetDeviceCoordinates(corner.x, corner.y);

    // The sizes are scaled by hand, since GetDeviceCoordinates converted the corner alone. A
    // relative width of 120 on a box of 200 at scale 2 is 480.
    const double scale = _p2DGenerator->GetScale();
    const double width =
        scale * (ioFilter.WidthIsRelative() ? ioFilter.GetWidth() * boxWidth * kPercent : ioFilter.GetWidth());
    const double height =
        scale * (ioFilter.HeightIsRelative() ? ioFilter.GetHeight() * boxHeight * kPercent : ioFilter.GetHeight());
    ioFilter.SetWidthCurrentElement(VUXToInt(width));
    ioFilter.SetHeightCurrentElement(VUXToInt(height));
    // The corner found above is the upper one, and the filter is given the lower: 580 with a
    // height of 240 becomes 340.
    ioFilter.SetOriginCurrentElement({corner.x, corner.y - height});
}

void VUXPrintModelRender::SetKnockout(const VUXPrtGraphicPrimitiveElt& iElement) {
    const auto* shape = VUXDynamicCast<const VUXPrtShapeElt>(&iElement);
    const int style = shape ? shape->GetDrawStyle() : VUXPrtDrawStyle::kNone;
    const int parts = (WantsFill(style) ? kCanvasKnockoutFill : 0) | (WantsStroke(style) ? kCanvasKnockoutStroke : 0);
    // An element without fill or stroke leaves the knockout setting as it is.
    if (parts != 0) _p2DGenerator->SetKnockout(parts);
}

void VUXPrintModelRender::Clear(eRasterizationMode iMode) {
    if (_p2DGenerator) _p2DGenerator->Clear(iMode);
}

// With rasters

bool VUXPrintModelRender::InitLayersComputing(VUXPrtGraphicPrimitiveElt* iprChildElt) {
    if (!CanDraw(iprChildElt, "iprChildElt") || !HasEffects(*iprChildElt)) return false;
    // Rasterization already on means that an element further out is collecting its own drawing.
    const bool isNested = _paGenerator->GetRasterizationMode() == kRasterizationOn;
    // What that outer element has drawn so far is put aside, so the raster taken for this element
    // holds nothing but its own content. The answer must be handed to ApplyLayersComputing, which
    // brings the layer back.
    if (isNested) PushLayer(TakeRaster());
    _paGenerator->SetRasterizationMode(kRasterizationOn);
    return isNested;
}

void VUXPrintModelRender::ApplyLayersComputing(VUXPrtGraphicPrimitiveElt* iprChildElt, bool iHasLayerBelow) {
    if (!CanDraw(iprChildElt, "iprChildElt") || !HasEffects(*iprChildElt)) return;
    RasterLayer content = TakeRaster();
    // Without a raster the effects are dropped, but the layer below must still be brought back or
    // the outer element would lose its drawing.
    if (!content.image) return ReturnToLayerBelow(iHasLayerBelow);

    // The filter runs before the cuts, so whatever it spreads beyond the clip path or mask is cut
    // off too.
    if (const VUXPrtFilterContainerElt* filter = iprChildElt->GetFilter()) filter->Apply(content.image.Get());
    if (iprChildElt->GetClipPath()) CutLayer(content, *iprChildElt, kMaskByCoverage);
    if (iprChildElt->GetMask()) CutLayer(content, *iprChildElt, kMaskByLuminance);

    // The layer below goes back first, so that the content is added on top of it and blended with
    // it.
    ReturnToLayerBelow(iHasLayerBelow);
    const VUXPrtAdobeAttributes& blending = iprChildElt->GetAdobeAttributes();
    if (blending.IsDefined()) _paGenerator->SetBlendingMode(blending.GetBlendingMode());
    _paGenerator->AddRaster(content.Data());
    // The mode is meant for this one raster; left set, it would affect whatever is drawn next.
    _paGenerator->SetBlendingMode(kTransferNormal);
}

void VUXPrintModelRender::CutLayer(RasterLayer& ioContent, const VUXPrtGraphicPrimitiveElt& iElement,
                                   VUXMMIMaskType iType) {
    const TransformScope transform(_transformAttributes, iElement.GetTransformAttributes());
    iType == kMaskByCoverage ? DrawClipPath(iElement.GetClipPath()) : DrawMask(iElement.GetMask());
    // The raster taken here is the clip path or mask just drawn. The layer below must still be on
    // the stack at this point, or its drawing would become part of the cut.
    ApplyClipPathMask(ioContent, TakeRaster(), iType);
}

void VUXPrintModelRender::ReturnToLayerBelow(bool iHasLayerBelow) {
    if (iHasLayerBelow) {
        _paGenerator->SetRasterizationMode(kRasterizationOn);
        // PopLayer chooses its stack by the clip and mask flags, so they must stand as they did
        // when InitLayersComputing pushed the layer.
        _paGenerator->AddRaster(PopLayer().Data());
    } else if (!_inClipPath && !_inMask) {
        // Within a clip path or mask rasterization stays on, because the enclosing CutLayer has
        // yet to take the raster.
        _paGenerator->SetRasterizationMode(kRasterizationOff);
    }
}

RasterLayer VUXPrintModelRender::TakeRaster() { return RasterLayer::Adopt(_paGenerator->Rasterize(kRasterSize, 1)); }

std::deque<RasterLayer>& VUXPrintModelRender::CurrentLayerStack() {
    return _inClipPath || _inMask ? _maskLayerStack : _layerStack;
}

void VUXPrintModelRender::PushLayer(RasterLayer iLayer) { CurrentLayerStack().push_back(std::move(iLayer)); }

RasterLayer VUXPrintModelRender::PopLayer() {
    std::deque<RasterLayer>& stack = CurrentLayerStack();
    // An empty stack yields a layer without an image.
    if (stack.empty()) return {};
    // The layer is moved out before pop_back, which destroys the element that back() refers to.
    RasterLayer layer = std::move(stack.back());
    stack.pop_back();
    return layer;
}
