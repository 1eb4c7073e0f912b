#pragma once

#include "host/kernel/VUXBaseUnknown.h"

/// The data extension through which `VUXPrintHPGL2Properties` answers `VUXMarshallableCorba`.
class VUXMarshalHPGL2Properties : public VUXBaseUnknown {
    VUXDeclareClass;

    int Marshal(int iStream, int iFlag);
    VUXBaseUnknown* Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag);
};
