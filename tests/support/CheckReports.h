#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/kernel/VUXChecks.h"

namespace vuxtest {

/// Collects the failed checks that are reported while it lives.
class CheckReports {
public:
    CheckReports() {
        VUXSetCheckHandler([this](const VUXCheckReport& iReport) { _reports.push_back(iReport); });
    }
    ~CheckReports() { VUXSetCheckHandler({}); }

    /// The reports since the last time any were taken.
    std::vector<VUXCheckReport> Take() { return std::exchange(_reports, {}); }

    /// The same, reduced to their expression texts.
    std::vector<std::string> TakeExpressions() {
        std::vector<std::string> expressions;
        for (const VUXCheckReport& report : Take()) expressions.push_back(report.expression);
        return expressions;
    }

private:
    std::vector<VUXCheckReport> _reports;
};

}  // namespace vuxtest
