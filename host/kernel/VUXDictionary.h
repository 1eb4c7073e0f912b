#pragma once

#include "host/kernel/VUXBaseUnknown.h"

/// Makes a tie on iObject and answers it with one reference.
using VUXTieCreator = VUXIUnknown* (*)(VUXBaseUnknown* iObject, void* iContext);

/// Makes an object for VUXCreateExternalObject, from the argument given there.
using VUXFactory = void* (*)(void* iArgument);

class VUXOMModule;

/// Enters one thing into the dictionary and answers the module that it belongs to.
using VUXRegistration = VUXOMModule* (*)();

/// Stands for one loaded library. The dictionary runs its registration functions when it is next consulted, so they
/// may rely on every static of their library.
class VUXOMModule {
public:
    /// iFirst and iLast are the null entries around the registration table.
    VUXOMModule(const VUXRegistration* iFirst, const VUXRegistration* iLast);
    VUXOMModule(const VUXOMModule&) = delete;
    VUXOMModule& operator=(const VUXOMModule&) = delete;
    ~VUXOMModule();

    const VUXRegistration* GetFirstEntry() const { return _first; }
    const VUXRegistration* GetLastEntry() const { return _last; }

private:
    const VUXRegistration* _first;
    const VUXRegistration* _last;
};

/// The process-wide dictionary of interfaces, ties and factories. A later entry replaces an earlier one of the same
/// key, which lets a test put a fake in the place of a sibling.
class VUXFillDictionary {
public:
    static void Register(const IID& iId, const VUXMetaClass* iInterface);
    /// Objects of iClass (for a data extension: of the class it extends) and of derived classes answer the interface
    /// with a tie from iCreator. iInterface may be the tie's own metaclass. The last two arguments are ignored.
    static void Register(const VUXMetaClass* iClass, const VUXMetaClass* iInterface, VUXTieCreator iCreator,
                         void* iCondition = nullptr, int iInherited = 1);
    static void Register(const char* iClassName, const char* iLibraryName, VUXFactory iFactory);

    static const VUXMetaClass* FindInterface(const char* iName);
    /// The creator entered for exactly this class, or null.
    static VUXTieCreator FindTie(const char* iClassName, const IID& iId);
};

/// Creates an object through the factory entered for a class and a library; null when there is none. Without a
/// library name any library's factory for the class serves. No file is loaded, so the path is ignored.
void* VUXCreateExternalObject(const char* iClassName, const char* iLibraryPath = nullptr,
                              const char* iLibraryName = nullptr, void* iArgument = nullptr);

/// A static of this type enters a factory as its library loads.
struct VUXFactoryRegistration {
    VUXFactoryRegistration(const char* iClassName, const char* iLibraryName, VUXFactory iFactory) {
        VUXFillDictionary::Register(iClassName, iLibraryName, iFactory);
    }
};
