#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXInterfaceVar.h"

class VUXPrintImage;

/// Offered by a host object that prints as one image.
class VUXPRT_API VUXIPrintable : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// An image for the caller to release, or null.
    virtual VUXPrintImage* CreatePrintableImage() = 0;
};

using VUXIPrintable_var = VUXInterfaceVar<VUXIPrintable>;
