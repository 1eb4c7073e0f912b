/*
 * Lets a paper form take one of the standard sizes by name, or stand as a free "USER" form.
 * SetName is the centre: it looks the name up, and the table index it stores then decides which
 * display name is shown and whether GetSimilarFormat may replace the form. Lengths pass through
 * ConvertToMM on the way in and ConvertFromMM on the way out. The display names, the list of
 * standard forms and the default name are shared by all forms.
 */
#include "framework/parameters/VUXPrintForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/common/Units.h"
#include "host/kernel/VUXCatalog.h"
#include "host/kernel/VUXImmortal.h"

using vuxprt::kMillimetresPerInch;

VUXImplementCreatableClass(VUXPrintForm, VUXBaseUnknown);

namespace {

constexpr float kSimilarityTolerance = 1.0f;  // Millimetres.
constexpr const char* kDefaultName = "A4 ISO";
constexpr const char* kAdjustableName = "J U.S.Standard";

struct FormRow {
    const char* name;
    int code;
    float width;  ///< In the row's unit.
    float height;
    VUXPrintUnit unit;
};

constexpr int kFree = VUXPrintForm::kUserCode;
constexpr float kRoll = VUXPrintForm::kRollLength;

// The "USER" row must stay last, since kUserIndex is taken from the end and TableIndex stops there
// for unknown names. The order of the others counts too: GetStandardForms keeps it, and
// GetSimilarFormat takes the first form that fits, so a 216 x 279 mm form searched in that list
// becomes "A ANSI" and not "Letter", which has the same size.
constexpr auto kForms = std::to_array<FormRow>({
    {"A0 ISO", kFree, 841, 1189, kUnitMillimetre},
    {"A1 ISO", kFree, 594, 841, kUnitMillimetre},
    {"A2 ISO", 66, 420, 594, kUnitMillimetre},
    {"A3 ISO", 8, 297, 420, kUnitMillimetre},
    {kDefaultName, 9, 210, 297, kUnitMillimetre},
    {"A0 ROLL", kFree, 1189, kRoll, kUnitMillimetre},
    {"A1 ROLL", kFree, 841, kRoll, kUnitMillimetre},
    {"A2 ROLL", kFree, 594, kRoll, kUnitMillimetre},
    {"A ANSI", kFree, 8.5, 11, kUnitInch},
    {"B ANSI", 17, 11, 17, kUnitInch},
    {"C ANSI", 24, 17, 22, kUnitInch},
    {"D ANSI", 25, 22, 34, kUnitInch},
    {"E ANSI", 26, 34, 44, kUnitInch},
    {"F ANSI", kFree, 28, 40, kUnitInch},
    {kAdjustableName, kFree, 34, 48, kUnitInch},
    {"Letter", 1, 8.5, 11, kUnitInch},
    {"Legal", 5, 8.5, 14, kUnitInch},
    {"B4 ISO", kFree, 250, 354, kUnitMillimetre},
    {"B4 JIS", kFree, 257, 364, kUnitMillimetre},
    {"B5", kFree, 182, 257, kUnitMillimetre},
    {"C5", kFree, 162, 229, kUnitMillimetre},
    {VUXPrintForm::kUserName, kFree, 210, 297, kUnitMillimetre},
});

/// The last row, which follows the standard ones.
constexpr int kUserIndex = static_cast<int>(kForms.size()) - 1;

const FormRow& RowOrUser(int iIndex) { return kForms[iIndex >= 0 && iIndex < kUserIndex ? iIndex : kUserIndex]; }

std::string WithReplaced(std::string iText, char iOld, char iNew) {
    std::ranges::replace(iText, iOld, iNew);
    return iText;
}

// An unknown name runs the loop to its end and gives kUserIndex, just as "USER" does. "A4_ISO"
// becomes "A4 ISO" and gives 4. Upper and lower case differ.
int TableIndex(const VUXString& iName) {
    const std::string name = WithReplaced(iName.Bytes(), '_', ' ');
    int index = 0;
    while (index < kUserIndex && name != kForms[index].name) ++index;
    return index;
}

/// Size J comes in many lengths, of which a site may choose one.
float SiteHeightOfSizeJ(float iStandardInches) {
    // Both limits are inclusive and in inches. An unset switch counts as 0, falls below them and
    // keeps the standard 48, while 100 makes the form 2540 mm high. Even 176 inches, about 4470
    // mm, stays well below kRollLength.
    constexpr double kShortest = 55;
    constexpr double kLongest = 176;
    const double inches = vuxprt::SwitchValue<double>("JSIZE_HEIGHT").value_or(0);
    return inches >= kShortest && inches <= kLongest ? static_cast<float>(inches) : iStandardInches;
}

// What all forms share is immortal, because the destructors of other statics still handle forms.

struct DisplayNames {
    DisplayNames() {
        std::ranges::transform(kForms, names.begin(), [](const FormRow& iRow) {
            return VUXCatalogMessage("VUXPrintForm", WithReplaced(iRow.name, ' ', '_'), iRow.name);
        });
    }
    std::array<VUXUnicodeString, kForms.size()> names;
};

struct StandardForms {
    StandardForms() {
        for (int i = 0; i < kUserIndex; ++i) list.Append(VUXPrintForm(kForms[i].name, 0, 0));
    }
    VUXListValVUXPrintForm list;
};

struct DefaultName {
    VUXString text = kDefaultName;
};

}  // namespace

VUXPrintForm::VUXPrintForm() { SetName(kDefaultName); }

VUXPrintForm::VUXPrintForm(const char* iName, float iWidth, float iHeight, VUXPrintUnit iUnit,
                           VUXPrintOrientation iOrientation)
    : _width(iWidth), _height(iHeight), _unit(iUnit), _orientation(iOrientation) {
    SetName(iName);
}

// iName may be the form's own _name, because it is read in full before _name is assigned.
void VUXPrintForm::SetName(const VUXString& iName) {
    const bool isAdjustable = iName == kAdjustableName;
    _tableIndex = TableIndex(iName);
    const FormRow& row = kForms[_tableIndex];
    _name = row.name;
    _code = row.code;
    // The old display name does not outlive a change of name, so SetUnicodeName has to come after
    // SetName. A code given with SetCode is lost here in the same way.
    _displayName = {};
    if (_tableIndex == kUserIndex) return;

    _unit = row.unit;
    _orientation = kOrientationPortrait;
    SetSize(row.width, isAdjustable ? SiteHeightOfSizeJ(row.height) : row.height, row.unit);
}

void VUXPrintForm::SetUnicodeName(const VUXUnicodeString& iName) {
    if (_tableIndex == kUserIndex) _displayName = iName;
}

const VUXUnicodeString& VUXPrintForm::GetUnicodeName() const {
    return _displayName.IsEmpty() ? VUXImmortal<DisplayNames>().names[_tableIndex] : _displayName;
}

void VUXPrintForm::GetSize(float& oWidth, float& oHeight, VUXPrintUnit iUnit) const {
    oWidth = GetWidth(iUnit);
    oHeight = GetHeight(iUnit);
}

void VUXPrintForm::SetSize(float iWidth, float iHeight, VUXPrintUnit iUnit) {
    SetWidth(iWidth, iUnit);
    SetHeight(iHeight, iUnit);
}

// Exact comparison holds for the table's rolls because their rows are in millimetres, which
// ConvertToMM passes on unchanged.
int VUXPrintForm::IsARoll() const { return _width == kRollLength || _height == kRollLength; }

int VUXPrintForm::IsAnEnvelope() const {
    // The envelopes among the paper sizes of a device mode.
    return (_code >= 19 && _code <= 23) || (_code >= 27 && _code <= 38) || _code == 47;
}

// The stored millimetres are converted once more by each form's unit, so units count only as
// millimetre or not: inch and foot forms of one size can be equal.
bool VUXPrintForm::operator==(const VUXPrintForm& iOther) const {
    return _name == iOther._name && _code == iOther._code && _orientation == iOther._orientation &&
           _displayName == iOther._displayName &&
           ConvertToMM(_width, _unit) == ConvertToMM(iOther._width, iOther._unit) &&
           ConvertToMM(_height, _unit) == ConvertToMM(iOther._height, iOther._unit);
}

float VUXPrintForm::ConvertToMM(float iValue, VUXPrintUnit iUnit) {
    return iUnit == kUnitMillimetre ? iValue : static_cast<float>(iValue * kMillimetresPerInch);
}

float VUXPrintForm::ConvertFromMM(float iValue, VUXPrintUnit iUnit) {
    return iUnit == kUnitMillimetre ? iValue : static_cast<float>(iValue / kMillimetresPerInch);
}

const VUXString& VUXPrintForm::GetDefaultForm() { return VUXImmortal<DefaultName>().text; }

const VUXListValVUXPrintForm& VUXPrintForm::GetStandardForms() { return VUXImmortal<StandardForms>().list; }

int VUXPrintForm::GetStandardCount() { return kUserIndex; }

VUXString VUXPrintForm::GetStandardName(int iIndex) { return RowOrUser(iIndex).name; }

int VUXPrintForm::GetStandardCode(int iIndex) { return RowOrUser(iIndex).code; }

void VUXPrintForm::GetSimilarFormat(VUXPrintForm& ioForm, const VUXListValVUXPrintForm& iForms) {
    if (ioForm._tableIndex != kUserIndex) return;
    // Width is compared with width and height with height, so a free form of 297 x 210 does not
    // match A4.
    const auto found = std::ranges::find_if(iForms, [&](const VUXPrintForm& iForm) {
        return std::abs(iForm._width - ioForm._width) <= kSimilarityTolerance &&
               std::abs(iForm._height - ioForm._height) <= kSimilarityTolerance;
    });
    if (found == iForms.end()) return;

    const VUXPrintForm match = *found;  // The form may itself be in the list.
    // SetName resets the orientation to portrait and the code to the table's, so the first is
    // saved beforehand and the second copied from the match afterwards. When the match is itself a
    // "USER" form, SetName leaves the size alone, and only the display name and code are taken
    // over.
    const VUXPrintOrientation orientation = ioForm._orientation;
    ioForm.SetName(match._name);
    ioForm.SetUnicodeName(match.GetUnicodeName());
    ioForm._orientation = orientation;
    ioForm._code = match._code;
}
