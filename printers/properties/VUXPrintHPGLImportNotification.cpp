/*
 * Hands the stored printer name to the caller, ignoring a null pointer.
 */
#include "printers/properties/VUXPrintHPGLImportNotification.h"

VUXImplementClass(VUXPrintHPGLImportNotification, VUXNotification);

void VUXPrintHPGLImportNotification::GetPrinterName(VUXUnicodeString* oName) const {
    if (oName) *oName = _printerName;
}
