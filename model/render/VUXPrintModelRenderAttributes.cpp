// The model render's pens and paints.

#include <algorithm>
#include <array>
#include <memory>

#include "host/kernel/VUXChecks.h"
#include "host/kernel/VUXNumbers.h"
#include "model/render/DrawStyle.h"
#include "model/render/RenderScopes.h"
#include "model/render/VUXPrintModelRender.h"
#include "scene/primitives/VUXPrintPrimitive.h"

using namespace vuxprt;

namespace {

// The generator's colours that are defined anew for each use when the model has too many.
constexpr int kStrokeSlot = 0;
// A shape's fill colour is selected before its stroke colour, so with a shared slot the stroke's
// definition would replace the colour that the fill refers to.
constexpr int kFillSlot = 1;
/// Never taken by a model's table.
constexpr int kMaskWhiteSlot = kColorTableSize - 1;

/// Black without a table.
Rgb ColorOf(const VUXPrtColourTable* iTable, unsigned int iIndex) {
    unsigned char red = 0, green = 0, blue = 0;
    // The table writes components from 0 to 255, which the return scales to 0 to 1: 255, 51, 0
    // becomes 1, 0.2, 0.
    if (iTable) iTable->GetColour(iIndex, red, green, blue);
    return {red / 255.0f, green / 255.0f, blue / 255.0f};
}

// A rule other than NonZero comes out as even-odd.
VUXPrintFillRule FillRuleOf(const VUXPrtFillAttributes& iFill) {
    return iFill.GetFillRule() == VUXPrtFillRule::NonZero ? kFillRuleNonZero : kFillRuleEvenOdd;
}

/// The row that gives a point's tile coordinate, which is 0 at iOrigin.
std::array<float, 4> PlaneEquation(double iX, double iY, const VUXMathPoint2D& iOrigin) {
    const auto x = static_cast<float>(iX), y = static_cast<float>(iY);
    // The last term cancels the others at iOrigin. With iX 0.5, iY 0 and origin (4, 7) it is -2,
    // so x = 4 gives 0 and x = 6 gives 1, one tile further.
    return {x, y, 0.0f, static_cast<float>(-(x * iOrigin.x + y * iOrigin.y))};
}

bool HasGradient(const VUXPrintGradient* iGradient, const char* iComplaint) {
    // A missing gradient is reported, and the callers then leave the generator's mode as it was
    // but still set the remaining attributes.
    if (!iGradient) CheckFailure__(iComplaint, __FILE__, __LINE__, iComplaint);
    return iGradient != nullptr;
}

unsigned NearestPixel(float iCoordinate) { return static_cast<unsigned>(VUXToInt(iCoordinate + 0.5f)); }

}  // namespace

int VUXPrintModelRender::InitStrokeAttributes(const VUXPrtStrokeAttributes& iStroke,
                                              VUXPrtGraphicPrimitiveElt* ipGPElt) {
    // The closed-figure test stands before the first call on the generator, so a boundary piece
    // cannot replace the paint under which its figure is being drawn.
    if (!CanDraw(ipGPElt, "ipGPElt") || _closedFigureMode) return 0;
    if (iStroke.GetStrokeMode() == VUXPrtStrokeMode::Color) {
        _paGenerator->SetEdgeMode(kEdgeModeSolid);
        SelectDrawColor(iStroke.GetStrokeColorIndex());
    } else if (iStroke.GetStrokeMode() == VUXPrtStrokeMode::Gradient &&
               HasGradient(iStroke.GetGradient(), "Stroke gradient pointer is null.")) {
        // As with fills, this gives a generator without gradients a colour of this element to fall
        // back on.
        if (!_use2DGenerator) SelectDrawColor(iStroke.GetStrokeColorIndex());
        _paGenerator->SetEdgeMode(kEdgeModeGradient);
        SetGeneratorGradient(*iStroke.GetGradient());
    }
    SetLineType(iStroke);
    _paGenerator->SetDrawColorTransparency(Transparency(iStroke.GetStrokeOpacity(), *ipGPElt));
    _paGenerator->SetDrawWidth(static_cast<float>(iStroke.GetStrokeWidth()));
    _paGenerator->SetLineStyle(iStroke.GetStrokeStyle(), 0.0f, nullptr);
    _paGenerator->SetLineJoin(iStroke.GetStrokeJoin());
    _paGenerator->SetLineCap(iStroke.GetStrokeCap());
    return 1;
}

int VUXPrintModelRender::InitFillAttributes(const VUXPrtFillAttributes& iFill, VUXPrtGraphicPrimitiveElt* ipGPElt) {
    if (!CanDraw(ipGPElt, "ipGPElt") || _closedFigureMode) return 0;
    _paGenerator->SetPolygonFillRule(FillRuleOf(iFill));
    switch (iFill.GetFillStyle()) {
        case VUXPrtFillStyle::Color:
            _paGenerator->SetFillMode(kFillModeSolid);
            SelectFillColor(iFill.GetFillColorIndex());
            break;
        case VUXPrtFillStyle::Pattern:
            // The canvas draws the pattern element that hangs on the primitive itself; other
            // generators get the image tile kept in the fill attributes.
            _use2DGenerator ? SetCanvasPattern(iFill, ipGPElt->GetFillPattern()) : SetImagePattern(iFill);
            break;
        case VUXPrtFillStyle::Gradient:
            if (!HasGradient(iFill.GetGradient(), "Fill gradient pointer is null.")) break;
            // A generator without gradients paints in the current colour, which must not be that of an earlier element.
            if (!_use2DGenerator) SelectFillColor(iFill.GetFillColorIndex());
            _paGenerator->SetFillMode(kFillModeGradient);
            SetGeneratorGradient(*iFill.GetGradient());
            break;
        default:
            break;
    }
    // This has to follow the switch: a canvas pattern draws its tile through this same render, and
    // the shapes of the tile set transparencies of their own.
    _paGenerator->SetFillColorTransparency(Transparency(iFill.GetFillOpacity(), *ipGPElt));
    return 1;
}

VUXPrintModelRender::Parts VUXPrintModelRender::InitShapeAttributes(VUXPrtShapeElt& iShape, FigureFill iFigureFill) {
    // Inside a closed figure no fill paint is set in either case. Kept makes parts.fill true all
    // the same, which stops SwitchOffOtherParts from turning off the figure's own fill mode.
    const bool mayFill = !_closedFigureMode || iFigureFill == FigureFill::Kept;
    const Parts parts{WantsFill(iShape.GetDrawStyle()) && mayFill, WantsStroke(iShape.GetDrawStyle())};
    if (parts.fill) InitFillAttributes(iShape.GetFillAttributes(), &iShape);
    // The stroke comes after the fill because SetCanvasPattern leaves the edge mode off and the
    // pen as the tile's shapes set it; this call sets both again for the shape.
    if (parts.stroke) InitStrokeAttributes(iShape.GetStrokeAttributes(), &iShape);
    SwitchOffOtherParts(parts);
    // The answer can differ from the parts used above. A circle with fill and stroke, sent with
    // Kept in a figure, switches nothing off, yet is answered as stroke alone, since the figure
    // does the filling.
    return _closedFigureMode ? Parts{.stroke = true} : parts;
}

void VUXPrintModelRender::SwitchOffOtherParts(Parts iParts) {
    if (!iParts.fill) _paGenerator->SetFillMode(kFillModeNone);
    if (iParts.stroke) return;
    _paGenerator->SetEdgeMode(kEdgeModeNone);
    // A single piece without a stroke ends the edge for the rest of the figure, because
    // InitStrokeAttributes returns early there and cannot turn it on again.
    _figureHasEdge = false;
}

// The result is 1 for opaque paint and 0 for invisible paint. Paint and element opacities of 51
// each give 0.2 * 0.2 = 0.04, but 0.2 on the canvas, where counting the element's share here too
// would apply it twice.
float VUXPrintModelRender::Transparency(unsigned char iPaintOpacity, const VUXPrtGraphicPrimitiveElt& iElement) const {
    // On the canvas the element's own opacity is that of its layer.
    return iPaintOpacity / 255.0f * (_use2DGenerator ? 1.0f : iElement.GetOpacity() / 255.0f);
}

void VUXPrintModelRender::DefineColor(int iSlot, unsigned int iIndex) {
    const auto [red, green, blue] = ColorOf(_pColourTable, iIndex);
    _paGenerator->DefineColor(iSlot, red, green, blue);
}

int VUXPrintModelRender::GeneratorColor(unsigned int iIndex, int iSlot) {
    // White in a mask is no ink: printed as black, it would hide what it is there to show.
    if (_inMask && _parameters.GetWhitePixel() && ColorOf(_pColourTable, iIndex) == kWhite) {
        // The reserved slot is defined at the moment of use and is taken in either colour mode, so
        // the model's own white keeps its definition for drawing outside masks.
        const auto [red, green, blue] = kKeptWhite;
        _paGenerator->DefineColor(kMaskWhiteSlot, red, green, blue);
        return kMaskWhiteSlot;
    }
    if (_colorMode) return static_cast<int>(iIndex);
    // The slot is overwritten at each use, so its index is good until the next colour of the same
    // kind. A fill with colour 300 defines slot 1 from table entry 300 and answers 1.
    DefineColor(iSlot, iIndex);
    return iSlot;
}

void VUXPrintModelRender::SelectDrawColor(unsigned int iIndex) {
    // With neither usable indices nor a table the pen keeps its current colour, whereas
    // SelectFillColor defines black in that case.
    if (_colorMode || _pColourTable) _paGenerator->SelectDrawColor(GeneratorColor(iIndex, kStrokeSlot));
}

void VUXPrintModelRender::SelectFillColor(unsigned int iIndex) {
    _paGenerator->SelectFillColor(GeneratorColor(iIndex, kFillSlot));
}

void VUXPrintModelRender::SetLineType(const VUXPrtStrokeAttributes& iStroke) {
    if (iStroke.GetStrokeType() != kLineStyleUser)
        return _paGenerator->SetLineStyle(iStroke.GetStrokeType(), 0.0f, nullptr);
    // The call hands over an array that belongs to this method from then on; the unique_ptr frees
    // it on both ways out.
    float* lengths = nullptr;
    unsigned char count = 0;
    iStroke.GetStrokeTypePattern(lengths, count);
    const std::unique_ptr<float[]> pattern(lengths);
    // An empty pattern leaves the generator's line style as it is.
    if (!pattern || count == 0) return;
    // Dashes sit at even positions and gaps at odd ones, and the generator tells them apart by
    // sign: 3, 1, 0.5, 1 becomes 3, -1, 0.5, -1.
    for (int gap = 1; gap < count; gap += 2) pattern[gap] = -pattern[gap];
    _paGenerator->SetLineStyle(kLineStyleUser, count, pattern.get());
}

void VUXPrintModelRender::SetGeneratorGradient(const VUXPrintGradient& iGradient) {
    if (!VUX_CHECK_POINTER(_paGenerator)) return;
    // The gradient belongs to the model and is drawn again under other transforms, so the matrix
    // is changed on a clone. Written to the original, the transform would pile up with each
    // drawing.
    const auto pGradient = VUXAdopt(iGradient.Clone());
    if (!VUX_CHECK_POINTER(pGradient)) return;
    // The product takes _transformAttributes as it stands at the call, so whether the element's
    // own transform is included depends on the caller having entered its scope before setting the
    // paint.
    pGradient->SetMatrix(MatrixOf(_transformAttributes) * pGradient->GetMatrix());
    _paGenerator->SetGradient(pGradient.Get());
}

void VUXPrintModelRender::SetImagePattern(const VUXPrtFillAttributes& iFill) {
    VUXPixelImage* tile = nullptr;
    VUXMathVector2D u, v;
    iFill.GetPattern(tile, u, v);
    // The determinant is 0 when u and v are parallel or one of them is null. They then span no
    // tile and the divisions below would fail, so the fill mode stays unchanged.
    const double determinant = u.Cross(v);
    if (!tile || determinant == 0) return;
    // The two rows invert the matrix with columns u and v, turning a point into its number of
    // steps along each. With u (2, 0) and v (0, 4) the determinant is 8, alongU starts 0.5, 0 and
    // alongV 0, 0.25, so a step by u adds 1 to the first and 0 to the second.
    std::array alongV = PlaneEquation(-u.y / determinant, u.x / determinant, iFill.GetPatternRefPoint());
    std::array alongU = PlaneEquation(v.y / determinant, -v.x / determinant, iFill.GetPatternRefPoint());
    _paGenerator->SetFillMode(kFillModePattern);
    _paGenerator->SetPattern(tile, alongV.data(), alongU.data());
}

void VUXPrintModelRender::SetCanvasPattern(const VUXPrtFillAttributes& iFill, VUXPrtPatternElt* iPattern) {
    if (!iPattern) return;
    // The tile is drawn in the canvas's mask bitmap and cut out from there.
    _paGenerator->SetRasterizationMode(kRasterizationOn);
    Clear(kRasterizationOn);
    // This re-enters the render for the tile's content, so attributes set on the generator earlier
    // cannot be relied on afterwards.
    Draw(iPattern);
    _paGenerator->SetRasterizationMode(kRasterizationOff);

    VUXPixelImage* image = nullptr;
    VUXMathVector2D u, v;
    iFill.GetPattern(image, u, v);
    VUXMathPoint2Df first(iFill.GetPatternRefPoint());
    // Just the x of v and the negated y of u count, which gives an upright rectangle. Reference
    // point (10, 20), v (8, 0) and u (0, -5) give the corners (10, 20) and (18, 25).
    VUXMathPoint2Df second(iFill.GetPatternRefPoint() + VUXMathVector2D(v.x, -u.y));
    _paGenerator->GetDeviceCoordinates(first.x, first.y);
    _paGenerator->GetDeviceCoordinates(second.x, second.y);
    // Device axes may run against the model's, so the corners are sorted again after the
    // conversion.
    const auto [left, right] = std::minmax(first.x, second.x);
    const auto [bottom, top] = std::minmax(first.y, second.y);

    // The shapes of the tile have set their own rule and edge.
    _paGenerator->SetPolygonFillRule(FillRuleOf(iFill));
    // A shape with a stroke gets its edge back when InitShapeAttributes goes on to the stroke
    // attributes.
    _paGenerator->SetEdgeMode(kEdgeModeNone);
    _paGenerator->SetFillMode(kFillModePattern);
    _paGenerator->SetPattern(NearestPixel(left), NearestPixel(bottom), NearestPixel(right), NearestPixel(top),
                             kPatternModeRepeat, nullptr);
}
