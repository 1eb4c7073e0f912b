#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"

class VUXUnicodeString;

/// Offered by the component "VUXPrintBannerTranslatorMgr", which knows the site's banner variables.
class VUXPRT_API VUXITranslationService : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// Replaces the variables that it knows.
    virtual HRESULT TranslateText(VUXUnicodeString& ioText) = 0;
    /// The text of one variable, such as "$ConfidentialityMessage"; empty when it has none.
    virtual HRESULT GetVariableText(const VUXUnicodeString& iName, VUXUnicodeString& oText) = 0;
};
