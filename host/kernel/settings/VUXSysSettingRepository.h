#pragma once

#include <cstddef>

#include "host/kernel/VUXUnicodeString.h"

namespace vuxhost {
class SettingStore;
}

/// What the host knows about one setting.
struct VUXSettingInfo {
    bool locked = false;
};

/// "Locked" or "Unlocked".
void MapLock(const VUXSettingInfo& iInfo, VUXUnicodeString& oText);

/// The face of a repository that settings controllers read through. It belongs to the host and lives until exit.
///
/// Reads answer the number of values read, or E_FAIL with the output left alone.
class VUXSysSettingRepository {
public:
    /// The size of the buffers that NextAttribute fills.
    static constexpr std::size_t kBufferSize = 256;

    /// Null for a name that is not a plain file name. The flags are ignored.
    static VUXSysSettingRepository* GetRepository(const char* iName, unsigned int iFlags = 0);

    explicit VUXSysSettingRepository(vuxhost::SettingStore& iStore) : _store(iStore) {}

    int ReadAttr(const char* iKey, short* oValues, int iCount = 1) const;
    int ReadAttr(const char* iKey, int* oValues, int iCount = 1) const;
    int ReadAttr(const char* iKey, unsigned int* oValues, int iCount = 1) const;
    int ReadAttr(const char* iKey, float* oValues, int iCount = 1) const;
    int ReadAttr(const char* iKey, VUXUnicodeString* oTexts, int iCount = 1) const;

    /// Walks the keys in the order in which they were first written, from the start when iFirst is not 0. Name and
    /// value are cut to kBufferSize; the type is 'n' for numbers, 't' for texts and 'o' for an object, and only the
    /// first value of a text is shown. oValue and oType may be null. Answers S_FALSE at the end.
    HRESULT NextAttribute(char* oName, char* oValue, char* oType, int iFirst);

    HRESULT GetInfo(const char* iKey, VUXSettingInfo* oInfo, int iFlags = 0) const;
    /// A locked key can be neither written nor removed.
    HRESULT Lock(const char* iKey);
    HRESULT Unlock(const char* iKey);
    /// 1 when the key was removed, else 0.
    int DelAttr(const char* iKey);
    /// Writes a value that no one chose, for a key that holds none of use: the next save stores it only if the file
    /// holds no such key by then, or still the value that this process read, and otherwise brings this process the
    /// value that is stored. 1 when written, 0 for a locked key.
    int WriteAttrIfAbsent(const char* iKey, int iValue);

    /// Makes the present values those that a roll-back returns to.
    HRESULT Commit(int iFlags = 0);
    HRESULT SaveRepository(const char* iDirectory = nullptr);
    /// The administrator's values are the locked ones here, so every other key is removed.
    HRESULT ResetToAdminValues(const char* const* iKeys = nullptr, int iCount = 0);

private:
    vuxhost::SettingStore& _store;
    std::size_t _walkPosition = 0;
};
