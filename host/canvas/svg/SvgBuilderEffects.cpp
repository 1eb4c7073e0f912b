/*
 * Wraps finished content in the groups that masks, clip paths and blend modes need, and sets its
 * opacity. ApplyEffects fixes the order: opacity, mask, clip path, blend; a null on the way means
 * that nothing is left to draw. Masks and clip paths fill their own containers through
 * AddChildren, in a context that keeps the user's place on the page but takes its style from the
 * definition. A definition is open only while its Document::Visit lives, and when that visit is
 * refused the content goes on without the effect.
 */
#include "host/canvas/model/VUXPrintModelBoundingBoxComputer.h"
#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/svg/SvgBuilder.h"
#include "host/images/PixelMath.h"

// Each effect but opacity gets a group of its own around the content. Such a group has no transform for its clip path
// or mask to follow, and only one child, whose order a blending group cannot change.

namespace vuxhost::svg {
namespace {

/// A mask or a blend is paid for in pixels when it is drawn, far more than its elements are worth.
constexpr double kLayerCost = 10e3;

}  // namespace

Element Builder::ApplyEffects(Element iContent, const Context& iContext) {
    const Style::Own& own = iContext.style.own;
    if (!iContent || own.opacity == 0) return nullptr;
    if (own.opacity < 1) {
        // An opacity already there must count too, so it stays on the inner element: 0.5 within
        // 0.5 lets a quarter through.
        if (iContent->GetOpacity() != kVUXPrtOpaque) iContent = Wrap(std::move(iContent));
        iContent->SetOpacity(ToByte(own.opacity));
    }
    // ApplyMask dereferences its content and so needs the null check above; it may itself give
    // null, which ApplyClipPath passes on.
    iContent = ApplyClipPath(ApplyMask(std::move(iContent), own.mask, iContext), own.clipPath, iContext);
    if (iContent && own.blendMode != kTransferNormal) {
        _document.Spend(kLayerCost);
        iContent = Wrap(std::move(iContent));
        iContent->SetAdobeAttributes(VUXPrtAdobeAttributes(own.blendMode));
    }
    return iContent;
}

Element Builder::ApplyClipPath(Element iContent, std::string_view iId, const Context& iContext) {
    const Node definition = _document.Find(iId);
    if (!iContent || _document.Tag(definition) != "clipPath") return iContent;
    const Document::Visit visit(_document, definition);
    if (!visit) return iContent;

    Context context = ContextOfDefinition(definition, iContext);
    context.inClipPath = true;
    context.toPage = context.toPage * ParseTransform(Attribute(definition, "transform"));
    // The box is measured with the user's own matrix. Points of the clip path go from the unit
    // square to that box, then through the definition's transform, then to the page.
    if (Attribute(definition, "clipPathUnits") == "objectBoundingBox")
        context.toPage = context.toPage * UserBox(*iContent, iContext).FromUnitSquare();
    auto clipPath = VUXMakeRef<VUXPrtClipPathElt>();
    AddChildren(definition, context, *clipPath);
    // A clip path without shapes hides everything, unlike an id that finds no clip path, which
    // clips nothing.
    if (clipPath->GetChildren().Size() == 0) return nullptr;

    Element group = Wrap(std::move(iContent));
    group->SetClipPath(std::move(clipPath));
    // The definition may be clipped in turn. A further group around this one leaves what both let
    // through.
    return ApplyClipPath(std::move(group), context.style.own.clipPath, iContext);
}

Element Builder::ApplyMask(Element iContent, std::string_view iId, const Context& iContext) {
    const Node definition = _document.Find(iId);
    if (_document.Tag(definition) != "mask") return iContent;
    const Document::Visit visit(_document, definition);
    if (!visit || !_document.Spend(kLayerCost)) return iContent;

    // Must come before the content is moved into its group.
    const VUXMath3x3Matrix boxToPage = iContext.toPage * UserBox(*iContent, iContext).FromUnitSquare();
    Context context = ContextOfDefinition(definition, iContext);
    if (Attribute(definition, "maskContentUnits") == "objectBoundingBox") context.toPage = boxToPage;
    auto mask = VUXMakeRef<VUXPrtMaskElt>();
    AddChildren(definition, context, *mask);
    if (mask->GetChildren().Size() == 0) return nullptr;
    Element group = Wrap(std::move(iContent));
    group->SetMask(std::move(mask));

    const bool inUserSpace = Attribute(definition, "maskUnits") == "userSpaceOnUse";
    // Changed only now, since the mask's children were built with the user's viewport. Percentages
    // become fractions of the box: by default, one that starts at 50 and is 200 wide gives a
    // region from 30 to 270.
    if (!inUserSpace) context.viewport = {1, 1};
    const auto side = [&](const char* iName, Axis iAxis, double iPercent) {
        return context.Find(definition, iName, iAxis)
            .value_or(context.Resolve({iPercent, Length::Unit::Percent}, iAxis));
    };
    const Box region{side("x", Axis::X, -10), side("y", Axis::Y, -10), side("width", Axis::X, 120),
                     side("height", Axis::Y, 120)};
    return ClipToBox(std::move(group), region, inUserSpace ? iContext.toPage : boxToPage);
}

Element Builder::ClipToBox(Element iContent, const Box& iBox, const VUXMath3x3Matrix& iToPage) {
    if (!iContent || !iBox.HasArea() || iToPage.Determinant() == 0) return nullptr;
    if (!IsWithinReach(iBox, iToPage)) return iContent;
    const Frame frame(iToPage);
    auto window = VUXMakeRef<VUXPrtRectangleElt>(frame.Map(VUXMathPoint2D(iBox.x, iBox.y)),
                                                 frame.Map(VUXMathPoint2D(iBox.x + iBox.width, iBox.y + iBox.height)));
    // The rest of the matrix goes on the window alone, so that the content, already in page
    // coordinates, does not move.
    window->SetTransformAttributes(frame.Remainder());
    window->SetDrawStyle(VUXPrtDrawStyle::kFill);
    auto clipPath = VUXMakeRef<VUXPrtClipPathElt>();
    clipPath->AddChild(std::move(window));
    Element group = Wrap(std::move(iContent));
    group->SetClipPath(std::move(clipPath));
    return group;
}

Box Builder::UserBox(VUXPrtGraphicPrimitiveElt& iContent, const Context& iContext) {
    VUXMath3x3Matrix toUser;
    // A matrix without an inverse gives an empty box.
    return iContext.toPage.Inverse(toUser) ? ToBox(MeasureElement(iContent, toUser)) : Box();
}

Context Builder::ContextOfDefinition(Node iDefinition, const Context& iUser) {
    Context context = iUser;
    context.style = _document.StyleInPlace(iDefinition);
    return context;
}

}  // namespace vuxhost::svg
