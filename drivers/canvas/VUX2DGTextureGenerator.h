#pragma once

#include <array>

#include "framework/generator/VUXPrintGenerator.h"
#include "host/canvas/drawing/VUX2DGSkiaDrawing.h"
#include "host/math/VUXMathMatrices.h"

class VUX2DBagRep;
class VUXPrtPathElt;
class VUXPrtPathSeg;

/// The generator of type "RASTER": it draws a job on the host's 2D canvas and hands it out as an RGBA image.
///
/// Once a job has begun the page is measured in canvas pixels, and all its pages share one canvas. Shapes reach the
/// canvas whole, through the public operations; what the contract would cut into driver lines and areas (Bezier
/// curves, NURBS, disjoint polylines, poly-polygons, filled rectangles) paints nothing.
///
/// Before the first job every operation reports the missing canvas and has no effect.
class VUXPRT_API VUX2DGTextureGenerator : public VUXPrintGenerator {
    VUXDeclareClass;

public:
    VUX2DGTextureGenerator();
    /// iTarget, which stays the caller's, gets the first finished picture as a textured child.
    explicit VUX2DGTextureGenerator(VUX2DBagRep* iTarget);
    ~VUX2DGTextureGenerator() override;

    // The picture

    /// A snapshot of the canvas or of its mask bitmap, for the caller to release; null when there is none.
    VUXPixelImage* GeneratePixelImage(VUX2DGSupport::eBitmapType iType);
    /// The snapshot taken at the first call of a job, which stays the generator's.
    VUXPixelImage* GetPixelImage();
    /// The canvas's straight RGBA pixels, top row first.
    void* GetData() const;
    void GetCanvasSize(int& oWidth, int& oHeight) const;
    void SetCanvasSize(int iWidth, int iHeight);

    // Shapes, filled and then outlined as the fill and edge modes say

    void GetPrintTextManagement(VUXFont* iFont, const VUXUnicodeString& iText, VUXPrintTextSupport& oSupport,
                                VUXPrintTextClipping& oClipping) override;
    /// Stroked whatever the modes.
    void DrawLine(float iX1, float iY1, float iX2, float iY2) override;
    void DrawPolyline(int iCount, const float* iPoints) override;
    /// Less than a full turn is filled up to its chord. The modes decide, not iFill.
    void DrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) override;
    void DrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd, float iTilt,
                        int iFill) override;
    void DrawPolygon(int iCount, const float* iPoints) override;
    /// From the lower left corner, with rounded corners when a radius is positive.
    void DrawRectangle(float iX, float iY, float iWidth, float iHeight, float iRadiusX, float iRadiusY);
    /// Never turned.
    void DrawBitmap(float iX, float iY, int iQuarterTurns, const VUXPixelImage* iImage) override;
    /// On a level baseline; of the anchor only left, centre and right count.
    void DrawGeometricText(float iX, float iY, const VUXUnicodeString& iText) override;
    int GetTextAdvanceWidth(const VUXUnicodeString& iText) override;
    /// Draws nothing of a path with a null or a relative segment.
    virtual void DrawPath(VUXPrtPathElt* ipPathElt);

    /// Folds the device matrix into the gradient's own, at every call.
    void SetGradient(VUXPrintGradient* iGradient) override;
    using VUXPrintGenerator::SetLineStyle;
    /// Only the solid and the user's style have an effect.
    void SetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) override;
    /// While on, drawing goes to the mask bitmap.
    void SetRasterizationMode(eRasterizationMode iMode) override;
    void SetBlendingMode(VUX2DGTransferMode iMode) override;

    // The canvas's stack. A push answers the level to pop, or -1 without a canvas.

    /// iFlags combines kCanvasSaveTransform and kCanvasSaveClip.
    int PushState(int iFlags);
    /// Opens a layer with what the SetLayer operations were given since the last one.
    int PushLayer();
    /// iMatrix acts on the drawing's coordinates. The contract's clipping is off from here to the next job.
    int PushTransform(const VUX3x3Matrix& iMatrix);
    /// -1 pops the last push.
    void Pop(int iLevel);
    /// While on, shapes build a clip path for ApplyClip instead of painting.
    void SetClip(bool iBuilding);
    void ApplyClip();
    void SetKnockout(int iFlags);
    void SetLayerAlpha(float iAlpha);
    void SetLayerBlend(VUX2DGTransferMode iMode);
    void SetLayerMask(VUX2DGTransferMode iMode);
    void SetLayerFilter(VUXPrtFilterContainerElt* ipFilterElt);
    /// Erases the bitmap that drawing goes to in that mode.
    void Clear(eRasterizationMode iMode);

    // The driver operations, which the model render also calls

    using VUXPrintGenerator::DrvBegin;
    using VUXPrintGenerator::DrvFormFeed;
    void DrvBegin(const VUXPrintParameters& iParameters) override;
    void DrvEnd() override;
    void DrvFormFeed() override {}
    void DrvMoveTo(float, float) override {}
    void DrvLineTo(float, float) override {}
    void DrvFillArea(int, const int*, const float*) override {}
    void DrvDrawBitmap(float, float, const VUXPixelImage*) override {}
    void DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) override;
    void DrvSelectDrawColor(int iIndex) override;
    void DrvSetDrawColorTransparency(float iOpacity) override;
    void DrvSetFillMode(VUXPrintFillMode iMode) override;
    void DrvSetEdgeMode(VUXPrintEdgeMode iMode) override;
    /// A pattern is dropped unless the fill mode already asks for one.
    void DrvSetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode,
                       const VUX3x3Matrix* iMatrix) override;
    void DrvSetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const VUX3x3Matrix* iMatrix) override;
    void DrvSetPattern(const VUXPixelImage*, float* const, float* const) override {}
    void DrvSelectFillColor(int iIndex) override;
    void DrvSetFillColorTransparency(float iOpacity) override;
    void DrvSetDrawWidth(float iWidth) override;
    void DrvSetLineCap(VUXPrintLineAttribute iCap) override;
    void DrvSetLineJoin(VUXPrintLineAttribute iJoin) override;
    void DrvSetTextAttribute(VUXPrintTextAttribute iKind, VUXFont* iFont) override;
    void DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) override;
    void DrvSetPolygonFillRule(VUXPrintFillRule iRule) override;

private:
    using Point = VUX2DGSkiaDrawing::Point;

    using VUXPrintGenerator::Rasterize;
    VUXRasterizationData Rasterize(int iSize, unsigned char iClear) override;
    void AddRaster(const VUXRasterizationData& iRaster) override;

    void AddTexture(const VUXRasterizationData& iRaster);
    void ConfigureDeviceMatrix();
    void PrepareCanvas(int iWidth, int iHeight);
    /// Reports a missing drawing.
    bool HasDrawing() const;

    Point ToCanvas(float iX, float iY) const;
    Point ToCanvas(const VUXMathPoint2D& iPoint) const;
    std::vector<Point> ToCanvas(int iCount, const float* iPoints) const;
    /// The page's turn in radians.
    float PageAngle() const;
    /// Calls iDrawShape for the fill and then for the stroke, as far as the modes ask for them.
    template <class DrawShape>
    void FillAndStroke(DrawShape iDrawShape);
    void DrawArc(const Point& iCenter, float iRadius1, float iRadius2, float iStart, float iSweep, float iTilt);
    bool AddSegment(const VUXPrtPathSeg* pSeg);
    void FinishPath();

    std::array<std::array<float, 3>, kColorTableSize> _colorTable{};
    VUXRef<VUXPixelImage> _pPixelImage;
    VUXRef<VUX2DGSkiaSupport> _pSupport;
    VUXRef<VUX2DGSkiaDrawing> _pDrawing;
    int _canvasWidth = 0;
    int _canvasHeight = 0;
    VUXMath3x3Matrix _deviceMatrix;  ///< As it was when the canvas was last sized.
    VUX2DBagRep* _pTargetRep;
};
