#pragma once

#include "framework/diagnostics/VUXPrintPerformanceIndicator.h"

/// A performance indicator that also shows its interaction to the host's monitoring, between a start and a stop point.
class VUXPRT_API VUXPrintTimerIndicator : public VUXPrintPerformanceIndicator {
public:
    VUXPrintTimerIndicator() = default;
    VUXPrintTimerIndicator(const VUXPrintTimerIndicator&) = default;
    VUXPrintTimerIndicator& operator=(const VUXPrintTimerIndicator&) = default;
    ~VUXPrintTimerIndicator() override;

    HRESULT StartInteraction(const char* iName) override;
    /// When the host refuses the stop point, its answer is given and the measurement runs on.
    HRESULT StopInteraction(unsigned int& oProcessorTime, unsigned int& oElapsedTime) override;
};
