/*
 * Keeps the language level and the encapsulation flag of the PostScript driver in one record; the
 * setters store their integers as given, without checking the range.
 */
#include "printers/properties/VUXPrintEPSProperties.h"

using Record = VUXPrintEPSAttributes;

VUXImplementClass(VUXPrintEPSProperties, VUXBaseUnknown);

VUXPrintEPSProperties::VUXPrintEPSProperties() = default;
VUXPrintEPSProperties::~VUXPrintEPSProperties() = default;

int VUXPrintEPSProperties::GetLevel() const { return _record.Get(&Record::level); }

void VUXPrintEPSProperties::SetLevel(int iLevel) { _record.Set(&Record::level, iLevel); }

int VUXPrintEPSProperties::GetEPSF() const { return _record.Get(&Record::epsf); }

void VUXPrintEPSProperties::SetEPSF(int iEncapsulated) { _record.Set(&Record::epsf, iEncapsulated); }
