/*
 * Writes down, as lines of text and as lists of points, the calls that pass through a print
 * generator. The level picks what is seen: the operations a caller invokes, or the driver
 * operations, with the richer ones either taken as they come or left to the base class. Overrides
 * of public operations go through Public, and driver ones mostly through Pure or Native, which
 * decide by level whether Log runs. Log is the one place that adds to the calls and the shapes,
 * using the Text and Collect overloads for each argument. _depth tells a caller's own operation
 * from those the base class makes while carrying it out.
 */
#include "tests/support/RecordingGenerator.h"

#include <algorithm>

#include "framework/generator/VUXPrintGroupProperties.h"
#include "host/fonts/VUXFont.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXNumbers.h"

using vuxprt::Point2f;

namespace vuxtest {
namespace {

using Base = VUXPrintGenerator;

// Points, Polygons, Numbers and ScissorTable give a bare float pointer its length and meaning, so
// that overloads of Text and Collect can be chosen by type. They only borrow the memory, which has
// to last until Log returns. Here count is in points, so pairs holds twice as many floats.
struct Points {
    int count;
    const float* pairs;
};

// The points of all polygons lie end to end in pairs, and counts says how many belong to each.
struct Polygons {
    int count;
    const int* counts;
    const float* pairs;
};

// Laid out like Points, but count is in single values, as for knots, weights and dashes.
struct Numbers {
    int count;
    const float* values;
};

struct ScissorTable {
    const float* table;
};

// Integers and plain enums also arrive here by conversion, so an enum value is logged as its
// number.
std::string Text(double iNumber) { return NumberText(iNumber); }
// Words are written without quotes and texts with them, so a group named null differs from a null
// pointer in the log.
std::string Text(const char* iWord) { return iWord; }
std::string Text(const VUXUnicodeString& iText) { return '"' + iText.Bytes() + '"'; }
std::string Text(Point2f iPoint) { return '(' + NumberText(iPoint.x) + ',' + NumberText(iPoint.y) + ')'; }
std::string Text(const Points& iPoints) { return PointsText(iPoints.count, iPoints.pairs); }
std::string Text(const VUXFont* iFont) { return "font " + (iFont ? iFont->GetName().Bytes() : "null"); }

// An empty word adds no blank either, so an argument whose text is empty leaves no trace in the
// line.
void AddWord(std::string& ioText, const std::string& iWord) {
    if (!ioText.empty() && !iWord.empty()) ioText += ' ';
    ioText += iWord;
}

// Null pointers give an empty text. Each polygon gets its own brackets, which shows where one ends
// and the next begins.
std::string Text(const Polygons& iPolygons) {
    std::string text;
    const float* pairs = iPolygons.pairs;
    for (int i = 0; pairs && iPolygons.counts && i < iPolygons.count; ++i) {
        AddWord(text, '[' + PointsText(iPolygons.counts[i], pairs) + ']');
        // Two floats per point: after a polygon of 4 points the next one starts 8 floats on. A
        // negative count must not move the pointer back.
        pairs += 2 * std::max(iPolygons.counts[i], 0);
    }
    return text;
}

// The table holds its own counts as floats: first the number of polygons, then for each its number
// of points and the points. So 1, 3, 0, 0, 4, 0, 0, 4 becomes "[(0,0) (4,0) (0,4)]". A null table
// has no polygons.
std::string Text(const ScissorTable& iScissors) {
    std::string text;
    const float* next = iScissors.table;
    for (int left = next ? VUXToInt(*next++) : 0; left > 0; --left) {
        const int count = std::max(VUXToInt(*next++), 0);
        AddWord(text, '[' + PointsText(count, next) + ']');
        next += 2 * count;
    }
    return text;
}

std::string Text(const Numbers& iNumbers) {
    // Missing values vanish from the line, while a list that is there but empty shows as "[]".
    if (!iNumbers.values) return "";
    std::string text;
    for (int i = 0; i < iNumbers.count; ++i) AddWord(text, NumberText(iNumbers.values[i]));
    return '[' + text + ']';
}

// Describes an image by its measures alone, as in "8x4 format 1 pixel 1x1"; two images of the same
// size and format but other contents read the same.
std::string Text(const VUXPixelImage* iImage) {
    if (!iImage) return "null";
    return Text(iImage->GetWidth()) + 'x' + Text(iImage->GetHeight()) + " format " + Text(iImage->GetFormat()) +
           " pixel " + Text(iImage->GetXPixelSize()) + 'x' + Text(iImage->GetYPixelSize());
}

using Shape = RecordingGenerator::Shape;

// Takes every argument that has no overload of its own below, so numbers, words and images add
// nothing to a shape. A scissor table also lands here and appears in the text only.
void Collect(Shape&, const auto&) {}

void Collect(Shape& ioShape, const Points& iPoints) {
    const std::span<const Point2f> points = vuxprt::AsPoints(iPoints.pairs, iPoints.count);
    // Each run of points adds one count, so the counts cut the joined list of points back into its
    // parts.
    ioShape.counts.push_back(vuxprt::PointCount(points));
    ioShape.points.insert(ioShape.points.end(), points.begin(), points.end());
}

// Reads the point as a pair of floats starting at x, which needs y to follow x directly. A line
// given by two ends therefore has the counts 1 and 1, not 2.
void Collect(Shape& ioShape, const Point2f& iPoint) { Collect(ioShape, Points{1, &iPoint.x}); }

void Collect(Shape& ioShape, const Polygons& iPolygons) {
    for (int i = 0; iPolygons.pairs && iPolygons.counts && i < iPolygons.count; ++i) {
        // The points gathered so far serve as the offset: with counts 4 and 3 the second polygon
        // is read from float 8. This holds only while the polygons are the first points of the
        // operation; a point logged before them would shift every read.
        Collect(ioShape, Points{iPolygons.counts[i], iPolygons.pairs + 2 * ioShape.points.size()});
    }
}

}  // namespace

// Sets the margins and nothing else; the paper size is the one that VUXPrintParameters starts
// with.
VUXPrintParameters PlainA4() {
    VUXPrintParameters parameters;
    parameters.SetMargins(0, 0, 0, 0);
    return parameters;
}

std::string NumberText(double iValue) {
    std::string text = VUXFormatFixed(iValue, 3);
    // A text without a point has to leave here, or trimming zeros would turn 100 into 1.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // Three decimals become the shortest form, which keeps expected texts easy to write: 1.500
    // gives 1.5 and 2.000 gives 2. A tiny negative number such as -0.0001 is cut down to -0 and
    // then shown as 0, so that rounding noise does not change a log.
    return text == "-0" ? "0" : text;
}

std::string PointsText(int iCount, const float* iPoints) {
    std::string text;
    for (Point2f point : vuxprt::AsPoints(iPoints, iCount)) AddWord(text, Text(point));
    return text;
}

// The pure driver declares that it takes text as geometry and cannot clip it; the other two levels
// claim native text and clipping by a polygon.
RecordingGenerator::RecordingGenerator(Level iLevel, const VUXString& iLanguage)
    : VUXPrintGenerator(iLanguage),
      textSupport(iLevel == kPureDriver ? kTextSupportGeometry : kTextSupportNative),
      textClipping(iLevel == kPureDriver ? kTextClippingNone : kTextClippingPolygon),
      _level(iLevel) {}

// Clears the record after Begin has run, so that a test sees only what follows the start of the
// document. Both lists are emptied, as Log fills both.
void RecordingGenerator::BeginQuietly(const VUXPrintParameters& iParameters) {
    Begin(iParameters);
    _calls.clear();
    shapes.clear();
}

// Compares only the start of the line, arguments included, and keeps the order of the calls. A
// short name finds its longer relatives too: "DrvSetLine" matches DrvSetLineCap, DrvSetLineJoin
// and DrvSetLineStyle. An added blank and argument narrow the search.
Calls RecordingGenerator::GetCalls(std::string_view iPrefix) const {
    Calls found;
    std::ranges::copy_if(_calls, std::back_inserter(found),
                         [&](const std::string& iCall) { return iCall.starts_with(iPrefix); });
    return found;
}

Calls RecordingGenerator::Flush() {
    // Filling nothing draws what is pending, and no more.
    ++_depth;
    // Goes straight to the base class with the depth raised, so at the public level neither this
    // call nor a public one made within it is logged. Driver operations that it sets off are still
    // recorded at the driver levels.
    Base::FillArea(0, nullptr, nullptr);
    --_depth;
    return Take();
}

std::string RecordingGenerator::GetText() const {
    std::string text;
    for (const std::string& call : _calls) text += call + '\n';
    return text;
}

// Gathers the points and the text from the same arguments, each from left to right, so a line
// reads in the order in which the override passes them, as in "DrawLine (0,0) (10,5)".
template <class... Arguments>
void RecordingGenerator::Log(std::string_view iOperation, const Arguments&... iArguments) {
    Shape shape{std::string(iOperation), {}, {}};
    (Collect(shape, iArguments), ...);
    // Operations without points leave no shape, so an index into shapes is not an index into the
    // calls; the operation name kept in the shape tells where it came from.
    if (!shape.points.empty()) shapes.push_back(std::move(shape));

    std::string call(iOperation);
    (AddWord(call, Text(iArguments)), ...);
    _calls.push_back(std::move(call));
}

// Logs only the outermost operation, and only at the public level. The line is written before
// iRun, so it stands ahead of whatever the base class causes. The depth counts rather than being a
// flag because base operations can call overrides that come through here again. iRun has to name
// Base explicitly, or the override would call itself without end.
template <class Run, class... Arguments>
void RecordingGenerator::Public(Run iRun, std::string_view iOperation, const Arguments&... iArguments) {
    if (_level == kPublicOperations && _depth == 0) Log(iOperation, iArguments...);
    ++_depth;
    iRun();
    --_depth;
}

// For driver operations that end here: both driver levels log them, the public level drops them,
// and nothing is passed to the base class.
template <class... Arguments>
void RecordingGenerator::Pure(std::string_view iOperation, const Arguments&... iArguments) {
    if (_level != kPublicOperations) Log(iOperation, iArguments...);
}

// Logs at the full level only, and answers whether the operation counts as handled. Only the pure
// level answers no. Drawing overrides then run the base version in place of their own; at the
// public level they answer yes without logging, which ends the operation quietly. Overrides that
// set state ignore the answer and call the base class at every level.
template <class... Arguments>
bool RecordingGenerator::Native(std::string_view iOperation, const Arguments&... iArguments) {
    if (_level == kFullDriver) Log(iOperation, iArguments...);
    return _level != kPureDriver;
}

// Gives the same answer for every font and text, so a test controls the handling of text by the
// level.
void RecordingGenerator::GetPrintTextManagement(VUXFont*, const VUXUnicodeString&, VUXPrintTextSupport& oSupport,
                                                VUXPrintTextClipping& oClipping) {
    oSupport = textSupport;
    oClipping = textClipping;
}

void RecordingGenerator::SetDrawingSize(float iWidth, float iHeight) {
    Public([&] { Base::SetDrawingSize(iWidth, iHeight); }, "SetDrawingSize", iWidth, iHeight);
}

void RecordingGenerator::SetOrigin(float iX, float iY) {
    // The origin is passed as a point, so it is written as a pair in brackets and also adds a
    // shape of one point. The corner in SetViewport does the same.
    Public([&] { Base::SetOrigin(iX, iY); }, "SetOrigin", Point2f{iX, iY});
}

void RecordingGenerator::SetScale(float iScale) {
    Public([&] { Base::SetScale(iScale); }, "SetScale", iScale);
}

void RecordingGenerator::SetViewport(float iX, float iY, float iWidth, float iHeight) {
    Public([&] { Base::SetViewport(iX, iY, iWidth, iHeight); }, "SetViewport", Point2f{iX, iY}, iWidth, iHeight);
}

void RecordingGenerator::Begin(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) {
    // Both forms of Begin log the same name; the quoted title tells them apart. The forms of
    // StartNewPage follow the same rule.
    Public([&] { Base::Begin(iParameters, iTitle); }, "Begin", iTitle);
}

void RecordingGenerator::Begin(const VUXPrintParameters& iParameters) {
    Public([&] { Base::Begin(iParameters); }, "Begin");
}

void RecordingGenerator::End() {
    Public([&] { Base::End(); }, "End");
}

void RecordingGenerator::StartNewPage() {
    Public([&] { Base::StartNewPage(); }, "StartNewPage");
}

void RecordingGenerator::StartNewPage(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) {
    Public([&] { Base::StartNewPage(iParameters, iTitle); }, "StartNewPage", iTitle);
}

void RecordingGenerator::StartNewPage(const VUXPrintParameters& iParameters) {
    Public([&] { Base::StartNewPage(iParameters); }, "StartNewPage");
}

void RecordingGenerator::BeginGroup(const VUXUnicodeString& iName) {
    Public([&] { Base::BeginGroup(iName); }, "BeginGroup", iName);
}

void RecordingGenerator::EndGroup() {
    Public([&] { Base::EndGroup(); }, "EndGroup");
}

void RecordingGenerator::BeginClosedFigure() {
    Public([&] { Base::BeginClosedFigure(); }, "BeginClosedFigure");
}

void RecordingGenerator::StartNewRegion() {
    Public([&] { Base::StartNewRegion(); }, "StartNewRegion");
}

void RecordingGenerator::EndClosedFigure() {
    Public([&] { Base::EndClosedFigure(); }, "EndClosedFigure");
}

void RecordingGenerator::BeginDrawScissor(int iCount, const float* iPoints) {
    // One scissor adds its outline to the shapes, unlike the table taken by BeginDrawScissors.
    Public([&] { Base::BeginDrawScissor(iCount, iPoints); }, "BeginDrawScissor", Points{iCount, iPoints});
}

void RecordingGenerator::BeginDrawScissors(const float* iTable) {
    Public([&] { Base::BeginDrawScissors(iTable); }, "BeginDrawScissors", ScissorTable{iTable});
}

void RecordingGenerator::EndDrawScissor() {
    Public([&] { Base::EndDrawScissor(); }, "EndDrawScissor");
}

void RecordingGenerator::MoveTo(float iX, float iY) {
    Public([&] { Base::MoveTo(iX, iY); }, "MoveTo", Point2f{iX, iY});
}

void RecordingGenerator::LineTo(float iX, float iY) {
    Public([&] { Base::LineTo(iX, iY); }, "LineTo", Point2f{iX, iY});
}

void RecordingGenerator::DrawLine(float iX1, float iY1, float iX2, float iY2) {
    Public([&] { Base::DrawLine(iX1, iY1, iX2, iY2); }, "DrawLine", Point2f{iX1, iY1}, Point2f{iX2, iY2});
}

void RecordingGenerator::DrawPolyline(int iCount, const float* iPoints) {
    Public([&] { Base::DrawPolyline(iCount, iPoints); }, "DrawPolyline", Points{iCount, iPoints});
}

void RecordingGenerator::DrawDisjointPolyline(int iCount, const float* iPoints) {
    Public([&] { Base::DrawDisjointPolyline(iCount, iPoints); }, "DrawDisjointPolyline", Points{iCount, iPoints});
}

void RecordingGenerator::DrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) {
    // Only the centre is a point, so the shape has one point and the radius and angles are found
    // in the text alone. The ellipse below works alike.
    Public([&] { Base::DrawArcCircle(iX, iY, iRadius, iStart, iEnd, iFill); }, "DrawArcCircle", Point2f{iX, iY},
           iRadius, iStart, iEnd, iFill);
}

void RecordingGenerator::DrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd,
                                        float iTilt, int iFill) {
    Public([&] { Base::DrawArcEllipse(iX, iY, iRadius1, iRadius2, iStart, iEnd, iTilt, iFill); }, "DrawArcEllipse",
           Point2f{iX, iY}, iRadius1, iRadius2, iStart, iEnd, iTilt, iFill);
}

void RecordingGenerator::DrawPolyBezier(int iCount, const float* iPoints) {
    Public([&] { Base::DrawPolyBezier(iCount, iPoints); }, "DrawPolyBezier", Points{iCount, iPoints});
}

void RecordingGenerator::DrawPolyQuadraticBezier(int iCount, const float* iPoints) {
    Public([&] { Base::DrawPolyQuadraticBezier(iCount, iPoints); }, "DrawPolyQuadraticBezier", Points{iCount, iPoints});
}

void RecordingGenerator::DrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots,
                                   int iKnotCount, float iStart, float iEnd, const float* iWeights) {
    // The log order differs from the parameter order: every list comes with its length, and the
    // weights, as many as the control points, come last. Without weights the line simply ends
    // after iEnd.
    Public([&] { Base::DrawNurbs(iOrder, iControlPoints, iControlCount, iKnots, iKnotCount, iStart, iEnd, iWeights); },
           "DrawNurbs", iOrder, Points{iControlCount, iControlPoints}, Numbers{iKnotCount, iKnots}, iStart, iEnd,
           Numbers{iControlCount, iWeights});
}

void RecordingGenerator::FillArea(int iPolygonCount, const int* iCounts, const float* iPoints) {
    Public([&] { Base::FillArea(iPolygonCount, iCounts, iPoints); }, "FillArea",
           Polygons{iPolygonCount, iCounts, iPoints});
}

void RecordingGenerator::FillPolygon(int iCount, const float* iPoints) {
    Public([&] { Base::FillPolygon(iCount, iPoints); }, "FillPolygon", Points{iCount, iPoints});
}

void RecordingGenerator::DrawPolyPolygon(int iPolygonCount, const int* iCounts, const float* iPoints) {
    Public([&] { Base::DrawPolyPolygon(iPolygonCount, iCounts, iPoints); }, "DrawPolyPolygon",
           Polygons{iPolygonCount, iCounts, iPoints});
}

void RecordingGenerator::DrawPolygon(int iCount, const float* iPoints) {
    Public([&] { Base::DrawPolygon(iCount, iPoints); }, "DrawPolygon", Points{iCount, iPoints});
}

void RecordingGenerator::FillRectangle(float iX1, float iY1, float iX2, float iY2) {
    // The shape holds the two corners that were given, not the four of the outline.
    Public([&] { Base::FillRectangle(iX1, iY1, iX2, iY2); }, "FillRectangle", Point2f{iX1, iY1}, Point2f{iX2, iY2});
}

void RecordingGenerator::DrawBitmap(float iX, float iY, int iQuarterTurns, const VUXPixelImage* iImage) {
    Public([&] { Base::DrawBitmap(iX, iY, iQuarterTurns, iImage); }, "DrawBitmap", Point2f{iX, iY}, iQuarterTurns,
           iImage);
}

void RecordingGenerator::DrawGeometricText(float iX, float iY, const VUXUnicodeString& iText) {
    Public([&] { Base::DrawGeometricText(iX, iY, iText); }, "DrawGeometricText", Point2f{iX, iY}, iText);
}

void RecordingGenerator::DrawMarker(float iX, float iY, VUXPrintMarkerAttribute iKind, float iSize) {
    // The kind is logged as its number, followed by the size.
    Public([&] { Base::DrawMarker(iX, iY, iKind, iSize); }, "DrawMarker", Point2f{iX, iY}, iKind, iSize);
}

void RecordingGenerator::DrawConnectingEdge() {
    Public([&] { Base::DrawConnectingEdge(); }, "DrawConnectingEdge");
}

void RecordingGenerator::DefineColor(int iIndex, float iRed, float iGreen, float iBlue) {
    Public([&] { Base::DefineColor(iIndex, iRed, iGreen, iBlue); }, "DefineColor", iIndex, iRed, iGreen, iBlue);
}

void RecordingGenerator::SelectDrawColor(int iIndex) {
    Public([&] { Base::SelectDrawColor(iIndex); }, "SelectDrawColor", iIndex);
}

void RecordingGenerator::SetDrawColorTransparency(float iOpacity) {
    Public([&] { Base::SetDrawColorTransparency(iOpacity); }, "SetDrawColorTransparency", iOpacity);
}

void RecordingGenerator::SetFillMode(VUXPrintFillMode iMode) {
    Public([&] { Base::SetFillMode(iMode); }, "SetFillMode", iMode);
}

void RecordingGenerator::SetGradient(VUXPrintGradient* iGradient) {
    // Tells only whether a gradient was given, not what it holds.
    Public([&] { Base::SetGradient(iGradient); }, "SetGradient", iGradient ? "gradient" : "null");
}

void RecordingGenerator::SetEdgeMode(VUXPrintEdgeMode iMode) {
    Public([&] { Base::SetEdgeMode(iMode); }, "SetEdgeMode", iMode);
}

void RecordingGenerator::SetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode,
                                    const VUX3x3Matrix* iMatrix) {
    // The matrix reaches the base class but not the log, here and in the image form below.
    Public([&] { Base::SetPattern(iX0, iY0, iX1, iY1, iMode, iMatrix); }, "SetPattern", iX0, iY0, iX1, iY1, iMode);
}

void RecordingGenerator::SetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const VUX3x3Matrix* iMatrix) {
    Public([&] { Base::SetPattern(iImage, iMode, iMatrix); }, "SetPattern", iImage, iMode);
}

void RecordingGenerator::SetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV) {
    // The log reads four values from each of iU and iV, so each must be null or point to at least
    // four floats.
    Public([&] { Base::SetPattern(iImage, iU, iV); }, "SetPattern", iImage, Numbers{4, iU}, Numbers{4, iV});
}

void RecordingGenerator::SelectFillColor(int iIndex) {
    Public([&] { Base::SelectFillColor(iIndex); }, "SelectFillColor", iIndex);
}

void RecordingGenerator::SetFillColorTransparency(float iOpacity) {
    Public([&] { Base::SetFillColorTransparency(iOpacity); }, "SetFillColorTransparency", iOpacity);
}

void RecordingGenerator::SetDrawWidth(float iWidth) {
    Public([&] { Base::SetDrawWidth(iWidth); }, "SetDrawWidth", iWidth);
}

void RecordingGenerator::SetLineCap(VUXPrintLineAttribute iCap) {
    Public([&] { Base::SetLineCap(iCap); }, "SetLineCap", iCap);
}

void RecordingGenerator::SetLineJoin(VUXPrintLineAttribute iJoin) {
    Public([&] { Base::SetLineJoin(iJoin); }, "SetLineJoin", iJoin);
}

void RecordingGenerator::SetLineStyle(int iLineType) {
    Public([&] { Base::SetLineStyle(iLineType); }, "SetLineStyle", iLineType);
}

void RecordingGenerator::SetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) {
    // The word "style" marks this form, since a bare number could come from either: "SetLineStyle
    // 2" is a line type, "SetLineStyle style 2 [3 1]" a style with its dashes. The dash count
    // arrives as a float and is converted for the log.
    Public([&] { Base::SetLineStyle(iStyle, iDashCount, iDashes); }, "SetLineStyle", "style", iStyle,
           Numbers{VUXToInt(iDashCount), iDashes});
}

void RecordingGenerator::SetTextAttribute(VUXPrintTextAttribute iKind, VUXFont* iFont) {
    Public([&] { Base::SetTextAttribute(iKind, iFont); }, "SetTextAttribute", iKind, iFont);
}

void RecordingGenerator::SetTextAttribute(VUXPrintTextAttribute iKind, float iValue) {
    Public([&] { Base::SetTextAttribute(iKind, iValue); }, "SetTextAttribute", iKind, iValue);
}

void RecordingGenerator::SetGroupProperties(VUXPrintGroupProperties& iProperties) {
    // The screen tip stands for all the properties in the log.
    Public([&] { Base::SetGroupProperties(iProperties); }, "SetGroupProperties", iProperties.GetScreenTip());
}

void RecordingGenerator::SetPolygonFillRule(VUXPrintFillRule iRule) {
    Public([&] { Base::SetPolygonFillRule(iRule); }, "SetPolygonFillRule", iRule);
}

void RecordingGenerator::SetRasterizationMode(eRasterizationMode iMode) {
    Public([&] { Base::SetRasterizationMode(iMode); }, "SetRasterizationMode", iMode);
}

void RecordingGenerator::AddRaster(const VUXRasterizationData& iRaster) {
    // The image is described first, then the lower and upper limits as two points, which also form
    // the shape.
    Public([&] { Base::AddRaster(iRaster); }, "AddRaster", iRaster.image, Point2f{iRaster.xMin, iRaster.yMin},
           Point2f{iRaster.xMax, iRaster.yMax});
}

void RecordingGenerator::SetBlendingMode(VUX2DGTransferMode iMode) {
    Public([&] { Base::SetBlendingMode(iMode); }, "SetBlendingMode", iMode);
}

void RecordingGenerator::DrvSetDrawLayer(int iLayer) {
    // Logged at the public level as well, whatever the depth, and left out only for the pure
    // driver. Nothing goes to the base class at any level. The same holds for the number of layers
    // below.
    if (_level != kPureDriver) Log("DrvSetDrawLayer", iLayer);
}

void RecordingGenerator::DrvSetMaxLayerNumber(int iCount) {
    if (_level != kPureDriver) Log("DrvSetMaxLayerNumber", iCount);
}

void RecordingGenerator::DrvBegin(const VUXPrintParameters&) { Pure("DrvBegin"); }

void RecordingGenerator::DrvEnd() { Pure("DrvEnd"); }

void RecordingGenerator::DrvFormFeed() { Pure("DrvFormFeed"); }

void RecordingGenerator::DrvBeginGroup(const VUXUnicodeString& iName) {
    // The answer is ignored: the base class runs at every level, and only the full level leaves a
    // line.
    Native("DrvBeginGroup", iName);
    Base::DrvBeginGroup(iName);
}

void RecordingGenerator::DrvEndGroup() {
    Native("DrvEndGroup");
    Base::DrvEndGroup();
}

void RecordingGenerator::DrvBeginClosedFigure() {
    // The question about support comes first and cuts the rest short, so without support nothing
    // is logged, even at the full level, and the base class does the work. With support, the base
    // class is used only by the pure driver. The three closed-figure operations must keep the same
    // condition, or a figure would be begun on one path and ended on the other.
    if (!IsClosedFigureSupported() || !Native("DrvBeginClosedFigure")) Base::DrvBeginClosedFigure();
}

void RecordingGenerator::DrvStartNewRegion() {
    if (!IsClosedFigureSupported() || !Native("DrvStartNewRegion")) Base::DrvStartNewRegion();
}

void RecordingGenerator::DrvEndClosedFigure() {
    if (!IsClosedFigureSupported() || !Native("DrvEndClosedFigure")) Base::DrvEndClosedFigure();
}

// Each move and each line is a separate shape of one point, so a path drawn this way has to be put
// together from successive shapes.
void RecordingGenerator::DrvMoveTo(float iX, float iY) { Pure("DrvMoveTo", Point2f{iX, iY}); }

void RecordingGenerator::DrvLineTo(float iX, float iY) { Pure("DrvLineTo", Point2f{iX, iY}); }

void RecordingGenerator::DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint) {
    // The empty word for a connected polyline disappears from the line: "DrvDrawPolyline (0,0)
    // (1,0)" against "DrvDrawPolyline disjoint (0,0) (1,0)".
    if (!Native("DrvDrawPolyline", iDisjoint ? "disjoint" : "", Points{iCount, iPoints}))
        Base::DrvDrawPolyline(iCount, iPoints, iDisjoint);
}

void RecordingGenerator::DrvDrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) {
    if (!Native("DrvDrawArcCircle", Point2f{iX, iY}, iRadius, iStart, iEnd, iFill))
        Base::DrvDrawArcCircle(iX, iY, iRadius, iStart, iEnd, iFill);
}

void RecordingGenerator::DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd,
                                           float iTilt, int iFill) {
    if (!Native("DrvDrawArcEllipse", Point2f{iX, iY}, iRadius1, iRadius2, iStart, iEnd, iTilt, iFill))
        Base::DrvDrawArcEllipse(iX, iY, iRadius1, iRadius2, iStart, iEnd, iTilt, iFill);
}

void RecordingGenerator::DrvDrawPolyBezier(int iCount, const float* iPoints) {
    if (!Native("DrvDrawPolyBezier", Points{iCount, iPoints})) Base::DrvDrawPolyBezier(iCount, iPoints);
}

void RecordingGenerator::DrvDrawPolyQuadraticBezier(int iCount, const float* iPoints) {
    if (!Native("DrvDrawPolyQuadraticBezier", Points{iCount, iPoints}))
        Base::DrvDrawPolyQuadraticBezier(iCount, iPoints);
}

void RecordingGenerator::DrvDrawNurbs(int iOrder, const float* iControlPoints, int iControlCount, const float* iKnots,
                                      int iKnotCount, float iStart, float iEnd, const float* iWeights) {
    // The arguments are in the same order as in DrawNurbs, so lines from the two levels differ
    // only in the name of the operation.
    if (!Native("DrvDrawNurbs", iOrder, Points{iControlCount, iControlPoints}, Numbers{iKnotCount, iKnots}, iStart,
                iEnd, Numbers{iControlCount, iWeights}))
        Base::DrvDrawNurbs(iOrder, iControlPoints, iControlCount, iKnots, iKnotCount, iStart, iEnd, iWeights);
}

void RecordingGenerator::DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) {
    // Logged at both driver levels, so areas can be compared between them. The counts of the shape
    // keep the polygons apart.
    Pure("DrvFillArea", Polygons{iPolygonCount, iCounts, iPoints});
}

void RecordingGenerator::DrvDrawPolyPolygon(int iPolygonCount, const int* iCounts, const float* iPoints) {
    if (!Native("DrvDrawPolyPolygon", Polygons{iPolygonCount, iCounts, iPoints}))
        Base::DrvDrawPolyPolygon(iPolygonCount, iCounts, iPoints);
}

void RecordingGenerator::DrvDrawPolygon(int iCount, const float* iPoints) {
    if (!Native("DrvDrawPolygon", Points{iCount, iPoints})) Base::DrvDrawPolygon(iCount, iPoints);
}

void RecordingGenerator::DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) {
    // Carries no quarter turns, unlike DrawBitmap; the log has the position and the measures of
    // the image that arrives here.
    Pure("DrvDrawBitmap", Point2f{iX, iY}, iImage);
}

void RecordingGenerator::DrvDrawText(float iX, float iY, const VUXUnicodeString& iText) {
    // The pure driver leaves the text to the base class, in keeping with the geometry support that
    // its constructor sets.
    if (!Native("DrvDrawText", Point2f{iX, iY}, iText)) Base::DrvDrawText(iX, iY, iText);
}

void RecordingGenerator::DrvDrawConnectingEdge() {
    // Unlike the drawing operations above, this one reaches the base class even after it has been
    // logged.
    Native("DrvDrawConnectingEdge");
    Base::DrvDrawConnectingEdge();
}

void RecordingGenerator::DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) {
    Pure("DrvDefineColor", iIndex, iRed, iGreen, iBlue);
}

void RecordingGenerator::DrvSelectDrawColor(int iIndex) { Pure("DrvSelectDrawColor", iIndex); }

void RecordingGenerator::DrvSetDrawColorTransparency(float iOpacity) {
    // From here on the overrides that use Native set state, and pass it to the base class whatever
    // the level, so the full level logs a change without keeping it from the base.
    Native("DrvSetDrawColorTransparency", iOpacity);
    Base::DrvSetDrawColorTransparency(iOpacity);
}

void RecordingGenerator::DrvSetFillMode(VUXPrintFillMode iMode) {
    Native("DrvSetFillMode", iMode);
    Base::DrvSetFillMode(iMode);
}

void RecordingGenerator::DrvSetEdgeMode(VUXPrintEdgeMode iMode) {
    Native("DrvSetEdgeMode", iMode);
    Base::DrvSetEdgeMode(iMode);
}

void RecordingGenerator::DrvSetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode,
                                       const VUX3x3Matrix* iMatrix) {
    Native("DrvSetPattern", iX0, iY0, iX1, iY1, iMode);
    Base::DrvSetPattern(iX0, iY0, iX1, iY1, iMode, iMatrix);
}

void RecordingGenerator::DrvSetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode,
                                       const VUX3x3Matrix* iMatrix) {
    Native("DrvSetPattern", iImage, iMode);
    Base::DrvSetPattern(iImage, iMode, iMatrix);
}

void RecordingGenerator::DrvSetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV) {
    // Needs four values behind each non-null pointer, as the public form does.
    Native("DrvSetPattern", iImage, Numbers{4, iU}, Numbers{4, iV});
    Base::DrvSetPattern(iImage, iU, iV);
}

void RecordingGenerator::DrvSelectFillColor(int iIndex) { Pure("DrvSelectFillColor", iIndex); }

void RecordingGenerator::DrvSetFillColorTransparency(float iOpacity) {
    Native("DrvSetFillColorTransparency", iOpacity);
    Base::DrvSetFillColorTransparency(iOpacity);
}

// The width ends here at both driver levels, while the cap, join and style below also go on to the
// base class.
void RecordingGenerator::DrvSetDrawWidth(float iWidth) { Pure("DrvSetDrawWidth", iWidth); }

void RecordingGenerator::DrvSetLineCap(VUXPrintLineAttribute iCap) {
    Native("DrvSetLineCap", iCap);
    Base::DrvSetLineCap(iCap);
}

void RecordingGenerator::DrvSetLineJoin(VUXPrintLineAttribute iJoin) {
    Native("DrvSetLineJoin", iJoin);
    Base::DrvSetLineJoin(iJoin);
}

void RecordingGenerator::DrvSetLineStyle(int iLineType) {
    Native("DrvSetLineStyle", iLineType);
    Base::DrvSetLineStyle(iLineType);
}

void RecordingGenerator::DrvSetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) {
    // Uses the same marker word and dash list as the public form, so the two kinds of style stay
    // distinct at the driver level too.
    Native("DrvSetLineStyle", "style", iStyle, Numbers{VUXToInt(iDashCount), iDashes});
    Base::DrvSetLineStyle(iStyle, iDashCount, iDashes);
}

void RecordingGenerator::DrvSetTextAttribute(VUXPrintTextAttribute iKind, VUXFont* iFont) {
    // The font is logged by name after the kind, and a null font as "font null"; the form below
    // writes a plain number instead.
    Native("DrvSetTextAttribute", iKind, iFont);
    Base::DrvSetTextAttribute(iKind, iFont);
}

void RecordingGenerator::DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) {
    Native("DrvSetTextAttribute", iKind, iValue);
    Base::DrvSetTextAttribute(iKind, iValue);
}

void RecordingGenerator::DrvSetGroupProperties(VUXPrintGroupProperties& iProperties) {
    Native("DrvSetGroupProperties", iProperties.GetScreenTip());
    Base::DrvSetGroupProperties(iProperties);
}

void RecordingGenerator::DrvSetPolygonFillRule(VUXPrintFillRule iRule) {
    Native("DrvSetPolygonFillRule", iRule);
    Base::DrvSetPolygonFillRule(iRule);
}

}  // namespace vuxtest
