#pragma once

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"

/// Presents an object as an interface that its class does not derive from. A tie class derives from this template,
/// inherits its constructor and forwards the interface's own operations to Target():
///
///     class TIEVUXIShapeCircle final : public VUXTie<VUXIShape, Circle> {
///     public:
///         using VUXTie::VUXTie;
///         double GetArea() override { return Target().GetArea(); }
///     };
///
/// The tie keeps the object alive. When Implementation is a data extension, the tie owns one, whose GetImpl() is the
/// object; the object may then be null, for operations that make one.
template <class Interface, class Implementation>
class VUXTie : public Interface {
public:
    explicit VUXTie(VUXBaseUnknown* iObject) : _object(VUXRetain(iObject)) {
        if (Implementation::MetaObject()->GetKind() != VUXClassKind::DataExtension) return;
        _extension = VUXAdopt(Implementation::CreateItself());
        _extension->_extended = iObject;
    }
    VUXTie(const VUXTie&) = delete;
    VUXTie& operator=(const VUXTie&) = delete;
    virtual ~VUXTie() = default;

    HRESULT QueryInterface(const IID& iId, void** oInterface) override {
        if (!oInterface) return E_POINTER;
        *oInterface = nullptr;
        if (iId != Interface::ClassId()) return _object ? _object->QueryInterface(iId, oInterface) : E_NOINTERFACE;
        AddRef();
        *oInterface = static_cast<Interface*>(this);
        return S_OK;
    }
    std::uint32_t AddRef() override { return ++_tieReferences; }
    std::uint32_t Release() override {
        const std::uint32_t left = --_tieReferences;
        if (left == 0) delete this;
        return left;
    }

    // Not marked as overrides, because an interface need not derive from VUXBaseUnknown.
    virtual VUXMetaClass* GetMetaObject() const { return MetaObject(); }
    virtual VUXBaseUnknown* GetImpl() const { return _object.Get(); }

    static VUXMetaClass* MetaObject() {
        static VUXMetaClass meta(Interface::ClassId(), Interface::ClassName(), VUXClassKind::Tie,
                                 Interface::MetaObject(), Implementation::ClassName());
        return &meta;
    }

protected:
    Implementation& Target() const { return static_cast<Implementation&>(_extension ? *_extension : *_object); }

private:
    VUXRef<VUXBaseUnknown> _object;
    VUXRef<VUXBaseUnknown> _extension;
    std::uint32_t _tieReferences = 1;
};
