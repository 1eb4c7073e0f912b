/*
 * Streams the PDF driver properties as a version, a save mode from a certain version on, three
 * settings and three font lists that share one count.
 */
#include "printers/marshalling/VUXMarshalPDFProperties.h"

#include "printers/marshalling/PropertiesStream.h"
#include "printers/properties/VUXPrintPDFProperties.h"

using namespace vuxprt;

namespace {

using Record = VUXPrintPDFAttributes;

void Write(PropertiesWriter& ioWriter, const Record& iRecord) {
    ioWriter.Numbers(iRecord.version);
    // The save mode stands before other values, so writer and reader must make the same test. A
    // value present on one side only would shift everything that follows.
    if (iRecord.version >= Record::kSaveModeVersion) ioWriter.Numbers(iRecord.saveMode);
    // Stored streams have these at every version, although readers skip them at the oldest.
    ioWriter.Numbers(iRecord.discretizedText, iRecord.layerInfo, iRecord.alwaysSubsetFonts);
    ioWriter.FontLists(iRecord.fontCount, {&iRecord.fonts, &iRecord.actions, &iRecord.embeddings});
}

bool Read(PropertiesReader& ioReader, Record& ioRecord) {
    if (!ioReader.Numbers(ioRecord.version)) return false;
    // A record read at such a version takes over the number and keeps all its other values.
    if (ioRecord.version < Record::kFontsVersion) return true;
    // Since the record has taken over the stream's version, properties read without a save mode
    // are also written without one as long as that version stays. The saveMode field itself is
    // left unchanged.
    if (ioRecord.version >= Record::kSaveModeVersion && !ioReader.Numbers(ioRecord.saveMode)) return false;
    return ioReader.Numbers(ioRecord.discretizedText, ioRecord.layerInfo, ioRecord.alwaysSubsetFonts) &&
           ioReader.FontLists(ioRecord.fontCount, {&ioRecord.fonts, &ioRecord.actions, &ioRecord.embeddings});
}

}  // namespace

VUXImplementExtension(VUXMarshalPDFProperties, VUXPrintPDFProperties);

int VUXMarshalPDFProperties::Marshal(int iStream, int iFlag) {
    return MarshalRecord<VUXPrintPDFProperties>(iStream, GetImpl(), iFlag, Write);
}

VUXBaseUnknown* VUXMarshalPDFProperties::Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) {
    return UnmarshalRecord<VUXPrintPDFProperties>(iStream, ioObject, iFlag, Read);
}
