#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "host/kernel/VUXNumbers.h"
#include "host/kernel/VUXTypes.h"
#include "host/kernel/settings/VUXSettingCodec.h"

namespace vuxhost {

using SettingNumbers = std::vector<double>;
using SettingTexts = std::vector<std::string>;

struct SettingObject {
    std::string className;
    VUXSettingRecord fields;
};

using SettingValue = std::variant<SettingNumbers, SettingTexts, SettingObject>;

struct Setting {
    std::string key;
    SettingValue value;
};

struct SettingContents {
    std::vector<Setting> settings;  ///< In the order in which they were first written.
    std::set<std::string, std::less<>> locked;
};

/// The one state behind all the faces of a repository.
class SettingStore {
public:
    /// The store of that name, loaded on first use and kept until exit; null unless the name is a plain file name.
    static SettingStore* Open(const char* iName);

    explicit SettingStore(std::filesystem::path iFile);

    const std::vector<Setting>& Settings() const { return _current.settings; }

    /// The value of a key when it has that type, else null.
    template <class Value>
    const Value* Find(std::string_view iKey) const {
        const Setting* setting = FindSetting(iKey);
        return setting ? std::get_if<Value>(&setting->value) : nullptr;
    }

    /// Reads at most iCount numbers and answers how many, or E_FAIL.
    template <class Number>
    int ReadNumbers(std::string_view iKey, Number* oValues, int iCount) const {
        return Read<SettingNumbers>(iKey, oValues, iCount, [](double iValue) {
            if constexpr (std::is_integral_v<Number>) {
                return static_cast<Number>(VUXToInt(iValue));
            } else {
                return static_cast<Number>(iValue);
            }
        });
    }

    /// Reads at most iCount texts and answers how many, or E_FAIL.
    template <class Text>
    int ReadTexts(std::string_view iKey, Text* oTexts, int iCount) const {
        return Read<SettingTexts>(iKey, oTexts, iCount, [](const std::string& iText) { return Text(iText); });
    }

    /// Both answer false for a locked key.
    bool Write(std::string_view iKey, SettingValue iValue);
    /// A value for a key that holds none of use, such as a default that no one chose: it is seen at once, but a save
    /// stores it only where the file holds no such key by then, or still the value that this copy read from it. A
    /// value that another process saved first stays, and the save brings it into this process's copy. A later write
    /// or removal of the key makes it an ordinary change. False for a locked key.
    bool WriteIfAbsent(std::string_view iKey, SettingValue iValue);
    bool Remove(std::string_view iKey);
    void RemoveUnlocked();

    bool IsLocked(std::string_view iKey) const { return _current.locked.contains(iKey); }
    void SetLocked(const std::string& iKey, bool iLocked);

    void Commit();
    /// Back to the last commit, with this process's changes as they stood then.
    void Rollback();
    /// Commits, then carries this process's own changes over to what the file holds now, which other processes may
    /// have saved since: every write, removal, lock and unlock since its last save, whatever the key held before, and
    /// its resets. Writing the value that this process's copy holds already, or locking a key that it holds locked,
    /// is no change. Of a key that two processes changed, the later save wins; a key that another
    /// process has locked since is left alone. The merged contents then become this process's copy. A damaged file
    /// is set aside, and the whole copy saved in its place; a file that cannot be read fails the save and stays, and
    /// so does an odd lock (anything but a regular file of its own). Through a link, the file that it names is
    /// saved, and locked beside itself. The new file reaches the disk before it replaces the old one, and so do the
    /// folders that the save makes for it; a save that fails leaves the old file whole and says why in one line on
    /// standard error.
    HRESULT Save();

private:
    template <class Values, class Output, class Convert>
    int Read(std::string_view iKey, Output* oValues, int iCount, Convert iConvert) const {
        const Values* values = Find<Values>(iKey);
        if (!values || values->empty() || !oValues || iCount < 1) return E_FAIL;
        const int count = std::min(iCount, static_cast<int>(values->size()));
        for (int i = 0; i < count; ++i) oValues[i] = iConvert((*values)[i]);
        return count;
    }

    /// What reading the file found. No file holds no settings; only bytes that were read whole and do not parse are
    /// damage, and a file that could not be read whole is neither.
    struct Reading {
        enum Found { kSettings, kDamage, kFailure } found;
        SettingContents contents;
        std::string failure;  ///< Why the file could not be read.
    };

    const Setting* FindSetting(std::string_view iKey) const;
    /// Reports, but never sets aside, a file that cannot be read: this process then starts from no settings.
    SettingContents Load() const;
    /// iUnflushedFolder: why a folder that this save made may yet be lost in a crash.
    HRESULT SaveLocked(const std::filesystem::path& iFile, std::error_code iUnflushedFolder);
    static Reading ReadFile(const std::filesystem::path& iFile);
    void MergeOwnChanges(SettingContents& ioContents) const;
    /// Reports the damage, and moves the file out of the way when it may; false when it stays.
    static bool SetDamagedFileAside(const std::filesystem::path& iFile, bool iMayMove);

    std::filesystem::path _file;
    SettingContents _current;
    SettingContents _committed;
    SettingContents _stored;  ///< The file as this process last read or saved it.
    /// The keys that this process wrote or removed since it last saved, and as they stood at the last commit.
    std::set<std::string, std::less<>> _changed;
    std::set<std::string, std::less<>> _committedChanged;
    /// Likewise, the keys that this process locked or unlocked.
    std::set<std::string, std::less<>> _changedLocks;
    std::set<std::string, std::less<>> _committedChangedLocks;
    /// Likewise, the keys that this process wrote only for want of a value.
    std::set<std::string, std::less<>> _writtenIfAbsent;
    std::set<std::string, std::less<>> _committedWrittenIfAbsent;
};

}  // namespace vuxhost
