#include "host/kernel/settings/VUXSysSettingRepository.h"

#include "host/kernel/VUXImmortal.h"
#include "host/kernel/settings/SettingStore.h"

using namespace vuxhost;

namespace {

void FillBuffer(char* oBuffer, std::string_view iText) {
    if (oBuffer) oBuffer[iText.copy(oBuffer, VUXSysSettingRepository::kBufferSize - 1)] = '\0';
}

}  // namespace

void MapLock(const VUXSettingInfo& iInfo, VUXUnicodeString& oText) { oText = iInfo.locked ? "Locked" : "Unlocked"; }

VUXSysSettingRepository* VUXSysSettingRepository::GetRepository(const char* iName, unsigned int) {
    SettingStore* store = SettingStore::Open(iName);
    if (!store) return nullptr;
    return &VUXImmortal<std::map<SettingStore*, VUXSysSettingRepository>>().try_emplace(store, *store).first->second;
}

int VUXSysSettingRepository::ReadAttr(const char* iKey, short* oValues, int iCount) const {
    return _store.ReadNumbers(iKey, oValues, iCount);
}

int VUXSysSettingRepository::ReadAttr(const char* iKey, int* oValues, int iCount) const {
    return _store.ReadNumbers(iKey, oValues, iCount);
}

int VUXSysSettingRepository::ReadAttr(const char* iKey, unsigned int* oValues, int iCount) const {
    return _store.ReadNumbers(iKey, oValues, iCount);
}

int VUXSysSettingRepository::ReadAttr(const char* iKey, float* oValues, int iCount) const {
    return _store.ReadNumbers(iKey, oValues, iCount);
}

int VUXSysSettingRepository::ReadAttr(const char* iKey, VUXUnicodeString* oTexts, int iCount) const {
    return _store.ReadTexts(iKey, oTexts, iCount);
}

HRESULT VUXSysSettingRepository::NextAttribute(char* oName, char* oValue, char* oType, int iFirst) {
    if (iFirst) _walkPosition = 0;
    if (_walkPosition >= _store.Settings().size()) return S_FALSE;

    const auto& [key, value] = _store.Settings()[_walkPosition++];
    const auto* texts = std::get_if<SettingTexts>(&value);
    FillBuffer(oName, key);
    FillBuffer(oValue, texts && !texts->empty() ? texts->front() : "");
    if (oType) *oType = texts ? 't' : std::holds_alternative<SettingNumbers>(value) ? 'n' : 'o';
    return S_OK;
}

HRESULT VUXSysSettingRepository::GetInfo(const char* iKey, VUXSettingInfo* oInfo, int) const {
    if (!oInfo) return E_POINTER;
    oInfo->locked = _store.IsLocked(iKey);
    return S_OK;
}

HRESULT VUXSysSettingRepository::Lock(const char* iKey) {
    _store.SetLocked(iKey, true);
    return S_OK;
}

HRESULT VUXSysSettingRepository::Unlock(const char* iKey) {
    _store.SetLocked(iKey, false);
    return S_OK;
}

int VUXSysSettingRepository::DelAttr(const char* iKey) { return _store.Remove(iKey); }

int VUXSysSettingRepository::WriteAttrIfAbsent(const char* iKey, int iValue) {
    return _store.WriteIfAbsent(iKey, SettingNumbers{static_cast<double>(iValue)});
}

HRESULT VUXSysSettingRepository::Commit(int) {
    _store.Commit();
    return S_OK;
}

HRESULT VUXSysSettingRepository::SaveRepository(const char*) { return _store.Save(); }

HRESULT VUXSysSettingRepository::ResetToAdminValues(const char* const*, int) {
    _store.RemoveUnlocked();
    return S_OK;
}
