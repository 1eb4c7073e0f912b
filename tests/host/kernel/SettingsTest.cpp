#include <gmock/gmock.h>

#include "host/kernel/VUXRef.h"
#include "host/kernel/settings/OBRIXSettingRepository.h"
#include "host/kernel/settings/VUXSettingRepository.h"
#include "host/kernel/settings/VUXSysSettingRepository.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;

VUXRef<VUXSettingRepository> Plain() { return VUXAdopt(VUXSettingRepository::GetRepository("Demo")); }

VUXRef<OBRIXSettingRepository> Automation() {
    OBRIXSettingRepository* repository = nullptr;
    VUXSysInstantiateSettingRepository("Demo", &repository);
    return VUXAdopt(repository);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    char name[VUXSysSettingRepository::kBufferSize];
    auto* repository = VUXSysSettingRepository::GetRepository("Demo");
    while (repository->NextAttribute(name, nullptr, nullptr, keys.empty()) == S_OK) keys.push_back(name);
    return keys;
}

TEST(Settings, WhatOneProcessSavesTheNextReadsThroughAnyFace) {
    const VUXString bytes = std::string("caf\xE9 \0\xF4\x8F\xBF\xBF", 10);
    InChildProcess([&] {
        const float margins[] = {0.1f, 25};
        Plain()->WriteSetting("Margins", margins, 2);
        Plain()->WriteSetting("Bytes", &bytes);
        Automation()->PutAttrArray(u"Groups", {VUXUnicodeString("a"), VUXUnicodeString("b")});
        ASSERT_EQ(Plain()->SaveRepository(), S_OK);
        Automation()->PutAttr(u"Unsaved", 1);
    });

    float margins[3] = {-1, -1, -1};
    VUXString bytesRead;
    VUXUnicodeString groups[2];
    EXPECT_EQ(VUXSysSettingRepository::GetRepository("Demo")->ReadAttr("Margins", margins, 3), 2);
    EXPECT_EQ(VUXSysSettingRepository::GetRepository("Demo")->ReadAttr("Groups", groups, 2), 2);
    EXPECT_EQ(Plain()->ReadSetting("Bytes", &bytesRead), 1);
    EXPECT_THAT(margins, ElementsAre(0.1f, 25, -1));
    EXPECT_THAT(groups, ElementsAre("a", "b"));
    EXPECT_EQ(bytesRead, bytes);
    EXPECT_THAT(Keys(), ElementsAre("Margins", "Bytes", "Groups"));
}

TEST(Settings, AFailedReadLeavesItsOutputAlone) {
    Automation()->PutAttr(u"Text", VUXUnicodeString("x"));
    int value = 7;
    EXPECT_LT(Plain()->ReadSetting("Absent", &value), 0);
    EXPECT_LT(Plain()->ReadSetting("Text", &value), 0);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(VUXSettingRepository::GetRepository("../Demo"), nullptr);
}

TEST(Settings, ARollBackReturnsToTheLastCommitAndLockedKeysSurviveAReset) {
    auto* system = VUXSysSettingRepository::GetRepository("Demo");
    Automation()->PutAttr(u"A", 1);
    Automation()->PutAttr(u"B", 2);
    system->Lock("A");
    Automation()->Commit();
    Automation()->PutAttr(u"C", 3);
    EXPECT_THAT(Keys(), ElementsAre("A", "B", "C"));
    Automation()->Rollback();
    EXPECT_THAT(Keys(), ElementsAre("A", "B"));

    EXPECT_LT(Automation()->PutAttr(u"A", 4), 0);
    EXPECT_EQ(system->DelAttr("A"), 0);
    system->ResetToAdminValues();
    EXPECT_THAT(Keys(), ElementsAre("A"));
}

TEST(Settings, ADamagedFileIsReportedAndKept) {
    const std::string file = WriteFile("config/vuxprt/Demo.json", R"({"values": {"A": [1, "x"]}})");
    WriteFile("config/vuxprt/Demo.json.damaged", "older");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Plain()->SaveRepository(), S_OK);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));
    EXPECT_EQ(ReadFile(file + ".damaged"), "older");
    EXPECT_EQ(ReadFile(file + ".damaged2"), R"({"values": {"A": [1, "x"]}})");
}

}  // namespace
