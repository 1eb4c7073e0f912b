#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXInterfaceVar.h"

class VUXPrintImage;
class VUXUnicodeString;

/// Offered by a drafting sheet. Devices prefer it to the other printable interfaces.
class VUXPRT_API VUXIPrintableDrafting : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// An image for the caller to release, or null. Clip mode 0 is everything, 1 the sheet, 2 the sheet's format.
    virtual VUXPrintImage* CreatePrintableImage(int iClipMode) = 0;
    /// Called once printing is over, even when there was no image.
    virtual HRESULT EndPrint() = 0;

    // For print dialogs; the library does not call these.
    virtual HRESULT GetSheetName(VUXUnicodeString& oName) = 0;
    virtual HRESULT GetSheetSize(float& oWidth, float& oHeight) = 0;
    virtual HRESULT IsDetailSheet(int& oIsDetail) = 0;
};

using VUXIPrintableDrafting_var = VUXInterfaceVar<VUXIPrintableDrafting>;
