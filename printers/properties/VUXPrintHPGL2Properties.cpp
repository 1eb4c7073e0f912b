/*
 * Holds four integer options of the HP-GL/2 driver and a nested HP-GL properties object in one
 * record. The integers go through plain getters and setters, while the nested object is handed out
 * by pointer and changed in place. Copying a record copies the nested object's contents and never
 * its reference.
 */
#include "printers/properties/VUXPrintHPGL2Properties.h"

using Record = VUXPrintHPGL2Attributes;

// The member initializer has already made a new nested object by the time the assignment fills it.
VUXPrintHPGL2Attributes::VUXPrintHPGL2Attributes(const VUXPrintHPGL2Attributes& iOther) { *this = iOther; }

// The reference is const and cannot be redirected, so the value behind it is assigned. Pointers
// obtained earlier from GetHPGLProperties keep pointing to this record's object.
VUXPrintHPGL2Attributes& VUXPrintHPGL2Attributes::operator=(const VUXPrintHPGL2Attributes& iOther) {
    mediaType = iOther.mediaType;
    cutterState = iOther.cutterState;
    quality = iOther.quality;
    hpglDriver = iOther.hpglDriver;
    *hpgl = *iOther.hpgl;
    return *this;
}

VUXImplementClass(VUXPrintHPGL2Properties, VUXBaseUnknown);

VUXPrintHPGL2Properties::VUXPrintHPGL2Properties() = default;
VUXPrintHPGL2Properties::VUXPrintHPGL2Properties(const VUXPrintHPGL2Properties&) = default;
VUXPrintHPGL2Properties& VUXPrintHPGL2Properties::operator=(const VUXPrintHPGL2Properties&) = default;
VUXPrintHPGL2Properties::~VUXPrintHPGL2Properties() = default;

int VUXPrintHPGL2Properties::GetMediaType() const { return _record.Get(&Record::mediaType); }

void VUXPrintHPGL2Properties::SetMediaType(int iType) { _record.Set(&Record::mediaType, iType); }

int VUXPrintHPGL2Properties::GetCutterState() const { return _record.Get(&Record::cutterState); }

void VUXPrintHPGL2Properties::SetCutterState(int iState) { _record.Set(&Record::cutterState, iState); }

int VUXPrintHPGL2Properties::GetQuality() const { return _record.Get(&Record::quality); }

void VUXPrintHPGL2Properties::SetQuality(int iQuality) { _record.Set(&Record::quality, iQuality); }

int VUXPrintHPGL2Properties::GetHPGLDriver() const { return _record.Get(&Record::hpglDriver); }

void VUXPrintHPGL2Properties::SetHPGLDriver(int iDriver) { _record.Set(&Record::hpglDriver, iDriver); }

// Null if there is no record, so callers must check.
VUXPrintHPGLProperties* VUXPrintHPGL2Properties::GetHPGLProperties() const {
    return _record ? _record->hpgl.Get() : nullptr;
}
