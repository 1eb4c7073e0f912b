#include "drivers/rep/VUXPrintRepProperties.h"

VUXImplementClass(VUXPrintRepProperties, VUXBaseUnknown);
