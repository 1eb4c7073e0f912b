#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "host/kernel/VUXString.h"
#include "host/kernel/VUXUnicodeString.h"

/// The host's list of values. Positions count from 1; reading outside the list raises std::out_of_range.
template <class T>
class VUXListVal {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    VUXListVal() = default;
    VUXListVal(std::initializer_list<T> iItems) : _items(iItems) {}
    explicit VUXListVal(std::vector<T> iItems) : _items(std::move(iItems)) {}

    int Size() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }

    T& operator[](int iPosition) { return _items.at(static_cast<std::size_t>(iPosition) - 1); }
    const T& operator[](int iPosition) const { return _items.at(static_cast<std::size_t>(iPosition) - 1); }

    /// The position of the first equal item, or 0.
    int Locate(const T& iItem) const {
        const auto found = std::find(begin(), end(), iItem);
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }

    void Append(T iItem) { _items.push_back(std::move(iItem)); }
    void Append(const VUXListVal& iItems) {
        for (int i = 1, count = iItems.Size(); i <= count; ++i) Append(iItems[i]);
    }
    void RemoveAll() { _items.clear(); }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    bool operator==(const VUXListVal& iOther) const { return _items == iOther._items; }

private:
    std::vector<T> _items;
};

/// The host's list of pointers. It owns nothing and may hold nulls.
template <class T>
using VUXListPtr = VUXListVal<T*>;

using VUXListValVUXString = VUXListVal<VUXString>;
using VUXListValVUXUnicodeString = VUXListVal<VUXUnicodeString>;
using VUXRawCollint = VUXListVal<int>;
using VUXRawCollPV = VUXListPtr<void>;
