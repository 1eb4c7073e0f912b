#include "printers/manager/VUXPrinterChangedNotification.h"

VUXImplementClass(VUXPrinterChangedNotification, VUXNotification);

namespace {

/// Tells the host never to delete the notification.
constexpr int kOwnedBySender = -1;

}  // namespace

VUXPrinterChangedNotification::VUXPrinterChangedNotification(VUXUnicodeString iOldName, VUXUnicodeString iNewName)
    : VUXNotification(kOwnedBySender), _oldName(std::move(iOldName)), _newName(std::move(iNewName)) {}
