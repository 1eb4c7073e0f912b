/*
 * Computes the style of an element from that of its parent. Cascade copies the parent, resets what
 * is not inherited, then feeds the element's attributes and the declarations of its "style"
 * through one table of setters keyed by property name. Names outside the table are ignored, so
 * attributes can be passed in without sorting them first. Font size is handled apart from the
 * table, as it needs the parent's size.
 */
#include "host/canvas/svg/SvgStyle.h"

#include <unordered_map>

namespace vuxhost::svg {
namespace {

using Text = std::string_view;

template <class T>
using Keywords = std::initializer_list<std::pair<Text, T>>;

constexpr std::size_t kMaxDashes = 126;

// A value in error leaves its property alone, and so "inherit" needs no case of its own.

template <class T>
void Set(T& oProperty, const std::optional<T>& iValue) {
    if (iValue) oProperty = *iValue;
}

// The property alone decides T; the keyword list is kept out of deduction so that callers can pass
// plain braces.
template <class T>
void Choose(T& oProperty, Text iValue, std::type_identity_t<Keywords<T>> iKeywords) {
    for (const auto& [keyword, meaning] : iKeywords)
        if (keyword == iValue) oProperty = meaning;
}

void SetPaint(Paint& oPaint, Text iValue) {
    // TakeUrl removes the link from the value and leaves the fallback: "url(#g) red" gives the
    // server "g" and the colour red. A bare "none" gives a paint with neither.
    const std::optional<Text> server = TakeUrl(iValue);
    iValue = Trimmed(iValue);
    // The keyword is recorded, not resolved, so that an element which inherits the paint applies
    // its own colour.
    const Paint paint{ParseColor(iValue), iValue == "currentColor" || iValue == "currentcolor", server.value_or("")};
    if (server || paint.color || paint.isCurrentColor || iValue == "none") oPaint = paint;
}

void SetRule(VUXPrtFillRule& oRule, Text iValue) {
    Choose(oRule, iValue, {{"nonzero", VUXPrtFillRule::NonZero}, {"evenodd", VUXPrtFillRule::EvenOdd}});
}

void SetDashes(Style& ioStyle, Text iValue) {
    std::vector<Length> dashes = ParseLengths(iValue);
    // ParseLengths gives an empty list both for an error and for "none", so the text tells them
    // apart: "none" clears the inherited dashes, while an error or a list over the limit keeps
    // them.
    if (dashes.size() <= kMaxDashes && (!dashes.empty() || iValue == "none")) ioStyle.dashes = std::move(dashes);
}

void SetFontWeight(Style& ioStyle, Text iValue) {
    Choose(ioStyle.bold, iValue, {{"normal", false}, {"lighter", false}, {"bold", true}, {"bolder", true}});
    // A number is judged by its size: 500 is not bold, 700 is.
    if (const std::optional<double> weight = Scanner(iValue).Number()) ioStyle.bold = *weight >= 600;
}

void SetBlendMode(Style& ioStyle, Text iValue) {
    // An unknown mode leaves the value standing, which is normal unless the element has set
    // another before.
    Choose(ioStyle.own.blendMode, iValue,
           {{"normal", kTransferNormal},
            {"multiply", kTransferMultiply},
            {"screen", kTransferScreen},
            {"overlay", kTransferOverlay},
            {"darken", kTransferDarken},
            {"lighten", kTransferLighten},
            {"color-dodge", kTransferColorDodge},
            {"color-burn", kTransferColorBurn},
            {"hard-light", kTransferHardLight},
            {"soft-light", kTransferSoftLight},
            {"difference", kTransferDifference},
            {"exclusion", kTransferExclusion}});
}

std::optional<double> ParseFontSize(Text iValue, double iParentSize) {
    std::optional<Length> size = ParseLength(iValue);
    Choose(size, iValue,
           {{"xx-small", Length{9}},
            {"x-small", Length{10}},
            {"small", Length{13}},
            {"medium", Length{16}},
            {"large", Length{18}},
            {"x-large", Length{24}},
            {"xx-large", Length{32}},
            {"smaller", Length{1 / 1.2, Length::Unit::Em}},
            {"larger", Length{1.2, Length::Unit::Em}}});
    if (!size || size->value < 0) return std::nullopt;
    // Percentages and em both count from the parent's size: below 16, "150%" gives 24 and "larger"
    // gives 19.2.
    return size->Resolve(iParentSize, iParentSize);
}

using Setter = void (*)(Style&, Text);

const std::unordered_map<Text, Setter>& Setters() {
    // Built at the first call and shared from then on. The keys are views of literals, which
    // outlive the map.
    static const std::unordered_map<Text, Setter> setters{
        {"fill", [](Style& s, Text v) { SetPaint(s.fill, v); }},
        {"fill-opacity", [](Style& s, Text v) { Set(s.fillOpacity, ParseFraction(v)); }},
        {"fill-rule", [](Style& s, Text v) { SetRule(s.fillRule, v); }},
        {"clip-rule", [](Style& s, Text v) { SetRule(s.clipRule, v); }},
        {"stroke", [](Style& s, Text v) { SetPaint(s.stroke, v); }},
        {"stroke-opacity", [](Style& s, Text v) { Set(s.strokeOpacity, ParseFraction(v)); }},
        {"stroke-width", [](Style& s, Text v) { Set(s.strokeWidth, ParseLength(v)); }},
        {"stroke-linecap",
         [](Style& s, Text v) {
             Choose(s.cap, v, {{"butt", kLineCapFlat}, {"square", kLineCapSquare}, {"round", kLineCapRound}});
         }},
        {"stroke-linejoin",
         [](Style& s, Text v) {
             Choose(s.join, v, {{"miter", kLineJoinMiter}, {"round", kLineJoinRound}, {"bevel", kLineJoinBevel}});
         }},
        {"stroke-dasharray", SetDashes},
        {"stroke-dashoffset", [](Style& s, Text v) { Set(s.dashOffset, ParseLength(v)); }},
        {"color", [](Style& s, Text v) { Set(s.color, ParseColor(v)); }},
        {"visibility",
         [](Style& s, Text v) {
             Choose(s.visible, v, {{"visible", true}, {"hidden", false}, {"collapse", false}});
         }},
        {"font-family", [](Style& s, Text v) { s.fontFamily = v == "inherit" ? s.fontFamily : v; }},
        {"font-weight", SetFontWeight},
        {"font-style",
         [](Style& s, Text v) {
             Choose(s.italic, v, {{"normal", false}, {"italic", true}, {"oblique", true}});
         }},
        {"text-anchor",
         [](Style& s, Text v) {
             Choose(s.textAnchor, v, {{"start", 0}, {"middle", 0.5}, {"end", 1}});
         }},
        {"text-decoration",
         [](Style& s, Text v) {
             Choose(s.textDecoration, v,
                    {{"underline", kTextStyleUnderline}, {"line-through", kTextStyleStrikeThrough}});
         }},
        {"xml:space", [](Style& s, Text v) { s.preserveSpace = v == "preserve"; }},
        {"display", [](Style& s, Text v) { s.own.displayed = v != "none"; }},
        {"overflow", [](Style& s, Text v) { s.own.overflows = v == "visible" || v == "auto"; }},
        {"opacity", [](Style& s, Text v) { Set(s.own.opacity, ParseFraction(v)); }},
        {"mix-blend-mode", SetBlendMode},
        {"clip-path", [](Style& s, Text v) { s.own.clipPath = TakeUrl(v).value_or(""); }},
        {"mask", [](Style& s, Text v) { s.own.mask = TakeUrl(v).value_or(""); }},
        {"stop-color", [](Style& s, Text v) { SetPaint(s.own.stopColor, v); }},
        {"stop-opacity", [](Style& s, Text v) { Set(s.own.stopOpacity, ParseFraction(v)); }},
    };
    return setters;
}

}  // namespace

Style Style::Cascade(pugi::xml_node iElement) const {
    Style style = *this;
    style.own = {};
    // The plain `fontSize` is the parent's, not that of the copy, so repeated declarations do not
    // compound: below a parent of 16, "2em" as an attribute and again in "style" gives 32, not 64.
    const auto declare = [&](Text iName, Text iValue) {
        if (iName == "font-size")
            Set(style.fontSize, ParseFontSize(iValue, fontSize));
        else if (const auto setter = Setters().find(iName); setter != Setters().end())
            setter->second(style, Trimmed(iValue));
    };
    // Attributes go first, so that the "style" declarations below override them.
    for (const pugi::xml_attribute attribute : iElement.attributes()) declare(attribute.name(), attribute.value());
    for (Text declarations = iElement.attribute("style").value(); !declarations.empty();) {
        Text declaration = TakeItem(declarations, ';');
        const Text name = TakeItem(declaration, ':');
        // Cuts off "!important", which has no influence on the order: in "fill: red !important"
        // the value is "red".
        declare(name, TakeItem(declaration, '!'));
    }
    return style;
}

}  // namespace vuxhost::svg
