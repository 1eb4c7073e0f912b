// The device context, pages, strokes, colours, pens and brushes.

#include "drivers/gdi/VUXPrintGDIGenerator.h"

#include <algorithm>

#include "drivers/gdi/GdiSupport.h"

using namespace vuxprt;

namespace {

constexpr float kFineUnits = 100.0f;   // To the millimetre.
constexpr float kCoarseUnits = 10.0f;  // To the millimetre.
constexpr float kMiterLimit = 2.0f;

/// The largest coordinate that every reader of metafiles can take.
constexpr float kLargest16Bit = 32767.0f;

/// How much larger than in MM_HIMETRIC a unit of a rescaled metafile is on the reference device.
constexpr double kRescaledViewportFactor = 2.5;

COLORREF ToColorRef(float iRed, float iGreen, float iBlue, int (*iRound)(double)) {
    const auto channel = [iRound](float iValue) { return static_cast<BYTE>(iRound(iValue * 255.0f)); };
    return RGB(channel(iRed), channel(iGreen), channel(iBlue));
}

/// Stores iValue, and raises ioChanged when that makes a difference.
template <class T>
void Update(T& ioField, T iValue, bool& ioChanged) {
    ioChanged = ioChanged || ioField != iValue;
    ioField = iValue;
}

int RescaledViewportExtent(float iUnits, LONG iWindowOrigin, LONG iWindowExtent, LONG iViewportOrigin,
                           LONG iViewportExtent) {
    const double onDevice = (static_cast<double>(iUnits) - iWindowOrigin) * iViewportExtent / iWindowExtent;
    return NearestUnits((onDevice + iViewportOrigin) * kRescaledViewportFactor);
}

}  // namespace

VUXPrintGDIGenerator::VUXPrintGDIGenerator(const VUXString& iType)
    : VUXPrintFileGenerator(iType),
      _target(TargetOf(iType)),
      _mapMode(MM_HIMETRIC),
      _unitsPerMillimetre(kFineUnits),
      _penState{.cap = PS_ENDCAP_FLAT, .join = PS_JOIN_MITER, .width = 1.0f / kFineUnits} {}

VUXPrintGDIGenerator::~VUXPrintGDIGenerator() = default;

VUXPrintGDIGenerator::Target VUXPrintGDIGenerator::TargetOf(const VUXString& iType) {
    if (iType == "GDI") return Target::kDevice;
    if (iType == "GDI_CP") return Target::kPicture;
    return iType == "EMF" ? Target::kEnhancedMetafile : Target::kOther;
}

void VUXPrintGDIGenerator::SetDC(CDC* iDC, int iMapMode) {
    _dc = iDC;
    if (!_dc) return;

    // Nothing that was given to an earlier context is in this one.
    _penState.changed = _brushState.changed = true;
    _fontState.valid = _isPathOpen = false;
    _textAlignment = kTextAnchorLeftBottom;

    _hasAdvancedGraphics = SetGraphicsMode(GetDC(), GM_ADVANCED) != 0;
    _dc->SetMapMode(iMapMode);
    _mapMode = iMapMode;
    if (iMapMode == MM_HIMETRIC || iMapMode == MM_LOMETRIC || iMapMode == MM_ANISOTROPIC) {
        _unitsPerMillimetre = iMapMode == MM_HIMETRIC ? kFineUnits : kCoarseUnits;
        SetArcDirection(GetDC(), AD_COUNTERCLOCKWISE);
    }
}

HDC VUXPrintGDIGenerator::GetDC() const { return _dc ? _dc->m_hDC : nullptr; }

unsigned char VUXPrintGDIGenerator::IsMultipageSupported() const { return 1; }

// Job and pages

void VUXPrintGDIGenerator::DrvBegin(const VUXPrintParameters& iParameters) {
    if (!_dc) return;
    const DrawingCorners corners = GetDrawingCorners();
    if (_target == Target::kEnhancedMetafile) FitPageInto16Bits(corners);

    float red = 0.0f, green = 0.0f, blue = 0.0f;
    iParameters.GetBackgroundColor(red, green, blue);
    _backgroundColor = ToColorRef(red, green, blue, CeilUnits);

    const auto nearest = [this](float iLength) { return NearestUnits(_unitsPerMillimetre * iLength); };
    _isClipLifted = false;
    SelectClipRgn(GetDC(), nullptr);
    IntersectClipRect(GetDC(), nearest(corners.first.x), nearest(corners.first.y), nearest(corners.second.x),
                      nearest(corners.second.y));
    MoveToOrigin();
}

void VUXPrintGDIGenerator::DrvFormFeed() {
    if (!_dc) return;
    FlushPath();
    EndPage(GetDC());
    StartPage(GetDC());
    _isClipLifted = false;
    ClipToDrawing();
    MoveToOrigin();
}

void VUXPrintGDIGenerator::DrvEnd() { FlushPath(); }

void VUXPrintGDIGenerator::End() {
    if (!_dc) return;
    LiftClip();
    VUXPrintFileGenerator::End();
}

void VUXPrintGDIGenerator::StartNewPage() {
    LiftClipForBanner();
    VUXPrintFileGenerator::StartNewPage();
}

void VUXPrintGDIGenerator::StartNewPage(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) {
    LiftClipForBanner();
    VUXPrintFileGenerator::StartNewPage(iParameters, iTitle);
}

void VUXPrintGDIGenerator::StartNewPage(const VUXPrintParameters& iParameters) {
    LiftClipForBanner();
    VUXPrintFileGenerator::StartNewPage(iParameters);
}

VUXPrintGDIGenerator::DrawingCorners VUXPrintGDIGenerator::GetDrawingCorners() const {
    DrawingCorners corners = {{0.0f, _drawingHeight}, {_drawingWidth, 0.0f}};
    GetDeviceCoordinates(corners.first.x, corners.first.y);
    GetDeviceCoordinates(corners.second.x, corners.second.y);
    return corners;
}

void VUXPrintGDIGenerator::FitPageInto16Bits(const DrawingCorners& iCorners) {
    const float width = std::abs(iCorners.second.x - iCorners.first.x);
    const float height = std::abs(iCorners.second.y - iCorners.first.y);
    if (!(_unitsPerMillimetre * std::max(width, height) > kLargest16Bit)) return;

    const HDC dc = GetDC();
    SIZE window = {1, 1}, viewport = {1, 1};
    POINT windowOrigin = {}, viewportOrigin = {};
    GetWindowExtEx(dc, &window);
    GetViewportExtEx(dc, &viewport);
    GetWindowOrgEx(dc, &windowOrigin);
    GetViewportOrgEx(dc, &viewportOrigin);

    _unitsPerMillimetre = kLargest16Bit / std::max(width, height);
    const float xUnits = _unitsPerMillimetre * width;
    const float yUnits = _unitsPerMillimetre * height;
    _dc->SetMapMode(MM_ANISOTROPIC);
    _mapMode = MM_ANISOTROPIC;
    SetWindowExtEx(dc, NearestUnits(xUnits), NearestUnits(yUnits), nullptr);
    SetViewportExtEx(dc, RescaledViewportExtent(xUnits, windowOrigin.x, window.cx, viewportOrigin.x, viewport.cx),
                     RescaledViewportExtent(yUnits, windowOrigin.y, window.cy, viewportOrigin.y, viewport.cy), nullptr);
}

void VUXPrintGDIGenerator::ClipToDrawing() {
    SelectClipRgn(GetDC(), nullptr);
    if (_isClipLifted) return;
    const auto [first, second] = GetDrawingCorners();
    const POINT topLeft = ToUnits(_unitsPerMillimetre, first.x, first.y);
    IntersectClipRect(GetDC(), topLeft.x, topLeft.y, CeilUnits(_unitsPerMillimetre * second.x),
                      CeilUnits(_unitsPerMillimetre * second.y));
}

void VUXPrintGDIGenerator::LiftClip() {
    FlushPath();
    SelectClipRgn(GetDC(), nullptr);
    _isClipLifted = true;
}

void VUXPrintGDIGenerator::LiftClipForBanner() {
    // The banner stands at the margins, which the drawing seldom reaches.
    if (_dc && _pageCount > 0 && _parameters.GetBannerPosition() != kBannerNone) LiftClip();
}

void VUXPrintGDIGenerator::MoveToOrigin() {
    _position = {};
    MoveToEx(GetDC(), 0, 0, nullptr);
}

// Strokes

void VUXPrintGDIGenerator::BeginPath() {
    if (!_dc || _isPathOpen) return;
    ::BeginPath(GetDC());
    SetMiterLimit(GetDC(), kMiterLimit, nullptr);
    _isPathOpen = true;
}

void VUXPrintGDIGenerator::FlushPath() {
    if (!_dc || !_isPathOpen) return;
    EndPath(GetDC());
    StrokePath(GetDC());
    _isPathOpen = false;
}

void VUXPrintGDIGenerator::DrvMoveTo(float iX, float iY) {
    if (!_dc || _position == Position{iX, iY}) return;
    FlushPath();
    BeginPath();
    const POINT point = ToUnits(_unitsPerMillimetre, iX, iY);
    MoveToEx(GetDC(), point.x, point.y, nullptr);
    _position = {iX, iY};
}

void VUXPrintGDIGenerator::DrvLineTo(float iX, float iY) {
    if (!_dc) return;
    UpdatePen();
    if (_position == Position{iX, iY}) return;
    BeginPath();
    const POINT point = ToUnits(_unitsPerMillimetre, iX, iY);
    ::LineTo(GetDC(), point.x, point.y);
    _position = {iX, iY};
}

void VUXPrintGDIGenerator::DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint) {
    if (!_dc || iCount < 1 || !iPoints) return;
    UpdatePen();
    FlushPath();
    if (_strokeType != kLineTypeSolid) return VUXPrintFileGenerator::DrvDrawPolyline(iCount, iPoints, iDisjoint);

    BeginPath();
    const std::size_t used = iDisjoint ? iCount - iCount % 2 : iCount;
    if (used == 0) return;
    const std::vector<POINT> points = ToUnits(_unitsPerMillimetre, used, iPoints);
    const std::size_t runLength = iDisjoint ? 2 : used;
    for (std::size_t first = 0; first < used; first += runLength) {
        MoveToEx(GetDC(), points[first].x, points[first].y, nullptr);
        PolylineTo(GetDC(), points.data() + first + 1, static_cast<DWORD>(runLength - 1));
    }
    _position = {iPoints[2 * used - 2], iPoints[2 * used - 1]};
}

void VUXPrintGDIGenerator::DrvDrawPolyBezier(int iCount, const float* iPoints) {
    if (!_dc || iCount < 4 || !iPoints) return;
    if (_target == Target::kPicture || _strokeType != kLineTypeSolid)
        return VUXPrintFileGenerator::DrvDrawPolyBezier(iCount, iPoints);

    FlushPath();
    // GDI would refuse all pieces over an incomplete last one.
    const std::vector<POINT> points = ToUnits(_unitsPerMillimetre, iCount - (iCount - 1) % 3, iPoints);
    UpdatePen();
    PolyBezier(GetDC(), points.data(), static_cast<DWORD>(points.size()));
}

// Attributes

void VUXPrintGDIGenerator::DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) {
    if (!_dc || !IsColorIndex(iIndex)) return;
    const COLORREF color = ToColorRef(iRed, iGreen, iBlue, FloorUnits);
    if (_colors[iIndex] == color) return;
    _colors[iIndex] = color;
    if (iIndex == _penState.color) _penState.changed = true;
    if (iIndex == _brushState.color) _brushState.changed = true;
}

void VUXPrintGDIGenerator::DrvSelectDrawColor(int iIndex) {
    if (_dc && IsColorIndex(iIndex)) Update(_penState.color, iIndex, _penState.changed);
}

void VUXPrintGDIGenerator::DrvSelectFillColor(int iIndex) {
    if (_dc && IsColorIndex(iIndex)) Update(_brushState.color, iIndex, _brushState.changed);
}

void VUXPrintGDIGenerator::DrvSetDrawWidth(float iWidth) {
    if (!_dc || !(iWidth >= 0.0f)) return;
    if (iWidth == 0.0f && !(_unitsPerMillimetre > 0.0f)) _unitsPerMillimetre = kFineUnits;
    Update(_penState.width, iWidth == 0.0f ? 1.0f / _unitsPerMillimetre : iWidth, _penState.changed);
}

void VUXPrintGDIGenerator::DrvSetLineCap(VUXPrintLineAttribute iCap) {
    constexpr int kCaps[] = {PS_ENDCAP_FLAT, PS_ENDCAP_SQUARE, PS_ENDCAP_ROUND};
    if (_dc && iCap >= kLineCapFlat && iCap <= kLineCapRound)
        Update(_penState.cap, kCaps[iCap - kLineCapFlat], _penState.changed);
}

void VUXPrintGDIGenerator::DrvSetLineJoin(VUXPrintLineAttribute iJoin) {
    constexpr int kJoins[] = {PS_JOIN_MITER, PS_JOIN_ROUND, PS_JOIN_BEVEL};
    if (_dc && iJoin >= kLineJoinMiter && iJoin <= kLineJoinBevel)
        Update(_penState.join, kJoins[iJoin - kLineJoinMiter], _penState.changed);
}

void VUXPrintGDIGenerator::DrvSetLineStyle(int iLineType) {
    if (_dc) _strokeType = iLineType;
}

void VUXPrintGDIGenerator::DrvSetLineStyle(VUXPrintLineAttribute iStyle, float, const float*) {
    if (_dc && iStyle >= kLineStyleSolid && iStyle <= kLineStyleAxis)
        _strokeType = kLineTypeSolid + (iStyle - kLineStyleSolid);
}

std::unique_ptr<CPen> VUXPrintGDIGenerator::MakePen(int iColor, int iWidth) const {
    // Pens are always solid: dashes are cut before they get here.
    const UINT style = PS_GEOMETRIC | _penState.join | _penState.cap;
    if (_target == Target::kPicture) {
        const LOGPEN pen = {style, {iWidth, 0}, _colors[iColor]};
        return Wrap<CPen>(CreatePenIndirect(&pen));
    }
    const LOGBRUSH brush = {BS_SOLID, _colors[iColor], 0};
    return Wrap<CPen>(ExtCreatePen(style, iWidth, &brush, 0, nullptr));
}

void VUXPrintGDIGenerator::UpdatePen() {
    if (!_dc || !_penState.changed) return;
    FlushPath();
    auto pen = MakePen(_penState.color, NearestUnits(static_cast<double>(_unitsPerMillimetre) * _penState.width));
    if (!pen) return;
    SelectObject(GetDC(), pen->m_hObject);
    _selectedPen = std::move(pen);
    SetTextColor(GetDC(), _colors[_penState.color]);
    _penState.changed = false;
}

void VUXPrintGDIGenerator::UpdateBrush() {
    if (!_dc || !_brushState.changed) return;
    auto brush = Wrap<CBrush>(CreateSolidBrush(_colors[_brushState.color]));
    if (!brush) return;
    SelectObject(GetDC(), brush->m_hObject);
    _selectedBrush = std::move(brush);
    _brushState.changed = false;
}
