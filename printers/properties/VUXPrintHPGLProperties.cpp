/*
 * Holds the HP-GL driver's pen table and three plotter settings in one record. The pens are stored
 * as an array of structures, but callers pass and receive them as parallel arrays, one per
 * property. The getters copy out one column at a time and SetPenProperties puts the columns
 * together again. Both sides work on the first penCount entries, so callers size their arrays by
 * GetNbPen.
 */
#include "printers/properties/VUXPrintHPGLProperties.h"

#include <algorithm>

using Record = VUXPrintHPGLAttributes;

namespace {

/// The pens that a plotter is taken to be loaded with; the others are black and not in use.
constexpr Record::Pen kLoadedPens[] = {
    {255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255},
};

// Writes penCount values, taking one member of each pen in table order. Inactive pens are
// included, so an index means the same pen in every column. A null array is skipped, which lets a
// caller ask GetPenColor for red alone.
template <class Value>
void CopyColumn(const vuxprt::OwnedRecord<Record>& iRecord, Value Record::Pen::*iColumn, Value* oValues) {
    if (iRecord && oValues) std::ranges::transform(iRecord->PensInUse(), oValues, iColumn);
}

}  // namespace

// Fills the first 8 of the 32 entries and marks them active; their width stays at the default
// 0.35. penCount remains 32, so a new object reports 32 pens, of which 24 are black and inactive.
VUXPrintHPGLAttributes::VUXPrintHPGLAttributes() {
    std::ranges::transform(kLoadedPens, pens.begin(), [](Pen iPen) {
        iPen.active = 1;
        return iPen;
    });
}

VUXImplementClass(VUXPrintHPGLProperties, VUXBaseUnknown);

VUXPrintHPGLProperties::VUXPrintHPGLProperties() = default;
VUXPrintHPGLProperties::VUXPrintHPGLProperties(const VUXPrintHPGLProperties&) = default;
VUXPrintHPGLProperties& VUXPrintHPGLProperties::operator=(const VUXPrintHPGLProperties&) = default;
VUXPrintHPGLProperties::~VUXPrintHPGLProperties() = default;

int VUXPrintHPGLProperties::GetOriginLocation() const { return _record.Get(&Record::originLocation); }

void VUXPrintHPGLProperties::SetOriginLocation(int iLocation) { _record.Set(&Record::originLocation, iLocation); }

int VUXPrintHPGLProperties::GetRelativeMoveState() const { return _record.Get(&Record::relativeMoves); }

void VUXPrintHPGLProperties::SetRelativeMoveState(int iState) { _record.Set(&Record::relativeMoves, iState); }

int VUXPrintHPGLProperties::GetPrintThicknessState() const { return _record.Get(&Record::printThickness); }

void VUXPrintHPGLProperties::SetPrintThicknessState(int iState) { _record.Set(&Record::printThickness, iState); }

int VUXPrintHPGLProperties::GetNbPen() const { return _record.Get(&Record::penCount); }

void VUXPrintHPGLProperties::GetPenColor(float* oRed, float* oGreen, float* oBlue) const {
    CopyColumn(_record, &Record::Pen::red, oRed);
    CopyColumn(_record, &Record::Pen::green, oGreen);
    CopyColumn(_record, &Record::Pen::blue, oBlue);
}

void VUXPrintHPGLProperties::GetPenWidth(float* oWidths) const { CopyColumn(_record, &Record::Pen::width, oWidths); }

void VUXPrintHPGLProperties::GetPenActivation(int* oActivations) const {
    CopyColumn(_record, &Record::Pen::active, oActivations);
}

// Replaces the table from its start and makes iCount the new number of pens. A count of 40 becomes
// 32 and a count of -3 becomes 0. Entries past the new count keep their old values but are no
// longer reported. The arrays are read without a null check, so all five are needed unless the
// count comes to 0.
void VUXPrintHPGLProperties::SetPenProperties(int iCount, const float* iRed, const float* iGreen, const float* iBlue,
                                              const float* iWidths, const int* iActivations) {
    if (!_record) return;
    _record->penCount = std::clamp(iCount, 0, Record::kMaxPens);
    for (int pen = 0; pen < _record->penCount; ++pen) {
        _record->pens[pen] = {iRed[pen], iGreen[pen], iBlue[pen], iWidths[pen], iActivations[pen]};
    }
}
