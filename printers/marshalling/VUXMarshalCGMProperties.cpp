/*
 * Streams the CGM driver properties as settings, three texts, two font lists and two compression
 * values, with the version first. `Write` and `Read` must name the fields in the same order and
 * keep their sizes, since the numbers carry no tags. `MarshalRecord` and `UnmarshalRecord` put the
 * begin and end around the items and call neither function for an object without a record.
 */
#include "printers/marshalling/VUXMarshalCGMProperties.h"

#include "printers/marshalling/PropertiesStream.h"
#include "printers/properties/VUXPrintCGMProperties.h"

using namespace vuxprt;

namespace {

using Record = VUXPrintCGMAttributes;

void Write(PropertiesWriter& ioWriter, const Record& iRecord) {
    ioWriter.Numbers(iRecord.version, iRecord.cgmVersion, iRecord.profile, iRecord.vdcType, iRecord.scalingMode,
                     iRecord.lineWidthMode, iRecord.discretizedText, iRecord.scale);
    ioWriter.Text(iRecord.beginMetafile);
    ioWriter.Text(iRecord.beginPicture);
    ioWriter.Text(iRecord.description);
    ioWriter.FontLists(iRecord.fontCount, {&iRecord.fonts, &iRecord.actions});
    // Stored streams have these at every version, although readers skip them at the first.
    ioWriter.Numbers(iRecord.compression, iRecord.colorCompression);
}

bool Read(PropertiesReader& ioReader, Record& ioRecord) {
    // The stream's version replaces the record's and decides what follows. Below kFirstVersion the
    // other fields keep their values, and the read still succeeds.
    if (!ioReader.Numbers(ioRecord.version)) return false;
    if (ioRecord.version < Record::kFirstVersion) return true;
    // The chain stops at the first failure, with the fields before it already changed. Older
    // versions can leave the compression values unread because these come last.
    return ioReader.Numbers(ioRecord.cgmVersion, ioRecord.profile, ioRecord.vdcType, ioRecord.scalingMode,
                            ioRecord.lineWidthMode, ioRecord.discretizedText, ioRecord.scale) &&
           ioReader.Text(ioRecord.beginMetafile) && ioReader.Text(ioRecord.beginPicture) &&
           ioReader.Text(ioRecord.description) &&
           ioReader.FontLists(ioRecord.fontCount, {&ioRecord.fonts, &ioRecord.actions}) &&
           (ioRecord.version < Record::kCompressionVersion ||
            ioReader.Numbers(ioRecord.compression, ioRecord.colorCompression));
}

}  // namespace

VUXImplementExtension(VUXMarshalCGMProperties, VUXPrintCGMProperties);

int VUXMarshalCGMProperties::Marshal(int iStream, int iFlag) {
    return MarshalRecord<VUXPrintCGMProperties>(iStream, GetImpl(), iFlag, Write);
}

// With a null ioObject the caller receives a reference of its own; with one given, no extra
// reference is handed over. The result is null when `Read` fails.
VUXBaseUnknown* VUXMarshalCGMProperties::Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) {
    return UnmarshalRecord<VUXPrintCGMProperties>(iStream, ioObject, iFlag, Read);
}
