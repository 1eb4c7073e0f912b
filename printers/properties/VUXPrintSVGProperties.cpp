/*
 * Holds the SVG driver's options, including a substitution action for the host's fonts. A new
 * record lists the fonts and derives the actions from them, and the properties class then reads
 * and changes that record field by field. The lists belong together by position, so their order
 * matters.
 */
#include "printers/properties/VUXPrintSVGProperties.h"

#include "printers/properties/FontLists.h"

using namespace vuxprt;
using Record = VUXPrintSVGAttributes;

VUXPrintSVGAttributes::VUXPrintSVGAttributes() { BuildFontLists(); }

VUXPrintSVGAttributes::VUXPrintSVGAttributes(const VUXPrintSVGAttributes& iOther) : VUXPrintSVGAttributes() {
    *this = iOther;
    // The assignment brought in the count of iOther, but the fonts were listed anew. With 40 fonts
    // there and 42 on this host, fontCount goes from 40 back to 42.
    fontCount = fonts.Size();
}

VUXPrintSVGAttributes& VUXPrintSVGAttributes::operator=(const VUXPrintSVGAttributes& iOther) {
    actions = iOther.actions;
    bitmapSaveMode = iOther.bitmapSaveMode;
    bitmapCompressionMode = iOther.bitmapCompressionMode;
    version = iOther.version;
    discretizedText = iOther.discretizedText;
    fontCount = iOther.fontCount;
    return *this;
}

void VUXPrintSVGAttributes::BuildFontLists() {
    fonts = HostFontNames();
    fontCount = fonts.Size();
    subFonts = {"Times New Roman", "Arial", "Courier New"};
    // Computed from the other two lists, so both must be filled before this step.
    actions = DefaultFontActions(fonts, subFonts);
}

VUXImplementClass(VUXPrintSVGProperties, VUXBaseUnknown);

VUXPrintSVGProperties::VUXPrintSVGProperties() = default;
VUXPrintSVGProperties::~VUXPrintSVGProperties() = default;

VUXPRINTSVG_BITMAP_SAVE_MODE VUXPrintSVGProperties::GetSVGBitmapSaveMode() const {
    return _record.Get(&Record::bitmapSaveMode);
}

void VUXPrintSVGProperties::SetSVGBitmapSaveMode(VUXPRINTSVG_BITMAP_SAVE_MODE iMode) {
    _record.Set(&Record::bitmapSaveMode, iMode);
}

VUXPRINTSVG_BITMAP_COMPRESSION_MODE VUXPrintSVGProperties::GetSVGBitmapCompressionMode() const {
    return _record.Get(&Record::bitmapCompressionMode);
}

int VUXPrintSVGProperties::GetSVGDiscretizedText() const { return _record.Get(&Record::discretizedText); }

void VUXPrintSVGProperties::SetSVGDiscretizedText(int iDiscretized) {
    _record.Set(&Record::discretizedText, iDiscretized);
}

void VUXPrintSVGProperties::GetSVGListOfFont(VUXListValVUXUnicodeString* ioFonts) const {
    // The record is dereferenced directly here, so it is tested first. The limit passed on is
    // fontCount, which an assignment takes from the other record while the font list stays.
    if (_record) AppendFirst(_record->fonts, _record->fontCount, ioFonts);
}

void VUXPrintSVGProperties::GetSVGListOfSubFont(VUXListValVUXUnicodeString* ioSubFonts) const {
    _record.AppendList(&Record::subFonts, ioSubFonts);
}

void VUXPrintSVGProperties::GetSVGListOfAction(VUXListValVUXUnicodeString* ioActions) const {
    _record.AppendList(&Record::actions, ioActions);
}

void VUXPrintSVGProperties::SetSVGListOfAction(const VUXListValVUXUnicodeString* iActions) {
    _record.SetList(&Record::actions, iActions);
}
