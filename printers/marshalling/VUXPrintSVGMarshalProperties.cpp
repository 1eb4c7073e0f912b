/*
 * Streams the SVG driver properties as a version, two settings and two font lists that share one
 * count.
 */
#include "printers/marshalling/VUXPrintSVGMarshalProperties.h"

#include "printers/marshalling/PropertiesStream.h"
#include "printers/properties/VUXPrintSVGProperties.h"

using namespace vuxprt;

namespace {

using Record = VUXPrintSVGAttributes;

void Write(PropertiesWriter& ioWriter, const Record& iRecord) {
    ioWriter.Numbers(iRecord.version, iRecord.bitmapSaveMode, iRecord.discretizedText);
    ioWriter.FontLists(iRecord.fontCount, {&iRecord.fonts, &iRecord.actions});
}

bool Read(PropertiesReader& ioReader, Record& ioRecord) {
    if (!ioReader.Numbers(ioRecord.version)) return false;
    // The test is for equality, not for a lower bound as with CGM and PDF, so a stream of a newer
    // version is also read no further than its number.
    if (ioRecord.version != Record::kVersion) return true;
    // The font count and both lists change together or not at all, but the two settings are
    // already stored if the lists then fail.
    return ioReader.Numbers(ioRecord.bitmapSaveMode, ioRecord.discretizedText) &&
           ioReader.FontLists(ioRecord.fontCount, {&ioRecord.fonts, &ioRecord.actions});
}

}  // namespace

VUXImplementExtension(VUXPrintSVGMarshalProperties, VUXPrintSVGProperties);

// The record type is deduced from the parameters of `Write`, so only the properties class is
// named.
int VUXPrintSVGMarshalProperties::Marshal(int iStream, int iFlag) {
    return MarshalRecord<VUXPrintSVGProperties>(iStream, GetImpl(), iFlag, Write);
}

VUXBaseUnknown* VUXPrintSVGMarshalProperties::Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) {
    return UnmarshalRecord<VUXPrintSVGProperties>(iStream, ioObject, iFlag, Read);
}
