#include "host/kernel/settings/SettingStore.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXImmortal.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/settings/SettingFile.h"

namespace vuxhost {
namespace {

namespace fs = std::filesystem;

fs::path SettingsDirectory() {
    const VUXUnicodeString config = VUXGetEnv("XDG_CONFIG_HOME");
    const VUXUnicodeString home = VUXGetEnv("HOME");
    return VUXNativePath(config.IsEmpty() ? VUXMakePath(home, ".config") : config) / "vuxprt";
}

/// A link that is turned to another file while a save waits for its lock sends the save after it this often at most.
constexpr int kMaxLockAttempts = 8;

constexpr const char* kNotAFile = "it is not a regular file";

/// Opening a pipe or a device may wait for ever or act on it, and following a link would create or lock some other
/// file, so the lock must be a plain file of its own, or nothing is opened. Without a lock, errno says why, or is 0
/// for a lock that is no plain file.
int OpenLockFile(const std::string& iPath) {
    struct stat status {};
    const auto notAFile = [] {
        errno = 0;
        return -1;
    };
    if (lstat(iPath.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return notAFile();
    const int file = open(iPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (file >= 0 && (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(file);
        return notAFile();
    }
    return file;
}

/// Makes the saves of one repository, in every process, take turns. The repository itself is replaced at each save,
/// so the lock is held on a file of its own beside it, which stays.
class SaveLock {
public:
    explicit SaveLock(const fs::path& iRepository) : _file(OpenLockFile(iRepository.string() + ".lock")) {
        if (_file < 0) _failure = errno;
        while (_file >= 0 && flock(_file, LOCK_EX) != 0) {
            if (errno != EINTR) Release(errno);
        }
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() { Release(0); }

    bool IsHeld() const { return _file >= 0; }
    /// Why the lock is not held.
    std::string Failure() const { return _failure ? std::strerror(_failure) : kNotAFile; }

private:
    void Release(int iFailure) {
        if (_file >= 0) close(_file);
        _file = -1;
        _failure = iFailure;
    }

    int _file;
    int _failure = 0;  ///< None for a lock that is not a regular file.
};

/// The whole of a regular file, or why it could not be read: ENOENT alone means that there is none.
struct FileBytes {
    std::optional<std::string> bytes;
    std::string failure;
    bool isAbsent = false;
};

FileBytes Failed(int iError) { return {std::nullopt, std::strerror(iError), iError == ENOENT}; }

/// Anything but a regular file counts as unreadable, and is never opened when it is known beforehand: a pipe would
/// block, and a device could go on for ever.
FileBytes ReadWhole(const fs::path& iFile) {
    struct stat status {};
    if (stat(iFile.c_str(), &status) != 0) return Failed(errno);
    if (!S_ISREG(status.st_mode)) return {std::nullopt, kNotAFile};

    const int file = open(iFile.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return Failed(errno);
    FileBytes read{std::string(), {}};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) read = {std::nullopt, kNotAFile};
    std::array<char, 65536> buffer;
    while (read.bytes) {
        const ssize_t count = ::read(file, buffer.data(), buffer.size());
        if (count == 0) break;
        if (count > 0) {
            read.bytes->append(buffer.data(), count);
        } else if (errno != EINTR) {
            read = Failed(errno);
        }
    }
    close(file);
    return read;
}

// A path may hold a line break or a terminal's escape, and every line below stays one line that sends no control.
// The reasons are escaped too, since some of them name the lock beside the file.

void ReportUnreadable(const fs::path& iFile, const std::string& iFailure) {
    std::fprintf(stderr, "The settings in %s cannot be read (%s); the file is left as it is\n",
                 VUXEscapeControls(iFile.native()).c_str(), VUXEscapeControls(iFailure).c_str());
}

void ReportNotSaved(const fs::path& iFile, const std::string& iReason) {
    std::fprintf(stderr, "The settings in %s are not saved: %s\n", VUXEscapeControls(iFile.native()).c_str(),
                 VUXEscapeControls(iReason).c_str());
}

/// Whether the key was there.
bool ForgetKey(std::set<std::string, std::less<>>& ioKeys, std::string_view iKey) {
    const auto found = ioKeys.find(iKey);
    if (found == ioKeys.end()) return false;
    ioKeys.erase(found);
    return true;
}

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

SettingStore::SettingStore(fs::path iFile) : _file(std::move(iFile)) { _current = _committed = _stored = Load(); }

SettingContents SettingStore::Load() const {
    const std::optional<fs::path> file = VUXFinalFile(_file);
    if (!file) {
        ReportUnreadable(_file, std::strerror(errno));
        return {};
    }
    Reading reading = ReadFile(*file);
    if (reading.found == Reading::kDamage) {
        // Another process may be saving good settings in the damaged file's place.
        const SaveLock lock(*file);
        if (lock.IsHeld()) reading = ReadFile(*file);
        if (reading.found == Reading::kDamage) SetDamagedFileAside(*file, lock.IsHeld());
    }
    if (reading.found == Reading::kFailure) ReportUnreadable(*file, reading.failure);
    return std::move(reading.contents);
}

bool SettingStore::Write(std::string_view iKey, SettingValue iValue) {
    if (IsLocked(iKey)) return false;
    // A value that was there only for want of another becomes a choice, even unchanged.
    const bool wasWrittenIfAbsent = ForgetKey(_writtenIfAbsent, iKey);
    const auto setting = FindIn(_current, iKey);
    if (setting == _current.settings.end()) {
        _current.settings.push_back({std::string(iKey), std::move(iValue)});
    } else if (IsStoredAlike(setting->value, iValue) && !wasWrittenIfAbsent) {
        return true;
    } else {
        setting->value = std::move(iValue);
    }
    _changed.emplace(iKey);
    return true;
}

bool SettingStore::WriteIfAbsent(std::string_view iKey, SettingValue iValue) {
    if (IsLocked(iKey)) return false;
    const auto setting = FindIn(_current, iKey);
    if (setting == _current.settings.end()) {
        _current.settings.push_back({std::string(iKey), std::move(iValue)});
    } else {
        setting->value = std::move(iValue);
    }
    ForgetKey(_changed, iKey);
    _writtenIfAbsent.emplace(iKey);
    return true;
}

bool SettingStore::Remove(std::string_view iKey) {
    if (IsLocked(iKey)) return false;
    ForgetKey(_writtenIfAbsent, iKey);
    if (std::erase_if(_current.settings, [&](const Setting& iSetting) { return iSetting.key == iKey; }) == 0) {
        return false;
    }
    _changed.emplace(iKey);
    return true;
}

void SettingStore::RemoveUnlocked() {
    std::erase_if(_current.settings, [this](const Setting& iSetting) {
        if (IsLocked(iSetting.key)) return false;
        _writtenIfAbsent.erase(iSetting.key);
        _changed.insert(iSetting.key);
        return true;
    });
}

void SettingStore::Commit() {
    _committed = _current;
    _committedChanged = _changed;
    _committedChangedLocks = _changedLocks;
    _committedWrittenIfAbsent = _writtenIfAbsent;
}

void SettingStore::Rollback() {
    _current = _committed;
    _changed = _committedChanged;
    _changedLocks = _committedChangedLocks;
    _writtenIfAbsent = _committedWrittenIfAbsent;
}

void SettingStore::SetLocked(const std::string& iKey, bool iLocked) {
    const bool changed = iLocked ? _current.locked.insert(iKey).second : _current.locked.erase(iKey) > 0;
    if (changed) _changedLocks.insert(iKey);
}

HRESULT SettingStore::Save() {
    Commit();

    const VUXFolderMaking folder = VUXCreateFolders(_file.parent_path().string());
    if (folder.failure) {
        ReportNotSaved(_file, folder.failure.message());
        return E_FAIL;
    }
    // Every process that saves through a link, or to the file that it names, takes the lock beside that file.
    for (int attempt = 0; attempt < kMaxLockAttempts; ++attempt) {
        const std::optional<fs::path> file = VUXFinalFile(_file);
        if (!file) {
            ReportUnreadable(_file, std::strerror(errno));
            return E_FAIL;
        }
        // Its lock would be made beside a folder or a device that a link names, where nothing of this store belongs.
        if (struct stat status{}; lstat(file->c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            ReportUnreadable(*file, kNotAFile);
            return E_FAIL;
        }
        const SaveLock lock(*file);
        if (!lock.IsHeld()) {
            ReportNotSaved(*file, "their lock " + file->string() + ".lock cannot be taken (" + lock.Failure() + ")");
            return E_FAIL;
        }
        if (VUXFinalFile(_file) == file) return SaveLocked(*file, folder.unflushedFolder);
    }
    ReportNotSaved(_file, "the file that its link names keeps changing");
    return E_FAIL;
}

HRESULT SettingStore::SaveLocked(const fs::path& iFile, std::error_code iUnflushedFolder) {
    Reading reading = ReadFile(iFile);
    switch (reading.found) {
        case Reading::kSettings:
            MergeOwnChanges(reading.contents);
            break;
        case Reading::kDamage:
            if (!SetDamagedFileAside(iFile, true)) return E_FAIL;
            reading.contents = _current;
            break;
        case Reading::kFailure:
            ReportUnreadable(iFile, reading.failure);
            return E_FAIL;
    }

    // A reader must never meet a half-written file, nor a crash leave one, so the new one takes the old one's place
    // in one step. A linked repository stays linked: the file that the link names is the one replaced, in its own
    // folder.
    VUXReplacement replacement = VUXReplaceFile(iFile.string(), FormatSettings(reading.contents));
    if (replacement.failure) {
        ReportNotSaved(iFile, replacement.failure.message());
        return E_FAIL;
    }
    // Every reader sees the new file already, and a crash leaves one of the two whole, so the save stands: failing
    // it would have this process store the same changes again at its next save, over what others saved meanwhile.
    // A folder that this save made, and could not flush into its own, may vanish in a crash with the file.
    if (!replacement.unflushedFolder) replacement.unflushedFolder = iUnflushedFolder;
    if (replacement.unflushedFolder) {
        std::fprintf(stderr, "The settings in %s are saved, but a crash may yet bring back the earlier ones: %s\n",
                     VUXEscapeControls(iFile.native()).c_str(), replacement.unflushedFolder.message().c_str());
    }
    _current = _committed = _stored = std::move(reading.contents);
    _changed.clear();
    _committedChanged.clear();
    _changedLocks.clear();
    _committedChangedLocks.clear();
    _writtenIfAbsent.clear();
    _committedWrittenIfAbsent.clear();
    return S_OK;
}

const Setting* SettingStore::FindSetting(std::string_view iKey) const {
    const auto setting = FindIn(_current, iKey);
    return setting == _current.settings.end() ? nullptr : &*setting;
}

SettingStore::Reading SettingStore::ReadFile(const fs::path& iFile) {
    FileBytes file = ReadWhole(iFile);
    if (file.isAbsent) return {Reading::kSettings, {}, {}};
    if (!file.bytes) return {Reading::kFailure, {}, std::move(file.failure)};
    std::optional<SettingContents> contents = ParseSettings(*file.bytes);
    if (!contents) return {Reading::kDamage, {}, {}};
    return {Reading::kSettings, std::move(*contents), {}};
}

void SettingStore::MergeOwnChanges(SettingContents& ioContents) const {
    const auto lockedSince = [&](const std::string& iKey) {
        return ioContents.locked.contains(iKey) && !_stored.locked.contains(iKey);
    };
    // A value that this process read, and that the file still holds, is one that no other process wrote since.
    const auto isAsRead = [&](const Setting& iNow) {
        const auto read = FindIn(_stored, iNow.key);
        return read != _stored.settings.end() && IsStoredAlike(read->value, iNow.value);
    };
    // Through the copy, so that new keys keep the order in which they were written.
    for (const Setting& setting : _current.settings) {
        const bool isChanged = _changed.contains(setting.key);
        if ((!isChanged && !_writtenIfAbsent.contains(setting.key)) || lockedSince(setting.key)) continue;
        const auto now = FindIn(ioContents, setting.key);
        if (now == ioContents.settings.end()) {
            ioContents.settings.push_back(setting);
        } else if (isChanged || isAsRead(*now)) {
            now->value = setting.value;
        }
    }
    for (const std::string& key : _changed) {
        if (FindIn(_current, key) != _current.settings.end() || lockedSince(key)) continue;
        std::erase_if(ioContents.settings, [&](const Setting& iSetting) { return iSetting.key == key; });
    }

    for (const std::string& key : _changedLocks) {
        if (_current.locked.contains(key)) {
            ioContents.locked.insert(key);
        } else {
            ioContents.locked.erase(key);
        }
    }
}

bool SettingStore::SetDamagedFileAside(const fs::path& iFile, bool iMayMove) {
    const std::string file = iFile.string();
    std::string aside = file + ".damaged";
    for (int number = 2; VUXFileExists(aside); ++number) aside = file + ".damaged" + std::to_string(number);

    const bool setAside = iMayMove && std::rename(file.c_str(), aside.c_str()) == 0;
    std::fprintf(stderr, "The settings in %s are damaged; the file is kept as %s\n", VUXEscapeControls(file).c_str(),
                 setAside ? VUXEscapeControls(aside).c_str() : "it is");
    return setAside;
}

}  // namespace vuxhost
