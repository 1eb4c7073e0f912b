/*
 * Streams the raster driver properties as five numbers, the version first.
 */
#include "printers/marshalling/VUXMarshalRastProperties.h"

#include "printers/marshalling/PropertiesStream.h"
#include "printers/properties/VUXPrintRastProperties.h"

using namespace vuxprt;

namespace {

using Record = VUXPrintRasterAttributes;

void Write(PropertiesWriter& ioWriter, const Record& iRecord) {
    // All five are written whatever the version; the reader decides by the version how many of
    // them to take.
    ioWriter.Numbers(iRecord.version, iRecord.dpi, iRecord.format, iRecord.compression, iRecord.quality);
}

bool Read(PropertiesReader& ioReader, Record& ioRecord) {
    if (!ioReader.Numbers(ioRecord.version, ioRecord.dpi, ioRecord.format)) return false;
    // Before kCompressionVersion the read ends with the format, and compression and quality keep
    // the values that the record had. This works only while these two come last.
    return ioRecord.version < Record::kCompressionVersion || ioReader.Numbers(ioRecord.compression, ioRecord.quality);
}

}  // namespace

VUXImplementExtension(VUXMarshalRastProperties, VUXPrintRastProperties);

int VUXMarshalRastProperties::Marshal(int iStream, int iFlag) {
    return MarshalRecord<VUXPrintRastProperties>(iStream, GetImpl(), iFlag, Write);
}

VUXBaseUnknown* VUXMarshalRastProperties::Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) {
    return UnmarshalRecord<VUXPrintRastProperties>(iStream, ioObject, iFlag, Read);
}
