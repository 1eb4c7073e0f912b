#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"

class VUXUnicodeString;

/// Carries a text from a drafting object to a generator that writes SVG; both offer it.
class VUXPRT_API VUXIPrintDraftingSVGInformations : public VUXBaseUnknown {
    VUXDeclareInterface;

    virtual HRESULT SetSVGInformations(VUXUnicodeString& iInformations) = 0;
    virtual HRESULT GetSVGInformations(VUXUnicodeString& oInformations) = 0;
};
