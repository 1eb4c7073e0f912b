#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

/// Holds one reference on a counted object. Make one with VUXMakeRef, VUXAdopt, VUXRetain or VUXQuery.
template <class T>
class VUXRef {
public:
    VUXRef() = default;
    VUXRef(std::nullptr_t) {}
    VUXRef(const VUXRef& iOther) : VUXRef(Retain(iOther._object)) {}
    VUXRef(VUXRef&& ioOther) noexcept : _object(ioOther.Detach()) {}
    template <class U>
    requires std::convertible_to<U*, T*> VUXRef(VUXRef<U> iOther) : _object(iOther.Detach()) {}
    ~VUXRef() {
        if (_object) Counted(_object)->Release();
    }

    VUXRef& operator=(VUXRef iOther) noexcept {
        std::swap(_object, iOther._object);
        return *this;
    }

    static VUXRef Adopt(T* iObject) {
        VUXRef ref;
        ref._object = iObject;
        return ref;
    }
    static VUXRef Retain(T* iObject) {
        if (iObject) Counted(iObject)->AddRef();
        return Adopt(iObject);
    }

    T* Get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const VUXRef&) const = default;

    void Reset() { *this = nullptr; }
    /// Hands the reference over to the caller.
    [[nodiscard]] T* Detach() { return std::exchange(_object, nullptr); }

private:
    static auto* Counted(T* iObject) { return const_cast<std::remove_const_t<T>*>(iObject); }

    T* _object = nullptr;
};

/// Takes over a reference that the caller owns, such as the one an object is created with.
template <class T>
VUXRef<T> VUXAdopt(T* iObject) {
    return VUXRef<T>::Adopt(iObject);
}

/// Adds a reference to an object that stays the caller's.
template <class T>
VUXRef<T> VUXRetain(T* iObject) {
    return VUXRef<T>::Retain(iObject);
}

template <class T, class... Arguments>
VUXRef<T> VUXMakeRef(Arguments&&... iArguments) {
    return VUXAdopt(new T(std::forward<Arguments>(iArguments)...));
}

/// The interface of an object; null when there is no object or it does not offer that interface.
template <class Interface, class Object>
VUXRef<Interface> VUXQuery(Object* iObject) {
    void* found = nullptr;
    if (iObject) const_cast<std::remove_const_t<Object>*>(iObject)->QueryInterface(Interface::ClassId(), &found);
    return VUXAdopt(static_cast<Interface*>(found));
}
