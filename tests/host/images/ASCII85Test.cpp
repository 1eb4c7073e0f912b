/*
 * Encodes and decodes groups of zero to five bytes against known digits, then checks that the
 * decoder skips blanks, stops at the end mark and refuses damaged input.
 */
#include <gtest/gtest.h>

#include "host/images/ASCII85.h"

namespace {

TEST(ASCII85, GroupsOfEveryLengthTravel) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"M", "9`"}, {"Ma", "9jn"}, {"Man", "9jqo"}, {"Man ", "9jqo^"}, {"\xFF\xFF\xFF\xFF\xFF", "s8W-!rr"},
    };
    for (const auto& [bytes, digits] : cases) {
        EXPECT_EQ(ASCII85Digits(bytes), digits);
        std::string decoded = "stale";
        EXPECT_EQ(ASCII85Decode(digits + "~>", decoded), S_OK);
        EXPECT_EQ(decoded, bytes);
    }
}

TEST(ASCII85, TheDecoderTakesBlanksAndZeroGroupsButNoDamage) {
    std::string bytes;
    EXPECT_EQ(ASCII85Decode("z 9j\nn~>rest", bytes), S_OK);
    for (const char* damaged : {"9jqo^", "9jqo^9~>", "9z~>", "s8W-\"~>", "9jv~>"}) {
        EXPECT_EQ(ASCII85Decode(damaged, bytes), E_INVALIDARG) << damaged;
    }
    // Still the result of the first call, z giving four zero bytes: a refused text leaves the
    // output untouched.
    EXPECT_EQ(bytes, std::string(4, '\0') + "Ma");
}

}  // namespace
