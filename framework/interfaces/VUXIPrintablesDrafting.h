#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"

class VUXPrintImage;

/// Offered by a drafting document of several sheets, for print dialogs; the library does not call it.
class VUXPRT_API VUXIPrintablesDrafting : public VUXBaseUnknown {
    VUXDeclareInterface;

    virtual VUXPrintImage* CreatePrintableImage(int iSheet, int iClipMode) = 0;
    virtual HRESULT EndPrint() = 0;
    virtual HRESULT GetSheetCount(int& oCount) = 0;
    virtual HRESULT GetCurrentSheet(int& oSheet) = 0;
};
