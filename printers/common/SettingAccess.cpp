/*
 * Key searches walk a repository that the caller hands in, while each write, commit or rollback
 * fetches an automation object by name and releases it on return. WriteValue does not commit; that
 * takes a separate call of CommitChanges.
 */
#include "printers/common/SettingAccess.h"

#include <array>

namespace vuxprt {

HRESULT WalkKeys(VUXSysSettingRepository& ioRepository, const std::function<void(const VUXUnicodeString&)>& iVisit) {
    std::array<char, VUXSysSettingRepository::kBufferSize> key = {};
    std::array<char, VUXSysSettingRepository::kBufferSize> value = {};
    char type = 0;
    for (bool first = true;; first = false) {
        const HRESULT status = ioRepository.NextAttribute(key.data(), value.data(), &type, first);
        // Any status but S_OK ends the walk, S_FALSE included, so callers must tell a normal end
        // from an error.
        if (status != S_OK) return status;
        iVisit(key.data());
    }
}

bool HasKey(VUXSysSettingRepository* ioRepository, const VUXUnicodeString& iKey) {
    bool found = false;
    // The visitor cannot stop the walk, so an earlier match has to survive the keys that follow.
    if (ioRepository) WalkKeys(*ioRepository, [&](const VUXUnicodeString& iName) { found = found || iName == iKey; });
    return found;
}

VUXRef<OBRIXSettingRepository> Automation(const char* iRepositoryName) {
    OBRIXSettingRepository* repository = nullptr;
    return SUCCEEDED(VUXSysInstantiateSettingRepository(iRepositoryName, &repository)) ? VUXAdopt(repository) : nullptr;
}

HRESULT WriteValue(const char* iRepositoryName, const VUXUnicodeString& iKey, const VUXVariant& iValue) {
    const auto automation = Automation(iRepositoryName);
    return automation ? automation->PutAttr(iKey.ToWide(), iValue) : E_FAIL;
}

void CommitChanges(const char* iRepositoryName) {
    if (const auto automation = Automation(iRepositoryName)) automation->Commit();
}

void CancelChanges(const char* iRepositoryName) {
    const auto automation = Automation(iRepositoryName);
    // Commits only after a rollback that succeeded.
    if (automation && SUCCEEDED(automation->Rollback())) automation->Commit();
}

}  // namespace vuxprt
