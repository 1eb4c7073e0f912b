#pragma once

#include "scene/images/VUXPrintSupportImageBase.h"

class VUXViz3DViewer;
class VUXVizViewer;

/// The print image of a 2D or 3D viewer, as it looks when the image is built or its selection set.
///
/// At scale 1, a unit of the model prints as a millimetre; in 3D that holds in the plane the viewer aims at. The viewer
/// must outlive the image. A copy shares the support image and the projection viewpoint.
class VUXPRT_API VUXPrintViewerImageBase : public VUXPrintImage {
    VUXDeclareClass;

public:
    /// iMode is a `VUXPrintImageMode`. With iFixedZoom 1 the image has the size of the viewer on the screen instead.
    VUXPrintViewerImageBase(VUXVizViewer* iViewer, int iMode, int iFixedZoom);
    /// Prints the area between two opposite corners, in the model coordinates of iViewpoint.
    VUXPrintViewerImageBase(VUXVizViewer* iViewer, VUX2DViewpoint* iViewpoint, const VUXMathPoint2Df& iCorner1,
                            const VUXMathPoint2Df& iCorner2, int iMode, int iFixedZoom);

    int GetSize(float& oWidth, float& oHeight) override;
    /// Fills "$EYE" into the banner, and keeps the viewer's ground and graduated background out of the print.
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;

    /// Captures the viewer into an RGB image that the caller owns.
    virtual int Decode(VUXPixelImage** oImage, const VUXPrintParameters& iParameters);
    /// The viewpoint that the page is seen through; no reference is added.
    virtual VUX2DViewpoint* GetViewpoint();
    virtual int GetMode();
    /// Grey and monochrome override the colour mode of the parameters; other values leave it.
    virtual void SetColorMode(int iMode);
    /// Overrides the switch of the parameters, unless negative.
    virtual void SetWhitePixel(int iWhitePixel);
    /// Without a viewpoint, goes back to the usable area of the viewer.
    virtual void SetSelection(VUX2DViewpoint* iViewpoint, const VUXMathPoint2Df& iCorner1,
                              const VUXMathPoint2Df& iCorner2);
    /// Overrides the switch of the visualisation parameters, unless -1.
    virtual void SetPolyhedricHLRMode(int iMode);

    VUXVizViewer* GetViewer() const { return _viewer; }

protected:
    VUXPrintViewerImageBase() = default;

    /// The corners are in the model coordinates of the projection viewpoint; without both, the usable area prints.
    virtual void CreateSupportImage(VUXMathPoint2Df* iCorner1, VUXMathPoint2Df* iCorner2);

    void CreateImage(VUX2DViewpoint* iViewpoint, const VUXMathPoint2Df* iCorner1, const VUXMathPoint2Df* iCorner2);
    /// Brings the projection viewpoint up to date with the viewer.
    void GetProjectionViewpoint();

    static constexpr int kNotSet = -1;

    VUXRef<VUXPrintSupportImageBase> _supportImage;
    VUXVizViewer* _viewer = nullptr;
    VUXRef<VUX2DViewpoint> _projectionViewpoint;
    int _mode = kImageModeWireframe;

private:
    void MatchProjectionTo(const VUXViz3DViewer& iViewer);
    VUXPrintParameters AdaptedToViewer(const VUXPrintParameters& iParameters) const;

    int _colorMode = kColorModeColor;
    int _whitePixel = kNotSet;
    int _fixedZoom = 0;
    int _polyhedricHLRMode = kNotSet;
};
