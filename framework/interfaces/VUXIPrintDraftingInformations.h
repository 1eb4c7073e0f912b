#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"

class VUXUnicodeString;

/// What a drafting object tells about itself beside `VUXIPrintableDrafting`.
class VUXPRT_API VUXIPrintDraftingInformations : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// For print dialogs; the library does not call it.
    virtual HRESULT GetStandardName(VUXUnicodeString& oName) = 0;
    /// The ratio that the texts in stroke fonts of this object are printed with.
    virtual HRESULT GetStrokeFontPrintRatio(double& oRatio) = 0;
};
