/*
 * Gives a shape its stroke and fill. PaintShape has each paint resolved to an Ink, which SetStroke
 * and SetFill write to the shape, while a pattern goes on to FillWithPattern. PaintServer looks up
 * the attributes of a gradient or pattern along its chain of references. The draw style starts at
 * none and gains a flag for each part that shows, so in the end it tells whether the shape itself
 * is still worth returning. Colours are kept once in `_colors`, and shapes hold indices into it.
 */
#include <numeric>

#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/svg/SvgBuilder.h"
#include "host/images/PixelMath.h"

namespace vuxhost::svg {
namespace {

// Also ends a chain of references that leads back to itself.
constexpr std::size_t kMaxTemplates = 16;

/// Dashes that repeat more often than this across their shape cannot be seen, and take for ever to draw.
constexpr double kMaxDashPeriods = 1e4;
constexpr double kMaxDashLength = 1e9;

constexpr Length Percent(double iValue) { return {iValue, Length::Unit::Percent}; }

/// The same dashes begun `iOffset` into their period: the model has no offset of its own.
std::vector<float> ShiftDashes(std::vector<float> iDashes, double iOffset) {
    if (iOffset <= 0) return iDashes;
    std::size_t cut = 0;
    // Needs a list that is not empty and an offset below the period. The dashes 4 2 with offset 5
    // stop at the gap with 1 left over; rotated and split they are 1 4 1, and the empty dash in
    // front makes them 0 1 4 1.
    for (; cut + 1 < iDashes.size() && iOffset >= iDashes[cut]; ++cut) iOffset -= iDashes[cut];
    std::ranges::rotate(iDashes, iDashes.begin() + cut);
    iDashes.front() = std::max(iDashes.front() - static_cast<float>(iOffset), 0.0f);
    iDashes.push_back(static_cast<float>(iOffset));
    // An empty dash or gap makes the list start with a dash and end with a gap again.
    iDashes.insert(cut % 2 ? iDashes.begin() : iDashes.end(), 0.0f);
    return iDashes;
}

/// In model units; empty for a solid line.
std::vector<float> ResolveDashes(const Context& iContext, const Box& iBox) {
    const double scale = Frame(iContext.toPage).Scale();
    std::vector<float> dashes;
    // A list of odd length is gone through twice, so that dashes and gaps pair up: 5 3 2 becomes 5
    // 3 2 5 3 2.
    for (int pass = 0; pass == 0 || dashes.size() % 2; ++pass) {
        for (const Length& dash : iContext.style.dashes) {
            const double length = iContext.Resolve(dash, Axis::Diagonal) * scale;
            // Written as a negation so that a length that is not a number gives a solid line too.
            if (!(length >= 0 && length < kMaxDashLength)) return {};
            dashes.push_back(static_cast<float>(length));
        }
    }
    const double period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
    // Also catches an empty list and one of zeros, whose period of 0 must not reach the division
    // below.
    if (period * kMaxDashPeriods <= (iBox.width + iBox.height) * scale) return {};
    const double periods = iContext.Resolve(iContext.style.dashOffset, Axis::Diagonal) * scale / period;
    // Rounding down brings a negative offset into the period as well: -1 in a period of 6 becomes
    // 5.
    return ShiftDashes(std::move(dashes), std::isfinite(periods) ? (periods - std::floor(periods)) * period : 0);
}

/// Null when the gradient has no extent.
VUXRef<VUXPrintGradient> MakeGradient(const PaintServer& iServer, bool iLinear, const Context& iUnits) {
    const auto point = [&](const char* iX, Length iDefaultX, const char* iY, Length iDefaultY) {
        return VUXMathPoint2D(iUnits.Resolve(iServer.LengthOf(iX, iDefaultX), Axis::X),
                              iUnits.Resolve(iServer.LengthOf(iY, iDefaultY), Axis::Y));
    };
    if (iLinear) {
        const VUXMathPoint2D start = point("x1", {}, "y1", {}), end = point("x2", Percent(100), "y2", {});
        // Without a direction there is no gradient, and ResolveGradient falls back to the last
        // stop's colour.
        return start != end ? VUXMakeRef<VUXPrintGradientLinear>(start, end) : nullptr;
    }
    // Kept as lengths because the focal point takes the centre's value on each axis where it has
    // none of its own.
    const Length x = iServer.LengthOf("cx", Percent(50)), y = iServer.LengthOf("cy", Percent(50));
    const double radius = iUnits.Resolve(iServer.LengthOf("r", Percent(50)), Axis::Diagonal);
    return radius > 0 ? VUXMakeRef<VUXPrintGradientRadial>(point("cx", x, "cy", y), point("fx", x, "fy", y), radius)
                      : nullptr;
}

/// Opaque; the stops count as far as they are.
Color MeanColor(const std::vector<VUXPrintGradientStop>& iStops) {
    double red = 0, green = 0, blue = 0, weight = 0;
    // Opaque red with blue at an alpha of 0.25 gives 0.8 red and 0.2 blue. A stop that cannot be
    // seen adds nothing.
    for (const auto& [offset, color] : iStops) {
        red += color[0] * color[3];
        green += color[1] * color[3];
        blue += color[2] * color[3];
        weight += color[3];
    }
    return weight > 0 ? Color::FromFractions(red / weight, green / weight, blue / weight, 1) : Color();
}

VUXPrintSpreadMethod ParseSpread(std::string_view iText) {
    using enum VUXPrintSpreadMethod;
    return iText == "reflect" ? Reflect : iText == "repeat" ? Repeat : Pad;
}

}  // namespace

PaintServer::PaintServer(Document& ioDocument, Node iElement) {
    const auto isElement = [&](Node iNode) { return ioDocument.Spend(1) && iNode.type() == pugi::node_element; };
    // The chain runs from the element itself to the furthest one it refers to, and the first with
    // a child element supplies the content. Once the budget is spent, children no longer count.
    for (; iElement && _chain.size() < kMaxTemplates; iElement = ioDocument.Target(iElement)) {
        _chain.push_back(iElement);
        ioDocument.ChargeAttributes(iElement);
        if (!_content && iElement.find_child(isElement)) _content = iElement;
    }
}

std::string_view PaintServer::operator[](const char* iAttribute) const {
    // The nearest element that has the attribute decides, even if its value is an empty text.
    const auto holder =
        std::ranges::find_if(_chain, [&](Node iElement) { return !iElement.attribute(iAttribute).empty(); });
    return holder == _chain.end() ? std::string_view() : Attribute(*holder, iAttribute);
}

Length PaintServer::LengthOf(const char* iAttribute, Length iDefault) const {
    // A value that cannot be parsed gives the default; the search does not go on to the next
    // element.
    return ParseLength((*this)[iAttribute]).value_or(iDefault);
}

Element Builder::PaintShape(Shape iShape, const Box& iBox, const Context& iContext) {
    if (!IsWithinReach(iBox, iContext.toPage)) return nullptr;
    iShape->SetDrawStyle(VUXPrtDrawStyle::kNone);
    // A clip path is made of areas alone, so strokes are left out there.
    if (!iContext.inClipPath) SetStroke(*iShape, ResolvePaint(iContext.style.stroke, iBox, iContext), iBox, iContext);

    Shape patterned;
    if (iBox.HasArea() && !iShape->IsAKindOf(VUXPrtLineElt::ClassName())) {
        // Within a clip path only the outline matters, so a plain colour stands in for whatever
        // the paint is.
        const Ink fill = iContext.inClipPath ? Ink{Color()} : ResolvePaint(iContext.style.fill, iBox, iContext);
        SetFill(*iShape, fill, iContext);
        if (fill.pattern) patterned = FillWithPattern(iShape, fill.pattern, iBox, iContext);
    }
    // Without a stroke or plain fill of its own the shape can go. That leaves the patterned area,
    // or null if there is none.
    if (iShape->GetDrawStyle() == VUXPrtDrawStyle::kNone) return patterned;
    if (!patterned || patterned == iShape) return iShape;
    // The patterned area comes first so that the stroke is drawn over it.
    auto both = Wrap(std::move(patterned));
    both->AddChild(std::move(iShape));
    return both;
}

Builder::Ink Builder::ResolvePaint(const Paint& iPaint, const Box& iBox, const Context& iContext) {
    const Node server = _document.Find(iPaint.server);
    const std::string_view tag = _document.Tag(server);
    if (tag == "linearGradient" || tag == "radialGradient") return ResolveGradient(server, iBox, iContext);
    // A canvas draws one tile at a time, so within a pattern another gives way to its fallback colour.
    return {iContext.style.ColorOf(iPaint), nullptr, tag == "pattern" && !iContext.inPattern ? server : Node()};
}

Builder::Ink Builder::ResolveGradient(Node iGradient, const Box& iBox, const Context& iContext) {
    const PaintServer server(_document, iGradient);
    std::vector<VUXPrintGradientStop> stops;
    std::optional<Color> last;
    // Only the stops of the one element that has content are used; those of others in the chain
    // are not added.
    for (const Node stop : server.Content().children()) {
        if (!_document.Spend(2 * sizeof(VUXPrintGradientStop)) || _document.Tag(stop) != "stop") continue;
        _document.ChargeAttributes(stop);
        const Style& style = _document.StyleInPlace(stop);
        last = style.ColorOf(style.own.stopColor).value_or(Color());
        last->alpha *= style.own.stopOpacity;
        const auto offset = static_cast<float>(ParseFraction(Attribute(stop, "offset")).value_or(0));
        // Offsets may not go back: 0.3 after 0.5 counts as 0.5.
        stops.push_back(
            {stops.empty() ? offset : std::max(offset, stops.back().offset),
             {last->Red() / 255.0f, last->Green() / 255.0f, last->Blue() / 255.0f, static_cast<float>(last->alpha)}});
    }

    Context units = iContext;
    // Lengths are then fractions of the shape's box, so the viewport becomes a unit square and the
    // matrix stretches that over the box.
    if (server["gradientUnits"] != "userSpaceOnUse") {
        units.viewport = {1, 1};
        units.toPage = units.toPage * iBox.FromUnitSquare();
    }
    const VUXMath3x3Matrix toPage = units.toPage * ParseTransform(server["gradientTransform"]);
    // A flat box or a transform that collapses the plane leaves no paint at all.
    if (VUXMath3x3Matrix inverse; !toPage.Inverse(inverse)) return {};
    VUXRef<VUXPrintGradient> gradient = MakeGradient(server, _document.Tag(iGradient) == "linearGradient", units);
    // A single stop, or a gradient without extent, paints evenly in the colour of the last stop.
    // Without stops `last` is empty and nothing is painted.
    if (!gradient || stops.size() < 2) return {last};

    gradient->SetMatrix(toPage);
    gradient->SetSpreadMethod(ParseSpread(server["spreadMethod"]));
    for (const VUXPrintGradientStop& stop : stops) gradient->AddStop(stop);
    return {MeanColor(stops), std::move(gradient)};
}

void Builder::SetFill(VUXPrtShapeElt& ioShape, const Ink& iInk, const Context& iContext) {
    const Style& style = iContext.style;
    // With a pattern the shape gets no plain fill, but rule and opacity are still written, since
    // AreaOnPage copies them to the patterned path.
    const std::optional<Color> color = iInk.pattern ? std::nullopt : iInk.color;
    VUXPrtFillAttributes fill;
    fill.SetFillRule(iContext.inClipPath ? style.clipRule : style.fillRule);
    // For a full gradient the colour is the mean, whose alpha is 1, so the alpha of the stops is
    // not applied twice.
    if (!iContext.inClipPath) fill.SetFillOpacity(ToByte(style.fillOpacity * (color ? color->alpha : 1)));
    if (color) fill.SetFillColorIndex(ColorIndex(*color));
    if (iInk.gradient) fill.SetGradient(iInk.gradient);
    ioShape.SetFillAttributes(fill);
    if (color && fill.GetFillOpacity() > 0) ioShape.SetDrawStyle(ioShape.GetDrawStyle() | VUXPrtDrawStyle::kFill);
}

void Builder::SetStroke(VUXPrtShapeElt& ioShape, const Ink& iInk, const Box& iBox, const Context& iContext) {
    const Style& style = iContext.style;
    const double width = iContext.Resolve(style.strokeWidth, Axis::Diagonal);
    // The model cannot stroke with a pattern, so there the paint's fallback colour serves.
    if (!iInk.color || !(width > 0) || !IsWithinReach({iBox.x, iBox.y, width, width}, iContext.toPage)) return;

    VUXPrtStrokeAttributes stroke;
    stroke.SetStrokeOpacity(ToByte(style.strokeOpacity * iInk.color->alpha));
    // Leaves before a colour that cannot be seen enters the table or the stroke flag is set.
    if (stroke.GetStrokeOpacity() == 0) return;
    stroke.SetStrokeColorIndex(ColorIndex(*iInk.color));
    if (iInk.gradient) stroke.SetGradient(iInk.gradient);
    // The model's line width has no matrix of its own, so the scale is worked in here, as it is
    // for the dashes.
    stroke.SetStrokeWidth(width * Frame(iContext.toPage).Scale());
    stroke.SetStrokeCap(style.cap);
    stroke.SetStrokeJoin(style.join);
    if (std::vector<float> dashes = ResolveDashes(iContext, iBox); !dashes.empty())
        stroke.SetStrokeTypePattern(std::move(dashes));
    ioShape.SetStrokeAttributes(stroke);
    ioShape.SetDrawStyle(ioShape.GetDrawStyle() | VUXPrtDrawStyle::kStroke);
}

unsigned int Builder::ColorIndex(const Color& iColor) {
    // Alpha is no part of the key, as it goes into the opacity: colours that differ only in alpha
    // share an entry.
    const auto [entry, isNew] = _colorIndices.try_emplace(iColor.rgb);
    if (isNew) entry->second = _colors.AddColour(iColor.Red(), iColor.Green(), iColor.Blue());
    return entry->second;
}

}  // namespace vuxhost::svg
