/*
 * Parses attribute values by moving string views forward over the text, so the words and items
 * returned live only as long as that text. Scanner takes tokens from the front and moves past what
 * it has accepted; the parsers for lengths, transforms and view boxes are built on it. Errors come
 * back as an empty optional, an empty list or the identity, which leaves the choice of a fallback
 * to the caller.
 */
#include "host/canvas/svg/SvgSyntax.h"

#include <charconv>

#include "host/canvas/model/PlaneGeometry.h"
#include "host/math/VUXMathConstants.h"

namespace vuxhost::svg {
namespace {

bool IsSpace(char iCharacter) { return iCharacter == ' ' || (iCharacter >= '\t' && iCharacter <= '\r'); }

bool IsLetter(char iCharacter) {
    return (iCharacter >= 'a' && iCharacter <= 'z') || (iCharacter >= 'A' && iCharacter <= 'Z');
}

std::optional<Length> ReadLength(Scanner& ioScanner) {
    struct UnitName {
        std::string_view name;
        double factor;
        Length::Unit unit = Length::Unit::Pixel;
    };
    // Factors to pixels of 1/96 inch: 72pt gives 96. An "ex" counts as half an em, and the empty
    // name serves plain numbers.
    static constexpr UnitName kUnits[] = {{"", 1},
                                          {"px", 1},
                                          {"in", 96},
                                          {"cm", 96 / 2.54},
                                          {"mm", 96 / 25.4},
                                          {"pt", 96.0 / 72},
                                          {"pc", 16},
                                          {"%", 1, Length::Unit::Percent},
                                          {"em", 1, Length::Unit::Em},
                                          {"ex", 0.5, Length::Unit::Em}};
    const auto dimension = ioScanner.Dimension();
    if (!dimension) return std::nullopt;
    const auto* unit = std::ranges::find(kUnits, dimension->second, &UnitName::name);
    if (unit == std::end(kUnits)) return std::nullopt;
    return Length{dimension->first * unit->factor, unit->unit};
}

std::optional<VUXMath3x3Matrix> TransformStep(std::string_view iName, const std::vector<double>& iValues) {
    const std::size_t count = iValues.size();
    if (count == 0) return std::nullopt;
    const double* v = iValues.data();
    const double angle = v[0] * VUXDegreeToRadian;
    // The values come column by column and Affine takes rows, hence the order 0, 2, 4, 1, 3, 5.
    if (iName == "matrix" && count == 6) return Affine(v[0], v[2], v[4], v[1], v[3], v[5]);
    if (iName == "translate" && count <= 2) return Translation(v[0], count == 2 ? v[1] : 0);
    // With one value the last is also the first, so scale(2) doubles both directions.
    if (iName == "scale" && count <= 2) return Scaling(v[0], iValues.back());
    if (iName == "rotate" && count == 1) return Rotation(angle);
    // Read from right to left: the centre goes to the origin, the turn is made, and the centre
    // goes back.
    if (iName == "rotate" && count == 3) return Translation(v[1], v[2]) * Rotation(angle) * Translation(-v[1], -v[2]);
    if (iName == "skewX" && count == 1) return Affine(1, std::tan(angle), 0, 0, 1, 0);
    if (iName == "skewY" && count == 1) return Affine(1, 0, 0, std::tan(angle), 1, 0);
    return std::nullopt;
}

}  // namespace

std::string_view Trimmed(std::string_view iText) {
    while (!iText.empty() && IsSpace(iText.front())) iText.remove_prefix(1);
    while (!iText.empty() && IsSpace(iText.back())) iText.remove_suffix(1);
    return iText;
}

std::string_view TakeItem(std::string_view& ioText, char iSeparator) {
    const std::string_view item = ioText.substr(0, ioText.find(iSeparator));
    // Without a separator the item is the whole text, and the bound stops the removal at its end,
    // so loops over items finish.
    ioText.remove_prefix(std::min(item.size() + 1, ioText.size()));
    return Trimmed(item);
}

void Scanner::SkipSpace() {
    while (!_rest.empty() && IsSpace(_rest.front())) _rest.remove_prefix(1);
}

bool Scanner::AtEnd() {
    SkipSpace();
    return _rest.empty();
}

bool Scanner::Accept(std::string_view iToken) {
    SkipSpace();
    if (!_rest.starts_with(iToken)) return false;
    _rest.remove_prefix(iToken.size());
    return true;
}

std::optional<char> Scanner::Letter() {
    if (AtEnd() || !IsLetter(_rest.front())) return std::nullopt;
    const char letter = _rest.front();
    _rest.remove_prefix(1);
    return letter;
}

std::string_view Scanner::BareWord() {
    // No space is skipped here, because a unit has to touch its number: in "10 px" the unit is
    // empty.
    const std::string_view word(_rest.begin(), std::ranges::find_if_not(_rest, IsLetter));
    _rest.remove_prefix(word.size());
    return word;
}

std::string_view Scanner::Word() {
    SkipSpace();
    return BareWord();
}

std::optional<double> Scanner::BareNumber() {
    SkipSpace();
    // from_chars takes no leading plus, so it is stepped over.
    const std::string_view digits = _rest.substr(_rest.starts_with('+'));
    double value = 0;
    // Stops where the number ends: "10-5" holds 10 and then -5, and "1em" gives 1 and leaves "em"
    // for the unit. It also reads "inf" and "nan", which the finiteness test refuses.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    _rest.remove_prefix(end - _rest.data());
    return value;
}

std::optional<double> Scanner::Number() {
    const std::optional<double> number = BareNumber();
    if (number) Accept(",");
    return number;
}

std::optional<std::pair<double, std::string_view>> Scanner::Dimension() {
    const std::optional<double> number = BareNumber();
    if (!number) return std::nullopt;
    std::string_view unit = BareWord();
    if (unit.empty() && Accept("%")) unit = "%";
    Accept(",");
    return std::pair(*number, unit);
}

std::optional<bool> Scanner::Flag() {
    // Takes one character only, as flags may run together: two flags and two numbers read from
    // "0110 20" are 0, 1, 10 and 20.
    const bool set = Accept("1");
    if (!set && !Accept("0")) return std::nullopt;
    Accept(",");
    return set;
}

std::vector<double> Scanner::Numbers() {
    std::vector<double> numbers;
    while (const std::optional<double> number = Number()) numbers.push_back(*number);
    return numbers;
}

double Length::Resolve(double iWhole, double iFontSize) const {
    return value * (unit == Unit::Percent ? iWhole / 100 : unit == Unit::Em ? iFontSize : 1);
}

std::optional<Length> ParseLength(std::string_view iText) {
    Scanner scanner(iText);
    const std::optional<Length> length = ReadLength(scanner);
    // Anything left over is an error, so "10px 5px" is not a length.
    return scanner.AtEnd() ? length : std::nullopt;
}

std::vector<Length> ParseLengths(std::string_view iText) {
    std::vector<Length> lengths;
    for (Scanner scanner(iText); !scanner.AtEnd();) {
        const std::optional<Length> length = ReadLength(scanner);
        if (!length) return {};
        lengths.push_back(*length);
    }
    return lengths;
}

std::optional<double> ParseFraction(std::string_view iText) {
    const std::optional<Length> length = ParseLength(iText);
    if (!length) return std::nullopt;
    // "50%" gives 0.5, and "1.7" gives 1.
    return std::clamp(length->Resolve(1, 1), 0.0, 1.0);
}

VUXMath3x3Matrix ParseTransform(std::string_view iText) {
    VUXMath3x3Matrix product;
    for (Scanner scanner(iText); !scanner.AtEnd(); scanner.Accept(",")) {
        const std::string_view name = scanner.Word();
        if (!scanner.Accept("(")) return {};
        const std::optional<VUXMath3x3Matrix> step = TransformStep(name, scanner.Numbers());
        if (!step || !scanner.Accept(")")) return {};
        // Later steps reach a point first: "translate(10) scale(2)" takes x = 3 to 16.
        product = product * *step;
    }
    return product;
}

std::optional<std::string_view> TakeUrl(std::string_view& ioText) {
    // Without a link the result is nullopt and the text stays untouched, which differs from a link
    // with an empty id. What follows the closing bracket is left in the text, untrimmed.
    if (!ioText.starts_with("url(")) return std::nullopt;
    TakeItem(ioText, '(');
    std::string_view url = TakeItem(ioText, ')');
    if (url.size() >= 2 && (url.front() == '"' || url.front() == '\'')) url = url.substr(1, url.size() - 2);
    return url.starts_with('#') ? url.substr(1) : std::string_view();
}

VUXMath3x3Matrix Box::FromUnitSquare() const { return Affine(width, 0, x, 0, height, y); }

std::optional<Box> ParseViewBox(std::string_view iText) {
    const std::vector<double> numbers = Scanner(iText).Numbers();
    // Positive sizes are required because FitViewBox divides by them.
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
}

VUXMath3x3Matrix FitViewBox(const Box& iViewBox, const Box& iViewport, std::string_view iAspectRatio) {
    const auto says = [&](std::string_view iWord) { return iAspectRatio.find(iWord) != std::string_view::npos; };
    double scaleX = iViewport.width / iViewBox.width;
    double scaleY = iViewport.height / iViewBox.height;
    // A view box of 100 by 50 in a viewport of 200 by 200 has the scales 2 and 4. By default both
    // become 2, which leaves 100 units of height, half of them above the content; "slice" makes
    // both 4 and lets the width overflow. With "none" they stay apart, nothing is left over and
    // the alignment has no effect.
    if (!says("none")) scaleX = scaleY = says("slice") ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    const double alignX = says("xMin") ? 0 : says("xMax") ? 1 : 0.5;
    const double alignY = says("YMin") ? 0 : says("YMax") ? 1 : 0.5;
    return Translation(iViewport.x + alignX * (iViewport.width - scaleX * iViewBox.width),
                       iViewport.y + alignY * (iViewport.height - scaleY * iViewBox.height)) *
           Scaling(scaleX, scaleY) * Translation(-iViewBox.x, -iViewBox.y);
}

}  // namespace vuxhost::svg
