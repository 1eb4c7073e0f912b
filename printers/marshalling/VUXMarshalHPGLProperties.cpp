/*
 * Streams the HPGL driver properties as the pen count, three settings and five numbers for each
 * pen in use. The count must equal the number of pens written, because the reader has nothing else
 * to tell it where the pens end.
 */
#include "printers/marshalling/VUXMarshalHPGLProperties.h"

#include "printers/marshalling/PropertiesStream.h"
#include "printers/properties/VUXPrintHPGLProperties.h"

using namespace vuxprt;

namespace {

using Record = VUXPrintHPGLAttributes;

void Write(PropertiesWriter& ioWriter, const Record& iRecord) {
    ioWriter.Numbers(iRecord.penCount, iRecord.originLocation, iRecord.relativeMoves, iRecord.printThickness);
    for (const Record::Pen& pen : iRecord.PensInUse()) {
        ioWriter.Numbers(pen.red, pen.green, pen.blue, pen.width, pen.active);
    }
}

bool Read(PropertiesReader& ioReader, Record& ioRecord) {
    int count = 0;
    // The count is checked before use, because `first(count)` below is undefined beyond the end of
    // the array. Zero and kMaxPens are both accepted.
    if (!ioReader.Numbers(count) || count < 0 || count > Record::kMaxPens) return false;
    if (!ioReader.Numbers(ioRecord.originLocation, ioRecord.relativeMoves, ioRecord.printThickness)) return false;
    // Reading into a copy leaves the old pens and their count together if a pen cannot be read.
    // With a count of 2 only the first two pens are replaced, and the rest of the array keeps its
    // values.
    auto pens = ioRecord.pens;
    for (Record::Pen& pen : std::span(pens).first(count)) {
        if (!ioReader.Numbers(pen.red, pen.green, pen.blue, pen.width, pen.active)) return false;
    }
    ioRecord.pens = pens;
    ioRecord.penCount = count;
    return true;
}

}  // namespace

VUXImplementExtension(VUXMarshalHPGLProperties, VUXPrintHPGLProperties);

int VUXMarshalHPGLProperties::Marshal(int iStream, int iFlag) {
    return MarshalRecord<VUXPrintHPGLProperties>(iStream, GetImpl(), iFlag, Write);
}

VUXBaseUnknown* VUXMarshalHPGLProperties::Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) {
    return UnmarshalRecord<VUXPrintHPGLProperties>(iStream, ioObject, iFlag, Read);
}
