/*
 * Turns the input word of the command line into something printable. A fixed table pairs each name
 * with a function that opens it, and FindInput returns the row that fits, or throws when none
 * does. The caller then passes the argument to that row's function: the file openers take it as a
 * path, while the three built-in scenes ignore it.
 */
#include "examples/print-sample/Inputs.h"

#include "examples/print-sample/Options.h"
#include "examples/print-sample/TestPage.h"
#include "examples/print-sample/scenes/Sheet.h"
#include "examples/print-sample/scenes/Solid.h"
#include "framework/images/VUXPrintFileImage.h"

namespace sample {
namespace {

using Image = VUXRef<VUXPrintImage>;

Image OpenTestPage(const std::string&) { return VUXMakeRef<TestPage>(); }
Image OpenSheet(const std::string&) { return CreateSheet(); }
Image OpenSolid(const std::string&) { return CreateSolid(); }

Image OpenSvg(const std::string& iPath) { return VUXMakeRef<VUXPrintFileImage>(iPath.c_str(), "SVG"); }
Image OpenPng(const std::string& iPath) { return VUXMakeRef<VUXPrintFileImage>(iPath.c_str(), "PNG"); }
Image OpenJpeg(const std::string& iPath) { return VUXMakeRef<VUXPrintFileImage>(iPath.c_str(), "JPEG"); }
Image OpenTiff(const std::string& iPath) { return VUXMakeRef<VUXPrintFileImage>(iPath.c_str(), "TIFF"); }

constexpr Input kInputs[] = {
    {"testpage", "a page that uses every drawing operation", OpenTestPage},
    {"sheet", "the drawing of a flange, as 2D reps", OpenSheet},
    {"solid", "the flange in a 3D viewer", OpenSolid},
    {".svg", "a vector drawing", OpenSvg},
    {".png", "a picture", OpenPng},
    {".jpg", "a photograph", OpenJpeg},
    {".jpeg", "the same", OpenJpeg},
    {".tif", "a scan", OpenTiff},
    {".tiff", "the same", OpenTiff},
};

}  // namespace

std::span<const Input> Inputs() { return kInputs; }

const Input& FindInput(const std::string& iArgument) {
    for (const Input& input : kInputs) {
        // A name with a dot is compared with the argument's extension, so "Plan.SVG" finds ".svg".
        // Other names must equal the whole argument, case included: "sheet" is the scene,
        // "sheet.png" a picture.
        if (input.name == (input.IsFile() ? ExtensionOf(iArgument) : iArgument)) return input;
    }
    throw UsageError("unknown input '" + iArgument + "'");
}

}  // namespace sample
