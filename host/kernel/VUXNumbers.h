#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, whatever the process locale.

/// As "%g", or "%.<precision>g".
void VUXAppendGeneral(std::string& ioText, double iValue, int iPrecision = 6);
std::string VUXFormatGeneral(double iValue, int iPrecision = 6);

/// As "%f", or "%.<decimals>f".
std::string VUXFormatFixed(double iValue, int iDecimals = 6);

/// Reads a decimal number off the front of ioText as scanf does, white space and a plus sign included. When there is
/// none, or it is out of range, the text is left alone. T is int, unsigned int, long long, float or double.
template <class T>
std::optional<T> VUXReadNumber(std::string_view& ioText);

/// The number that a text starts with.
template <class T>
std::optional<T> VUXLeadingNumber(std::string_view iText) {
    return VUXReadNumber<T>(iText);
}

/// Whether converting to int is defined: false for NaN, the infinities and all else out of range.
constexpr bool VUXFitsInt(double iValue) { return iValue > -2147483649.0 && iValue < 2147483648.0; }

/// Truncates towards zero as a cast does, but saturates out of range and gives 0 for NaN.
constexpr int VUXToInt(double iValue) {
    if (VUXFitsInt(iValue)) return static_cast<int>(iValue);
    return iValue > 0 ? std::numeric_limits<int>::max() : iValue < 0 ? std::numeric_limits<int>::min() : 0;
}
