// Colours, widths, line styles, fill modes and patterns.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/VUXPrintLinetypeUtilities.h"
#include "host/canvas/model/VUXPrintGradient.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXNumbers.h"

using namespace vuxprt;

namespace {

using Color = std::array<float, 3>;

constexpr Color kBlack = {0.0f, 0.0f, 0.0f};
constexpr Color kWhite = {1.0f, 1.0f, 1.0f};

/// The band of reds by which callers ask for a white that stays white.
constexpr double kTrueWhiteFrom = 0.99;
// Stays below 1, so that an exact white falls outside the band and can still turn black.
constexpr double kTrueWhiteTo = 0.99991;

/// Nothing for a colour out of range.
std::optional<Color> OnWhitePaper(const Color& iColor, bool iWhiteIsBlack) {
    if (std::ranges::any_of(iColor, [](float iPart) { return iPart < 0 || iPart > 1; })) return std::nullopt;
    // Exact white is tested before the band. With iWhiteIsBlack set, (1, 1, 1) becomes black,
    // while (0.995, 1, 1) becomes white whatever the flag says.
    if (iWhiteIsBlack && iColor == kWhite) return kBlack;
    const auto [red, green, blue] = iColor;
    return red >= kTrueWhiteFrom && red <= kTrueWhiteTo && green == 1 && blue == 1 ? kWhite : iColor;
}

// A table that is not empty needs kGammaSteps + 1 entries, since both 0 and kGammaSteps are valid
// indices. The clamp matters for converters, whose colours skip the range check in DefineColor.
Color GammaCorrected(Color iColor, const std::vector<double>& iTable) {
    if (iTable.empty()) return iColor;
    for (float& part : iColor) {
        part = static_cast<float>(iTable[std::clamp(VUXToInt(part * kGammaSteps), 0, kGammaSteps)]);
    }
    return iColor;
}

Color InColorMode(const Color& iColor, VUXPrintColorMode iMode) {
    // Only exact white survives, so even a very light grey prints black.
    if (iMode == kColorModeMonochrome) return iColor == kWhite ? kWhite : kBlack;
    if (iMode != kColorModeGrey) return iColor;
    // The weights add up to 1, which keeps greys at their own level; pure red becomes 0.3.
    const auto grey = static_cast<float>(0.3 * iColor[0] + 0.59 * iColor[1] + 0.11 * iColor[2]);
    return {grey, grey, grey};
}

/// Gives one tile coordinate of a point as row[0] x + row[1] y + row[3].
using PatternRow = std::array<float, 4>;

/// The same tile coordinate, for a point of the page instead of the drawing.
PatternRow RowOnPage(const float* iRow, int iRotation, float iScale, Point2f iOrigin, Point2f iDrawingSize) {
    // Each case writes the drawing point in terms of the page point and regroups the terms. At 90
    // degrees, scale 2, origin 0 and height 100, the drawing point (10, 20) lies at (160, 20) on
    // the page. The row {0, 1, 0, 0} becomes {-0.5, 0, 0, 100}, which gives -80 + 100 = 20, as
    // before.
    const float x = iRow[0];
    const float y = iRow[1];
    const float z = iRow[2] / iScale;
    const float constant = iRow[3];
    const auto [width, height] = iDrawingSize;
    switch (iRotation) {
        case kRotation90:
            return {-y / iScale, x / iScale, z, constant - iOrigin.y * x / iScale + (iOrigin.x / iScale + height) * y};
        case kRotation180:
            return {-x / iScale, -y / iScale, z,
                    constant + x * (iOrigin.x / iScale + width) + y * (iOrigin.y / iScale + height)};
        case kRotation270:
            return {y / iScale, -x / iScale, z, constant + x * (iOrigin.y / iScale + width) - y * iOrigin.x / iScale};
        default:
            return {x / iScale, y / iScale, z, constant - (iOrigin.x * x + iOrigin.y * y) / iScale};
    }
}

/// The coordinate measured from the tile's other edge.
PatternRow Reversed(const PatternRow& iRow) { return {-iRow[0], -iRow[1], -iRow[2], 1 - iRow[3]}; }

/// The rows that find the same pixels in the turned tile.
std::pair<PatternRow, PatternRow> RowsForTurnedTile(const PatternRow& iU, const PatternRow& iV, int iRotation) {
    // At 90 degrees the tile point (0.25, 0.1) becomes (0.9, 0.25). The cases must match the
    // direction in which CreateRotatedImage turns the image in SetPattern, or the pattern would
    // come out turned or mirrored.
    switch (iRotation) {
        case kRotation90:
            return {Reversed(iV), iU};
        case kRotation180:
            return {Reversed(iU), Reversed(iV)};
        case kRotation270:
            return {iV, Reversed(iU)};
        default:
            return {iU, iV};
    }
}

}  // namespace

void VUXPrintGenerator::DefineColor(int iIndex, float iRed, float iGreen, float iBlue) {
    std::optional<Color> given = Color{iRed, iGreen, iBlue};
    // A converter passes on the colours of its file, whatever they are.
    if (!IsAKindOf("VUXPrintCGMConvertor")) given = OnWhitePaper(*given, _parameters.GetWhitePixel() && iIndex >= 0);
    if (!given) return;
    // Gamma comes before the colour mode, so monochrome judges white by the corrected value.
    const auto [red, green, blue] = InColorMode(GammaCorrected(*given, _gammaTable), _parameters.GetColorMode());

    // Indices wrap around the table and lose their sign: -3 and 3 name the same entry. The sign
    // has counted by now, because white turns black only for indices from 0 up.
    const int index = std::abs(iIndex % kColorTableSize);
    // The pending polyline was collected under the old definition and has to be drawn before the
    // driver learns the new one.
    DrawCurrentPolyline();
    DrvDefineColor(index, red, green, blue);
    // Drivers copy a colour into their pen or brush when it is selected.
    if (index == _drawColor) DrvSelectDrawColor(index);
    if (index == _fillColor) DrvSelectFillColor(index);
}

void VUXPrintGenerator::SelectDrawColor(int iIndex) {
    const int index = iIndex % kColorTableSize;
    // Selecting the current colour again does not reach the driver, which is why DefineColor
    // itself reselects a colour that it redefines.
    if (index == _drawColor) return;
    DrawCurrentPolyline();
    _drawColor = index;
    DrvSelectDrawColor(index);
}

void VUXPrintGenerator::SelectFillColor(int iIndex) {
    // Unlike the draw colour, this goes to the driver even when unchanged, and the pending
    // polyline is left waiting.
    _fillColor = iIndex % kColorTableSize;
    DrvSelectFillColor(_fillColor);
}

void VUXPrintGenerator::SetDrawColorTransparency(float iOpacity) {
    _drawTransparency = iOpacity;
    DrvSetDrawColorTransparency(iOpacity);
}

// Records the value as well, so that a direct call to this version keeps the field up to date.
void VUXPrintGenerator::DrvSetDrawColorTransparency(float iOpacity) { _drawTransparency = iOpacity; }

void VUXPrintGenerator::SetFillColorTransparency(float iOpacity) {
    _fillTransparency = iOpacity;
    DrvSetFillColorTransparency(iOpacity);
}

void VUXPrintGenerator::DrvSetFillColorTransparency(float iOpacity) { _fillTransparency = iOpacity; }

void VUXPrintGenerator::SetDrawWidth(float iWidth) {
    // On a new page even an unchanged width is sent to the driver again.
    if (iWidth == _drawWidth && !_isNewPage) return;
    DrawCurrentPolyline();
    switch (_parameters.GetLineWidthSpecificationMode()) {
        case kLineSpecificationAbsolute:
            DrvSetDrawWidth(iWidth);
            break;
        case kLineSpecificationScaled:
            DrvSetDrawWidth(iWidth * _scale);
            break;
        case kLineSpecificationNoThickness:
            DrvSetDrawWidth(0.0f);
            break;
    }
    // The width is kept as the caller gave it, not scaled, because the test at the top compares it
    // with the next width given. With scale 2 in scaled mode, 0.5 is stored while the driver gets
    // 1.
    _drawWidth = iWidth;
    _isNewPage = false;
}

void VUXPrintGenerator::SetLineCap(VUXPrintLineAttribute iCap) {
    _lineCap = iCap;
    DrvSetLineCap(iCap);
}

void VUXPrintGenerator::SetLineJoin(VUXPrintLineAttribute iJoin) {
    _lineJoin = iJoin;
    DrvSetLineJoin(iJoin);
}

void VUXPrintGenerator::ChangeLineType(int iLineType, int iMode) {
    if (iLineType == _lineType && iMode == _lineTypeMode) return;
    // Must come before the fields change, so that the pending polyline is drawn with the type it
    // was collected under. Telling the driver is left to the callers.
    DrawCurrentPolyline();
    _lineType = iLineType;
    _lineTypeMode = iMode;
}

void VUXPrintGenerator::SetLineStyle(int iLineType) {
    ChangeLineType(iLineType, _lineTypeMode);
    DrvSetLineStyle(iLineType);
}

void VUXPrintGenerator::SetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) {
    // Line types are numbered one above the styles from solid to user, so a style of value 2 in
    // that range gives type 3. Other styles keep the current type, and the continuous and
    // per-segment ones change just the mode.
    const int lineType = iStyle >= kLineStyleSolid && iStyle <= kLineStyleUser ? iStyle + 1 : _lineType;
    int mode = _lineTypeMode;
    if (iStyle == kLineStyleContinuous) mode = kLineTypeModeContinuous;
    if (iStyle == kLineStylePerSegment) mode = kLineTypeModePerSegment;

    if (lineType == kLineTypeUser && iDashCount > 0 && iDashes) {
        // Stays 0 unless a slot is reported, and then the general user type is used below.
        int slot = 0;
        FindOrDefineLinetype(iDashes, VUXToInt(iDashCount), &slot);
        ChangeLineType(slot > 0 ? slot : kLineTypeUser, mode);
        // ChangeLineType has left the chosen type in _lineType, so the driver gets the slot's
        // number rather than the style and its dashes.
        DrvSetLineStyle(_lineType);
    } else {
        ChangeLineType(lineType, mode);
        DrvSetLineStyle(iStyle, iDashCount, iDashes);
    }
}

void VUXPrintGenerator::SetFillMode(VUXPrintFillMode iMode) {
    _fillMode = iMode;
    DrvSetFillMode(iMode);
}

void VUXPrintGenerator::SetEdgeMode(VUXPrintEdgeMode iMode) {
    _edgeMode = iMode;
    DrvSetEdgeMode(iMode);
}

void VUXPrintGenerator::SetPolygonFillRule(VUXPrintFillRule iRule) { DrvSetPolygonFillRule(iRule); }

// The rule is stored only here, not in SetPolygonFillRule, so an override that does not call this
// version leaves _fillRule as it was.
void VUXPrintGenerator::DrvSetPolygonFillRule(VUXPrintFillRule iRule) { _fillRule = iRule; }

void VUXPrintGenerator::SetGradient(VUXPrintGradient* iGradient) {
    // Null does not clear the gradient; the previous one stays in force.
    if (iGradient) _GradientParameters = VUXRetain(iGradient);
}

void VUXPrintGenerator::SetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode,
                                   const VUX3x3Matrix* iMatrix) {
    DrvSetPattern(iX0, iY0, iX1, iY1, iMode, iMatrix);
}

void VUXPrintGenerator::SetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const VUX3x3Matrix* iMatrix) {
    DrvSetPattern(iImage, iMode, iMatrix);
}

// Each of iU and iV must point to four floats, which are read and not changed. If any argument is
// null, the previous pattern stays.
void VUXPrintGenerator::SetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV) {
    if (!iImage || !iU || !iV) return;
    const auto onPage = [this](const float* iRow) {
        return RowOnPage(iRow, _rotation, _scale, {_originX, _originY}, {_drawingWidth, _drawingHeight});
    };
    // Two changes are combined: the rows first take page points instead of drawing points, then
    // they address the turned tile instead of the given one.
    auto [u, v] = RowsForTurnedTile(onPage(iU), onPage(iV), _rotation);
    std::ranges::copy(u, _patternU);
    std::ranges::copy(v, _patternV);

    // The driver may look at its previous tile until it has the new one.
    const VUXRef<VUXPixelImage> previous = std::exchange(_turnedPattern, nullptr);
    const bool isTurned = _rotation >= kRotation90 && _rotation <= kRotation270;
    // The rotation constants have to count quarter turns, since 90 times the value is the angle: 2
    // gives 180 degrees.
    if (isTurned) _turnedPattern = VUXAdopt(iImage->CreateRotatedImage(90 * _rotation));
    _patternImage = isTurned ? _turnedPattern.Get() : iImage;
    // The driver gets pointers to local rows, which are valid only during the call; _patternU and
    // _patternV keep the values afterwards.
    DrvSetPattern(_patternImage, u.data(), v.data());
}
