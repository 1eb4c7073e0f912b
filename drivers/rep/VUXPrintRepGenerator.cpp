// Pages, colours, widths and line types.

#include "drivers/rep/VUXPrintRepGenerator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "framework/common/EnvironmentSwitch.h"
#include "host/fonts/VUXFont.h"

using namespace vuxprt;

VUXImplementClass(VUXPrintRepGenerator, VUXPrintGenerator);

int VUXPrintRepGenerator::_L4LineFontType = -1;

namespace {

constexpr int kInitialColor = 248;
constexpr int kPriorityCount = 16;
constexpr int kFullByte = 255;

// Values outside the byte range are clamped, not wrapped: 300 becomes 255 and -5 becomes 0.
unsigned char ToByte(float iValue) { return static_cast<unsigned char>(std::clamp(VUXToInt(iValue), 0, kFullByte)); }

/// Rounded up, so that only an opacity of 0 is invisible.
unsigned char AlphaOf(float iOpacity) { return ToByte(std::ceil(iOpacity * kFullByte)); }

// Only the exact text "1" switches this on. An unset variable, or a text such as "01", leaves it
// off.
bool AreZoomableLinesAskedFor() {
    const char* value = VUXGetEnv("VUXPrintZoomableLines");
    return value && std::string_view(value) == "1";
}

}  // namespace

VUXPrintRepGenerator::VUXPrintRepGenerator(VUX2DBagRep* iTarget, VUXVizDisplayContext* iContext)
    : VUXPrintGenerator("REP"),
      _pTargetBagRep(iTarget),
      _thicknesses(iContext),
      _fontVersion(VUXFont::sGetVisuFontCurrentVersion()),
      _properties(VUXMakeRef<VUXPrintRepProperties>()) {
    // Read by the first generator and shared by the later ones, so changing the variable during a
    // run has no effect on curves.
    if (_L4LineFontType < 0) _L4LineFontType = IsSwitchSet("L4LineFontType");
    SetNurbsSupport(1);
    // The qualified name says which version runs: during construction an override in a derived
    // class would not be reached anyway.
    VUXPrintRepGenerator::DrvSetDrawWidth(0);
    _properties->SetZoomableLines(AreZoomableLinesAskedFor());
}

VUXPrintRepGenerator::~VUXPrintRepGenerator() = default;

VUXBaseUnknown* VUXPrintRepGenerator::GetProperties() { return _properties.Get(); }

// Pages

void VUXPrintRepGenerator::OpenPage() {
    // Without a target the page stays closed, and IsPageOpen is what the drawing methods test
    // before they touch the layers.
    if (!_pTargetBagRep) return;
    _pCurrentBagRep = VUXAdopt(VUX2DBagRep::CreateRep());
    _pCurrentCustomRep = VUXAdopt(VUX2DCustomRep::CreateRep());
}

void VUXPrintRepGenerator::DrvBegin(const VUXPrintParameters&) {
    // A page that is already open is kept, with whatever was drawn on it. All colours go back to
    // black, so an index that is selected but never defined draws black.
    if (!IsPageOpen()) OpenPage();
    _drawInk.color = kInitialColor;
    _fillInk.color = kInitialColor;
    _thicknessIndex = 1;
    _colors.fill({});
}

// Unlike DrvEnd, this adds the page even when it is empty, so a blank page between others keeps
// its place in the target. The custom rep goes in last because it holds the newest primitives.
void VUXPrintRepGenerator::DrvFormFeed() {
    if (IsPageOpen()) {
        _pCurrentBagRep->AddChild(*_pCurrentCustomRep);
        _pTargetBagRep->AddChild(*_pCurrentBagRep);
        SetRepPriority(_pTargetBagRep);
    }
    OpenPage();
}

void VUXPrintRepGenerator::DrvEnd() {
    if (IsPageOpen()) {
        // The custom rep is tested first, because it may be the only child the page gets. A page
        // whose bag is still empty after that does not reach the target.
        if (_pCurrentCustomRep->GetGPSize() > 0) _pCurrentBagRep->AddChild(*_pCurrentCustomRep);
        if (!_pCurrentBagRep->GetChildren().empty()) _pTargetBagRep->AddChild(*_pCurrentBagRep);
        _pCurrentCustomRep.Reset();
        _pCurrentBagRep.Reset();
    }
    // The primitives hold only thickness indices, so the context has to learn which widths these
    // stood for. This waits for the end of the job, when no further width can be selected.
    _thicknesses.SendToContext();
    SetRepPriority(_pTargetBagRep);
}

// Walks the whole tree under the rep. Only custom reps carry priorities here, one for each
// primitive, and the attribute set is a copy that must be written back. A priority of 16 or more
// leaves everything as it is.
void VUXPrintRepGenerator::SetRepPriority(VUXRep* ioRep) const {
    const int priority = _properties->GetPriority();
    if (!ioRep || priority >= kPriorityCount) return;
    if (auto* custom = VUXDynamicCast<VUX2DCustomRep>(ioRep)) {
        for (int i = 0; i < custom->GetGPSize(); ++i) {
            VUXGraphicAttributeSet attributes = custom->GetGA(i);
            attributes.SetPriority(priority);
            custom->SetGA(i, attributes);
        }
    }
    for (const VUXRef<VUXRep>& child : ioRep->GetChildren()) SetRepPriority(child.Get());
}

// Attributes

void VUXPrintRepGenerator::DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) {
    if (!IsColorIndex(iIndex)) return;
    // A waiting polyline looks up its colour only when it becomes a primitive. Without closing it
    // first, lines already drawn would take the new definition.
    if (iIndex == _drawInk.color) ClosePolyline();
    _colors[iIndex] = {ToByte(iRed * kFullByte), ToByte(iGreen * kFullByte), ToByte(iBlue * kFullByte)};
}

void VUXPrintRepGenerator::DrvSelectDrawColor(int iIndex) {
    // An index outside the table is ignored and the former colour stays. ColorAttributes depends
    // on this, as it reads the table without a check.
    if (IsColorIndex(iIndex)) _drawInk.color = iIndex;
}

void VUXPrintRepGenerator::DrvSelectFillColor(int iIndex) {
    if (IsColorIndex(iIndex)) _fillInk.color = iIndex;
}

// An opacity of 0.001 gives 0.255 and so an alpha of 1, while 0.5 gives 127.5 and so 128.
void VUXPrintRepGenerator::DrvSetDrawColorTransparency(float iOpacity) { _drawInk.alpha = AlphaOf(iOpacity); }

void VUXPrintRepGenerator::DrvSetFillColorTransparency(float iOpacity) { _fillInk.alpha = AlphaOf(iOpacity); }

void VUXPrintRepGenerator::DrvSetDrawWidth(float iWidth) { _thicknessIndex = _thicknesses.Select(iWidth); }

// Stored unchecked; LineAttributes replaces a value outside the table by a solid line.
void VUXPrintRepGenerator::DrvSetLineStyle(int iLineType) { _primitiveLineType = iLineType; }

void VUXPrintRepGenerator::DrvSetLineStyle(VUXPrintLineAttribute iStyle, float, const float*) {
    // Line types are numbered one above the styles. Attributes that are not line styles are
    // ignored, and so are the dash lengths.
    if (iStyle >= kLineStyleSolid && iStyle <= kLineStyleAxis) _primitiveLineType = iStyle + 1;
}

VUXGraphicAttributeSet VUXPrintRepGenerator::ColorAttributes(Ink iInk) const {
    const auto [red, green, blue] = _colors[iInk.color];
    VUXGraphicAttributeSet attributes;
    attributes.SetColorRGBA(red, green, blue, iInk.alpha);
    return attributes;
}

// Reads the state at the moment of the call, which for a polyline is when it is closed and not
// when its points were drawn. A thickness index beyond the editable ones falls back to 1.
VUXGraphicAttributeSet VUXPrintRepGenerator::LineAttributes(Ink iInk) const {
    const bool isTableSlot = _primitiveLineType >= 0 && _primitiveLineType <= kLinetypeSlotCount;
    VUXGraphicAttributeSet attributes = ColorAttributes(iInk);
    attributes.SetThickness(_thicknessIndex <= kEditableThicknessCount ? _thicknessIndex : 1);
    attributes.SetLineType(isTableSlot ? _primitiveLineType : kLineTypeSolid);
    return attributes;
}
