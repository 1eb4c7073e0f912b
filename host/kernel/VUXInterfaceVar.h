#pragma once

#include <stdexcept>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"

/// The handle behind the `_var` names. Made from any object or handle, it queries for its own interface and is null
/// when that is not offered. Calling through a null handle raises std::logic_error.
template <class Interface>
class VUXInterfaceVar {
public:
    VUXInterfaceVar() = default;
    VUXInterfaceVar(std::nullptr_t) {}
    /// Adds a reference of its own.
    template <std::derived_from<VUXIUnknown> Object>
    VUXInterfaceVar(Object* iObject) {
        if constexpr (std::convertible_to<Object*, Interface*>) {
            _interface = VUXRetain<Interface>(iObject);
        } else {
            _interface = VUXQuery<Interface>(iObject);
        }
    }
    template <class Object>
    VUXInterfaceVar(const VUXRef<Object>& iObject) : VUXInterfaceVar(iObject.Get()) {}
    template <class Other>
    VUXInterfaceVar(const VUXInterfaceVar<Other>& iOther) : VUXInterfaceVar(iOther.Get()) {}

    Interface* Get() const { return _interface.Get(); }
    Interface* operator->() const {
        if (!_interface) throw std::logic_error("call through a null interface handle");
        return Get();
    }
    explicit operator bool() const { return static_cast<bool>(_interface); }
    bool operator==(const VUXInterfaceVar&) const = default;

private:
    VUXRef<Interface> _interface;
};

using VUXBaseUnknown_var = VUXInterfaceVar<VUXBaseUnknown>;
