#pragma once

#include "host/kernel/VUXTypes.h"
#include "host/kernel/VUXUnicodeString.h"

/// The local time now, in a strftime format such as "%H:%M:%S" or "%x".
VUXUnicodeString VUXFormatCurrentTime(const char* iFormat);

/// Starts a time measurement and answers its handle.
unsigned int VUXResetTimes();
/// The milliseconds since the measurement started; E_FAIL for an unknown handle.
HRESULT VUXGetTimes(unsigned int iHandle, unsigned int& oProcessorTime, unsigned int& oElapsedTime);
void VUXReleaseTimes(unsigned int iHandle);

/// Opens and closes a monitored interval for iOwner. Closing one that is not open fails.
HRESULT VUXMakeStartPoint(const void* iOwner, const char* iName);
HRESULT VUXMakeStopPoint(const void* iOwner, const char* iName = nullptr);
int VUXCountOpenStartPoints();
