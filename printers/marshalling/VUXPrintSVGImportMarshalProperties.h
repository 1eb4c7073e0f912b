#pragma once

#include "host/kernel/VUXBaseUnknown.h"

/// The data extension through which `VUXPrintSVGImportProperties` answers `VUXMarshallableCorba`.
class VUXPrintSVGImportMarshalProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    int Marshal(int iStream, int iFlag);
    VUXBaseUnknown* Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag);
};
