#pragma once

#include <functional>
#include <utility>

#include "host/kernel/VUXRef.h"
#include "host/kernel/settings/OBRIXSettingRepository.h"
#include "host/kernel/settings/VUXSysSettingRepository.h"

/// What the settings controllers share. They read through a repository that they keep, which may be null, and make
/// each change through a fresh automation face.
namespace vuxprt {

/// Leaves oValue alone on failure.
template <class Value>
HRESULT ReadValue(const VUXSysSettingRepository* iRepository, const VUXUnicodeString& iKey, Value& oValue) {
    Value value{};
    if (!iRepository || iRepository->ReadAttr(iKey.CStr(), &value) != 1) return E_FAIL;
    oValue = std::move(value);
    return S_OK;
}

/// Calls iVisit with every key and answers the status that ended the walk.
HRESULT WalkKeys(VUXSysSettingRepository& ioRepository, const std::function<void(const VUXUnicodeString&)>& iVisit);
bool HasKey(VUXSysSettingRepository* ioRepository, const VUXUnicodeString& iKey);

/// Null when the host gives none.
VUXRef<OBRIXSettingRepository> Automation(const char* iRepositoryName);
HRESULT WriteValue(const char* iRepositoryName, const VUXUnicodeString& iKey, const VUXVariant& iValue);
void CommitChanges(const char* iRepositoryName);
void CancelChanges(const char* iRepositoryName);

}  // namespace vuxprt
