/*
 * Holds the options of the PDF driver in one record, together with lists of the host's fonts, what
 * to do with each, and the fonts that may replace them. The lists are filled when a record is
 * constructed; afterwards callers read them by appending to their own lists and can replace the
 * actions and embeddings. Some setters also raise the record's version number to the one their
 * value needs.
 */
#include "printers/properties/VUXPrintPDFProperties.h"

#include <algorithm>

#include "host/fonts/VUXFontTable.h"
#include "printers/properties/FontLists.h"

using namespace vuxprt;
using Record = VUXPrintPDFAttributes;

namespace {

/// Offered for substitution where they are installed.
constexpr const char* kCommonFonts[] = {"Arial (TrueType)", "Arial Unicode MS (TrueType)", "Courier New (TrueType)",
                                        "Times New Roman (TrueType)"};

/// Every PDF viewer has these.
constexpr const char* kStandardFonts[] = {
    "Times-Roman",    "Times-Italic",          "Times-Bold", "Times-BoldItalic", "Helvetica",    "Helvetica-Oblique",
    "Helvetica-Bold", "Helvetica-BoldOblique", "Courier",    "Courier-Oblique",  "Courier-Bold", "Courier-BoldOblique",
    "Symbol",         "ZapfDingbats",
};

}  // namespace

VUXPrintPDFAttributes::VUXPrintPDFAttributes() { FillFontLists(); }

// The lists fonts, actions and embeddings get one entry each per host font, so position i
// describes the same font in all three. They must be appended to together.
void VUXPrintPDFAttributes::FillFontLists() {
    const std::vector<ListedFont> hostFonts = DistinctHostFonts();
    for (const ListedFont& font : hostFonts) {
        // Stroke fonts and those of kind kFontKindOther are not embedded. Such a font gets the
        // discretized action and "NotEmbedded", while any other starts with "Not Substituted" and
        // "Embedded".
        const bool embeddable = font.kind != kFontKindStroke && font.kind != kFontKindOther;
        fonts.Append(font.name);
        actions.Append(embeddable ? "Not Substituted" : kDiscretizedAction);
        embeddings.Append(embeddable ? "Embedded" : "NotEmbedded");
    }
    fontCount = fonts.Size();

    for (const char* name : kCommonFonts) {
        // The name has to match in full, including the "(TrueType)" ending, and a font without
        // outlines does not count even if its name matches.
        const auto isInstalled = [name](const ListedFont& iFont) { return iFont.hasOutlines && iFont.name == name; };
        if (std::ranges::any_of(hostFonts, isInstalled)) subFonts.Append(name);
    }
    // Added without looking at the host, after the installed common fonts. subFonts thus has from
    // 14 to 18 entries.
    for (const char* name : kStandardFonts) subFonts.Append(name);
}

VUXImplementClass(VUXPrintPDFProperties, VUXBaseUnknown);

VUXPrintPDFProperties::VUXPrintPDFProperties() = default;
VUXPrintPDFProperties::~VUXPrintPDFProperties() = default;

int VUXPrintPDFProperties::GetPDFDiscretizedText() const { return _record.Get(&Record::discretizedText); }

// The flag shares kFontsVersion with the action and embedding lists, so setting any of the three
// raises the version equally far.
void VUXPrintPDFProperties::SetPDFDiscretizedText(int iDiscretized) {
    _record.Set(&Record::discretizedText, iDiscretized);
    RaiseVersion(Record::kFontsVersion);
}

int VUXPrintPDFProperties::GetPDFLayerInfo() const { return _record.Get(&Record::layerInfo); }

void VUXPrintPDFProperties::SetPDFLayerInfo(int iLayerInfo) { _record.Set(&Record::layerInfo, iLayerInfo); }

int VUXPrintPDFProperties::GetPDFAlwaysSubsetFont() const { return _record.Get(&Record::alwaysSubsetFonts); }

void VUXPrintPDFProperties::SetPDFAlwaysSubsetFont(int iAlways) { _record.Set(&Record::alwaysSubsetFonts, iAlways); }

VUXPrintPDFSaveMode VUXPrintPDFProperties::GetPDFSaveMode() const { return _record.Get(&Record::saveMode); }

void VUXPrintPDFProperties::SetPDFSaveMode(VUXPrintPDFSaveMode iMode) {
    _record.Set(&Record::saveMode, iMode);
    RaiseVersion(Record::kSaveModeVersion);
}

void VUXPrintPDFProperties::GetPDFListOfFont(VUXListValVUXUnicodeString* ioFonts) const {
    _record.AppendList(&Record::fonts, ioFonts);
}

void VUXPrintPDFProperties::GetPDFListOfSubFont(VUXListValVUXUnicodeString* ioSubFonts) const {
    _record.AppendList(&Record::subFonts, ioSubFonts);
}

void VUXPrintPDFProperties::GetPDFListOfAction(VUXListValVUXUnicodeString* ioActions) const {
    _record.AppendList(&Record::actions, ioActions);
}

void VUXPrintPDFProperties::SetPDFListOfAction(const VUXListValVUXUnicodeString* iActions) {
    // A null list does not raise the version.
    if (iActions) RaiseVersion(Record::kFontsVersion);
    _record.SetList(&Record::actions, iActions);
}

// The limit passed on is the number of actions, not of embeddings, so the result is matched to the
// list from GetPDFListOfAction even after one of the two has been replaced.
void VUXPrintPDFProperties::GetPDFListOfEmbedding(VUXListValVUXUnicodeString* ioEmbeddings) const {
    if (_record) AppendFirst(_record->embeddings, _record->actions.Size(), ioEmbeddings);
}

void VUXPrintPDFProperties::SetPDFListOfEmbedding(const VUXListValVUXUnicodeString* iEmbeddings) {
    RaiseVersion(Record::kFontsVersion);
    _record.SetList(&Record::embeddings, iEmbeddings);
}

// Takes the maximum so that the setters can run in any order: a record already at version 3 stays
// there when a setter needs only 2. Assigning iVersion directly would let a later call lower it.
// Does nothing without a record.
void VUXPrintPDFProperties::RaiseVersion(int iVersion) {
    if (_record) _record->version = std::max(_record->version, iVersion);
}
