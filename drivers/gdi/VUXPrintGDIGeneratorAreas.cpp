// Solid and pattern fills.

#include <numeric>
#include <string_view>

#include "drivers/gdi/GdiSupport.h"
#include "drivers/gdi/PackedDib.h"
#include "drivers/gdi/VUXPrintGDIGenerator.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXEnvironment.h"

using namespace vuxprt;

namespace {

/// When a printer may be given a pattern brush. Many drivers reproduce only tiles that are whole bytes wide.
enum class PrinterBrushes { kNever, kWholeBytes, kAlways };

PrinterBrushes PrinterBrushSwitch() {
    static const PrinterBrushes choice = [] {
        const char* const value = VUXGetEnv("PRINT_GDI_POLYPOLYGON");
        if (!value) return PrinterBrushes::kNever;
        return std::string_view(value) == "FORCE" ? PrinterBrushes::kAlways : PrinterBrushes::kWholeBytes;
    }();
    return choice;
}

/// The millimetres that one tile covers along an axis, measured over 100 mm; 0 when the pattern does not advance.
float TileLength(float iTilesPerMillimetre, float iOffset) {
    constexpr float kProbe = 100.0f;
    const float tiles = (iTilesPerMillimetre * kProbe + iOffset) - iOffset;
    return tiles == 0.0f ? 0.0f : kProbe / tiles;
}

int TilePixels(const CDC& iDC, float iLength, int iPixelsIndex, int iMillimetresIndex) {
    const int millimetres = iDC.GetDeviceCaps(iMillimetresIndex);
    return millimetres == 0 ? 0 : FloorUnits(iDC.GetDeviceCaps(iPixelsIndex) * iLength / millimetres);
}

/// How far into its tile a point lies along the axis of iRow, from 0 to 1.
float TileFraction(const float (&iRow)[4], float iX, float iY) {
    const float coordinate = iRow[0] * iX + iRow[1] * iY + iRow[3];
    return coordinate - std::floor(coordinate);
}

std::optional<PackedDib> MakeTile(const VUXPixelImage& iPattern, int iWidth, int iHeight) {
    VUXRef<const VUXPixelImage> colored = VUXRetain(&iPattern);
    if (iPattern.GetFormat() != kPixelRGB) colored = VUXAdopt(iPattern.Duplicate(kPixelRGB));
    if (!colored) return std::nullopt;
    const auto zoomed = VUXAdopt(colored->CreateZoomedImage(iWidth, iHeight, kZoomSmooth));
    return PackedDib::Of(zoomed ? *zoomed : *colored);
}

long long TotalPoints(int iPolygonCount, const int* iCounts) {
    return std::accumulate(iCounts, iCounts + iPolygonCount, 0LL);
}

}  // namespace

void VUXPrintGDIGenerator::DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) {
    if (!_dc || iPolygonCount < 1 || !iCounts || !iPoints) return;
    FlushPath();
    const bool hasPattern = _fillMode == kFillModePattern;
    if (hasPattern && !CanTileNatively()) return FillPatternPolygon(iPolygonCount, iCounts, iPoints);
    if (TotalPoints(iPolygonCount, iCounts) < 3) return;

    SetPolyFillMode(GetDC(), _fillRule == kFillRuleNonZero ? WINDING : ALTERNATE);
    if (hasPattern) return FillWithPatternBrush(iPolygonCount, iCounts, iPoints);
    UpdateBrush();
    FillPolygons(iPolygonCount, iCounts, iPoints);
}

void VUXPrintGDIGenerator::FillPolygons(int iPolygonCount, const int* iCounts, const float* iPoints) {
    const std::vector<POINT> points = ToUnits(_unitsPerMillimetre, TotalPoints(iPolygonCount, iCounts), iPoints);
    const ScopedSelection noOutline(GetDC(), GetStockObject(NULL_PEN));
    PolyPolygon(GetDC(), points.data(), iCounts, iPolygonCount);
}

bool VUXPrintGDIGenerator::CanTileNatively() const {
    const PrinterBrushes brushes = PrinterBrushSwitch();
    if (_target == Target::kEnhancedMetafile) return false;
    if (_target == Target::kDevice) {
        if (brushes == PrinterBrushes::kNever) return false;
        if (brushes == PrinterBrushes::kWholeBytes && TileWidth() % 8 > 0) return false;
    }
    const bool isUpright = _patternU[1] == 0.0f && _patternV[0] == 0.0f;
    return isUpright;
}

int VUXPrintGDIGenerator::TileWidth() const {
    return TilePixels(*_dc, TileLength(_patternU[0], _patternU[3]), HORZRES, HORZSIZE);
}

int VUXPrintGDIGenerator::TileHeight() const {
    return TilePixels(*_dc, TileLength(_patternV[1], _patternV[3]), VERTRES, VERTSIZE);
}

void VUXPrintGDIGenerator::FillWithPatternBrush(int iPolygonCount, const int* iCounts, const float* iPoints) {
    const auto tile = _patternImage ? MakeTile(*_patternImage, TileWidth(), TileHeight()) : std::nullopt;
    if (!tile) return;
    const auto brush = Wrap<CBrush>(CreateDIBPatternBrushPt(tile->Info(), DIB_RGB_COLORS));
    if (!brush) return FillPatternPolygon(iPolygonCount, iCounts, iPoints);

    // The corner of the tile that holds the first point.
    const float x = iPoints[0];
    const float y = iPoints[1];
    const POINT origin =
        ToUnits(_unitsPerMillimetre, x - TileLength(_patternU[0], _patternU[3]) * TileFraction(_patternU, x, y),
                y - TileLength(_patternV[1], _patternV[3]) * TileFraction(_patternV, x, y));
    const ScopedSelection pattern(GetDC(), brush->m_hObject);
    SetBrushOrgEx(GetDC(), origin.x, origin.y, nullptr);
    FillPolygons(iPolygonCount, iCounts, iPoints);
}
