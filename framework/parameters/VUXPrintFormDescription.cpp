/*
 * Turns lengths into text, either as a plain number rounded to two decimals or as feet and inches.
 * FormatLength picks the format by index, while GetUnicodeDescription picks it by the printer
 * manager's default unit and sends both sides of the form through LengthText. One table of formats
 * serves both.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>

#include "framework/parameters/VUXPrintForm.h"
#include "host/kernel/VUXCatalog.h"
#include "host/kernel/VUXNumbers.h"
#include "printers/manager/VUXPrinterManager.h"

namespace {

constexpr double kFeetPerMetre = 3.2808398950131;
constexpr int kInchesPerFoot = 12;
constexpr int kThousandths = 1000;

struct LengthFormat {
    VUXPrintUnit unit;
    const char* suffix;  ///< Of the catalog keys; also the unit text of a plain number.
    double perMetre;
    int partsOfAnInch;  ///< 0 for a plain number.
};

/// By format index.
constexpr auto kLengthFormats = std::to_array<LengthFormat>({
    {kUnitMetre, "m", 1, 0},
    {kUnitMillimetre, "mm", 1000, 0},
    {kUnitCentimetre, "cm", 100, 0},
    {kUnitKilometre, "km", 0.001, 0},
    {kUnitInch, "in", 39.370078740157, 0},
    {kUnitFoot, "ft", kFeetPerMetre, 0},
    {kUnitFeetInches64ths, "ft_in_64", kFeetPerMetre, 64},
    {kUnitFeetInches16ths, "ft_in_16", kFeetPerMetre, 16},
    {kUnitFeetInchesDecimal, "ft_in_dec", kFeetPerMetre, kThousandths},
});

// Format indices and unit values are different numberings: inches are index 4 but unit 5, feet
// index 5 but unit 4. A unit must therefore be searched for, not used as an index. An unlisted
// unit falls back to millimetres, and the recursion ends there because the table has that row.
const LengthFormat& FormatOf(VUXPrintUnit iUnit) {
    const auto found = std::ranges::find(kLengthFormats, iUnit, &LengthFormat::unit);
    return found != kLengthFormats.end() ? *found : FormatOf(kUnitMillimetre);
}

/// 500 gives ".5" and 5 gives ".005".
std::string Decimals(int iThousandths) {
    // Adding 1000 keeps the leading zeros: 5 becomes "1005" and then ".005". The argument has to
    // lie between 1 and 999; FeetAndInches returns before it would pass 0.
    std::string digits = std::to_string(kThousandths + iThousandths);
    digits.front() = '.';
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

std::string ReducedFraction(int iNumerator, int iDenominator) {
    const int divisor = std::gcd(iNumerator, iDenominator);
    return std::to_string(iNumerator / divisor) + '/' + std::to_string(iDenominator / divisor);
}

// In sixteenths, 1.189 m is 3.9009 feet: 3 whole feet leave 10.811 inches, whose fraction makes 13
// parts, so the text is 3' 10" 13/16.
std::string FeetAndInches(double iFeet, int iPartsOfAnInch) {
    const double wholeFeet = std::floor(std::abs(iFeet));
    const double allInches = std::abs(iFeet) * kInchesPerFoot - wholeFeet * kInchesPerFoot;
    const bool isDecimal = iPartsOfAnInch == kThousandths;
    // Decimals are cut and fractions rounded. Inches that round up to 12 are not carried into the feet.
    const int allParts = VUXToInt((allInches - std::floor(allInches)) * iPartsOfAnInch + (isDecimal ? 0 : 0.5));
    // A fraction that rounds up to a full inch is added here: 5.99 inches in sixteenths makes 16
    // parts, hence 6 inches and 0 parts.
    const int inches = VUXToInt(allInches) + allParts / iPartsOfAnInch;
    const int parts = allParts % iPartsOfAnInch;

    std::string text = iFeet < 0 ? "-" : "";
    if (wholeFeet != 0) {
        text += std::to_string(VUXToInt(wholeFeet)) + '\'';
        if (inches == 0 && parts == 0) return text;
        text += ' ';
    }
    text += std::to_string(inches);
    if (parts == 0) return text + '"';
    return isDecimal ? text + Decimals(parts) + '"' : text + "\" " + ReducedFraction(parts, iPartsOfAnInch);
}

VUXUnicodeString LengthText(double iMetres, const LengthFormat& iFormat) {
    const double value = iMetres * iFormat.perMetre;
    if (iFormat.partsOfAnInch != 0) return FeetAndInches(value, iFormat.partsOfAnInch);
    return VUXFormatGeneral(std::floor(value * 100 + 0.5) / 100);
}

}  // namespace

VUXUnicodeString VUXPrintForm::FormatLength(double iMetres, int iFormat) {
    if (iFormat < 0 || iFormat >= std::ssize(kLengthFormats)) return {};
    return LengthText(iMetres, kLengthFormats[iFormat]);
}

VUXUnicodeString VUXPrintForm::GetUnicodeDescription() const {
    const LengthFormat& format = FormatOf(VUXPrinterManager::GetDefaultUnit());
    const VUXUnicodeString suffix = format.suffix;
    const VUXUnicodeString unitText = format.partsOfAnInch == 0 ? suffix : "";
    const VUXUnicodeString width = LengthText(_width / 1000.0, format);
    const VUXUnicodeString height = LengthText(_height / 1000.0, format);
    if (IsARoll()) {
        // Only the shorter side of a roll is shown, so in millimetres "A0 ROLL" has the fallback
        // text "1189mm".
        const VUXUnicodeString& across = _height > _width ? width : height;
        return VUXCatalogMessage("VUXPrintForm", "Roll." + suffix, across + unitText, {across});
    }
    return VUXCatalogMessage("VUXPrintForm", "Form." + suffix, width + " x " + height + unitText, {width, height});
}
