#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXUnicodeString.h"

namespace vuxhost {
class SettingStore;
}

/// A value of the automation interfaces: a long, a float, a short or a text.
using VUXVariant = std::variant<std::int32_t, float, short, VUXUnicodeString>;

/// The automation face of a repository, which settings controllers write through.
class OBRIXSettingRepository : public VUXBaseUnknown {
    VUXDeclareClass;

    explicit OBRIXSettingRepository(vuxhost::SettingStore& iStore) : _store(iStore) {}

    virtual HRESULT Commit();
    /// Undoes every change since the last commit or save.
    virtual HRESULT Rollback();
    virtual HRESULT SaveRepository();
    /// Both fail on a locked key.
    virtual HRESULT PutAttr(const VUXWideString& iKey, const VUXVariant& iValue);
    virtual HRESULT PutAttrArray(const VUXWideString& iKey, const std::vector<VUXVariant>& iValues);

private:
    vuxhost::SettingStore& _store;
};

/// Gives the automation face of the named repository, for the caller to release.
HRESULT VUXSysInstantiateSettingRepository(const char* iName, OBRIXSettingRepository** oRepository);
