#pragma once

#include "framework/images/VUXPrintImage.h"
#include "host/kernel/VUXRef.h"

namespace sample {

/// A 3D viewer that shows a flange: its edges print as vectors, and a capture shades its faces.
VUXRef<VUXPrintImage> CreateSolid();

}  // namespace sample
