// Reads arbitrary bytes as SVG and draws the model, on a small canvas and on a generator that knows only lines.

#include <cstdint>

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "framework/generator/VUXPrintBoundsGenerator.h"
#include "host/canvas/svg/SvgReader.h"
#include "model/images/VUXPrintModelImage.h"

// Takes each input through parsing, sizing and drawing in turn; bytes that the reader refuses end
// the run early with the normal result 0. Both generators decode the same image with the same
// parameters, and each is told the drawing size before it decodes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iBytes, std::size_t iSize) {
    VUXPrintInputBufferStream stream(reinterpret_cast<const char*>(iBytes), static_cast<int>(iSize), "SVG");
    VUXPrtModel model;
    if (SvgReader(&stream).Read(model) != S_OK) return 0;

    VUXPrintParameters parameters;
    parameters.SetDPI(12);
    parameters.SetMapToPaper(kMapFitToPaper);
    parameters.SetLineWidthSpecificationMode(kLineSpecificationScaled);
    parameters.SetLineTypeSpecificationMode(kLineSpecificationScaled);

    // The image is given the address of a local, so the model is declared first and is destroyed
    // after it.
    VUXPrintModelImage image(&model);
    float width = 0, height = 0;
    image.GetSize(width, height);
    VUX2DGTextureGenerator canvas;
    VUXPrintBoundsGenerator plain;
    for (VUXPrintGenerator* generator : std::initializer_list<VUXPrintGenerator*>{&canvas, &plain}) {
        generator->SetDrawingSize(width, height);
        image.Decode(generator, parameters);
    }
    return 0;
}
