/*
 * Brackets one interaction with a host time counter that is held from start to stop. Holding a
 * counter is what counts as running, so StopInteraction, which gives it back, also serves
 * assignment and destruction through Abandon.
 */
#include "framework/diagnostics/VUXPrintPerformanceIndicator.h"

#include "host/kernel/VUXTime.h"

VUXPrintPerformanceIndicator::VUXPrintPerformanceIndicator(const VUXPrintPerformanceIndicator& iOther)
    : _name(iOther._name) {}

VUXPrintPerformanceIndicator& VUXPrintPerformanceIndicator::operator=(const VUXPrintPerformanceIndicator& iOther) {
    if (this == &iOther) return *this;
    // Without this, a measurement of the target would run on under the copied name.
    Abandon();
    _name = iOther._name;
    return *this;
}

VUXPrintPerformanceIndicator::~VUXPrintPerformanceIndicator() { Abandon(); }

HRESULT VUXPrintPerformanceIndicator::StartInteraction(const char* iName) {
    if (IsRunning()) return E_FAIL;
    // A std::string cannot be built from a null pointer, so a null name is kept as no name.
    _name = iName ? std::optional<std::string>(iName) : std::nullopt;
    _timeCounter = VUXResetTimes();
    return S_OK;
}

HRESULT VUXPrintPerformanceIndicator::StopInteraction(unsigned int& oProcessorTime, unsigned int& oElapsedTime) {
    oProcessorTime = oElapsedTime = 0;
    if (!IsRunning()) return E_FAIL;
    // The times must be read before the counter is released.
    VUXGetTimes(*_timeCounter, oProcessorTime, oElapsedTime);
    VUXReleaseTimes(*_timeCounter);
    _timeCounter.reset();
    return S_OK;
}

void VUXPrintPerformanceIndicator::Abandon() {
    unsigned int processorTime = 0;
    unsigned int elapsedTime = 0;
    StopInteraction(processorTime, elapsedTime);
}
