#pragma once

#include "host/kernel/settings/VUXSettingCodec.h"

namespace vuxhost {

/// Keeps any object that answers VUXMarshallableCorba, as the hexadecimal text of its stream; fails for the others.
extern const VUXSettingCodec kMarshallingCodec;

}  // namespace vuxhost
