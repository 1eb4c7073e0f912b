#include "examples/print-sample/Outputs.h"

#include "examples/print-sample/Pictures.h"
#include "framework/devices/VUXPrintFileDevice.h"
#include "printers/device/VUXPrinterDevice.h"
#include "printers/driver_table/VUXPrintDriverManager.h"
#include "printers/manager/VUXPrinterManager.h"

namespace sample {
namespace {

const VUXPrinter& FindPrinter(const std::string& iName) {
    for (const VUXPrinter* printer : VUXPrinterManager::GetPrinterList()) {
        if (printer->GetDeviceName() == iName.c_str()) return *printer;
    }
    throw PrintError("there is no printer '" + iName + "'");
}

bool WritePdf(const Job& iJob) {
    VUXPrinterDevice device(&FindPrinter("Microsoft Print to PDF"), iJob.options.output);
    return device.Print(&iJob.image, iJob.parameters) == 1;
}

bool WriteEmf(const Job& iJob) {
    const auto generator = VUXAdopt(VUXPrintDriverManager::GetGenerator("EMF"));
    VUXPrintFileDevice device(iJob.options.output, generator.Get());
    return device.Print(&iJob.image, iJob.parameters) == 1;
}

constexpr Output kOutputs[] = {
    {".pdf", "a page from the PDF printer", WritePdf},
    {".emf", "an enhanced metafile", WriteEmf},
    {".png", "a picture of an SVG file", WritePng},
};

}  // namespace

std::span<const Output> Outputs() { return kOutputs; }

const Output& FindOutput(const std::string& iPath) {
    for (const Output& output : kOutputs) {
        if (output.name == ExtensionOf(iPath)) return output;
    }
    throw UsageError("unknown kind of output '" + iPath + "'");
}

}  // namespace sample
