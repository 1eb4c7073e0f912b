#pragma once

#include <cstdint>

namespace vuxprt {

/// What iCount times `x += iIncrement`, from x = iStart, leaves in x, rounding and all, in round-to-nearest. Takes a
/// few operations for each binade that x passes through, however many additions there are.
double RepeatedlyAdded(double iStart, double iIncrement, std::int64_t iCount);

}  // namespace vuxprt
