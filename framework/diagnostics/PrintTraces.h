#pragma once

#include "host/kernel/VUXTrace.h"

namespace vuxprt {

/// How long printable objects take to create their images; written only in a development stage of the host.
inline constexpr VUXTrace kImagePerformanceTrace("VUXPrintImagePerfo", "Print Image Perfo");

/// For the timings of the host's print dialogs.
inline constexpr VUXTrace kInteractionTrace("VUXPrintInteraction", "Print Interaction");

}  // namespace vuxprt
