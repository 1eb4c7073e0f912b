#pragma once

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXUnicodeString.h"

namespace vuxhost {
class SettingStore;
}

/// The plain face of a settings repository, which is the file "<name>.json" in $XDG_CONFIG_HOME/vuxprt.
///
/// Reads and writes answer the number of values, or E_FAIL; a failed read leaves its output alone. A write is seen at
/// once through every face, and by other processes once it is saved. A save keeps what other processes saved
/// meanwhile, and only then does this process see it.
class VUXSettingRepository : public VUXBaseUnknown {
    VUXDeclareClass;

    /// A handle for the caller to release; null for a name that is not a plain file name. The further arguments are
    /// ignored.
    static VUXSettingRepository* GetRepository(const char* iName, int iAdministrator = 0, int iShared = 1,
                                               const char* iDirectory = nullptr);

    int ReadSetting(const char* iKey, int* oValues, int iCount = 1) const;
    int ReadSetting(const char* iKey, float* oValues, int iCount = 1) const;
    int ReadSetting(const char* iKey, VUXString* oText) const;
    int ReadSetting(const char* iKey, VUXUnicodeString* oText) const;
    /// Fills an object of the class that was stored, through its codec (VUXSettingCodec.h) or else by unmarshalling.
    int ReadSetting(const char* iKey, VUXBaseUnknown* ioObject) const;

    int WriteSetting(const char* iKey, const int* iValues, int iCount = 1, int iFlags = 0);
    int WriteSetting(const char* iKey, const float* iValues, int iCount = 1, int iFlags = 0);
    int WriteSetting(const char* iKey, const VUXString* iText, int iFlags = 0);
    int WriteSetting(const char* iKey, const VUXUnicodeString* iText, int iFlags = 0);
    int WriteSetting(const char* iKey, const VUXBaseUnknown* iObject, int iFlags = 0);

    /// 1 when the key was removed, else 0.
    int DelAttribute(const char* iKey);
    HRESULT SaveRepository(const char* iDirectory = nullptr);

private:
    explicit VUXSettingRepository(vuxhost::SettingStore& iStore) : _store(iStore) {}

    vuxhost::SettingStore& _store;
};
