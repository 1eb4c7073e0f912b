/*
 * Checks that the registration table is framed by null entries and that its functions all return
 * the same module.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/registration/VUXPrtModule.h"

namespace {

TEST(RegistrationTable, Holds24FunctionsOfOneModuleBetweenTwoNulls) {
    const VUXOMModule* module = vuxprt::Module();
    EXPECT_EQ(*module->GetFirstEntry(), nullptr);
    EXPECT_EQ(*module->GetLastEntry(), nullptr);
    // The set drops duplicates, so 24 rows mean 24 different functions.
    const std::set<VUXRegistration> rows(module->GetFirstEntry() + 1, module->GetLastEntry());
    EXPECT_EQ(rows.size(), 24U);
    for (const VUXRegistration enter : rows) EXPECT_EQ(enter(), module);
}

}  // namespace
