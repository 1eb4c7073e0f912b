/*
 * Streams the SVG import properties as a version, a profile mode and a profile text. The values
 * are fields of the properties object itself and not of a record, so `MarshalProperties` and
 * `UnmarshalProperties` are used directly.
 */
#include "printers/marshalling/VUXPrintSVGImportMarshalProperties.h"

#include "printers/marshalling/PropertiesStream.h"
#include "printers/properties/VUXPrintSVGImportProperties.h"

using namespace vuxprt;

VUXImplementExtension(VUXPrintSVGImportMarshalProperties, VUXPrintSVGImportProperties);

int VUXPrintSVGImportMarshalProperties::Marshal(int iStream, int iFlag) {
    // Being local to a member function, the lambda has that function's access rights to the
    // fields.
    const auto write = [](PropertiesWriter& ioWriter, const VUXPrintSVGImportProperties& iProperties) {
        ioWriter.Numbers(iProperties._version, iProperties._profileMode);
        ioWriter.Text(iProperties._profile);
    };
    return MarshalProperties<VUXPrintSVGImportProperties>(iStream, GetImpl(), iFlag, write);
}

VUXBaseUnknown* VUXPrintSVGImportMarshalProperties::Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) {
    const auto read = [](PropertiesReader& ioReader, VUXPrintSVGImportProperties& ioProperties) {
        if (!ioReader.Numbers(ioProperties._version)) return false;
        // Any other version, older or newer, ends the read with success and leaves the mode and
        // the profile unchanged.
        if (ioProperties._version != VUXPrintSVGImportProperties::kVersion) return true;
        // A mode that cannot be read fails the object, while an unreadable profile is only logged.
        return ioReader.Numbers(ioProperties._profileMode) && ioReader.Text(ioProperties._profile);
    };
    return UnmarshalProperties<VUXPrintSVGImportProperties>(iStream, ioObject, iFlag, read);
}
