#pragma once

#include <array>
#include <span>
#include <vector>

#include "drivers/rep/ThicknessTable.h"
#include "drivers/rep/VUXPrintRepProperties.h"
#include "framework/common/VUXPrtExport.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "host/scene/reps/VUX2DReps.h"

/// The generator of type "REP", which draws in the host's scene graph. Every page becomes a bag rep, in page
/// millimetres, that joins the target when the page ends: custom reps of graphic primitives and, between them in
/// drawing order, the reps of bitmaps, textured polygons and clipped texts.
///
/// Widths go to the nearest thickness index. Caps, joins and blending modes are not kept, and dashed polylines
/// arrive as their dashes.
///
/// In rasterization mode 1 the drawing goes to a mask layer, which only Rasterize shows.
class VUXPRT_API VUXPrintRepGenerator : public VUXPrintGenerator {
    VUXDeclareClass;

public:
    /// Neither is counted. Without a target nothing is drawn. The context, if any, supplies the thicknesses and is
    /// given those of the job when it ends.
    VUXPrintRepGenerator(VUX2DBagRep* iTarget, VUXVizDisplayContext* iContext);
    ~VUXPrintRepGenerator() override;

    /// The VUXPrintRepProperties.
    VUXBaseUnknown* GetProperties() override;
    /// Answers for the current text attributes, whatever the font and the text.
    void GetPrintTextManagement(VUXFont* iFont, const VUXUnicodeString& iText, VUXPrintTextSupport& oSupport,
                                VUXPrintTextClipping& oClipping) override;
    void DrawPolygon(int iCount, const float* iPoints) override;

    void SetRasterizationMode(eRasterizationMode iMode) override;
    using VUXPrintGenerator::Rasterize;
    /// The mask layer in mode 1. Otherwise the page so far, which leaves the page whatever iClear says. The image's
    /// longer side has about iSize pixels, and its box is that of the drawing, or a square around a flat mask layer.
    VUXRasterizationData Rasterize(int iSize, unsigned char iClear) override;
    void AddRaster(const VUXRasterizationData& iRaster) override;

protected:
    using VUXPrintGenerator::DrvBegin;
    using VUXPrintGenerator::DrvFormFeed;
    using VUXPrintGenerator::DrvSetTextAttribute;

    void DrvBegin(const VUXPrintParameters& iParameters) override;
    /// An empty last page is left out.
    void DrvEnd() override;
    void DrvFormFeed() override;
    void DrvMoveTo(float iX, float iY) override;
    void DrvLineTo(float iX, float iY) override;
    void DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint) override;
    void DrvDrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) override;
    void DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd, float iTilt,
                           int iFill) override;
    void DrvDrawPolyBezier(int iCount, const float* iPoints) override;
    void DrvDrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots, int iKnotCount,
                      float iStart, float iEnd, const float* iWeights) override;
    void DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) override;
    void DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) override;
    void DrvDrawText(float iX, float iY, const VUXUnicodeString& iText) override;
    void DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) override;
    void DrvSelectDrawColor(int iIndex) override;
    void DrvSetDrawColorTransparency(float iOpacity) override;
    void DrvSelectFillColor(int iIndex) override;
    void DrvSetFillColorTransparency(float iOpacity) override;
    void DrvSetDrawWidth(float iWidth) override;
    void DrvSetLineStyle(int iLineType) override;
    void DrvSetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) override;
    void DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) override;

    /// Puts a rep on top of what the current layer holds so far, and takes a reference on it.
    void AddChild(VUXRep& ioChild);

private:
    struct Rgb {
        unsigned char red = 0;
        unsigned char green = 0;
        unsigned char blue = 0;
    };

    struct Ink {
        int color = 0;  ///< Always inside the colour table.
        unsigned char alpha = 255;
    };

    // The layers

    bool IsPageOpen() const { return _pCurrentCustomRep != nullptr; }
    bool IsMasking() const { return _rasterizationMode == kRasterizationOn; }
    void OpenPage();
    /// Where primitives go. These two need an open page.
    VUX2DCustomRep& DestinationCustomRep();
    void AddToDestinationBag(VUXRep& ioChild);
    /// Adds a primitive with its own box.
    void AddMeasuredGP(VUXRef<VUXGraphicPrimitive> iPrimitive, const VUXGraphicAttributeSet& iAttributes);
    /// Takes over the caller's reference.
    void AddGP(VUXGraphicPrimitive* iPrimitive, const VUXGraphicAttributeSet& iAttributes);
    void AddBoundingElement(const VUX2DBoundingBox& iBox);
    /// Moves the primitives drawn so far into the layer's bag, so that the next child lies above them.
    void SaveCustomRep();
    void SetRepPriority(VUXRep* ioRep) const;
    VUXRef<VUX2DRep> TakePageDrawing();
    VUXRef<VUX2DRep> GatherMaskDrawing();

    // Lines, curves and areas

    /// Starts with an empty buffer, unless a polyline is open already.
    void OpenPolyline();
    /// Turns the open polyline, if any, into a line primitive. The next ones are taken in pairs.
    void ClosePolyline();
    /// Whether the host's curve primitives can serve: they show few line types, and cannot bound a closed figure.
    bool HasNativeCurves() const;
    VUXRef<VUXGraphicMaterial> CreateGradientMaterial() const;
    VUXRef<VUXGraphicMaterial> CreatePatternMaterial() const;
    /// Nothing without a material or without points.
    void AddPaintedPolygons(std::span<const int> iCounts, std::span<const vuxprt::Point2f> iPoints, int iFill,
                            const VUXRef<VUXGraphicMaterial>& iMaterial);

    VUXGraphicAttributeSet ColorAttributes(Ink iInk) const;
    /// The colour with the thickness and the line type.
    VUXGraphicAttributeSet LineAttributes(Ink iInk) const;

    // Text

    bool IsAnnotationText() const;
    /// Null when the host has no such font.
    VUXFont* ResolveFont() const;
    bool HasNativeText(const VUXFont& iFont) const;
    VUXRef<VUXGraphicPrimitive> CreateGeometricText(const float iPosition[2], const VUXUnicodeString& iText,
                                                    VUXFont& iFont) const;
    void AddClippedText(VUXRef<VUXGraphicPrimitive> iText);

    /// 1 when the environment variable of that name asks for all curves as polylines; -1 until it is read.
    static int _L4LineFontType;

    VUX2DBagRep* _pTargetBagRep;
    VUXRef<VUX2DBagRep> _pCurrentBagRep;  ///< This and the next exist together, while a page is open on a target.
    VUXRef<VUX2DCustomRep> _pCurrentCustomRep;
    VUXRef<VUX2DBagRep> _pMaskBagRep;  ///< This and the next are made on first use.
    VUXRef<VUX2DCustomRep> _pMaskCustomRep;
    VUXRef<VUX2DRep> _pRasterizedRep;  ///< What Rasterize last showed, unless it was cleared.

    std::vector<vuxprt::Point2f> _polyline;
    bool _isPolylineOpen = false;
    bool _isDisjoint = true;
    vuxprt::Point2f _currentPoint;

    std::array<Rgb, kColorTableSize> _colors{};
    Ink _drawInk;
    Ink _fillInk;
    vuxprt::ThicknessTable _thicknesses;
    int _thicknessIndex = 1;
    int _primitiveLineType = kLineTypeSolid;

    // The other text attributes are those of the base class.
    int _fontNumber = kTextFontDefault;
    bool _isBold = false;
    int _textKerning = 0;
    int _fontVersion;

    VUXRef<VUXPrintRepProperties> _properties;
};
