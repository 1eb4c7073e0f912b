#include "drivers/drawable/RepeatedAddition.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace vuxprt {
namespace {

constexpr int kDigits = std::numeric_limits<double>::digits;
/// The significands of a binade, as whole multiples of its spacing, are 2^52 to 2^53, the upper end being the first
/// of the next binade.
constexpr std::int64_t kLeastSignificand = std::int64_t{1} << (kDigits - 1);
constexpr std::int64_t kEndSignificand = std::int64_t{1} << kDigits;

/// Makes at once the additions after which ioX is still in its binade and each of which has added the same whole
/// number of the binade's spacing; answers how many, at most iCount.
std::int64_t AddWithinBinade(double& ioX, double iIncrement, std::int64_t iCount) {
    if (!std::isnormal(ioX)) return 0;
    int exponent = 0;
    std::frexp(ioX, &exponent);
    const int scale = kDigits - exponent;
    const double sign = std::signbit(ioX) ? -1 : 1;
    // Both scaled by a power of two, so exact; an increment that underflows is far below half the spacing anyway.
    const auto significand = static_cast<std::int64_t>(std::ldexp(std::abs(ioX), scale));
    const double units = std::ldexp(sign * iIncrement, scale);
    if (!(std::abs(units) < static_cast<double>(kLeastSignificand))) return 0;

    // Each sum that stays in the binade is rounded to the spacing, so it adds the increment rounded to a whole number
    // of it. When the increment lies half-way, the sum is rounded to an even significand, which then stays even: once
    // the significand is even, every addition adds the even one of the two neighbours.
    const double whole = std::nearbyint(units);
    if (units - std::floor(units) == 0.5 && significand % 2 != 0) return 0;

    // An addition is made here only when its exact sum lies within the binade, ends included, which holds when its
    // rounded sum lies a whole spacing inside.
    const auto step = static_cast<std::int64_t>(whole);
    std::int64_t count = 0;
    if (step > 0) {
        count = (kEndSignificand - 1 - significand) / step;
    } else if (step < 0) {
        count = std::max<std::int64_t>(significand - (kLeastSignificand + 1), 0) / -step;
    } else if (significand > kLeastSignificand) {
        count = iCount;
    }
    count = std::min(count, iCount);
    ioX = sign * std::ldexp(static_cast<double>(significand + count * step), -scale);
    return count;
}

}  // namespace

double RepeatedlyAdded(double iStart, double iIncrement, std::int64_t iCount) {
    double x = iStart;
    while (iCount > 0) {
        iCount -= AddWithinBinade(x, iIncrement, iCount);
        if (iCount == 0) break;
        const double sum = x + iIncrement;
        --iCount;
        // A value that an addition leaves as it is stays so.
        if (std::bit_cast<std::uint64_t>(sum) == std::bit_cast<std::uint64_t>(x) || std::isnan(sum)) return sum;
        x = sum;
    }
    return x;
}

}  // namespace vuxprt
