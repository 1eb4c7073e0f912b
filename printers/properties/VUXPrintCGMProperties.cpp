/*
 * Holds the options of the CGM driver in one record, which the getters and setters of the
 * properties class read and write member by member. A new record starts from fixed defaults and
 * lists the host's fonts, with an action for each. EnvironmentTakingIntoAccount then overlays the
 * process-wide settings and switches on whatever the record holds at that moment. Values set
 * before that call can therefore be overwritten by it, while values set after it stay.
 */
#include "printers/properties/VUXPrintCGMProperties.h"

#include "framework/common/EnvironmentSwitch.h"
#include "printers/properties/FontLists.h"

using namespace vuxprt;
using Record = VUXPrintCGMAttributes;

namespace {

constexpr const char* kAtaDescription = "Norrow CGM Driver - ATA SPEC 100 LEVEL 1 CLASS 2";
// A raw literal, because the quotation marks are part of the text.
constexpr const char* kWebDescription =
    R"("ProfileId:WebCGM","ProfileEd:1.0","Source:Created by Norrow","Date:20001203","ColourClass:colour")";

}  // namespace

VUXPrintCGMAttributes::VUXPrintCGMAttributes() { BuildFontLists(); }

// Delegating to the default constructor builds the font, sub-font and substitute lists first,
// since the assignment that follows does not copy them.
VUXPrintCGMAttributes::VUXPrintCGMAttributes(const VUXPrintCGMAttributes& iOther) : VUXPrintCGMAttributes() {
    *this = iOther;
    // The assignment has just brought in the other record's count, which need not fit the list
    // built here. If iOther listed 10 fonts and the host now has 12, fontCount goes from 12 to 10
    // and back to 12.
    fontCount = fonts.Size();
}

// Copies member by member so that the three lists can be left out. A new member has to be added
// here by hand, or both assignment and the copy constructor will miss it.
VUXPrintCGMAttributes& VUXPrintCGMAttributes::operator=(const VUXPrintCGMAttributes& iOther) {
    version = iOther.version;
    cgmVersion = iOther.cgmVersion;
    profile = iOther.profile;
    beginMetafile = iOther.beginMetafile;
    beginPicture = iOther.beginPicture;
    description = iOther.description;
    vdcType = iOther.vdcType;
    scalingMode = iOther.scalingMode;
    scale = iOther.scale;
    lineWidthMode = iOther.lineWidthMode;
    compression = iOther.compression;
    colorCompression = iOther.colorCompression;
    fontCount = iOther.fontCount;
    actions = iOther.actions;
    discretizedText = iOther.discretizedText;
    discretized = iOther.discretized;
    semanticalLevel = iOther.semanticalLevel;
    escapeWithText = iOther.escapeWithText;
    output64Bits = iOther.output64Bits;
    return *this;
}

// The order matters: the default actions are worked out from fonts and subFonts, so both must be
// filled before the last line. Entries of subFonts and substitutes belong together by position,
// for example "Swis721 BT" with "Helvetica", so the two lists must keep the same length and order.
void VUXPrintCGMAttributes::BuildFontLists() {
    fonts = HostFontNames();
    fontCount = fonts.Size();
    subFonts = {"Courier10 BT", "Swis721 BT", "Dutch801 Rm BT", "SymbolMono BT"};
    substitutes = {"Courier", "Helvetica", "Times", "Symbol"};
    actions = DefaultFontActions(fonts, subFonts);
}

// Later steps override earlier ones: first the manager's semantical level, then the planned
// application, then the switches. The version check comes last because any of these steps can ask
// for splines or lower the version. With CGMV1 and SPLINE both set, the switches leave version 1
// with splines, and the check lifts it to kCGMVersion3.
void VUXPrintCGMAttributes::ApplyEnvironment() {
    semanticalLevel = VUXPrintPropertiesManager::GetSemanticalLevel();
    // Tested before the planned application can replace the level, so the flag stays 1 even if the
    // level then becomes polylines. Nothing in this method sets it back to 0.
    if (semanticalLevel == kSemanticalDiscretized) discretized = 1;
    ApplyPlannedApplication();
    ApplySwitches();
    // The format has splines only from its third version on.
    if (semanticalLevel == kSemanticalSplines && (cgmVersion == kCGMVersion1 || cgmVersion == kCGMVersion2)) {
        cgmVersion = kCGMVersion3;
    }
}

// Presets for the known applications. Each sets only the members it cares about, and the others
// keep their current values.
void VUXPrintCGMAttributes::ApplyPlannedApplication() {
    switch (VUXPrintPropertiesManager::GetPlannedApplication()) {
        case kApplicationATA:
            cgmVersion = kCGMVersion1;
            description = kAtaDescription;
            discretized = 1;
            semanticalLevel = kSemanticalPolylines;
            break;
        case kApplicationTextEscapes:
            cgmVersion = kCGMVersion3;
            semanticalLevel = kSemanticalPolylines;
            escapeWithText = kCGMEscapeForApplication;
            break;
        case kApplicationSplines:
            cgmVersion = kCGMVersion3;
            semanticalLevel = kSemanticalSplines;
            vdcType = kCGMVDCInteger;
            break;
        default:
            // Returns instead of breaking, so that without a known application the profile below
            // is left alone.
            return;
    }
    profile = kCGMProfileATA;
}

// Switches only turn things on: an unset one changes nothing, so it does not undo an earlier call.
// Where two set the same member, the later line wins: WEB_CGM beats CGMV1 and gives version 4, and
// SPLINE beats CGMSOFT.
void VUXPrintCGMAttributes::ApplySwitches() {
    if (IsSwitchSet("CGMV1")) cgmVersion = kCGMVersion1;
    if (IsSwitchSet("WEB_CGM")) {
        cgmVersion = kCGMVersion4;
        profile = kCGMProfileWeb;
        description = kWebDescription;
    }
    if (IsSwitchSet("CGMSOFT")) semanticalLevel = kSemanticalSoftware;
    if (IsSwitchSet("SPLINE")) semanticalLevel = kSemanticalSplines;
    // Replaces the kCGMEscapeForApplication that the planned application may have chosen.
    if (IsSwitchSet("ESCAPE_WITH_TEXT")) escapeWithText = kCGMEscapeForced;
    if (IsSwitchSet("VUXPRINTCGM_TEXT_TESSELATION")) discretizedText = 1;
    if (IsSwitchSet("CGM64BITS")) output64Bits = 1;
}

VUXImplementClass(VUXPrintCGMProperties, VUXBaseUnknown);

VUXPrintCGMProperties::VUXPrintCGMProperties() = default;
VUXPrintCGMProperties::~VUXPrintCGMProperties() = default;

// Does nothing without a record.
void VUXPrintCGMProperties::EnvironmentTakingIntoAccount() {
    if (_record) _record->ApplyEnvironment();
}

VUXPRINTCGM_VERSION VUXPrintCGMProperties::GetCGMVersion() const {
    return _record.Get(&Record::cgmVersion, kCGMVersion1);
}

void VUXPrintCGMProperties::SetCGMVersion(VUXPRINTCGM_VERSION iVersion) { _record.Set(&Record::cgmVersion, iVersion); }

VUXPRINTCGM_PROFILE VUXPrintCGMProperties::GetCGMProfile() const { return _record.Get(&Record::profile); }

void VUXPrintCGMProperties::SetCGMProfile(VUXPRINTCGM_PROFILE iProfile) { _record.Set(&Record::profile, iProfile); }

VUXUnicodeString VUXPrintCGMProperties::GetCGMBeginMetafile() const { return _record.Get(&Record::beginMetafile); }

void VUXPrintCGMProperties::SetCGMBeginMetafile(VUXUnicodeString iText) {
    _record.Set(&Record::beginMetafile, std::move(iText));
}

VUXUnicodeString VUXPrintCGMProperties::GetCGMBeginPicture() const { return _record.Get(&Record::beginPicture); }

void VUXPrintCGMProperties::SetCGMBeginPicture(VUXUnicodeString iText) {
    _record.Set(&Record::beginPicture, std::move(iText));
}

VUXUnicodeString VUXPrintCGMProperties::GetCGMMetafileDescription() const { return _record.Get(&Record::description); }

void VUXPrintCGMProperties::SetCGMMetafileDescription(VUXUnicodeString iText) {
    _record.Set(&Record::description, std::move(iText));
}

VUXPRINTCGM_VDC_TYPE VUXPrintCGMProperties::GetCGMVDCType() const { return _record.Get(&Record::vdcType); }

void VUXPrintCGMProperties::SetCGMVDCType(VUXPRINTCGM_VDC_TYPE iType) { _record.Set(&Record::vdcType, iType); }

VUXPRINTCGM_SCALING_MODE VUXPrintCGMProperties::GetCGMScalingMode() const { return _record.Get(&Record::scalingMode); }

void VUXPrintCGMProperties::SetCGMScalingMode(VUXPRINTCGM_SCALING_MODE iMode) {
    _record.Set(&Record::scalingMode, iMode);
}

float VUXPrintCGMProperties::GetCGMScale() const { return _record.Get(&Record::scale, 1.0f); }

void VUXPrintCGMProperties::SetCGMScale(float iScale) { _record.Set(&Record::scale, iScale); }

VUXPRINTCGM_SPECIFICATION_MODE VUXPrintCGMProperties::GetCGMLineWidthSpecificationMode() const {
    return _record.Get(&Record::lineWidthMode);
}

void VUXPrintCGMProperties::SetCGMLineWidthSpecificationMode(VUXPRINTCGM_SPECIFICATION_MODE iMode) {
    _record.Set(&Record::lineWidthMode, iMode);
}

VUXPRINTCGM_COMPRESSION_TYPE VUXPrintCGMProperties::GetCGMCompressionType() const {
    return _record.Get(&Record::compression);
}

// The version moves up together with the value, because a stream gives the compression types back
// only from kCompressionVersion on. Left at kFirstVersion, the chosen type would not be read back.
void VUXPrintCGMProperties::SetCGMCompressionType(VUXPRINTCGM_COMPRESSION_TYPE iType) {
    _record.Set(&Record::compression, iType);
    _record.Set(&Record::version, Record::kCompressionVersion);
}

VUXPRINTCGM_COLOR_COMPRESSION_TYPE VUXPrintCGMProperties::GetCGMColorCompressionType() const {
    return _record.Get(&Record::colorCompression, kCGMColorCompressionDefault);
}

// Needs the same version step as SetCGMCompressionType; either setter alone is enough to reach it.
void VUXPrintCGMProperties::SetCGMColorCompressionType(VUXPRINTCGM_COLOR_COMPRESSION_TYPE iType) {
    _record.Set(&Record::colorCompression, iType);
    _record.Set(&Record::version, Record::kCompressionVersion);
}

void VUXPrintCGMProperties::GetCGMListOfFont(VUXListValVUXUnicodeString* ioFonts) const {
    _record.AppendList(&Record::fonts, ioFonts);
}

void VUXPrintCGMProperties::GetCGMListOfSubFont(VUXListValVUXUnicodeString* ioSubFonts,
                                                VUXListValVUXUnicodeString* ioSubstitutes) const {
    // Both pointers are checked before anything is appended, so a caller who passes one null list
    // does not get half of the pairs.
    if (!ioSubFonts || !ioSubstitutes) return;
    _record.AppendList(&Record::subFonts, ioSubFonts);
    _record.AppendList(&Record::substitutes, ioSubstitutes);
}

void VUXPrintCGMProperties::GetCGMListOfAction(VUXListValVUXUnicodeString* ioActions) const {
    _record.AppendList(&Record::actions, ioActions);
}

void VUXPrintCGMProperties::SetCGMListOfAction(const VUXListValVUXUnicodeString* iActions) {
    _record.SetList(&Record::actions, iActions);
}

int VUXPrintCGMProperties::GetCGMDiscretizedText() const { return _record.Get(&Record::discretizedText); }

// Separate from the discretized flag. A 0 stored here becomes 1 again if
// EnvironmentTakingIntoAccount runs later with VUXPRINTCGM_TEXT_TESSELATION set.
void VUXPrintCGMProperties::SetCGMDiscretizedText(int iDiscretized) {
    _record.Set(&Record::discretizedText, iDiscretized);
}

// This class has no setter for the flag; it is turned on by EnvironmentTakingIntoAccount.
int VUXPrintCGMProperties::GetCGMDiscretized() const { return _record.Get(&Record::discretized); }

VUXPrintSemanticalLevel VUXPrintCGMProperties::GetSemanticalLevel() const {
    return _record.Get(&Record::semanticalLevel);
}

// Stores the level alone. Unlike ApplyEnvironment, it neither raises the CGM version for splines
// nor turns on the discretized flag.
void VUXPrintCGMProperties::SetSemanticalLevel(VUXPrintSemanticalLevel iLevel) {
    _record.Set(&Record::semanticalLevel, iLevel);
}

// Also without a setter here: the value comes from the planned application or from the
// ESCAPE_WITH_TEXT switch.
VUXPRINTCGM_ESCAPE VUXPrintCGMProperties::GetCGMEscapeWithText() const { return _record.Get(&Record::escapeWithText); }

int VUXPrintCGMProperties::GetCGM64Bits() const { return _record.Get(&Record::output64Bits); }

void VUXPrintCGMProperties::SetCGM64Bits(int i64Bits) { _record.Set(&Record::output64Bits, i64Bits); }
