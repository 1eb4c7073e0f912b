#pragma once

#include <deque>
#include <span>
#include <vector>

#include "framework/common/VUXPrtExport.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/canvas/model/VUXPrintModelBoundingBoxComputer.h"
#include "host/canvas/model/VUXPrtModel.h"
#include "host/canvas/model/VUXPrtPathElt.h"
#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/model/VUXPrtStructureElts.h"
#include "host/canvas/model/VUXPrtTextElt.h"
#include "model/render/RasterLayer.h"

class VUX2DGTextureGenerator;

namespace vuxprt {
class CanvasScope;
struct Conic;
}  // namespace vuxprt

/// Draws a graphic-primitive model into a generator, which the caller begins and ends.
///
/// The canvas generator gets the model's own coordinates, under its transforms, clips and layers. For any other
/// generator the render maps the points itself; clip paths, masks, filters and blending are then worked on the rasters
/// that the generator hands out, and are dropped when it hands out none.
class VUXPRT_API VUXPrintModelRender {
public:
    /// Takes a reference on the model and on the generator; either may be null.
    VUXPrintModelRender(VUXPrtModel* iModel, VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters);
    ~VUXPrintModelRender();
    VUXPrintModelRender(const VUXPrintModelRender&) = delete;
    VUXPrintModelRender& operator=(const VUXPrintModelRender&) = delete;

    void SetModel(VUXPrtModel* iModel);
    void SetGenerator(VUXPrintGenerator* iGenerator);

    /// Draws each image of the model on a page of its own, the first on the open page.
    /// Answers 1; -1 when no image is visible; 0 without generator, model or list of images.
    int Draw();

    /// Draws the image at a position counted from 1 on the open page.
    /// Answers 1; -1 when that image is null or invisible; 0 without generator or model, or for no such position.
    int Draw(unsigned int iIndex);

private:
    /// Where the generator puts the drawing on the page.
    struct Placement {
        float scale = 1.0f;
        float x = 0.0f;
        float y = 0.0f;
    };

    /// The parts of a shape that are drawn.
    struct Parts {
        bool fill = false;
        bool stroke = false;
    };

    /// What becomes of a closed figure's fill mode when a filled shape is part of its boundary.
    enum class FigureFill { SwitchedOff, Kept };

    // Pages
    Placement CurrentPlacement() const;
    void PlaceImage(const VUXPrtImageElt& iImage, const Placement& iPage, bool iMovesOrigin);
    void DefineColors(const VUXPrtImageElt& iImage);
    void SetUpImage(const VUXPrtImageElt& iImage, const Placement& iPage, bool iMovesOrigin);
    void DrawImageContent(const VUXPrtImageElt& iImage, float iIconFrameWidth);

    // An element and its effects. The operations that draw an element answer 1, also when there was nothing to draw.
    int Draw(VUXPrtGraphicPrimitiveElt* iprChildElt);
    void DrawChildren(const VUXPrtNodeTreeElt& iParent);
    void Dispatch(VUXPrtGraphicPrimitiveElt* iElement);
    /// Reports a missing generator, or a missing element under the given name.
    bool CanDraw(const VUXPrtGraphicPrimitiveElt* iElement, const char* iName) const;

    // Effects on the canvas. The first two are false when an empty clip path leaves nothing of the element.
    bool PushClips(const VUXPrtGraphicPrimitiveElt& iElement, vuxprt::CanvasScope& ioScope);
    bool PushClip(VUXPrtClipPathElt* iClipPath, const VUXPrtGraphicPrimitiveElt& iElement,
                  vuxprt::CanvasScope& ioScope);
    void PushLayers(VUXPrtGraphicPrimitiveElt& iElement, vuxprt::CanvasScope& ioScope);
    void PlaceFilter(VUXPrtFilterContainerElt& ioFilter, VUXPrtGraphicPrimitiveElt& iElement);
    void SetKnockout(const VUXPrtGraphicPrimitiveElt& iElement);
    void Clear(eRasterizationMode iMode);

    // Effects on other generators
    /// Turns the element's drawing into a raster layer, and answers whether a layer below it was put aside.
    bool InitLayersComputing(VUXPrtGraphicPrimitiveElt* iprChildElt);
    void ApplyLayersComputing(VUXPrtGraphicPrimitiveElt* iprChildElt, bool iHasLayerBelow);
    void CutLayer(vuxprt::RasterLayer& ioContent, const VUXPrtGraphicPrimitiveElt& iElement, VUXMMIMaskType iType);
    void ReturnToLayerBelow(bool iHasLayerBelow);
    vuxprt::RasterLayer TakeRaster();
    std::deque<vuxprt::RasterLayer>& CurrentLayerStack();
    void PushLayer(vuxprt::RasterLayer iLayer);
    vuxprt::RasterLayer PopLayer();
    /// Answers 0 for a clip path without children.
    int DrawClipPath(VUXPrtClipPathElt* ipClipPathElt);
    int DrawMask(VUXPrtMaskElt* ipMaskElt);

    // Attributes. The two Init operations answer 0 and set nothing inside a filled closed figure.
    int InitStrokeAttributes(const VUXPrtStrokeAttributes& iStroke, VUXPrtGraphicPrimitiveElt* ipGPElt);
    int InitFillAttributes(const VUXPrtFillAttributes& iFill, VUXPrtGraphicPrimitiveElt* ipGPElt);
    void SetGeneratorGradient(const VUXPrintGradient& iGradient);
    void SelectDrawColor(unsigned int iIndex);
    void SelectFillColor(unsigned int iIndex);
    void DefineColor(int iSlot, unsigned int iIndex);
    /// The generator's index of a model colour, which is defined first in iSlot when the table was too large.
    int GeneratorColor(unsigned int iIndex, int iSlot);
    void SetLineType(const VUXPrtStrokeAttributes& iStroke);
    void SetImagePattern(const VUXPrtFillAttributes& iFill);
    void SetCanvasPattern(const VUXPrtFillAttributes& iFill, VUXPrtPatternElt* iPattern);
    float Transparency(unsigned char iPaintOpacity, const VUXPrtGraphicPrimitiveElt& iElement) const;
    /// Sets the paint of the parts that the shape's style asks for and switches the others off. Answers the parts to
    /// draw, which inside a filled closed figure is the outline alone.
    Parts InitShapeAttributes(VUXPrtShapeElt& iShape, FigureFill iFigureFill = FigureFill::SwitchedOff);
    void SwitchOffOtherParts(Parts iParts);

    // Structure
    int DrawGroup(VUXPrtGroupElt* iprGroupElt);
    void DrawBlendingGroup(const VUXPrtGroupElt& iGroup);
    int DrawSwitch(VUXPrtSwitchElt* iprSwitchElt);
    int DrawSymbol(VUXPrtSymbolElt* iprSymbol);
    int DrawPattern(VUXPrtPatternElt* ipPatternElt);
    int DrawPath(VUXPrtPathElt* ipPathElt);
    int DrawClosedFigure(VUXPrtClosedFigureElt* iprClosedFigureElt);
    int DrawClosedFigureRegion(VUXPrtClosedFigureRegionElt* iprClosedFigureRegionElt);

    // Shapes
    int DrawLine(VUXPrtLineElt* iprLineElt);
    int DrawPolyline(VUXPrtPolylineElt* iprPolylineElt);
    int DrawPolygon(VUXPrtPolygonElt* iprPolygonElt);
    int DrawDisjointPolyline(VUXPrtDisjointPolylineElt* iElement);
    int DrawPolyPolygon(VUXPrtPolyPolygonElt* iElement);
    int DrawRectangle(VUXPrtRectangleElt* iprRectangleElt);
    int DrawPolyCubicBezier(VUXPrtPolyCubicBezierElt* iElement);
    int DrawPolyQuadraticBezier(VUXPrtPolyQuadraticBezierElt* iElement);
    int DrawBezier(VUXPrtPointBasedElt* iElement, void (VUXPrintGenerator::*iDraw)(int, const float*));
    int DrawNURBS(VUXPrtNURBSElt* iElement);
    int DrawMarker(VUXPrtMarkerElt* iElement);
    int DrawBitmapImage(VUXPrtBitmapImageElt* iprBitmapImageElt);
    /// x, y pairs under the accumulated transform.
    std::vector<float> Mapped(std::vector<float> iPoints) const;
    /// The same, but left alone for the canvas, which has the transforms on its stack.
    std::vector<float> ForGenerator(std::vector<float> iPoints) const;
    template <class Send>
    void SendBoundary(Send iSend);
    void SendPolygon(std::span<const float> iPoints);
    /// What the canvas's stack lacks of the accumulated transform once the element's own is part of it.
    VUXPrtTransformAttributes OffCanvasTransform(const VUXPrtGraphicPrimitiveElt& iElement) const;

    // Circles, ellipses and arcs
    int DrawCircle(VUXPrtCircleElt* iprCircleElt);
    int DrawEllipse(VUXPrtEllipseElt* iprEllipseElt);
    int DrawCircularArc(VUXPrtCircularArcElt* iprCircularArcElt);
    int DrawEllipticalArc(VUXPrtEllipticalArcElt* iprEllipticalArcElt);
    void DrawWholeConic(VUXPrtShapeElt& iShape, const vuxprt::Conic& iConic);
    void DrawArc(VUXPrtShapeElt& iShape, const vuxprt::Conic& iArc);
    void SendConic(const vuxprt::Conic& iConic, Parts iParts);

    // Text
    int DrawText(VUXPrtTextElt* ipTextElt);
    void InitTextPaint(VUXPrtTextElt* ipTextElt);
    int DrawTextChildren(const VUXPrtTextElt& iContainer);
    void DrawString(const VUXPrtTextElt& iText);

    VUXRef<VUXPrtModel> _paModel;
    VUXRef<VUXPrintGenerator> _paGenerator;
    /// Whether the model's colour indices are the generator's; otherwise each colour is defined as it is used.
    bool _colorMode = true;
    const VUXPrtColourTable* _pColourTable = nullptr;
    bool _closedFigureMode = false;                  ///< Shapes are pieces of the boundary of a filled figure.
    bool _figureHasEdge = false;                     ///< Whether the edge mode is still on in that figure.
    VUXPrtTransformAttributes _transformAttributes;  ///< From the element being drawn to its image.
    VUXPrtTransformAttributes _figureTransform;      ///< The share of closed figures in that, which no canvas gets.
    VUXPrintParameters _parameters;
    VUXMathPoint2D _textPosition;                     ///< Where a text without a position starts, unmapped.
    bool _use2DGenerator = false;                     ///< Whether the generator is the canvas generator.
    VUX2DGTextureGenerator* _p2DGenerator = nullptr;  ///< The generator again in that case, else null.
    bool _inClipPath = false;
    bool _inMask = false;
    bool _knockoutGroup = false;
    VUXPrintModelBoundingBoxComputer _boundingBoxComputer;
    std::deque<vuxprt::RasterLayer> _layerStack;
    std::deque<vuxprt::RasterLayer> _maskLayerStack;  ///< Serves instead within a clip path or mask.
};
