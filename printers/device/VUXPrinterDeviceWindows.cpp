// A job on a Windows printer.

#include <algorithm>
#include <limits>

#include "drivers/gdi/VUXPrintGDIGenerator.h"
#include "framework/common/EnvironmentSwitch.h"
#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXString.h"
#include "host/windows/ClassLibrary.h"
#include "printers/device/VUXPrinterDevice.h"
#include "printers/spooler/PrintableArea.h"
#include "printers/spooler/SpoolerPrinter.h"

using namespace vuxprt;

namespace {

constexpr const char* kDefaultDocumentName = "OBRIX L6 Document";
/// This driver must not be told to print in colour.
constexpr const char* kMeetingDriver = "Microsoft Office Live Meeting Document Writer Driver";

short Saturated(int iValue) {
    return static_cast<short>(
        std::clamp<int>(iValue, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

short PaperUnits(float iMillimetres) { return Saturated(VUXToInt(iMillimetres * kPaperUnitsPerMillimetre)); }

void SelectPaper(DEVMODEW& ioMode, const VUXPrintForm& iForm) {
    constexpr DWORD kSizeFields = DM_PAPERWIDTH | DM_PAPERLENGTH;
    ioMode.dmFields |= DM_PAPERSIZE;
    ioMode.dmPaperSize = Saturated(iForm.GetCode());
    if (iForm.GetCode() != VUXPrintForm::kUserCode) {
        ioMode.dmFields &= ~kSizeFields;
        return;
    }
    if (IsSwitchSet("VUXDMPAPERSIZE_ZERO")) ioMode.dmPaperSize = 0;
    ioMode.dmFields |= kSizeFields;
    ioMode.dmPaperWidth = PaperUnits(iForm.GetWidth());
    ioMode.dmPaperLength = PaperUnits(iForm.GetHeight());
}

void SelectOrientation(DEVMODEW& ioMode, VUXPrintOrientation iOrientation) {
    if (iOrientation != kOrientationPortrait && iOrientation != kOrientationLandscape) return;
    ioMode.dmFields |= DM_ORIENTATION;
    ioMode.dmOrientation = iOrientation == kOrientationLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

void DescribeJob(DEVMODEW& ioMode, const VUXPrintParameters& iParameters, int iCopies, const VUXWideString& iDriver) {
    SelectPaper(ioMode, iParameters.GetCurrentForm());
    SelectOrientation(ioMode, iParameters.GetCurrentForm().GetOrientation());
    ioMode.dmFields |= DM_COPIES;
    ioMode.dmCopies = Saturated(iCopies);
    // The field is left unselected: the value counts only with drivers that select it themselves.
    if (iParameters.GetColorMode() == kColorModeMonochrome) {
        ioMode.dmColor = DMCOLOR_MONOCHROME;
    } else if (VUXUnicodeString::FromWide(iDriver) != kMeetingDriver) {
        ioMode.dmColor = DMCOLOR_COLOR;
    }
}

/// Null on failure. The printer's own device mode, unless it is empty, keeps the job's settings afterwards.
HDC CreateJobContext(const VUXUnicodeString& iPrinter, DeviceMode& ioOwnMode, const VUXPrintParameters& iParameters,
                     int iCopies) {
    SpoolerPrinter spooler(iPrinter);
    std::optional<SpoolerDetails> details = spooler.Details();
    if (!details) return nullptr;
    DeviceMode& mode = ioOwnMode ? ioOwnMode : details->deviceMode;
    if (!mode) mode = spooler.MergedDeviceMode({});
    if (!mode) return nullptr;

    DescribeJob(*mode.Get(), iParameters, iCopies, details->driver);
    const DeviceMode merged = spooler.MergedDeviceMode(mode);
    return CreateDCW(details->driver.c_str(), details->printer.c_str(), nullptr, merged ? merged.Get() : mode.Get());
}

/// The lower left corner of the paper. Device pixels count from the upper left corner of the printable area.
POINT PaperCorner(const PrintableArea& iArea) { return {-iArea.left, iArea.pageHeight - iArea.top}; }

/// The same, moved into the printable area on each side where the job's margin is narrower than the printer's.
POINT PrintableCorner(const PrintableArea& iArea, const VUXPrintParameters& iParameters) {
    PrinterMargins job;
    iParameters.GetMargins(job.left, job.right, job.top, job.bottom);
    const PrinterMargins unprintable = iArea.Unprintable();
    POINT corner = PaperCorner(iArea);
    if (unprintable.left > job.left) corner.x = 0;
    if (unprintable.bottom > job.bottom) corner.y = iArea.height;
    return corner;
}

/// The spooler says only that the document cannot start; the host says why when that is the output file.
void ReportRefusedOutput(const VUXUnicodeString& iPath) {
    const std::error_code refusal = iPath.IsEmpty() ? std::error_code() : VUXCheckOutput(iPath);
    if (!refusal) return;
    VUXPrintPropertiesManager::AddInfo(
        kPrintInfoError, "Print: cannot write '" + VUXEscapeControls(iPath.Bytes()) + "': " + refusal.message());
}

}  // namespace

bool VUXPrinterDevice::BeginOnWindowsPrinter(const VUXPrintParameters& iParameters) {
    VUXPrinter& printer = *_choices.printer;
    if (!_deviceContext) return false;
    _deviceContext->Attach(
        CreateJobContext(printer.GetDeviceName(), printer._deviceMode, iParameters, _choices.copies));
    if (!_deviceContext->GetSafeHdc() || !StartDocument()) {
        ReportRefusedOutput(OutputPath());
        AbandonJob();
        return false;
    }

    const int mapMode = VUXGetOperatingSystem() == VUXWindowsNT ? MM_HIMETRIC : MM_LOMETRIC;
    _deviceContext->SetMapMode(mapMode);
    const PrintableArea area(_deviceContext->GetSafeHdc());
    const POINT origin = _choices.usePrinterMargins ? PrintableCorner(area, iParameters) : PaperCorner(area);
    _deviceContext->SetViewportOrg(origin.x, origin.y);

    const auto generator = VUXMakeRef<VUXPrintGDIGenerator>("GDI");
    generator->SetDC(_deviceContext.get(), mapMode);
    SetGenerator(generator.Get());
    return true;
}

bool VUXPrinterDevice::StartDocument() {
    const VUXWideString name = _choices.documentName.value_or(kDefaultDocumentName).ToWide();
    const VUXWideString output = OutputPath().ToWide();
    DOCINFOW document = {};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    document.lpszOutput = output.empty() ? nullptr : output.c_str();
    return _deviceContext->StartDocW(&document) > 0 && _deviceContext->StartPage() > 0;
}

void VUXPrinterDevice::EndDocument() {
    if (!_deviceContext->GetSafeHdc()) return;
    // Pages that failed are no printout: the document is abandoned, as one that could not be written.
    if (HasJobFailed() || WereThePagesRefused() || _deviceContext->EndPage() <= 0 || _deviceContext->EndDoc() <= 0) {
        ReportFailure();
        _deviceContext->AbortDoc();
    }
    _deviceContext->DeleteDC();
}
