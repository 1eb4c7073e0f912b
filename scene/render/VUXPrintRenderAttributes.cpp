/*
 * Keeps the current drawing state of a print render, such as colour, line width, line type, layer
 * and group, and stamps it on primitives as they go out. Setters record state or pass it to the
 * generator. LineStyle and AreaStyle copy it into a PrimitiveStyle when a primitive is built, and
 * SendPrimitive then adds group, subdivision and layer before handing the primitive to
 * _primitiveRender. Attributes must therefore be set before the drawing they are meant for.
 */
#include <algorithm>
#include <utility>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/VUXPrintLinetypeUtilities.h"
#include "host/scene/attributes/VUXUDLTables.h"
#include "host/scene/attributes/VUXVizDisplayContext.h"
#include "host/scene/supports/VUXSupport.h"
#include "scene/primitives/VUXPrintPolylinePrimitive.h"
#include "scene/primitives/VUXPrintPrimitiveRender.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::PrimitiveStyle;

namespace {

constexpr float kLeastVisibleAlpha = 0.01f;
constexpr PrimitiveStyle kRegionOutlineStyle{0, vuxprt::kBlack, kLineTypeSolid, 0.1f};

VUXVizDisplayContext* ContextOf(const VUXSupport* iSupport) {
    return iSupport ? iSupport->GetDisplayContext() : nullptr;
}

}  // namespace

void VUXPrintRender::SetColor(float iRed, float iGreen, float iBlue, float iAlpha) {
    _color = {{iRed, iGreen, iBlue}, iAlpha};
}

// Width and type are handled separately, so an override of one leaves the other free to change. A
// negative width keeps the current one.
void VUXPrintRender::SetLineAttributes(const int& iWidth, const int& iType) {
    if (!HasLineWidthOverride() && iWidth >= 0) SetLineWidth(iWidth);
    if (HasLineTypeOverride()) return;
    const int type = iType == 0 ? kLineTypeSolid : iType;
    unsigned short kind = 0;
    VUXGetLinetype(type, nullptr, nullptr, &kind, ContextOf(_support));
    // Linetypes of a kind other than segments fall back to solid, so _lineType never receives them
    // from here.
    SetLineType(kind == kLinetypeKindSegments ? type : kLineTypeSolid);
}

// Without a generator neither the index nor the millimetres change. Otherwise both are set
// together, and LineStyle reads the millimetres.
void VUXPrintRender::SetLineWidth(int iIndex) {
    if (!_generator) return;
    _lineWidth = iIndex;
    if (iIndex == 0) {
        // Index 0 bypasses the thickness tables: it gives 0 mm when _printForQtr is set and
        // kThinLineWidth otherwise.
        _lineWidthMM = _printForQtr ? 0 : kThinLineWidth;
        return;
    }
    const VUXVizDisplayContext* context = ContextOf(_support);
    _lineWidthMM = context ? context->GetThicknessInMM(iIndex) : VUXGetMMThickness(iIndex, 1);
}

void VUXPrintRender::SetLineType(int iType) {
    if (!_generator || !_support) return;
    _lineType = iType;
    SetLinetypeDisplayContext(_support->GetDisplayContext());
}

void VUXPrintRender::SetLineCap(VUXPrintLineAttribute iCap) {
    if (_generator) _generator->SetLineCap(iCap);
}

void VUXPrintRender::SetLineJoin(VUXPrintLineAttribute iJoin) {
    if (_generator) _generator->SetLineJoin(iJoin);
}

VUXPrintLineAttribute VUXPrintRender::GetLineCap() const {
    return _generator ? _generator->GetLineCap() : kLineCapFlat;
}

VUXPrintLineAttribute VUXPrintRender::GetLineJoin() const {
    return _generator ? _generator->GetLineJoin() : kLineJoinMiter;
}

void VUXPrintRender::SetUDLLayerTable(VUXUDLLayerTable* iTable) { _udlLayerTable = VUXRetain(iTable); }

void VUXPrintRender::SetUDLLineTypeTable(VUXUDLLineTypeTable* iTable) { _udlLineTypeTable = VUXRetain(iTable); }

void VUXPrintRender::SetUDLLineWidthTable(VUXUDLWidthTable* iTable) { _udlWidthTable = VUXRetain(iTable); }

void VUXPrintRender::SetRepLayerNumber(int iLayer) {
    // kRepWithoutLayer clears the layer and then leaves through the range test below, so the
    // maximum layer and the update flag stay as they were. A negative number changes nothing at
    // all.
    if (iLayer == vuxprt::kRepWithoutLayer) _currentLayer = vuxprt::kNoLayer;
    if (iLayer < 0 || iLayer >= vuxprt::kRepWithoutLayer) return;
    _currentLayer = iLayer;
    _maxLayer = std::max(_maxLayer, iLayer);
    if (_generator) _generator->DrvSetMaxLayerNumber(_maxLayer);
    _layerUpdateFlag = true;
}

// There is one slot for the group, so groups do not nest: a second begin replaces the first, and a
// single end closes both.
void VUXPrintRender::ImmediateDraw2DBeginGroup(const VUXUnicodeString& iIdentifier, const VUXBaseUnknown* iLink,
                                               const VUXUnicodeString& iScreenTip, const VUXGraphicPrimitive* iRegion) {
    _groupMode = true;
    _groupIdentifier = iIdentifier;
    _groupProperties = VUXMakeRef<VUXPrintGroupProperties>(iScreenTip, iLink, iRegion);
}

void VUXPrintRender::ImmediateDraw2DEndGroup() {
    _groupMode = false;
    _groupIdentifier = {};
    _groupProperties.Reset();
}

PrimitiveStyle VUXPrintRender::LineStyle() const {
    const int priority = static_cast<int>(GetCurrentAttribute().GetPriority()) + GetPriorityOffset();
    return {static_cast<float>(priority), _color.IsSet() ? _color.rgb : vuxprt::kBlack, _lineType, _lineWidthMM};
}

// Starts from LineStyle, so areas share the priority and colour of lines, while the current line
// type and width have no effect on them.
PrimitiveStyle VUXPrintRender::AreaStyle() const {
    PrimitiveStyle style = LineStyle();
    style.lineType = 0;
    style.lineWidth = 1;
    return style;
}

// A negative alpha does not count as invisible: 0.005 gives true, while 0.5 and -1 give false.
bool VUXPrintRender::IsFillInvisible() const { return _color.alpha >= 0 && _color.alpha < kLeastVisibleAlpha; }

void VUXPrintRender::SendPrimitive(std::unique_ptr<VUXPrintPrimitive> iPrimitive) {
    // Cleared before the null test, so even an empty primitive uses up a pending layer update.
    _layerUpdateFlag = false;
    if (!iPrimitive) return;
    SetIdentifierAndPropertiesToPrimitive(*iPrimitive);
    if (iPrimitive->GetPrimitiveType() == VUXPrintPrimitiveType::Polyline) {
        static_cast<VUXPrintPolylinePrimitive&>(*iPrimitive).SetFromLine(_fromLine);
        // A positive text layer replaces the current layer itself, so later primitives of other
        // types land there too until the layer is set again.
        if (_textLayer > 0) _currentLayer = _textLayer;
    }
    iPrimitive->ShareSubdivision(_subdivision);
    // Ownership passes on here, so everything that touches the primitive has to come earlier.
    _primitiveRender->AddPrimitive(std::move(iPrimitive), _currentLayer);
}

void VUXPrintRender::SendPolyline(std::vector<Point2f> iPagePoints, TessFlag iFlag) {
    SendPrimitive(std::make_unique<VUXPrintPolylinePrimitive>(std::move(iPagePoints), iFlag, LineStyle()));
}

void VUXPrintRender::SetIdentifierAndPropertiesToPrimitive(VUXPrintPrimitive& ioPrimitive) const {
    if (!_groupMode) return;
    ioPrimitive.SetIdentifier(_groupIdentifier);
    ioPrimitive.SetProperties(_groupProperties.Get());
}

// Copies the points, which must already be in page coordinates, and returns the outline without
// sending it. The fixed style ignores the current colour, width and priority.
std::unique_ptr<VUXPrintPrimitive> VUXPrintRender::RegionOutline(Points iPagePoints) {
    return std::make_unique<VUXPrintPolylinePrimitive>(std::vector(iPagePoints.begin(), iPagePoints.end()), kTessCurve,
                                                       kRegionOutlineStyle);
}
