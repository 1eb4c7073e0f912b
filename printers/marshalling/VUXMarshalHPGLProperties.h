#pragma once

#include "host/kernel/VUXBaseUnknown.h"

/// The data extension through which `VUXPrintHPGLProperties` answers `VUXMarshallableCorba`.
class VUXMarshalHPGLProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    int Marshal(int iStream, int iFlag);
    VUXBaseUnknown* Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag);
};
