#pragma once

// The small grammars of SVG attribute values.

#include <optional>
#include <string_view>
#include <vector>

#include "host/math/VUXMathMatrices.h"

namespace vuxhost::svg {

std::string_view Trimmed(std::string_view iText);

/// Takes from `ioText` what stands before the first `iSeparator`, trimmed, and the separator.
std::string_view TakeItem(std::string_view& ioText, char iSeparator);

/// Reads a value from left to right. White space before a token is skipped, and so is one comma after a number.
class Scanner {
public:
    explicit Scanner(std::string_view iText) : _rest(iText) {}

    bool AtEnd();
    /// Moves past `iToken` when that comes next.
    bool Accept(std::string_view iToken);
    std::optional<char> Letter();
    /// The letters that come next, if any.
    std::string_view Word();
    /// A finite number.
    std::optional<double> Number();
    /// A finite number and the letters or the percent sign right after it.
    std::optional<std::pair<double, std::string_view>> Dimension();
    /// A single 0 or 1, which needs no separator after it.
    std::optional<bool> Flag();
    /// As many numbers as come next.
    std::vector<double> Numbers();

private:
    void SkipSpace();
    std::optional<double> BareNumber();
    std::string_view BareWord();

    std::string_view _rest;
};

struct Length {
    enum class Unit { Pixel, Percent, Em };

    double value = 0.0;
    Unit unit = Unit::Pixel;

    /// In pixels, given what 100 % and 1 em are.
    double Resolve(double iWhole, double iFontSize) const;
};

std::optional<Length> ParseLength(std::string_view iText);
/// Empty when any of them is in error.
std::vector<Length> ParseLengths(std::string_view iText);

/// A number or a percentage, brought into 0 to 1.
std::optional<double> ParseFraction(std::string_view iText);

/// The identity for a list in error.
VUXMath3x3Matrix ParseTransform(std::string_view iText);

/// Takes "url(#id)" off the front of `ioText` and gives the id, which is empty for a link to another document.
std::optional<std::string_view> TakeUrl(std::string_view& ioText);

struct Box {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    bool HasArea() const { return width > 0 && height > 0; }
    /// Maps the unit square to the box.
    VUXMath3x3Matrix FromUnitSquare() const;
};

std::optional<Box> ParseViewBox(std::string_view iText);

/// Maps a view box into a viewport as a value of "preserveAspectRatio" says.
VUXMath3x3Matrix FitViewBox(const Box& iViewBox, const Box& iViewport, std::string_view iAspectRatio);

}  // namespace vuxhost::svg
