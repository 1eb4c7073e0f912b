#pragma once

#include "examples/print-sample/Outputs.h"

namespace sample {

/// The road to pixels, which involves no paper. Throws UsageError for an input that has no such road.
bool WritePng(const Job& iJob);

}  // namespace sample
