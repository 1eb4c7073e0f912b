// The model render's groups, symbols, patterns, paths and closed figures.

#include <cmath>
#include <utility>

#include "framework/generator/VUXPrintGroupProperties.h"
#include "host/kernel/VUXChecks.h"
#include "model/render/DrawStyle.h"
#include "model/render/RenderScopes.h"
#include "model/render/VUXPrintModelRender.h"

using namespace vuxprt;

// The properties are set before BeginGroup, and EndGroup closes the group once the children are
// done. A group whose style draws nothing returns before BeginGroup, so the two calls stay paired.
int VUXPrintModelRender::DrawGroup(VUXPrtGroupElt* iprGroupElt) {
    if (!CanDraw(iprGroupElt, "iprGroupElt")) return 0;
    if (DrawsNothing(iprGroupElt->GetDrawStyle())) return 1;

    VUXPrintLinkURI link;
    iprGroupElt->GetGroupAttributes().GetLinkURI(link);
    VUXPrintGroupProperties properties(iprGroupElt->GetTitle(), &link, nullptr);
    _paGenerator->SetGroupProperties(properties);
    _paGenerator->BeginGroup(iprGroupElt->GetId());
    {
        // The inner block ends this scope before EndGroup, so the transform is taken back while
        // the group is still open.
        const ElementScope transform(_transformAttributes, _p2DGenerator, iprGroupElt->GetTransformAttributes());
        // Blending needs the canvas. Other generators draw the children of such a group the
        // ordinary way, without its knockout.
        const bool blends = _use2DGenerator && iprGroupElt->GetAdobeAttributes().IsDefined();
        blends ? DrawBlendingGroup(*iprGroupElt) : DrawChildren(*iprGroupElt);
    }
    _paGenerator->EndGroup();
    return 1;
}

/// From the top down, so that in a knockout group each child can cut itself out of those still to come.
void VUXPrintModelRender::DrawBlendingGroup(const VUXPrtGroupElt& iGroup) {
    // The exchange sets the flag for this group and keeps the outer value, so that groups can be
    // nested.
    const bool wasKnockout = std::exchange(_knockoutGroup, iGroup.GetAdobeAttributes().GetKnockout() == 1);
    const int level = _p2DGenerator->PushState(kCanvasSaveTransform | kCanvasSaveClip);
    const VUXPrtEltArray& children = iGroup.GetChildArray();
    // The signed index lets an empty group start at -1 and skip the loop.
    for (int i = children.Size() - 1; i >= 0; --i) Draw(children[i]);
    // Restored before the test below, which must see the outer group's flag and not this group's
    // own.
    _knockoutGroup = wasKnockout;
    _p2DGenerator->Pop(level);
    // Ends the knockout on the canvas unless an enclosing group is itself a knockout group and
    // still has children to draw.
    if (!_knockoutGroup) _p2DGenerator->SetKnockout(0);
}

int VUXPrintModelRender::DrawSwitch(VUXPrtSwitchElt* iprSwitchElt) {
    // A null element gives -1 here, where the other element methods return 0.
    if (!VUX_CHECK_POINTER(iprSwitchElt)) return -1;
    const CanvasScope transform(_p2DGenerator, iprSwitchElt->GetTransformAttributes());
    DrawChildren(*iprSwitchElt);
    return 1;
}

int VUXPrintModelRender::DrawSymbol(VUXPrtSymbolElt* iprSymbol) {
    constexpr double kNegligibleOrigin = 0.01;
    if (!CanDraw(iprSymbol, "iprSymbol")) return 0;
    // A copy, so the translation added below does not end up in the symbol and pile up with each
    // drawing.
    VUXPrtTransformAttributes placement = iprSymbol->GetTransformAttributes();
    const VUXMathPoint2D& origin = iprSymbol->GetOrigin();
    // An origin of (10, 5) adds a translation by (-10, -5), while one of (0.005, 0) is within the
    // tolerance and adds none. One coordinate beyond the tolerance is enough to shift both.
    if (std::abs(origin.x) > kNegligibleOrigin || std::abs(origin.y) > kNegligibleOrigin)
        placement.AddTranslation({-origin.x, -origin.y});
    // Accumulated on the canvas too, or gradients would stay behind when their shapes move.
    const ElementScope transform(_transformAttributes, _p2DGenerator, placement);
    DrawChildren(*iprSymbol);
    return 1;
}

int VUXPrintModelRender::DrawPattern(VUXPrtPatternElt* ipPatternElt) {
    if (!CanDraw(ipPatternElt, "ipPatternElt")) return 0;
    VUXPrtTransformAttributes placement;
    // A pattern is placed by its pattern transform, not by the transform attributes that the other
    // elements use.
    ipPatternElt->GetPatternTransform(placement);
    const ElementScope transform(_transformAttributes, _p2DGenerator, placement);
    DrawChildren(*ipPatternElt);
    return 1;
}

int VUXPrintModelRender::DrawPath(VUXPrtPathElt* ipPathElt) {
    if (!_p2DGenerator) {
        Check_Pointer_Failed__("_p2DGenerator", __FILE__, __LINE__, "DrawPath only works with VUX2DGTextureGenerator.");
        return 0;
    }
    if (!VUX_CHECK_POINTER(ipPathElt)) return 0;
    const int style = ipPathElt->GetDrawStyle();
    if (DrawsNothing(style)) return 1;

    // Starts with neither fill nor stroke and then sets up the wanted parts. Called after them, it
    // would switch off what they had just prepared.
    SwitchOffOtherParts({});
    if (WantsFill(style)) InitFillAttributes(ipPathElt->GetFillAttributes(), ipPathElt);
    if (WantsStroke(style)) InitStrokeAttributes(ipPathElt->GetStrokeAttributes(), ipPathElt);
    // The canvas receives the element itself and not a list of mapped points, so its transform has
    // to be on the canvas during the call.
    const CanvasScope transform(_p2DGenerator, ipPathElt->GetTransformAttributes());
    _p2DGenerator->DrawPath(ipPathElt);
    return 1;
}

int VUXPrintModelRender::DrawClosedFigure(VUXPrtClosedFigureElt* iprClosedFigureElt) {
    if (!CanDraw(iprClosedFigureElt, "iprClosedFigureElt")) return 0;
    const int style = iprClosedFigureElt->GetDrawStyle();
    if (DrawsNothing(style)) return 1;
    // Opened before the fill is set up, so a gradient follows the figure's own transform.
    const TransformScope transform(_transformAttributes, iprClosedFigureElt->GetTransformAttributes());
    // The same transform is recorded a second time because this method does not push it on the
    // canvas. Poly-polygons and markers among the children pick it up through OffCanvasTransform.
    const TransformScope offCanvas(_figureTransform, iprClosedFigureElt->GetTransformAttributes());

    const bool filled = WantsFill(style);
    if (filled) InitFillAttributes(iprClosedFigureElt->GetFillAttributes(), iprClosedFigureElt);
    if (WantsStroke(style)) InitStrokeAttributes(iprClosedFigureElt->GetStrokeAttributes(), iprClosedFigureElt);
    if (filled) {
        // Fill and stroke are set before the figure begins, and what the children draw from here
        // on forms its boundary. A figure without a fill opens none, and its children are drawn as
        // ordinary shapes.
        _paGenerator->BeginClosedFigure();
        _closedFigureMode = _figureHasEdge = true;
    }
    SwitchOffOtherParts({true, WantsStroke(style)});
    DrawChildren(*iprClosedFigureElt);
    if (filled) {
        _paGenerator->EndClosedFigure();
        // Left on, the mode would keep later text from being filled and could lend an edge to
        // later polygons.
        _closedFigureMode = false;
    }
    return 1;
}

int VUXPrintModelRender::DrawClosedFigureRegion(VUXPrtClosedFigureRegionElt* iprClosedFigureRegionElt) {
    if (!CanDraw(iprClosedFigureRegionElt, "iprClosedFigureRegionElt")) return 0;
    // Returns before StartNewRegion, so a region without children does not start an empty one in
    // the figure.
    if (iprClosedFigureRegionElt->GetChildArray().Size() == 0) return 1;
    const TransformScope transform(_transformAttributes, iprClosedFigureRegionElt->GetTransformAttributes());
    const TransformScope offCanvas(_figureTransform, iprClosedFigureRegionElt->GetTransformAttributes());
    // Comes before the children, whose outlines belong to the new region.
    _paGenerator->StartNewRegion();
    DrawChildren(*iprClosedFigureRegionElt);
    return 1;
}
