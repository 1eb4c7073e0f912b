#include "examples/print-sample/Pictures.h"

#include "host/canvas/VUXIVectorImageRender.h"
#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXFiles.h"

namespace sample {
namespace {

constexpr int kSvgPixelsPerInch = 96;

VUXRef<VUXPixelImage> RenderSvg(const Options& iOptions) {
    const auto render =
        VUXAdopt(static_cast<VUXIVectorImageRender*>(VUXCreateExternalObject("VUXVectorImageRenderImpl")));
    if (!render || render->LoadFromFile(iOptions.input, mm::SVG, nullptr) != S_OK)
        throw PrintError("cannot read '" + iOptions.input + "'");

    constexpr int kNoMargins[4] = {};
    render->SetMarginsInPixels(kNoMargins);
    render->SetLineWidthSpecificationMode(kLineSpecificationScaled);
    render->SetScale(static_cast<double>(iOptions.dpi.value_or(kSvgPixelsPerInch)) / kSvgPixelsPerInch);
    VUXPixelImage* image = nullptr;
    if (render->RenderToPixelImage(&image) != S_OK) throw PrintError("cannot make a picture of that size");
    return VUXRetain(image);
}

}  // namespace

bool WritePng(const Job& iJob) {
    if (ExtensionOf(iJob.options.input) != ".svg")
        throw UsageError("'" + iJob.options.input + "' cannot become a picture");
    const VUXRef<VUXPixelImage> image = RenderSvg(iJob.options);
    std::vector<unsigned char> bytes;
    return WriteToMemoryPNGPixelImage(image.Get(), bytes) == S_OK &&
           VUXWriteFile(iJob.options.output, std::string(bytes.begin(), bytes.end())) == S_OK;
}

}  // namespace sample
