#pragma once

#include <array>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"
#include "host/scene/attributes/VUXGraphicAttributeSet.h"
#include "host/scene/primitives/VUXSceneTypes.h"
#include "host/scene/viewpoints/VUX2DViewpoint.h"
#include "host/scene/viewpoints/VUX3DViewpoint.h"

class l_VUXVisClippingVolumesFilter;
class l_VUXVisCurveClippingFilter;
class VisPrimitive;
class VUX2DArcCircleGP;
class VUX2DArcEllipseGP;
class VUX2DGeometricTextGP;
class VUX2DPolygonGP;
class VUX2DRectangleGP;
class VUX3DCylinderGP;
class VUX3DEdgeGP;
class VUX3DFaceGP;
class VUX3DPlanarFaceGP;
class VUXCharacterFont;
class VUXColorMap;
class VUXFont;
class VUXFreeTypeTextGP;
class VUXLightSourceGP;
class VUXPixelImage;
class VUXSupport;
class VUXUDLLayerTable;
class VUXUDLLineTypeTable;
class VUXUnicodeString;
class VUXVertexBuffer;
class VUXViz3DEdge;
class VUXViz3DFace;
class VUXViz3DLine;
class VUXViz3DMarker;
class VUXVizUV3DEdge;
class VUXVizUV3DFace;
class VUXVizUV3DLine;
struct VUX2DGeomTextAttributeSet;

struct VUX3DBoundingSphere {
    std::array<float, 3> center{};
    float radius = 0;
};

/// The visitor that a scene is drawn through.
///
/// The render keeps the state of the traversal. The operations that take a primitive break it down into the
/// `ImmediateDraw` operations, and those do nothing: a concrete render overrides them at the level that suits it.
class VUXRender : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    static constexpr int kMaxClippingPlanes = 6;
    static constexpr int kAllSemanticLevels = -1;

    /// The support may be null; otherwise it must outlive the render.
    explicit VUXRender(const VUXSupport* iSupport);
    VUXRender(const VUXRender& iParent);
    VUXRender& operator=(const VUXRender&) = delete;
    ~VUXRender() override;

    /// Whether something this large would not show. This render answers 0.
    virtual int IsToSmall(const VUX2DBoundingBox& iBox);
    virtual int IsToSmall(const VUX3DBoundingSphere& iSphere);

    virtual void Draw2DRectangle(VUX2DRectangleGP& iRectangle);
    virtual void Draw2DPolygon(VUX2DPolygonGP& iPolygon);
    virtual void Draw3DEdge(VUX3DEdgeGP& iEdge);
    virtual void DrawLightSource(VUXLightSourceGP& iLight);
    virtual void Draw3DFace(VUX3DFaceGP& iFace);
    virtual void Draw3DPlanarFace(VUX3DPlanarFaceGP& iFace);
    virtual void Draw3DFace1DTexture(VUX3DFaceGP& iFace);
    virtual void Draw3DFace2DTexture(VUX3DFaceGP& iFace);
    virtual void Draw3DPlanarFace1DTexture(VUX3DPlanarFaceGP& iFace);
    virtual void Draw3DPlanarFace2DTexture(VUX3DPlanarFaceGP& iFace);
    virtual void Draw3DCylinder(VUX3DCylinderGP& iCylinder);
    virtual void Draw3DCylinder1DTexture(VUX3DCylinderGP& iCylinder);
    virtual void Draw3DCylinder2DTexture(VUX3DCylinderGP& iCylinder);

    /// The scissor is the polygon count, the point count of each polygon, then all points. It replaces any other.
    virtual void DrawScissor(float* iScissor, const VUXGraphicAttributeSet& iAttributes);
    virtual void EndDrawScissor();

    // Modes are `VUXLineMode` values. 3D points are three floats and 2D points two; image offsets are in pixels.
    virtual void ImmediateDraw3DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol);
    virtual void ImmediateDraw3DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag);
    virtual void ImmediateDraw3DImagePixel(const float* iAnchor, const VUXPixelImage* iImage, int iXOffset,
                                           int iYOffset, int iMode);
    virtual void ImmediateDraw3DAnnotationText(const float* iPosition, const VUXUnicodeString& iText,
                                               VUXAnchorPoint iAnchor, float iSize, int iMode);
    virtual void ImmediateDraw2DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol);
    virtual void ImmediateDraw2DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag);
    virtual void ImmediateDraw2DImagePixel(const float* iCorner, const VUXPixelImage* iImage, int iMode, int iXOffset,
                                           int iYOffset);
    /// Either form of the curve may be missing. Drawn as a line unless overridden.
    virtual void ImmediateDraw2DNurbsOrPolyBezier(int iOrder, const float* iControlPoints, int iNbControlPoints,
                                                  const float* iKnots, int iNbKnots, float iFirst, float iLast,
                                                  const float* iWeights, const float* iBezierPoints,
                                                  int iNbBezierPoints);
    virtual void ImmediateDraw2DPolygon(const float* iPoints, int iNbPoints, int iFilled, int iNbParts,
                                        const int* iTypes, const int* iCounts, const int* iIndices, TessFlag iFlag);
    virtual void ImmediateDraw2DQuadStrip(const float* iPoints, int iNbPoints, const float* iColors);
    virtual void ImmediateDraw2DQuadStrip(const float* iPoints, int iNbPoints, const float* iColors,
                                          const unsigned char& iWithAlpha);
    virtual void ImmediateDraw2DAnnotationText(const float* iPosition, const VUXUnicodeString& iText,
                                               VUXAnchorPoint iAnchor, float iSize, int iMode,
                                               const VUXGraphicAttributeSet* iFrame,
                                               const VUXGraphicAttributeSet* iBackground);
    virtual void ImmediateDraw2DGeomText(VUXFont* iFont, const VUXUnicodeString& iText,
                                         VUX2DGeomTextAttributeSet& iAttributes, float iSag, int iMode);

    // Edges and faces refer to the current vertex buffer.
    virtual void DrawVUXViz3DFace(VUXViz3DFace* iFace);
    virtual void DrawVUXViz3DEdge(VUXViz3DEdge* iEdge);
    virtual void DrawVUXViz3DLine(VUXViz3DLine* iLine);
    virtual void DrawVUXViz3DMarker(VUXViz3DMarker* iMarker);
    virtual void DrawVisPrimitive(VisPrimitive& iPrimitive);

    /// A new render that draws in the frame which the matrix places, until it is handed to `PopMatrix`.
    virtual VUXRender* PushMatrix(VUX3x3Matrix& iMatrix);
    virtual VUXRender* PushMatrix(VUX4x4Matrix& iMatrix);
    /// Releases the child.
    virtual void PopMatrix(VUXRender* iChild);
    /// Replaces the current viewpoint by a copy of its own that looks at the frame which the matrix places.
    virtual void operator*=(const VUX3x3Matrix& iMatrix);
    virtual void operator*=(const VUX4x4Matrix& iMatrix);

    /// Indices into the thickness and line-type tables.
    virtual void SetLineAttributes(const int& iWidth, const int& iType);
    /// Replaces the planes of the view, of which at most `kMaxClippingPlanes` are kept. Three floats each.
    virtual void SetClippingPlanes(int iCount, float* iPoints, float* iNormals, int iCapping);

    /// Makes the viewpoint current and sets the clipping planes: its view volume, or none for a 2D viewpoint.
    virtual void BeginDraw(VUXViewpoint& ioViewpoint);
    virtual void EndDraw(VUXViewpoint& ioViewpoint);

    virtual void DrawVUXVizUV3DFace(VUXVizUV3DFace* iFace);
    virtual void DrawVUXVizUV3DEdge(VUXVizUV3DEdge* iEdge);
    virtual void DrawVUXVizUV3DLine(VUXVizUV3DLine* iLine);
    virtual void ImmediateDrawFreeTypeText(const VUXFreeTypeTextGP* iText);

    virtual void BeginDrawDL(VUXVizElementType iType);
    virtual void EndDrawDL(VUXVizElementType iType);

    /// Components from 0 to 1.
    virtual void SetColor(float iRed, float iGreen, float iBlue, float iAlpha);

    /// The block is laid out as `VUXClippingPlaneBlock` says.
    virtual void DrawClippingPlanes(float* iBlock);
    virtual void EndDrawClippingPlanes(float* iBlock);
    virtual void DrawClippingVolumes(l_VUXVisClippingVolumesFilter* iFilter);
    virtual void EndDrawClippingVolumes(l_VUXVisClippingVolumesFilter* iFilter);
    virtual void DrawCurveClipping(l_VUXVisCurveClippingFilter* iFilter);
    virtual void EndDrawCurveClipping();

    virtual void SetRepLayerNumber(int iLayer);
    virtual void SetUDLLayerTable(VUXUDLLayerTable* iTable);
    virtual void SetUDLLineTypeTable(VUXUDLLineTypeTable* iTable);
    virtual void SetUDLInheritanceMode(unsigned char iMode);
    virtual void SetUDLLineType(unsigned short iLineType);
    virtual void SetUDLLineWeight(unsigned char iWeight);
    virtual void SetUDLLineTypeScale(float iScale);

    virtual void Draw2DGeometricText(VUX2DGeometricTextGP& iText, VUXViewpoint* iViewpoint, VUXViewport* iViewport);
    /// Arcs are drawn as lines or polygons unless overridden.
    virtual void Draw2DArcCircle(VUX2DArcCircleGP& iArc, VUXViewpoint* iViewpoint, VUXViewport* iViewport);
    virtual void Draw2DArcEllipse(VUX2DArcEllipseGP& iArc, VUXViewpoint* iViewpoint, VUXViewport* iViewport);

    const VUXSupport* GetSupport() const { return _hostSupport; }
    /// Both are the support's; null without one.
    const VUXColorMap* GetColorMap() const;
    const VUXCharacterFont* GetCharacterFont() const;

    /// The current viewpoint, matrices included; null outside `BeginDraw` and `EndDraw`.
    VUXViewpoint* GetViewpoint() const;
    /// The current viewpoint when it is a 3D one, else null.
    VUX3DViewpoint* Get3DViewpoint() const;
    /// The 2D viewpoint being drawn, before any matrix; null in 3D.
    const VUX2DViewpoint* GetReference2DViewpoint() const { return _reference2DViewpoint; }
    /// The support's first 2D viewpoint, which scales the annotations of its 3D scenes; may be null.
    const VUX2DViewpoint* GetReference2DViewpointFor3D() const;

    /// The area being drawn, in pixels.
    VUXViewport* GetViewport() { return &_viewport; }
    void SetViewportSize(int iWidth, int iHeight);

    const VUXGraphicAttributeSet& GetCurrentAttribute() const { return _attributes; }
    /// Keeps the set and announces it through `SetColor` and `SetLineAttributes`.
    void SetCurrentAttribute(const VUXGraphicAttributeSet& iAttributes);

    /// Added to the priority of the current attribute set.
    int GetPriorityOffset() const { return _priorityOffset; }
    void SetPriorityOffset(int iOffset) { _priorityOffset = iOffset; }

    /// While an override is held, the width or line type of attribute sets is to be ignored.
    bool HasLineWidthOverride() const { return _lineWidthOverride; }
    bool HasLineTypeOverride() const { return _lineTypeOverride; }
    void SetLineOverrides(bool iWidth, bool iType);

    /// The colour-map index that stands for the foreground.
    int GetForegroundColor() const { return _foregroundColor; }
    void SetForegroundColor(int iIndex) { _foregroundColor = iIndex; }

    // Neither is owned, and either may be null.
    VUXGraphicMaterial* GetCurrentMaterial() const { return _material; }
    void SetCurrentMaterial(VUXGraphicMaterial* iMaterial) { _material = iMaterial; }
    const VUXVertexBuffer* GetCurrentVertexBuffer() const { return _vertexBuffer; }
    void SetCurrentVertexBuffer(const VUXVertexBuffer* iBuffer) { _vertexBuffer = iBuffer; }

    int GetSemanticLevel() const { return _semanticLevel; }
    void SetSemanticLevel(int iLevel) { _semanticLevel = iLevel; }

    /// The planes of the view, three floats each, in the coordinates of the viewpoint's bag.
    int GetNbClippingPlanes() const { return _nbViewPlanes; }
    const float* GetClippingPlanePoints() const { return _viewPlanePoints.data(); }
    const float* GetClippingPlaneNormals() const { return _viewPlaneNormals.data(); }

    /// The version of the host's section planes; from 9 on, what lies on a plane must stay visible.
    int GetSectionVersion() const { return _sectionVersion; }
    void SetSectionVersion(int iVersion) { _sectionVersion = iVersion; }
    /// Which plane is being capped; -2 when capping is off.
    int GetCappedPlane() const { return _cappedPlane; }
    void SetCappedPlane(int iPlane) { _cappedPlane = iPlane; }

protected:
    /// The copy that `PushMatrix` starts from, unless that is overridden.
    virtual VUXRender* CreateChild() const { return new VUXRender(*this); }

private:
    void EnterFrame(const float* iMatrix);

    const VUXSupport* _hostSupport;
    VUXRef<VUXViewpoint> _currentViewpoint;
    const VUX2DViewpoint* _reference2DViewpoint = nullptr;
    VUXViewport _viewport;
    VUXGraphicAttributeSet _attributes;
    VUXGraphicMaterial* _material = nullptr;
    const VUXVertexBuffer* _vertexBuffer = nullptr;
    int _priorityOffset = 0;
    bool _lineWidthOverride = false;
    bool _lineTypeOverride = false;
    int _foregroundColor = VUXGraphicAttributeSet::kForegroundColor;
    int _semanticLevel = 0;
    int _nbViewPlanes = 0;
    std::array<float, 3 * kMaxClippingPlanes> _viewPlanePoints{};
    std::array<float, 3 * kMaxClippingPlanes> _viewPlaneNormals{};
    int _sectionVersion = 0;
    int _cappedPlane = -1;
};
