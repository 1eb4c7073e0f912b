#pragma once

#include "framework/images/VUXPrintImage.h"
#include "host/kernel/VUXRef.h"

namespace sample {

/// The drawing of a flange, as 2D reps that fill a landscape A4 sheet.
VUXRef<VUXPrintImage> CreateSheet();

}  // namespace sample
