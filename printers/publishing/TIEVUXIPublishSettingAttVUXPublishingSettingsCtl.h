#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXDictionary.h"

/// Makes the tie through which a publishing settings controller answers `VUXIPublishSettingAtt`; null without memory.
VUXPRT_API VUXIUnknown* CreateTIEVUXIPublishSettingAttVUXPublishingSettingsCtl(VUXBaseUnknown* iController,
                                                                               void* iContext);

VUXOMModule* RegisterTIEVUXIPublishSettingAttVUXPublishingSettingsCtl();
