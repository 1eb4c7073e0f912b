/*
 * Turns the present view of a 2D or 3D viewer into a page viewpoint and a support image, and hands
 * decoding to that support image. Building comes first: the projection viewpoint is matched to the
 * viewer, given corners are converted into its coordinates, and the support image is created on
 * both. Decoding to a generator then adapts a copy of the parameters and hides screen-only
 * decoration while it runs. A later change of the viewer's camera reaches the projection viewpoint
 * only through a new selection, which rebuilds the support image too.
 */
#include "scene/images/VUXPrintViewerImageBase.h"

#include <cmath>

#include "framework/common/EnvironmentSwitch.h"
#include "host/scene/supports/VUXVizViewer.h"
#include "scene/images/SupportMetrics.h"

VUXImplementClass(VUXPrintViewerImageBase, VUXPrintImage);

namespace {

/// Switches off, for as long as it lives, what a viewer shows on the screen only.
class PlainDisplay {
public:
    // Remembers what was on before switching anything off, so the destructor turns back on only
    // what the viewer really showed. A 2D viewer gives a null _viewer3D, and _hadGround then stays
    // false.
    explicit PlainDisplay(VUXVizViewer& ioViewer)
        : _viewer(ioViewer),
          _viewer3D(VUXDynamicCast<VUXViz3DViewer>(&ioViewer)),
          _hadGround(_viewer3D && _viewer3D->IsGroundDisplayed()),
          _wasGraduated(ioViewer.IsBackgroundGraduated()) {
        Switch(false);
    }
    // A copy would switch the display back on at its own end, while the first object still needs
    // it off.
    PlainDisplay(const PlainDisplay&) = delete;
    PlainDisplay& operator=(const PlainDisplay&) = delete;
    ~PlainDisplay() { Switch(true); }

private:
    void Switch(bool iOn) {
        if (_hadGround) _viewer3D->SetGroundDisplayed(iOn);
        if (_wasGraduated) _viewer.SetBackgroundGraduated(iOn);
    }

    VUXVizViewer& _viewer;
    // Has to stay declared before _hadGround, whose initialiser reads it.
    VUXViz3DViewer* _viewer3D;
    bool _hadGround;
    bool _wasGraduated;
};

// Gives three coordinates for the eye of a 3D viewer, but two for a 2D viewer, where the origin of
// the viewpoint stands in for the eye.
VUXUnicodeString EyeText(const VUXVizViewer& iViewer) {
    if (const auto* viewer3D = VUXDynamicCast<const VUXViz3DViewer>(&iViewer)) {
        const VUXMathPointf eye = viewer3D->GetMain3DViewpoint().GetEye();
        return VUXFormatFixed(eye.x) + ", " + VUXFormatFixed(eye.y) + ", " + VUXFormatFixed(eye.z);
    }
    const VUXMathPoint2Df origin = iViewer.GetMain2DViewpoint().GetOrigin();
    return VUXFormatFixed(origin.x) + ", " + VUXFormatFixed(origin.y);
}

void ResetZoom(VUX2DViewpoint& ioViewpoint) {
    ioViewpoint.SetZoomType(VUX2DViewpoint::kZoomMillimetre);
    ioViewpoint.SetZoom(1);
}

}  // namespace

// The null viewpoint makes CreateImage choose the usable area, so the empty corners are never
// read.
VUXPrintViewerImageBase::VUXPrintViewerImageBase(VUXVizViewer* iViewer, int iMode, int iFixedZoom)
    : VUXPrintViewerImageBase(iViewer, nullptr, {}, {}, iMode, iFixedZoom) {}

VUXPrintViewerImageBase::VUXPrintViewerImageBase(VUXVizViewer* iViewer, VUX2DViewpoint* iViewpoint,
                                                 const VUXMathPoint2Df& iCorner1, const VUXMathPoint2Df& iCorner2,
                                                 int iMode, int iFixedZoom)
    : _viewer(iViewer), _mode(iMode), _fixedZoom(iFixedZoom) {
    // Within a constructor, the virtual CreateSupportImage resolves to the version of this class,
    // even when a derived class overrides it.
    CreateImage(iViewpoint, &iCorner1, &iCorner2);
}

// Updates the existing viewpoint in place instead of replacing it, so whoever shares the object,
// such as a copy of this image, sees the new view as well.
void VUXPrintViewerImageBase::GetProjectionViewpoint() {
    if (!_viewer) return;
    if (!_projectionViewpoint) _projectionViewpoint = VUXMakeRef<VUX2DViewpoint>();
    if (const auto* viewer3D = VUXDynamicCast<const VUXViz3DViewer>(_viewer)) {
        MatchProjectionTo(*viewer3D);
    } else {
        *_projectionViewpoint = _viewer->GetMain2DViewpoint();
        // In 2D only the value 1 drops the zoom of the viewer, while MatchProjectionTo keeps zoom
        // 1 for any value but 0.
        if (_fixedZoom == 1) ResetZoom(*_projectionViewpoint);
    }
}

void VUXPrintViewerImageBase::MatchProjectionTo(const VUXViz3DViewer& iViewer) {
    VUX3DViewpoint camera = iViewer.GetMain3DViewpoint();
    const VUXViewport viewport = camera.GetViewport();
    // Works on the local camera, with the size kept in viewport beforehand. The pixels computed
    // below no longer reflect the viewport, which is why the corner is scaled back later.
    if (viewport.HasSize()) camera.SetGLViewport(0, 0, 0, 0);

    VUX2DViewpoint& projection = *_projectionViewpoint;
    // Has to come before the ToModel calls: they read this viewpoint, and a zoom left by an
    // earlier call would distort the origin and the new zoom.
    ResetZoom(projection);
    const vuxprt::SupportMetrics metrics(iViewer);
    const VUXMathPointf target = camera.GetTarget();
    const VUXMathPoint2Df center = metrics.ToPixel(camera, target);
    projection.SetOrigin(metrics.ToModel(projection, center));
    if (_fixedZoom != 0) return;

    // The zoom is how long the diagonal of a unit square in the target plane looks, over its true length.
    const VUXMathPlane targetPlane(VUXMathPoint(target), camera.GetSightDirection().Normalized());
    VUXMathPoint2Df corner = metrics.ToPixel(camera, VUXMathPointf(targetPlane.EvalPoint(1, 1)));
    if (viewport.HasSize()) {
        // Shrinks the offset from the centre by the ratio of support to viewport. With a support
        // 1000 wide, a viewport 500 wide, the centre at 500 and the corner at 580, the offset of
        // 80 is halved and the corner moves to 540.
        corner.x = (corner.x - center.x) / (metrics.width / static_cast<float>(viewport.width)) + center.x;
        corner.y = (corner.y - center.y) / (metrics.height / static_cast<float>(viewport.height)) + center.y;
    }
    const VUXMathPoint2Df seen = metrics.ToModel(projection, corner);
    // Halving the sum of squares divides the diagonal by the square root of 2. If seen is (3, 4),
    // its length is 5 and the zoom becomes about 3.54.
    projection.SetZoom(std::sqrt((seen.x * seen.x + seen.y * seen.y) * 0.5f));
}

// The projection viewpoint is refreshed first because the corners are converted into its
// coordinates. If the viewpoint or either corner is missing, the usable area is used.
void VUXPrintViewerImageBase::CreateImage(VUX2DViewpoint* iViewpoint, const VUXMathPoint2Df* iCorner1,
                                          const VUXMathPoint2Df* iCorner2) {
    if (!_viewer) return;
    GetProjectionViewpoint();
    if (!iViewpoint || !iCorner1 || !iCorner2) {
        CreateSupportImage(nullptr, nullptr);
        return;
    }
    const vuxprt::SupportMetrics metrics(*_viewer);
    // Pixels are the common ground of the two viewpoints: a corner goes from the model of
    // iViewpoint to a pixel, and from there to the model of the projection. Both steps must use
    // the same metrics.
    VUXMathPoint2Df corner1 = metrics.ToModel(*_projectionViewpoint, metrics.ToPixel(*iViewpoint, *iCorner1));
    VUXMathPoint2Df corner2 = metrics.ToModel(*_projectionViewpoint, metrics.ToPixel(*iViewpoint, *iCorner2));
    CreateSupportImage(&corner1, &corner2);
}

void VUXPrintViewerImageBase::CreateSupportImage(VUXMathPoint2Df* iCorner1, VUXMathPoint2Df* iCorner2) {
    if (!_viewer) return;
    constexpr unsigned char kWhiteBackground = 1;
    _supportImage = VUXMakeRef<VUXPrintSupportImageBase>(&_viewer->GetSupport(), _projectionViewpoint.Get(), _mode,
                                                         kWhiteBackground);
    // The support image starts out with the usable area, so a selection is set only when both
    // corners are there.
    if (iCorner1 && iCorner2) _supportImage->SetSelection(*iCorner1, *iCorner2);
}

void VUXPrintViewerImageBase::SetSelection(VUX2DViewpoint* iViewpoint, const VUXMathPoint2Df& iCorner1,
                                           const VUXMathPoint2Df& iCorner2) {
    // Dropped first, so that if no new image gets built, Decode answers 0 instead of printing the
    // former selection.
    _supportImage.Reset();
    CreateImage(iViewpoint, &iCorner1, &iCorner2);
    if (_supportImage) _supportImage->GetSize(_width, _height);
}

// Answers 0 and leaves both outputs untouched when there is no support image.
int VUXPrintViewerImageBase::GetSize(float& oWidth, float& oHeight) {
    return _supportImage ? _supportImage->GetSize(oWidth, oHeight) : 0;
}

VUX2DViewpoint* VUXPrintViewerImageBase::GetViewpoint() { return _projectionViewpoint.Get(); }

int VUXPrintViewerImageBase::GetMode() { return _mode; }

// Like the two setters below, only stores the value. It takes effect at the next decoding to a
// generator, without rebuilding the support image.
void VUXPrintViewerImageBase::SetColorMode(int iMode) { _colorMode = iMode; }

void VUXPrintViewerImageBase::SetWhitePixel(int iWhitePixel) { _whitePixel = iWhitePixel; }

void VUXPrintViewerImageBase::SetPolyhedricHLRMode(int iMode) { _polyhedricHLRMode = iMode; }

// Changes a copy, so the caller's parameters keep their own colour mode and their "$EYE" for the
// next image. Needs a viewer, which Decode checks beforehand.
VUXPrintParameters VUXPrintViewerImageBase::AdaptedToViewer(const VUXPrintParameters& iParameters) const {
    VUXPrintParameters parameters = iParameters;
    if (_colorMode == kColorModeGrey || _colorMode == kColorModeMonochrome) {
        parameters.SetColorMode(static_cast<VUXPrintColorMode>(_colorMode));
    }
    if (_whitePixel >= 0) parameters.SetWhitePixel(_whitePixel);
    VUXPrintVisuParameters* visu = parameters.GetVisuParameters();
    if (visu && _polyhedricHLRMode != kNotSet) visu->SetHLRPolyhedric(_polyhedricHLRMode);

    VUXUnicodeString banner = parameters.GetBanner();
    banner.ReplaceSubString("$EYE", EyeText(*_viewer));
    parameters.SetBanner(banner);

    // Comes after the _whitePixel override on purpose: with the switch set, a shaded 3D view gets
    // 0 even if SetWhitePixel asked for something else.
    if (vuxprt::IsSwitchSet("PRINT_BLACK_AS_WHITE") && _viewer->IsAKindOf(VUXViz3DViewer::ClassName()) &&
        _mode == kImageModeShading) {
        parameters.SetWhitePixel(0);
    }
    return parameters;
}

int VUXPrintViewerImageBase::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                                    unsigned short iFlags) {
    if (!_supportImage || !_viewer) return 0;
    // Has to be a named local: it lives until the return value is computed, so the display is
    // restored only after the decoding, on every way out.
    const PlainDisplay plainDisplay(*_viewer);
    return _supportImage->Decode(iGenerator, AdaptedToViewer(iParameters), iFlags);
}

int VUXPrintViewerImageBase::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    // An image printed alone is the first and the last page at once.
    return Decode(iGenerator, iParameters, kFirstPage | kLastPage);
}

// Passes the parameters on as they are. The overrides, the banner text and the hiding of screen
// decoration belong to the generator decodings.
int VUXPrintViewerImageBase::Decode(VUXPixelImage** oImage, const VUXPrintParameters& iParameters) {
    if (!_supportImage || !_supportImage->IsAKindOf(VUXPrintSupportImageBase::ClassName())) return 0;
    return _supportImage->Decode(oImage, iParameters);
}
