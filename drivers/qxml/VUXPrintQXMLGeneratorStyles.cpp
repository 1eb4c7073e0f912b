// Colours, stroke attributes and the style groups that carry them.

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "drivers/qxml/VUXPrintQXMLGenerator.h"
#include "host/kernel/VUXNumbers.h"
#include "host/scene/attributes/VUXLineAttributes.h"

using namespace vuxprt;

namespace {

unsigned char ToByte(float iComponent) {
    // Components outside 0 to 1 are clamped after scaling: 1.2 gives 306 and ends as 255, -0.1
    // ends as 0.
    return static_cast<unsigned char>(std::clamp(VUXToInt(iComponent * 255.0), 0, 255));
}

const char* CapName(VUXPrintLineAttribute iCap) {
    if (iCap == kLineCapSquare) return "square";
    // Any other attribute falls back to "butt", which is also the default of SVG; JoinName does
    // the same with "miter".
    return iCap == kLineCapRound ? "round" : "butt";
}

const char* JoinName(VUXPrintLineAttribute iJoin) {
    if (iJoin == kLineJoinRound) return "round";
    return iJoin == kLineJoinBevel ? "bevel" : "miter";
}

/// Empty for a line type without both a dash and a gap.
std::string DashArray(int iLineType) {
    if (iLineType <= kLineTypeSolid) return {};
    int count = 0;
    // The pointer takes over the returned array and frees it with delete[].
    const std::unique_ptr<float[]> segments(VUXGetLinetypeSegments(iLineType, &count));
    if (!segments || count < 2) return {};

    const std::span<float> lengths(segments.get(), count);
    // SVG rejects negative dash lengths, so only the magnitudes are written: 3 and -1 become 3 and
    // 1.
    for (float& length : lengths) length = std::abs(length);
    return svg::Numbers(lengths, ", ");
}

}  // namespace

// The order matters: the pending path goes into the group it belongs to, then an outdated group is
// closed, and only then is one with the current style opened.
void VUXPrintQXMLGenerator::PrepareShape() {
    FlushPendingPath();
    CloseOutdatedStyleGroup();
    BeginStyleGroup();
}

void VUXPrintQXMLGenerator::BeginStyleGroup() {
    if (_styleGroupOpen) return;
    const Element group = AppendToCurrentElement("g");
    // With no element to add to, the flags stay as they are and nothing is pushed.
    if (!group) return;

    group.Set("stroke", svg::Rgb(_style.strokeColor))
        .Set("stroke-width", _style.strokeWidth)
        .Set("stroke-linecap", CapName(_style.lineCap))
        .Set("stroke-linejoin", JoinName(_style.lineJoin));
    if (const std::string dashes = DashArray(_style.lineType); !dashes.empty()) group.Set("stroke-dasharray", dashes);
    // SVG fills shapes with black by default; this keeps lines and open curves hollow until
    // SetFill overrides it.
    group.Set("fill", "none");
    PushElement(group);
    _styleChanged = false;
    _styleGroupOpen = true;
}

void VUXPrintQXMLGenerator::CloseStyleGroup() {
    // The exchange pops only what BeginStyleGroup pushed, so pushes and pops stay balanced even
    // when no group is open.
    if (std::exchange(_styleGroupOpen, false)) PopElement();
    _styleChanged = true;
}

void VUXPrintQXMLGenerator::CloseOutdatedStyleGroup() {
    if (_styleChanged) CloseStyleGroup();
}

// A change only marks the group as outdated; it is closed by the next shape, bitmap or further
// change.
void VUXPrintQXMLGenerator::InterruptStyle() {
    CloseOutdatedStyleGroup();
    _styleChanged = true;
}

// Flushes before the interruption can close the group, so that pending lines keep their old style.
// Setting an equal value keeps the group but still ends the pending path.
template <class Value>
void VUXPrintQXMLGenerator::ChangeStyle(Value& ioAttribute, const Value& iValue) {
    FlushPendingPath();
    if (std::exchange(ioAttribute, iValue) != iValue) InterruptStyle();
}

void VUXPrintQXMLGenerator::DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) {
    // A new definition does not touch the selected colours, which are copies; it counts from the
    // next selection on.
    if (IsColorIndex(iIndex)) _colorTable[iIndex] = {ToByte(iRed), ToByte(iGreen), ToByte(iBlue)};
}

void VUXPrintQXMLGenerator::DrvSelectDrawColor(int iIndex) {
    // For an invalid index the colour is set to itself, which leaves the style alone but still
    // flushes the pending path.
    ChangeStyle(_style.strokeColor, IsColorIndex(iIndex) ? _colorTable[iIndex] : _style.strokeColor);
}

void VUXPrintQXMLGenerator::DrvSelectFillColor(int iIndex) {
    if (IsColorIndex(iIndex)) ChangeStyle(_style.fillColor, _colorTable[iIndex]);
}

void VUXPrintQXMLGenerator::DrvSetDrawWidth(float iWidth) { ChangeStyle(_style.strokeWidth, iWidth); }

void VUXPrintQXMLGenerator::DrvSetLineCap(VUXPrintLineAttribute iCap) { ChangeStyle(_style.lineCap, iCap); }

void VUXPrintQXMLGenerator::DrvSetLineJoin(VUXPrintLineAttribute iJoin) { ChangeStyle(_style.lineJoin, iJoin); }

void VUXPrintQXMLGenerator::DrvSetLineStyle(int iLineType) { ChangeStyle(_style.lineType, iLineType); }

void VUXPrintQXMLGenerator::DrvSetLineStyle(VUXPrintLineAttribute iStyle, float, const float*) {
    // A style outside this range keeps the current line type, and the last two arguments are
    // ignored for every style.
    const bool isStandard = iStyle >= kLineStyleSolid && iStyle <= kLineStyleAxis;
    ChangeStyle(_style.lineType, isStandard ? iStyle + kLineTypeSolid : _style.lineType);
}
