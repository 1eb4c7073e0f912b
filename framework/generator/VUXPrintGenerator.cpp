// Construction, the mapping from the drawing to the page, and the operations that only store or forward.

#include "framework/generator/VUXPrintGenerator.h"

#include <algorithm>

#include "framework/generator/page/ScissorRegion.h"
#include "host/canvas/model/VUXPrintGradient.h"
#include "host/fonts/VUXFont.h"
#include "host/images/VUXPixelImage.h"
#include "host/math/VUXMathMatrices.h"

using namespace vuxprt;

VUXImplementClass(VUXPrintGenerator, VUXBaseUnknown);

VUXPrintGenerator::VUXPrintGenerator(const VUXString& iLanguage)
    : _language(iLanguage), _scissor(std::make_unique<ScissorRegion>()) {
    _text.fontVersion = VUXFont::sGetVisuFontCurrentVersion();
}

// Defined here, where ScissorRegion is complete, because the unique_ptr needs the full type to
// delete it.
VUXPrintGenerator::~VUXPrintGenerator() = default;

// Members are copied one by one, so a new member stays the target's own until it is added here.
// The language, the title, the hyperlink and the contours of an open closed figure are left alone.
// Assignment operators of derived classes that are defaulted come through here too.
VUXPrintGenerator& VUXPrintGenerator::operator=(const VUXPrintGenerator& iOther) {
    if (this == &iOther) return *this;
    _parameters = iOther._parameters;
    _pageCount = iOther._pageCount;
    _paperWidth = iOther._paperWidth;
    _paperHeight = iOther._paperHeight;
    _paperScissor = iOther._paperScissor;
    _clippingEnabled = iOther._clippingEnabled;
    *_scissor = *iOther._scissor;
    _originX = iOther._originX;
    _originY = iOther._originY;
    _scale = iOther._scale;
    _drawingWidth = iOther._drawingWidth;
    _drawingHeight = iOther._drawingHeight;
    _rotation = iOther._rotation;

    _drawColor = iOther._drawColor;
    _fillColor = iOther._fillColor;
    _drawTransparency = iOther._drawTransparency;
    _fillTransparency = iOther._fillTransparency;
    _gammaTable = iOther._gammaTable;
    _drawWidth = iOther._drawWidth;
    _lineType = iOther._lineType;
    _lineTypeMode = iOther._lineTypeMode;
    _fillMode = iOther._fillMode;
    _edgeMode = iOther._edgeMode;
    _font = iOther._font;
    _text = iOther._text;
    _rasterizationMode = iOther._rasterizationMode;
    _supportsNurbs = iOther._supportsNurbs;

    // The pattern may be one of the source's own copies, which must then outlive it.
    _patternImage = iOther._patternImage;
    _turnedPattern = iOther._turnedPattern;
    _convertedPattern = iOther._convertedPattern;
    std::ranges::copy(iOther._patternU, _patternU);
    std::ranges::copy(iOther._patternV, _patternV);

    _pen = iOther._pen;
    _pendingPolyline = iOther._pendingPolyline;
    _inputPolylines = iOther._inputPolylines;
    _sortedPolylines = iOther._sortedPolylines;
    return *this;
}

// A quarter turn alone would carry the drawing to negative coordinates, so the scaled size brings
// it back. Take a drawing of 200 by 100, scale 0.5, 90 degrees and origin (10, 10): the point (40,
// 20) scales to (20, 10), turns to (50 - 10, 20) = (40, 20) and ends at (50, 30).
void VUXPrintGenerator::GetDeviceCoordinates(float& ioX, float& ioY) const {
    const Point2f scaled = Point2f{ioX, ioY} * _scale;
    const Point2f size = Point2f{_drawingWidth, _drawingHeight} * _scale;
    Point2f turned{ioX, ioY};
    switch (_rotation) {
        case kRotation0:
            turned = scaled;
            break;
        case kRotation90:
            turned = {size.y - scaled.y, scaled.x};
            break;
        case kRotation180:
            turned = size - scaled;
            break;
        case kRotation270:
            turned = {scaled.y, size.x - scaled.x};
            break;
    }
    ioX = turned.x + _originX;
    ioY = turned.y + _originY;
}

void VUXPrintGenerator::GetDeviceMatrix(VUXMath3x3Matrix& oMatrix) const {
    struct Turn {
        double cosine, sine, centreX, centreY;
    };
    const double halfWidth = _drawingWidth / 2.0;
    const double halfHeight = _drawingHeight / 2.0;
    // One entry for each quarter turn, indexed by the rotation. The centres are chosen so that the
    // turned drawing starts at zero again: 90 degrees about (h/2, h/2) takes (x, y) to (h - y, x),
    // and 270 degrees about (w/2, w/2) takes it to (y, w - x).
    const Turn turns[] = {
        {1, 0, 0, 0}, {0, 1, halfHeight, halfHeight}, {-1, 0, halfWidth, halfHeight}, {0, -1, halfWidth, halfWidth}};
    // Any other rotation uses the unturned entry, which keeps the index inside the table.
    const auto [cosine, sine, x, y] = turns[_rotation >= kRotation0 && _rotation <= kRotation270 ? _rotation : 0];
    const double scale = _scale;
    // The last column makes the centre land on the origin plus itself. With the numbers of
    // GetDeviceCoordinates the centre is (50, 50), and (40, 20) goes to (75, 55) instead of (50,
    // 30): the two differ by (1 - scale) times the centre, here 25 each way.
    oMatrix.SetCoef(scale * cosine, -scale * sine, _originX + x - scale * (cosine * x - sine * y),  //
                    scale * sine, scale * cosine, _originY + y - scale * (sine * x + cosine * y),   //
                    0, 0, 1);
}

std::vector<float> VUXPrintGenerator::ToPage(int iCount, const float* iPoints) const {
    std::vector<float> page(iPoints, iPoints + 2 * AsPoints(iPoints, iCount).size());
    // The call is virtual, so a driver that overrides the mapping changes these points as well.
    for (std::size_t i = 0; i < page.size(); i += 2) GetDeviceCoordinates(page[i], page[i + 1]);
    return page;
}

float VUXPrintGenerator::GetScale() const { return _scale; }

// The pen and the pending polyline are already in page millimetres, so a new scale or origin
// affects only points that are mapped later.
void VUXPrintGenerator::SetScale(float iScale) { _scale = iScale; }

void VUXPrintGenerator::GetOrigin(float& oX, float& oY) const {
    oX = _originX;
    oY = _originY;
}

void VUXPrintGenerator::SetOrigin(float iX, float iY) {
    _originX = iX;
    _originY = iY;
}

// The turned cases of the mapping subtract from this size, so on a turned page it must be known
// before points are mapped.
void VUXPrintGenerator::SetDrawingSize(float iWidth, float iHeight) {
    _drawingWidth = iWidth;
    _drawingHeight = iHeight;
}

void VUXPrintGenerator::BeginGroup(const VUXUnicodeString& iName) {
    // Lines drawn before the group must reach the driver first, or they would end up inside it.
    DrawCurrentPolyline();
    DrvBeginGroup(iName);
}

void VUXPrintGenerator::EndGroup() {
    // Likewise, the group's last lines must go out while it is still open.
    DrawCurrentPolyline();
    DrvEndGroup();
}

void VUXPrintGenerator::SetGroupProperties(VUXPrintGroupProperties& iProperties) { DrvSetGroupProperties(iProperties); }

void VUXPrintGenerator::SetRasterizationMode(eRasterizationMode iMode) { _rasterizationMode = iMode; }

eRasterizationMode VUXPrintGenerator::GetRasterizationMode() const { return _rasterizationMode; }

// Only stored: no Drv operation tells the driver of the change.
void VUXPrintGenerator::SetBlendingMode(VUX2DGTransferMode iMode) { _blendingMode = iMode; }

// What only some drivers can do.

void VUXPrintGenerator::DefineViews(ViewRectangle*, int) {}
VUXBaseUnknown* VUXPrintGenerator::GetProperties() { return nullptr; }
VUXDlgWindow* VUXPrintGenerator::GetPropertiesDialog(VUXDialog*) { return nullptr; }
unsigned char VUXPrintGenerator::IsMultipageSupported() const { return 0; }
int VUXPrintGenerator::GetTextAdvanceWidth(const VUXUnicodeString&) { return 0; }
VUXPixelImage* VUXPrintGenerator::Rasterize() { return nullptr; }
VUXRasterizationData VUXPrintGenerator::Rasterize(int, unsigned char) { return {}; }
void VUXPrintGenerator::AddRaster(const VUXRasterizationData&) {}
void VUXPrintGenerator::DisplayFilter(VUXPixelImage*) {}
void VUXPrintGenerator::DrvSetDrawLayer(int) {}
void VUXPrintGenerator::DrvSetMaxLayerNumber(int) {}
// A driver without groups can leave these two empty, yet BeginGroup and EndGroup still cut the
// pending polyline in two.
void VUXPrintGenerator::DrvBeginGroup(const VUXUnicodeString&) {}
void VUXPrintGenerator::DrvEndGroup() {}
void VUXPrintGenerator::DrvSetGroupProperties(VUXPrintGroupProperties&) {}
void VUXPrintGenerator::DrvDrawConnectingEdge() {}
void VUXPrintGenerator::DrvSetFillMode(VUXPrintFillMode) {}
void VUXPrintGenerator::DrvSetEdgeMode(VUXPrintEdgeMode) {}
void VUXPrintGenerator::DrvSetPattern(unsigned, unsigned, unsigned, unsigned, VUX2DGPatternMode, const VUX3x3Matrix*) {}
// The form that takes rows for u and v is not among these empty ones, since its default keeps the
// image for FillPatternPolygon.
void VUXPrintGenerator::DrvSetPattern(const VUXPixelImage*, VUX2DGPatternMode, const VUX3x3Matrix*) {}
void VUXPrintGenerator::DrvSetLineCap(VUXPrintLineAttribute) {}
void VUXPrintGenerator::DrvSetLineJoin(VUXPrintLineAttribute) {}
void VUXPrintGenerator::DrvSetLineStyle(int) {}
// Dashes are not lost when this does nothing, because the default DrvDrawPolyline cuts the line
// into them.
void VUXPrintGenerator::DrvSetLineStyle(VUXPrintLineAttribute, float, const float*) {}
void VUXPrintGenerator::DrvSetTextAttribute(VUXPrintTextAttribute, VUXFont*) {}
