// Feeds the same bytes to the readers of both description formats, and what they accept to both writers.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXUuid.h"
#include "printers/manager/VUXPrinter.h"

namespace {

constexpr const char* kExtensions[] = {".xml", ".plot_cfg"};

VUXUnicodeString ScratchPath(const char* iExtension) {
    // The descriptions are written over and over by name, which only a folder of the user's alone makes safe.
    static const VUXUnicodeString stem = [] {
        std::string reason;
        const std::optional<VUXUnicodeString> folder = VUXMMCFile::GetPrivateTmpDirectory(&reason);
        if (!folder) {
            std::cerr << "The temporary folder cannot be used: " << reason << '\n';
            std::exit(1);
        }
        return VUXMakePath(*folder, "fuzz" + VUXNewIdentifier());
    }();
    return stem + iExtension;
}

void ReadAndWrite(std::string_view iBytes, const char* iExtension) {
    VUXWriteFile(ScratchPath(iExtension), iBytes);
    VUXPrinter printer;
    printer.SetDriverUnix();
    printer.SetDeviceName(ScratchPath(iExtension));
    printer.RetrieveScript();
    if (!printer.RetrieveDescription()) return;
    printer.RetrieveGenerator();

    // With a generator, writing a text description would store its properties in the user's settings.
    printer.SetGenerator(nullptr);
    for (const char* extension : kExtensions) {
        printer.SetDeviceName(ScratchPath(extension));
        printer.SaveDescription();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    // Nearly every input draws a warning.
    std::cout.setstate(std::ios::failbit);
    for (const char* extension : kExtensions) ReadAndWrite({reinterpret_cast<const char*>(iData), iSize}, extension);
    for (const char* extension : kExtensions) VUXDeleteFile(ScratchPath(extension));
    return 0;
}
