// The printed area, the road of a decoding and the vector decodings. Raster capture is in scene/raster/.

#include "scene/images/VUXPrintSupportImageBase.h"

#include <algorithm>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "host/images/VUXPixelManager.h"
#include "host/scene/supports/VUXVisChangeManager.h"
#include "host/scene/supports/VUXVizViewer.h"
#include "scene/images/PrintViewModes.h"
#include "scene/images/SupportMetrics.h"
#include "scene/images/VUXPrintSupport.h"

VUXImplementClass(VUXPrintSupportImageBase, VUXPrintImage);

namespace {

/// The viewer of the last main 3D viewpoint, or null.
const VUXVizViewer* FindMainViewer(const VUXSupport& iSupport) {
    // The loop does not stop at the first match, so a later main viewpoint replaces the result,
    // even with null when it has no viewer.
    const VUXVizViewer* viewer = nullptr;
    for (const VUXRef<VUXViewpoint>& viewpoint : iSupport.GetListOfViewpoint()) {
        if (viewpoint->Is3D() && static_cast<const VUX3DViewpoint&>(*viewpoint).IsMain3DViewpoint()) {
            viewer = viewpoint->GetVizViewer();
        }
    }
    return viewer;
}

/// The render mode to print in, when the parameters leave the choice to the image.
VUXPrintRenderMode ResolveRenderMode(VUXPrintRenderMode iRequested, int iImageMode) {
    // Both switches are read once, at the first call, and hold from then on.
    static const bool printHRV = vuxprt::IsSwitchSet("PRINT_HRV");
    static const bool printNHR = vuxprt::IsSwitchSet("PRINT_NHR");
    // An explicit request wins over the image mode and the switches. Only the default is
    // translated: a facets image, for example, becomes wireframe facets, or plain wireframe with
    // PRINT_NHR set.
    if (iRequested != kRenderModeDefault) return iRequested;
    switch (iImageMode) {
        case kImageModeFacets:
            return printNHR ? kRenderModeWireframe : kRenderModeWireframeFacets;
        case kImageModeShading:
        case kImageModeShadingWithEdges:
            return kRenderModeShading;
        case kImageModeHiddenLinesRemoved:
            return printHRV ? kRenderModeHiddenLinesVisible : kRenderModeHiddenLinesRemoved;
        default:
            return kRenderModeWireframe;
    }
}

}  // namespace

VUXPrintSupportImageBase::VUXPrintSupportImageBase(VUXSupport* iSupport, VUX2DViewpoint* iViewpoint, int iMode,
                                                   unsigned char iWhiteBackground)
    : _mode(iMode),
      _whiteBackground(iWhiteBackground),
      _support(VUXRetain(iSupport)),
      _viewpoint(VUXRetain(iViewpoint)) {
    // The area is measured on the support and converted through the viewpoint, so both are needed.
    // The copy constructor passes null for them and leaves the area to the assignment.
    if (_support && _viewpoint) SelectUsableArea();
    // The other constructors delegate to this one, so an image registers once, to match the one
    // Unregister in the destructor.
    Register();
}

VUXPrintSupportImageBase::VUXPrintSupportImageBase(VUXSupport* iSupport, VUX2DViewpoint* iViewpoint,
                                                   const VUXMathPoint2Df& iCorner1, const VUXMathPoint2Df& iCorner2,
                                                   int iMode, unsigned char iWhiteBackground)
    : VUXPrintSupportImageBase(iSupport, iViewpoint, iMode, iWhiteBackground) {
    // Replaces the usable area that the first constructor has just selected. The qualified name
    // makes plain that no override of a derived class takes part during construction.
    VUXPrintSupportImageBase::SetSelection(iCorner1, iCorner2);
}

// Delegating registers the copy with the change manager; the assignment then takes over the rest.
VUXPrintSupportImageBase::VUXPrintSupportImageBase(const VUXPrintSupportImageBase& iOther)
    : VUXPrintSupportImageBase(nullptr, nullptr, iOther._mode, iOther._whiteBackground) {
    *this = iOther;
}

VUXPrintSupportImageBase::~VUXPrintSupportImageBase() {
    VUXPixelManager::ClearAllAllocableMemoryBlocks();
    // The manager is asked for again and may be null, in which case there is nothing to leave.
    if (VUXVisChangeManager* manager = VUXVisChangeManager::GetChangeManager()) manager->Unregister(this);
}

void VUXPrintSupportImageBase::Register() {
    if (VUXVisChangeManager* manager = VUXVisChangeManager::GetChangeManager()) manager->Register(this);
}

// Pixels count downwards and model coordinates upwards, so the lower left pixel gives the minimum.
// A support of 800 by 600 without a main viewer is converted from (0, 600) and (800, 0). With a
// viewer, its usable area replaces these figures.
void VUXPrintSupportImageBase::SelectUsableArea() {
    const vuxprt::SupportMetrics metrics(*_support);
    float x = 0, y = 0, width = metrics.width, height = metrics.height;
    if (const VUXVizViewer* viewer = FindMainViewer(*_support)) viewer->GetUsableArea(x, y, width, height, true);
    SetArea(metrics.ToModel(*_viewpoint, {x, y + height}), metrics.ToModel(*_viewpoint, {x + width, y}));
}

void VUXPrintSupportImageBase::SetArea(const VUXMathPoint2Df& iMin, const VUXMathPoint2Df& iMax) {
    _areaMin = iMin;
    _areaMax = iMax;
    // Keeps the stored size in step with the corners. The qualified call takes this class's own
    // calculation even when a derived class overrides GetSize.
    VUXPrintSupportImageBase::GetSize(_width, _height);
}

// The corners may come in either order: (10, 2) and (4, 8) become the minimum (4, 2) and the
// maximum (10, 8).
void VUXPrintSupportImageBase::SetSelection(const VUXMathPoint2Df& iCorner1, const VUXMathPoint2Df& iCorner2) {
    _selectionGiven = true;
    SetArea({std::min(iCorner1.x, iCorner2.x), std::min(iCorner1.y, iCorner2.y)},
            {std::max(iCorner1.x, iCorner2.x), std::max(iCorner1.y, iCorner2.y)});
}

// The size is in the viewpoint's model coordinates, like the corners, and not in pixels.
int VUXPrintSupportImageBase::GetSize(float& oWidth, float& oHeight) {
    oWidth = _areaMax.x - _areaMin.x;
    oHeight = _areaMax.y - _areaMin.y;
    return 1;
}

VUXSupport* VUXPrintSupportImageBase::GetSupport() { return _support.Get(); }

VUX2DViewpoint* VUXPrintSupportImageBase::GetViewpoint() { return _viewpoint.Get(); }

int VUXPrintSupportImageBase::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    // With both flags the generator begins and ends around this one image, which makes a document
    // of a single page.
    return Decode(iGenerator, iParameters, kFirstPage | kLastPage);
}

int VUXPrintSupportImageBase::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                                     unsigned short iFlags) {
    // Leaves before Begin, so a refused image does not open a document.
    if (!iGenerator || !_support || !_viewpoint) return 0;
    AnnounceDecoding();

    // The caller may have handed in the generator's own parameters, which a new page replaces.
    const VUXPrintParameters parameters = iParameters;
    VUXUnicodeString title;
    GetTitle(title);
    // The flags let several images share a document: the first passes kFirstPage, a middle one
    // kFurtherPage, and the last kFurtherPage with kLastPage. Without either of the first two, the
    // image is decoded onto the page already open.
    if (iFlags & kFirstPage) iGenerator->Begin(parameters, title);
    if (iFlags & kFurtherPage) iGenerator->StartNewPage(parameters, title);
    const int result = DecodeByMode(iGenerator, parameters);
    // Runs whatever the result was, so that a failed decoding still closes the document it belongs
    // to.
    if (iFlags & kLastPage) iGenerator->End();

    VUXPixelManager::ClearAllAllocableMemoryBlocks();
    // Callers get 1 or 0; the internal result codes stay inside this class.
    return result == kDecoded;
}

// Tells the change manager which support is being printed. Without a manager or a record the
// decoding simply goes on.
void VUXPrintSupportImageBase::AnnounceDecoding() {
    VUXVisChangeManager* manager = VUXVisChangeManager::GetChangeManager();
    VUXVisChangeRecord* record = manager ? manager->OpenRecord(this, "PrintImage", "Decode") : nullptr;
    if (!record) return;
    record->AddObject("PrintSupport", _support.Get());
    record->Close();
}

int VUXPrintSupportImageBase::DecodeByMode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    const VUXPrintVisuParameters* visu = iParameters.GetVisuParameters();
    const VUXPrintRenderMode requested = visu ? visu->GetPrintRenderMode() : kRenderModeDefault;
    // Without visualization parameters the image's own mode is set aside and the print is a
    // wireframe.
    switch (ResolveRenderMode(requested, visu ? _mode : kImageModeWireframe)) {
        case kRenderModeShading:
        case kRenderModeShadingWithEdges:
            // The decodings receive the requested mode, not the resolved one. A default that
            // resolves to wireframe thus reaches SetWireframeViewMode as the default and takes its
            // other branch.
            return DecodeRaster(iGenerator, iParameters, requested);
        case kRenderModeHiddenLinesRemoved:
            return DecodeHLR(iGenerator, iParameters, requested);
        case kRenderModeWireframeFacets:
            return DecodeNHRFacets(iGenerator, iParameters, requested);
        case kRenderModeHiddenLinesVisible:
            return DecodeHRV(iGenerator, iParameters, requested);
        default:
            return DecodeNHR(iGenerator, iParameters, requested);
    }
}

int VUXPrintSupportImageBase::DecodeNHR(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters,
                                        VUXPrintRenderMode iMode) {
    return DrawVectors(iGenerator, iParameters, [&](VUXSupport& ioPrint) {
        // Dynamic hidden lines are let through for drawings alone, and even then not when
        // wireframe was requested explicitly. The lambda may capture by reference because
        // DrawVectors calls it before returning.
        vuxprt::SetWireframeViewMode(*_support, iMode, _mode == kImageModeDrawing, ioPrint);
    });
}

int VUXPrintSupportImageBase::DecodeNHRFacets(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters,
                                              VUXPrintRenderMode) {
    // The requested mode has no name in the signature because the facets setting does not depend
    // on it.
    return DrawVectors(iGenerator, iParameters,
                       [this](VUXSupport& ioPrint) { vuxprt::SetFacetsViewMode(*_support, ioPrint); });
}

int VUXPrintSupportImageBase::DecodeHLR(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters,
                                        VUXPrintRenderMode) {
    return DrawVectors(iGenerator, iParameters,
                       [this](VUXSupport& ioPrint) { vuxprt::SetHiddenLinesViewMode(*_support, ioPrint); });
}

int VUXPrintSupportImageBase::DecodeHRV(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters,
                                        VUXPrintRenderMode iMode) {
    // Sets the same view mode as for removed hidden lines. The parameters still carry the
    // requested mode, so PolyhedralHLR answers 0 when visible hidden lines were asked for
    // explicitly.
    return DecodeHLR(iGenerator, iParameters, iMode);
}

// The vector decodings meet here and differ only in iSetViewMode. All settings go to a copy of the
// viewer's support, and they have to be complete before Draw.
int VUXPrintSupportImageBase::DrawVectors(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                                          const std::function<void(VUXSupport&)>& iSetViewMode) {
    if (!_support) return kNotDecoded;
    // Counted, since the host's algorithms may keep a reference on it.
    const auto print = VUXMakeRef<VUXPrintSupport>(_support.Get(), _viewpoint.Get(), iGenerator, iParameters, _areaMin,
                                                   _areaMax, _whiteBackground);
    // An empty function keeps the view mode copied from the viewer.
    if (iSetViewMode) iSetViewMode(*print);
    vuxprt::SetMulticolorCapping(*_support, iParameters, *print);
    float red, green, blue;
    iParameters.GetBackgroundColor(red, green, blue);
    // Colours the print support alone; the viewer's own background stays as it is.
    print->SetBackgroundColor(red, green, blue);
    // The constructor set up the algorithms under the viewer's mode, so a changed mode has to
    // reach them, and the pass container is uncached again, before drawing.
    if (iSetViewMode) {
        print->UpdateAlgo();
        print->UncachePassContainer();
    }
    // Draws through the renders that VUXPrintSupport creates, which is how the scene reaches the
    // generator.
    print->Draw();
    return kDecoded;
}
