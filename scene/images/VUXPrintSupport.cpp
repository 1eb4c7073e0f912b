/*
 * Copies a viewer's support and replaces its two renders, so that an ordinary Draw culls for paper
 * and draws into a generator. Init runs at the end of construction and again on assignment; it
 * sets up the print background, the algorithms and, on request, a filter against points. That
 * filter is put on the caller's viewpoint, not on a copy. Assignment and destruction must
 * therefore take it off again before the support forgets that viewpoint.
 */
#include "scene/images/VUXPrintSupport.h"

#include "framework/common/EnvironmentSwitch.h"
#include "scene/images/VUXPrintCullingRender.h"
#include "scene/render/VUXPrintRender.h"

VUXImplementClass(VUXPrintSupport, VUXSupport);

namespace {

/// The print filter element that leaves points out.
constexpr int kFilterPoints = 1;

}  // namespace

// A null iSupport is replaced by a 1 by 1 support, so that the base class has something to copy.
VUXPrintSupport::VUXPrintSupport(const VUXSupport* iSupport, const VUX2DViewpoint* iViewpoint,
                                 VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                                 const VUXMathPoint2Df& iMin, const VUXMathPoint2Df& iMax,
                                 unsigned char iWhiteBackground)
    : VUXSupport(iSupport ? *iSupport : VUXSupport(1, 1, nullptr)),
      _viewpoint(iViewpoint),
      _generator(iGenerator),
      _parameters(iParameters),
      _areaMin(iMin),
      _areaMax(iMax),
      _whiteBackground(iWhiteBackground) {
    // Comes last because it reads the members set above: the parameters, the viewpoint and the
    // background flag.
    Init();
}

// The background flag comes from the argument and not from iOther. The new support builds its own
// overload and filter, and iOther's overload settings are not copied as they are in assignment.
VUXPrintSupport::VUXPrintSupport(const VUXPrintSupport& iOther, unsigned char iWhiteBackground)
    : VUXPrintSupport(&iOther, iOther._viewpoint, iOther._generator, iOther._parameters, iOther._areaMin,
                      iOther._areaMax, iWhiteBackground) {}

VUXPrintSupport& VUXPrintSupport::operator=(const VUXPrintSupport& iOther) {
    if (this == &iOther) return *this;
    // Needs the old filter and viewpoint, which Init may replace; without this step the old
    // viewpoint would keep its filter.
    RemovePointFilter();
    VUXSupport::operator=(iOther);
    _viewpoint = iOther._viewpoint;
    _generator = iOther._generator;
    _parameters = iOther._parameters;
    _areaMin = iOther._areaMin;
    _areaMax = iOther._areaMax;
    _whiteBackground = iOther._whiteBackground;
    Init();
    // Init has just made a fresh overload, so settings such as a uniform background have to be
    // copied after it.
    if (_printOverload && iOther._printOverload) *_printOverload = *iOther._printOverload;
    return *this;
}

VUXPrintSupport::~VUXPrintSupport() { RemovePointFilter(); }

void VUXPrintSupport::Init() {
    _printOverload = VUXAdopt(VUXVisInfiniteEnvPrintOverload::Create());
    if (_printOverload) {
        // The environment switch overrules the caller's wish for a white background.
        if (_whiteBackground && !vuxprt::IsSwitchSet("QTRPrint_DISABLE_WHITEBG")) {
            _printOverload->SetWhiteBackgroundMode(true);
        }
        PushOverloadInfiniteEnvironment(_printOverload.Get());
    }
    ActivateMirroring(0);
    if (VUXSupportAlgorithmFactory* factory = GetAlgorithmFactory()) factory->SetUpAlgorithms(*this);
    UncachePassContainer();

    const VUXPrintVisuParameters* visu = _parameters.GetVisuParameters();
    if (visu && _viewpoint && visu->GetPrintFilterElement() == kFilterPoints) AddPointFilter();
}

void VUXPrintSupport::AddPointFilter() {
    _repTypeFilter = VUXAdopt(VUXVisRepTypeFilter::Create(VUX2DPointRep::ClassName()));
    if (!_repTypeFilter) return;
    // The caller's viewpoint carries the filter only for as long as this support lives.
    _filteredViewpoint = VUXRetain(const_cast<VUX2DViewpoint*>(_viewpoint));
    _filteredViewpoint->AddRepTypeFilter(_repTypeFilter.Get());
    _filteredViewpoint->SetVisFiltersApplyFlag(true);
}

// Undoes AddPointFilter in reverse order. Without a filter it does nothing, so it can be called
// whether or not one was added.
void VUXPrintSupport::RemovePointFilter() {
    if (!_filteredViewpoint) return;
    _filteredViewpoint->SetVisFiltersApplyFlag(false);
    _filteredViewpoint->RemoveRepTypeFilter(_repTypeFilter.Get());
    _repTypeFilter.Reset();
    _filteredViewpoint.Reset();
}

VUXRender* VUXPrintSupport::CreateCullingRender() {
    // What is too small for the screen still belongs on paper.
    const float precision = GetCullingPrecision();
    // The precision is 0 only while the render is constructed from this support; the support gets
    // its own value back straight after.
    SetCullingPrecision(0);
    auto* render = new VUXPrintCullingRender(*this);
    SetCullingPrecision(precision);

    render->SetEnableVDrawInfo(false);
    // The filter on the viewpoint is given to the culling render as well, for the main viewpoints.
    if (_repTypeFilter) render->AddFilterForMainViewpoints(_repTypeFilter.Get());
    render->SetSemanticLevel(VUXRender::kAllSemanticLevels);
    return render;
}

VUXRender* VUXPrintSupport::CreateDrawingRender() {
    return new VUXPrintRender(this, _viewpoint, _generator, _parameters, _areaMin, _areaMax);
}

unsigned int VUXPrintSupport::PolyhedralHLR() {
    const VUXPrintVisuParameters* visu = _parameters.GetVisuParameters();
    if (!visu) return 0;
    const VUXPrintRenderMode mode = visu->GetPrintRenderMode();
    // The default mode counts too, because an image that shows hidden lines removed can resolve it
    // to that mode. The comparison turns every nonzero setting into 1.
    return (mode == kRenderModeDefault || mode == kRenderModeHiddenLinesRemoved) && visu->GetHLRPolyhedric() != 0;
}

void VUXPrintSupport::SetBackgroungColor(float iRed, float iGreen, float iBlue) {
    if (!_printOverload) return;
    // Scales the components to bytes, so 0 becomes 0 and 1 becomes 255.
    _printOverload->SetUniformBackgroundMode(VUXToInt(iRed * 255), VUXToInt(iGreen * 255), VUXToInt(iBlue * 255), 0,
                                             true);
}
