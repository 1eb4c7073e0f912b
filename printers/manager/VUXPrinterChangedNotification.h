#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXNotification.h"
#include "host/kernel/VUXUnicodeString.h"

/// Tells the subscribers of `VUXPrinterManager::PrinterNameChanged()` that a printer was renamed or removed.
class VUXPRT_API VUXPrinterChangedNotification : public VUXNotification {
    VUXDeclareClass;

    VUXPrinterChangedNotification(VUXUnicodeString iOldName, VUXUnicodeString iNewName);

    /// Empty for a removed printer that was not a described one.
    const VUXUnicodeString& GetOldName() const { return _oldName; }
    /// Empty for a removed printer.
    const VUXUnicodeString& GetNewName() const { return _newName; }

private:
    VUXUnicodeString _oldName;
    VUXUnicodeString _newName;
};
