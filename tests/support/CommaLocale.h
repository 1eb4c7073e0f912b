#pragma once

#include <clocale>
#include <cstdlib>
#include <locale>

#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace vuxtest {

/// Puts the process, C and C++ library alike, in a locale that writes 1234.5 as "1.234,5". The locale is compiled
/// into the sandbox, since machines seldom have one ready.
inline void UseCommaLocale() {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale::global(std::locale(std::locale::classic(), new Comma));

    const CommandResult compiled = RunCommand("localedef -i de_DE -f ISO-8859-1 '" + SandboxPath("comma") + "'");
    ASSERT_EQ(compiled.status, 0) << compiled.output;
    setenv("LOCPATH", SandboxDirectory().c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "comma"));
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
}

}  // namespace vuxtest
