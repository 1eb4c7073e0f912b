#include "host/kernel/VUXTrace.h"

#include <cstdio>

#include "host/kernel/VUXEnvironment.h"

bool VUXTrace::IsActive() const { return _onByDefault || VUXGetEnv(_name); }

void VUXTrace::TraPrint(std::string_view iText) const {
    if (IsActive()) std::fwrite(iText.data(), 1, iText.size(), stderr);
}
