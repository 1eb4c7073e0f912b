/*
 * Puts the base class's counter between two host monitoring points: the counter starts before the
 * start point, and is read and released only once the stop point is accepted.
 */
#include "framework/diagnostics/VUXPrintTimerIndicator.h"

#include "host/kernel/VUXTime.h"

// The base destructor's own call reaches only the base StopInteraction, so the stop point has to
// be made from here.
VUXPrintTimerIndicator::~VUXPrintTimerIndicator() { Abandon(); }

HRESULT VUXPrintTimerIndicator::StartInteraction(const char* iName) {
    const HRESULT status = VUXPrintPerformanceIndicator::StartInteraction(iName);
    return FAILED(status) ? status : VUXMakeStartPoint(this, GetInteractionName());
}

HRESULT VUXPrintTimerIndicator::StopInteraction(unsigned int& oProcessorTime, unsigned int& oElapsedTime) {
    oProcessorTime = oElapsedTime = 0;
    // Checked first, so that the host gets no stop point without a running measurement.
    if (!IsRunning()) return E_FAIL;
    const HRESULT status = VUXMakeStopPoint(this, GetInteractionName());
    return status != S_OK ? status : VUXPrintPerformanceIndicator::StopInteraction(oProcessorTime, oElapsedTime);
}
