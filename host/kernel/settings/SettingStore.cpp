#include "host/kernel/settings/SettingStore.h"

#include <cerrno>
#include <cstdio>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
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

/// Makes the saves of one repository, in every process, take turns. The repository itself is replaced at each save,
/// so the lock is held on a file of its own beside it, which stays.
class SaveLock {
public:
    explicit SaveLock(const fs::path& iRepository)
        : _file(open((iRepository.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)) {
        while (_file >= 0 && flock(_file, LOCK_EX) != 0) {
            if (errno != EINTR) Release();
        }
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() { Release(); }

    bool IsHeld() const { return _file >= 0; }

private:
    void Release() {
        if (_file >= 0) close(_file);
        _file = -1;
    }

    int _file;
};

template <class Contents>
auto FindIn(Contents& iContents, std::string_view iKey) {
    return std::ranges::find(iContents.settings, iKey, &Setting::key);
}

}  // namespace

SettingStore* SettingStore::Open(const char* iName) {
    const std::string name = iName ? iName : "";
    if (name.empty() || name.find_first_of("/\\") != std::string::npos) return nullptr;
    auto& stores = VUXImmortal<std::map<std::string, SettingStore>>();
    return &stores.try_emplace(name, SettingsDirectory() / (name + ".json")).first->second;
}

SettingStore::SettingStore(fs::path iFile) : _file(std::move(iFile)) {
    std::optional<SettingContents> contents = ReadFile();
    if (!contents) {
        // Another process may be saving good settings in the damaged file's place.
        const SaveLock lock(_file);
        contents = ReadFile();
        if (!contents) SetDamagedFileAside();
    }
    _current = _committed = _stored = std::move(contents).value_or(SettingContents());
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
    Commit();

    std::error_code error;
    fs::create_directories(_file.parent_path(), error);
    const SaveLock lock(_file);
    if (!lock.IsHeld()) return E_FAIL;
    std::optional<SettingContents> contents = ReadFile();
    if (contents) {
        MergeOwnChanges(*contents);
    } else if (SetDamagedFileAside()) {
        contents = _current;
    } else {
        return E_FAIL;
    }

    // A reader must never meet a half-written file, so the new one takes the old one's place in one step.
    const std::string draft = _file.string() + "." + std::to_string(getpid());
    VUXDeleteFile(draft);
    if (FAILED(VUXWriteFile(draft, FormatSettings(*contents), VUXWriteMode::Exclusive))) return E_FAIL;
    fs::rename(draft, _file, error);
    if (error) {
        VUXDeleteFile(draft);
        return E_FAIL;
    }
    NoteReplacedValues(*contents);
    _current = _committed = _stored = std::move(*contents);
    return S_OK;
}

const Setting* SettingStore::FindSetting(std::string_view iKey) const {
    const auto setting = FindIn(_current, iKey);
    return setting == _current.settings.end() ? nullptr : &*setting;
}

std::optional<SettingContents> SettingStore::ReadFile() const {
    if (!VUXFileExists(_file.string())) return SettingContents();
    return ParseSettings(VUXReadFile(_file.string()).value_or(""));
}

void SettingStore::MergeOwnChanges(SettingContents& ioContents) const {
    const auto lockedSince = [&](const std::string& iKey) {
        return ioContents.locked.contains(iKey) && !_stored.locked.contains(iKey);
    };
    for (const Setting& setting : _current.settings) {
        const auto before = FindIn(_stored, setting.key);
        if (before != _stored.settings.end() && IsStoredAlike(before->value, setting.value)) continue;
        if (lockedSince(setting.key) || IsValueReplacedByOthers(setting)) continue;
        const auto now = FindIn(ioContents, setting.key);
        if (now == ioContents.settings.end()) {
            ioContents.settings.push_back(setting);
        } else {
            now->value = setting.value;
        }
    }
    for (const Setting& setting : _stored.settings) {
        if (FindIn(_current, setting.key) != _current.settings.end() || lockedSince(setting.key)) continue;
        std::erase_if(ioContents.settings, [&](const Setting& iSetting) { return iSetting.key == setting.key; });
    }

    for (const std::string& key : _current.locked) {
        if (!_stored.locked.contains(key)) ioContents.locked.insert(key);
    }
    for (const std::string& key : _stored.locked) {
        if (!_current.locked.contains(key)) ioContents.locked.erase(key);
    }
}

bool SettingStore::IsValueReplacedByOthers(const Setting& iSetting) const {
    const auto replaced = _replaced.find(iSetting.key);
    return replaced != _replaced.end() && IsStoredAlike(replaced->second, iSetting.value);
}

void SettingStore::NoteReplacedValues(const SettingContents& iMerged) {
    for (const Setting& own : _current.settings) {
        const auto merged = FindIn(iMerged, own.key);
        if (merged == iMerged.settings.end() || !IsStoredAlike(merged->value, own.value)) {
            _replaced.insert_or_assign(own.key, own.value);
        } else {
            _replaced.erase(own.key);
        }
    }
}

bool SettingStore::SetDamagedFileAside() const {
    std::string aside = _file.string() + ".damaged";
    for (int number = 2; VUXFileExists(aside); ++number) aside = _file.string() + ".damaged" + std::to_string(number);

    const bool setAside = std::rename(_file.c_str(), aside.c_str()) == 0;
    std::fprintf(stderr, "The settings in %s are damaged; the file is kept as %s\n", _file.c_str(),
                 setAside ? aside.c_str() : "it is");
    return setAside;
}

}  // namespace vuxhost
