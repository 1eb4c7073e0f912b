/*
 * Stores the library name of a plug-in driver and offers it as Unicode text or as bytes, the byte
 * accessors going through the Unicode ones. The constructor registers a pair of functions under
 * the class name, which carry the name to and from a settings field as bytes.
 */
#include "printers/properties/VUXPDPluginProperties.h"

#include "host/kernel/settings/VUXSettingCodec.h"

using Record = VUXPDPluginAttributes;

namespace {

constexpr const char* kLibraryField = "PluginLibrary";

// The downcast is unchecked, so this pair may only be registered for the class it casts to.
bool WriteSetting(const VUXBaseUnknown& iObject, VUXSettingRecord& oRecord) {
    oRecord[kLibraryField] = static_cast<const VUXPDPluginProperties&>(iObject).GetPluginLibraryEx().Bytes();
    return true;
}

// Returns false and leaves the object untouched if the field is missing or holds anything but a
// std::string.
bool ReadSetting(const VUXSettingRecord& iRecord, VUXBaseUnknown& ioObject) {
    const auto field = iRecord.find(kLibraryField);
    const std::string* library = field == iRecord.end() ? nullptr : std::get_if<std::string>(&field->second);
    if (library) static_cast<VUXPDPluginProperties&>(ioObject).SetPluginLibraryEx(*library);
    return library != nullptr;
}

}  // namespace

VUXImplementClass(VUXPDPluginProperties, VUXBaseUnknown);

VUXPDPluginProperties::VUXPDPluginProperties() {
    // The settings keep the other driver properties in their marshalled form, which these do not have.
    VUXRegisterSettingCodec(ClassName(), {WriteSetting, ReadSetting});
}

VUXPDPluginProperties::~VUXPDPluginProperties() = default;

VUXUnicodeString VUXPDPluginProperties::GetPluginLibraryEx() const { return _record.Get(&Record::library); }

void VUXPDPluginProperties::SetPluginLibraryEx(const VUXUnicodeString& iLibrary) {
    _record.Set(&Record::library, iLibrary);
}

VUXString VUXPDPluginProperties::GetPluginLibrary() const { return GetPluginLibraryEx().Bytes(); }

void VUXPDPluginProperties::SetPluginLibrary(const VUXString& iLibrary) { SetPluginLibraryEx(iLibrary.Bytes()); }
