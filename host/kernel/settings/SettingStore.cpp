#include "host/kernel/settings/SettingStore.h"

#include <cstdio>
#include <map>

#include <unistd.h>

#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXImmortal.h"
#include "host/kernel/settings/SettingFile.h"

namespace vuxhost {
namespace {

namespace fs = std::filesystem;

fs::path SettingsDirectory() {
    const VUXUnicodeString config = VUXGetEnv("XDG_CONFIG_HOME");
    const VUXUnicodeString home = VUXGetEnv("HOME");
    return VUXNativePath(config.IsEmpty() ? VUXMakePath(home, ".config") : config) / "vuxprt";
}

}  // namespace

SettingStore* SettingStore::Open(const char* iName) {
    const std::string name = iName ? iName : "";
    if (name.empty() || name.find_first_of("/\\") != std::string::npos) return nullptr;
    auto& stores = VUXImmortal<std::map<std::string, SettingStore>>();
    return &stores.try_emplace(name, SettingsDirectory() / (name + ".json")).first->second;
}

SettingStore::SettingStore(fs::path iFile) : _file(std::move(iFile)) {
    if (!VUXFileExists(_file.string())) return;
    if (auto contents = ParseSettings(VUXReadFile(_file.string()).value_or(""))) {
        _current = _committed = std::move(*contents);
    } else {
        SetDamagedFileAside();
    }
}

bool SettingStore::Write(std::string_view iKey, SettingValue iValue) {
    if (IsLocked(iKey)) return false;
    const auto setting = std::ranges::find(_current.settings, iKey, &Setting::key);
    if (setting == _current.settings.end()) {
        _current.settings.push_back({std::string(iKey), std::move(iValue)});
    } else {
        setting->value = std::move(iValue);
    }
    return true;
}

bool SettingStore::Remove(std::string_view iKey) {
    return !IsLocked(iKey) &&
           std::erase_if(_current.settings, [&](const Setting& iSetting) { return iSetting.key == iKey; }) > 0;
}

void SettingStore::RemoveUnlocked() {
    std::erase_if(_current.settings, [this](const Setting& iSetting) { return !IsLocked(iSetting.key); });
}

void SettingStore::SetLocked(const std::string& iKey, bool iLocked) {
    if (iLocked) {
        _current.locked.insert(iKey);
    } else {
        _current.locked.erase(iKey);
    }
}

HRESULT SettingStore::Save() {
    if (!_maySave) return E_FAIL;
    Commit();

    // A reader must never meet a half-written file, so the new one takes the old one's place in one step.
    std::error_code error;
    fs::create_directories(_file.parent_path(), error);
    const std::string draft = _file.string() + "." + std::to_string(getpid());
    VUXDeleteFile(draft);
    if (FAILED(VUXWriteFile(draft, FormatSettings(_current), VUXWriteMode::Exclusive))) return E_FAIL;
    fs::rename(draft, _file, error);
    if (error) VUXDeleteFile(draft);
    return error ? E_FAIL : S_OK;
}

const Setting* SettingStore::FindSetting(std::string_view iKey) const {
    const auto setting = std::ranges::find(_current.settings, iKey, &Setting::key);
    return setting == _current.settings.end() ? nullptr : &*setting;
}

void SettingStore::SetDamagedFileAside() {
    std::string aside = _file.string() + ".damaged";
    for (int number = 2; VUXFileExists(aside); ++number) aside = _file.string() + ".damaged" + std::to_string(number);

    _maySave = std::rename(_file.c_str(), aside.c_str()) == 0;
    std::fprintf(stderr, "The settings in %s are damaged; the file is kept as %s\n", _file.c_str(),
                 _maySave ? aside.c_str() : "it is");
}

}  // namespace vuxhost
