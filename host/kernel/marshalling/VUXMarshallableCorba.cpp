#include "host/kernel/marshalling/VUXMarshallableCorba.h"

VUXImplementInterface(VUXMarshallableCorba, 0x5A1C0E01, 0x4D52, 0, {0x02, 0x80, 0x03, 0x0B, 0, 0, 0, 0});
VUXImplementInterface(VUXSerialize, 0x5A1C0E02, 0x4D52, 0, {0x02, 0x80, 0x03, 0x0B, 0, 0, 0, 0});
VUXImplementInterface(VUXCreateCorba, 0x5A1C0E03, 0x4D52, 0, {0x02, 0x80, 0x03, 0x0B, 0, 0, 0, 0});
