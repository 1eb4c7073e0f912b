/*
 * Puts a single 2D rep on a support and a viewpoint of its own, so that it can be printed or
 * rasterized without a viewer. The constructor measures the rep and frames it; GetSize later works
 * back from that support and zoom to the rep's units. Decode wraps both in a new support image, to
 * which GenericDecode hands the work under this image's title. Rasterize goes another way and
 * draws through an off-screen support, without the support image.
 */
#include "scene/images/VUXPrint2DRepImageBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/common/EnvironmentSwitch.h"
#include "host/scene/offscreen/VUXRasterSupport.h"
#include "scene/images/SupportMetrics.h"

namespace {

/// The support's millimetre at which one unit of the rep takes one pixel.
constexpr float kReferenceMillimetre = 0.278f;
constexpr float kLargest = std::numeric_limits<float>::max();

/// The length of an interval whose infinite ends are brought in far enough to leave a finite difference.
float Extent(float iMin, float iMax) {
    // With both ends infinite this gives max/2 + max/2, the largest finite float, instead of
    // infinity.
    return (iMax > kLargest ? kLargest / 2 : iMax) - (iMin < -kLargest ? -kLargest / 2 : iMin);
}

// Infinity fails the upper bound, and NaN fails both comparisons.
bool IsUsableSide(float iPixels) { return iPixels >= 1 && iPixels <= kLargest; }

}  // namespace

VUXPrint2DRepImageBase::VUXPrint2DRepImageBase(VUX2DRep* iRep) : _rep(iRep) {
    // Leaves the support and the viewpoint null, which the other methods test for.
    if (!_rep) return;
    VUXPrintImage::SetDescription("Rep 2D");
    // The 1 by 1 size is provisional: the final one depends on the millimetre and the ratio that
    // this support reports below.
    _support = VUXMakeRef<VUXSupport>(1.0f, 1.0f, nullptr);
    _support->SetBackgroundColor(1, 1, 1);
    _support->SetViewMode(kViewTextures, 1);

    float xMin, xMax, yMin, yMax;
    _rep->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
    const float millimetre = _support->GetMMInSupportUnit();
    const float ratio = _support->GetRatioWH();
    // At a millimetre of 0.278 and a ratio of 1, a box 100 units wide takes 100 pixels; at 0.556
    // it takes 200. Only the width is divided by the ratio, and GetSize multiplies it back.
    const float width = Extent(xMin, xMax) * (millimetre / kReferenceMillimetre) / ratio;
    const float height = Extent(yMin, yMax) * (millimetre / kReferenceMillimetre);
    _support->SetWidthAndHeight(width + 1, height + 1);

    _viewpoint = VUXMakeRef<VUX2DViewpoint>();
    _support->AddViewpoint(_viewpoint.Get(), 1);
    _viewpoint->AddRep(_rep);
    _viewpoint->SetDepth(1);
    // Frames the box in the size without the added pixel, so that the pixel remains as a margin
    // around it.
    _viewpoint->Reframe(width, height, millimetre, ratio);
}

// Starts from the empty image, so that the assignment finds null members to reset.
VUXPrint2DRepImageBase::VUXPrint2DRepImageBase(const VUXPrint2DRepImageBase& iOther) : VUXPrint2DRepImageBase(nullptr) {
    *this = iOther;
}

VUXPrint2DRepImageBase& VUXPrint2DRepImageBase::operator=(const VUXPrint2DRepImageBase& iOther) {
    if (this == &iOther) return *this;
    VUXPrintImage::operator=(iOther);
    _rep = iOther._rep;
    _supportImage.Reset();
    _viewpoint.Reset();
    _support.Reset();
    // Sharing will not do: the first image to end would take the viewpoint off the support.
    if (iOther._support && iOther._viewpoint) {
        // The clone comes with a reference that is adopted, not added to.
        _viewpoint = VUXAdopt(iOther._viewpoint->Clone());
        _support = VUXMakeRef<VUXSupport>(*iOther._support);
        // The copied support still lists the source's viewpoint, which has to make way for the
        // clone.
        _support->RemoveViewpoint(iOther._viewpoint.Get());
        _support->AddViewpoint(_viewpoint.Get(), 1);
    }
    // Built anew, because the source's support image refers to the source's support and viewpoint.
    if (iOther._supportImage) CreateSupportImage();
    return *this;
}

VUXPrint2DRepImageBase::~VUXPrint2DRepImageBase() {
    // The support and the viewpoint are set and reset together, so one test covers both.
    if (_support) _support->RemoveViewpoint(_viewpoint.Get());
}

int VUXPrint2DRepImageBase::GetSize(float& oWidth, float& oHeight) {
    if (!_rep || !_support || !_viewpoint) return 0;
    const vuxprt::SupportMetrics metrics(*_support);
    // At 4 pixels per unit, a support 400 pixels high gives a height of 100.
    const float pixelsPerUnit = metrics.millimetre * _viewpoint->GetZoom();
    oWidth = metrics.ratio * metrics.width / pixelsPerUnit;
    oHeight = metrics.height / pixelsPerUnit;
    return 1;
}

void VUXPrint2DRepImageBase::CreateSupportImage() {
    constexpr unsigned char kWhiteBackground = 1;
    // A support image measures its area when it is constructed, so a new one picks up the present
    // state of the support and the viewpoint.
    _supportImage =
        VUXMakeRef<VUXPrintSupportImageBase>(_support.Get(), _viewpoint.Get(), kImageModeDrawing, kWhiteBackground);
}

int VUXPrint2DRepImageBase::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                                   unsigned short iFlags) {
    CreateSupportImage();
    return GenericDecode(iGenerator, iParameters, iFlags);
}

int VUXPrint2DRepImageBase::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    CreateSupportImage();
    return GenericDecode(iGenerator, iParameters);
}

bool VUXPrint2DRepImageBase::PrepareSupportImage() {
    if (!_rep || !_supportImage) return false;
    VUXUnicodeString title;
    GetTitle(title);
    _supportImage->SetTitle(title);
    return true;
}

int VUXPrint2DRepImageBase::GenericDecode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                                          unsigned short iFlags) {
    return PrepareSupportImage() ? _supportImage->Decode(iGenerator, iParameters, iFlags) : 0;
}

int VUXPrint2DRepImageBase::GenericDecode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    return PrepareSupportImage() ? _supportImage->Decode(iGenerator, iParameters) : 0;
}

VUXPixelImage* VUXPrint2DRepImageBase::Rasterize(int iSize) {
    // The largest int is refused because the image is created with iSize + 1 pixels.
    if (!_rep || !_support || iSize <= 0 || iSize == std::numeric_limits<int>::max()) return nullptr;
    const vuxprt::SupportMetrics metrics(*_support);
    if (!IsUsableSide(metrics.width) || !IsUsableSide(metrics.height)) return nullptr;

    // Both sides are rounded up before the proportion is taken. A support of 199.5 by 99.2 counts
    // as 200 by 100, so an iSize of 400 gives an image of 401 by 201.
    const double longer = std::ceil(std::max(metrics.width, metrics.height));
    const double shorter = std::ceil(std::min(metrics.width, metrics.height));
    const int otherSize = VUXToInt(iSize * shorter / longer);
    const bool landscape = metrics.width > metrics.height;
    const int width = landscape ? iSize : otherSize;
    const int height = landscape ? otherSize : iSize;
    VUXRef<VUXPixelImage> image = VUXAdopt(VUXPixelImage::Create(width + 1, height + 1, kPixelRGBA));

    // The switch is read once, at the first call that gets this far; later changes have no effect.
    static const bool accelerated = !vuxprt::IsSwitchSet("VUXPrintQTRForceGeneric");
    const VUXRef<VUXSupport> offScreen = VUXAdopt(createSupport(_support.Get(), image.Get(), nullptr, accelerated));
    if (!offScreen) return nullptr;
    // Has to come before Reframe, which is given this ratio.
    offScreen->SetRatioWH(1);
    if (const auto viewpoints = offScreen->GetListOfViewpoint(); !viewpoints.empty()) {
        viewpoints.front()->Reframe(static_cast<float>(width), static_cast<float>(height),
                                    offScreen->GetMMInSupportUnit(), offScreen->GetRatioWH());
    }
    offScreen->Draw();
    // Hands the reference to the caller; the earlier returns let it go with the local variable.
    return image.Detach();
}
