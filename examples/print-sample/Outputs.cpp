/*
 * Chooses how a job becomes a file and runs the printing for PDF, EMF and PostScript. FindOutput
 * picks a row of the table by the path's extension, and that row's function pairs the job's image
 * and parameters with a device that writes to the job's path. The functions answer true only when
 * the device's Print answers 1, and throw PrintError when a printer that they need cannot be had.
 */
#include "examples/print-sample/Outputs.h"

#include "examples/print-sample/Pictures.h"
#include "examples/print-sample/SvgOutput.h"
#include "framework/devices/VUXPrintFileDevice.h"
#include "host/xml/VUXDomBuilder.h"
#include "printers/descriptions/VUXPrinterUtility.h"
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
    VUXPrinterDevice device(&FindPrinter("Microsoft Print to PDF"), iJob.path);
    return device.Print(&iJob.image, iJob.parameters) == 1;
}

bool WriteEmf(const Job& iJob) {
    // Adopted here, so this function releases the generator. It is declared before the device,
    // which is given a bare pointer to it, and so is destroyed after the device.
    const auto generator = VUXAdopt(VUXPrintDriverManager::GetGenerator("EMF"));
    VUXPrintFileDevice device(iJob.path, generator.Get());
    return device.Print(&iJob.image, iJob.parameters) == 1;
}

/// An installation keeps such descriptions in its settings or its printers folder. The sample brings its own.
constexpr const char* kPostscriptPrinter = R"(
    <printer name="PostScript file" export="EPS">
        <defaultFormat name="A4 ISO" orientation="portrait"/>
        <maxFormat name="A0 ROLL"/>
        <defaultMargins left="0" right="0" top="0" bottom="0"/>
    </printer>)";

bool WritePostscript(const Job& iJob) {
    VUXIDOMDocument_var document;
    VUXIDOMElement_var description;
    VUXIXMLDOMDocumentBuilder().Parse(VUXMakeRef<VUXISAXInputSource>(kPostscriptPrinter, "printer"), document);
    document->GetDocumentElement(description);

    // The printer lives on the stack and the device gets its address, so it must be declared first
    // to outlast the device.
    VUXPrinter printer;
    printer.SetDriverUnix();
    if (VUXPrinterUtility::RetrievePrinterFromXMLElement(printer, description) != 1) {
        throw PrintError("there is no PostScript driver");
    }
    VUXPrinterDevice device(&printer, iJob.path);
    return device.Print(&iJob.image, iJob.parameters) == 1;
}

constexpr Output kOutputs[] = {
    {".pdf", "a page from the PDF printer", WritePdf},
    {".emf", "an enhanced metafile", WriteEmf},
    {".svg", "an SVG document from the XML device", WriteSvg},
    {".png", "a picture of a scene or of an SVG file", WritePng},
    {".ps", "PostScript from a described printer", WritePostscript},
};

}  // namespace

std::span<const Output> Outputs() { return kOutputs; }

const Output& FindOutput(const std::string& iPath) {
    for (const Output& output : kOutputs) {
        // ExtensionOf lowers the case, so "page.PDF" chooses WritePdf. Only the last extension
        // counts: "page.pdf.png" is a picture.
        if (output.name == ExtensionOf(iPath)) return output;
    }
    throw UsageError("unknown kind of output '" + iPath + "'");
}

}  // namespace sample
