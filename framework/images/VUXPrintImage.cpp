/*
 * Gives images their common state and the road by which a single one is printed. Print fits the
 * paper if asked, tries an external printer, and otherwise logs the job, begins the device and has
 * DecodeOnBegunDevice draw and end it. Subclasses supply the size and the drawing through GetSize
 * and Decode.
 */
#include "framework/images/VUXPrintImage.h"

#include "framework/common/EnvironmentSwitch.h"
#include "framework/diagnostics/VUXPrintLogManager.h"
#include "framework/images/DraftingViews.h"
#include "framework/images/PrintRoad.h"
#include "host/kernel/VUXFiles.h"
#include "printers/device/VUXPrinterDevice.h"

using namespace vuxprt;

VUXImplementClass(VUXPrintImage, VUXBaseUnknown);

void VUXPrintImage::SetDescription(const VUXUnicodeString& iDescription) { _description = iDescription; }

const VUXUnicodeString& VUXPrintImage::GetDescription() { return _description; }

void VUXPrintImage::SetTitle(const VUXUnicodeString& iTitle) { _title = iTitle; }

int VUXPrintImage::GetTitle(VUXUnicodeString& oTitle) {
    oTitle = _title;
    return 1;
}

// The flags are dropped here, so a subclass that takes part in jobs of several pages has to
// override this form.
int VUXPrintImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short) {
    return Decode(iGenerator, iParameters);
}

VUXPrintImage* VUXPrintImage::CreatePrintableImage() {
    // The caller receives a reference of its own to release, as it would with a new image.
    AddRef();
    return this;
}

void VUXPrintImage::FillCachedSize() {
    // One side of 0 is enough to ask again, and GetSize writes straight into the members.
    if (_width == 0 || _height == 0) GetSize(_width, _height);
}

int VUXPrintImage::Print(VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters) {
    if (!iDevice) return 0;
    VUXPrinterDevice* printerDevice = AsPrinterDevice(*iDevice);
    // A file left from an earlier job is removed before anything is printed, also when an external
    // printer then takes the job.
    if (printerDevice && printerDevice->GetFileName()) VUXDeleteFile(*printerDevice->GetFileName());

    // Fitting the paper and setting the banner change this copy, never the caller's parameters.
    VUXPrintParameters parameters = iParameters;
    if (parameters.GetImageFormatUse() == 1) {
        FillCachedSize();
        FitPaperToImage(parameters, _width, _height, *iDevice);
    }
    // A job taken by the plug-in returns here, before the log and the device are touched.
    if (const std::optional<int> result = PrintOnExternalPrinter(*iDevice, parameters, *this)) return *result;

    VUXPrintLogManager::GetInstance()->BeginPrintout(GetDescription(), *iDevice, parameters);
    if (printerDevice) printerDevice->SetDocumentName(GetDescription());
    // If the device does not begin, the result is 0 and is still recorded by EndPrintout.
    const int result = iDevice->BeginJob(parameters) ? DecodeOnBegunDevice(*iDevice, parameters) : 0;
    VUXPrintLogManager::GetInstance()->EndPrintout(result);
    return result;
}

int VUXPrintImage::DecodeOnBegunDevice(VUXPrintDevice& ioDevice, VUXPrintParameters& ioParameters) {
    // The switch is read once, at the first call, and holds for the rest of the process.
    static const bool hasMultiViewSupport = IsSwitchSet("PDF_MULTIVIEW_SUPPORT");
    VUXPrintGenerator* generator = ioDevice.GetGenerator();
    if (!generator) return 0;
    if (hasMultiViewSupport) ReadDraftingViewRectangles(_additionalData, generator);

    // Print fills the size only when it fits the paper, so it may still be missing here.
    FillCachedSize();
    generator->SetDrawingSize(_width, _height);
    ioParameters.SetBannerImageDescription(GetDescription());
    // Decode runs first, and its result goes to EndJob, whose answer becomes that of the whole
    // job.
    return ioDevice.EndJob(Decode(generator, ioParameters));
}
