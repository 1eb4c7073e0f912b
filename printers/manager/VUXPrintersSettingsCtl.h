#pragma once

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXUnicodeString.h"
#include "host/kernel/settings/VUXSysSettingRepository.h"

/// What the library, not Windows, remembers of printers: which is the default, the driver configuration, printer
/// groups and printer descriptions. `VUXPrinterManager::GetPrintersSettingsCtl` hands out the one controller.
///
/// A read that fails leaves its output alone. Writes are seen at once and last once `SaveOnDisk` has run. Where texts
/// are read through a `VUXUnicodeString**`, that is the address of the pointer to the caller's array.
class VUXPrintersSettingsCtl : public VUXBaseUnknown {
public:
    /// The size of the array that `GetPrinterSettingNames` fills.
    static constexpr int kMaxPrinterSettings = 255;

    enum LockState : unsigned char { kUnlocked = 0, kLocked = 1, kOtherLock = 2 };

    VUXPrintersSettingsCtl();

    /// Answers E_FAIL in every case.
    virtual HRESULT Initialize();
    /// Refused while the stored "Version" is below 1.
    virtual HRESULT SaveOnDisk();

    virtual HRESULT GetPrintersGroupsCount(unsigned int& oCount);
    virtual HRESULT SetPrintersGroupsCount(int iCount);
    virtual HRESULT GetPrintersGroupsName(VUXUnicodeString** oNames, int iCount);
    virtual HRESULT SetPrintersGroupsName(const VUXUnicodeString* iNames, int iCount);
    /// One text for each group: the descriptions of its printers, separated by ";".
    virtual HRESULT GetPrintersNameByGroup(VUXUnicodeString** oNames, int iCount);
    virtual HRESULT SetPrintersNameByGroup(const VUXUnicodeString* iNames, int iCount);

    /// The driver configuration file or its folder; may be a list separated by ";".
    virtual HRESULT GetDriverCfgPath(VUXUnicodeString& oPath);
    virtual HRESULT SetDriverCfgPath(const VUXUnicodeString& iPath);
    /// The position of the default printer in the printer list, from 1.
    virtual HRESULT GetDefPrinter(unsigned int& oIndex);
    /// A choice: the next save stores it over what another process stored meanwhile, even when it is the index that
    /// this process read.
    virtual HRESULT SetDefPrinter(const unsigned int& iIndex);
    /// No choice, but a default found for want of one: the next save stores it only if no other index is stored by
    /// then than the one that this process read, and `GetDefPrinter` then gives whichever index is.
    HRESULT SetDefPrinterIfAbsent(unsigned int iIndex);

    /// The keys of the stored descriptions, which are the device names of their printers.
    virtual HRESULT GetPrinterSettingNames(VUXUnicodeString** oNames, int& oCount);
    /// The value is an XML document.
    virtual HRESULT GetPrinterSetting(const VUXUnicodeString& iName, VUXUnicodeString& oValue);
    virtual HRESULT SetPrinterSetting(const VUXUnicodeString& iName, const VUXUnicodeString& iValue);
    virtual HRESULT DeletePrinterSetting(const VUXUnicodeString& iName);

    /// Gives a `LockState`.
    virtual HRESULT GetLockState(const VUXUnicodeString& iName, unsigned char& oState);
    virtual HRESULT SetLock(const VUXUnicodeString& iName, unsigned char iLock);
    virtual HRESULT GetSettingInfo(const VUXUnicodeString& iName, VUXSettingInfo* oInfo);
    virtual int PrinterSettingExists(const VUXUnicodeString& iName);

    /// Has the host save the repository through its automation interface.
    virtual void InvokeRepositoryOperation();
    /// Discards the writes made since the last commit.
    virtual void CancelModification();
    virtual void CommitModification();

private:
    VUXSysSettingRepository* _repository;  ///< The host's; may be null.
};
