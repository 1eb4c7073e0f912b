#include <cmath>
#include <random>

#include <gmock/gmock.h>

#include "drivers/drawable/RepeatedAddition.h"

namespace {

using vuxprt::RepeatedlyAdded;

double AddedOneByOne(double iStart, double iIncrement, std::int64_t iCount) {
    for (std::int64_t i = 0; i < iCount; ++i) iStart += iIncrement;
    return iStart;
}

TEST(RepeatedAddition, RoundsAsEachAdditionWould) {
    struct Case {
        double start;
        double increment;
        std::int64_t count;
        double expected;
    };
    const Case cases[] = {
        {0, 0.1, 10, 1 - 0x1p-53},
        // The spacing above 2^32 is 2^-20, so three quarters of it add a whole one each time.
        {0x1p32, 3 * 0x1p-22, 1 << 20, 0x1p32 + 1},
        // Below 2^32 the spacing halves, and one and a half of it go to the even significand: again a whole 2^-20.
        {-0x1p32, 3 * 0x1p-22, 1 << 20, -0x1p32 + 1},
        // Half the spacing leaves an even significand alone, and takes an odd one to the even one above.
        {0x1p30, 0x1p-23, 1'000'000'000'000, 0x1p30},
        {0x1p30 + 0x1p-22, 0x1p-23, 1'000'000'000'000, 0x1p30 + 0x1p-21},
        {-0x1p30 - 0x1p-22, -0x1p-23, 5, -0x1p30 - 0x1p-21},
        // Just below a power of two the spacing halves: 2^30 - 3 * 2^-25 goes to 2^30 - 2^-23, not back to 2^30, and
        // from there three quarters of the new spacing add a whole one.
        {0x1p30, -3 * 0x1p-25, 1 << 23, 0x1p30 - 1},
        // 2^30 + 2^-21 - 11 * 2^-25 goes to 2^30 + 2^-22, then 2^30 - 2^-23, then 2^30 - 2^-21.
        {0x1p30 + 0x1p-21, -11 * 0x1p-25, 3, 0x1p30 - 0x1p-21},
        {-3, 0.25, 24, 3},
        {5, 0, std::int64_t{1} << 40, 5},
        {5, 0.5, 0, 5},
        {-0.0, 0, 1, 0},
        {1, INFINITY, 3, INFINITY},
    };
    for (const Case& c : cases) {
        const double sum = RepeatedlyAdded(c.start, c.increment, c.count);
        EXPECT_EQ(sum, c.expected) << c.start << " + " << c.increment << " x " << c.count;
        EXPECT_EQ(std::signbit(sum), std::signbit(c.expected));
    }
    EXPECT_TRUE(std::isnan(RepeatedlyAdded(-INFINITY, INFINITY, 4'000'000'000)));
}

TEST(RepeatedAddition, AgreesWithAddingOneByOneAcrossBinadesSignsAndTies) {
    std::mt19937 random(11);
    const auto uniform = [&](double iLeast, double iMost) {
        return std::uniform_real_distribution<double>(iLeast, iMost)(random);
    };
    const auto choice = [&](int iCount) { return std::uniform_int_distribution<int>(0, iCount - 1)(random); };
    for (int i = 0; i < 4000; ++i) {
        const bool isLong = i < 12;
        double start = std::ldexp(uniform(-1, 1), choice(isLong ? 40 : 60) - 20);
        if (choice(2) == 0) start = std::round(start);
        int exponent = 0;
        std::frexp(start, &exponent);
        const double spacing = std::ldexp(1.0, exponent - 53);
        double increment = 0;
        switch (choice(4)) {
            case 0:
                increment = std::ldexp(uniform(0, 1), choice(40) - 30);
                break;
            case 1:
                // A whole and a half of a spacing near the start's, so that sums fall half-way.
                increment = (choice(6) + 0.5) * std::ldexp(spacing, choice(3) - 1);
                break;
            case 2:
                // The advances of lines: one whole number over a greater one.
                increment = uniform(1, 1e6) / uniform(1e6, 2e9);
                break;
            default:
                increment = std::ldexp(static_cast<double>(choice(8)), choice(40) - 30);
        }
        if (choice(2) == 0) increment = -increment;
        const std::int64_t count = isLong ? 3'000'000 : choice(3000);
        EXPECT_EQ(RepeatedlyAdded(start, increment, count), AddedOneByOne(start, increment, count))
            << std::hexfloat << start << " + " << increment << " x " << count;
    }
}

}  // namespace
