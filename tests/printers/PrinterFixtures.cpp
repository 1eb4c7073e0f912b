/*
 * Supplies the shared groundwork of the printer tests: it fills the spooler, builds printers in a
 * known state, turns their parts into text that compares easily, and stands in for the real
 * drivers. Once RegisterFakeDrivers has put its factories into the host's dictionary, a printer of
 * language HPGL2 or CGM gets a fake generator, whose print parameters a test reaches through
 * FakePropertiesOf.
 */
#include "tests/printers/PrinterFixtures.h"

#include <gtest/gtest.h>

#include "framework/interfaces/VUXIPrtGeneratorProperties.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXNumbers.h"
#include "host/kernel/VUXTie.h"
#include "host/xml/VUXDom.h"
#include "tests/support/RoadFakes.h"

namespace vuxtest {
namespace {

class PlainDriver : public BracketWriter {
public:
    using BracketWriter::BracketWriter;

    VUXBaseUnknown* GetProperties() override { return &properties; }

    VUXPrintParameters properties;
};

// Holds no state of its own: it reads and writes the DPI of the driver it is tied to, so a value
// read through one tie is seen by the next.
class XmlProperties final : public VUXTie<VUXIPrtGeneratorProperties, PlainDriver> {
public:
    using VUXTie::VUXTie;

    HRESULT RetrievePropertiesFromXMLElement(VUXIDOMElement_var& iElement) override {
        VUXUnicodeString dpi;
        if (iElement) iElement->GetAttribute("dpi", dpi);
        Target().properties.SetDPI(VUXLeadingNumber<int>(dpi.Bytes()).value_or(-1));
        // The failure is answered even though the DPI has been set. The tests expect such a
        // description to read with 1, so a reader must not let this result decide its own.
        return E_FAIL;
    }

    HRESULT SavePropertiesWithXMLElement(VUXIDOMElement_var& ioElement) override {
        return ioElement->SetAttribute("dpi", std::to_string(Target().properties.GetDPI()));
    }
};

class XmlDriver final : public PlainDriver {
public:
    using PlainDriver::PlainDriver;
    using PlainDriver::QueryInterface;

    HRESULT QueryInterface(const IID& iId, void** oInterface) override {
        if (iId != VUXIPrtGeneratorProperties::ClassId()) return PlainDriver::QueryInterface(iId, oInterface);
        *oInterface = static_cast<VUXIPrtGeneratorProperties*>(new XmlProperties(this));
        return S_OK;
    }
};

}  // namespace

void InstallPrinters(const Texts& iNames) {
    vuxhost::RemoveAllPrinters();
    for (const std::string& name : iNames) vuxhost::InstallPrinter({.name = name});
}

Texts ListedPrinters() {
    Texts names;
    for (const VUXPrinter* printer : VUXPrinterManager::GetPrinterList()) {
        names.push_back(printer->GetDescription().Bytes());
    }
    return names;
}

VUXPrinter DescribedBy(const std::string& iDeviceName) {
    VUXPrinter printer;
    printer.SetDriverUnix();
    printer.SetDeviceName(iDeviceName);
    return printer;
}

VUXPrinter ReadPrinter(const std::string& iDeviceName) {
    VUXPrinter printer = DescribedBy(iDeviceName);
    // EXPECT and not ASSERT, because an ASSERT cannot leave a function that returns a value. After
    // a failure the later reads still run.
    EXPECT_EQ(printer.RetrieveDescription(), 1) << iDeviceName;
    printer.RetrieveGenerator();
    printer.RetrieveScript();
    return printer;
}

// The order is left, right, top, bottom.
Margins MarginsOf(const VUXPrinter& iPrinter) {
    Margins margins;
    iPrinter.GetDefaultMargins(margins[0], margins[1], margins[2], margins[3]);
    return margins;
}

std::string FormText(const VUXPrintForm& iForm) {
    return iForm.GetName().Bytes() + ' ' + VUXFormatGeneral(iForm.GetWidth()) + 'x' +
           VUXFormatGeneral(iForm.GetHeight()) +
           (iForm.GetOrientation() == kOrientationPortrait ? " portrait" : " landscape");
}

Texts LinesOf(const VUXListValVUXUnicodeString& iList) {
    Texts lines;
    for (const VUXUnicodeString& line : iList) lines.push_back(line.Bytes());
    return lines;
}

Texts TemporaryFiles() { return LinesOf(VUXListFiles(VUXMMCFile::GetTmpDirectory())); }

std::string OutputOf(const std::function<void()>& iBody) {
    // Google Test allows one capture of standard output at a time, so iBody must not call OutputOf
    // itself.
    testing::internal::CaptureStdout();
    iBody();
    return testing::internal::GetCapturedStdout();
}

void RegisterFakeDrivers() {
    VUXFillDictionary::Register("VUXPrintHPGL2Generator", "Hpgl2Driver",
                                [](void*) -> void* { return new XmlDriver("HPGL2"); });
    VUXFillDictionary::Register("VUXPrintCGMGenerator", "CgmDriver",
                                [](void*) -> void* { return new PlainDriver("CGM"); });
}

VUXRef<VUXPrintFileGenerator> NewFakeDriver(const char* iLanguage) { return VUXMakeRef<PlainDriver>(iLanguage); }

VUXPrintParameters& FakePropertiesOf(VUXPrinter& ioPrinter) {
    // The printer must already have a generator, and a fake one: for another kind the cast to a
    // reference throws std::bad_cast.
    return dynamic_cast<PlainDriver&>(*ioPrinter.GetGenerator()).properties;
}

int LineImage::GetSize(float& oWidth, float& oHeight) {
    oWidth = oHeight = 150;
    return 1;
}

int LineImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    iGenerator->Begin(iParameters);
    iGenerator->DrawLine(20, 30, 120, 30);
    iGenerator->End();
    return 1;
}

}  // namespace vuxtest
