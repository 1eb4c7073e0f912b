#include "host/kernel/VUXNumbers.h"

#include <algorithm>
#include <charconv>

void VUXAppendGeneral(std::string& ioText, double iValue, int iPrecision) {
    constexpr int kMostDigits = std::numeric_limits<double>::max_digits10;
    char text[32];
    const auto written =
        std::to_chars(text, std::end(text), iValue, std::chars_format::general, std::min(iPrecision, kMostDigits));
    ioText.append(text, written.ptr);
}

std::string VUXFormatGeneral(double iValue, int iPrecision) {
    std::string text;
    VUXAppendGeneral(text, iValue, iPrecision);
    return text;
}

std::string VUXFormatFixed(double iValue, int iDecimals) {
    constexpr int kLongestIntegerPart = std::numeric_limits<double>::max_exponent10 + 3;
    std::string text(kLongestIntegerPart + iDecimals, '\0');
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), iValue, std::chars_format::fixed, iDecimals);
    text.resize(written.ptr - text.data());
    return text;
}

template <class T>
std::optional<T> VUXReadNumber(std::string_view& ioText) {
    std::string_view text = ioText.substr(std::min(ioText.find_first_not_of(" \t\n\v\f\r"), ioText.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    ioText = text.substr(end - text.data());
    return value;
}

template std::optional<int> VUXReadNumber(std::string_view&);
template std::optional<unsigned int> VUXReadNumber(std::string_view&);
template std::optional<long long> VUXReadNumber(std::string_view&);
template std::optional<float> VUXReadNumber(std::string_view&);
template std::optional<double> VUXReadNumber(std::string_view&);
