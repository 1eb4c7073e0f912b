/*
 * Makes a PNG file without going through a printer device. WritePng looks at the input's
 * extension: an SVG file is rendered afresh from its path, and the job's image is not used, while
 * other inputs are captured from the image's own scene. Both ways end in a pixel image, which is
 * encoded in memory and then written to the job's path.
 */
#include "examples/print-sample/Pictures.h"

#include <algorithm>
#include <cmath>

#include "host/canvas/VUXIVectorImageRender.h"
#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXNumbers.h"
#include "host/scene/supports/VUXVizViewer.h"
#include "scene/images/VUXPrint2DRepImageBase.h"
#include "scene/images/VUXPrintViewerImageBase.h"

namespace sample {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kSvgPixelsPerInch = 96;
constexpr int kBestQuality = 100;
constexpr double kPixelsAtBestQuality = 2000;

VUXRef<VUXPixelImage> RenderSvg(const Options& iOptions) {
    const auto render =
        VUXAdopt(static_cast<VUXIVectorImageRender*>(VUXCreateExternalObject("VUXVectorImageRenderImpl")));
    if (!render || render->LoadFromFile(iOptions.input, mm::SVG, nullptr) != S_OK)
        throw PrintError("cannot read '" + iOptions.input + "'");

    constexpr int kNoMargins[4] = {};
    render->SetMarginsInPixels(kNoMargins);
    render->SetLineWidthSpecificationMode(kLineSpecificationScaled);
    // The scale is relative to 96 pixels per inch: --dpi 192 gives 2, and without the option it is
    // 1.
    render->SetScale(static_cast<double>(iOptions.dpi.value_or(kSvgPixelsPerInch)) / kSvgPixelsPerInch);
    VUXPixelImage* image = nullptr;
    if (render->RenderToPixelImage(&image) != S_OK) throw PrintError("cannot make a picture of that size");
    return VUXRetain(image);
}

/// Quality runs from the size of the support to the largest capture.
int ChooseQuality(const Job& iJob, const VUXSupport& iSupport) {
    if (!iJob.options.dpi) return kBestQuality;
    float width = 0, height = 0;
    iJob.image.GetSize(width, height);
    const double wanted = std::max(width, height) / kMillimetresPerInch * *iJob.options.dpi;
    const double least = std::max(iSupport.GetWidth(), iSupport.GetHeight());
    // Linear between the support's longer side at quality 0 and 2000 pixels at 100. For example, a
    // longer side of 254 mm at 150 dpi wants 1500 pixels; with a support 1000 pixels wide that is
    // 100 * 500 / 1000 = 50.
    return VUXToInt(std::round(kBestQuality * (wanted - least) / (kPixelsAtBestQuality - least)));
}

VUXRef<VUXPixelImage> CaptureScene(const Job& iJob) {
    // A copy, since the job is const and the quality set below is meant for this capture alone.
    VUXPrintParameters parameters = iJob.parameters;
    VUXPixelImage* pixels = nullptr;
    if (auto* reps = dynamic_cast<VUXPrint2DRepImageBase*>(&iJob.image)) {
        parameters.SetQuality(ChooseQuality(iJob, *reps->GetSupport()));
        VUXPrintSupportImageBase(reps->GetSupport(), reps->GetViewpoint(), kImageModeDrawing, 1)
            .Decode(&pixels, parameters);
    } else if (auto* view = dynamic_cast<VUXPrintViewerImageBase*>(&iJob.image)) {
        parameters.SetQuality(ChooseQuality(iJob, view->GetViewer()->GetSupport()));
        view->Decode(&pixels, parameters);
    } else {
        // Reached by images that are neither 2D reps nor a viewer, such as the test page, since
        // they have no scene to capture.
        throw UsageError("only sheet, solid and SVG files can be printed as .png");
    }
    return VUXAdopt(pixels);
}

}  // namespace

bool WritePng(const Job& iJob) {
    const VUXRef<VUXPixelImage> image =
        ExtensionOf(iJob.options.input) == ".svg" ? RenderSvg(iJob.options) : CaptureScene(iJob);
    std::vector<unsigned char> bytes;
    // The file is written only after encoding has succeeded, so a failed encoding leaves the path
    // untouched.
    return WriteToMemoryPNGPixelImage(image.Get(), bytes) == S_OK &&
           VUXWriteFile(iJob.path, std::string(bytes.begin(), bytes.end())) == S_OK;
}

}  // namespace sample
