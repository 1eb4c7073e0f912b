#include <sstream>

#include "drivers/subsetting/CffSubset.h"
#include "drivers/subsetting/VUXPrintFontSubsetCreator.h"
#include "host/kernel/VUXFiles.h"

/// The input is taken as a font file, and as the CFF table of one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    static const VUXUnicodeString path = VUXCreateTemporaryFile("font", ".otf").value();
    const std::string_view bytes(reinterpret_cast<const char*>(iData), iSize);
    const int glyphs[] = {1, 2, 3, 200, -1};

    VUXWriteFile(path, bytes);
    std::ostringstream subset;
    VUXPrintFontSubsetCreator(path, 0).CreateSubset(subset, glyphs, std::size(glyphs));
    vuxprt::SubsetCffTable(bytes, glyphs);
    return 0;
}
