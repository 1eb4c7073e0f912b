/*
 * Reads and writes the raster-file driver's options through one VUXPrintRasterAttributes record
 * that the object owns. The getters and setters name a field of that record by a pointer to
 * member, so no value is kept twice. Ranges are not checked here: a resolution or quality goes
 * into the record as the caller gives it.
 */
#include "printers/properties/VUXPrintRastProperties.h"

using Record = VUXPrintRasterAttributes;

namespace {

// Handed to the record when the compression is read; the other getters name no fallback. It is
// separate from the record's own default, kImageFileUncompressed, so a change to one does not
// carry over to the other.
constexpr VUXMMediaImageFileCompression kFallbackCompression{1};

}  // namespace

VUXImplementClass(VUXPrintRastProperties, VUXBaseUnknown);

VUXPrintRastProperties::VUXPrintRastProperties() = default;
VUXPrintRastProperties::~VUXPrintRastProperties() = default;

int VUXPrintRastProperties::GetVersion() const { return _record.Get(&Record::version); }

void VUXPrintRastProperties::SetVersion(int iVersion) { _record.Set(&Record::version, iVersion); }

int VUXPrintRastProperties::GetDpi() const { return _record.Get(&Record::dpi); }

void VUXPrintRastProperties::SetDpi(int iDpi) { _record.Set(&Record::dpi, iDpi); }

VUXMMediaImageFileType VUXPrintRastProperties::GetFormat() const { return _record.Get(&Record::format); }

void VUXPrintRastProperties::SetFormat(VUXMMediaImageFileType iFormat) { _record.Set(&Record::format, iFormat); }

VUXMMediaImageFileCompression VUXPrintRastProperties::GetCompression() const {
    return _record.Get(&Record::compression, kFallbackCompression);
}

void VUXPrintRastProperties::SetCompression(VUXMMediaImageFileCompression iCompression) {
    _record.Set(&Record::compression, iCompression);
}

float VUXPrintRastProperties::GetQuality() const { return _record.Get(&Record::quality); }

void VUXPrintRastProperties::SetQuality(float iQuality) { _record.Set(&Record::quality, iQuality); }
