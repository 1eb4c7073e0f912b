/*
 * Keeps the printers' settings in a repository of their own: the default printer's index, the
 * driver table's path, the printer groups and one entry for each described printer. Reads go
 * through the repository held since construction, while most writes look up its automation face by
 * name at each call. Setting a value does not save it; SaveOnDisk or InvokeRepositoryOperation
 * does that. Where the repository or its face is missing, the methods that check for it answer
 * E_FAIL, so callers either look at the status or preset their output.
 */
#include "printers/manager/VUXPrintersSettingsCtl.h"

#include <array>

#include "printers/common/PrinterSettings.h"
#include "printers/common/SettingAccess.h"

using namespace vuxprt;

namespace {

constexpr const char* kRepositoryName = "VUXPrintersSettings";
constexpr unsigned int kRepositoryAccess = 0x10000000;

constexpr const char* kVersionKey = "Version";
constexpr const char* kDefaultPrinterKey = "DefPrinter";
constexpr const char* kDriverPathKey = "DriverCfgPath";
constexpr const char* kGroupCountKey = "PrintersGroupsCount";
constexpr const char* kGroupNamesKey = "PrintersGroupsName";
constexpr const char* kGroupMembersKey = "PrintersNameByGroup";

// A null array is accepted with a count of 0, which writes an empty list. The count is checked
// before it serves as a pointer offset.
HRESULT WriteTexts(const VUXUnicodeString& iKey, const VUXUnicodeString* iTexts, int iCount) {
    const auto automation = Automation(kRepositoryName);
    if (!automation || iCount < 0 || (!iTexts && iCount > 0)) return E_FAIL;
    return automation->PutAttrArray(iKey.ToWide(), std::vector<VUXVariant>(iTexts, iTexts + iCount));
}

// The caller owns the array and must give it room for iCount texts. A read that reports less than
// 1 is a failure.
HRESULT ReadTexts(const VUXSysSettingRepository* iRepository, const char* iKey, VUXUnicodeString** oTexts, int iCount) {
    return iRepository && oTexts && *oTexts && iRepository->ReadAttr(iKey, *oTexts, iCount) >= 1 ? S_OK : E_FAIL;
}

}  // namespace

// The repository may be null afterwards, which is why the methods that use it directly check it
// first.
VUXPrintersSettingsCtl::VUXPrintersSettingsCtl()
    : _repository(VUXSysSettingRepository::GetRepository(kRepositoryName, kRepositoryAccess)) {
    VUXPrintersSettingsCtl::Initialize();
}

HRESULT VUXPrintersSettingsCtl::Initialize() {
    std::array<VUXUnicodeString, kMaxPrinterSettings> scratch;
    VUXUnicodeString* names = scratch.data();
    int count = 0;
    GetPrinterSettingNames(&names, count);
    return E_FAIL;
}

// A store without a version counts as version 1 and is saved; one with a version below 1 is
// refused. The changes are committed first, so that the save includes them.
HRESULT VUXPrintersSettingsCtl::SaveOnDisk() {
    int version = 1;
    ReadValue(_repository, kVersionKey, version);
    if (!_repository || version < 1) return E_FAIL;
    _repository->Commit();
    return _repository->SaveRepository();
}

HRESULT VUXPrintersSettingsCtl::GetPrintersGroupsCount(unsigned int& oCount) {
    return ReadValue(_repository, kGroupCountKey, oCount);
}

// The braces let only a conversion without loss compile, so the count is stored as a 32-bit
// integer whatever the parameter's type becomes.
HRESULT VUXPrintersSettingsCtl::SetPrintersGroupsCount(int iCount) {
    return WriteValue(kRepositoryName, kGroupCountKey, std::int32_t{iCount});
}

// The count is the caller's to know, for instance from GetPrintersGroupsCount.
HRESULT VUXPrintersSettingsCtl::GetPrintersGroupsName(VUXUnicodeString** oNames, int iCount) {
    return ReadTexts(_repository, kGroupNamesKey, oNames, iCount);
}

HRESULT VUXPrintersSettingsCtl::SetPrintersGroupsName(const VUXUnicodeString* iNames, int iCount) {
    return WriteTexts(kGroupNamesKey, iNames, iCount);
}

HRESULT VUXPrintersSettingsCtl::GetPrintersNameByGroup(VUXUnicodeString** oNames, int iCount) {
    return ReadTexts(_repository, kGroupMembersKey, oNames, iCount);
}

HRESULT VUXPrintersSettingsCtl::SetPrintersNameByGroup(const VUXUnicodeString* iNames, int iCount) {
    return WriteTexts(kGroupMembersKey, iNames, iCount);
}

// The text comes as stored. VUXPrinterManager::GetDriverCfgPath expands its variables and chooses
// among places separated by semicolons.
HRESULT VUXPrintersSettingsCtl::GetDriverCfgPath(VUXUnicodeString& oPath) {
    return ReadValue(_repository, kDriverPathKey, oPath);
}

HRESULT VUXPrintersSettingsCtl::SetDriverCfgPath(const VUXUnicodeString& iPath) {
    return WriteValue(kRepositoryName, kDriverPathKey, iPath);
}

// VUXPrinterManager::ReadDefaultPrinterIndex takes a failure here as index 0, no default stored.
HRESULT VUXPrintersSettingsCtl::GetDefPrinter(unsigned int& oIndex) {
    return ReadValue(_repository, kDefaultPrinterKey, oIndex);
}

HRESULT VUXPrintersSettingsCtl::SetDefPrinter(const unsigned int& iIndex) {
    // Writing the index that this process's copy holds already would be no change, though another process may have
    // stored its own since. Once removed, the index is a change that the next save stores. Without a face to write
    // it again, the removal alone would be saved, and the stored index lost.
    const auto automation = Automation(kRepositoryName);
    if (!automation) return E_FAIL;
    if (_repository) _repository->DelAttr(kDefaultPrinterKey);
    // Stored as a signed 32-bit number, though the interface counts unsigned.
    return automation->PutAttr(VUXUnicodeString(kDefaultPrinterKey).ToWide(), static_cast<std::int32_t>(iIndex));
}

// S_OK means that this call wrote the index; an index that is there already gives E_FAIL.
// AdoptWindowsDefaultPrinter does not look at the status but reads the index again after saving.
HRESULT VUXPrintersSettingsCtl::SetDefPrinterIfAbsent(unsigned int iIndex) {
    return _repository && _repository->WriteAttrIfAbsent(kDefaultPrinterKey, static_cast<int>(iIndex)) == 1 ? S_OK
                                                                                                            : E_FAIL;
}

// The caller's array must have room for kMaxPrinterSettings names, as no size is passed. Further
// keys are walked but dropped. The count is set to 0 before the checks, so it can be used even
// after a failure.
HRESULT VUXPrintersSettingsCtl::GetPrinterSettingNames(VUXUnicodeString** oNames, int& oCount) {
    oCount = 0;
    if (!_repository || !oNames || !*oNames) return E_FAIL;
    return WalkKeys(*_repository, [&](const VUXUnicodeString& iKey) {
        // The prefix may stand anywhere in the key, not just at its start.
        if (oCount < kMaxPrinterSettings && iKey.Contains(kShortSettingPrefix)) (*oNames)[oCount++] = iKey;
    });
}

// Asking for the key first makes a missing setting a plain failure, without an attempt to read it.
HRESULT VUXPrintersSettingsCtl::GetPrinterSetting(const VUXUnicodeString& iName, VUXUnicodeString& oValue) {
    return PrinterSettingExists(iName) ? ReadValue(_repository, iName.CStr(), oValue) : E_FAIL;
}

HRESULT VUXPrintersSettingsCtl::SetPrinterSetting(const VUXUnicodeString& iName, const VUXUnicodeString& iValue) {
    return WriteValue(kRepositoryName, iName, iValue);
}

// Deleting a setting that removes nothing is reported as a failure.
HRESULT VUXPrintersSettingsCtl::DeletePrinterSetting(const VUXUnicodeString& iName) {
    return _repository && _repository->DelAttr(iName.CStr()) >= 1 ? S_OK : E_FAIL;
}

// On failure oState is left untouched, so AppendDescriptionSettings presets it to kUnlocked.
HRESULT VUXPrintersSettingsCtl::GetLockState(const VUXUnicodeString& iName, unsigned char& oState) {
    VUXSettingInfo info;
    const HRESULT status = GetSettingInfo(iName, &info);
    if (FAILED(status)) return status;
    VUXUnicodeString lock;
    MapLock(info, lock);
    // A lock text other than these two becomes kOtherLock, which AppendDescriptionSettings treats
    // as locked, since it compares with kUnlocked only.
    oState = lock == "Unlocked" ? kUnlocked : lock == "Locked" ? kLocked : kOtherLock;
    return status;
}

// Zero unlocks the setting, and other values lock it.
HRESULT VUXPrintersSettingsCtl::SetLock(const VUXUnicodeString& iName, unsigned char iLock) {
    if (!_repository) return E_FAIL;
    return iLock ? _repository->Lock(iName.CStr()) : _repository->Unlock(iName.CStr());
}

HRESULT VUXPrintersSettingsCtl::GetSettingInfo(const VUXUnicodeString& iName, VUXSettingInfo* oInfo) {
    return _repository ? _repository->GetInfo(iName.CStr(), oInfo) : E_FAIL;
}

int VUXPrintersSettingsCtl::PrinterSettingExists(const VUXUnicodeString& iName) { return HasKey(_repository, iName); }

// Saves through the automation face, without the version check and the commit of SaveOnDisk, and
// reports no result.
void VUXPrintersSettingsCtl::InvokeRepositoryOperation() {
    if (const auto automation = Automation(kRepositoryName)) automation->SaveRepository();
}

// Like CommitModification, this names the repository and does not use the held pointer.
void VUXPrintersSettingsCtl::CancelModification() { CancelChanges(kRepositoryName); }

void VUXPrintersSettingsCtl::CommitModification() { CommitChanges(kRepositoryName); }
