#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXDictionary.h"

/// Makes the tie through which a print image answers `VUXIPrintable`.
VUXPRT_API VUXIUnknown* CreateTIEVUXIPrintableVUXPrintImage(VUXBaseUnknown* iImage, void* iContext);

VUXOMModule* RegisterTIEVUXIPrintableVUXPrintImage();
