#include "host/kernel/settings/OBRIXSettingRepository.h"

#include "host/kernel/settings/SettingStore.h"

using namespace vuxhost;

namespace {

/// Sorts variants into numbers and texts.
struct Gatherer {
    void operator()(double iNumber) { numbers.push_back(iNumber); }
    void operator()(const VUXUnicodeString& iText) { texts.push_back(iText.Bytes()); }

    SettingNumbers numbers;
    SettingTexts texts;
};

}  // namespace

VUXImplementClass(OBRIXSettingRepository, VUXBaseUnknown);

HRESULT OBRIXSettingRepository::Commit() {
    _store.Commit();
    return S_OK;
}

HRESULT OBRIXSettingRepository::Rollback() {
    _store.Rollback();
    return S_OK;
}

HRESULT OBRIXSettingRepository::SaveRepository() { return _store.Save(); }

HRESULT OBRIXSettingRepository::PutAttr(const VUXWideString& iKey, const VUXVariant& iValue) {
    return PutAttrArray(iKey, {iValue});
}

HRESULT OBRIXSettingRepository::PutAttrArray(const VUXWideString& iKey, const std::vector<VUXVariant>& iValues) {
    Gatherer gathered;
    for (const VUXVariant& value : iValues) std::visit(gathered, value);
    if (!gathered.numbers.empty() && !gathered.texts.empty()) return E_INVALIDARG;

    SettingValue value = gathered.texts.empty() ? SettingValue(gathered.numbers) : SettingValue(gathered.texts);
    return _store.Write(VUXUnicodeString::FromWide(iKey).Bytes(), std::move(value)) ? S_OK : E_ACCESSDENIED;
}

HRESULT VUXSysInstantiateSettingRepository(const char* iName, OBRIXSettingRepository** oRepository) {
    if (!oRepository) return E_POINTER;
    SettingStore* store = SettingStore::Open(iName);
    *oRepository = store ? new OBRIXSettingRepository(*store) : nullptr;
    return store ? S_OK : E_FAIL;
}
