/*
 * Reads an SVG document from a print stream into a model at 96 pixels to the inch, and registers
 * the interpreter that does so under its name during static initialization.
 */
#include "host/canvas/svg/SvgReader.h"
#include "host/kernel/VUXDictionary.h"
#include "siblings/svg/ModelInterpreter.h"

namespace vuxsvg {
namespace {

constexpr double kMillimetresPerPixel = 25.4 / 96;

VUXRef<VUXPrtModel> ReadSvg(VUXPrintInputStream& iStream) {
    SvgReader reader(&iStream);
    reader.SetPixelSize(kMillimetresPerPixel);
    if (const auto* file = VUXDynamicCast<VUXPrintInputFileStream>(&iStream)) reader.SetCurrentPath(file->GetPath());
    const auto model = VUXMakeRef<VUXPrtModel>();
    // A failed read yields null, which the constructor below hands on to ModelInterpreter in place
    // of a model.
    return reader.Read(*model) == S_OK ? model : nullptr;
}

/// Reads an ordinary SVG document as one page.
class VUXPrintSVGInterpreter final : public ModelInterpreter {
public:
    explicit VUXPrintSVGInterpreter(VUXPrintInputStream& iStream) : ModelInterpreter("SVG", ReadSvg(iStream)) {}
};

const VUXFactoryRegistration kRegistration("VUXPrintSVGInterpreter", "SvgInterpreter",
                                           CreateReader<VUXPrintSVGInterpreter>);

}  // namespace
}  // namespace vuxsvg
