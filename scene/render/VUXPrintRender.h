#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/common/VUXPrtExport.h"
#include "framework/geometry/ClippingState.h"
#include "framework/geometry/Point2f.h"
#include "host/images/VUXPixelImage.h"
#include "host/math/VUXMath2D.h"
#include "host/math/VUXMath3D.h"
#include "host/scene/math/VUX4x4Matrix.h"
#include "host/scene/render/VUXDrawRender.h"
#include "scene/primitives/VUXPrintPrimitiveEntry.h"
#include "scene/render/clipping/Clip2DParameters.h"
#include "scene/render/clipping/ClipPolygonCache.h"
#include "scene/render/clipping/CropData.h"

class IVisSGPrimitive;
class VisSGPrimitiveItem;
class VUXGraphicMaterial;
class VUXGraphicPrimitive;
class VUXPrintGenerator;
class VUXPrintParameters;
class VUXPrintPolygonPrimitive;
class VUXPrintPrimitiveRender;
class VUXPrt2DClippingTool;
class VUXPrt2DElement;
class VUXUDLWidthTable;
struct VUXPrt2DArc;
struct VUXUDLElement;
struct VUXUDLLineType;

namespace vuxprt {
class PolygonClipper;
struct PageArc;
struct TextAttributes;
}  // namespace vuxprt

/// The visitor through which a scene prints as vectors.
///
/// The host's traversal hands it graphic primitives in model coordinates. It clips them, carries them to *page
/// coordinates* (those of the print viewpoint, less the page minimum) and queues them as print primitives, which reach
/// the generator in order of priority when a viewpoint, a display list or a page ends. Faces print as wireframes;
/// shading, lights and 3D textures do not print. It is used from the traversal's thread only.
class VUXPRT_API VUXPrintRender : public VUXDrawRender {
    VUXDeclareClass;

public:
    /// iViewpoint, which is copied, maps the pixels of the support to the page; iPageMin and iPageMax are the corners
    /// of the printed area in its coordinates. The support, the generator and the parameters are borrowed. The page
    /// is set up in the generator only when all three pointers are given.
    VUXPrintRender(const VUXSupport* iSupport, const VUX2DViewpoint* iViewpoint, VUXPrintGenerator* iGenerator,
                   const VUXPrintParameters& iParameters, const VUXMathPoint2Df& iPageMin,
                   const VUXMathPoint2Df& iPageMax);
    /// The child of PushMatrix. It shares the queue, has no clipping volumes and no group identifier, and is on a
    /// layer only when one was set since the last primitive.
    VUXPrintRender(const VUXPrintRender& iParent);
    ~VUXPrintRender() override;

    /// @name The frame of a drawing
    /// @{

    /// Confines the generator to the viewpoint's viewport, if it has one.
    void BeginDraw(VUXViewpoint& ioViewpoint) override;
    /// Flushes the queue and gives the generator the whole printed area again.
    void EndDraw(VUXViewpoint& ioViewpoint) override;
    /// Furtive elements are not clipped by the view.
    void BeginDrawDL(VUXVizElementType iType) override;
    /// The end of the main elements flushes the queue.
    void EndDrawDL(VUXVizElementType iType) override;
    /// Flushes the queue and starts a new page.
    void ImmediateDraw2DNewPage();

    VUXRender* PushMatrix(VUX3x3Matrix& iMatrix) override;
    VUXRender* PushMatrix(VUX4x4Matrix& iMatrix) override;
    /// Takes over the child's attributes and scissor, and releases it.
    void PopMatrix(VUXRender* iChild) override;
    void operator*=(const VUX3x3Matrix& iMatrix) override;
    void operator*=(const VUX4x4Matrix& iMatrix) override;

    /// Nothing is too small to print.
    int IsToSmall(const VUX2DBoundingBox&) override { return 0; }
    int IsToSmall(const VUX3DBoundingSphere&) override { return 0; }

    /// Empties the scratch array of vertices and makes room in it for iNbFloats.
    void InitializeVertexPtPool(unsigned int iNbFloats);

    /// @}
    /// @name From the model to the page
    /// A null viewpoint stands for the current one.
    /// @{

    void Get2DCoordinates(float iX, float iY, float iZ, float& oU, float& oV, VUXViewpoint* iViewpoint) const;
    /// In double precision throughout for a 2D viewpoint.
    void Get2DCoordinates2(double iX, double iY, double iZ, double& oU, double& oV, VUXViewpoint* iViewpoint) const;
    /// The length on the page of a distance along the model's x axis.
    float Get2DDistance(float iDistance, VUXViewpoint* iViewpoint) const;
    /// The direction on the page of an angle of the model's xy plane, in radians. Here a null viewpoint turns nothing.
    float Get2DAngle(float iAngle, VUXViewpoint* iViewpoint) const;
    /// 1 when the model's y axis lies clockwise of its x axis on the page.
    int IsMirroringViewpoint(VUXViewpoint* iViewpoint) const;

    /// The pixel of a model point, counted within the viewpoint's viewport. Nothing is written without a viewpoint.
    void GetPixelCoordinatesFromViewpoint(VUXMathPoint2Df& oPixel, const VUXViewpoint* iViewpoint,
                                          const VUXMathPointf& iPoint) const;
    void GetPixelCoordinatesFromViewpoint2(VUXMathPoint2D& oPixel, const VUX2DViewpoint* iViewpoint,
                                           const VUXMathPoint& iPoint) const;
    /// The two ends of the line of sight through a pixel of the support. Nothing is written without a viewpoint.
    void GetViewpointCoordinatesFromPixel(VUXMathPointf& oNear, VUXMathPointf& oFar, const VUX2DViewpoint* iViewpoint,
                                          const VUXMathPoint2Df& iPixel) const;
    void GetViewpointCoordinatesFromPixel2(VUXMathPoint& oNear, VUXMathPoint& oFar, const VUX2DViewpoint* iViewpoint,
                                           const VUXMathPoint2D& iPixel) const;

    /// Carries x, y, z points from the frame of the last 3D matrix into that of the last 2D matrix and writes x, y
    /// pairs; with iProject, their page coordinates.
    void TransformFrom_R1_To_R2d(int iNbPoints, const float* iPoints, float* oPoints, unsigned char iProject) const;
    void TransformFrom_R1_To_R2d(int iNbPoints, const float* iPoints, double* oPoints) const;
    /// TransformFrom_R1_To_R2d with the projection.
    void TransformFrom_R1_To_Rprimitive(int iNbPoints, const float* iPoints, float* oPoints) const;

    /// @}
    /// @name Attributes, layers and groups
    /// @{

    void SetColor(float iRed, float iGreen, float iBlue, float iAlpha) override;
    /// A line type that is not a list of dashes prints solid.
    void SetLineAttributes(const int& iWidth, const int& iType) override;
    /// Caps and joins are the generator's, and take effect at once.
    void SetLineCap(VUXPrintLineAttribute iCap);
    void SetLineJoin(VUXPrintLineAttribute iJoin);
    VUXPrintLineAttribute GetLineCap() const;
    VUXPrintLineAttribute GetLineJoin() const;

    /// The render holds a reference on each table.
    void SetUDLLayerTable(VUXUDLLayerTable* iTable) override;
    void SetUDLLineTypeTable(VUXUDLLineTypeTable* iTable) override;
    void SetUDLLineWidthTable(VUXUDLWidthTable* iTable);
    void SetUDLInheritanceMode(unsigned char iMode) override { _udlInheritanceMode = iMode; }
    void SetUDLLineType(unsigned short iLineType) override { _udlLineType = iLineType; }
    void SetUDLLineWeight(unsigned char iWeight) override { _udlLineWeight = iWeight; }
    void SetUDLLineTypeScale(float iScale) override { _udlLineTypeScale = iScale; }

    /// 0 to 1022, or 1023 for none; any other number is ignored.
    void SetRepLayerNumber(int iLayer) override;

    /// What follows belongs to a named group of the output. Groups do not nest. The link and the region are borrowed
    /// until the next flush.
    void ImmediateDraw2DBeginGroup(const VUXUnicodeString& iIdentifier, const VUXBaseUnknown* iLink,
                                   const VUXUnicodeString& iScreenTip, const VUXGraphicPrimitive* iRegion);
    void ImmediateDraw2DEndGroup();

    /// @}
    /// @name Clipping
    /// @{

    /// Replaces the planes of the view and keeps the added ones.
    void SetClippingPlanes(int iCount, float* iPoints, float* iNormals, int iCapping) override;
    /// Adds the planes of the block, as long as no more than twelve are held in all.
    void DrawClippingPlanes(float* iBlock) override;
    /// Drops all added planes.
    void EndDrawClippingPlanes(float* iBlock) override;
    unsigned char IsClippingToApply() const { return _clipToView || NbAddedPlanes() > 0; }

    /// Volumes cut 3D lines and edges. The filter is borrowed.
    void DrawClippingVolumes(l_VUXVisClippingVolumesFilter* iFilter) override;
    void EndDrawClippingVolumes(l_VUXVisClippingVolumesFilter* iFilter) override;

    /// Lines and edges are cropped to the closed curves of the last filter that has any. The filter is borrowed.
    void DrawCurveClipping(l_VUXVisCurveClippingFilter* iFilter) override;
    void EndDrawCurveClipping() override;

    /// The render does not cut by the scissor: what follows carries it to the generator. Several polygons unite by the
    /// non-zero rule. No polygon keeps the scissor in force; one of fewer than three points removes it.
    void DrawScissor(float* iScissor, const VUXGraphicAttributeSet& iAttributes) override;
    void DrawScissor(float* iScissor, VUXGraphicAttributeSet& iAttributes);
    void EndDrawScissor() override;

    /// @}
    /// @name Crop curves
    /// Curves are polygons, looked at in x and y.
    /// @{

    /// Draws what the closed curves of the filter keep of a line in model coordinates, and gives the kept segments in
    /// oLine as pairs of page points. Open curves count only in a filter that has no closed one. E_FAIL without two
    /// points or without a curve.
    HRESULT ClipPolyLineByCurve(const LineData& iLine, const FilterData& iFilter, LineData& oLine);
    /// Keeps a segment of the line being cropped, unless it is kept already. oAdded is only ever set.
    void AddToClippedLinePoints(ClippedLineData& ioSegment, bool& oAdded);
    /// Draws page points as one polyline.
    void DrawClippedPolyline(const LineData& iLine);
    /// DrawCurveClipping without taking the matrix.
    bool AddValidCurvesToFilter(l_VUXVisCurveClippingFilter* iFilter);

    /// The border is inside.
    static bool IsInsideCurve(const VUXMathPoint& iPoint, const VUXMathPoint* iCurve, int iNbPoints);
    /// Finds the first crossing of a segment in the order of the curve's edges, or with iTwo the first two distinct
    /// ones, and answers whether there are that many.
    static bool FindIntersectionWithCurve(const VUXMathPoint& iStart, const VUXMathPoint& iEnd,
                                          const VUXMathPoint* iCurve, int iNbPoints, VUXMathPoint& oFirst,
                                          VUXMathPoint& oSecond, bool iTwo);
    /// Whether two points are the same within the tolerance of cropping.
    static bool ComparePoints(const VUXMathPoint& iA, const VUXMathPoint& iB);
    /// The point of a segment that stands where iPoint stands on the segment's flat image.
    static VUXMathPoint Map2DPointBackTo3D(const VUXMathPoint& iStart, const VUXMathPoint& iEnd,
                                           const VUXMathPoint& iFlatStart, const VUXMathPoint& iFlatEnd,
                                           const VUXMathPoint& iPoint);
    /// Closes the curve between two indices of x, y, z points by moving both ends to where its first and last edges
    /// meet. S_FALSE when it is closed already; E_FAIL when it is too short or the edges do not meet.
    static HRESULT CloseCurve(float* ioPoints, unsigned int iFirst, unsigned int iLast);

    /// @}
    /// @name 2D drawing
    /// Points are x, y pairs in model coordinates. Fills whose alpha is below 0.01 do not print.
    /// @{

    void ImmediateDraw2DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag) override;
    /// A marker prints whole or not at all.
    void ImmediateDraw2DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol) override;
    void ImmediateDraw2DPolygon(const float* iPoints, int iNbPoints, int iFilled, int iNbParts, const int* iTypes,
                                const int* iCounts, const int* iIndices, TessFlag iFlag) override;
    /// Each quad is filled with the mean of its four colours.
    void ImmediateDraw2DQuadStrip(const float* iPoints, int iNbPoints, const float* iColors) override;
    void ImmediateDraw2DQuadStrip(const float* iPoints, int iNbPoints, const float* iColors,
                                  const unsigned char& iWithAlpha) override;
    void ImmediateDraw2DPolyBezier(const float* iPoints, int iNbPoints);
    /// Null weights are all 1. A curve that has to be cut prints as polylines.
    void ImmediateDraw2DNurbs(int iOrder, const float* iControlPoints, int iNbControlPoints, const float* iKnots,
                              int iNbKnots, float iFirst, float iLast, const float* iWeights);
    /// Prefers the Bezier form unless the generator draws NURBS itself.
    void ImmediateDraw2DNurbsOrPolyBezier(int iOrder, const float* iControlPoints, int iNbControlPoints,
                                          const float* iKnots, int iNbKnots, float iFirst, float iLast,
                                          const float* iWeights, const float* iBezierPoints,
                                          int iNbBezierPoints) override;
    void Draw2DRectangle(VUX2DRectangleGP& iRectangle) override;
    /// A tessellated polygon takes the texture of the current material, if that is active.
    void Draw2DPolygon(VUX2DPolygonGP& iPolygon) override;
    /// An outlined arc stays an arc, except in perspective and under a user-defined line type.
    void Draw2DArcCircle(VUX2DArcCircleGP& iArc, VUXViewpoint* iViewpoint, VUXViewport* iViewport) override;
    void Draw2DArcEllipse(VUX2DArcEllipseGP& iArc, VUXViewpoint* iViewpoint, VUXViewport* iViewport) override;

    /// @}
    /// @name User-defined line types
    /// They are used only when PRINT_WITH_ADVANCE_LINETYPE is set. The vertices of a shape are x, y, z in its own
    /// frame, whose x axis follows the line.
    /// @{

    /// Lays the current line type along each segment, starting afresh on each. After E_FAIL the caller should draw the
    /// line plainly.
    HRESULT Draw2DAdvancedLineType(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag);
    /// Draws an arc as segments of equal sweep, the last of which may pass the end.
    void Draw2DArcEllipseWithAdvanceLineType(const double* iCentre, double iA, double iB, double iStart, double iEnd,
                                             double iRotation);
    /// Draws a shape at iOrigin, scaled by the matrix and turned by iAngle; cut at iLimit when it is longer than that.
    void ImmediateDraw2DAdvancedLineTypeWithPolyLines(int iNbPolylines, const unsigned int* iVertexCounts,
                                                      const float* iCoordinates, const float& iAngle,
                                                      const float* iOrigin, const VUX3x3Matrix& iMatrix, TessFlag iFlag,
                                                      const float& iLimit, const float& iShapeLength);
    /// The same for filled triangles, which are never cut.
    void ImmediateDraw2DAdvancedLineTypeWithTriangles(const unsigned int* iIndices, unsigned int iNbTriangles,
                                                      const float* iCoordinates, unsigned int iNbVertices,
                                                      const float& iAngle, const float* iOrigin,
                                                      const VUX3x3Matrix& iMatrix, TessFlag iFlag);
    /// Draws the part of a shape whose x is at most iLimit.
    void DrawClippedPatternWithPolyLines(const float* iCoordinates, int iNbPolylines, const unsigned int* iVertexCounts,
                                         const float& iLimit, const float& iAngle, const float* iOrigin);
    /// Turns vertices about the origin and flattens them.
    static void GetRotatedPattern(float* ioCoordinates, const int& iNbVertices, const float& iAngle);
    static void GetScaledPattern(const float& iFactor, float* ioCoordinates, const int& iNbVertices);

    /// @}
    /// @name 3D drawing
    /// @{

    void ImmediateDraw3DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag iFlag) override;
    void ImmediateDraw3DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol) override;
    void Draw3DEdge(VUX3DEdgeGP& iEdge) override;
    void Draw3DFace(VUX3DFaceGP& iFace) override;
    void Draw3DPlanarFace(VUX3DPlanarFaceGP& iFace) override;
    void DrawVUXViz3DFace(VUXViz3DFace* iFace) override;
    void DrawVUXViz3DEdge(VUXViz3DEdge* iEdge) override;
    void DrawVUXViz3DLine(VUXViz3DLine* iLine) override;
    void DrawVUXViz3DMarker(VUXViz3DMarker* iMarker) override;
    /// Prints points, lines, line strips, triangles and triangle strips.
    void DrawVisPrimitive(VisPrimitive& iPrimitive) override;
    /// These three print lines, line strips and triangles.
    void DrawVUXVizUV3DFace(VUXVizUV3DFace* iFace) override;
    void DrawVUXVizUV3DEdge(VUXVizUV3DEdge* iEdge) override;
    void DrawVUXVizUV3DLine(VUXVizUV3DLine* iLine) override;

    void DrawLightSource(VUXLightSourceGP&) override {}
    void Draw3DFace1DTexture(VUX3DFaceGP&) override {}
    void Draw3DFace2DTexture(VUX3DFaceGP&) override {}
    void Draw3DPlanarFace1DTexture(VUX3DPlanarFaceGP&) override {}
    void Draw3DPlanarFace2DTexture(VUX3DPlanarFaceGP&) override {}
    void Draw3DCylinder(VUX3DCylinderGP&) override {}
    void Draw3DCylinder1DTexture(VUX3DCylinderGP&) override {}
    void Draw3DCylinder2DTexture(VUX3DCylinderGP&) override {}

    /// @}
    /// @name Images
    /// An image prints whole or not at all. A positive mode other than 3 lays it over the paper's colour. Mind that
    /// the two operations take the mode in different places.
    /// @{

    /// The offsets count only in a 2D viewpoint.
    void ImmediateDraw2DImagePixel(const float* iCorner, const VUXPixelImage* iImage, int iMode, int iXOffset,
                                   int iYOffset) override;
    /// The image faces the viewer, centred on the anchor.
    void ImmediateDraw3DImagePixel(const float* iAnchor, const VUXPixelImage* iImage, int iXOffset, int iYOffset,
                                   int iMode) override;
    /// The image with the colours it prints in, for the caller to release, or null. It may borrow iImage's pixels.
    static VUXPixelImage* _ComputeColorFor2DImagePixel(const VUXPrintParameters& iParameters,
                                                       const VUXPixelImage* iImage, int iMode);
    /// Reduces a format to what the job's colour mode can show.
    static void _ComputeFormatFor2DImagePixel(VUXPixelImageFormat& ioFormat, const VUXPrintParameters& iParameters,
                                              int iMode);

    /// @}
    /// @name Texts
    /// Texts stay texts: the generator draws them, and cuts them by the region they carry.
    /// @{

    void Draw2DGeometricText(VUX2DGeometricTextGP& iText, VUXViewpoint* iViewpoint, VUXViewport* iViewport) override;
    void ImmediateDraw2DGeomText(VUXFont* iFont, const VUXUnicodeString& iText, VUX2DGeomTextAttributeSet& iAttributes,
                                 float iSag, int iMode) override;
    void ImmediateDraw2DAnnotationText(const float* iPosition, const VUXUnicodeString& iText, VUXAnchorPoint iAnchor,
                                       float iSize, int iMode, const VUXGraphicAttributeSet* iFrame,
                                       const VUXGraphicAttributeSet* iBackground) override;
    /// In modes 1 and 3 the text takes the colour that stands out on the current one.
    void ImmediateDraw3DAnnotationText(const float* iPosition, const VUXUnicodeString& iText, VUXAnchorPoint iAnchor,
                                       float iSize, int iMode) override;
    void ImmediateDrawFreeTypeText(const VUXFreeTypeTextGP* iText) override;

    /// @}

private:
    using Point2f = vuxprt::Point2f;
    using Points = std::span<const Point2f>;
    using Points3D = std::span<const VUXMathPointf>;

    static constexpr int kMaxHeldPlanes = 12;
    static constexpr unsigned short kNoUDLLineType = 0xFFFF;
    static constexpr float kThinLineWidth = 0.13f;  ///< Millimetres.
    static constexpr float kUnset = -1;             ///< Of a colour component.

    struct Color {
        vuxprt::Rgb rgb{kUnset, kUnset, kUnset};
        float alpha = kUnset;

        bool IsSet() const { return rgb != Color().rgb; }
    };

    friend int IsTIFFSizePrecise();

    // The frame
    void SetUpPage();
    void DefineNamedColors();
    void SetWholePageViewport(const VUXMathPoint2Df& iCorner);
    /// A child whose xy plane faces the viewer and has its origin on the point.
    VUXPrintRender* PushFacingFrame(const VUX4x4Matrix& iFrame);
    VUX4x4Matrix FacingFrameAt(const VUXMathPointf& iPoint) const;

    // Coordinates
    VUXMathPoint2Df PrintPointOfPixel(float iX, float iY) const;
    Point2f ToPage(const VUXMathPointf& iPoint, VUXViewpoint* iViewpoint = nullptr) const;
    Point2f ToPage(Point2f iPoint, VUXViewpoint* iViewpoint = nullptr) const;
    Point2f ToPage(const VUXMathPoint2D& iPoint, VUXViewpoint* iViewpoint = nullptr) const;
    std::vector<Point2f> ToPage(Points iPoints) const;
    std::vector<Point2f> ToPage(Points3D iPoints) const;

    // Attributes and the way to the queue
    void SetLineWidth(int iIndex);
    void SetLineType(int iType);
    vuxprt::PrimitiveStyle LineStyle() const;
    vuxprt::PrimitiveStyle AreaStyle() const;
    bool IsFillInvisible() const;
    bool UsesAdvancedLineTypes() const { return _udlLineTypeTable && _advanceLineType; }
    void SendPrimitive(std::unique_ptr<VUXPrintPrimitive> iPrimitive);
    void SendPolyline(std::vector<Point2f> iPagePoints, TessFlag iFlag);
    void SetIdentifierAndPropertiesToPrimitive(VUXPrintPrimitive& ioPrimitive) const;
    /// The thin black line that shows a clip region under PRINT_CLIPPING_VIEW.
    static std::unique_ptr<VUXPrintPrimitive> RegionOutline(Points iPagePoints);

    // Planes, and the region of the view plane that they leave
    int NbAddedPlanes() const { return _nbClippingPlanes - GetNbClippingPlanes(); }
    void TakeViewPlanes();
    void HoldPlane(const VUXMathVectorf& iNormal, const VUXMathPointf& iPoint);
    void OnPlanesChanged();
    Clipping_State ClippingLineByBox(float* const ioSegment);
    Clipping_State ClippingPointsByBox(const float* iPoints, int iNbPoints, int iDimension);
    /// Makes the cache hold a region that serves for a box of model coordinates, which may be null.
    Clipping_State Compute2DClippingPolygon(const VUXPrt2DBox* iBox);
    Clipping_State IntersectViewPlane(const VUXPrt2DBox* iBox);
    void KeepRegion(const VUXPrint3DfPolyPolygons& iRegion);
    /// Null when nothing is to be cut.
    const VUXPrt2DClippingTool* RegionTool();
    /// The same for the contours of a textured area.
    vuxprt::PolygonClipper* RegionClipper();
    void DropRegionTools();

    // The 2D clipping core and its emitters
    Clipping_State Clipping2D(ComeFrom iFrom, VUXPrt2DElement* iElement, const Clip2DParameters& iParameters,
                              int iApply2DClipping);
    /// Clipping2D for a polyline, or a polygon when filled; builds the element only when it may have to be cut.
    void ClipPoints(ComeFrom iFrom, Points iPoints, const Clip2DParameters& iParameters = {}, int iApply2DClipping = 1);
    Clipping_State CutAndEmit(const VUXPrt2DClippingTool& iTool, ComeFrom iFrom, VUXPrt2DElement& iElement,
                              const Clip2DParameters& iParameters);
    void EmitPiece(ComeFrom iFrom, const VUXPrt2DElement& iPiece, const Clip2DParameters& iParameters, bool iWhole);
    void EmitPoints(ComeFrom iFrom, Points iPoints, const Clip2DParameters& iParameters, bool iWhole);
    void ClippedDraw2DPolyline(Points iPoints);
    void ClippedDraw2DLine(Points iPoints, TessFlag iFlag);
    void ClippedDraw2DPolyBezier(Points iPoints);
    void ClippedDraw2DNurbs(vuxprt::NurbsCurve iCurve);
    void ClippedDraw2DMarker(Points iPoints, VUXSymbolType iSymbol);
    void ClippedDraw2DPolygon(Points iPoints, int iFilled, const std::optional<vuxprt::Rgb>& iColor);

    // Areas
    std::unique_ptr<VUXPrintPolygonPrimitive> MakePolygon(Points iPoints, int iFilled,
                                                          const std::optional<vuxprt::Rgb>& iColor) const;
    void DrawQuads(Points iPoints, const float* iColors, int iFloatsPerColor);
    void DrawTexturedPolygon(const VUX2DPolygonGP& iPolygon, const VUXGraphicMaterial& iMaterial);
    VUXPrint2DfPolyPolygons ClipContours(Points iPoints, std::span<const int> iCounts);

    // Arcs
    /// False when the arc is beyond single precision, and so the host's to draw.
    bool DrawArc(ComeFrom iFrom, const VUXPrt2DArc& iArc, int iFilled, VUXViewpoint& iViewpoint);
    void ClippedDraw2DArcCircle(const VUXPrt2DArc& iArc, int iFilled, VUXViewpoint* iViewpoint);
    void ClippedDraw2DArcEllipse(const VUXPrt2DArc& iArc, int iFilled, VUXViewpoint* iViewpoint);
    void DrawArcInPlane(const VUXPrt2DArc& iArc, float iPageRotation, int iFilled, VUXViewpoint& iViewpoint);
    void DrawArcInSpace(const VUXPrt2DArc& iArc, int iFilled, VUX3DViewpoint& iViewpoint);
    void Draw2DEllipticalArc(const VUXPrt2DArc& iArc);
    vuxprt::PageArc Get2DEllipse(const VUXPrt2DArc& iArc, VUXViewpoint& iViewpoint);
    void SendArc(const vuxprt::PageArc& iArc, int iFilled);

    // User-defined line types
    HRESULT LayLineType(const VUXUDLLineType& iLineType, Point2f iFrom, Point2f iTo, TessFlag iFlag);
    HRESULT DrawLineTypeShape(const VUXUDLElement& iElement, Point2f iOrigin, float iAngle, float iRoom,
                              TessFlag iFlag);
    void DrawPatternSegments(std::vector<VUXMathPointf> iEnds, float iAngle, Point2f iOrigin, TessFlag iFlag);

    // 3D lines
    void DecodeAndDrawVizPrimitive(const IVisSGPrimitive* iPrimitive, int iKindMask);
    void DrawSGPrimitivePoints(const VisSGPrimitiveItem& iItem);
    void DrawSGPrimitiveLines(const VisSGPrimitiveItem& iItem);
    void DrawSGPrimitiveLineStrip(const VisSGPrimitiveItem& iItem);
    void DrawSGPrimitiveTriangles(const VisSGPrimitiveItem& iItem);
    void DrawSGPrimitiveTriangleStrip(const VisSGPrimitiveItem& iItem);
    const float* GatherPositions(const VisSGPrimitiveItem& iItem);
    void DrawIndexedPolyline(std::span<const std::uint32_t> iIndices);
    void Clip3DPolylineAndDraw(const float* iPoints, int iNbPoints, TessFlag iFlag);
    void ClipPolylineLineByVolumes(Points3D iPoints, TessFlag iFlag);

    // Crop curves
    bool IsCropping() const { return !_cropCurves.empty(); }
    void DrawCropped(std::vector<VUXMathPointf> iPoints, int iLineType);
    void CropSegments(std::span<const VUXMathPoint> iLine, std::span<const VUXMathPoint> iCurve, bool& oAdded);
    /// Each run of the segments that follow on from one another is one polyline.
    void DrawKeptSegments(const LineData& iSegments);

    // Images
    void ImmediateDrawImagePixel(const float* iCorner, const VUXPixelImage* iImage, int iMode, int iXOffset,
                                 int iYOffset, ComeFrom iFrom, int iApply2DClipping);
    void ClippedDraw2DImagePixel(Point2f iCorner, const VUXPixelImage* iImage, int iMode);
    void ProjectOnMatrixPlaneAccordingToCurrent3DViewpoint(const VUX4x4Matrix& iMatrix, float iX, float iY, float iZ,
                                                           float& oU, float& oV) const;

    // Texts
    void DrawGeometricText(VUXFont& iFont, const VUXUnicodeString& iText, const VUX2DGeomTextAttributeSet& iLayout,
                           VUXViewpoint* iViewpoint);
    bool IsTextFiltered();
    void SetTextSizes(const VUXFont& iFont, const VUX2DGeomTextAttributeSet& iLayout, VUXViewpoint& iViewpoint,
                      vuxprt::TextAttributes& ioAttributes) const;
    void SetTextAngles(const VUX2DGeomTextAttributeSet& iLayout, VUXViewpoint& iViewpoint,
                       vuxprt::TextAttributes& ioAttributes) const;
    void QueueClippedText(std::unique_ptr<VUXPrintPrimitive> iText);
    bool CanAnnotate(const float* iPosition, int iDimension);
    /// The height in pixels asked for an annotation; nothing when there is no scale to tell it by.
    std::optional<float> AnnotationPixels(float iSize) const;
    void DrawAnnotationText(const VUXMathPointf& iPosition, VUXAnchorPoint iAnchor, float iHeight,
                            const VUXUnicodeString& iText);
    void DrawFreeTypeText(const VUXFreeTypeTextGP& iText, VUXViewpoint* iViewpoint);
    static bool IsThereDefaultFontWithNullFormat();

    // Switches, read from the environment at load.
    static const bool _lineTypeContinue;
    static const bool _printClippingView;
    static const bool _printWithoutClippingView;
    static const bool _printWithout2DClipping;
    static const bool _printForQtr;
    static const bool _qtrRun;
    static const bool _tiffSizePrecise;
    static const bool _advanceLineType;
    static const bool _forceFullMultiScissor;

    // Shared by all renders.
    static int _lineWidth;
    static int _lineType;
    static bool _specTreeWhitePixelBackground;  ///< The next white polygon is the background of a FreeType text.
    static bool _layerUpdateFlag;               ///< A layer was set since the last primitive.

    // The page
    const VUXSupport* _support;
    VUXRef<const VUX2DViewpoint> _viewpoint2D;
    VUXPrintGenerator* _generator;
    VUXRef<VUXPrintPrimitiveRender> _primitiveRender;
    const VUXPrintParameters* _parameters;
    VUXMathPoint2Df _pageMin;
    VUXMathPoint2Df _pageMax;
    float _pixelSize = 0;  ///< On the page.
    /// In pixels. While a viewpoint with a viewport is drawn, the first two are the size of that viewport.
    float _supportWidth = 0;
    float _supportHeight = 0;
    float _savedSupportWidth = 0;
    float _savedSupportHeight = 0;
    float _mmInSupportUnit = 1;
    float _ratioWH = 1;

    VUX4x4Matrix _modelMatrix;  ///< The product of the 3D matrices.
    VUX4x4Matrix _matrix2D;     ///< The product of the 2D matrices.

    // What primitives are stamped with
    Color _color;
    float _lineWidthMM = kThinLineWidth;
    int _fromLine = 0;
    vuxprt::SharedSubdivision _subdivision;  ///< Null without a scissor.
    bool _groupMode = false;
    VUXRef<VUXPrintGroupProperties> _groupProperties;
    VUXUnicodeString _groupIdentifier;
    int _currentLayer = vuxprt::kNoLayer;
    int _maxLayer = vuxprt::kNoLayer;
    int _textLayer = vuxprt::kNoLayer;

    // The planes of the view, then the added ones, of which the equations are kept too.
    bool _clipToView = true;
    int _nbClippingPlanes = 0;
    std::array<float, 3 * kMaxHeldPlanes> _clippingPlaneNormals{};
    std::array<float, 3 * kMaxHeldPlanes> _clippingPlanePoints{};
    std::array<float, kMaxHeldPlanes> _planeA{};
    std::array<float, kMaxHeldPlanes> _planeB{};
    std::array<float, kMaxHeldPlanes> _planeC{};
    std::array<float, kMaxHeldPlanes> _planeD{};
    ClipPolygonCache _clipCache;
    // Both cut by the cached region, in the frame of _matrix2D, and are dropped when either changes.
    std::unique_ptr<const VUXPrt2DClippingTool> _regionTool;
    std::unique_ptr<vuxprt::PolygonClipper> _regionClipper;

    bool _clippingVolumesActive = false;
    const l_VUXVisClippingVolumesFilter* _clippingVolumes = nullptr;
    std::vector<const l_VUXVisCurveClippingFilter*> _cropCurves;
    VUX4x4Matrix _cropMatrix;
    vuxprt::ClippedLinePoints _clippedLinePoints;

    std::shared_ptr<std::vector<float>> _vertexPool;  ///< Shared with the children.

    VUXRef<VUXUDLLayerTable> _udlLayerTable;
    VUXRef<VUXUDLLineTypeTable> _udlLineTypeTable;
    VUXRef<VUXUDLWidthTable> _udlWidthTable;
    unsigned char _udlInheritanceMode = 0;
    unsigned short _udlLineType = kNoUDLLineType;
    unsigned char _udlLineWeight = 0;
    float _udlLineTypeScale = 1;
};

/// Whether the size of a pixel is taken from the whole image, as it is outside automated runs, rather than from one
/// pixel.
int IsTIFFSizePrecise();

/// Whether PRINT_PDF_CROP_VIEW_DISABLE was set at the first call.
bool IsPDFCropViewDisabled();

/// A new table, for the caller to release, whose one line type is an open and a filled chevron in turn.
VUXPRT_API VUXUDLLineTypeTable* GetUDLLineTypeTable();
