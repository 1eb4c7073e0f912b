#pragma once

#include <utility>

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXNotification.h"
#include "host/kernel/VUXUnicodeString.h"

/// Carries the pen choice of an HP-GL import between the host's dialogs. The library itself never sends one.
class VUXPRT_API VUXPrintHPGLImportNotification : public VUXNotification {
    VUXDeclareClass;

    VUXPrintHPGLImportNotification() : VUXNotification(0) {}

    int GetOption() const { return _option; }
    void SetOption(int iOption) { _option = iOption; }
    void GetPrinterName(VUXUnicodeString* oName) const;
    void SetPrinterName(VUXUnicodeString iName) { _printerName = std::move(iName); }

private:
    int _option = 0;
    VUXUnicodeString _printerName;
};
