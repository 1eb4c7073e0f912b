#pragma once

#include "host/scene/offscreen/Picture.h"
#include "host/scene/render/VUXDrawRender.h"

namespace vuxhost {

/// Draws a scene into a picture. It obeys scissors and clipping planes, but not clipping volumes or crop curves, and it
/// draws every primitive of a rep, but not the quad strips and 3D images that can only be drawn immediately.
class RasterRender : public VUXDrawRender {
public:
    /// How much larger than on the screen things of a fixed size are drawn.
    struct Sizes {
        double pixel;       ///< Pixels for one of the screen.
        double millimetre;  ///< Pixels for a millimetre of a pen or a dash.
    };

    RasterRender(const VUXSupport& iSupport, Picture& ioPicture, const Sizes& iSizes);

    void SetColor(float iRed, float iGreen, float iBlue, float iAlpha) override;
    void EndDrawDL(VUXVizElementType iType) override;
    void DrawScissor(float* iScissor, const VUXGraphicAttributeSet& iAttributes) override;
    void EndDrawScissor() override { _scissor.reset(); }
    void DrawClippingPlanes(float* iBlock) override;
    void EndDrawClippingPlanes(float* iBlock) override;
    void BeginDraw(VUXViewpoint& ioViewpoint) override;

    void ImmediateDraw2DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag) override;
    void ImmediateDraw3DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag) override;
    void Draw2DPolygon(VUX2DPolygonGP& iPolygon) override;
    void ImmediateDraw2DPolygon(const float* iPoints, int iNbPoints, int iFilled, int iNbParts, const int* iTypes,
                                const int* iCounts, const int* iIndices, TessFlag iFlag) override;
    void DrawVUXViz3DFace(VUXViz3DFace* iFace) override;
    void ImmediateDraw2DImagePixel(const float* iCorner, const VUXPixelImage* iImage, int iMode, int iXOffset,
                                   int iYOffset) override;

    void ImmediateDraw2DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol) override;
    void ImmediateDraw3DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol) override;
    void ImmediateDraw2DGeomText(VUXFont* iFont, const VUXUnicodeString& iText, VUX2DGeomTextAttributeSet& iAttributes,
                                 float iSag, int iMode) override;
    void ImmediateDraw2DAnnotationText(const float* iPosition, const VUXUnicodeString& iText, VUXAnchorPoint iAnchor,
                                       float iSize, int iMode, const VUXGraphicAttributeSet* iFrame,
                                       const VUXGraphicAttributeSet* iBackground) override;
    void ImmediateDraw3DAnnotationText(const float* iPosition, const VUXUnicodeString& iText, VUXAnchorPoint iAnchor,
                                       float iSize, int iMode) override;
    void ImmediateDrawFreeTypeText(const VUXFreeTypeTextGP* iText) override;

protected:
    VUXRender* CreateChild() const override { return new RasterRender(*this); }

private:
    /// Points of two or three floats.
    static Chain ReadChain(const float* iPoints, int iNbPoints, int iDimension);
    static std::vector<Chain> ReadContours(const float* iPoints, std::span<const int> iCounts);

    VUXMathPoint ToPixels(const VUXMathPoint& iPoint) const;
    Chain ToPixels(Chain iChain) const;
    /// The mapping of the plane z = 0, as if it were affine across a box.
    cairo_matrix_t PlaneToPixels(const VUXMathPoint& iCorner, double iWidth, double iHeight) const;
    /// The clipping planes in the model coordinates in force.
    std::vector<HalfSpace> ModelSpaces() const;
    /// Both clip by the planes, project, and cut away what lies far outside the picture.
    std::vector<Chain> ProjectLines(const std::vector<Chain>& iLines) const;
    std::vector<Chain> ProjectRings(std::vector<Chain> iRings) const;
    /// The pixel of a point, unless it is clipped.
    std::optional<VUXMathPoint> ProjectPoint(const VUXMathPoint& iPoint) const;

    /// A solid mark in the current colour and width.
    Mark NewMark(Mark::Kind iKind, std::vector<Chain> iChains) const;
    void Stroke(const Chain& iPoints, int iMode);
    void Fill(std::vector<Chain> iRings, int iFill, Mark::Kind iRule);
    void DrawMarkers(const Chain& iPoints, VUXSymbolType iSymbol);

    Picture& _picture;
    Sizes _sizes;
    Rgba _color{0, 0, 0, 1};
    VUXViewport _area;
    std::array<HalfSpace, 4> _guardBand;
    std::vector<HalfSpace> _sceneSpaces;
    std::shared_ptr<const std::vector<Chain>> _scissor;
};

}  // namespace vuxhost
