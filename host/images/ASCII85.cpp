/*
 * Turns bytes into base-85 digits and back, one group of four bytes against five digits at a time.
 * Encoding cuts the input into groups and appends their digits to one string; decoding gathers
 * digits across white space until a group is full, then converts it. A short last group is padded
 * on both sides, with zero bytes when encoding and with the highest digit when decoding.
 */
#include "host/images/ASCII85.h"

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

constexpr std::size_t kGroupBytes = 4;
constexpr std::size_t kGroupDigits = 5;
constexpr std::uint32_t kBase = 85;
constexpr char kFirstDigit = '!';
constexpr char kLastDigit = 'u';
constexpr char kZeroGroup = 'z';
constexpr std::string_view kEndMark = "~>";
constexpr std::string_view kWhiteSpace = " \t\r\n\f";

void EncodeGroup(std::string_view iBytes, std::string& ioText) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < kGroupBytes; ++index) {
        // Missing bytes count as zero: the single byte "A" becomes 0x41000000, whose first two
        // digits, "5l", are kept.
        value = value << 8 | (index < iBytes.size() ? static_cast<unsigned char>(iBytes[index]) : 0U);
    }
    std::array<char, kGroupDigits> digits;
    // Remainders come out lowest digit first, so the array is filled from its back.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= kBase) {
        *digit = static_cast<char>(kFirstDigit + value % kBase);
    }
    ioText.append(digits.data(), iBytes.size() + 1);
}

bool DecodeGroup(std::string_view iDigits, std::string& ioBytes) {
    // Padding with the highest digit makes up for what the encoder cut off a short group.
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < kGroupDigits; ++index) {
        value = value * kBase + ((index < iDigits.size() ? iDigits[index] : kLastDigit) - kFirstDigit);
    }
    // A lone digit holds less than a byte. The sum needs 64 bits because five digits can exceed
    // 32: "uuuuu" is 4437053124.
    if (iDigits.size() < 2 || value > std::numeric_limits<std::uint32_t>::max()) return false;
    // "5l" padded to "5luuu" is 1090685999, whose top byte is 0x41 again; the bytes below it come
    // from padding and are dropped.
    for (std::size_t index = 1; index < iDigits.size(); ++index) {
        ioBytes += static_cast<char>(value >> 8 * (kGroupBytes - index));
    }
    return true;
}

}  // namespace

std::string ASCII85Digits(std::string_view iBytes) {
    std::string text;
    for (std::size_t at = 0; at < iBytes.size(); at += kGroupBytes) EncodeGroup(iBytes.substr(at, kGroupBytes), text);
    return text;
}

void DumpASCII85(std::ostream& ioOutput, std::string_view iBytes) { ioOutput << ASCII85Digits(iBytes) << kEndMark; }

HRESULT ASCII85Decode(std::string_view iText, std::string& oBytes) {
    const std::size_t end = iText.find(kEndMark);
    if (end == std::string_view::npos) return E_INVALIDARG;
    std::string bytes;
    std::string group;
    for (const char character : iText.substr(0, end)) {
        if (character >= kFirstDigit && character <= kLastDigit) {
            group += character;
        } else if (character == kZeroGroup && group.empty()) {
            // Accepted between groups only; a "z" inside a group ends in the error below.
            bytes.append(kGroupBytes, '\0');
        } else if (kWhiteSpace.find(character) == std::string_view::npos) {
            return E_INVALIDARG;
        }
        if (group.size() < kGroupDigits) continue;
        if (!DecodeGroup(group, bytes)) return E_INVALIDARG;
        group.clear();
    }
    if (!group.empty() && !DecodeGroup(group, bytes)) return E_INVALIDARG;
    oBytes = std::move(bytes);
    return S_OK;
}
