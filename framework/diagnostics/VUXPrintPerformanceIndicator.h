#pragma once

#include <optional>
#include <string>

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXTypes.h"

/// Measures one interaction at a time with the host's time counters.
class VUXPRT_API VUXPrintPerformanceIndicator {
public:
    VUXPrintPerformanceIndicator() = default;
    /// A copy has the name but no running measurement.
    VUXPrintPerformanceIndicator(const VUXPrintPerformanceIndicator& iOther);
    VUXPrintPerformanceIndicator& operator=(const VUXPrintPerformanceIndicator& iOther);
    virtual ~VUXPrintPerformanceIndicator();

    /// E_FAIL, changing nothing, while a measurement runs.
    virtual HRESULT StartInteraction(const char* iName);
    /// Gives milliseconds; E_FAIL and zeros when no measurement runs.
    virtual HRESULT StopInteraction(unsigned int& oProcessorTime, unsigned int& oElapsedTime);

    /// Null before the first interaction.
    const char* GetInteractionName() const { return _name ? _name->c_str() : nullptr; }

protected:
    bool IsRunning() const { return _timeCounter.has_value(); }
    /// Stops a running measurement whose times nobody wants.
    void Abandon();

private:
    std::optional<unsigned int> _timeCounter;
    std::optional<std::string> _name;
};
