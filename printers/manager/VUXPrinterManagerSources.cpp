// Where the printer list comes from, and which of its printers is the default one.

#include <algorithm>
#include <array>
#include <ranges>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/interfaces/VUXIPrinterManager.h"
#include "host/kernel/VUXFiles.h"
#include "printers/common/PrinterSettings.h"
#include "printers/manager/AutomatedRun.h"
#include "printers/manager/VUXPrinterManager.h"
#include "printers/manager/VUXPrintersSettingsCtl.h"
#include "printers/spooler/SpoolerPrinter.h"

using namespace vuxprt;

namespace {

using Printers = std::vector<VUXRef<VUXPrinter>>;

constexpr const char* kHarnessPrinter = "Microsoft Print to PDF";

/// The Windows default printer is looked up once in a process at most.
bool windowsDefaultPending = true;

struct Sources {
    bool windows = false;
    bool described = false;
    bool external = false;
};

Sources SourcesOfListMode() {
    const char* mode = VUXGetEnv("VUXPrinterListMode");
    switch (mode ? *mode : '\0') {
        case '1':
            return {.external = true};
        case '2':
            return {.windows = true, .described = true};
        case '3':
            return {.described = true};
        case '4':
            return {.windows = true, .external = true};
        default:
            return {.windows = true, .described = true, .external = true};
    }
}

/// Of printers with equal descriptions, the one read last comes first. Stored indices rely on that order.
void SortByDescription(Printers& ioPrinters) {
    std::ranges::reverse(ioPrinters);
    std::ranges::stable_sort(
        ioPrinters, {}, [](const VUXRef<VUXPrinter>& iPrinter) { return iPrinter->GetDescription().Uppercased(); });
}

bool IsHiddenFromHarness(const VUXUnicodeString& iName) {
    static const bool keepsAll = IsSwitchSet("VUXQTRKeepAllWindowsPrinters");
    return IsUnderTestHarness() && !keepsAll && iName != kHarnessPrinter;
}

struct StoredDescription {
    VUXUnicodeString deviceName;
    bool isLocked = false;
};

bool IsDescriptionFile(std::string_view iName) {
    return std::ranges::any_of(std::array<std::string_view, 3>{".plot_cfg", ".xml", ".XML"},
                               [&](std::string_view iEnding) { return iName != iEnding && iName.ends_with(iEnding); });
}

void AppendDescriptionFiles(std::vector<StoredDescription>& ioFound, const VUXUnicodeString& iFolder) {
    for (const VUXUnicodeString& name : VUXListFiles(iFolder)) {
        if (IsDescriptionFile(name.Bytes())) ioFound.push_back({VUXMakePath(iFolder, name)});
    }
}

void AppendDescriptionSettings(std::vector<StoredDescription>& ioFound, VUXPrintersSettingsCtl& ioSettings) {
    std::array<VUXUnicodeString, VUXPrintersSettingsCtl::kMaxPrinterSettings> storage;
    VUXUnicodeString* names = storage.data();
    int count = 0;
    ioSettings.GetPrinterSettingNames(&names, count);
    for (const VUXUnicodeString& name : storage | std::views::take(count)) {
        unsigned char lock = VUXPrintersSettingsCtl::kUnlocked;
        ioSettings.GetLockState(name, lock);
        ioFound.push_back({name, lock != VUXPrintersSettingsCtl::kUnlocked});
    }
}

}  // namespace

bool VUXPrinterManager::ReadPrinterList() {
    const Sources sources = SourcesOfListMode();
    bool isSpoolerListed = false;
    if (sources.windows) {
        isSpoolerListed = ReadWindowsPrinterList();
    } else {
        _printerList.clear();
    }
    if (sources.described) ReadNorrowPrinterList();
    if (sources.external && _pIPrinterManager) ReadExternalPrinterList();
    SortByDescription(_printerList);

    if (!PrintSettings()) return false;
    ReadDefaultPrinterIndex();
    bool isIndexStored = false;
    if (sources.windows) {
        // A spooler that lists nothing, stopped perhaps, has no default to find, and the first printer of what is left
        // would be stored as the user's choice for every later process. The look-up waits for a spooler that answers.
        const bool mayAdoptWindowsDefault = _defaultPrinter == 0 && windowsDefaultPending && isSpoolerListed;
        isIndexStored = mayAdoptWindowsDefault && AdoptWindowsDefaultPrinter();
    } else if (sources.external) {
        _defaultPrinter = 1;
        _pPrintersSettingsCtl->SetDefPrinter(1);
        isIndexStored = true;
    }
    if (!_pIPrinterManager || !windowsDefaultPending) RetrievePrinterDescription(std::max(_defaultPrinter, 0) - 1);
    return isIndexStored;
}

bool VUXPrinterManager::AdoptWindowsDefaultPrinter() {
    const auto found = std::ranges::find(_printerList, WindowsDefaultPrinterName(), &VUXPrinter::GetDeviceName);
    const int windowsDefault = found == _printerList.end() ? 1 : static_cast<int>(found - _printerList.begin()) + 1;
    // This process's copy of the settings may be older than what other processes stored, and they may store a choice
    // until the very moment that this process's save takes the store's lock. So the save alone decides: it stores the
    // Windows default only where no index is stored by then, and what it finds stored becomes the default here.
    _defaultPrinter = windowsDefault;
    WriteDefaultPrinterIndexIfAbsent();
    SaveStoredChoices();
    ReadDefaultPrinterIndex();
    if (_defaultPrinter != 0 && _defaultPrinter != windowsDefault) return false;
    windowsDefaultPending = false;
    // A key locked without a value keeps none, yet the Windows default is still this process's own.
    if (_defaultPrinter != 0) return true;
    _defaultPrinter = windowsDefault;
    return false;
}

bool VUXPrinterManager::ReadWindowsPrinterList() {
    const std::optional<std::vector<SpoolerEntry>> entries = EnumerateSpoolerPrinters();
    if (!entries) return false;
    Printers printers;
    for (const SpoolerEntry& entry : *entries) {
        if (IsHiddenFromHarness(entry.name)) continue;
        const VUXRef<VUXPrinter>& printer = printers.emplace_back(VUXMakeRef<VUXPrinter>());
        printer->SetDeviceName(entry.name);
        printer->SetDescription(entry.name);
        printer->_traits.isLocal = entry.isLocal;

        const auto known =
            std::ranges::find(_printerList.rbegin(), _printerList.rend(), entry.name, &VUXPrinter::GetDeviceName);
        if (known != _printerList.rend()) printer->_deviceMode = std::move((*known)->_deviceMode);
    }
    _printerList = std::move(printers);
    return !entries->empty();
}

void VUXPrinterManager::ReadNorrowPrinterList() {
    std::vector<StoredDescription> descriptions;
    if (IsAutomatedRun()) AppendDescriptionFiles(descriptions, RetrieveXMLFilesPath());
    AppendDescriptionSettings(descriptions, *_pPrintersSettingsCtl);

    for (const StoredDescription& description : descriptions) {
        auto printer = VUXMakeRef<VUXPrinter>();
        printer->SetDeviceName(description.deviceName);
        printer->SetDriverUnix();
        if (description.isLocked) printer->SetLock();
        printer->RetrieveNorrowDescription();

        const VUXUnicodeString& name = printer->GetDeviceName();
        if (name != kRejectedDeviceName && std::ranges::count(_printerList, name, &VUXPrinter::GetDeviceName) == 0) {
            _printerList.push_back(std::move(printer));
        }
    }
}

void VUXPrinterManager::ReadExternalPrinterList() {
    VUXListPtrVUXPrinter printers;
    if (_pIPrinterManager->GetPrinters(printers) != S_OK) {
        // Nobody is shown the reason, but the plug-in expects it to be collected.
        VUXUnicodeString reason;
        _pIPrinterManager->GetLastError(reason);
        return;
    }
    for (VUXPrinter* printer : printers) {
        if (!printer) continue;
        printer->SetExternal();
        _printerList.push_back(VUXRetain(printer));
    }
}

VUXUnicodeString VUXPrinterManager::RetrieveXMLFilesPath() {
    const VUXUnicodeString& path = PrintersPath();
    const bool isTheFolder = path.Bytes().ends_with("\\Printers") || path.Bytes().ends_with("/Printers");
    return isTheFolder || !VUXFileExists(path) ? path : VUXMakePath(path, "Printers");
}
