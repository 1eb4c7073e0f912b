/*
 * Streams the HPGL2 driver properties as four numbers followed by the HPGL properties that they
 * contain. The contained object is written and read through the marshalling interface of its own
 * class, so its fields are not listed here.
 */
#include "printers/marshalling/VUXMarshalHPGL2Properties.h"

#include "printers/marshalling/PropertiesStream.h"
#include "printers/properties/VUXPrintHPGL2Properties.h"

using namespace vuxprt;

namespace {

using Record = VUXPrintHPGL2Attributes;

void Write(PropertiesWriter& ioWriter, const Record& iRecord) {
    ioWriter.Numbers(iRecord.mediaType, iRecord.cutterState, iRecord.quality, iRecord.hpglDriver);
    // The record must have its hpgl object before either direction runs, as both dereference it.
    ioWriter.Nested(*iRecord.hpgl);
}

// The nested object is filled in place. If the stream gives no class name for it, this is logged,
// the object stays as it is and the read succeeds.
bool Read(PropertiesReader& ioReader, Record& ioRecord) {
    return ioReader.Numbers(ioRecord.mediaType, ioRecord.cutterState, ioRecord.quality, ioRecord.hpglDriver) &&
           ioReader.Nested(*ioRecord.hpgl);
}

}  // namespace

VUXImplementExtension(VUXMarshalHPGL2Properties, VUXPrintHPGL2Properties);

int VUXMarshalHPGL2Properties::Marshal(int iStream, int iFlag) {
    return MarshalRecord<VUXPrintHPGL2Properties>(iStream, GetImpl(), iFlag, Write);
}

VUXBaseUnknown* VUXMarshalHPGL2Properties::Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) {
    return UnmarshalRecord<VUXPrintHPGL2Properties>(iStream, ioObject, iFlag, Read);
}
