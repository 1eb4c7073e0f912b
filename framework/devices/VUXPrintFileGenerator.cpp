#include "framework/devices/VUXPrintFileGenerator.h"

#include <clocale>
#include <locale>

#include "framework/common/EnvironmentSwitch.h"

VUXPrintFileGenerator::VUXPrintFileGenerator(const VUXString& iLanguage) : VUXPrintGenerator(iLanguage) {}

VUXPrintFileGenerator::~VUXPrintFileGenerator() { RestoreNumericLocale(); }

void VUXPrintFileGenerator::Begin(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) {
    PrepareJob();
    VUXPrintGenerator::Begin(iParameters, iTitle);
}

void VUXPrintFileGenerator::Begin(const VUXPrintParameters& iParameters) {
    PrepareJob();
    VUXPrintGenerator::Begin(iParameters);
}

void VUXPrintFileGenerator::End() {
    VUXPrintGenerator::End();
    RestoreNumericLocale();
}

void VUXPrintFileGenerator::Attach(std::ostream& ioStream) {
    _stream.rdbuf(ioStream.rdbuf());
    _isAttached = true;
}

void VUXPrintFileGenerator::Attach(VUXPrintStream& ioStream) { Attach(static_cast<std::ostream&>(ioStream)); }

void VUXPrintFileGenerator::LetGoOf(const VUXPrintStream& iStream) {
    if (_stream.rdbuf() == iStream.rdbuf()) _stream.rdbuf(nullptr);
}

bool VUXPrintFileGenerator::HasFailed() const { return _hasFailed || (_isAttached && _stream.fail()); }

void VUXPrintFileGenerator::StartDeviceJob() {
    _hasEarlierJobFailed = false;
    _hasFailed = false;
    _stream.clear();
}

void VUXPrintFileGenerator::PrepareJob() {
    _hasEarlierJobFailed = _hasEarlierJobFailed || HasFailed();
    _hasFailed = false;
    _stream.clear();
    _stream.imbue(std::locale::classic());

    // For drivers that format their numbers with the C library.
    static const bool switchesProcessLocale = vuxprt::IsSwitchSet("NO_PRINT_IR_944952_ENV");
    if (!switchesProcessLocale || _savedNumericLocale) return;
    if (const char* current = std::setlocale(LC_NUMERIC, nullptr)) _savedNumericLocale = current;
    std::setlocale(LC_NUMERIC, "C");
}

void VUXPrintFileGenerator::RestoreNumericLocale() {
    if (_savedNumericLocale) std::setlocale(LC_NUMERIC, _savedNumericLocale->c_str());
    _savedNumericLocale.reset();
}
