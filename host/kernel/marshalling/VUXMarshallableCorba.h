#pragma once

#include <variant>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXUnicodeString.h"

/// Offered by a class whose objects travel through marshalling streams, each between its own begin and end.
class VUXMarshallableCorba : public VUXBaseUnknown {
    VUXDeclareInterface;

    virtual int Marshal(int iStream, int iFlag) = 0;
    /// Reads what follows the class name into ioObject and answers the object, or null on failure. Without ioObject
    /// it makes one, and the caller releases the answer.
    virtual VUXBaseUnknown* Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) = 0;
};

/// The older way to travel: an object writes and reads its bare items, and the host frames them.
class VUXSerialize : public VUXBaseUnknown {
    VUXDeclareInterface;

    virtual void Write(int iStream) = 0;
    virtual bool Read(int iStream) = 0;
};

/// The field that an aggregate is read into.
using VUXMarshalField = std::variant<VUXUnicodeString*, VUXBaseUnknown*>;

/// Offered by a class that travels through VUXSerialize.
class VUXCreateCorba : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// What reads this class's items into the field, for the caller to release; null when they do not fit there.
    virtual VUXSerialize* Create(VUXMarshalField ioField, int iFlag) = 0;
};

/// One of these interfaces for a class that is known by name only, and so without an object behind it.
template <class Interface>
VUXRef<Interface> VUXQueryClass(const char* iClassName) {
    const VUXTieCreator create = VUXFillDictionary::FindTie(iClassName, Interface::ClassId());
    return create ? VUXAdopt(static_cast<Interface*>(create(nullptr, nullptr))) : nullptr;
}
