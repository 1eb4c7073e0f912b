#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/generator/VUXPrintGenerator.h"

namespace vuxtest {

using Calls = std::vector<std::string>;

/// A4 without margins and at full size: a point of the drawing is the same point of the page.
VUXPrintParameters PlainA4();

/// A number as the log shows it: rounded to three decimals, without trailing zeros, never "-0".
std::string NumberText(double iValue);
/// Points as the log shows them: "(0,0) (10,2.5)".
std::string PointsText(int iCount, const float* iPoints);

/// A generator that writes one line of text for each call, the operation's name first:
///
///     DrvMoveTo (0,0)                            DrvDefineColor 3 1 0.5 0
///     DrvDrawPolyline (0,0) (10,0)               DrvDrawPolyline disjoint (0,0) (1,0) (2,0) (3,0)
///     DrvFillArea [(0,0) (1,0) (0,1) (0,0)]      DrvDrawArcCircle (5,5) 2 0 3.142 0
///     DrvDrawBitmap (0,0) 4x2 format 2 pixel 0.5x0.5      DrvDrawText (1,2) "abc"
///     DrvSetLineStyle 3                          DrvSetLineStyle style 7 [3 -1]
///     DrvSetTextAttribute 2 4.5                  DrvSetTextAttribute 0 font DejaVuSans.ttf
///
/// It may live on the stack, and drivers for a test may derive from it.
class RecordingGenerator : public VUXPrintGenerator {
public:
    enum Level {
        /// A driver with only the eleven pure operations: the log shows what the defaults reduce everything to.
        kPureDriver,
        /// A driver that does everything natively, text included: the log has every driver call, and no default
        /// drawing runs. Closed figures are still emulated unless SetClosedFigureSupport says otherwise.
        kFullDriver,
        /// The log has the public operations instead, such as "DrawPolyline (0,0) (10,0)", in drawing coordinates,
        /// without those that they call in turn.
        kPublicOperations,
    };

    explicit RecordingGenerator(Level iLevel = kPureDriver, const VUXString& iLanguage = "RECORDING");

    /// Begins a job and forgets the calls that this makes.
    void BeginQuietly(const VUXPrintParameters& iParameters = PlainA4());

    const Calls& GetCalls() const { return _calls; }
    /// The calls whose text starts with iPrefix.
    Calls GetCalls(std::string_view iPrefix) const;
    /// The calls so far, which are then forgotten.
    Calls Take() { return std::exchange(_calls, {}); }
    /// The same, after drawing the pending polyline.
    Calls Flush();
    /// All the calls, a line each.
    std::string GetText() const;

    /// The points of the logged drawing calls, for tests that measure instead of comparing text.
    struct Shape {
        std::string operation;
        std::vector<int> counts;
        std::vector<vuxprt::Point2f> points;
    };
    std::vector<Shape> shapes;

    /// What GetPrintTextManagement answers: native text for a full driver, else geometry.
    VUXPrintTextSupport textSupport;
    VUXPrintTextClipping textClipping;

    // What a test may need of the driver's side.
    using VUXPrintGenerator::_drawWidth;
    using VUXPrintGenerator::_edgeMode;
    using VUXPrintGenerator::_fillMode;
    using VUXPrintGenerator::_font;
    using VUXPrintGenerator::_inputPolylines;
    using VUXPrintGenerator::_lineType;
    using VUXPrintGenerator::_pageCount;
    using VUXPrintGenerator::_paperHeight;
    using VUXPrintGenerator::_paperWidth;
    using VUXPrintGenerator::_parameters;
    using VUXPrintGenerator::_patternImage;
    using VUXPrintGenerator::_sortedPolylines;
    using VUXPrintGenerator::_text;
    using VUXPrintGenerator::_title;
    using VUXPrintGenerator::ConvertPolylineToArcCircle;
    using VUXPrintGenerator::ConvertPolylineToConic;
    using VUXPrintGenerator::FillPatternPolygon;
    using VUXPrintGenerator::GetScissorPolygon;
    using VUXPrintGenerator::IsAnguleux;
    using VUXPrintGenerator::IsHardPolyline;
    using VUXPrintGenerator::SetClosedFigureSupport;
    using VUXPrintGenerator::SortPolyline;

    void GetPrintTextManagement(VUXFont* iFont, const VUXUnicodeString& iText, VUXPrintTextSupport& oSupport,
                                VUXPrintTextClipping& oClipping) override;

    void SetDrawingSize(float iWidth, float iHeight) override;
    void SetOrigin(float iX, float iY) override;
    void SetScale(float iScale) override;
    void SetViewport(float iX, float iY, float iWidth, float iHeight) override;
    void Begin(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) override;
    void Begin(const VUXPrintParameters& iParameters) override;
    void End() override;
    void StartNewPage() override;
    void StartNewPage(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) override;
    void StartNewPage(const VUXPrintParameters& iParameters) override;
    void BeginGroup(const VUXUnicodeString& iName) override;
    void EndGroup() override;
    void BeginClosedFigure() override;
    void StartNewRegion() override;
    void EndClosedFigure() override;
    void BeginDrawScissor(int iCount, const float* iPoints) override;
    void BeginDrawScissors(const float* iTable) override;
    void EndDrawScissor() override;
    void MoveTo(float iX, float iY) override;
    void LineTo(float iX, float iY) override;
    void DrawLine(float iX1, float iY1, float iX2, float iY2) override;
    void DrawPolyline(int iCount, const float* iPoints) override;
    void DrawDisjointPolyline(int iCount, const float* iPoints) override;
    void DrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) override;
    void DrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd, float iTilt,
                        int iFill) override;
    void DrawPolyBezier(int iCount, const float* iPoints) override;
    void DrawPolyQuadraticBezier(int iCount, const float* iPoints) override;
    void DrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots, int iKnotCount,
                   float iStart, float iEnd, const float* iWeights) override;
    void FillArea(int iPolygonCount, const int* iCounts, const float* iPoints) override;
    void FillPolygon(int iCount, const float* iPoints) override;
    void DrawPolyPolygon(int iPolygonCount, const int* iCounts, const float* iPoints) override;
    void DrawPolygon(int iCount, const float* iPoints) override;
    void FillRectangle(float iX1, float iY1, float iX2, float iY2) override;
    void DrawBitmap(float iX, float iY, int iQuarterTurns, const VUXPixelImage* iImage) override;
    void DrawGeometricText(float iX, float iY, const VUXUnicodeString& iText) override;
    void DrawMarker(float iX, float iY, VUXPrintMarkerAttribute iKind, float iSize) override;
    void DrawConnectingEdge() override;
    void DefineColor(int iIndex, float iRed, float iGreen, float iBlue) override;
    void SelectDrawColor(int iIndex) override;
    void SetDrawColorTransparency(float iOpacity) override;
    void SetFillMode(VUXPrintFillMode iMode) override;
    void SetGradient(VUXPrintGradient* iGradient) override;
    void SetEdgeMode(VUXPrintEdgeMode iMode) override;
    void SetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode,
                    const VUX3x3Matrix* iMatrix) override;
    void SetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const VUX3x3Matrix* iMatrix) override;
    void SetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV) override;
    void SelectFillColor(int iIndex) override;
    void SetFillColorTransparency(float iOpacity) override;
    void SetDrawWidth(float iWidth) override;
    void SetLineCap(VUXPrintLineAttribute iCap) override;
    void SetLineJoin(VUXPrintLineAttribute iJoin) override;
    void SetLineStyle(int iLineType) override;
    void SetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) override;
    void SetTextAttribute(VUXPrintTextAttribute iKind, VUXFont* iFont) override;
    void SetTextAttribute(VUXPrintTextAttribute iKind, float iValue) override;
    void SetGroupProperties(VUXPrintGroupProperties& iProperties) override;
    void SetPolygonFillRule(VUXPrintFillRule iRule) override;
    void SetRasterizationMode(eRasterizationMode iMode) override;
    void AddRaster(const VUXRasterizationData& iRaster) override;
    void SetBlendingMode(VUX2DGTransferMode iMode) override;

    void DrvSetDrawLayer(int iLayer) override;
    void DrvSetMaxLayerNumber(int iCount) override;
    void DrvBegin(const VUXPrintParameters& iParameters) override;
    void DrvEnd() override;
    void DrvFormFeed() override;
    void DrvBeginGroup(const VUXUnicodeString& iName) override;
    void DrvEndGroup() override;
    void DrvBeginClosedFigure() override;
    void DrvStartNewRegion() override;
    void DrvEndClosedFigure() override;
    void DrvMoveTo(float iX, float iY) override;
    void DrvLineTo(float iX, float iY) override;
    void DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint) override;
    void DrvDrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) override;
    void DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd, float iTilt,
                           int iFill) override;
    void DrvDrawPolyBezier(int iCount, const float* iPoints) override;
    void DrvDrawPolyQuadraticBezier(int iCount, const float* iPoints) override;
    void DrvDrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots, int iKnotCount,
                      float iStart, float iEnd, const float* iWeights) override;
    void DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) override;
    void DrvDrawPolyPolygon(int iPolygonCount, const int* iCounts, const float* iPoints) override;
    void DrvDrawPolygon(int iCount, const float* iPoints) override;
    void DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) override;
    void DrvDrawText(float iX, float iY, const VUXUnicodeString& iText) override;
    void DrvDrawConnectingEdge() override;
    void DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) override;
    void DrvSelectDrawColor(int iIndex) override;
    void DrvSetDrawColorTransparency(float iOpacity) override;
    void DrvSetFillMode(VUXPrintFillMode iMode) override;
    void DrvSetEdgeMode(VUXPrintEdgeMode iMode) override;
    void DrvSetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode,
                       const VUX3x3Matrix* iMatrix) override;
    void DrvSetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const VUX3x3Matrix* iMatrix) override;
    void DrvSetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV) override;
    void DrvSelectFillColor(int iIndex) override;
    void DrvSetFillColorTransparency(float iOpacity) override;
    void DrvSetDrawWidth(float iWidth) override;
    void DrvSetLineCap(VUXPrintLineAttribute iCap) override;
    void DrvSetLineJoin(VUXPrintLineAttribute iJoin) override;
    void DrvSetLineStyle(int iLineType) override;
    void DrvSetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) override;
    void DrvSetTextAttribute(VUXPrintTextAttribute iKind, VUXFont* iFont) override;
    void DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) override;
    void DrvSetGroupProperties(VUXPrintGroupProperties& iProperties) override;
    void DrvSetPolygonFillRule(VUXPrintFillRule iRule) override;

private:
    template <class... Arguments>
    void Log(std::string_view iOperation, const Arguments&... iArguments);
    /// Logs a public operation, unless another one called it, and runs it.
    template <class Run, class... Arguments>
    void Public(Run iRun, std::string_view iOperation, const Arguments&... iArguments);
    /// Logs an operation that a driver must have.
    template <class... Arguments>
    void Pure(std::string_view iOperation, const Arguments&... iArguments);
    /// Logs an optional driver operation; false when the driver is to do without it.
    template <class... Arguments>
    bool Native(std::string_view iOperation, const Arguments&... iArguments);

    Level _level;
    Calls _calls;
    int _depth = 0;
};

}  // namespace vuxtest
