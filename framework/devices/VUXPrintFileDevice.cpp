#include "framework/devices/VUXPrintFileDevice.h"

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXString.h"

namespace {

bool IsWrittenByGenerator(const VUXPrintStream& iStream) {
    const VUXUnicodeString& language = iStream.GetLanguage();
    return language == "EMF" || language == "RASTER" || language == "SVG";
}

/// The job's user is told which file was refused, and why.
void ReportUnwritable(const VUXUnicodeString& iPath, std::error_code iFailure) {
    VUXPrintPropertiesManager::AddInfo(
        kPrintInfoError, "Print: cannot write '" + VUXEscapeControls(iPath.Bytes()) + "': " + iFailure.message());
}

}  // namespace

VUXPrintFileDevice::VUXPrintFileDevice() = default;

VUXPrintFileDevice::VUXPrintFileDevice(const VUXUnicodeString& iPath, VUXPrintFileGenerator* iGenerator) {
    if (!iGenerator) return;
    _ownedStream = std::make_shared<VUXPrintStream>(iPath, iGenerator->GetLanguage().Bytes());
    _stream = _ownedStream.get();
    iGenerator->Attach(*_stream);
    SetGenerator(iGenerator);
}

VUXPrintFileDevice& VUXPrintFileDevice::operator=(const VUXPrintFileDevice& iOther) {
    SetFile(iOther._stream);
    _ownedStream = iOther._ownedStream;
    VUXPrintDevice::operator=(iOther);
    return *this;
}

VUXPrintFileDevice::~VUXPrintFileDevice() { SetFile(nullptr); }

int VUXPrintFileDevice::Begin(const VUXPrintParameters&) {
    ForgetFailure();
    if (!_stream) return 0;
    // Such a generator opens the file only once it draws: whatever would refuse it is reported now.
    if (IsWrittenByGenerator(*_stream)) {
        const VUXUnicodeString& path = _stream->GetPath();
        const std::error_code refusal = path.IsEmpty() ? std::error_code() : VUXCheckOutput(path);
        if (refusal) ReportUnwritable(path, refusal);
        return refusal ? 0 : 1;
    }
    if (_stream->OpenWrite()) return 1;
    ReportUnwritable(_stream->GetPath(), _stream->GetOpenFailure());
    return 0;
}

void VUXPrintFileDevice::End() {
    if (!_stream || IsWrittenByGenerator(*_stream)) return;
    _stream->Close();
    if (_stream->fail()) ReportFailure();
}

void VUXPrintFileDevice::RemoveOutput() {
    if (!_stream) return;
    if (!IsWrittenByGenerator(*_stream)) return _stream->RemoveOutput();
    // The device never opened that file, so only its name tells what to remove.
    if (!_stream->GetPath().IsEmpty()) VUXDeleteFile(_stream->GetPath());
}

void VUXPrintFileDevice::SetFile(VUXPrintStream* iStream) {
    _stream = iStream;
    if (iStream == _ownedStream.get()) return;
    // The generator may well outlive the stream, and must not go on pointing into it.
    auto* writer = dynamic_cast<VUXPrintFileGenerator*>(GetGenerator());
    if (writer && _ownedStream.use_count() == 1) writer->LetGoOf(*_ownedStream);
    _ownedStream.reset();
}
