#include "framework/diagnostics/VUXPrintLogManager.h"

#include <span>
#include <string>
#include <utility>

#include "framework/diagnostics/JobVariables.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXNumbers.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXTime.h"
#include "printers/device/VUXPrinterDevice.h"
#include "printers/manager/VUXPrinterManager.h"

namespace {

/// The names that scripts know, by the value of the enumerator.
constexpr const char* kOrientationNames[] = {"PORTRAIT", "LANDSCAPE"};
constexpr const char* kUnitNames[] = {"MM", "METER", "CM", "KM", "FOOT", "INCH", "F_I_F64", "F_I_F16", "F_I_DEC"};

/// The log tells who printed what, so a new one is its owner's alone. Another user's link, file or pipe in a shared
/// folder takes no record, and no pipe keeps the job waiting unless it is the user's own.
VUXOpenedOutput OpenToAppend(const VUXUnicodeString& iPath) {
    return VUXOpenOutput(iPath, VUXOutputStart::Append, VUXOutputAccess::Owner);
}

}  // namespace

VUXPrintLogManager* VUXPrintLogManager::_instance = nullptr;

VUXPrintLogManager* VUXPrintLogManager::GetInstance() {
    if (!_instance) _instance = new VUXPrintLogManager;
    return _instance;
}

void VUXPrintLogManager::DestroyInstance() { delete std::exchange(_instance, nullptr); }

void VUXPrintLogManager::BeginPrintout(const VUXUnicodeString& iDocument, const VUXPrintDevice& iDevice,
                                       const VUXPrintParameters& iParameters) {
    VUXPrintParameters::operator=(iParameters);
    _document = iDocument;
    _user = VUXGetLoginName().value_or(_user);
    _host = VUXGetHostName().value_or(_host);
    UpdatePrinterName(iDevice);
}

void VUXPrintLogManager::UpdatePrinterName(const VUXPrintDevice& iDevice) {
    if (const auto* device = VUXDynamicCast<const VUXPrinterDevice>(&iDevice)) {
        _deviceKind = DeviceKind::kPrinter;
        _printToFileName = device->GetFileName() ? *device->GetFileName() : "";
        _printerName = device->GetTargetPrinter() ? device->GetTargetPrinter()->GetDescription() : "";
    } else if (VUXString(iDevice.IsA()) == VUXPrintDevice::ClassName()) {
        _deviceKind = DeviceKind::kOther;
        _printerName = {};
    }
}

void VUXPrintLogManager::EndPrintout(int iResult) {
    WriteLogFile(iResult);
    _printerName = _document = _printToFileName = {};
    _deviceKind = DeviceKind::kNone;
}

void VUXPrintLogManager::UpdateLogFilePath() {
    const char* wanted = VUXGetEnv("VUXPRINTLOG");
    const bool isUsable = wanted && OpenToAppend(wanted);
    _logFilePath = isUsable ? wanted : VUXMakePath(VUXMMCFile::GetTmpDirectory(), "print.log");
}

void VUXPrintLogManager::WriteLogFile(int iResult) {
    if (_deviceKind != DeviceKind::kPrinter) return;
    if (_isLogPathPending) UpdateLogFilePath();
    VUXOpenedOutput file = OpenToAppend(_logFilePath);
    // Another process may just have had the file.
    if (!file) file = OpenToAppend(_logFilePath);
    if (!file) return;

    std::string record = "< Start Print\n";
    // A name may hold line breaks, and would then write lines that read as fields or records of their own.
    const auto addField = [&](const char* iName, const VUXUnicodeString& iValue) {
        record += std::string("  ") + iName + ": " + VUXEscapeControls(iValue.Bytes()) + '\n';
    };
    addField("User", _user);
    addField("Date", VUXFormatCurrentTime("%x"));
    addField("Time", VUXFormatCurrentTime("%H:%M:%S"));
    addField("Host", _host);
    addField("Printer", _printerName);
    if (!_printToFileName.IsEmpty()) addField("PrintToFile", _printToFileName);
    addField("Document", _document);
    addField("Result", std::to_string(iResult));
    // One write, so that the records of processes that share the log do not mix. Lines end as the platform's do.
    file.Write(record + "  End Print>\n\n");
    _isLogPathPending = false;
}

void VUXPrintLogManager::SetEnvironment() {
    const auto publish = [](const char* iName, const VUXUnicodeString& iValue) {
        VUXPrinterManager::PutEnv((std::string(iName) + '=' + iValue.Bytes()).c_str());
    };
    const auto publishChoice = [&](const char* iName, std::span<const char* const> iChoices, int iIndex) {
        if (iIndex >= 0 && iIndex < std::ssize(iChoices)) publish(iName, iChoices[iIndex]);
    };
    namespace variables = vuxprt::job_variables;
    const VUXPrintForm& form = GetCurrentForm();
    const auto [directory, name] = VUXSplitPath(_document);

    publish(variables::kPrinterName, _printerName);
    publish(variables::kDocumentPath, directory);
    publish(variables::kDocumentName, name);
    publish(variables::kPaperWidth, VUXFormatGeneral(form.GetWidth(form.GetUnit())));
    publish(variables::kPaperHeight, VUXFormatGeneral(form.GetHeight(form.GetUnit())));
    publish(variables::kPaperName, form.GetUnicodeName());
    publishChoice(variables::kPaperOrientation, kOrientationNames, form.GetOrientation());
    publishChoice(variables::kPaperUnit, kUnitNames, form.GetUnit());
    publish(variables::kSheetCount, std::to_string(_sheetsCount));
    publish(variables::kSheetNumber, std::to_string(_sheetNumber));
}
