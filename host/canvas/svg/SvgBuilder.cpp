/*
 * Turns an SVG document into a page of model elements. BuildPage settles the page size and then
 * builds the tree from the root: Build checks an element and prepares its context, BuildContent
 * picks the method for its tag, and containers come back to Build for their children. Style, page
 * matrix and viewport travel down in a Context that is copied for each element, so siblings do not
 * affect each other. A null element travels up for what draws nothing. The document's budget is
 * shared by the whole walk and can cut it short.
 */
#include "host/canvas/svg/SvgBuilder.h"

#include "host/canvas/model/VUXPrintModelBoundingBoxComputer.h"

namespace vuxhost::svg {
namespace {

// In pixels.
constexpr double kMinPageSide = 1e-3;
constexpr double kMaxPageSide = 1e6;
constexpr double kMaxCoordinate = 1e10;
constexpr VUXMathVector2D kDefaultPageSize{300, 150};

bool IsOneOf(std::string_view iTag, std::initializer_list<std::string_view> iTags) {
    return std::ranges::find(iTags, iTag) != iTags.end();
}

bool IsShape(std::string_view iTag) {
    return IsOneOf(iTag, {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"});
}

// A clip path takes shapes, text and uses, but no containers or images. A symbol is missing here
// because Build accepts it only through a use.
bool IsDrawn(std::string_view iTag, bool iInClipPath) {
    return IsShape(iTag) || iTag == "text" || iTag == "use" ||
           (!iInClipPath && IsOneOf(iTag, {"g", "a", "switch", "svg", "image"}));
}

/// The reader has no extensions, and reads English.
bool MeetsConditions(Node iElement) {
    // The mere presence of the attribute fails the test, whatever its value.
    if (iElement.attribute("requiredExtensions")) return false;
    if (!iElement.attribute("systemLanguage")) return true;
    // An empty list meets no language and fails. In "de,en-GB" the second item is cut at the
    // hyphen to "en" and passes.
    for (std::string_view languages = Attribute(iElement, "systemLanguage"); !languages.empty();) {
        std::string_view language = TakeItem(languages, ',');
        if (TakeItem(language, '-') == "en") return true;
    }
    return false;
}

}  // namespace

VUXRef<VUXPrtGroupElt> Wrap(Element iContent) {
    auto group = VUXMakeRef<VUXPrtGroupElt>();
    group->AddChild(std::move(iContent));
    return group;
}

Builder::Builder(Document& ioDocument, const VUXUnicodeString& iPath, double iPixelSize)
    : _document(ioDocument), _path(iPath), _pixelSize(iPixelSize) {}

VUXRef<VUXPrtImageElt> Builder::BuildPage() {
    const std::optional<VUXMathVector2D> size = PageSize();
    if (!size) return nullptr;
    // The content has to be built before the page is made, since BuildRoot sets _pageSize.
    Element content = BuildRoot(*size);
    auto page = VUXMakeRef<VUXPrtImageElt>(_pageSize.x, _pageSize.y);
    page->SetTitle(TitleOf(_document.Root()));
    page->SetColorTable(std::move(_colors));
    // A drawing without content still gives a page; null is kept for an unusable size.
    if (content) page->AddChild(std::move(content));
    return page;
}

std::optional<VUXMathVector2D> Builder::PageSize() {
    const Node root = _document.Root();
    const auto side = [&](const char* iName) -> std::optional<double> {
        const std::optional<Length> length = ParseLength(Attribute(root, iName));
        // A percentage has nothing to refer to at the root, so it counts as not given.
        if (!length || length->unit == Length::Unit::Percent) return std::nullopt;
        return length->Resolve(0, _document.StyleInPlace(root).fontSize);
    };
    const std::optional<double> width = side("width"), height = side("height");

    VUXMathVector2D natural = kDefaultPageSize;
    if (const std::optional<Box> viewBox = ParseViewBox(Attribute(root, "viewBox"))) {
        // A single given side sets the scale for the other: a view box of 200 by 100 with width
        // 400 has scale 2 and gets height 200. When both sides are given, the natural size goes
        // unused.
        const double scale = width ? *width / viewBox->width : height ? *height / viewBox->height : 1;
        natural = VUXMathVector2D(viewBox->width, viewBox->height) * scale;
    } else if (!width || !height) {
        // With nothing to go by, the page reaches as far as the drawing.
        if (const Element trial = BuildRoot(natural)) {
            // The matrix undoes the one in BuildRoot, from page units upwards back to pixels
            // downwards. With the height 150 and a pixel size of 0.25, y = 10 was put at 35 and
            // comes back as 150 - 35 / 0.25 = 10.
            const Bounds bounds =
                MeasureElement(*trial, Translation(0, natural.y) * Scaling(1 / _pixelSize, -1 / _pixelSize));
            // The page starts at the origin, so a drawing from 20 to 120 needs a width of 120, not
            // 100. One that lies wholly to the left of or above the origin leaves the default
            // size.
            if (bounds.xMax > 0 && bounds.yMax > 0) natural = {bounds.xMax, bounds.yMax};
        }
    }

    const VUXMathVector2D size(width.value_or(natural.x), height.value_or(natural.y));
    // A side that is not a number fails these comparisons as well.
    const auto isUsable = [](double iSide) { return iSide >= kMinPageSide && iSide <= kMaxPageSide; };
    if (!isUsable(size.x) || !isUsable(size.y)) return std::nullopt;
    return size;
}

Element Builder::BuildRoot(const VUXMathVector2D& iSize) {
    const Node root = _document.Root();
    const Document::Visit visit(_document, root);
    // Must be set before the context, whose matrix reads it.
    _pageSize = iSize * _pixelSize;
    // SVG measures y downwards and the page upwards: with a height of 100 and a pixel size of 0.5,
    // y = 0 lands at 50 and y = 100 at 0.
    const Context context{_document.StyleInPlace(root), Affine(_pixelSize, 0, 0, 0, -_pixelSize, _pageSize.y), iSize};
    if (!visit || !context.style.own.displayed) return nullptr;
    return ApplyEffects(BuildInViewport(root, context, {0, 0, iSize.x, iSize.y}), context);
}

Element Builder::Build(Node iElement, const Context& iParent, Node iUse) {
    // A named local, so that the visit lasts until the descendants have been built too.
    const Document::Visit visit(_document, iElement);
    const std::string_view tag = _document.Tag(iElement);
    const bool isUsedSymbol = iUse && tag == "symbol" && !iParent.inClipPath;
    if (!visit || !(IsDrawn(tag, iParent.inClipPath) || isUsedSymbol)) return nullptr;

    Context context = iParent;
    context.style = _document.Cascade(iParent.style, iElement);
    // The element's own transform goes on the right and acts before those of its ancestors.
    context.toPage = iParent.toPage * ParseTransform(Attribute(iElement, "transform"));
    VUXMath3x3Matrix inverse;
    // A matrix without an inverse, such as that of scale(0), flattens the element to nothing, so
    // it is dropped here.
    if (!context.style.own.displayed || !MeetsConditions(iElement) || !context.toPage.Inverse(inverse)) return nullptr;

    // The position of a use moves its clip path and mask too.
    if (tag == "use") {
        // The offset is applied inside the use's own transform: x = 10 under scale(2) moves the
        // content by 20.
        const VUXMathPoint2D position = context.PointOf(iElement, "x", "y");
        context.toPage = context.toPage * Translation(position.x, position.y);
    }
    Element content = BuildContent(iElement, context, iUse);
    if (!content) return nullptr;
    content->SetId(VUXUnicodeString(Attribute(iElement, "id")));
    content->SetTitle(TitleOf(iElement));
    return context.inClipPath ? content : ApplyEffects(std::move(content), context);
}

Element Builder::BuildContent(Node iElement, const Context& iContext, Node iUse) {
    const std::string_view tag = _document.Tag(iElement);
    if (IsShape(tag)) return BuildShape(iElement, iContext);
    if (tag == "text") return BuildText(iElement, iContext);
    if (tag == "image") return BuildImage(iElement, iContext);
    if (tag == "use") return BuildUse(iElement, iContext);
    if (tag == "a") return BuildLink(iElement, iContext);
    if (tag == "switch") return BuildSwitch(iElement, iContext);
    if (tag == "g") return BuildChildren<VUXPrtGroupElt>(iElement, iContext);
    // Only svg and a used symbol are left at this point. A tag newly admitted by Build needs its
    // own branch above, or it would be treated as a viewport.
    return BuildViewport(iElement, iContext, iUse);
}

void Builder::AddChildren(Node iElement, const Context& iContext, VUXPrtNodeTreeElt& ioParent) {
    // When the budget runs out, the remaining siblings are skipped, but what has been built stays.
    for (Node child = iElement.first_child(); child && !_document.IsOverBudget(); child = child.next_sibling())
        if (Element built = Build(child, iContext)) ioParent.AddChild(std::move(built));
}

template <class Container>
VUXRef<Container> Builder::BuildChildren(Node iElement, const Context& iContext) {
    auto container = VUXMakeRef<Container>();
    AddChildren(iElement, iContext, *container);
    // An empty container is dropped, and so in turn is a parent that held nothing else.
    return container->GetChildren().Size() > 0 ? container : nullptr;
}

Element Builder::BuildLink(Node iElement, const Context& iContext) {
    auto group = BuildChildren<VUXPrtGroupElt>(iElement, iContext);
    if (!group) return nullptr;
    const std::string_view href = Href(iElement);
    VUXPrtGroupAttributes attributes;
    // A link within the document passes its target without the hash, "#part" as "part"; other
    // links pass the whole reference as the first argument.
    attributes.SetLinkURI(href.starts_with('#') ? VUXPrintLinkURI({}, VUXUnicodeString(href.substr(1)), {})
                                                : VUXPrintLinkURI(VUXUnicodeString(href), {}, {}));
    group->SetGroupAttributes(attributes);
    return group;
}

Element Builder::BuildSwitch(Node iElement, const Context& iContext) {
    // The first child that qualifies is final: if it then builds to nothing, the switch is dropped
    // rather than trying the next one.
    const Node chosen = iElement.find_child([&](Node iChild) {
        // The clip path flag can be false, because Build does not let a switch through inside a
        // clip path.
        return _document.Spend(1) && IsDrawn(_document.Tag(iChild), false) && MeetsConditions(iChild);
    });
    Element content = Build(chosen, iContext);
    if (!content) return nullptr;
    auto choice = VUXMakeRef<VUXPrtSwitchElt>();
    choice->AddChild(std::move(content));
    return choice;
}

Element Builder::BuildUse(Node iElement, const Context& iContext) {
    // Passing the use along lets Build accept a symbol and lets BuildViewport take its width and
    // height.
    Element content = Build(_document.Target(iElement), iContext, iElement);
    // Build sets the id and title of the use on what is returned here. The extra group takes them,
    // so the target keeps its own.
    return content ? Wrap(std::move(content)) : nullptr;
}

Element Builder::BuildViewport(Node iElement, const Context& iContext, Node iUse) {
    Box viewport = iContext.BoxOf(iElement, iContext.viewport);
    // A size on the use wins over the element's own: a symbol of width 100 used with width 50 gets
    // 50.
    viewport.width = iContext.Find(iUse, "width", Axis::X).value_or(viewport.width);
    viewport.height = iContext.Find(iUse, "height", Axis::Y).value_or(viewport.height);
    if (!viewport.HasArea()) return nullptr;
    Element content = BuildInViewport(iElement, iContext, viewport);
    // The clip box is given in the coordinates around the viewport, hence the matrix without the
    // view box fit. BuildInViewport changes its own copy of the context.
    return iContext.style.own.overflows ? content : ClipToBox(std::move(content), viewport, iContext.toPage);
}

Element Builder::BuildInViewport(Node iElement, Context iContext, const Box& iViewport) {
    const Box viewBox =
        ParseViewBox(Attribute(iElement, "viewBox")).value_or(Box{0, 0, iViewport.width, iViewport.height});
    iContext.toPage = iContext.toPage * FitViewBox(viewBox, iViewport, Attribute(iElement, "preserveAspectRatio"));
    // Lengths below are relative to the view box, not to the space it fills: a view box of 10 by
    // 10 shown at 100 by 100 gives the children a viewport of 10 by 10.
    iContext.viewport = {viewBox.width, viewBox.height};
    if (_document.Tag(iElement) == "symbol") return BuildChildren<VUXPrtSymbolElt>(iElement, iContext);
    return BuildChildren<VUXPrtGroupElt>(iElement, iContext);
}

VUXUnicodeString Builder::TitleOf(Node iElement) {
    const Node title =
        iElement.find_child([&](Node iChild) { return _document.Spend(1) && _document.Tag(iChild) == "title"; });
    const std::string_view text = Trimmed(title.child_value());
    // An element is built again for each use, title included, so the text is charged by its
    // length.
    _document.Spend(text.size());
    return VUXUnicodeString(text);
}

bool Builder::IsWithinReach(const Box& iBox, const VUXMath3x3Matrix& iToPage) const {
    const auto isNear = [&](const VUXMath3x3Matrix& iMatrix) {
        const Bounds bounds = MapBox(iMatrix, iBox);
        return !bounds.IsEmpty() &&
               std::max({-bounds.xMin, -bounds.yMin, bounds.xMax, bounds.yMax}) <= kMaxCoordinate * _pixelSize;
    };
    // Landing near the page is not enough, as a large offset can cancel out. With a pixel size of
    // 1, a box at x = 1e12 under translate(-1e12) maps close to 0, yet its own coordinates, merely
    // scaled, exceed the limit.
    const double scale = Frame(iToPage).Scale();
    // One infinite or undefined value makes the whole sum non-finite, so a single test covers the
    // four fields.
    return std::isfinite(iBox.x + iBox.y + iBox.width + iBox.height) && isNear(iToPage) &&
           isNear(Scaling(scale, scale));
}

}  // namespace vuxhost::svg
