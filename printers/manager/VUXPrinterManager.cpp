#include "printers/manager/VUXPrinterManager.h"

#include <algorithm>

#include "framework/interfaces/VUXIPrinterManager.h"
#include "printers/manager/VUXPrintersSettingsCtl.h"

VUXImplementClass(VUXPrinterManager, VUXBaseUnknown);

bool VUXPrinterManager::_isOK = false;
int VUXPrinterManager::_defaultPrinter = 0;
bool VUXPrinterManager::_isDefaultPrinterChosen = false;
VUXPrintUnit VUXPrinterManager::_defaultUnit = kUnitMillimetre;
std::unique_ptr<VUXPrintParameters> VUXPrinterManager::_defaultParameters;
std::vector<VUXRef<VUXPrinter>> VUXPrinterManager::_printerList;
VUXPrinterManager* VUXPrinterManager::_instance = nullptr;
bool VUXPrinterManager::_isPlugInFound = false;
VUXRef<VUXIPrinterManager> VUXPrinterManager::_pIPrinterManager;
VUXRef<VUXPrintersSettingsCtl> VUXPrinterManager::_pPrintersSettingsCtl;
VUXListValVUXUnicodeString VUXPrinterManager::_groupNames;
VUXListValVUXUnicodeString VUXPrinterManager::_printerNamesByGroup;
VUXListValVUXUnicodeString VUXPrinterManager::_queueList;
std::deque<std::string> VUXPrinterManager::_env;

VUXPrinterManager::VUXPrinterManager() {
    _instance = this;
    _pPrintersSettingsCtl = VUXMakeRef<VUXPrintersSettingsCtl>();
    // Statics die in the reverse order of their making, and the destructor still stores parameters.
    const VUXPrintParameters staticsOfParametersComeFirst;
}

VUXPrinterManager::~VUXPrinterManager() {
    End();
    _pPrintersSettingsCtl.Reset();
    _pIPrinterManager.Reset();
    _env.clear();
}

VUXPrinterManager* VUXPrinterManager::GetInstance() {
    static VUXPrinterManager instance;
    return _instance;
}

void VUXPrinterManager::Begin(const char*) {
    if (_isOK) return;
    GetInstance();
    // At once, because the readers, the plug-in and subscribers all call back.
    _isOK = true;
    _defaultParameters = std::make_unique<VUXPrintParameters>();

    GetIPrinterManager();
    const bool isDefaultPrinterStored = ReadPrinterList();
    if (_defaultPrinter < 1 || _defaultPrinter > GetPrinterCount()) _defaultPrinter = 1;

    ReadDefaultParameters();
    if (!_printerList.empty()) {
        _defaultParameters->SetCurrentForm(GetDefaultPrinter().GetDefaultForm());
        WriteDefaultParameters();
    } else if (isDefaultPrinterStored) {
        // Without a printer nothing is written back now, but an index stored on purpose cannot wait for the end: saved
        // then, it would undo what another process chose meanwhile.
        SaveStoredChoices();
    }
    for (const VUXRef<VUXPrinter>& printer : _printerList) {
        printer->RetrieveScript();
        printer->RetrieveGenerator();
    }
}

void VUXPrinterManager::End() {
    if (!_isOK) return;
    WriteChangedDefaultParameters();
    _printerList.clear();
    _queueList.RemoveAll();
    _isOK = false;
    _defaultParameters.reset();
    _pIPrinterManager.Reset();
    _isPlugInFound = false;
}

const char* VUXPrinterManager::PrinterChanged() { return "PrinterManager : printer list modified"; }

const char* VUXPrinterManager::ExtendedOptionsInfoChanged() {
    return "PrinterManager : extended options info modified";
}

const char* VUXPrinterManager::PrinterNameChanged() {
    static const VUXMetaClass event("VUXPrinterManagerPrinterNameChangedEvt", VUXClassKind::Implementation,
                                    VUXNotification::MetaObject());
    return event.IsA();
}

VUXPrintersSettingsCtl* VUXPrinterManager::GetPrintersSettingsCtl() {
    GetInstance();
    return _pPrintersSettingsCtl.Get();
}

int VUXPrinterManager::GetPrinterCount() {
    Begin();
    return static_cast<int>(_printerList.size());
}

bool VUXPrinterManager::IsValidIndex(int iIndex) {
    const int count = GetPrinterCount();
    return iIndex >= 0 && iIndex < count;
}

VUXListPtrVUXPrinter VUXPrinterManager::GetPrinterList() {
    Begin();
    VUXListPtrVUXPrinter printers;
    for (const VUXRef<VUXPrinter>& printer : _printerList) printers.Append(printer.Get());
    return printers;
}

VUXPrinter& VUXPrinterManager::GetPrinterFromIndex(int iIndex) {
    if (IsValidIndex(iIndex)) return *_printerList[iIndex];
    static const VUXRef<VUXPrinter> fallback = VUXMakeRef<VUXPrinter>();
    fallback->SetDriverUnix();
    fallback->SetLanguage("EPS");
    return *fallback;
}

VUXPrinter& VUXPrinterManager::GetDefaultPrinter() { return GetPrinterFromIndex(GetDefaultPrinterIndex()); }

int VUXPrinterManager::GetDefaultPrinterIndex() {
    Begin();
    return std::max(_defaultPrinter, 1) - 1;
}

void VUXPrinterManager::SetDefaultPrinterIndex(int iIndex) {
    _defaultPrinter = IsValidIndex(iIndex) ? iIndex + 1 : 1;
    // Without any printer there is nothing to choose, and what another process chose must stay stored.
    _isDefaultPrinterChosen = !_printerList.empty();
    RetrievePrinterDescription(iIndex);
}

void VUXPrinterManager::RetrievePrinterDescription(int iIndex) {
    if (!IsValidIndex(iIndex)) return;
    RetrievePrinterDescription(*_printerList[iIndex]);
    _instance->DispatchCallbacks(PrinterChanged());
}

void VUXPrinterManager::RetrievePrinterDescription(VUXPrinter& ioPrinter) { ioPrinter.RetrieveDescription(); }

int VUXPrinterManager::GetPrinterIndex(const VUXUnicodeString& iDescription) {
    Begin();
    const auto found = std::ranges::find(_printerList, iDescription, &VUXPrinter::GetDescription);
    return found == _printerList.end() ? -1 : static_cast<int>(found - _printerList.begin());
}

VUXPrinter* VUXPrinterManager::GetPrinterFromName(const VUXUnicodeString& iDescription) {
    const int index = GetPrinterIndex(iDescription);
    return index < 0 ? nullptr : _printerList[index].Get();
}

int VUXPrinterManager::DescriptionExists(const VUXUnicodeString& iDescription) {
    return GetPrinterFromName(iDescription) != nullptr;
}

const VUXListValVUXUnicodeString& VUXPrinterManager::GetQueueList() {
    Begin();
    if (!_queueList.IsEmpty()) return _queueList;
    for (const VUXRef<VUXPrinter>& printer : _printerList) {
        if (!printer->IsDriverUnix()) _queueList.Append(printer->GetDescription());
    }
    return _queueList;
}
