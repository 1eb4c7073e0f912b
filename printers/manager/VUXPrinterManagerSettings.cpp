// The stored choices: default printer, parameters and unit, driver properties, the plug-in and the driver table's path.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/interfaces/VUXIPrinterManager.h"
#include "framework/parameters/VUXPrintParametersStorage.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXExpandEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXImmortal.h"
#include "printers/common/PrinterSettings.h"
#include "printers/common/TextPieces.h"
#include "printers/manager/AutomatedRun.h"
#include "printers/manager/VUXPrinterManager.h"
#include "printers/manager/VUXPrintersSettingsCtl.h"

using namespace vuxprt;

namespace {

// The index under kDefaultPrinterKey is read and written here in automated runs only. Otherwise
// VUXPrintersSettingsCtl keeps it in its own repository.
constexpr const char* kVersionKey = "Version";
constexpr const char* kDefaultPrinterKey = "DefaultPrinter";
constexpr const char* kParametersKey = "DefaultParameters";
constexpr const char* kVisuParametersKey = "DefaultVisuParameters";
constexpr const char* kPlugInKey = "PlugIn";
constexpr const char* kNoPlugIn = "OBRIX";

// The layout of the stored defaults, compared by order. Below 4 no parameters are read, 4 and 5
// give parameters with fresh visualisation parameters, 6 has those under a key of their own, and 7
// has them inside the parameters.
enum SettingsVersion : int {
    kVersionWithParameters = 4,
    kVersionWithVisuParametersApart = 6,
    kCurrentVersion = 7,  ///< The parameters include the visualisation parameters.
};

/// By the host's "LENGTH" setting, from 1. The host lists the inch before the foot.
constexpr std::array kHostUnits = {
    kUnitMillimetre, kUnitMetre,           kUnitCentimetre,      kUnitKilometre,        kUnitInch,
    kUnitFoot,       kUnitFeetInches64ths, kUnitFeetInches16ths, kUnitFeetInchesDecimal};

// The environment is read once, at the first call, so a later change of the variable goes unseen.
// The result is a reference because GetIPrinterManager empties it once the name has been stored.
std::optional<VUXUnicodeString>& PlugInNameFromEnvironment() {
    static std::optional<VUXUnicodeString> name = []() -> std::optional<VUXUnicodeString> {
        if (const char* value = VUXGetEnv("VUXPrintPlugIn")) return value;
        return std::nullopt;
    }();
    return name;
}

// A name from the environment wins over the stored one. Without either, the name stays empty.
VUXUnicodeString PlugInName() {
    if (PlugInNameFromEnvironment()) return *PlugInNameFromEnvironment();
    VUXUnicodeString name;
    if (const auto settings = PrintSettings()) settings->ReadSetting(kPlugInKey, &name);
    return name;
}

void StorePlugInName(const VUXUnicodeString& iName) {
    if (const auto settings = PrintSettings()) {
        settings->WriteSetting(kPlugInKey, &iName);
        settings->SaveRepository();
    }
}

/// The default parameters as this process last read or wrote them. Another host process may save defaults of its own
/// meanwhile, so at the end only what this process changed since is written back.
std::optional<VUXSettingRecord>& LastStoredParameters() { return VUXImmortal<std::optional<VUXSettingRecord>>(); }

// Both sides of the comparison in WriteChangedDefaultParameters are made here, so a change counts
// only if it shows in the record.
std::optional<VUXSettingRecord> RecordOf(const VUXPrintParameters& iParameters) {
    return VUXPrintParametersStorage::Record(iParameters);
}

/// A NaN field is alike to a NaN field, as the settings keep them.
bool IsAlike(const std::optional<VUXSettingRecord>& iRecord, const std::optional<VUXSettingRecord>& iOther) {
    // NaN is unequal to itself, so a plain comparison would find a record with such a field
    // changed each time, and write it over what another process saved.
    const auto isAlike = [](const auto& iField, const auto& iOtherField) {
        const auto* number = std::get_if<double>(&iField.second);
        const auto* otherNumber = std::get_if<double>(&iOtherField.second);
        const bool bothNaN = number && otherNumber && std::isnan(*number) && std::isnan(*otherNumber);
        return iField.first == iOtherField.first && (bothNaN || iField.second == iOtherField.second);
    };
    // A missing record is like nothing, not even another missing one, so parameters that were
    // never recorded are written. Records of different lengths differ too.
    return iRecord && iOther && std::ranges::equal(*iRecord, *iOther, isAlike);
}

/// Where a printer's driver properties are kept; null when there is nothing to keep.
VUXRef<VUXSettingRepository> PropertiesRepository(const VUXPrinter* iPrinter, const VUXBaseUnknown* iProperties) {
    return iPrinter && iProperties && iPrinter->IsDriverUnix() ? PrintSettings() : nullptr;
}

}  // namespace

// Indices count from 1, and 0 means that none is stored. ReadPrinterList relies on that 0 to
// decide whether the Windows default may be adopted, so a failed read must leave it.
void VUXPrinterManager::ReadDefaultPrinterIndex() {
    _defaultPrinter = 0;
    if (IsAutomatedRun()) {
        if (const auto settings = PrintSettings()) settings->ReadSetting(kDefaultPrinterKey, &_defaultPrinter);
    } else if (unsigned int index = 0; SUCCEEDED(_pPrintersSettingsCtl->GetDefPrinter(index))) {
        _defaultPrinter = static_cast<int>(index);
    }
    _isDefaultPrinterChosen = false;
}

// This sets the index in the repository only. WriteDefaultParameters and
// WriteChangedDefaultParameters call SaveStoredChoices afterwards to make it last.
void VUXPrinterManager::WriteDefaultPrinterIndex() {
    if (!IsAutomatedRun()) {
        _pPrintersSettingsCtl->SetDefPrinter(static_cast<unsigned int>(_defaultPrinter));
    } else if (const auto settings = PrintSettings()) {
        // Removed first, as the printers' settings controller does, so that the choice is stored even where this
        // process read the same index before another run stored its own.
        settings->DelAttribute(kDefaultPrinterKey);
        settings->WriteSetting(kDefaultPrinterKey, &_defaultPrinter);
    }
    _isDefaultPrinterChosen = false;
}

// Which index wins is settled by the save that follows, so AdoptWindowsDefaultPrinter saves and
// then reads the index again instead of relying on its own value.
void VUXPrinterManager::WriteDefaultPrinterIndexIfAbsent() {
    if (!IsAutomatedRun()) {
        _pPrintersSettingsCtl->SetDefPrinterIfAbsent(static_cast<unsigned int>(_defaultPrinter));
    } else if (auto* settings = VUXSysSettingRepository::GetRepository(kPrintRepository)) {
        settings->WriteAttrIfAbsent(kDefaultPrinterKey, _defaultPrinter);
    }
    _isDefaultPrinterChosen = false;
}

// An index that was merely read is not written back, since another process may have stored a newer
// one.
void VUXPrinterManager::WriteChosenDefaultPrinterIndex() {
    if (_isDefaultPrinterChosen) WriteDefaultPrinterIndex();
}

// Version 0 stands for a store without a version, and then no parameters are read. With version 5
// the parameters are read and get fresh visualisation parameters; with version 6 those are read
// from kVisuParametersKey first.
void VUXPrinterManager::ReadDefaultParameters() {
    const auto settings = PrintSettings();
    if (!settings) return;
    int version = 0;
    settings->ReadSetting(kVersionKey, &version);
    if (version >= kVersionWithParameters) settings->ReadSetting(kParametersKey, _defaultParameters.get());
    if (version < kCurrentVersion) {
        auto visu = VUXMakeRef<VUXPrintVisuParameters>();
        if (version >= kVersionWithVisuParametersApart) settings->ReadSetting(kVisuParametersKey, visu.Get());
        _defaultParameters->SetVisuParameters(visu.Detach());
    }
    // Recorded after the older layouts are completed, so that completing them is no change in
    // itself: an old store keeps its layout until a parameter really changes.
    LastStoredParameters() = RecordOf(*_defaultParameters);
}

// Writes the parameters even if they are unchanged, which replaces what another process stored.
// WriteChangedDefaultParameters is the variant that spares them.
void VUXPrinterManager::WriteDefaultParameters() {
    const auto settings = PrintSettings();
    if (!settings || !_defaultParameters) return;
    const int version = kCurrentVersion;
    // The version goes with the parameters, since ReadDefaultParameters chooses by it how to read
    // them.
    settings->WriteSetting(kVersionKey, &version);
    WriteChosenDefaultPrinterIndex();
    settings->WriteSetting(kParametersKey, _defaultParameters.get());
    LastStoredParameters() = RecordOf(*_defaultParameters);
    SaveStoredChoices();
}

void VUXPrinterManager::WriteChangedDefaultParameters() {
    const auto settings = PrintSettings();
    if (!settings || !_defaultParameters) return;
    WriteChosenDefaultPrinterIndex();
    if (!IsAlike(RecordOf(*_defaultParameters), LastStoredParameters())) {
        const int version = kCurrentVersion;
        settings->WriteSetting(kVersionKey, &version);
        settings->WriteSetting(kParametersKey, _defaultParameters.get());
        LastStoredParameters() = RecordOf(*_defaultParameters);
    }
    // Saved even when the parameters are alike, because the printer index may have been written
    // above.
    SaveStoredChoices();
}

// Two stores are saved, because the default printer's index lies in the one or the other,
// depending on IsAutomatedRun.
void VUXPrinterManager::SaveStoredChoices() {
    if (const auto settings = PrintSettings()) settings->SaveRepository();
    _pPrintersSettingsCtl->SaveOnDisk();
}

// The reference leads to the manager's own parameters. Changes made through it count at once in
// this process, but are stored only by a later write.
VUXPrintParameters& VUXPrinterManager::GetDefaultParameters() {
    Begin();
    return *_defaultParameters;
}

void VUXPrinterManager::SetDefaultParameters(const VUXPrintParameters& iParameters) {
    GetDefaultParameters() = iParameters;
    WriteDefaultParameters();
}

void VUXPrinterManager::SaveDefaultParameters() { WriteDefaultParameters(); }

// The host is asked at each call, and its answer replaces a unit given to SetDefaultUnit before.
VUXPrintUnit VUXPrinterManager::GetDefaultUnit() {
    int length = 1;
    if (const auto host = VUXAdopt(VUXSettingRepository::GetRepository("cke"))) host->ReadSetting("LENGTH", &length);
    // A setting of 6 takes kHostUnits[5], the foot. Values outside 1 to 9, such as 0 or 10, give
    // millimetres.
    SetDefaultUnit(length >= 1 && length <= std::ssize(kHostUnits) ? kHostUnits[length - 1] : kUnitMillimetre);
    return _defaultUnit;
}

void VUXPrinterManager::SetDefaultUnit(VUXPrintUnit iUnit) {
    Begin();
    _defaultUnit = iUnit;
}

// The key joins device name and language, so one device keeps separate properties for each
// language. For a printer without a Unix driver nothing is read, and ioProperties stays as it was.
void VUXPrinterManager::ReadPrinterProperties(const VUXPrinter* iPrinter, VUXBaseUnknown* ioProperties) {
    if (const auto settings = PropertiesRepository(iPrinter, ioProperties)) {
        settings->ReadSetting(PrinterKey(iPrinter->GetDeviceName(), iPrinter->GetLanguage()).CStr(), ioProperties);
    }
}

void VUXPrinterManager::WritePrinterProperties(const VUXPrinter* iPrinter, VUXBaseUnknown* iProperties) {
    if (const auto settings = PropertiesRepository(iPrinter, iProperties)) {
        settings->WriteSetting(PrinterKey(iPrinter->GetDeviceName(), iPrinter->GetLanguage()).CStr(), iProperties);
        settings->SaveRepository();
    }
}

// The plug-in is created at the first call that finds its name in the dictionary. After that the
// kept pointer is returned, even if it is null; until then each call looks the name up again.
VUXIPrinterManager* VUXPrinterManager::GetIPrinterManager() {
    GetInstance();
    if (_isPlugInFound) return _pIPrinterManager.Get();

    const VUXUnicodeString name = PlugInName();
    if (name == kNoPlugIn) {
        StorePlugInName(name);
        // The choice of no plug-in is stored by now, so later calls go by the stored name and no
        // longer by the environment.
        PlugInNameFromEnvironment().reset();
    } else if (VUXFillDictionary::FindTie(name.CStr(), VUXIPrinterManager::ClassId())) {
        // Before it is created, since a plug-in may use the manager while it starts.
        _isPlugInFound = true;
        const auto component = VUXAdopt(static_cast<VUXBaseUnknown*>(VUXCreateExternalObject(name.CStr())));
        _pIPrinterManager = VUXQuery<VUXIPrinterManager>(component.Get());
        // Stored only for a name that the dictionary knows, so an unknown one does not replace the
        // stored choice.
        StorePlugInName(name);
    }
    return _pIPrinterManager.Get();
}

// An explicit setting wins; without one the file is sought in the printers' folder. The result is
// empty when neither leads to a path.
void VUXPrinterManager::GetDriverCfgPath(VUXUnicodeString& oPath) {
    VUXUnicodeString stored;
    GetPrintersSettingsCtl()->GetDriverCfgPath(stored);
    if (stored.IsEmpty()) {
        // A bare file name would let the current directory decide which libraries are loaded.
        oPath = PrintersPath().IsEmpty() ? VUXUnicodeString() : VUXMakePath(PrintersPath(), "Drivers.cfg");
        return;
    }
    // Expanded before it is split, since a variable may itself hold several places. The pieces are
    // views into this text, which must therefore outlive them.
    const VUXUnicodeString expanded = VUXExpandEnvironment(stored);
    const std::vector<std::string_view> places = Split(expanded.Bytes(), ';');
    std::string_view chosen;
    // Of "A;B" the last place, B, is taken, or A when the switch is set.
    if (!places.empty()) chosen = IsSwitchSet("PRINTER_CREATION_DIR_FIRST") ? places.front() : places.back();
    oPath = VUXGetRealPath(VUXUnicodeString(chosen)).value_or(VUXUnicodeString());
}
