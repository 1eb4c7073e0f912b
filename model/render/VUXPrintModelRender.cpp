// The model render's pages, and the way of each element to the operation that draws it.

#include "model/render/VUXPrintModelRender.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "framework/common/EnvironmentSwitch.h"
#include "host/kernel/VUXChecks.h"
#include "model/render/RenderScopes.h"

using namespace vuxprt;

namespace {

// Answered when no visible image was found to draw; 0 means that the generator, the model, the
// image list or a valid index is missing.
constexpr int kNoVisibleImage = -1;
constexpr float kIconFrameWidthOfPages = 2.0f;
constexpr float kIconFrameWidthOfOneImage = 20.0f;

bool IsShown(const VUXPrtImageElt* iImage) { return iImage && iImage->IsVisible(); }

VUXMathVector2Df SizeOf(const VUXPrtImageElt& iImage) {
    VUXMathVector2D size;
    iImage.GetSize(size.x, size.y);
    return VUXMathVector2Df(size);
}

// Rotates by whole quarter turns, counterclockwise with y upwards. Swapping components avoids
// rounding; an unlisted rotation gives a zero vector, so PlaceImage then applies no shift.
VUXMathVector2Df Turned(const VUXMathVector2Df& iVector, int iQuarterTurns) {
    switch (iQuarterTurns) {
        case kRotation0:
            return iVector;
        case kRotation90:
            return {-iVector.y, iVector.x};
        case kRotation180:
            return -iVector;
        case kRotation270:
            return {iVector.y, -iVector.x};
        default:
            return {};
    }
}

/// Outlines an image in green, to tell the icons that are drawn from vectors.
void DrawIconFrame(VUX2DGTextureGenerator& ioCanvas, const VUXMathVector2Df& iSize, float iWidth) {
    constexpr int kFrameColor = 255;
    // Takes over colour index 255 on the generator.
    ioCanvas.DrvDefineColor(kFrameColor, 0.0f, 255.0f, 0.0f);
    ioCanvas.DrvSelectDrawColor(kFrameColor);
    ioCanvas.DrvSetFillMode(kFillModeNone);
    ioCanvas.DrvSetEdgeMode(kEdgeModeSolid);
    ioCanvas.DrvSetDrawWidth(iWidth);
    ioCanvas.DrawRectangle(0, 0, iSize.x, iSize.y, 0, 0);
}

using DrawOperation = std::function<int(VUXPrintModelRender&, VUXPrtGraphicPrimitiveElt*)>;

// The key is the class name that Dispatch compares with IsA, and that match is what makes the
// unchecked downcast valid. iDraw is captured by value because the operation outlives this call.
template <class Element>
std::pair<std::string_view, DrawOperation> Row(int (VUXPrintModelRender::*iDraw)(Element*)) {
    return {Element::ClassName(), [iDraw](VUXPrintModelRender& ioRender, VUXPrtGraphicPrimitiveElt* iElement) {
                return (ioRender.*iDraw)(static_cast<Element*>(iElement));
            }};
}

}  // namespace

VUXPrintModelRender::VUXPrintModelRender(VUXPrtModel* iModel, VUXPrintGenerator* iGenerator,
                                         const VUXPrintParameters& iParameters)
    : _paModel(VUXRetain(iModel)), _parameters(iParameters) {
    SetGenerator(iGenerator);
}

VUXPrintModelRender::~VUXPrintModelRender() = default;

void VUXPrintModelRender::SetModel(VUXPrtModel* iModel) { _paModel = VUXRetain(iModel); }

// The three members must change together: the 2D canvas is the same generator seen through its
// derived class, and without it elements take the route through layer computing.
void VUXPrintModelRender::SetGenerator(VUXPrintGenerator* iGenerator) {
    _paGenerator = VUXRetain(iGenerator);
    _p2DGenerator = VUXDynamicCast<VUX2DGTextureGenerator>(iGenerator);
    _use2DGenerator = _p2DGenerator != nullptr;
}

int VUXPrintModelRender::Draw() {
    if (!VUX_CHECK_POINTER(_paGenerator) || !VUX_CHECK_POINTER(_paModel)) return 0;
    const VUXListPtrVUXPrtImageElt* prImagesList = _paModel->GetImages();
    if (!VUX_CHECK_POINTER(prImagesList)) return 0;

    // A new page keeps whatever scale and origin the image or the banner before it left.
    const Placement page = CurrentPlacement();
    int result = kNoVisibleImage;
    for (int position = 1; position <= prImagesList->Size(); ++position) {
        const VUXPrtImageElt* image = (*prImagesList)[position];
        if (!IsShown(image)) continue;
        if (position > 1) _paGenerator->StartNewPage();
        // Each image is placed from the same saved page placement, so one image's scale and shift
        // do not add to the next one's.
        SetUpImage(*image, page, !_parameters.GetSaveWithImageReferentialKept());
        _paGenerator->SetBlendingMode(kTransferNormal);
        DrawImageContent(*image, kIconFrameWidthOfPages);
        result = 1;
    }
    return result;
}

// iIndex counts from 1, as the list does, so 0 is rejected and the list's size is itself valid.
int VUXPrintModelRender::Draw(unsigned int iIndex) {
    const VUXListPtrVUXPrtImageElt* images = _paGenerator && _paModel ? _paModel->GetImages() : nullptr;
    if (!images || iIndex == 0 || iIndex > static_cast<unsigned int>(images->Size())) return 0;
    const VUXPrtImageElt* image = (*images)[static_cast<int>(iIndex)];
    if (!IsShown(image)) return kNoVisibleImage;
    SetUpImage(*image, CurrentPlacement(), true);
    DrawImageContent(*image, kIconFrameWidthOfOneImage);
    return 1;
}

VUXPrintModelRender::Placement VUXPrintModelRender::CurrentPlacement() const {
    Placement placement{_paGenerator->GetScale()};
    _paGenerator->GetOrigin(placement.x, placement.y);
    return placement;
}

void VUXPrintModelRender::SetUpImage(const VUXPrtImageElt& iImage, const Placement& iPage, bool iMovesOrigin) {
    _closedFigureMode = false;
    PlaceImage(iImage, iPage, iMovesOrigin);
    DefineColors(iImage);
    const VUXMathPoint2Df origin(iImage.GetOrigin());
    const VUXMathVector2Df size = SizeOf(iImage);
    _paGenerator->SetViewport(origin.x, origin.y, size.x, size.y);
}

void VUXPrintModelRender::PlaceImage(const VUXPrtImageElt& iImage, const Placement& iPage, bool iMovesOrigin) {
    // The root of the determinant is the matrix's uniform scale: a determinant of 4 on a page
    // scale of 0.5 sets 1.0.
    _paGenerator->SetScale(std::sqrt(std::abs(static_cast<float>(iImage.GetMatrix().Determinant()))) * iPage.scale);
    if (iMovesOrigin) {
        const VUXMathVector2Df origin(iImage.GetOrigin() - VUXMathPoint2D());
        // The shift brings the image's origin to the page's. With origin (10, 5), kRotation90 and
        // page scale 2, the turned vector (-5, 10) becomes a shift of (-10, 20), which moves a
        // page origin of (0, 0) to (10, -20).
        const VUXMathVector2Df shift = Turned(origin, _paGenerator->GetRotation()) * iPage.scale;
        _paGenerator->SetOrigin(iPage.x - shift.x, iPage.y - shift.y);
    } else if (const Placement current = CurrentPlacement(); current.x != iPage.x || current.y != iPage.y) {
        _paGenerator->SetOrigin(iPage.x, iPage.y);
    }
}

void VUXPrintModelRender::DefineColors(const VUXPrtImageElt& iImage) {
    _pColourTable = iImage.GetColorTable();
    if (!_pColourTable) return;
    const unsigned int count = _pColourTable->GetColourCount();
    // A table of kColorTableSize entries or more is not defined on the generator; _colorMode is
    // then false and the table is only kept in _pColourTable.
    _colorMode = count < kColorTableSize;
    if (!_colorMode) return;
    for (unsigned int index = 0; index < count; ++index) DefineColor(static_cast<int>(index), index);
}

void VUXPrintModelRender::DrawImageContent(const VUXPrtImageElt& iImage, float iIconFrameWidth) {
    // Transforms accumulate from here down the element tree, so each image has to start from none.
    _transformAttributes = {};
    DrawChildren(iImage);
    // The frame comes after the children so that it lies on top of them.
    if (_p2DGenerator && IsSwitchSet("MM_VECTOR_ICONS")) DrawIconFrame(*_p2DGenerator, SizeOf(iImage), iIconFrameWidth);
}

void VUXPrintModelRender::DrawChildren(const VUXPrtNodeTreeElt& iParent) {
    // The result is ignored, so a child that cannot be drawn does not stop the ones after it.
    for (const auto& child : iParent.GetChildArray()) Draw(child.Get());
}

bool VUXPrintModelRender::CanDraw(const VUXPrtGraphicPrimitiveElt* iElement, const char* iName) const {
    return VUX_CHECK_POINTER(_paGenerator) && VUX_CHECK_POINTER_NAMED(iElement, iName);
}

// Draws one element by one of two routes: on a 2D canvas inside pushed clips and layers, on other
// generators between InitLayersComputing and ApplyLayersComputing. Only a missing generator or
// element gives -1; an invisible element, or one that PushClips turns down, still gives 1.
int VUXPrintModelRender::Draw(VUXPrtGraphicPrimitiveElt* iprChildElt) {
    if (!CanDraw(iprChildElt, "iprChildElt")) return -1;
    if (!iprChildElt->IsVisible()) return 1;

    if (_use2DGenerator) {
        // On leaving the block, early return included, this pops what was pushed through it, so it
        // must outlive Dispatch and leaves the canvas stack level for the next element.
        CanvasScope effects(_p2DGenerator);
        if (!PushClips(*iprChildElt, effects)) return 1;
        PushLayers(*iprChildElt, effects);
        if (_knockoutGroup) SetKnockout(*iprChildElt);
        Dispatch(iprChildElt);
        return 1;
    }

    auto* path = VUXDynamicCast<VUXPrtPathElt>(iprChildElt);
    // On this route a path is drawn as a group built from it; when no group comes back, nothing is
    // drawn.
    const auto element =
        VUXRetain<VUXPrtGraphicPrimitiveElt>(path ? VUXPrtGroupElt::BuildFromPathElt(path) : iprChildElt);
    if (!element) return 1;
    // The answer has to reach ApplyLayersComputing after the drawing, with the same element, so no
    // return may come between the two calls.
    const bool hasLayerBelow = InitLayersComputing(element.Get());
    Dispatch(element.Get());
    ApplyLayersComputing(element.Get(), hasLayerBelow);
    return 1;
}

void VUXPrintModelRender::Dispatch(VUXPrtGraphicPrimitiveElt* iElement) {
    using Render = VUXPrintModelRender;
    // By the exact class: an arc is a kind of circle, but is not drawn as one.
    static const std::unordered_map<std::string_view, DrawOperation> kOperations{
        Row(&Render::DrawGroup),        Row(&Render::DrawPath),
        Row(&Render::DrawBitmapImage),  Row(&Render::DrawCircle),
        Row(&Render::DrawCircularArc),  Row(&Render::DrawDisjointPolyline),
        Row(&Render::DrawEllipse),      Row(&Render::DrawEllipticalArc),
        Row(&Render::DrawClosedFigure), Row(&Render::DrawClosedFigureRegion),
        Row(&Render::DrawLine),         Row(&Render::DrawMarker),
        Row(&Render::DrawNURBS),        Row(&Render::DrawPolyCubicBezier),
        Row(&Render::DrawPolygon),      Row(&Render::DrawPolyline),
        Row(&Render::DrawPolyPolygon),  Row(&Render::DrawPolyQuadraticBezier),
        Row(&Render::DrawRectangle),    Row(&Render::DrawText),
        Row(&Render::DrawSymbol),       Row(&Render::DrawSwitch),
        Row(&Render::DrawPattern),
    };
    // A class without a row is passed over in silence, and Draw still answers 1.
    if (const auto row = kOperations.find(iElement->IsA()); row != kOperations.end()) row->second(*this, iElement);
}
