#pragma once

#include "examples/print-sample/Outputs.h"

namespace sample {

/// Prints on the XML device, into a root that supplies the namespaces and the unit, and saves the document.
bool WriteSvg(const Job& iJob);

}  // namespace sample
