/*
 * Evaluates the environment switches once into constants that the functions merely return, so a
 * variable changed later has no effect here.
 */
#include "printers/manager/AutomatedRun.h"

#include "framework/common/EnvironmentSwitch.h"

namespace vuxprt {
namespace {

// Must be defined before the two constants below that use it, as initialisation follows this
// order.
const char* const kPathVariable = IsSwitchSet("VUXQTRPrintersPath") ? "VUXQTRPrintersPath" : "VUXPrintersPath";
const VUXUnicodeString kPrintersPath = VUXGetEnv(kPathVariable);
const bool kHasPrintersPath = IsSwitchSet(kPathVariable);
const bool kUnderTestHarness = IsSwitchSet("VKS_QTR_IN");

}  // namespace

bool IsUnderTestHarness() { return kUnderTestHarness; }

const VUXUnicodeString& PrintersPath() { return kPrintersPath; }

bool IsAutomatedRun() { return kUnderTestHarness && kHasPrintersPath; }

}  // namespace vuxprt
