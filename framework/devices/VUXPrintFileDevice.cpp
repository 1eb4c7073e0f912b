#include "framework/devices/VUXPrintFileDevice.h"

namespace {

bool IsWrittenByGenerator(const VUXPrintStream& iStream) {
    const VUXUnicodeString& language = iStream.GetLanguage();
    return language == "EMF" || language == "RASTER" || language == "SVG";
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
    return IsWrittenByGenerator(*_stream) ? 1 : _stream->OpenWrite();
}

void VUXPrintFileDevice::End() {
    if (!_stream || IsWrittenByGenerator(*_stream)) return;
    _stream->Close();
    if (_stream->fail()) ReportFailure();
}

void VUXPrintFileDevice::SetFile(VUXPrintStream* iStream) {
    _stream = iStream;
    if (iStream == _ownedStream.get()) return;
    // The generator may well outlive the stream, and must not go on pointing into it.
    auto* writer = dynamic_cast<VUXPrintFileGenerator*>(GetGenerator());
    if (writer && _ownedStream.use_count() == 1) writer->LetGoOf(*_ownedStream);
    _ownedStream.reset();
}
