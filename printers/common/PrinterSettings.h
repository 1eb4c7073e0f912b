#pragma once

#include "host/kernel/VUXRef.h"
#include "host/kernel/settings/VUXSettingRepository.h"
#include "host/kernel/settings/VUXSysSettingRepository.h"

namespace vuxprt {

/// Starts the device name of a printer whose description is kept in the settings.
inline constexpr const char* kSettingPrefix = "Setting : ";
/// What some readers take for that prefix.
inline constexpr const char* kShortSettingPrefix = "Setting :";
/// In bytes. The settings list a longer name only in part, so its description would never be found again.
inline constexpr int kMaxSettingName = VUXSysSettingRepository::kBufferSize - 1;
/// The device name that marks a printer whose description was rejected.
inline constexpr const char* kRejectedDeviceName = "empty";

inline constexpr const char* kPrintRepository = "Print";

/// The repository "Print"; null when the host has none.
inline VUXRef<VUXSettingRepository> PrintSettings() {
    return VUXAdopt(VUXSettingRepository::GetRepository(kPrintRepository));
}

/// The key in "Print" of something that belongs to one printer.
inline VUXUnicodeString PrinterKey(const VUXUnicodeString& iDeviceName, const VUXUnicodeString& iSubject) {
    return iDeviceName + "/" + iSubject;
}

}  // namespace vuxprt
