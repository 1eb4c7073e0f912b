#pragma once

#include "host/kernel/VUXUnicodeString.h"

// What the environment said about printers when the library was loaded.

namespace vuxprt {

/// Whether a test harness runs the host (VKS_QTR_IN).
bool IsUnderTestHarness();

/// The folder of "Drivers.cfg" and of the description files: VUXQTRPrintersPath, else VUXPrintersPath, else empty.
const VUXUnicodeString& PrintersPath();

/// A harness with a printers path takes its printers from there and keeps its own default printer.
bool IsAutomatedRun();

}  // namespace vuxprt
