/*
 * Turns a text element and its nested spans into positioned text elements. The characters are
 * first collected with their white space settled, each with a pointer to the context it was read
 * in and the position given for it, if any. They are then cut into runs of one style, which are
 * measured and anchored in user units. Last, each run is mapped to the page and painted. The
 * contexts of spans belong to the collector, so it must outlive the runs.
 */
#include <deque>

#include "host/canvas/model/VUXPrtTextElt.h"
#include "host/canvas/svg/SvgBuilder.h"
#include "host/fonts/VUXFont.h"

namespace vuxhost::svg {
namespace {

// Charged for each byte, so a character of three bytes in UTF-8 costs 450.
constexpr double kCharacterCost = 150;

struct Character {
    char32_t code;
    const Context* context;
    std::optional<double> x = {}, y = {}, dx = {}, dy = {};
};

/// The characters of a text element and its spans, with white space settled and each one's own position.
class CharacterCollector {
public:
    CharacterCollector(Document& ioDocument, Node iText, const Context& iContext) : _document(ioDocument) {
        Collect(iText, iContext);
        // Collapsing leaves at most one space at the end, so one removal is enough.
        if (EndsWithSpace() && !_characters.back().context->style.preserveSpace) _characters.pop_back();
    }

    const std::vector<Character>& Characters() const { return _characters; }

private:
    bool EndsWithSpace() const { return !_characters.empty() && _characters.back().code == ' '; }

    void Collect(Node iElement, const Context& iContext) {
        const std::size_t first = _characters.size();
        for (const Node child : iElement.children()) {
            const Document::Visit visit(_document, child);
            const std::string_view tag = _document.Tag(child);
            if (!visit) continue;
            // The parser's options drop XML comments, so a child that is no element is text or
            // CDATA.
            if (child.type() != pugi::node_element) Append(child.value(), iContext);
            if (tag != "tspan" && tag != "a") continue;
            // A deque leaves its elements in place as it grows. In a vector, growth could leave
            // the context pointers of earlier characters dangling.
            Context& span = _spans.emplace_back(iContext);
            span.style = _document.Cascade(iContext.style, child);
            if (span.style.own.displayed) Collect(child, span);
        }
        // Applied after the children, so a nested span has already set its own values and an outer
        // list fills only what is still empty. The list counts from the element's first character,
        // nested ones included. With x="10 20" on "abc", a starts at 10, b at 20, and c has no x
        // and follows b.
        const auto position = [&](const char* iAttribute, Axis iAxis, std::optional<double> Character::*iMember) {
            const std::vector<Length> lengths = ParseLengths(Attribute(iElement, iAttribute));
            for (std::size_t i = 0; i < lengths.size() && first + i < _characters.size(); ++i)
                if (auto& value = _characters[first + i].*iMember; !value) value = iContext.Resolve(lengths[i], iAxis);
        };
        position("x", Axis::X, &Character::x);
        position("y", Axis::Y, &Character::y);
        position("dx", Axis::X, &Character::dx);
        position("dy", Axis::Y, &Character::dy);
    }

    void Append(std::string_view iText, const Context& iContext) {
        if (!_document.Spend(kCharacterCost * iText.size())) return;
        for (const char32_t code : VUXUnicodeString(iText).ToCodePoints()) {
            const bool isSpace = code <= ' ';
            // Looks at the last character kept, whatever span it came from, so "a " followed by a
            // span " b" gives "a b".
            if (isSpace && !iContext.style.preserveSpace && (_characters.empty() || EndsWithSpace())) continue;
            _characters.push_back({isSpace ? U' ' : code, &iContext});
        }
    }

    Document& _document;
    std::deque<Context> _spans;
    std::vector<Character> _characters;
};

/// Characters of one style that follow one another, in user units.
struct Run {
    VUXUnicodeString text;
    const Context* context;
    VUXPrtTextAttributes attributes;
    VUXMathPoint2D start;
    Bounds cell;  ///< About the start, with y upwards.
};

VUXPrtTextAttributes TextAttributes(const Style& iStyle) {
    std::string families(iStyle.fontFamily);
    std::erase_if(families, [](char iCharacter) { return iCharacter == '"' || iCharacter == '\''; });
    VUXFont* font = VUXFont::sGetNearestFont(families.c_str(), iStyle.bold, iStyle.italic);

    VUXPrtTextAttributes attributes;
    attributes.SetFont(font);
    attributes.SetFontVersion(VUXFont::sGetVisuFontCurrentVersion());
    // Without metrics the font size is used as it is, which avoids a null font and a division by
    // zero.
    const bool hasMetrics = font && font->GetUnitsPerEm() > 0;
    // The height runs from ascent to descent, not over the em. A font size of 16 with ascent 900,
    // descent -300 and 1000 units per em gives 19.2.
    attributes.SetHeight(iStyle.fontSize *
                         (hasMetrics ? double(font->GetAscent() - font->GetDescent()) / font->GetUnitsPerEm() : 1));
    attributes.SetWeight(iStyle.bold ? kTextWeightBold : kTextWeightNormal);
    attributes.SetStyle(iStyle.textDecoration);
    return attributes;
}

// Measures through a probe element in user units, before any scaling to the page. The characters
// must not be empty, as the first one gives the context for all.
Run MakeRun(std::span<const Character> iCharacters, const VUXMathPoint2D& iStart) {
    std::u32string codes;
    for (const Character& character : iCharacters) codes += character.code;
    const Context* context = iCharacters.front().context;
    VUXPrtTextElt probe(VUXUnicodeString::FromCodePoints(codes));
    probe.SetTextAttributes(TextAttributes(context->style));
    return {probe.GetText(), context, probe.GetTextAttributes(), iStart, probe.GetCell()};
}

/// Every run gets a position of its own, since most generators cannot tell where a string ends.
std::vector<Run> LayOut(std::span<const Character> iCharacters) {
    std::vector<Run> runs;
    VUXMathPoint2D pen;
    std::size_t chunk = 0;
    // Moves the runs since the last absolute position back by a share of their advance. With an
    // anchor of 0.5, a chunk from 100 to 140 shifts by 20 and starts at 80. The style of its first
    // run decides for the whole chunk.
    const auto anchorChunk = [&] {
        if (chunk == runs.size()) return;
        const double shift = runs[chunk].context->style.textAnchor * (pen.x - runs[chunk].start.x);
        for (; chunk < runs.size(); ++chunk) runs[chunk].start.x -= shift;
    };
    for (auto first = iCharacters.begin(); first != iCharacters.end();) {
        // Must come before the pen moves, because the pen still marks the end of the previous
        // chunk.
        if (first->x || first->y) anchorChunk();
        pen = {first->x.value_or(pen.x) + first->dx.value_or(0), first->y.value_or(pen.y) + first->dy.value_or(0)};
        // The search starts one past the first character, so no run is empty and the loop
        // advances.
        const auto last = std::find_if(first + 1, iCharacters.end(), [&](const Character& iNext) {
            return iNext.context != first->context || iNext.x || iNext.y || iNext.dx || iNext.dy;
        });
        pen.x += runs.emplace_back(MakeRun({first, last}, pen)).cell.Width();
        first = last;
    }
    anchorChunk();
    return runs;
}

Shape MakeText(const Run& iRun, const Frame& iFrame) {
    auto text = VUXMakeRef<VUXPrtTextElt>(iRun.text);
    VUXPrtTextAttributes attributes = iRun.attributes;
    // The frame puts its scale into coordinates, not into the remaining transform, so the height
    // must carry it too.
    attributes.SetHeight(attributes.GetHeight() * iFrame.Scale());
    text->SetTextAttributes(attributes);
    text->SetPosition(iFrame.Map(iRun.start));
    text->SetTransformAttributes(iFrame.Remainder());
    return text;
}

}  // namespace

Element Builder::BuildText(Node iElement, const Context& iContext) {
    const CharacterCollector collector(_document, iElement, iContext);
    const std::vector<Run> runs = LayOut(collector.Characters());
    Bounds bounds;
    // Runs that are not drawn count too, as each run is painted against the box of the whole text.
    // The cell has y upwards, so a start at 50 with yMax 12 and yMin -4 spans 38 to 54.
    for (const Run& run : runs) {
        bounds.Add({run.start.x, run.start.y - run.cell.yMax});
        bounds.Add({run.start.x + run.cell.Width(), run.start.y - run.cell.yMin});
    }

    const Frame frame(iContext.toPage);
    auto group = VUXMakeRef<VUXPrtGroupElt>();
    for (const Run& run : runs) {
        // One infinity or NaN among the terms makes the sum non-finite, so a single test covers
        // all three.
        const bool isPlaced = std::isfinite(run.start.x + run.start.y + run.cell.Width());
        if (!run.context->style.visible || !isPlaced || !_document.Spend(sizeof(VUXPrtTextElt))) continue;
        if (Element text = PaintShape(MakeText(run, frame), ToBox(bounds), *run.context))
            group->AddChild(std::move(text));
    }
    const VUXPrtEltArray& texts = group->GetChildren();
    // A lone text goes back without a group, and nothing drawn gives null.
    if (texts.Size() > 1) return group;
    return texts.Size() == 1 ? VUXRetain(texts[0]) : nullptr;
}

}  // namespace vuxhost::svg
