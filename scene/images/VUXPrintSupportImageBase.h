#pragma once

#include <functional>

#include "framework/images/VUXPrintImage.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/images/VUXPixelImage.h"
#include "host/scene/supports/VUXSupport.h"
#include "host/scene/viewpoints/VUX2DViewpoint.h"

/// How the image of a support prints when the parameters name no render mode. Any other value prints a wireframe.
enum VUXPrintImageMode : int {
    kImageModeWireframe = 0,
    kImageModeFacets = 1,
    kImageModeShading = 2,           ///< Captured as a raster.
    kImageModeShadingWithEdges = 3,  ///< Captured as a raster.
    kImageModeHiddenLinesRemoved = 4,
    kImageModeDrawing = 7,  ///< A flat scene.
};

/// The answers of `VUXPrintSupportImageBase::GetAllocationChoice`.
enum VUXPrintAllocationChoice : int {
    kAllocationDegrade = 5,
    kAllocationCancel = 6,
    kAllocationUnchanged = 7,
};

/// The printable form of what a support shows: its scene walked into vectors, or captured off-screen as one bitmap.
///
/// The page is seen through a 2D viewpoint, whose model units are the millimetres of the image. The `Decode` forms and
/// the `Rasterize` family answer 1 for success; the decodings by mode, `DecodeNHR` to `DecodeRasterCustom`, answer 0.
class VUXPRT_API VUXPrintSupportImageBase : public VUXPrintImage {
    VUXDeclareClass;

public:
    /// Prints the usable area of the viewer. Keeps both the support and the viewpoint alive; iMode is a
    /// `VUXPrintImageMode`.
    VUXPrintSupportImageBase(VUXSupport* iSupport, VUX2DViewpoint* iViewpoint, int iMode,
                             unsigned char iWhiteBackground);
    /// Prints the area between two opposite corners, in the model coordinates of the viewpoint.
    VUXPrintSupportImageBase(VUXSupport* iSupport, VUX2DViewpoint* iViewpoint, const VUXMathPoint2Df& iCorner1,
                             const VUXMathPoint2Df& iCorner2, int iMode, unsigned char iWhiteBackground);
    /// A copy holds its own references on the same support, viewpoint and raster.
    VUXPrintSupportImageBase(const VUXPrintSupportImageBase& iOther);
    VUXPrintSupportImageBase& operator=(const VUXPrintSupportImageBase&) = default;
    ~VUXPrintSupportImageBase() override;

    int GetSize(float& oWidth, float& oHeight) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;

    /// Captures the whole support into an RGB image that the caller owns. The capture is kept, and raster decodings
    /// with the same quality and white-pixel switch draw it again.
    virtual int Decode(VUXPixelImage** oImage, const VUXPrintParameters& iParameters);

    /// Neither adds a reference.
    virtual VUXSupport* GetSupport();
    virtual VUX2DViewpoint* GetViewpoint();
    virtual void SetSelection(const VUXMathPoint2Df& iCorner1, const VUXMathPoint2Df& iCorner2);

    /// A wireframe.
    virtual int DecodeNHR(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters, VUXPrintRenderMode iMode);
    /// A wireframe that includes the triangles of faces.
    virtual int DecodeNHRFacets(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters,
                                VUXPrintRenderMode iMode);
    /// Both ask the host to remove hidden lines.
    virtual int DecodeHLR(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters, VUXPrintRenderMode iMode);
    virtual int DecodeHRV(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters, VUXPrintRenderMode iMode);
    /// One bitmap; vectors when a capture by quality fails.
    virtual int DecodeRaster(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters, VUXPrintRenderMode iMode);

    /// Called first in `DecodeRaster`; the result and ioState come back in `DecodeRasterWithHLRModeEnd`.
    virtual int DecodeRasterWithHLRModeBegin(int& ioState);
    /// One bitmap, of the quality that suits the DPI of the parameters.
    virtual int DecodeRasterCustom(VUXPrintGenerator* iGenerator, VUXPrintParameters iParameters,
                                   VUXPrintRenderMode iMode);
    virtual void DecodeRasterWithHLRModeEnd(int iBeginResult, int iState);

    /// The generator whose memory needs are checked for raster output; here, the argument.
    virtual VUXPrintGenerator* GetGenerator(VUXPrintGenerator* iGenerator);
    /// Decides, as a `VUXPrintAllocationChoice`, what to do when only a lower resolution fits in memory. Here the
    /// resolution is degraded, and a warning replaces the messages of the run.
    virtual int GetAllocationChoice(VUXUnicodeString iDpiText, double iDpi);

    /// Captures and draws a view that exceeds the host's off-screen buffer; here, in one piece all the same.
    virtual int RasterizeAccordingToTiling(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters);
    /// Replaces the held raster by a capture of the whole support.
    virtual int RasterizeLowToHigh(const VUXPrintParameters& iParameters);

protected:
    /// Draws the support into the held raster.
    int Rasterize(const VUXPrintParameters& iParameters);
    /// Captures the support, crops the capture to the selection and draws it.
    int RasterizeAccordingToQuality(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters);
    /// 1 when the generator is no raster generator or can hold the page, if need be at a degraded resolution.
    int IsAllocationForRasterGeneratorPossible(VUXPrintGenerator* iGenerator, VUXPrintParameters& ioParameters);

private:
    static constexpr int kDecoded = 0;
    static constexpr int kNotDecoded = 1;

    /// What a capture was made with.
    struct RasterKey {
        int quality = -1;
        int whitePixel = -1;
        int dpi = 0;
        unsigned char customQuality = 0;

        static RasterKey Of(const VUXPrintParameters& iParameters);
        bool Serves(const RasterKey& iWanted) const;
    };

    void Register();
    void SelectUsableArea();
    void SetArea(const VUXMathPoint2Df& iMin, const VUXMathPoint2Df& iMax);
    void AnnounceDecoding();
    int DecodeByMode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters);
    /// Draws the scene on a print support. Without iSetViewMode, it keeps the view mode of the viewer.
    int DrawVectors(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                    const std::function<void(VUXSupport&)>& iSetViewMode = {});

    int DecodeNewCapture(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                         VUXPrintRenderMode iMode);
    int DecodeWithinLimits(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters);
    /// Answers where the cropped raster lies in the printed area.
    VUXMathVector2Df CropRasterToSelection();

    RasterKey _rasterKey;
    int _mode;
    bool _selectionGiven = false;
    unsigned char _whiteBackground;
    VUXRef<VUXSupport> _support;
    VUXRef<VUX2DViewpoint> _viewpoint;
    VUXRef<VUXPixelImage> _raster;
    VUXMathPoint2Df _areaMin;
    VUXMathPoint2Df _areaMax;
};
