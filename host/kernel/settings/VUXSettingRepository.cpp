/*
 * Offers typed reads and writes of numbers, texts and objects on the SettingStore of a given name.
 * Numbers and texts go straight to the store, while a codec chosen by class turns an object into a
 * record and back. Reads and writes answer how many values they moved, or E_FAIL. Writes change
 * the store in memory, and SaveRepository carries them to the file. Keys must not be null, since
 * the store takes them as std::string_view.
 */
#include "host/kernel/settings/VUXSettingRepository.h"

#include "host/kernel/VUXImmortal.h"
#include "host/kernel/settings/MarshallingCodec.h"
#include "host/kernel/settings/SettingStore.h"

using namespace vuxhost;

namespace {

using Codecs = std::map<std::string, VUXSettingCodec, std::less<>>;

// Climbs from the object's own class through its bases, so the nearest registered class wins. Only
// a null object gives null. A std::map does not move its elements, so the pointer survives later
// registrations.
const VUXSettingCodec* CodecOf(const VUXBaseUnknown* iObject) {
    const Codecs& codecs = VUXImmortal<Codecs>();
    for (const VUXMetaClass* meta = iObject ? iObject->GetMetaObject() : nullptr; meta; meta = meta->GetBase()) {
        if (const auto found = codecs.find(meta->IsA()); found != codecs.end()) return &found->second;
    }
    return iObject ? &kMarshallingCodec : nullptr;
}

template <class Number>
int WriteNumbers(SettingStore& ioStore, const char* iKey, const Number* iValues, int iCount) {
    // A float widens to double exactly: 0.1f is kept as 0.10000000149011612 and narrows back to
    // the same float.
    return iValues && iCount > 0 && ioStore.Write(iKey, SettingNumbers(iValues, iValues + iCount)) ? iCount : E_FAIL;
}

template <class Text>
int WriteText(SettingStore& ioStore, const char* iKey, const Text* iText) {
    return iText && ioStore.Write(iKey, SettingTexts{iText->Bytes()}) ? 1 : E_FAIL;
}

}  // namespace

void VUXRegisterSettingCodec(const char* iClassName, VUXSettingCodec iCodec) {
    // A second codec for the same class replaces the first.
    VUXImmortal<Codecs>()[iClassName] = iCodec;
}

VUXImplementClass(VUXSettingRepository, VUXBaseUnknown);

VUXSettingRepository* VUXSettingRepository::GetRepository(const char* iName, int, int, const char*) {
    SettingStore* store = SettingStore::Open(iName);
    // Two objects of one name share one store, so each sees the other's writes before any save.
    return store ? new VUXSettingRepository(*store) : nullptr;
}

int VUXSettingRepository::ReadSetting(const char* iKey, int* oValues, int iCount) const {
    // With 1, 2, 3 stored and room for two, this answers 2 and gives no sign of the third.
    return _store.ReadNumbers(iKey, oValues, iCount);
}

int VUXSettingRepository::ReadSetting(const char* iKey, float* oValues, int iCount) const {
    return _store.ReadNumbers(iKey, oValues, iCount);
}

int VUXSettingRepository::ReadSetting(const char* iKey, VUXString* oText) const {
    return _store.ReadTexts(iKey, oText, 1);
}

int VUXSettingRepository::ReadSetting(const char* iKey, VUXUnicodeString* oText) const {
    return _store.ReadTexts(iKey, oText, 1);
}

int VUXSettingRepository::ReadSetting(const char* iKey, VUXBaseUnknown* ioObject) const {
    const auto* stored = _store.Find<SettingObject>(iKey);
    const VUXSettingCodec* codec = CodecOf(ioObject);
    // The codec is null for a null ioObject, so that test must come before IsAKindOf. An object of
    // a class derived from the stored one may read the record, one of a base class may not.
    if (!stored || !codec || !ioObject->IsAKindOf(stored->className.c_str())) return E_FAIL;
    return codec->read(stored->fields, *ioObject) ? 1 : E_FAIL;
}

int VUXSettingRepository::WriteSetting(const char* iKey, const int* iValues, int iCount, int) {
    return WriteNumbers(_store, iKey, iValues, iCount);
}

int VUXSettingRepository::WriteSetting(const char* iKey, const float* iValues, int iCount, int) {
    return WriteNumbers(_store, iKey, iValues, iCount);
}

int VUXSettingRepository::WriteSetting(const char* iKey, const VUXString* iText, int) {
    return WriteText(_store, iKey, iText);
}

int VUXSettingRepository::WriteSetting(const char* iKey, const VUXUnicodeString* iText, int) {
    return WriteText(_store, iKey, iText);
}

int VUXSettingRepository::WriteSetting(const char* iKey, const VUXBaseUnknown* iObject, int) {
    const VUXSettingCodec* codec = CodecOf(iObject);
    if (!codec) return E_FAIL;
    // The codec fills a local record, so its failure leaves the stored value untouched.
    SettingObject object{iObject->IsA(), {}};
    return codec->write(*iObject, object.fields) && _store.Write(iKey, std::move(object)) ? 1 : E_FAIL;
}

// Answers 1 or 0, not E_FAIL: 0 means that the key is absent or locked.
int VUXSettingRepository::DelAttribute(const char* iKey) { return _store.Remove(iKey); }

// After a failed save the changes stay in memory, and the next save tries them again.
HRESULT VUXSettingRepository::SaveRepository(const char*) { return _store.Save(); }
