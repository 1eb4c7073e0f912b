#include "printers/device/VUXPrinterDevice.h"

#include "framework/diagnostics/VUXPrintLogManager.h"
#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXExpandEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXString.h"
#include "host/windows/ClassLibrary.h"
#include "printers/manager/VUXPrinterManager.h"
#include "printers/scripts/PrinterScripts.h"

using namespace vuxprt;

VUXImplementClass(VUXPrinterDevice, VUXPrintDevice);

namespace {

VUXRef<VUXPrinter> TargetFor(const VUXPrinter* iPrinter) {
    if (!iPrinter) return VUXRetain(&VUXPrinterManager::GetDefaultPrinter());
    auto copy = VUXMakeRef<VUXPrinter>(*iPrinter);
    copy->RetrieveDescription();
    return copy;
}

std::unique_ptr<CDC> DeviceContextFor(const VUXPrinter& iPrinter) {
    return iPrinter.IsDriverUnix() ? nullptr : std::make_unique<CDC>();
}

}  // namespace

VUXPrinterDevice::VUXPrinterDevice(Choices iChoices)
    : _choices(std::move(iChoices)), _deviceContext(DeviceContextFor(*_choices.printer)) {}

VUXPrinterDevice::VUXPrinterDevice(const VUXPrinter* iPrinter) : VUXPrinterDevice(Choices(TargetFor(iPrinter))) {
    // A recording must not use up paper.
    if (_deviceContext && VUXRecord::IsCapturingOrReplaying()) {
        _choices.fileName = VUXMakePath(VUXMMCFile::GetTmpDirectory(), kFixedOutputName);
    }
}

VUXPrinterDevice::VUXPrinterDevice(const VUXPrinter* iPrinter, const VUXUnicodeString& iFileName)
    : VUXPrinterDevice(Choices(TargetFor(iPrinter))) {
    _choices.fileName = iFileName;
}

VUXPrinterDevice::VUXPrinterDevice(const VUXPrinterDevice& iOther) : VUXPrinterDevice(iOther._choices) {}

VUXPrinterDevice& VUXPrinterDevice::operator=(const VUXPrinterDevice& iOther) {
    if (this == &iOther) return *this;
    AbandonJob();
    _choices = iOther._choices;
    _deviceContext = DeviceContextFor(*_choices.printer);
    return *this;
}

VUXPrinterDevice::~VUXPrinterDevice() { AbandonJob(); }

void VUXPrinterDevice::SetFileName(const VUXUnicodeString& iName) {
    _choices.fileName = iName.IsEmpty() ? std::nullopt : std::optional(iName);
}

int VUXPrinterDevice::Begin(const VUXPrintParameters& iParameters) {
    AbandonJob();
    _hasJobEnded = false;
    ForgetFailure();
    // Nothing is published for this job yet: a value that no script line can carry was left by a job before, or by
    // the host's start, and must not decide this job.
    ForgetUncarriedValues();
    VUXPrintLogManager::GetInstance()->SetEnvironment();
    return _choices.printer->IsDriverUnix() ? BeginOnDescribedPrinter(iParameters) : BeginOnWindowsPrinter(iParameters);
}

void VUXPrinterDevice::End() {
    if (_deviceContext) EndDocument();
    if (!_jobStream || _hasJobEnded) return;
    _hasJobEnded = true;
    VUXPrintFileDevice::End();
    // The name was emptied as the job began, so nothing of a job that failed is left there, as the Windows printer
    // leaves nothing either; nor is what its pages drew until they failed handed on as a printout.
    const bool hasFailed = HasJobFailed() || WereThePagesRefused();
    if (hasFailed) RemoveOutput();
    if (_choices.fileName || hasFailed) return;
    VUXPrinterManager::Write(*_choices.printer, *_jobStream, _choices.copies);
}

void VUXPrinterDevice::AbandonJob() {
    // The generator belongs to the printer too, and outlives the stream.
    auto* writer = dynamic_cast<VUXPrintFileGenerator*>(GetGenerator());
    if (writer && _jobStream) writer->LetGoOf(*_jobStream);
    SetGenerator(nullptr);
    SetFile(nullptr);
    _jobStream.reset();

    if (_deviceContext && _deviceContext->GetSafeHdc()) {
        _deviceContext->AbortDoc();
        _deviceContext->DeleteDC();
    }
}

VUXUnicodeString VUXPrinterDevice::OutputPath() const {
    const VUXUnicodeString named = VUXExpandEnvironment(_choices.fileName.value_or(""));
    if (named.IsEmpty()) return named;
    // A path that cannot be followed, as through a link that another user planted, stays as it is named, so that
    // opening it fails the job and says which it is. Empty, it would send the job elsewhere.
    const std::optional<std::filesystem::path> real = VUXTrustedRealPath(VUXNativePath(named));
    return real ? VUXUnicodeString(real->string()) : named;
}

bool VUXPrinterDevice::BeginOnDescribedPrinter(const VUXPrintParameters& iParameters) {
    if (_choices.fileName) {
        const VUXUnicodeString path = OutputPath();
        VUXDeleteFile(path);
        return BeginFile(path, iParameters, true);
    }
    // The scripts run and list the environment through files there.
    std::string reason;
    if (!VUXMMCFile::GetPrivateTmpDirectory(&reason)) {
        VUXPrintPropertiesManager::AddInfo(kPrintInfoError,
                                           "Print: the temporary folder '" +
                                               VUXEscapeControls(VUXMMCFile::GetTmpDirectory().Bytes()) +
                                               "' cannot be used: " + reason);
        return false;
    }
    if (!ApplyRunTimeScript()) return false;
    const char* named = VUXGetEnv(kOutputVariable);
    // A new and empty temporary file: deleting it would give its name, and the right to read it, away.
    const std::optional<VUXUnicodeString> path =
        named ? std::optional<VUXUnicodeString>(named) : VUXCreateTemporaryFile("vuxout", "");
    if (!path) return false;
    if (!named) PublishOutputPath(*path);
    // The output path is known now. The execution script would be refused at the end, so the job fails now, and the
    // path is not left for the scripts of the next job.
    if (!CanExpandPublishedValues(_choices.printer->GetWindowsExecutionScript())) {
        if (!named) VUXDeleteFile(*path);
        PublishOutputPath({});
        ForgetUncarriedValues();
        return false;
    }
    if (named) VUXDeleteFile(*path);
    return BeginFile(*path, iParameters, named != nullptr);
}

bool VUXPrinterDevice::ApplyRunTimeScript() {
    _choices.printer->RetrieveScript();
    const VUXPrinter::Script& script = _choices.printer->GetWindowsRuntimeScript();
    // Nothing runs when either script would expand a value that its lines cannot carry.
    if (!CanExpandPublishedValues(script) || !CanExpandPublishedValues(_choices.printer->GetWindowsExecutionScript())) {
        ForgetUncarriedValues();
        return false;
    }

    const std::optional<EnvironmentChanges> changes = CompareWithSystemTools(script);
    if (!changes) return false;
    const std::deque<std::string>& stored = VUXPrinterManager::_env;
    for (const std::string& assignment : changes->assignments) {
        const std::size_t count = stored.size();
        VUXPrinterManager::PutEnv(assignment.c_str());
        // The comparison wraps long lines: what is no assignment is the rest of the value before it.
        const bool isCutShort = stored.size() == count && count > 0;
        if (isCutShort && stored.back().find(kOutputAssignment) != std::string::npos) {
            VUXPrinterManager::PutEnv(kOutputAssignment);
            break;
        }
    }
    if (changes->comparisonHadOutput && VUXGetEnv(kOutputVariable)) return true;

    const std::optional<std::vector<std::string>> assignments = CompareListings(script);
    if (!assignments) return false;
    for (const std::string& assignment : *assignments) VUXPrinterManager::PutEnv(assignment.c_str());
    return true;
}

bool VUXPrinterDevice::BeginFile(const VUXUnicodeString& iPath, const VUXPrintParameters& iParameters,
                                 bool iIsEmptied) {
    _jobStream = std::make_unique<VUXPrintStream>(iPath, _choices.printer->GetLanguage());
    if (iIsEmptied) _jobStream->ExpectFreshName();
    SetFile(_jobStream.get());
    if (VUXPrintFileGenerator* generator = _choices.printer->GetGenerator()) {
        generator->Attach(*_jobStream);
        SetGenerator(generator);
    }
    return VUXPrintFileDevice::Begin(iParameters) != 0;
}
