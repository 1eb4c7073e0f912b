#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/common/VUXPrtExport.h"
#include "framework/generator/VUXPrintGeneratorTypes.h"
#include "framework/generator/VUXRasterizationData.h"
#include "framework/geometry/Point2f.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/fonts/VUXTextLayout.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXUnicodeString.h"

class VUX3x3Matrix;
class VUXDialog;
class VUXDlgWindow;
class VUXFont;
class VUXMath3x3Matrix;
class VUXPixelImage;
class VUXPrintGradient;
class VUXPrintGroupProperties;
class VUXPrintPolyline;
class VUXPrt2DElement;
class VUXPrt2DfPolygonsSpaceSubdivision;

namespace vuxprt {
class ScissorRegion;
struct PolygonList;
}  // namespace vuxprt

/// The abstract output driver, which everything that prints draws through.
///
/// The public operations take millimetres on the drawing. They keep the current attributes, map to the page, clip
/// against the scissor and call the protected Drv operations, which take millimetres on the paper with y upwards.
/// A driver implements the eleven pure Drv operations and overrides whichever others it can do natively; the
/// defaults reduce everything to those eleven.
///
/// A producer calls SetDrawingSize when it knows the size, Begin, draws, StartNewPage between pages, and End.
/// Points are flat arrays of x, y pairs, counts count points, and angles of arcs are radians.
///
/// Consecutive LineTo segments wait in a pending polyline and reach the driver as one. Operations that must come
/// after it draw it first; DrawPolyline and the fill attributes, caps, joins and transparencies overtake it.
///
/// The order of the virtual operations is a contract with the driver libraries.
class VUXPRT_API VUXPrintGenerator : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    /// A sheet of a drafting document, or one of its views with its rectangle as the document spells it.
    struct ViewRectangle {
        VUXUnicodeString name;
        VUXUnicodeString x0, y0, x1, y1;
        ViewRectangle* children = nullptr;
        int childCount = 0;
    };

    /// iLanguage is the keyword of the output format, such as "GDI" or "EMF".
    explicit VUXPrintGenerator(const VUXString& iLanguage);
    ~VUXPrintGenerator() override;

    /// Announces the sheets and views, for formats that carry named regions.
    virtual void DefineViews(ViewRectangle* iSheets, int iCount);

    // Page geometry and capabilities

    /// Maps a point from the drawing to the page: scale, quarter turns within the drawing size, then the origin.
    virtual void GetDeviceCoordinates(float& ioX, float& ioY) const;
    /// The mapping as a matrix. It turns about the unscaled centre, so that on a page that is both turned and scaled
    /// it differs from GetDeviceCoordinates by a translation.
    virtual void GetDeviceMatrix(VUXMath3x3Matrix& oMatrix) const;
    virtual float GetScale() const;
    virtual void GetOrigin(float& oX, float& oY) const;
    /// The driver's options, still owned by the generator; null when it has none.
    virtual VUXBaseUnknown* GetProperties();
    virtual VUXDlgWindow* GetPropertiesDialog(VUXDialog* iParent);
    virtual unsigned char IsMultipageSupported() const;
    /// Asked before every text; iFont may be null. The default answer is geometry, without clipping.
    virtual void GetPrintTextManagement(VUXFont* iFont, const VUXUnicodeString& iText, VUXPrintTextSupport& oSupport,
                                        VUXPrintTextClipping& oClipping);
    /// Needed before Begin for automatic orientation and rotation, roll paper and fitting to the paper.
    virtual void SetDrawingSize(float iWidth, float iHeight);
    virtual void SetOrigin(float iX, float iY);
    virtual void SetScale(float iScale);
    /// Narrows the printable area to a rectangle of the drawing, until parameters are next applied.
    virtual void SetViewport(float iX, float iY, float iWidth, float iHeight);

    // Job and pages. A page gets its banner when it is closed.

    virtual void Begin(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle);
    virtual void Begin(const VUXPrintParameters& iParameters);
    virtual void End();
    virtual void StartNewPage();
    virtual void StartNewPage(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle);
    virtual void StartNewPage(const VUXPrintParameters& iParameters);

    // Groups, closed figures and scissors

    virtual void BeginGroup(const VUXUnicodeString& iName);
    virtual void EndGroup();
    /// Until EndClosedFigure, lines and curves are the boundary of one area. Figures do not nest.
    virtual void BeginClosedFigure();
    /// Starts the next contour of the open figure; a MoveTo does not.
    virtual void StartNewRegion();
    virtual void EndClosedFigure();
    /// Clips to a convex polygon, within the printable area. Scissors do not nest: a second replaces the first.
    virtual void BeginDrawScissor(int iCount, const float* iPoints);
    /// iTable holds the number of polygons, then for each its point count and its points. Outlines run
    /// counter-clockwise and are followed by their clockwise holes.
    virtual void BeginDrawScissors(const float* iTable);
    virtual void EndDrawScissor();

    // Drawing

    virtual void MoveTo(float iX, float iY);
    virtual void LineTo(float iX, float iY);
    virtual void DrawLine(float iX1, float iY1, float iX2, float iY2);
    virtual void DrawPolyline(int iCount, const float* iPoints);
    /// Every two points are one segment; a lone last point is ignored.
    virtual void DrawDisjointPolyline(int iCount, const float* iPoints);
    /// Counter-clockwise from iStart to iEnd. iFill fills the area between the arc and its chord instead.
    virtual void DrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill);
    /// iTilt is the angle of the first radius against the x axis.
    virtual void DrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd,
                                float iTilt, int iFill);
    /// Cubic pieces that share their end points: 3k + 1 points.
    virtual void DrawPolyBezier(int iCount, const float* iPoints);
    /// Quadratic pieces that share their end points: 2k + 1 points.
    virtual void DrawPolyQuadraticBezier(int iCount, const float* iPoints);
    virtual void DrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots,
                           int iKnotCount, float iStart, float iEnd, const float* iWeights);
    /// Fills polygons whose points follow one another, whatever the fill and edge modes.
    virtual void FillArea(int iPolygonCount, const int* iCounts, const float* iPoints);
    virtual void FillPolygon(int iCount, const float* iPoints);
    /// Fills and outlines as the fill and edge modes say.
    virtual void DrawPolyPolygon(int iPolygonCount, const int* iCounts, const float* iPoints);
    virtual void DrawPolygon(int iCount, const float* iPoints);
    /// Always filled, never outlined.
    virtual void FillRectangle(float iX1, float iY1, float iX2, float iY2);
    /// The image's pixel sizes give its extent; iQuarterTurns adds to the page's. The image is never changed.
    virtual void DrawBitmap(float iX, float iY, int iQuarterTurns, const VUXPixelImage* iImage);
    virtual void DrawGeometricText(float iX, float iY, const VUXUnicodeString& iText);
    /// In device units; 0 from a driver that cannot measure text.
    virtual int GetTextAdvanceWidth(const VUXUnicodeString& iText);
    /// iSize is the full width; 0 gives 1.5 mm on the paper.
    virtual void DrawMarker(float iX, float iY, VUXPrintMarkerAttribute iKind, float iSize);
    virtual void DrawConnectingEdge();

    // Attributes

    /// Components run from 0 to 1, or the call is ignored. The job's gamma and colour mode apply. Where the job says
    /// so white prints black; a red of 0.99 to 0.9999 with full green and blue asks for true white.
    virtual void DefineColor(int iIndex, float iRed, float iGreen, float iBlue);
    virtual void SelectDrawColor(int iIndex);
    /// 0 is invisible and 1 opaque.
    virtual void SetDrawColorTransparency(float iOpacity);
    virtual void SetFillMode(VUXPrintFillMode iMode);
    /// Takes a reference; null keeps the current gradient.
    virtual void SetGradient(VUXPrintGradient* iGradient);
    virtual void SetEdgeMode(VUXPrintEdgeMode iMode);
    /// The tile is a rectangle of device pixels in the driver's mask layer.
    virtual void SetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode,
                            const VUX3x3Matrix* iMatrix);
    virtual void SetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const VUX3x3Matrix* iMatrix);
    /// iU and iV are rows of four floats that give a point's tile coordinates as row[0] x + row[1] y + row[3].
    /// The image must outlive the fills that use it.
    virtual void SetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV);
    virtual void SelectFillColor(int iIndex);
    /// 0 is invisible and 1 opaque.
    virtual void SetFillColorTransparency(float iOpacity);
    /// Millimetres; the job decides whether they are scaled with the drawing.
    virtual void SetDrawWidth(float iWidth);
    virtual void SetLineCap(VUXPrintLineAttribute iCap);
    virtual void SetLineJoin(VUXPrintLineAttribute iJoin);
    /// Takes a line type, that is a slot of the host's line-type table.
    virtual void SetLineStyle(int iLineType);
    /// With kLineStyleUser, iDashes holds iDashCount lengths: dashes positive, gaps negative.
    virtual void SetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes);
    /// The font is borrowed and may be null. It also sets the weight to its own.
    virtual void SetTextAttribute(VUXPrintTextAttribute iKind, VUXFont* iFont);
    virtual void SetTextAttribute(VUXPrintTextAttribute iKind, float iValue);
    virtual void SetGroupProperties(VUXPrintGroupProperties& iProperties);
    virtual void SetPolygonFillRule(VUXPrintFillRule iRule);

    // Raster layers, for drivers that can composite

    virtual void SetRasterizationMode(eRasterizationMode iMode);
    virtual eRasterizationMode GetRasterizationMode() const;
    virtual VUXPixelImage* Rasterize();
    /// What was drawn so far, in an image that the caller releases. iClear then starts an empty layer.
    virtual VUXRasterizationData Rasterize(int iSize, unsigned char iClear);
    virtual void AddRaster(const VUXRasterizationData& iRaster);
    virtual void DisplayFilter(VUXPixelImage* iImage);
    virtual void SetBlendingMode(VUX2DGTransferMode iMode);

    // Named layers, for formats that have them

    virtual void DrvSetDrawLayer(int iLayer);
    virtual void DrvSetMaxLayerNumber(int iCount);

    const VUXString& GetLanguage() const { return _language; }
    /// The page's quarter turns, 0 to 3.
    int GetRotation() const { return _rotation; }
    VUXPrintLineAttribute GetLineCap() const { return _lineCap; }
    VUXPrintLineAttribute GetLineJoin() const { return _lineJoin; }
    int IsNurbsSupported() const { return _supportsNurbs; }
    unsigned char GetCurrentFilterEnable() const { return _filterEnable; }
    void SetCurrentFilterEnable(const unsigned char& iEnable) { _filterEnable = iEnable; }
    void SetHyperLink(const VUXUnicodeString& iUrl) { _hyperLink = iUrl; }
    VUXUnicodeString GetHyperLinkUrl() const { return _hyperLink; }

protected:
    /// Copies the page geometry, the attributes and the pending polyline, but not what makes a driver itself.
    VUXPrintGenerator& operator=(const VUXPrintGenerator& iOther);

    // The driver's side: page millimetres, already clipped

    virtual float ComputeBSplineBase(int iIndex, int iOrder, float iParameter, const float* iKnots);
    virtual void DrvBegin(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle);
    virtual void DrvBegin(const VUXPrintParameters& iParameters) = 0;
    virtual void DrvEnd() = 0;
    virtual void DrvFormFeed(const VUXUnicodeString& iTitle);
    virtual void DrvFormFeed() = 0;
    virtual void DrvBeginGroup(const VUXUnicodeString& iName);
    virtual void DrvEndGroup();
    virtual void DrvBeginClosedFigure();
    virtual void DrvStartNewRegion();
    /// The default fills the collected contours whatever the fill mode, and leaves the edge mode off.
    virtual void DrvEndClosedFigure();
    virtual void DrvMoveTo(float iX, float iY) = 0;
    virtual void DrvLineTo(float iX, float iY) = 0;
    /// iDisjoint 1 takes the points in pairs. The default cuts the line into the dashes of the line type.
    virtual void DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint);
    virtual void DrvDrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill);
    virtual void DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd,
                                   float iTilt, int iFill);
    virtual void DrvDrawPolyBezier(int iCount, const float* iPoints);
    virtual void DrvDrawPolyQuadraticBezier(int iCount, const float* iPoints);
    virtual void DrvDrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots,
                              int iKnotCount, float iStart, float iEnd, const float* iWeights);
    virtual void DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) = 0;
    virtual void DrvDrawPolyPolygon(int iPolygonCount, const int* iCounts, const float* iPoints);
    virtual void DrvDrawPolygon(int iCount, const float* iPoints);
    /// The point is the image's lower left corner. The image lives only for the call.
    virtual void DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) = 0;
    /// The default draws the glyphs as geometry and clips them itself.
    virtual void DrvDrawText(float iX, float iY, const VUXUnicodeString& iText);
    virtual void DrvDrawConnectingEdge();
    virtual void DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) = 0;
    virtual void DrvSelectDrawColor(int iIndex) = 0;
    virtual void DrvSetDrawColorTransparency(float iOpacity);
    virtual void DrvSetFillMode(VUXPrintFillMode iMode);
    virtual void DrvSetEdgeMode(VUXPrintEdgeMode iMode);
    virtual void DrvSetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode,
                               const VUX3x3Matrix* iMatrix);
    virtual void DrvSetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const VUX3x3Matrix* iMatrix);
    /// The default keeps both for FillPatternPolygon, the image converted to the job's colour mode.
    virtual void DrvSetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV);
    virtual void DrvSelectFillColor(int iIndex) = 0;
    virtual void DrvSetFillColorTransparency(float iOpacity);
    virtual void DrvSetDrawWidth(float iWidth) = 0;
    virtual void DrvSetLineCap(VUXPrintLineAttribute iCap);
    virtual void DrvSetLineJoin(VUXPrintLineAttribute iJoin);
    virtual void DrvSetLineStyle(int iLineType);
    virtual void DrvSetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes);
    virtual void DrvSetTextAttribute(VUXPrintTextAttribute iKind, VUXFont* iFont);
    /// The default keeps the attributes for the default DrvDrawText and looks numbered fonts up.
    virtual void DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue);
    virtual void DrvSetGroupProperties(VUXPrintGroupProperties& iProperties);
    virtual void DrvSetPolygonFillRule(VUXPrintFillRule iRule);

    // Services for drivers

    /// Adopts the parameters and derives rotation, paper size, printable area, scale, origin and gamma from them.
    void UpdateParameters(const VUXPrintParameters& iParameters);
    /// Draws the banner text and the logo. Scale, origin and attributes are left as the banner set them.
    void DisplayBanner();
    /// Draws and empties the pending polyline.
    void DrawCurrentPolyline();

    /// Moves _inputPolylines to _sortedPolylines, deleting duplicates and joining pieces whose ends are within
    /// iTolerance of each other.
    void SortPolyline(float iTolerance);
    /// 1 when three points turn by more than about 20 degrees; else 0, and how far they are from a straight line.
    int IsAnguleux(const float* const iPoints, float* oDeviation);
    /// 1 when the polyline has such a turn or under three points; else 0, and the mean deviation.
    int IsHardPolyline(int iCount, const float* iPoints, float* oDeviation);
    /// 0 when the polyline was recognised and drawn as a circular arc; 1 when nothing was drawn.
    int ConvertPolylineToArcCircle(int iCount, const float* iPoints, float iTolerance);
    /// 0 when the polyline was recognised and drawn as a whole circle or ellipse; 1 when nothing was drawn.
    int ConvertPolylineToConic(int iCount, const float* iPoints, float iTolerance);
    /// Fills page polygons with the current pattern, as one bitmap.
    void FillPatternPolygon(int iPolygonCount, const int* iCounts, const float* iPoints);

    void SetClosedFigureSupport(int iSupported) { _supportsClosedFigures = iSupported != 0; }
    int IsClosedFigureSupported() const { return _supportsClosedFigures; }
    /// Circular arcs still reach DrvDrawArcEllipse then, and only its default adds them to the figure.
    bool IsEmulatingClosedFigure() const { return _inClosedFigure && !_supportsClosedFigures; }
    void SetNurbsSupport(int iSupported) { _supportsNurbs = iSupported != 0; }
    void SayCurrentFillAreaADiscretizedText(bool iIsText) { _fillAreaIsText = iIsText; }
    bool IsCurrentFillAreaADiscretizedText() const { return _fillAreaIsText; }

    /// The region of the page that drawing is clipped to. Empty before the first job.
    const VUXPrt2DfPolygonsSpaceSubdivision& GetScissorSet() const;
    /// The x, y pairs of that region's first polygon: without a scissor, the closed ring around the printable area.
    std::span<const float> GetScissorPolygon() const;

    struct Box {
        float xMin = 0.0f;
        float yMin = 0.0f;
        float xMax = 0.0f;
        float yMax = 0.0f;
    };

    /// The text attributes as they apply on the page.
    struct TextState {
        int fontIndex = kTextFontDefault;
        float height = 1.0f;
        float widthRatio = 1.0f;
        float scale = 0.0f;
        float orientation = 0.0f;  ///< Degrees.
        float slant = 0.0f;        ///< Degrees.
        int weight = kTextWeightNormal;
        int anchor = kTextAnchorLeftBase;
        short horizontalAlignment = kTextAlignLeft;  ///< The two halves of the last valid anchor.
        short verticalAlignment = kTextAlignBase;
        int code = 0;
        int kerning = 0;
        int fontVersion = 0;
    };

    VUXPrintParameters _parameters;  ///< With automatic orientation, rotation and roll height resolved.
    VUXUnicodeString _title;
    int _pageCount = 0;  ///< The number of the open page, from 1.

    float _paperWidth = 0.0f;  ///< As oriented.
    float _paperHeight = 0.0f;
    Box _paperScissor;  ///< The paper without its margins, or the viewport.
    bool _clippingEnabled = true;
    float _originX = 0.0f;
    float _originY = 0.0f;
    float _scale = 1.0f;
    float _drawingWidth = 0.0f;
    float _drawingHeight = 0.0f;
    int _rotation = 0;

    int _drawColor = -1;
    int _fillColor = -1;
    float _drawTransparency = 1.0f;
    float _fillTransparency = 1.0f;
    std::vector<double> _gammaTable;  ///< Entry i is for the component i / 1000; empty without correction.

    float _drawWidth = 0.0f;  ///< As given, unscaled.
    int _lineType = kLineTypeSolid;
    int _lineTypeMode = kLineTypeModeContinuous;
    VUXPrintLineAttribute _lineCap = kLineCapFlat;
    VUXPrintLineAttribute _lineJoin = kLineJoinMiter;

    VUXPrintFillMode _fillMode = kFillModeSolid;
    VUXPrintEdgeMode _edgeMode = kEdgeModeNone;
    VUXPrintFillRule _fillRule = kFillRuleEvenOdd;
    VUXRef<VUXPrintGradient> _GradientParameters;
    const VUXPixelImage* _patternImage = nullptr;  ///< The caller's image or one of the generator's copies.
    float _patternU[4] = {};                       ///< From the page to the tile.
    float _patternV[4] = {};

    VUXFont* _font = nullptr;  ///< Borrowed from the host; null when there is none.
    TextState _text;

    eRasterizationMode _rasterizationMode = kRasterizationOff;
    VUX2DGTransferMode _blendingMode = kTransferNormal;

    /// The pieces belong to the driver, which makes them with `new`.
    std::vector<VUXPrintPolyline*> _inputPolylines;
    std::vector<VUXPrintPolyline*> _sortedPolylines;

private:
    friend void ReadDraftingViewRectangles(const VUXUnicodeString& iJson, VUXPrintGenerator* ioGenerator);

    using Pieces = std::vector<VUXRef<VUXPrt2DElement>>;

    void MoveToDrv(float iX, float iY);
    /// Clips the segment from the pen and adds what remains to the pending polyline.
    void LineToDrv(float iX, float iY);
    /// Starts a contour of the emulated closed figure.
    void MoveClosedFigureToDrv(float iX, float iY);
    /// Extends its last contour.
    void LineClosedFigureToDrv(float iX, float iY);
    /// Moves the pen along a flattened curve, or adds the curve to the emulated closed figure.
    void TraceCurve(std::span<const vuxprt::Point2f> iPoints);
    /// Runs iDraw with dashes that go on across vertices, as the many short segments of a curve need.
    template <class Drawing>
    void WithContinuousDashes(Drawing iDraw) {
        const bool switches = _lineTypeMode != kLineTypeModeContinuous;
        if (switches) SetLineStyle(kLineStyleContinuous, 0.0f, nullptr);
        iDraw();
        if (switches) SetLineStyle(kLineStylePerSegment, 0.0f, nullptr);
    }
    void TraceBezierChain(std::span<const vuxprt::Point2f> iPoints, int iDegree);
    /// The control points of each visible part of a chain of Bezier curves of the drawing, on the page.
    std::vector<std::vector<float>> ClipBezierChain(int iCount, const float* iPoints, int iDegree);
    void DrawMarkerShape(float iX, float iY, VUXPrintMarkerAttribute iKind, float iHalfWidth);

    /// A copy of drawing points, mapped to the page.
    std::vector<float> ToPage(int iCount, const float* iPoints) const;

    /// Replaces oPieces by what the scissor leaves of a page element.
    VUXPrintClipping_State Clipping2D(VUXPrt2DElement* iElement, Pieces& oPieces);
    /// Closes page polygons and answers what the scissor leaves of them.
    vuxprt::PolygonList ClipPolyPolygon(std::span<const int> iCounts, const float* iPoints) const;
    /// Appends the ends of what the scissor leaves of a page segment.
    VUXPrintClipping_State ClipSegment(vuxprt::Point2f iFrom, vuxprt::Point2f iTo,
                                       std::vector<vuxprt::Point2f>& ioPairs);
    /// Calls iDraw with the points of every visible piece of a page polyline or polygon.
    template <class Element, class Draw>
    void ForEachVisiblePiece(std::span<const vuxprt::Point2f> iPoints, Draw iDraw);
    /// True when page points are sure to need no clipping.
    bool IsPlainlyVisible(std::span<const vuxprt::Point2f> iPoints) const;
    void ResetScissor();

    void ExtendContour(std::span<const vuxprt::Point2f> iPoints);
    void AddContour(std::span<const vuxprt::Point2f> iPolygon);
    /// These hand a clipped piece to the driver, or to the emulated closed figure.
    void EmitPolyline(std::span<const vuxprt::Point2f> iPoints, int iDisjoint);
    void EmitPolygon(std::span<const vuxprt::Point2f> iPoints);
    void DrawOutline(std::span<const vuxprt::Point2f> iPolygon);
    void DrawAsDashes(std::span<const vuxprt::Point2f> iPolyline);
    void ChangeLineType(int iLineType, int iMode);

    /// Draws what is pending and the banner. False when no page was open.
    bool FinishPage();
    void ResolveOrientationAndRotation();
    void PlaceDrawing(bool iOnRoll);
    void SetBannerAttributes();

    bool CanClipNativeText(VUXPrintTextClipping iClipping) const;
    VUX2DGeomTextAttributeSet GetTextLayout(float iX, float iY) const;
    /// Sets the width that the print run asks for stroke fonts, if any, and answers the width to go back to.
    std::optional<float> ApplyStrokeFontWidth();
    void StrokeGlyphs(const VUXTextGeometry& iStrokes);
    void FillGlyphs(const VUXTextGeometry& iContours);

    VUXString _language;
    VUXUnicodeString _hyperLink;
    unsigned char _filterEnable = 0;
    bool _supportsNurbs = false;
    bool _supportsClosedFigures = false;
    bool _fillAreaIsText = false;
    bool _isNewPage = true;  ///< Forces the next width through to the driver.

    std::vector<std::vector<ViewRectangle>> _viewRecords;  ///< Given to DefineViews, which may keep pointers to them.

    std::unique_ptr<vuxprt::ScissorRegion> _scissor;

    vuxprt::Point2f _pen;  ///< On the page.
    std::vector<vuxprt::Point2f> _pendingPolyline;

    bool _inClosedFigure = false;
    std::vector<int> _contourCounts;
    std::vector<vuxprt::Point2f> _contourPoints;

    VUXRef<VUXPixelImage> _turnedPattern;     ///< Made by SetPattern on a turned page.
    VUXRef<VUXPixelImage> _convertedPattern;  ///< Made by DrvSetPattern for the colour mode.
};
