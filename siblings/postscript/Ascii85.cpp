#include "siblings/postscript/Ascii85.h"

#include <algorithm>
#include <array>
#include <string>

namespace vuxsibling {
namespace {

constexpr std::size_t kGroupBytes = 4;
constexpr std::size_t kLineBytes = 15 * kGroupBytes;
constexpr std::uint32_t kBase = 85;

/// A short last group gives one digit more than it has bytes.
void AppendGroup(std::string& ioLine, std::span<const std::uint8_t> iGroup) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < kGroupBytes; ++index) {
        value = value << 8 | (index < iGroup.size() ? iGroup[index] : 0U);
    }
    std::array<char, kGroupBytes + 1> digits;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= kBase) {
        *digit = static_cast<char>('!' + value % kBase);
    }
    ioLine.append(digits.data(), iGroup.size() + 1);
}

std::span<const std::uint8_t> TakeFirst(std::span<const std::uint8_t>& ioBytes, std::size_t iAtMost) {
    const auto first = ioBytes.first(std::min(iAtMost, ioBytes.size()));
    ioBytes = ioBytes.subspan(first.size());
    return first;
}

}  // namespace

void WriteAscii85(std::ostream& ioOutput, std::span<const std::uint8_t> iBytes) {
    std::string line;
    while (!iBytes.empty()) {
        // A spooler would take a line that starts with a percent sign for a comment.
        line.assign(1, ' ');
        for (auto rest = TakeFirst(iBytes, kLineBytes); !rest.empty();) AppendGroup(line, TakeFirst(rest, kGroupBytes));
        ioOutput << line << '\n';
    }
    ioOutput << "~>\n";
}

}  // namespace vuxsibling
