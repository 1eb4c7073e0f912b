// Adding, renaming, removing and grouping printers.

#include <algorithm>

#include "host/kernel/VUXCatalog.h"
#include "host/kernel/VUXUuid.h"
#include "printers/common/PrinterSettings.h"
#include "printers/common/TextPieces.h"
#include "printers/manager/VUXPrinterChangedNotification.h"
#include "printers/manager/VUXPrinterManager.h"
#include "printers/manager/VUXPrintersSettingsCtl.h"

using namespace vuxprt;

namespace {

/// Bounds what a damaged count can make the reader allocate.
constexpr unsigned int kMaxGroups = 65535;

/// A long description is cut short here, for the name to fit.
VUXUnicodeString NewSettingName(const VUXUnicodeString& iDescription) {
    VUXUnicodeString name = (kSettingPrefix + VUXNewIdentifier() + "-" + iDescription).Substring(0, kMaxSettingName);
    while (std::ssize(name.Bytes()) > kMaxSettingName) name = name.Substring(0, name.Length() - 1);
    return name;
}

/// A blank and at least four digits.
VUXUnicodeString SerialNumber(int iNumber) {
    constexpr std::size_t kDigits = 4;
    const std::string digits = std::to_string(iNumber);
    return ' ' + std::string(kDigits - std::min(kDigits, digits.size()), '0') + digits;
}

void DispatchNameChange(const VUXUnicodeString& iOldName, const VUXUnicodeString& iNewName) {
    VUXPrinterChangedNotification notification(iOldName, iNewName);
    VUXPrinterManager::GetInstance()->DispatchCallbacks(VUXPrinterManager::PrinterNameChanged(), &notification);
}

}  // namespace

VUXUnicodeString VUXPrinterManager::GeneratePrinterDescriptionSettings() {
    const VUXUnicodeString stem = "Printer ";
    int number = 0;
    while (DescriptionExists(stem + SerialNumber(number))) ++number;
    const VUXUnicodeString serial = SerialNumber(number);
    return VUXCatalogMessage("VUXPrinterManagerDialog", "PrinterName", stem + serial, {serial});
}

void VUXPrinterManager::GeneratePrinterPathAndDescription(VUXUnicodeString& oPath, VUXUnicodeString& oDescription) {
    oDescription = GeneratePrinterDescriptionSettings();
    oPath = NewSettingName(oDescription);
}

int VUXPrinterManager::CreatePrinter() {
    VUXPrinter printer;
    GeneratePrinterPathAndDescription(printer._traits.deviceName, printer._traits.description);
    return CreatePrinter(printer);
}

int VUXPrinterManager::CreatePrinter(const VUXPrinter& iModel) {
    const int index = GetPrinterCount();
    _printerList.push_back(VUXMakeRef<VUXPrinter>(iModel));
    _instance->DispatchCallbacks(PrinterChanged());
    return index;
}

void VUXPrinterManager::ChangePrinterName(VUXPrinter* ioPrinter, const VUXUnicodeString& iNewName) {
    if (!ioPrinter) return;
    // The argument may be the description of the very printer that is about to be removed.
    const VUXUnicodeString newName = iNewName;
    const VUXUnicodeString oldName = ioPrinter->GetDescription();
    const VUXListPtrVUXPrinter printers = GetPrinterList();
    const auto namesake = std::ranges::find_if(
        printers, [&](const VUXPrinter* iOther) { return iOther != ioPrinter && iOther->GetDescription() == newName; });
    if (namesake != printers.end()) RemovePrinter(static_cast<int>(namesake - printers.begin()));

    _pPrintersSettingsCtl->DeletePrinterSetting(ioPrinter->GetDeviceName());
    ioPrinter->SetDeviceName(NewSettingName(newName));
    ioPrinter->SetDescription(newName);
    DispatchNameChange(oldName, newName);
}

void VUXPrinterManager::RemovePrinter(int iIndex) {
    if (!IsValidIndex(iIndex)) return;
    const VUXRef<VUXPrinter> printer = _printerList[iIndex];
    if (printer->IsDriverUnix()) {
        _pPrintersSettingsCtl->DeletePrinterSetting(printer->GetDeviceName());
        _pPrintersSettingsCtl->SaveOnDisk();
    }
    if (const auto settings = PrintSettings()) {
        settings->DelAttribute(PrinterKey(printer->GetDeviceName(), printer->GetLanguage()).CStr());
        settings->SaveRepository();
    }
    _printerList.erase(_printerList.begin() + iIndex);
    _instance->DispatchCallbacks(PrinterChanged());
    DispatchNameChange(printer->IsDriverUnix() ? printer->GetDescription() : VUXUnicodeString(), {});
}

void VUXPrinterManager::importPrinter(const VUXUnicodeString& iPath) {
    VUXPrinter& printer = GetPrinterFromIndex(CreatePrinter());
    printer.SetDriverUnix();
    printer.SetDeviceName(iPath);
    printer.RetrieveDescription();
    printer.RetrieveGenerator();
    printer.RetrieveScript();
    printer.SetDeviceName(NewSettingName(printer.GetDescription()));
    printer.SaveDescription();
}

void VUXPrinterManager::exportPrinter(unsigned int iIndex, const VUXUnicodeString& iPath) {
    if (iIndex >= static_cast<unsigned int>(GetPrinterCount())) return;
    VUXPrinter copy = *_printerList[iIndex];
    copy.SetDeviceName(iPath);
    copy.SaveDescription();
}

void VUXPrinterManager::ReadGroupList() {
    const int count = GetPrinterGroupCount();
    const auto read = [count](auto iGetTexts) {
        std::vector<VUXUnicodeString> storage(count);
        VUXUnicodeString* texts = storage.data();
        if (count > 0) (*_pPrintersSettingsCtl.*iGetTexts)(&texts, count);
        return VUXListValVUXUnicodeString(std::move(storage));
    };
    _groupNames = read(&VUXPrintersSettingsCtl::GetPrintersGroupsName);
    _printerNamesByGroup = read(&VUXPrintersSettingsCtl::GetPrintersNameByGroup);
}

void VUXPrinterManager::WriteGroupList() {
    const int count = _groupNames.Size();
    if (count == 0 || count != _printerNamesByGroup.Size()) return;
    _pPrintersSettingsCtl->SetPrintersGroupsCount(count);
    _pPrintersSettingsCtl->SetPrintersGroupsName(&_groupNames[1], count);
    _pPrintersSettingsCtl->SetPrintersNameByGroup(&_printerNamesByGroup[1], count);
}

HRESULT VUXPrinterManager::GetPrinterGroups(VUXListValVUXUnicodeString& oNames, VUXListValVUXUnicodeString& oMembers) {
    ReadGroupList();
    oNames = _groupNames;
    oMembers = _printerNamesByGroup;
    return E_FAIL;
}

HRESULT VUXPrinterManager::SetPrinterGroups(const VUXListValVUXUnicodeString& iNames,
                                            const VUXListValVUXUnicodeString& iMembers) {
    // Only a manager that has begun saves the settings when it ends.
    Begin();
    _groupNames = iNames;
    _printerNamesByGroup = iMembers;
    WriteGroupList();
    return E_FAIL;
}

int VUXPrinterManager::GetPrinterGroupCount() {
    unsigned int count = 0;
    GetPrintersSettingsCtl()->GetPrintersGroupsCount(count);
    return static_cast<int>(std::min(count, kMaxGroups));
}

void VUXPrinterManager::GetPrinterGroupNameFromIndex(int iGroup, VUXUnicodeString& oName) {
    ReadGroupList();
    if (iGroup >= 0 && iGroup < _groupNames.Size()) oName = _groupNames[iGroup + 1];
}

void VUXPrinterManager::GetPrinterGroupListFromIndex(int iGroup, VUXRawCollint& oPrinters) {
    oPrinters.RemoveAll();
    Begin();
    ReadGroupList();
    if (iGroup < 0 || iGroup >= _printerNamesByGroup.Size()) return;
    for (const std::string_view member : Split(_printerNamesByGroup[iGroup + 1].Bytes(), ';')) {
        if (const int index = GetPrinterIndex(VUXUnicodeString(member)); index >= 0) oPrinters.Append(index);
    }
}
