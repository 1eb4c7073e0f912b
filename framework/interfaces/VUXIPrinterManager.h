#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXInterfaceVar.h"
#include "host/kernel/VUXLists.h"

class VUXPrinter;
class VUXPrinterDevice;
class VUXPrintImage;
class VUXPrintParameters;

/// A plug-in that brings printers of its own and prints on them. The library calls only the first operation and the
/// last two; the others serve print dialogs.
class VUXPRT_API VUXIPrinterManager : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// Appends the plug-in's printers, on which the caller takes its own references.
    virtual HRESULT GetPrinters(VUXListPtr<VUXPrinter>& oPrinters) = 0;
    virtual HRESULT GetDefaultPrinter(VUXPrinter*& oPrinter) = 0;
    virtual HRESULT SetDefaultPrinter(VUXPrinter* iPrinter) = 0;
    virtual HRESULT AddPrinter(VUXPrinter* iPrinter) = 0;
    virtual HRESULT RemovePrinter(VUXPrinter* iPrinter) = 0;
    virtual HRESULT ConfigurePrinter(VUXPrinter* iPrinter) = 0;
    virtual HRESULT TestPrinter(VUXPrinter* iPrinter) = 0;
    virtual HRESULT RefreshPrinters() = 0;
    /// Runs a whole job; only S_OK is success.
    virtual HRESULT PrintExternal(VUXPrinterDevice* iDevice, const VUXPrintParameters& iParameters,
                                  VUXPrintImage* iImage) = 0;
    /// Why the last operation failed.
    virtual HRESULT GetLastError(VUXUnicodeString& oText) = 0;
};

using VUXIPrinterManager_var = VUXInterfaceVar<VUXIPrinterManager>;
