#pragma once

#include <cstdint>

#include "host/kernel/VUXMetaClass.h"
#include "host/kernel/VUXTypes.h"

/// The three operations that every interface starts with.
class VUXIUnknown {
public:
    /// Gives a new reference on the interface iId of this object, or null and E_NOINTERFACE.
    virtual HRESULT QueryInterface(const IID& iId, void** oInterface) = 0;
    virtual std::uint32_t AddRef() = 0;
    /// Drops one reference and answers how many are left; the last one deletes the object.
    virtual std::uint32_t Release() = 0;

protected:
    ~VUXIUnknown() = default;
};

/// The reference-counted root of the host's object model.
///
/// An object starts with one reference, its creator's. One that lives on the stack or as a member simply never drops
/// it. Hold objects in a VUXRef rather than counting by hand.
class VUXBaseUnknown : public VUXIUnknown {
public:
    VUXBaseUnknown() = default;
    /// A copy is a new object: the count is neither copied nor assigned.
    VUXBaseUnknown(const VUXBaseUnknown&) : VUXBaseUnknown() {}
    VUXBaseUnknown& operator=(const VUXBaseUnknown&) { return *this; }

    /// Answers with the object itself for the identifier of its class or of a base, interfaces included; otherwise
    /// with a tie from the dictionary.
    HRESULT QueryInterface(const IID& iId, void** oInterface) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    /// The same query by interface name: a new reference, or null.
    virtual VUXBaseUnknown* QueryInterface(const char* iInterfaceName);

    virtual ~VUXBaseUnknown();

    virtual VUXMetaClass* GetMetaObject() const;
    virtual const char* IsA() const;
    virtual int IsAKindOf(const char* iClassName) const;
    /// The object behind a tie or an extension, otherwise this one. No reference is added.
    virtual VUXBaseUnknown* GetImpl() const;

    static VUXMetaClass* MetaObject();
    static const char* ClassName();
    static const CLSID& ClassId();

    std::uint32_t GetReferenceCount() const { return _references; }

private:
    template <class Interface, class Implementation>
    friend class VUXTie;

    std::uint32_t _references = 1;
    VUXBaseUnknown* _extended = nullptr;  ///< Set on data extensions only.
};

/// iObject when it is a kind of the named class, otherwise null.
VUXBaseUnknown* VUXSysDynamicCast(const VUXBaseUnknown* iObject, const char* iClassName);

/// The typed form, for classes with a metaclass of their own. T may be const.
template <class T, class From>
T* VUXDynamicCast(From* iObject) {
    return iObject && iObject->IsAKindOf(T::ClassName()) ? static_cast<T*>(iObject) : nullptr;
}

// A class takes part in the object model with one macro in its body and one in its source:
//
//     class Circle : public Shape {          VUXImplementClass(Circle, Shape);
//         VUXDeclareClass;
//
// The declaring macros leave the access public.

#define VUXDeclareInterface            \
public:                                \
    static VUXMetaClass* MetaObject(); \
    static const char* ClassName();    \
    static const CLSID& ClassId()

#define VUXDeclareClass                                   \
    VUXDeclareInterface;                                  \
    VUXMetaClass* GetMetaObject() const override;         \
    const char* IsA() const override;                     \
    int IsAKindOf(const char* iClassName) const override; \
    static VUXBaseUnknown* CreateItself()

/// Defines a class whose CreateItself gives no object.
#define VUXImplementClass(Class, Base) \
    VUX_DEFINE_CLASS(Class, nullptr, #Class, VUXClassKind::Implementation, Base::MetaObject())

/// Defines a class whose CreateItself gives a default-constructed object.
#define VUXImplementCreatableClass(Class, Base) \
    VUX_DEFINE_CLASS(Class, new Class, #Class, VUXClassKind::Implementation, Base::MetaObject())

/// Defines a data extension: a class through which ties add an interface to Extended from outside.
#define VUXImplementExtension(Class, Extended) \
    VUX_DEFINE_CLASS(Class, new Class, #Class, VUXClassKind::DataExtension, VUXBaseUnknown::MetaObject(), #Extended)

/// Defines an interface; the further arguments initialise its identifier: 0x7CDB403C, 0x8578, 0, {0x02, 0x80, ...}.
#define VUXImplementInterface(Type, ...) \
    VUX_DEFINE_METACLASS(Type, GUID{__VA_ARGS__}, #Type, VUXClassKind::Interface, VUXBaseUnknown::MetaObject())

#define VUX_DEFINE_METACLASS(Class, ...)                                 \
    VUXMetaClass* Class::MetaObject() {                                  \
        static VUXMetaClass meta(__VA_ARGS__);                           \
        return &meta;                                                    \
    }                                                                    \
    const char* Class::ClassName() { return MetaObject()->IsA(); }       \
    const CLSID& Class::ClassId() { return MetaObject()->GetClassId(); } \
    static_assert(true)

#define VUX_DEFINE_CLASS(Class, creation, ...)                                                         \
    VUXMetaClass* Class::GetMetaObject() const { return MetaObject(); }                                \
    const char* Class::IsA() const { return ClassName(); }                                             \
    int Class::IsAKindOf(const char* iClassName) const { return MetaObject()->IsAKindOf(iClassName); } \
    VUXBaseUnknown* Class::CreateItself() { return creation; }                                         \
    VUX_DEFINE_METACLASS(Class, __VA_ARGS__)
