#pragma once

#include <functional>
#include <optional>

class VUXPrintDevice;
class VUXPrinterDevice;
class VUXPrintGenerator;
class VUXPrintImage;
class VUXPrintParameters;
class VUXUnicodeString;

/// The steps that the roads of images and devices have in common.
namespace vuxprt {

/// Null for a device that is not a printer device.
VUXPrinterDevice* AsPrinterDevice(VUXPrintDevice& iDevice);

/// The `VUXPrintPageFlag` bits of a page.
unsigned short PageFlags(bool iIsFirst, bool iIsLast);

/// What a flagged `Decode` does before it draws: begins the generator or starts a new page.
void OpenPage(VUXPrintGenerator& ioGenerator, const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle,
              unsigned short iFlags);
/// And afterwards: ends the generator on the last page.
void ClosePage(VUXPrintGenerator& ioGenerator, unsigned short iFlags);

/// The paper that an image gets on a printer device that has no printer.
enum class PaperWithoutPrinter { kDefaultForm, kStandardForms };

/// Gives the parameters paper of the image's size (the device's similar form, when there is one) and puts the image
/// on it full size, unturned and without margins.
void FitPaperToImage(VUXPrintParameters& ioParameters, float iWidth, float iHeight, VUXPrintDevice& iDevice,
                     PaperWithoutPrinter iFallback = PaperWithoutPrinter::kDefaultForm);

/// Readies the generator of a begun device for a page of that size, and gives the parameters to decode the page with:
/// the paper fitted to it when they ask for that, and the description in the banner.
VUXPrintParameters PreparePage(VUXPrintDevice& iDevice, const VUXPrintParameters& iParameters, float iWidth,
                               float iHeight, const VUXUnicodeString& iDescription,
                               PaperWithoutPrinter iFallback = PaperWithoutPrinter::kDefaultForm);

/// Hands the job to the plug-in printer manager and gives its result; nothing when the printer is not an external one.
std::optional<int> PrintOnExternalPrinter(VUXPrintDevice& iDevice, const VUXPrintParameters& iParameters,
                                          VUXPrintImage& iImage);

/// Decodes the pages of a job on the begun device's generator, usually each after `PreparePage`, and gives the last
/// result. Giving nothing abandons the job: it answers 0, and the device is neither ended nor logged.
using PageLoop = std::function<std::optional<int>(VUXPrintGenerator&)>;

/// The road of an image that holds several pages: an external printer when that is allowed, or else the log, the
/// device's `Begin`, the pages, the device's `End` and the record.
int PrintPagesOf(VUXPrintImage& iImage, VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters,
                 bool iAllowsExternalPrinter, const PageLoop& iPages);

}  // namespace vuxprt
