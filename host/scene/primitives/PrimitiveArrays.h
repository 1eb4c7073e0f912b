#pragma once

#include <vector>

namespace vuxhost {

/// A copy of `iCount` records of `iWidth` values each; empty without values or for a count below 1.
template <class T>
std::vector<T> CopyRecords(const T* iValues, int iCount, int iWidth) {
    if (!iValues || iCount < 1) return {};
    return {iValues, iValues + static_cast<std::size_t>(iCount) * iWidth};
}

template <class T>
int CountRecords(const std::vector<T>& iValues, int iWidth = 1) {
    return static_cast<int>(iValues.size() / iWidth);
}

}  // namespace vuxhost
