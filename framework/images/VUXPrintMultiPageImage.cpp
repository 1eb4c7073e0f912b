/*
 * Prints a list of unrelated printable objects as one job. Each page holds a reference to its
 * object and its parameters, and the object is turned into an image only when it is measured or
 * printed. Print brackets the job on the device, while DecodePages finds out as it goes which page
 * begins and which ends the generator.
 */
#include "framework/images/VUXPrintMultiPageImage.h"

#include "framework/devices/VUXPrintDevice.h"
#include "framework/diagnostics/VUXPrintLogManager.h"
#include "framework/images/PrintRoad.h"
#include "framework/images/PrintableObject.h"
#include "framework/interfaces/VUXIPrintDraftingSVGInformations.h"

using namespace vuxprt;

namespace {

PrintableObject StartPrinting(VUXBaseUnknown& iObject, const VUXPrintParameters& iParameters) {
    return {iObject, iParameters, PrintableObject::Accept::kAnySuccess, "VUXPrintMultiPageImage::CreateImage"};
}

/// An object without such a text still replaces that of the page before.
void PassSVGInformations(VUXBaseUnknown& iObject, VUXPrintGenerator& ioGenerator) {
    VUXUnicodeString text;
    if (const auto source = VUXQuery<VUXIPrintDraftingSVGInformations>(&iObject)) source->GetSVGInformations(text);
    if (const auto target = VUXQuery<VUXIPrintDraftingSVGInformations>(&ioGenerator)) target->SetSVGInformations(text);
}

}  // namespace

VUXPrintMultiPageImage::VUXPrintMultiPageImage() = default;

VUXPrintMultiPageImage::VUXPrintMultiPageImage(VUXListPtrVUXPrintImage* iImages,
                                               const VUXPrintParameters& iParameters) {
    if (!iImages) return;
    // One private copy serves all pages, so later changes to the caller's parameters do not reach
    // them. Nulls in the list are refused by AddImage.
    const auto shared = VUXMakeRef<VUXPrintParameters>(iParameters);
    for (VUXPrintImage* image : *iImages) AddImage(image, shared.Get());
}

int VUXPrintMultiPageImage::AddImage(VUXPrintImage* iImage, VUXPrintParameters* iParameters) {
    // The cast selects the other overload; without it the method would call itself without end.
    return AddImage(static_cast<VUXBaseUnknown*>(iImage), iParameters);
}

int VUXPrintMultiPageImage::AddImage(VUXBaseUnknown* iObject, VUXPrintParameters* iParameters) {
    if (!iObject || !iParameters) return 0;
    _pages.push_back({VUXRetain(iObject), VUXRetain(iParameters)});
    return 1;
}

int VUXPrintMultiPageImage::GetSize(float& oWidth, float& oHeight) {
    if (_pages.empty()) return 0;
    // Only the size is wanted, so default parameters do, whatever the page has of its own.
    const PrintableObject first = StartPrinting(*_pages.front().object, VUXPrintParameters());
    if (!first.GetImage()) return 0;
    first.GetImage()->GetSize(oWidth, oHeight);
    return 1;
}

int VUXPrintMultiPageImage::Decode(VUXPrintGenerator*, const VUXPrintParameters&) { return 0; }

int VUXPrintMultiPageImage::Print(VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters) {
    if (!iDevice || _pages.empty() || !_pages.front().parameters) return 0;
    if (!iDevice->BeginJob(*_pages.front().parameters)) return 0;
    if (!iDevice->GetGenerator()) return iDevice->EndJob(0);

    // The device gets the result of the pages and answers with that of the job, which is what the
    // log and the caller see.
    const int result = iDevice->EndJob(DecodePages(*iDevice, iParameters));
    VUXPrintLogManager::GetInstance()->EndPrintout(result);
    return result;
}

int VUXPrintMultiPageImage::DecodePages(VUXPrintDevice& iDevice, const VUXPrintParameters& iJobParameters) {
    VUXPrintGenerator& generator = *iDevice.GetGenerator();
    bool isBegun = false;
    for (const Page& page : _pages) {
        const VUXPrintParameters& wanted = page.parameters ? *page.parameters : iJobParameters;
        const PrintableObject printable = StartPrinting(*page.object, wanted);
        VUXPrintImage* image = printable.GetImage();
        if (!image) continue;

        float width = 0;
        float height = 0;
        image->GetSize(width, height);
        const VUXPrintParameters parameters = PreparePage(iDevice, wanted, width, height, GetDescription());
        // Passed before Decode, so that the generator has the text of this page when it draws.
        PassSVGInformations(*page.object, generator);
        if (!isBegun)
            VUXPrintLogManager::GetInstance()->BeginPrintout(image->GetDescription(), iDevice, iJobParameters);

        // Compares addresses of list entries, so an object that was added twice still ends the job
        // only at its last entry.
        const bool isLast = &page == &_pages.back();
        // The first page is the first that gives an image. If A gives none and B and C do, B
        // begins the generator and C ends it.
        const int result = image->Decode(&generator, parameters, PageFlags(!isBegun, isLast));
        if (result != 1 || isLast) return result;
        isBegun = true;
    }
    // The last object gave no image, so no page has ended the generator.
    if (isBegun) generator.End();
    // Reached only when the last entry was skipped; 0 means that no entry gave an image.
    return isBegun ? 1 : 0;
}
