#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"
#include "host/scene/attributes/VUXCharacterFont.h"
#include "host/scene/attributes/VUXColorMap.h"
#include "host/scene/primitives/VUXSceneTypes.h"
#include "host/scene/viewpoints/VUXViewpoint.h"

class VUXRender;
class VUXSupport;
class VUXVizDisplayContext;

/// Replaces the background of a support for printing.
class VUXVisInfiniteEnvPrintOverload : public VUXBaseUnknown {
public:
    /// The caller owns the overload.
    static VUXVisInfiniteEnvPrintOverload* Create() { return new VUXVisInfiniteEnvPrintOverload; }

    // Of the two, the last call holds.
    void SetWhiteBackgroundMode(bool iWhite);
    void SetUniformBackgroundMode(int iRed, int iGreen, int iBlue, int iAlpha, bool iForVectors);

    /// Red, green, blue and alpha from 0 to 255; nothing while the support keeps its own background.
    const std::optional<std::array<int, 4>>& GetBackground() const { return _background; }

private:
    std::optional<std::array<int, 4>> _background;
};

/// Gives new supports the algorithms of an application.
class VUXSupportAlgorithmFactory {
public:
    virtual ~VUXSupportAlgorithmFactory() = default;
    virtual void SetUpAlgorithms(VUXSupport& ioSupport) = 0;
};

/// A surface that viewpoints are drawn on. This one draws nowhere; a derived class supplies the drawing render.
///
/// A copy shares the viewpoints and the display context.
class VUXSupport : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    static constexpr float kDefaultMMInSupportUnit = 0.278f;

    /// Takes a reference on the context; without one the process-wide line-type and thickness tables serve.
    VUXSupport(float iWidth, float iHeight, VUXVizDisplayContext* iContext);
    VUXSupport(const VUXSupport& iOther);
    VUXSupport& operator=(const VUXSupport& iOther);
    ~VUXSupport() override;

    /// Null unless an application has set one; not owned.
    static VUXSupportAlgorithmFactory* GetAlgorithmFactory();
    static void SetAlgorithmFactory(VUXSupportAlgorithmFactory* iFactory);

    /// Walks every viewpoint with a culling render and plays what it found into a drawing render.
    /// Hidden lines are not removed, whatever the view mode.
    virtual void Draw();

    /// Whether hidden lines are to be computed on the facets of bodies.
    virtual unsigned int PolyhedralHLR() { return 0; }

    /// Takes a reference. A main viewpoint goes to the head of the list.
    void AddViewpoint(VUXViewpoint* iViewpoint, int iMain = 0);
    void RemoveViewpoint(VUXViewpoint* iViewpoint);
    std::span<const VUXRef<VUXViewpoint>> GetListOfViewpoint() const { return _viewpoints; }

    /// In pixels.
    float GetWidth() const { return _width; }
    float GetHeight() const { return _height; }
    void GetWidthAndHeight(float& oWidth, float& oHeight) const;
    void SetWidthAndHeight(float iWidth, float iHeight);

    /// The length of a millimetre, in pixels.
    float GetMMInSupportUnit() const { return _mmInSupportUnit; }
    void SetMMInSupportUnit(float iPixels) { _mmInSupportUnit = iPixels; }
    /// Width over height of a pixel.
    float GetRatioWH() const { return _ratioWH; }
    void SetRatioWH(float iRatio) { _ratioWH = iRatio; }

    /// `VUXViewModeBit` values; shading with edges at first.
    int GetViewMode() const { return _viewMode; }
    /// 1 when a bit of the mask is on.
    int ViewMode(int iMask) const { return (_viewMode & iMask) != 0; }
    void SetViewMode(int iMask, int iOn) { _viewMode = iOn ? _viewMode | iMask : _viewMode & ~iMask; }

    void GetBackgroundColor(float& oRed, float& oGreen, float& oBlue) const;
    void SetBackgroundColor(float iRed, float iGreen, float iBlue);
    /// Takes a reference; the overload pushed last decides the background.
    void PushOverloadInfiniteEnvironment(VUXVisInfiniteEnvPrintOverload* iOverload);
    const VUXVisInfiniteEnvPrintOverload* GetOverloadInfiniteEnvironment() const;

    /// `Draw` brings its foreground and background entries up to date.
    const VUXColorMap& GetColorMap() const { return _colorMap; }
    const VUXCharacterFont& GetCharacterFont() const { return _characterFont; }
    /// May be null.
    VUXVizDisplayContext* GetDisplayContext() const;
    void SetDisplayContext(VUXVizDisplayContext* iContext);

    /// Whether polygons that blank the background of texts are drawn.
    bool GetBlankingPolygonMode() const { return _blankingPolygons; }
    void SetBlankingPolygonMode(bool iOn) { _blankingPolygons = iOn; }

    // Settings of the screen, which the stand-in only records.
    int IsMirroringActive() const { return _mirroring; }
    void ActivateMirroring(int iOn) { _mirroring = iOn; }
    float GetCullingPrecision() const { return _cullingPrecision; }
    void SetCullingPrecision(float iPixels) { _cullingPrecision = iPixels; }
    int GetAntiAliasingMode() const { return _antiAliasingMode; }
    void SetAntiAliasingMode(int iMode) { _antiAliasingMode = iMode; }
    int GetJitterSampleCount() const { return _jitterSamples; }
    void SetJitterSampleCount(int iCount) { _jitterSamples = iCount; }

    /// Nothing is cached from one drawing to the next, so neither has anything to do.
    void UpdateAlgo() {}
    void UncachePassContainer() {}

protected:
    /// The caller owns the renders. Nothing is drawn unless there are both, the first being a `VUXRepRender`.
    virtual VUXRender* CreateCullingRender();
    virtual VUXRender* CreateDrawingRender();

    /// Replaces the shared viewpoints by copies, with viewports and anchor boxes magnified.
    void DetachViewpoints(double iMagnification);

private:
    friend class VUXVisRenderingQualityManager;

    std::vector<VUXRef<VUXViewpoint>> _viewpoints;
    VUXRef<VUXVizDisplayContext> _displayContext;
    VUXRef<VUXVisInfiniteEnvPrintOverload> _overload;
    float _width;
    float _height;
    float _mmInSupportUnit = kDefaultMMInSupportUnit;
    float _ratioWH = 1;
    int _viewMode = kViewShading | kViewEdges;
    std::array<float, 3> _background{0.2f, 0.2f, 0.4f};
    VUXColorMap _colorMap;
    VUXCharacterFont _characterFont;
    bool _blankingPolygons = true;
    bool _multicolorCapping = false;
    int _mirroring = 0;
    float _cullingPrecision = 2;
    int _antiAliasingMode = 0;
    int _jitterSamples = 0;
};

/// The quality settings of supports.
class VUXVisRenderingQualityManager {
public:
    /// Whether section caps take the colours of their bodies; only recorded.
    static int GetMulticolorCapping(const VUXSupport* iSupport) { return iSupport && iSupport->_multicolorCapping; }
    static void SetMulticolorCapping(VUXSupport* ioSupport, bool iOn) {
        if (ioSupport) ioSupport->_multicolorCapping = iOn;
    }
};

/// Whether the host draws every element through its z-buffer; off unless set.
int VUXGetAllZBufferElementMode();
void VUXSetAllZBufferElementMode(int iOn);
