#pragma once

#include <map>
#include <string>
#include <variant>

#include "host/kernel/VUXBaseUnknown.h"

/// An object as the settings keep it: named numbers and texts.
using VUXSettingRecord = std::map<std::string, std::variant<double, std::string>, std::less<>>;

/// Turns the objects of one class into records and back, from outside the class. Both answer false on failure; a
/// reader that fails should leave the object alone.
struct VUXSettingCodec {
    bool (*write)(const VUXBaseUnknown& iObject, VUXSettingRecord& oRecord);
    bool (*read)(const VUXSettingRecord& iRecord, VUXBaseUnknown& ioObject);
};

/// Hands the store the codec for a class and those derived from it. An object takes that of its nearest class.
void VUXRegisterSettingCodec(const char* iClassName, VUXSettingCodec iCodec);
