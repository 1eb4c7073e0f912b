#include "framework/devices/VUXPrintDevice.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "framework/devices/VUXPrintFileGenerator.h"
#include "framework/diagnostics/VUXPrintLogManager.h"
#include "framework/images/PrintRoad.h"
#include "framework/images/PrintableObject.h"

using namespace vuxprt;

VUXImplementClass(VUXPrintDevice, VUXBaseUnknown);

namespace {

int DecodePages(VUXPrintDevice& iDevice, std::span<VUXPrintImage* const> iPages,
                const VUXPrintParameters& iParameters) {
    int result = 1;
    for (std::size_t i = 0; i < iPages.size() && result == 1; ++i) {
        VUXPrintImage& image = *iPages[i];
        float width = 0;
        float height = 0;
        image.GetSize(width, height);
        const VUXPrintParameters parameters = PreparePage(iDevice, iParameters, width, height, image.GetDescription(),
                                                          PaperWithoutPrinter::kStandardForms);
        if (i == 0) VUXPrintLogManager::GetInstance()->BeginPrintout(image.GetDescription(), iDevice, iParameters);
        result = image.Decode(iDevice.GetGenerator(), parameters, PageFlags(i == 0, i + 1 == iPages.size()));
    }
    return result;
}

}  // namespace

VUXPrintGenerator* VUXPrintDevice::GetGenerator() const { return _generator.Get(); }

void VUXPrintDevice::SetGenerator(VUXPrintGenerator* iGenerator) { _generator = VUXRetain(iGenerator); }

int VUXPrintDevice::Print(VUXBaseUnknown* iObject, const VUXPrintParameters& iParameters) {
    if (!iObject) return 0;
    const PrintableObject printable(*iObject, iParameters, PrintableObject::Accept::kOnlyOk, "VUXPrintDevice::Print");
    return printable.GetImage() ? printable.GetImage()->Print(this, iParameters) : 0;
}

int VUXPrintDevice::Print(VUXListPtrVUXPrintImage* iImages, const VUXPrintParameters& iParameters) {
    if (!iImages || !BeginJob(iParameters)) return 0;
    std::vector<VUXPrintImage*> pages;
    std::ranges::remove_copy(*iImages, std::back_inserter(pages), nullptr);
    if (!GetGenerator() || pages.empty()) return EndJob(0);

    // The device ends first, so that the record tells when the output was lost.
    const int result = EndJob(DecodePages(*this, pages, iParameters));
    VUXPrintLogManager::GetInstance()->EndPrintout(result);
    return result;
}

int VUXPrintDevice::PrintCGMv4(VUXPrintImage* iImage, const VUXPrintParameters& iParameters) {
    return iImage ? iImage->Print(this, iParameters) : 0;
}

int VUXPrintDevice::BeginJob(const VUXPrintParameters& iParameters) {
    ForgetFailure();
    const int result = Begin(iParameters);
    // Asked only now, because a device may choose its generator as it begins.
    if (auto* writer = dynamic_cast<VUXPrintFileGenerator*>(GetGenerator())) writer->StartDeviceJob();
    return result;
}

int VUXPrintDevice::EndJob(int iResult) {
    // Asked before as well, because a device may let go of its generator as it ends.
    if (HasJobFailed()) ReportFailure();
    _arePagesRefused = iResult <= 0;
    End();
    _arePagesRefused = false;
    return iResult == 1 && HasJobFailed() ? 0 : iResult;
}

bool VUXPrintDevice::HasJobFailed() const {
    const auto* writer = dynamic_cast<const VUXPrintFileGenerator*>(GetGenerator());
    return _hasFailed || (writer && writer->HasDeviceJobFailed());
}
