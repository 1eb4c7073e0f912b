#pragma once

class VUXBaseUnknown;
class VUXString;

/// One announcement to the change manager; it belongs to the manager.
class VUXVisChangeRecord {
public:
    virtual void AddObject(const VUXString& iName, VUXBaseUnknown* iObject) = 0;
    virtual void Close() = 0;

protected:
    ~VUXVisChangeRecord() = default;
};

/// Tells an application what happens to the objects it displays.
class VUXVisChangeManager {
public:
    /// Null unless an application has set one; not owned.
    static VUXVisChangeManager* GetChangeManager();
    static void SetChangeManager(VUXVisChangeManager* iManager);

    virtual void Register(VUXBaseUnknown* iObject) = 0;
    virtual void Unregister(VUXBaseUnknown* iObject) = 0;
    /// Null when nobody is interested.
    virtual VUXVisChangeRecord* OpenRecord(VUXBaseUnknown* iObject, const VUXString& iKind,
                                           const VUXString& iEvent) = 0;

protected:
    ~VUXVisChangeManager() = default;
};
