/*
 * Holds the shared steps of printing: choosing paper, opening and closing pages, and running a
 * job. PrintPagesOf first offers the job to an external printer if allowed, and otherwise begins
 * the device, lets the page loop decode on its generator and ends the device with the loop's
 * result. Page loops can call PreparePage before each page, and a flagged Decode brackets its
 * drawing with OpenPage and ClosePage.
 */
#include "framework/images/PrintRoad.h"

#include <algorithm>

#include "framework/diagnostics/VUXPrintLogManager.h"
#include "framework/interfaces/VUXIPrinterManager.h"
#include "printers/device/VUXPrinterDevice.h"
#include "printers/manager/VUXPrinterManager.h"

namespace vuxprt {
namespace {

VUXPrintForm FormOfSize(float iWidth, float iHeight, VUXPrintDevice& iDevice, PaperWithoutPrinter iFallback) {
    const VUXPrinterDevice* printerDevice = AsPrinterDevice(iDevice);
    // A printer reads its forms when they are first asked for, which does not change what it is.
    auto* printer = const_cast<VUXPrinter*>(printerDevice ? printerDevice->GetTargetPrinter() : nullptr);
    // Only a printer device without a printer gets the default form here. Another kind of device
    // goes on to the standard forms, whatever the fallback.
    if (printerDevice && !printer && iFallback == PaperWithoutPrinter::kDefaultForm) return {};

    // The form takes the short side first and keeps the turn in its orientation: an image of 420 x
    // 297 asks for 297 x 420 landscape. A square counts as portrait.
    VUXPrintForm form(VUXPrintForm::kUserName, std::min(iWidth, iHeight), std::max(iWidth, iHeight), kUnitMillimetre,
                      iWidth > iHeight ? kOrientationLandscape : kOrientationPortrait);
    VUXPrintForm::GetSimilarFormat(form, printer ? printer->GetFormsList() : VUXPrintForm::GetStandardForms());
    return form;
}

}  // namespace

VUXPrinterDevice* AsPrinterDevice(VUXPrintDevice& iDevice) { return VUXDynamicCast<VUXPrinterDevice>(&iDevice); }

// Of three pages the middle one gets kFurtherPage alone, while a single page gets kFirstPage and
// kLastPage together.
unsigned short PageFlags(bool iIsFirst, bool iIsLast) {
    const unsigned short opening = iIsFirst ? kFirstPage : kFurtherPage;
    return iIsLast ? opening | kLastPage : opening;
}

// Flags with neither opening bit start nothing, which leaves the generator to whoever began it.
void OpenPage(VUXPrintGenerator& ioGenerator, const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle,
              unsigned short iFlags) {
    if (iFlags & kFirstPage) ioGenerator.Begin(iParameters, iTitle);
    if (iFlags & kFurtherPage) ioGenerator.StartNewPage(iParameters, iTitle);
}

void ClosePage(VUXPrintGenerator& ioGenerator, unsigned short iFlags) {
    if (iFlags & kLastPage) ioGenerator.End();
}

void FitPaperToImage(VUXPrintParameters& ioParameters, float iWidth, float iHeight, VUXPrintDevice& iDevice,
                     PaperWithoutPrinter iFallback) {
    ioParameters.SetMargins(0, 0, 0, 0);
    ioParameters.SetCurrentForm(FormOfSize(iWidth, iHeight, iDevice, iFallback));
    ioParameters.SetPosition(0, 0);
    ioParameters.SetScale(1);
    ioParameters.SetMapToPaper(kMapPaperFitted);
    ioParameters.SetRotation(kRotation0);
}

// The device must already have a generator, since it is used here without a test. Changes go into
// a copy, so paper fitted to one page does not carry over to the next when the caller passes the
// same parameters again.
VUXPrintParameters PreparePage(VUXPrintDevice& iDevice, const VUXPrintParameters& iParameters, float iWidth,
                               float iHeight, const VUXUnicodeString& iDescription, PaperWithoutPrinter iFallback) {
    iDevice.GetGenerator()->SetDrawingSize(iWidth, iHeight);
    VUXPrintParameters page = iParameters;
    if (page.GetImageFormatUse() == 1) FitPaperToImage(page, iWidth, iHeight, iDevice, iFallback);
    page.SetBannerImageDescription(iDescription);
    return page;
}

// An empty result means that the caller has to print by itself, whereas 0 means that the plug-in
// took the job and did not succeed.
std::optional<int> PrintOnExternalPrinter(VUXPrintDevice& iDevice, const VUXPrintParameters& iParameters,
                                          VUXPrintImage& iImage) {
    // The plug-in is asked for last, so that exporting to a file never loads the printers.
    VUXPrinterDevice* device = AsPrinterDevice(iDevice);
    if (!device || !device->GetTargetPrinter() || !device->GetTargetPrinter()->IsExternal()) return std::nullopt;
    VUXIPrinterManager* plugIn = VUXPrinterManager::GetIPrinterManager();
    if (!plugIn) return std::nullopt;
    // Only S_OK counts as printed; another success code such as S_FALSE gives 0.
    return plugIn->PrintExternal(device, iParameters, &iImage) == S_OK ? 1 : 0;
}

int PrintPagesOf(VUXPrintImage& iImage, VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters,
                 bool iAllowsExternalPrinter, const PageLoop& iPages) {
    if (!iDevice) return 0;
    std::optional<int> result;
    if (iAllowsExternalPrinter) result = PrintOnExternalPrinter(*iDevice, iParameters, iImage);
    if (!result) {
        VUXPrintLogManager::GetInstance()->BeginPrintout(iImage.GetDescription(), *iDevice, iParameters);
        if (!iDevice->BeginJob(iParameters) || !iDevice->GetGenerator()) return 0;
        result = iPages(*iDevice->GetGenerator());
        // An empty answer abandons the job, but a plain 0 is a result like others and still
        // reaches EndJob.
        if (!result) return 0;
        // The device has the last word: what EndJob answers replaces the result of the pages.
        result = iDevice->EndJob(*result);
    }
    VUXPrintLogManager::GetInstance()->EndPrintout(*result);
    return *result;
}

}  // namespace vuxprt
