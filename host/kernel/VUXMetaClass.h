#pragma once

#include "host/kernel/VUXTypes.h"

enum class VUXClassKind { Implementation = 1, Interface = 2, DataExtension = 3, Tie = 6 };

/// Describes one class of the object model. Metaclasses are statics with nothing to destroy, so they stay usable
/// while the process exits.
class VUXMetaClass {
public:
    /// A class or a data extension of the class named iExtended. Its identifier is derived from its name.
    VUXMetaClass(const char* iName, VUXClassKind iKind, const VUXMetaClass* iBase, const char* iExtended = "VUXNull");
    /// An interface, or a tie under the identifier and name of its interface.
    VUXMetaClass(const GUID& iId, const char* iName, VUXClassKind iKind, const VUXMetaClass* iBase,
                 const char* iExtended = "VUXNull");

    const char* IsA() const { return _name; }
    /// 1 when this class or one of its bases is named iName.
    int IsAKindOf(const char* iName) const;

    const GUID& GetClassId() const { return _id; }
    VUXClassKind GetKind() const { return _kind; }
    const VUXMetaClass* GetBase() const { return _base; }
    /// The class that an extension extends or that a tie presents; "VUXNull" for the other kinds.
    const char* GetExtendedClassName() const { return _extended; }
    const char* GetComponentName() const { return "Dravel"; }

private:
    GUID _id;
    const char* _name;
    VUXClassKind _kind;
    const VUXMetaClass* _base;
    const char* _extended;
};
