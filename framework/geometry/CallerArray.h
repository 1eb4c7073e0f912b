#pragma once

#include <algorithm>
#include <ranges>

namespace vuxprt {

/// A copy of the values in an array that an exported function hands to its caller, who frees it with delete[].
template <std::ranges::sized_range Values>
[[nodiscard]] auto* NewCallerArray(Values&& iValues) {
    auto* const array = new std::ranges::range_value_t<Values>[std::ranges::size(iValues)];
    std::ranges::copy(iValues, array);
    return array;
}

}  // namespace vuxprt
