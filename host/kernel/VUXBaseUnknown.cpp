/*
 * Counts references and finds interfaces for the object model. A query by name that the object's
 * own classes do not answer is turned into a query by identifier. That one climbs the metaclass
 * chain from the most derived class to the root, trying the class itself and then a tie at each
 * level.
 */
#include "host/kernel/VUXBaseUnknown.h"

#include "host/kernel/VUXDictionary.h"

VUX_DEFINE_METACLASS(VUXBaseUnknown, "VUXBaseUnknown", VUXClassKind::Implementation, nullptr);

VUXBaseUnknown::~VUXBaseUnknown() = default;

HRESULT VUXBaseUnknown::QueryInterface(const IID& iId, void** oInterface) {
    if (!oInterface) return E_POINTER;
    *oInterface = nullptr;
    // Set on an extension, so the extended object answers for every identifier.
    if (_extended) return _extended->QueryInterface(iId, oInterface);

    // A derived class's tie wins over its base's, and a creator that gives null lets the climb go
    // on.
    for (const VUXMetaClass* meta = GetMetaObject(); meta; meta = meta->GetBase()) {
        if (meta->GetClassId() == iId) {
            AddRef();
            *oInterface = this;
        } else if (const VUXTieCreator create = VUXFillDictionary::FindTie(meta->IsA(), iId)) {
            *oInterface = create(this, nullptr);
        }
        if (*oInterface) return S_OK;
    }
    return E_NOINTERFACE;
}

VUXBaseUnknown* VUXBaseUnknown::QueryInterface(const char* iInterfaceName) {
    if (IsAKindOf(iInterfaceName)) {
        AddRef();
        return this;
    }
    void* found = nullptr;
    // A name the dictionary does not know leaves the result null.
    if (const VUXMetaClass* meta = VUXFillDictionary::FindInterface(iInterfaceName)) {
        QueryInterface(meta->GetClassId(), &found);
    }
    return static_cast<VUXBaseUnknown*>(found);
}

std::uint32_t VUXBaseUnknown::AddRef() { return ++_references; }

std::uint32_t VUXBaseUnknown::Release() {
    // Kept in a local because no member may be read after the deletion.
    const std::uint32_t left = --_references;
    if (left == 0) delete this;
    return left;
}

VUXMetaClass* VUXBaseUnknown::GetMetaObject() const { return MetaObject(); }

const char* VUXBaseUnknown::IsA() const { return GetMetaObject()->IsA(); }

int VUXBaseUnknown::IsAKindOf(const char* iClassName) const { return GetMetaObject()->IsAKindOf(iClassName); }

VUXBaseUnknown* VUXBaseUnknown::GetImpl() const { return _extended ? _extended : const_cast<VUXBaseUnknown*>(this); }

VUXBaseUnknown* VUXSysDynamicCast(const VUXBaseUnknown* iObject, const char* iClassName) {
    return iObject && iObject->IsAKindOf(iClassName) ? const_cast<VUXBaseUnknown*>(iObject) : nullptr;
}
