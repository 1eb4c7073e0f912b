/*
 * Streams the EPS driver properties as two numbers, the level and then epsf.
 */
#include "printers/marshalling/VUXMarshalEPSProperties.h"

#include "printers/marshalling/PropertiesStream.h"
#include "printers/properties/VUXPrintEPSProperties.h"

using namespace vuxprt;

namespace {

using Record = VUXPrintEPSAttributes;

void Write(PropertiesWriter& ioWriter, const Record& iRecord) { ioWriter.Numbers(iRecord.level, iRecord.epsf); }

// There is no version to tell layouts apart, so reading a further number would make streams
// without it fail. If epsf cannot be read, the level has already been replaced.
bool Read(PropertiesReader& ioReader, Record& ioRecord) { return ioReader.Numbers(ioRecord.level, ioRecord.epsf); }

}  // namespace

VUXImplementExtension(VUXMarshalEPSProperties, VUXPrintEPSProperties);

int VUXMarshalEPSProperties::Marshal(int iStream, int iFlag) {
    return MarshalRecord<VUXPrintEPSProperties>(iStream, GetImpl(), iFlag, Write);
}

VUXBaseUnknown* VUXMarshalEPSProperties::Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) {
    return UnmarshalRecord<VUXPrintEPSProperties>(iStream, ioObject, iFlag, Read);
}
